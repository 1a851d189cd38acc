/*
 * Checks the rules that a type attaches to its fields when it describes them, and what becomes of
 * a value that breaks one. Read fills a struct from a parsed node and holds each given value to
 * its field's rules. With no collector alive, a fault is thrown as a ContentError that names file,
 * line and field. While a ValueFaults lives, faults are gathered there instead and reading goes
 * on.
 */
#include <gmock/gmock.h>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

using testing::HasSubstr;

int three() { return 3; }
// A negative count stands for one that cannot be told yet, and a list is then not held to any
// length.
int unknown() { return -1; }

// The empty lists that a Tower starts with would break several of its own rules, which is allowed
// because the rules apply to what the content gives, not to defaults.
struct Tower {
    int level = 0;
    float speed = 1, share = 0.5f, damage = 0;
    std::vector<float> cost, sale;
    std::vector<int> effects, pair, order;
    std::string next;

    static void Describe(Fields<Tower>& fields) {
        // A rule belongs to the field added just before it, so the order of this chain matters: a
        // rule moved past the next Add would bind another field. On a list, AtLeast and In look at
        // each entry, while Entries, EntriesUpTo and NotEmpty look at the length.
        fields.Add("level", &Tower::level)
            .AtLeast(0)
            .Add("speed", &Tower::speed)
            .Positive()
            .Add("share", &Tower::share)
            .Range(0, 1)
            .Add("damage", &Tower::damage)
            .AtMost(100)
            .Add("cost", &Tower::cost)
            .EntriesUpTo({"the resource types", &three})
            .AtLeast(0)
            .Add("sale", &Tower::sale)
            .Entries({"the resource types", &three})
            .Add("effects", &Tower::effects)
            .In(Table<int>{"an effect's id", [](const int& id) { return id == 7 || id == 8; }})
            .Add("pair", &Tower::pair)
            .Entries(2)
            .Add("order", &Tower::order)
            .NotEmpty()
            .Entries({"what is not yet known", &unknown})
            .Add("next", &Tower::next)
            .In(Table<std::string>{"the name of a scene", [](const std::string& name) { return name == "Menu"; }});
    }
};

struct Shelf {
    std::vector<Tower> towers;
    std::vector<int> ids;

    static void Describe(Fields<Shelf>& fields) {
        // Given binds ids alone, so towers may be left out. It asks only that the key is there: an
        // empty list will do.
        fields.Add("towers", &Shelf::towers).Add("ids", &Shelf::ids).Given();
    }
};

Tower Parsed(const std::string& yaml) { return Read<Tower>(Node::Parse(yaml, "Tower.yaml")); }

TEST(FieldRules, AValueThatBreaksItsFieldsRuleIsAnErrorAtItsOwnLine) {
    // Each text breaks one rule, and the message beside it repeats the offending value or count.
    // For damage, 2147483648 is a number that a float can hold, so the upper limit refuses it; for
    // level the same digits do not fit an int and fail before the lower limit counts.
    const std::pair<const char*, const char*> cases[] = {
        {"level: -1", "level: expected a whole number of at least 0, not -1"},
        {"speed: 0", "speed: expected a number above 0, not 0"},
        {"share: 1.5", "share: expected a number from 0 to 1, not 1.5"},
        {"damage: 2147483648", "damage: expected a number of at most 100, not 2147483648"},
        {"cost: []", "cost: expected 1 to 3 entries, one for each of the resource types, not 0"},
        {"cost: [1, 2, 3, 4]", "cost: expected 1 to 3 entries, one for each of the resource types, not 4"},
        {"cost: [1, -2]", "cost: expected a number of at least 0, not -2"},
        {"sale: [1, 2]", "sale: expected 3 entries, one for each of the resource types, not 2"},
        {"effects: [7, 9999]", "effects: expected an effect's id, not \"9999\""},
        {"pair: [1]", "pair: expected 2 entries, not 1"},
        {"order: []", "order: expected at least one entry"},
        {"next: Menux", "next: expected the name of a scene, not \"Menux\""},
        // Past what the field holds, a number is refused rather than wrapped.
        {"level: 2147483648", "expected a whole number, not \"2147483648\""},
    };
    for (const auto& [yaml, said] : cases) {
        // The value stands on the third line, so that the error is seen to name its own.
        const std::string file = fmt::format("# a tower\n# of the test\n{}\n", yaml);
        // The rule is checked within Parsed, so the call has to sit inside the lambda for the
        // matcher to catch the exception.
        EXPECT_THAT([&] { Parsed(file); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(fmt::format("Tower.yaml:3: {}", said))))
            << yaml;
    }
    // Where content must give a field, leaving it out is an error at the line of the map.
    EXPECT_THAT(
        [] { Read<Shelf>(Node::Parse("towers: []\n", "Bare.yaml")); },
        testing::ThrowsMessage<ContentError>(HasSubstr("Bare.yaml:1: ids: expected here, and it is not given")));
}

TEST(FieldRules, ValuesWithinTheirRulesAndFieldsLeftOutAreRead) {
    // Several values stand right on their limits, such as level 0, share 1 and damage 100, which
    // shows that these limits are inclusive. Speed must be above 0, hence 0.1.
    const Tower tower = Parsed(
        "level: 0\nspeed: 0.1\nshare: 1\ndamage: 100\ncost: [5]\nsale: [1, 2, 3]\neffects: [8, 7]\npair: [0, "
        "0]\norder: [1, 2, 3, 4, 5]\nnext: Menu\n");
    EXPECT_EQ(tower.cost, std::vector<float>{5});
    EXPECT_EQ(tower.order.size(), 5u) << "a count that is not known holds no list to it";
    EXPECT_NO_THROW(Parsed("{}"));
}

// A collector, such as the reader of a component or a database, hears of each, and a list leaves out the entry.
TEST(FieldRules, AListLeavesOutAnEntryWithAFaultyValueAndTheReaderHearsOfEach) {
    // From here to the end of its scope the collector takes in the faults that would otherwise be
    // thrown, so it has to be built before Read is called.
    const ValueFaults faults;
    const auto shelf = Read<Shelf>(Node::Parse(
        "towers:\n  - {speed: 1}\n  - {speed: -1}\n  - {level: -2, speed: 0}\n  - {}\nids: []\n", "Shelf.yaml"));
    // Of the four entries, the second and third are faulty and go; the first and the empty one
    // stay.
    EXPECT_EQ(shelf.towers.size(), 2u);
    EXPECT_TRUE(faults.any());
    EXPECT_FALSE(faults.anyOutsideEntries());
    {
        // A missing ids belongs to the shelf itself and not to an entry of a list, so there is
        // nothing that could be left out to mend it.
        const ValueFaults inner;
        Read<Shelf>(Node::Parse("towers: []\n", "Bare.yaml"));
        EXPECT_TRUE(inner.anyOutsideEntries()) << "ids: expected here";
    }
}

}  // namespace
}  // namespace Engine
