#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Asset.h"
#include "engine/assets/Node.h"
#include "engine/assets/ValueFaults.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Holdings.h"

namespace Engine {

class Component;
class SceneObject;

/// Where a value is being read: references in content are looked up from this object.
struct ReadContext {
    SceneObject* owner = nullptr;
};

/// Maps an original's objects and components to those of its copy; anything else maps to itself.
class CopyMap {
public:
    void Add(const Referent* original, Referent* copy) { pairs_.emplace_back(original, copy); }
    Referent* operator()(Referent* original) const;

private:
    std::vector<std::pair<const Referent*, Referent*>> pairs_;
};

/// Something that a record needs in order to run: a field that must be set, a part that its object or a referenced
/// object must carry, or a component that its scene must hold. A component whose need is unmet is an error with the
/// file and line of its content, and takes no part in its scene.
struct Need {
    /// What is lacking when the need is unmet, such as "buttonNewGame" or "a Label below messageObj".
    std::string what;
    /// Whether it is met by the record on the object `owner`.
    std::function<bool(const void* record, const SceneObject& owner)> met;
    /// A need of the scene is judged once all of the scene is built, and those of its fields as soon as they are read.
    bool ofScene = false;
    /// For a need of the object that a field refers to, that object, which the error names too.
    std::function<const SceneObject*(const void* record)> target;
    /// Where an author mends it, where that is neither the record's file nor the target's: a database that it reads,
    /// or, for a part of the scene, the template that gives one, where the scene uses that template.
    std::string mendIn;
    /// For a need of a component in the scene, which components serve: where one was there and was left out, the file
    /// to mend is the one that its own error names.
    bool (*serves)(const Component&) = nullptr;
    /// Whether it is mended in the file that describes the object above the record's, such as the canvas that it must
    /// stand below.
    bool mendedAbove = false;
};

/// The described fields and actions of one class, with its type erased.
class FieldTable {
public:
    struct Field {
        virtual ~Field() = default;
        virtual void Read(void* record, const Node& node, const ReadContext& context) const = 0;
        virtual void Copy(const void* from, void* to, const CopyMap& map) const = 0;
        /// Where the map `where` leaves the field out.
        virtual void Absent(void*, std::string_view, const Node&, const ReadContext&) const {}

        /// What content must give: each rule judges the value as read, with the node that gave it, and reports what
        /// it refuses to `ValueFaults`.
        std::vector<std::function<void(const void* value, const Node& node)>> rules;
        /// Where content must give the field, what is said when it is left out.
        std::string whenAbsent;
    };
    struct Action {
        std::function<void(void* record, const std::string& argument)> run;
        /// Where the argument names something that must exist, such as a scene: throws `ContentError` at load.
        void (*checkArgument)(const Node& argument) = nullptr;

        void operator()(void* record, const std::string& argument) const { run(record, argument); }
    };

    /// Reads every entry of the map `node`; a key that is no field is an error.
    void Read(void* record, const Node& node, const ReadContext& context) const;
    void Copy(const void* from, void* to, const CopyMap& map) const;
    const Action* FindAction(std::string_view name) const;

    /// What the record needs in order to run, its own and those of its base classes.
    std::span<const Need> needs() const { return needs_; }
    /// Whether its scene cannot go on without it, when a need is unmet.
    bool vital() const { return vital_; }

    void AddField(std::string_view name, std::unique_ptr<Field> field);
    /// The field added last, to which a rule is added.
    Field& LastField() { return *fields_.back().second; }
    void AddAction(std::string_view name, Action action);
    void AddNeed(Need need) { needs_.push_back(std::move(need)); }
    Need& LastNeed() { return needs_.back(); }
    void MarkVital() { vital_ = true; }
    /// Takes over the fields and actions of a base class; `toBase` converts the record's address.
    void AddBase(const FieldTable& base, void* (*toBase)(void*));

private:
    std::vector<std::pair<std::string_view, std::unique_ptr<Field>>> fields_;
    std::vector<std::pair<std::string_view, Action>> actions_;
    std::vector<Need> needs_;
    bool vital_ = false;
};

/// Whether a field holds something: a reference that is set, and not to a component left out of its scene; a
/// non-empty list, text or table; an item wrapper whose root object is set.
template <class T>
bool IsSet(const Ref<T>& ref) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return ref != nullptr;
    else
        return ref != nullptr && !ref->withheld();
}
template <class T>
bool IsSet(const Asset<T>& asset) {
    return asset != nullptr;
}
template <class T>
requires requires(const T& value) { value.empty(); }
bool IsSet(const T& value) { return !value.empty(); }
template <class T>
requires requires(const T& item) { item.rootObj; }
bool IsSet(const T& item) { return IsSet(item.rootObj); }

