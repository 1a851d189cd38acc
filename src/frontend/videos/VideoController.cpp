/*
 * Requests the list of videos, adds one entry for each and loads the thumbnails in routines of
 * their own, so the texts appear without waiting for pictures. The data flows from OnStart through
 * ShowVideos to AddEntry, and a failed thumbnail affects only its own entry.
 */
#include "frontend/videos/VideoController.h"

#include "engine/platform/HttpRequest.h"
#include "engine/platform/Store.h"
#include "frontend/behaviours/urlOpener.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "online/ZorvaneServer.h"
#include "online/wire/Json.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

using namespace ScreenParts;

void VideoController::Describe(Fields<VideoController>& fields) {
    fields.Add("Video", &VideoController::Video)
        .Required()
        .Add("Content", &VideoController::Content)
        .NeedsThat("ExitButton, a control in reach that leads back",
                   [](const VideoController& screen) { return CanBePressed(screen, "ExitButton"); })
        .Vital();
}

void VideoController::OnStart() {
    ShowWallet();
    SetClick(Part("ExitButton"), *this, Menu::MainMenu);
    zorvaneServer = &object().AddComponent<ZorvaneServer>();
    zorvaneServer->StartRoutine(ZorvaneServer::GetVideosJson([this](const std::string& reply) { ShowVideos(reply); }));
}

void VideoController::ShowVideos(const std::string& reply) {
    // An empty reply leaves the loading sign in place and adds no entries.
    if (reply.empty()) return;
    videos = FromJsonArray<RootVideo>(reply).videos;
    Part("Loading").SetActive(false);
    for (const Garvek::Video& video : videos) AddEntry(video);
}

void VideoController::AddEntry(const Garvek::Video& video) {
    SceneObject& entry = Instantiate(*Video, Content);
    // The template must carry a urlOpener, since the result is used without a test.
    entry.GetComponent<urlOpener>()->Url = video.videoUrl;
    SetText(Part(entry, "Title"), video.title);
    SetText(Part(entry, "VideoDescription"), video.description);
    StartRoutine(DownloadThumbnail(video.imageUrl, Part(entry, "VideoThumbnail").GetComponent<Image>()));
}

// The address is taken by value because the routine outlives the call that started it, and the Ref
// allows for an entry that is gone by the time the picture arrives.
Routine VideoController::DownloadThumbnail(std::string address, Ref<Image> thumbnail) {
    HttpRequest::Options options;
    options.url = address;
    const HttpRequest request(options);
    co_await request.Completion();

    // Both another status and a body that cannot be decoded end up as no picture.
    auto picture = request.status() == 200 ? Bitmap::Decode(request.body()) : std::nullopt;
    if (picture && thumbnail) thumbnail->sprite = Sprite::FromBitmap(std::move(*picture));
    // Moving the bitmap out leaves the optional engaged, so this still holds after a successful
    // load and skips the warning.
    if (picture) co_return;
    const std::string reason =
        request.error().empty() ? fmt::format("no picture, status {}", request.status()) : request.error();
    Log::Warning(fmt::format("The thumbnail {} was not loaded: {}", address, reason));
}

}  // namespace Garvek
