#pragma once

#include "engine/render/Sprite.h"
#include "level/Prelude.h"
#include "online/wire/Challenge.h"

/// What the challenge screen shows of a record. Nothing here changes the record or reacts to the player.
namespace Garvek::ChallengeView {

enum class Tile { Locked, OwnChoice, OpponentsChoice, Chosen, Playable, Results };

bool IsUnderWayOrOver(const Challenge& challenge);
/// The tile that stands for a slot, for the local player.
Tile TileOf(const Challenge& challenge, int slot);

/// Fills a level's tile while the challenge is being set up.
void ShowChoice(SceneObject& tile, const Challenge& challenge, int slot);
/// Fills a level's tile with both players' results.
void ShowResults(SceneObject& tile, const Challenge& challenge, int slot);

/// The two portraits are those of a player in the lead.
void ShowPlayerPanel(const Challenge& challenge, Asset<Sprite> leadingPlayer1, Asset<Sprite> leadingPlayer2);
/// Shows the one button or hint for what the player can do next.
void ShowButtons(const Challenge& challenge);

}  // namespace Garvek::ChallengeView