/// The object that a field refers to: that of an object or component reference, or an item wrapper's root object.
template <class T>
SceneObject* TargetOf(const Ref<T>& ref) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return ref.get();
    else
        return ref ? &ref->object() : nullptr;
}
template <class T>
requires requires(const T& item) { item.rootObj; }
SceneObject* TargetOf(const T& item) { return item.rootObj.get(); }

template <class T>
const FieldTable& FieldsOf();

/// How a value is read from content and copied. Specialise it for a type with a notation of its own.
/// This general form serves records, which have `static void Describe(Fields<T>&)`.
template <class T>
struct Codec {
    static void Read(T& value, const Node& node, const ReadContext& context) {
        FieldsOf<T>().Read(&value, node, context);
    }
    static void Copy(const T& from, T& to, const CopyMap& map) { FieldsOf<T>().Copy(&from, &to, map); }
};

/// The base of a codec whose values hold no reference to an object.
template <class T>
struct PlainCodec {
    static void Copy(const T& from, T& to, const CopyMap&) { to = from; }
};

/// Reads a value outside any component: `Read<Vec3>(node["at"])`.
template <class T>
T Read(const Node& node, T value = {}, const ReadContext& context = {}) {
    if (node) Codec<T>::Read(value, node, context);
    return value;
}

/// A count that content's lists are held to, such as the number of resource types. `count` is negative while it is
/// unknown, as where the file that gives it is faulty and has said so.
struct Tally {
    std::string_view what;
    int (*count)();
};

/// Where an id or a name that content gives must be found, such as among the effects of the effect database.
template <class Key>
struct Table {
    std::string_view what;
    bool (*has)(const Key& key);
};

