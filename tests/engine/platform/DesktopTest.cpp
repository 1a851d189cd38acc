/*
 * Checks what Desktop hands to the system, as recorded by TestApp: opened addresses, clipboard
 * text and notifications.
 */
#include "engine/platform/Desktop.h"

#include <gmock/gmock.h>

#include "support/TestApp.h"

namespace Engine {
namespace {

TEST(Desktop, TheBrowserGetsOnlyWebAddresses) {
    TestApp app;
    // The scheme may be in capitals, but it needs a host after it and must stand at the start. A
    // line break spoils an otherwise good address.
    for (const char* address : {"https://a.example/v?x=1", "HTTP://b.example", "file:///etc/passwd", "--help",
                                "http://", "javascript:go('http://c.example')", "http://d.example/\nmore", ""})
        Desktop::OpenAddress(address);
    EXPECT_THAT(app.openedAddresses(), testing::ElementsAre("https://a.example/v?x=1", "HTTP://b.example"));
    // Each of the six refused addresses leaves one problem behind.
    EXPECT_EQ(app.Problems().size(), 6);
}

TEST(Desktop, SharingCopiesTextAndLinkAndSaysSo) {
    TestApp app;
    Desktop::Share("A game", "https://a.example");
    EXPECT_EQ(app.clipboard(), "A game https://a.example");
    EXPECT_THAT(app.notifications().at(0).text, testing::HasSubstr("clipboard"));
}

}  // namespace
}  // namespace Engine
