#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "level/Prelude.h"

namespace Garvek {

class ZorvaneServer;
struct PlayerDTO;

/// The global top list. It shows the list of the last visit at once, and keeps it fresh while it is open.
class LeaderboardController : public Component {
public:
    static constexpr float API_CHECK_MAXTIME = 10;

    /// The rows of the first three places and of every later one.
    Ref<SceneObject> ScoreContentGold, ScoreContentSilver, ScoreContentBronze, ScoreCotnentGeneral;
    Ref<SceneObject> Content;
    Asset<Sprite> StarEmpty, StarBronze, StarSilver, StarGold, StarInsane;
    Asset<Sprite> RankRecruit, RankSoldier, RankLegend, RankInsane;

    static void Describe(Fields<LeaderboardController>& fields);
    void OnStart() override;
    void OnFrame() override;

    void ShowGlobalLeaderboard() { ShowLeaderboard(); }
    void LoadLeaderboard();
    void ShowLeaderboard();
    void Invite(const std::string& player2Name, const std::string& player2Uid, int player2Level);

private:
    SceneObject& RowAt(int index);
    void ShowRow(SceneObject& row, int place, const PlayerDTO& player);
    void ShowRank(SceneObject& row, int stars);

    std::map<int, Asset<Sprite>> StarSprites, RankSprites;
    float apiCheckCountdown = 0;
    std::string playerUid;
    Ref<ZorvaneServer> zorvaneServer;
};

}  // namespace Garvek