/// What a class's `Describe` fills in. The one description serves loading and copying. Names must be literals.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : table_(table) {}

    template <class Value, class Owner>
    Fields& Add(std::string_view name, Value Owner::*member) {
        table_.AddField(name, std::make_unique<Member<Value>>(member));
        last_ = {name,
                 [member](const void* record) -> const void* { return &(static_cast<const T*>(record)->*member); }};
        if constexpr (requires(const Value& value) { IsSet(value); })
            lastIsSet_ = [](const void* value) { return IsSet(*static_cast<const Value*>(value)); };
        else
            lastIsSet_ = nullptr;
        if constexpr (requires(const Value& value) { TargetOf(value); })
            lastTarget_ = [](const void* value) { return TargetOf(*static_cast<const Value*>(value)); };
        else
            lastTarget_ = nullptr;
        using Item = typename ItemsOf<Value>::Item;
        lastEach_ = &ItemsOf<Value>::Each;
        lastItem_ = &typeid(Item);
        if constexpr (std::is_arithmetic_v<Item> && !std::is_same_v<Item, bool>)
            lastNumber_ = [](const void* item) { return static_cast<double>(*static_cast<const Item*>(item)); };
        else
            lastNumber_ = nullptr;
        lastWhole_ = std::is_integral_v<Item>;
        if constexpr (requires(const Value& value) { value.size(); })
            lastSize_ = [](const void* value) { return std::ssize(*static_cast<const Value*>(value)); };
        else
            lastSize_ = nullptr;
        return *this;
    }

    // What content must give. Each says it of the field added last, and of each number or name of a list:
    // `.Add("speed", &T::speed).Positive()`. A value that breaks it is an error at its line, and its record is left
    // out.

    /// Every number from `least` to `most`.
    Fields& Range(double least, double most) { return Bounded({least, most, false}); }
    /// Every number `least` or more.
    Fields& AtLeast(double least) { return Bounded({least, infinity, false}); }
    /// Every number `most` or less.
    Fields& AtMost(double most) { return Bounded({-infinity, most, false}); }
    /// Every number above 0.
    Fields& Positive() { return Bounded({0, infinity, true}); }

    /// The list, where given, has `count` entries.
    Fields& Entries(int count) {
        return Counted([count](std::ptrdiff_t size) -> std::string {
            return size == count ? "" : fmt::format("expected {} entries, not {}", count, size);
        });
    }
    /// The list, where given, has one entry for each of what `tally` counts, such as the resource types.
    Fields& Entries(const Tally& tally) {
        return Counted([tally](std::ptrdiff_t size) -> std::string {
            const int count = tally.count();
            return count < 0 || size == count
                       ? ""
                       : fmt::format("expected {} entries, one for each of {}, not {}", count, tally.what, size);
        });
    }
    /// The list, where given, has an entry at least and no more than one for each of what `tally` counts. A shorter
    /// list is for its first entries, such as coins alone.
    Fields& EntriesUpTo(const Tally& tally) {
        return Counted([tally](std::ptrdiff_t size) -> std::string {
            const int count = tally.count();
            if (size > 0 && (count < 0 || size <= count)) return "";
            return fmt::format("expected 1 to {} entries, one for each of {}, not {}", count, tally.what, size);
        });
    }
    /// The list, where given, has an entry at least.
    Fields& NotEmpty() {
        return Counted(
            [](std::ptrdiff_t size) -> std::string { return size > 0 ? "" : "expected at least one entry"; });
    }
    /// Content gives the field, where a default would not serve, as a database's list.
    Fields& Given() {
        table_.LastField().whenAbsent = "expected here, and it is not given";
        return *this;
    }

    /// Every id or name is found in `table`, such as an effect's id among the effects of the effect database.
    template <class Key>
    Fields& In(const Table<Key>& table) {
        assert(*lastItem_ == typeid(Key) && "a table of the field's ids or names");
        return JudgeEach([table](const void* item, const Node& at) {
            return table.has(*static_cast<const Key*>(item))
                       ? std::string()
                       : fmt::format("expected {}, not \"{}\"", table.what, TextOf(at));
        });
    }

    /// Every value is one in which `fault` finds nothing wrong, such as a creep that a wave can spawn: it says what is
    /// wrong, or nothing.
    template <class Item>
    Fields& Obeys(std::string (*fault)(const Item& item)) {
        assert(*lastItem_ == typeid(Item) && "a rule of the field's values");
        return JudgeEach([fault](const void* item, const Node&) { return fault(*static_cast<const Item*>(item)); });
    }

    // What the record needs in order to run. Each says it of the field added last: `.Add("icon", &T::icon).Required()`.

    /// The field must be set: a reference to an object, or to a component that takes part in the scene.
    Fields& Required() {
        assert(lastIsSet_ && "a field that can be required");
        table_.AddNeed({std::string(last_.name), [field = last_, isSet = lastIsSet_](const void* record, auto&) {
                            return isSet(field.of(record));
                        }});
        return *this;
    }
    /// The field must be set where `applies` holds of the record, such as the shot of a unit that shoots; `which` says
    /// of what record, as "a unit that shoots".
    Fields& RequiredFor(std::string_view which, bool (*applies)(const T& record)) {
        assert(lastIsSet_ && "a field that can be required");
        table_.AddNeed({fmt::format("{}, for {}", last_.name, which),
                        [field = last_, isSet = lastIsSet_, applies](const void* record, auto&) {
                            return !applies(*static_cast<const T*>(record)) || isSet(field.of(record));
                        }});
        return *this;
    }
    /// The field's object (or, given a path, its descendant there) must carry a `Part`, where it is set.
    template <class Part>
    Fields& With(std::string_view path = {}) {
        return NeedOfTarget(fmt::format("{} on {}{}{}", ShortName<Part>(), last_.name, path.empty() ? "" : "/", path),
                            [path](const SceneObject& target) { return CarriesAt<Part>(target, path, false); });
    }
    /// The field's object, or one below it, must carry a `Part`, where it is set.
    template <class Part>
    Fields& WithBelow() {
        return NeedOfTarget(fmt::format("{} on or below {}", ShortName<Part>(), last_.name),
                            [](const SceneObject& target) { return CarriesAt<Part>(target, {}, true); });
    }
    /// The field's object must have at least `count` children, where it is set.
    Fields& WithChildren(int count = 1) {
        return NeedOfTarget(fmt::format("{} child{} of {}", count, count == 1 ? "" : "ren", last_.name),
                            [count](const SceneObject& target) { return ChildCountOf(target) >= count; });
    }

    /// The record's own object (or, given a path, its descendant there) must carry a `Part`.
    template <class Part>
    Fields& Needs(std::string_view path = {}) {
        table_.AddNeed({fmt::format("{}{}{}", ShortName<Part>(), path.empty() ? "" : " on ", path),
                        [path](const void*, const SceneObject& owner) { return CarriesAt<Part>(owner, path, false); }});
        return *this;
    }
    /// The record's own object must have at least `count` children, such as one that it takes by its place.
    Fields& NeedsChildren(int count = 1) {
        table_.AddNeed({fmt::format("{} child{}", count, count == 1 ? "" : "ren"),
                        [count](const void*, const SceneObject& owner) { return ChildCountOf(owner) >= count; }});
        return *this;
    }
    /// The scene, or the objects kept across scenes, must hold a `Part` that takes part in it, such as one whose
    /// `instance` the record reads.
    template <class Part>
    Fields& NeedsInScene() {
        table_.AddNeed({fmt::format("{} in the scene", ShortName<Part>()),
                        [](const void*, const SceneObject&) { return SceneHolds(&IsA<Part>); },
                        true,
                        nullptr,
                        {},
                        &IsA<Part>});
        return *this;
    }
    /// The same where `when` holds of the record, such as only in a level. `as` says what the part serves for, and
    /// `mendIn` is the template that gives one, which is the file to mend where the scene has none.
    template <class Part>
    Fields& NeedsInScene(bool (*when)(const T& record), std::string_view as, std::string_view mendIn) {
        table_.AddNeed({fmt::format("{} in the scene, {}, such as {} gives", ShortName<Part>(), as, mendIn),
                        [when](const void* record, const SceneObject&) {
                            return !when(*static_cast<const T*>(record)) || SceneHolds(&IsA<Part>);
                        },
                        true, nullptr, std::string(mendIn), &IsA<Part>});
        return *this;
    }
    /// Anything else that `met` judges, once the scene is built: content that the record reads from elsewhere, such as
    /// a database, or fields that code fills in as it builds the scene. `what` names it, and where to mend it; the file
    /// `mendIn`, where given, is the one to mend, such as that database.
    Fields& NeedsThat(std::string_view what, bool (*met)(const T& record), std::string_view mendIn = {}) {
        // Formatted, since a literal copied straight in trips a false bounds warning of GCC 12.
        table_.AddNeed({fmt::format("{}", what),
                        [met](const void* record, const SceneObject&) { return met(*static_cast<const T*>(record)); },
                        true, nullptr, std::string(mendIn)});
        return *this;
    }
    /// The need added last is mended in the file that describes the object above the record's.
    Fields& MendedAbove() {
        table_.LastNeed().mendedAbove = true;
        return *this;
    }
    /// Where a need is unmet, the scene cannot go on without the record: it is not opened.
    Fields& Vital() {
        table_.MarkVital();
        return *this;
    }

    /// Something that content may bind a control to.
    Fields& Action(std::string_view name, void (T::*method)()) {
        table_.AddAction(name, {[method](void* record, const std::string&) { (static_cast<T*>(record)->*method)(); }});
        return *this;
    }
    /// `checkArgument`, if any, checks at load what content gives as the argument.
    Fields& Action(std::string_view name, void (T::*method)(const std::string&),
                   void (*checkArgument)(const Node&) = nullptr) {
        table_.AddAction(
            name, {[method](void* record, auto& text) { (static_cast<T*>(record)->*method)(text); }, checkArgument});
        return *this;
    }

    template <class Base>
    Fields& Inherit() {
        table_.AddBase(FieldsOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
        return *this;
    }

private:
    template <class Value>
    struct Member final : FieldTable::Field {
        explicit Member(Value T::*pointer) : member(pointer) {}
        void Read(void* record, const Node& node, const ReadContext& context) const override {
            Codec<Value>::Read(static_cast<T*>(record)->*member, node, context);
            for (const auto& rule : rules) rule(&(static_cast<T*>(record)->*member), node);
        }
        void Copy(const void* from, void* to, const CopyMap& map) const override {
            Codec<Value>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, map);
        }
        // A codec may note where content left its value out, for a later message.
        void Absent(void* record, std::string_view name, const Node& where, const ReadContext& context) const override {
            if constexpr (requires(Value & value) { Codec<Value>::Absent(value, name, where, context); })
                Codec<Value>::Absent(static_cast<T*>(record)->*member, name, where, context);
            if (!whenAbsent.empty()) ValueFaults::Report(where, fmt::format("{}: {}", name, whenAbsent));
        }

        Value T::*member;
    };

    using ItemVisit = std::function<void(const void* item, const Node& at)>;
    using EachItem = void (*)(const void* value, const Node& node, const ItemVisit& visit);

    /// The numbers or names of a value: the value itself, or each entry of a list with the node that gave it.
    template <class Value>
    struct ItemsOf {
        using Item = Value;
        static void Each(const void* value, const Node& node, const ItemVisit& visit) { visit(value, node); }
    };
    template <class Entry>
    struct ItemsOf<std::vector<Entry>> {
        using Item = Entry;
        static void Each(const void* value, const Node& node, const ItemVisit& visit) {
            const auto& list = *static_cast<const std::vector<Entry>*>(value);
            const auto nodes = node.items();
            for (std::size_t i = 0; i < list.size() && i < nodes.size(); ++i) visit(&list[i], nodes[i]);
        }
    };

    struct Bounds {
        double least, most;
        bool above;  ///< than `least`, which is then left out

        bool Hold(double value) const { return (above ? value > least : value >= least) && value <= most; }
        std::string Said(bool whole) const {
            const char* number = whole ? "a whole number" : "a number";
            if (above) return fmt::format("{} above {}", number, least);
            if (most == infinity) return fmt::format("{} of at least {}", number, least);
            if (least == -infinity) return fmt::format("{} of at most {}", number, most);
            return fmt::format("{} from {} to {}", number, least, most);
        }
    };

    static std::string TextOf(const Node& node) { return node.IsText() ? node.text() : ""; }

    Fields& Rule(std::function<void(const void* value, const Node& node)> rule) {
        table_.LastField().rules.push_back(std::move(rule));
        return *this;
    }
    Fields& Bounded(Bounds bounds) {
        assert(lastNumber_ && "a field of numbers");
        return JudgeEach([bounds, number = lastNumber_, whole = lastWhole_](const void* item, const Node& at) {
            return bounds.Hold(number(item)) ? std::string()
                                             : fmt::format("expected {}, not {}", bounds.Said(whole), TextOf(at));
        });
    }
    /// `judge` says what is wrong with each number or name of the field, with the node that gave it, or nothing; each
    /// problem is reported at that node's line.
    Fields& JudgeEach(std::function<std::string(const void* item, const Node& at)> judge) {
        return Rule(
            [judge = std::move(judge), each = lastEach_, name = last_.name](const void* value, const Node& node) {
                each(value, node, [&](const void* item, const Node& at) {
                    if (const std::string problem = judge(item, at); !problem.empty())
                        ValueFaults::Report(at, fmt::format("{}: {}", name, problem));
                });
            });
    }
    /// `judge` says what is wrong with a list of that many entries, or nothing.
    Fields& Counted(std::function<std::string(std::ptrdiff_t size)> judge) {
        assert(lastSize_ && "a list");
        return Rule(
            [judge = std::move(judge), size = lastSize_, name = last_.name](const void* value, const Node& node) {
                if (const std::string problem = judge(size(value)); !problem.empty())
                    ValueFaults::Report(node, fmt::format("{}: {}", name, problem));
            });
    }

    struct Last {
        std::string_view name;
        std::function<const void*(const void* record)> of;
    };

    template <class Part>
    static bool IsA(const Component& component) {
        return dynamic_cast<const Part*>(&component) != nullptr;
    }
    /// Such as "a Label" or "an Image".
    template <class Part>
    static std::string ShortName() {
        return WithArticle(ReadableTypeName(typeid(Part)));
    }
    template <class Part>
    static bool CarriesAt(const SceneObject& object, std::string_view path, bool below) {
        return Carries(object, path, below, &IsA<Part>);
    }

    Fields& NeedOfTarget(std::string what, std::function<bool(const SceneObject&)> holds) {
        assert(lastTarget_ && "a field that refers to an object");
        const auto targetOf = [field = last_, target = lastTarget_](const void* record) -> const SceneObject* {
            return target(field.of(record));
        };
        table_.AddNeed({std::move(what),
                        [targetOf, holds](const void* record, auto&) {
                            const SceneObject* object = targetOf(record);
                            return !object || holds(*object);
                        },
                        false, targetOf});
        return *this;
    }

    FieldTable& table_;
    Last last_;
    bool (*lastIsSet_)(const void*) = nullptr;
    SceneObject* (*lastTarget_)(const void*) = nullptr;
    EachItem lastEach_ = nullptr;
    const std::type_info* lastItem_ = nullptr;
    double (*lastNumber_)(const void* item) = nullptr;
    bool lastWhole_ = false;
    std::ptrdiff_t (*lastSize_)(const void* value) = nullptr;
};

