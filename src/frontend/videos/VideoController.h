#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "level/Prelude.h"
#include "online/wire/Video.h"

namespace Garvek {

class ZorvaneServer;

/// Lists the backend's videos; a click on one opens it in the browser.
class VideoController : public Component {
public:
    Ref<SceneObject> Video;    ///< the template of an entry
    Ref<SceneObject> Content;  ///< the parent of the entries

    static void Describe(Fields<VideoController>& fields);
    void OnStart() override;

private:
    void ShowVideos(const std::string& reply);
    void AddEntry(const Garvek::Video& video);
    static Routine DownloadThumbnail(std::string address, Ref<Image> thumbnail);

    Ref<ZorvaneServer> zorvaneServer;
    std::vector<Garvek::Video> videos;
};

}  // namespace Garvek
