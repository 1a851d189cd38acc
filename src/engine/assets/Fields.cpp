/*
 * Turns YAML nodes into the fields of C++ records and copies those fields between records.
 * `FieldTable::Read` matches the keys of a map to named fields, and each field converts its own
 * value, plain ones through the `ReadPlain` overloads. A base class's table is taken over by
 * wrapping its entries so that they accept the derived record's address. A value in the wrong
 * notation fails at its own node, so that the error can name the place.
 */
#include "engine/assets/Fields.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Engine {
namespace {

// Converts the record's address before each call, since a base may lie at another offset within
// the derived object. The wrapped field runs its own rules. Wrappers nest, one conversion for each
// level of inheritance.
class InheritedField final : public FieldTable::Field {
public:
    InheritedField(const Field& field, void* (*toBase)(void*)) : field_(field), toBase_(toBase) {}

    void Read(void* record, const Node& node, const ReadContext& context) const override {
        field_.Read(toBase_(record), node, context);
    }
    void Copy(const void* from, void* to, const CopyMap& map) const override {
        field_.Copy(toBase_(const_cast<void*>(from)), toBase_(to), map);
    }
    void Absent(void* record, std::string_view name, const Node& where, const ReadContext& context) const override {
        field_.Absent(toBase_(record), name, where, context);
    }

private:
    // The base's table must outlive this one; `FieldsOf` ensures that by keeping its tables in
    // static storage.
    const Field& field_;
    void* (*toBase_)(void*);
};

[[noreturn]] void FailExpecting(std::string_view expected, const Node& node) {
    node.Fail(node.IsText() ? fmt::format("expected {}, not \"{}\"", expected, node.text())
                            : fmt::format("expected {}", expected));
}

// The whole text must be used up, so `12px` fails, as does a number out of range. `value` may have
// been written even when the result is false.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    return error == std::errc{} && end == text.end();
}

template <class Vector>
void ReadVector(Vector& value, const Node& node) {
    if (node.IsText()) {
        // One number fills every component: `2` read as a `Vec3` gives 2, 2, 2.
        value = Vector(Read<float>(node));
        return;
    }
    if (!node.IsList() || std::ssize(node.items()) != Vector::length())
        FailExpecting(fmt::format("a list of {} numbers", Vector::length()), node);
    for (int i = 0; i < Vector::length(); ++i) ReadPlain(value[i], node.items()[i]);
}

}  // namespace

Referent* CopyMap::operator()(Referent* original) const {
    for (const auto& [from, to] : pairs_)
        if (from == original) return to;
    return original;
}

void FieldTable::Read(void* record, const Node& node, const ReadContext& context) const {
    for (const auto& [key, value] : node.entries()) {
        // Where two fields share a name, the one added first takes the value.
        const auto field = std::ranges::find(fields_, key, [](const auto& entry) { return entry.first; });
        if (field == fields_.end()) {
            std::vector<std::string_view> names;
            for (const auto& known : fields_) names.push_back(known.first);
            value.Fail(fmt::format("unknown field \"{}\"; expected one of: {}", key, fmt::join(names, ", ")));
        }
        field->second->Read(record, value, context);
    }
    // Runs after every given entry has been read, in the order in which the fields were added.
    for (const auto& [name, field] : fields_)
        if (!node[name]) field->Absent(record, name, node, context);
}

void FieldTable::Copy(const void* from, void* to, const CopyMap& map) const {
    for (const auto& [name, field] : fields_) field->Copy(from, to, map);
}

// The pointer leads into a vector, so adding another action may invalidate it.
const FieldTable::Action* FieldTable::FindAction(std::string_view name) const {
    for (const auto& [known, action] : actions_)
        if (known == name) return &action;
    return nullptr;
}

void FieldTable::AddField(std::string_view name, std::unique_ptr<Field> field) {
    fields_.emplace_back(name, std::move(field));
}

