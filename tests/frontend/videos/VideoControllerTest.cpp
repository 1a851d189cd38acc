/*
 * Runs the video screen against a local HTTP server that plays both the list's address and the
 * pictures' hosts. OpenWith scripts the replies, opens the scene and waits until list and pictures
 * are dealt with, after which the tests look at the entries, the log and the opened addresses.
 */
#include <fstream>

#include "engine/assets/Content.h"
#include "engine/widgets/Label.h"
#include "frontend/MenuGame.h"

namespace Garvek {
namespace {

class VideoList : public testing::Test, public TestGame {
protected:
    // The settings are global, so the destructor resets them for the tests that follow. As a
    // member, backend is ready before this body asks for its address.
    VideoList() { Settings::Current() = {backend.Url("/api"), "game", "key"}; }
    ~VideoList() override { Settings::Current() = {}; }

    /// Opens the scene, and lets every request end. Any other address than the list's is a picture or a failure.
    void OpenWith(FakeHttpServer::Reply list) {
        std::ifstream file(Content::Locate("sprites/towers/Gatling.png"), std::ios::binary);
        // The script outlives this call, so it holds copies of the reply and the picture.
        backend.SetScript([list, picture = std::string(std::istreambuf_iterator(file), {})](const auto& request) {
            if (Contains(request.target, "videos/all")) return list;
            // The 404 carries a good picture, so only its status tells of the failure; "/junk"
            // succeeds with bytes that are no picture.
            return FakeHttpServer::Reply{request.target == "/missing" ? 404 : 200,
                                         request.target == "/junk" ? "junk" : picture};
        });
        Open("09_Videos");
        // The first round ends the request for the list, whose entries then ask for their
        // pictures; the second round ends those.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(AwaitReply([] { return HttpRequest::CountUnderWay() == 0; }));
            RunFrames(2);
        }
    }

    std::span<SceneObject* const> entries() { return Find("Viewport/Content").children(); }

    FakeHttpServer backend;
};

TEST_F(VideoList, ShowsTheReplyInOrderAndFollowsOnlyWebAddresses) {
    // The file exists and is a real picture, so nothing but its kind of address can keep it from
    // being shown.
    const std::string localFile = "file://" + Content::Locate("sprites/towers/Gatling.png").string();
    const std::vector<Video> videos{
        {.priority = 9,
         .title = "<b>First</b>",
         .imageUrl = backend.Url("/good"),
         .videoUrl = "https://kestrix.example/1"},
        {.priority = 1, .title = "Second", .imageUrl = backend.Url("/missing"), .videoUrl = "file:///etc/passwd"},
        {.title = "Third", .imageUrl = backend.Url("/junk")},
        {.title = "Fourth", .imageUrl = localFile},
    };
    OpenWith({200, ToJson(videos)});
    EXPECT_FALSE(IsShown("Loading"));
    ASSERT_EQ(entries().size(), videos.size());
    for (std::size_t i = 0; i < videos.size(); ++i) {
        EXPECT_EQ(entries()[i]->FindChild("Title")->GetComponent<Label>()->text(), videos[i].title);
        // Only the first entry gets its own picture. The others keep the backdrop, and the log
        // names their addresses.
        EXPECT_EQ(entries()[i]->FindChild("VideoThumbnail")->GetComponent<Image>()->sprite->name == "Backdrop", i > 0);
        EXPECT_EQ(Logged(videos[i].imageUrl), i > 0);
    }

    for (const int i : {0, 1}) Click(PointOn(*entries()[i]));
    EXPECT_THAT(openedAddresses(), testing::ElementsAre("https://kestrix.example/1"));
    EXPECT_TRUE(Logged("file:///etc/passwd"));
}

TEST_F(VideoList, KeepsLoadingWithoutAReplyAndStaysEmptyOnAUselessOne) {
    // The list has one entry, so an empty screen below is due to the status or the delay and not
    // to the content.
    const std::string good = ToJson(std::vector<Video>(1));
    const std::pair<FakeHttpServer::Reply, bool> cases[] = {
        {{500, good}, true}, {{200, good, 30}, true}, {{200, "[]"}, false}, {{200, "{\"a\": [\xff"}, false}};
    for (const auto& [reply, loading] : cases) {
        OpenWith(reply);
        EXPECT_EQ(IsShown("Loading"), loading) << reply.body;
        EXPECT_TRUE(entries().empty());
    }
}

TEST_F(VideoList, CanBeLeftWhileTheReplyIsOutstanding) {
    // The reply is held back, so the scene is left with its request still open.
    backend.SetScript([](auto&) { return FakeHttpServer::Reply{200, "[]", 30}; });
    Open("09_Videos");
    Click("ExitButton");
    EXPECT_EQ(Scene::Name(), "01_MainMenu");
}

}  // namespace
}  // namespace Garvek