template <class T, class Described>
void DescribeInto(Fields<T>& fields, void (*describe)(Fields<Described>&)) {
    if constexpr (std::is_same_v<T, Described>)
        describe(fields);
    else
        fields.template Inherit<Described>();  // `T` has no `Describe` of its own
}

template <class T>
const FieldTable& FieldsOf() {
    static const FieldTable table = [] {
        FieldTable filled;
        Fields<T> fields(filled);
        DescribeInto(fields, &T::Describe);
        return filled;
    }();
    return table;
}

// A vector is a list of numbers, or one number for all. A colour is "#rrggbb", "#rrggbbaa" or a list of 3 or 4.
void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
void ReadPlain(Vec2& value, const Node& node);
void ReadPlain(Vec3& value, const Node& node);
void ReadPlain(Vec4& value, const Node& node);
void ReadPlain(Color& value, const Node& node);
inline void ReadPlain(Node& value, const Node& node) { value = node; }

template <class T>
concept Plain = requires(T value, Node node) {
    Engine::ReadPlain(value, node);
};

template <Plain T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Node& node, const ReadContext&) { ReadPlain(value, node); }
};

/// The position of the node's text among the blank-separated `names`.
int ReadEnumerator(const Node& node, std::string_view names);

/// An enumeration numbered from 0 is written by name. Declare beside it (as a `friend` inside a class):
/// `constexpr auto EnumNames(Axis) { return "X Y Z"; }`
template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Node& node, const ReadContext&) {
        value = static_cast<T>(ReadEnumerator(node, EnumNames(T{})));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, const ReadContext& context) {
        list.clear();
        for (const Node& item : node.items()) {
            const std::size_t faults = ValueFaults::Mark();
            Codec<T>::Read(list.emplace_back(), item, context);
            // A record with a value that its rules refuse is left out of the list, as of a database.
            if constexpr (requires(Fields<T> & fields) { T::Describe(fields); }) {
                if (ValueFaults::Mark() == faults) continue;
                list.pop_back();
                ValueFaults::OfEntryLeftOut(faults);
            }
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(from[i], to[i], map);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Read(std::map<std::string, T>& table, const Node& node, const ReadContext& context) {
        table.clear();
        for (const auto& [key, item] : node.entries()) Codec<T>::Read(table[key], item, context);
    }
    static void Copy(const std::map<std::string, T>& from, std::map<std::string, T>& to, const CopyMap& map) {
        to.clear();
        for (const auto& [key, item] : from) Codec<T>::Copy(item, to[key], map);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const ReadContext& context) {
        value.reset();
        if (node) Codec<T>::Read(value.emplace(), node, context);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& map) {
        to.reset();
        if (from) Codec<T>::Copy(*from, to.emplace(), map);
    }
};

/// Runs `load`, adding the line of `node` to the `ContentError` that it may throw.
void LoadOnBehalfOf(const Node& node, const std::function<void()>& load);

template <class T>
struct Codec<Asset<T>> : PlainCodec<Asset<T>> {
    static void Read(Asset<T>& asset, const Node& node, const ReadContext&) {
        asset = nullptr;
        if (node) LoadOnBehalfOf(node, [&] { asset = LoadAsset<T>(node.text()); });
    }
};

SceneObject& ResolveObject(const Node& reference, const ReadContext& context);
Component& ResolveComponent(const Node& reference, const ReadContext& context, const std::type_info& type,
                            bool (*matches)(const Component&));

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node, const ReadContext& context) {
        if (!node)
            ref = nullptr;
        else if constexpr (std::is_same_v<T, SceneObject>)
            ref = &ResolveObject(node, context);
        else
            ref = &static_cast<T&>(ResolveComponent(node, context, typeid(T), [](const Component& component) {
                return dynamic_cast<const T*>(&component) != nullptr;
            }));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) { to = static_cast<T*>(map(from.get())); }
};

}  // namespace Engine