void FieldTable::AddAction(std::string_view name, Action action) { actions_.emplace_back(name, std::move(action)); }

void FieldTable::AddBase(const FieldTable& base, void* (*toBase)(void*)) {
    for (const auto& [name, field] : base.fields_) AddField(name, std::make_unique<InheritedField>(*field, toBase));
    for (const auto& [name, action] : base.actions_)
        AddAction(name,
                  {[run = action.run, toBase](void* record, const std::string& text) { run(toBase(record), text); },
                   action.checkArgument});
    for (const Need& need : base.needs_) {
        // Wrapping an empty `target` would give a function that looks set and throws when called,
        // so the need below gets this one only where the base has a target.
        const auto target = [of = need.target, toBase](const void* record) {
            return of(toBase(const_cast<void*>(record)));
        };
        AddNeed({need.what,
                 [met = need.met, toBase](const void* record, const SceneObject& owner) {
                     return met(toBase(const_cast<void*>(record)), owner);
                 },
                 need.ofScene, need.target ? target : decltype(Need::target){}});
    }
    vital_ = vital_ || base.vital_;
}

// The position in the list is the value, so `true` is 1; other spellings such as `yes` are
// refused.
void ReadPlain(bool& value, const Node& node) { value = ReadEnumerator(node, "false true") == 1; }

void ReadPlain(int& value, const Node& node) {
    if (!node.IsText() || !ParseWhole(node.text(), value)) FailExpecting("a whole number", node);
}

// `.inf` is YAML's spelling, which `from_chars` does not know. It does accept `nan`, hence the
// separate check.
void ReadPlain(float& value, const Node& node) {
    if (node.IsText() && node.text() == ".inf")
        value = infinity;
    else if (!node.IsText() || !ParseWhole(node.text(), value) || std::isnan(value))
        FailExpecting("a number", node);
}

void ReadPlain(std::string& value, const Node& node) { value = node.text(); }
void ReadPlain(Vec2& value, const Node& node) { ReadVector(value, node); }
void ReadPlain(Vec3& value, const Node& node) { ReadVector(value, node); }
void ReadPlain(Vec4& value, const Node& node) { ReadVector(value, node); }

void ReadPlain(Color& value, const Node& node) {
    if (node.IsList()) {
        // Three numbers get an alpha of 1; any other count goes to the `Vec4` reader, which
        // insists on four.
        const Vec4 channels = node.items().size() == 3 ? Vec4(Read<Vec3>(node), 1) : Read<Vec4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::string_view text = node.IsText() ? std::string_view(node.text()) : "";
    std::uint32_t bits = 0;
    // A `#` with 6 or 8 hexadecimal digits fits 32 bits, so the parse cannot overflow.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !ParseWhole(text.substr(1), bits, 16))
        FailExpecting("a colour in quotes, such as \"#ffb030\"", node);
    // Without alpha, `#ffb030` becomes `0xffb030ff`, fully opaque, and both lengths then share the
    // same shifts: 255, 176, 48 and 255, each divided by 255.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

// Callers cast the position to their enumeration, so the names must stand in the order of its
// values: `Y` in `X Y Z` gives 1.
int ReadEnumerator(const Node& node, std::string_view names) {
    const std::vector<std::string> known = Split(names, ' ');
    const auto match = node.IsText() ? std::ranges::find(known, node.text()) : known.end();
    if (match == known.end()) FailExpecting(fmt::format("one of {}", fmt::join(known, ", ")), node);
    return static_cast<int>(match - known.begin());
}

// When calls nest, each adds its line as the error passes outward, while the file named first is
// kept. Exceptions of other types pass through unchanged.
void LoadOnBehalfOf(const Node& node, const std::function<void()>& load) {
    try {
        load();
    } catch (const ContentError& error) {
        // Said at this node's line too, and still mended where it was said first.
        throw ContentError(node.Blame(error.what()), error.file().empty() ? std::string(node.file()) : error.file());
    }
}

}  // namespace Engine
