#include "engine/assets/Node.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The parser takes a line that is indented less than the file's first for a further document, and dropped it.
TEST(Node, TextThatIsNotPartOfTheFilesOneDocumentIsAnErrorAtItsLine) {
    for (auto [text, line] : {std::pair{"# the rig\n params: {distance: 21}\nposition: [0, 0, 1]\n", 3},
                              {"  - {name: A}\n  - {name: B}\n- {name: C}\n", 3},
                              {"a: 1\n---\nb: 2\n", 2}}) {
        const auto parse = [text = text] { Node::Parse(text, "Bad.yaml"); };
        EXPECT_THAT(parse, testing::ThrowsMessage<ContentError>(
                               AllOf(HasSubstr(fmt::format("Bad.yaml:{}: ", line)), HasSubstr("not part of"))))
            << text;
    }
    // Indented alike, the lines are one map.
    const Node map = Node::Parse(" a: 1\n b: 2\n", "Good.yaml");
    ASSERT_TRUE(map.IsMap());
    EXPECT_EQ(map.entries().size(), 2u);
}

}  // namespace
}  // namespace Engine
