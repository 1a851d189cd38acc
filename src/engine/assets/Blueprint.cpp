/*
 * Turns descriptions into a tree of blueprints, resolving repeats, conditions, templates and
 * overrides on the way. Each description passes from AddAll through AddRepeated to AddOne, which
 * starts a blueprint or expands a template; Apply then lays the description's own keys, children
 * and overrides on top, and children go back through AddAll. Values are passed down and extended
 * as new maps, so one description's values do not leak into its siblings.
 */
#include "engine/assets/Blueprint.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"

namespace Engine {
namespace {

using Blueprints = std::vector<Blueprint>;

// These keys steer the expansion and are kept out of a blueprint's keys. Apply copies all others.
constexpr std::array<std::string_view, 8> directives{"use",    "with",     "params", "override",
                                                     "repeat", "children", "when",   "unless"};

/// `values` with more of them, which hide those of the same name.
Node Extended(const Node& values, std::span<const Node::Entry> more) {
    // The order does the hiding: new entries stand before old ones.
    std::vector<Node::Entry> entries(more.begin(), more.end());
    entries.insert(entries.end(), values.entries().begin(), values.entries().end());
    return values.MakeMap(std::move(entries));
}

bool IsNamed(const Blueprint& blueprint, std::string_view name) {
    const auto key = std::ranges::find(blueprint.keys, "name", &Node::Entry::first);
    return key != blueprint.keys.end() && key->second.text() == name;
}

// Holds the list as well as the position, so that the caller can erase the blueprint. Null
// siblings mean that nothing was found.
struct Place {
    Blueprints* siblings = nullptr;
    Blueprints::iterator blueprint;
};

Place FollowPath(Blueprints& siblings, std::string_view path) {
    const std::size_t slash = path.find('/');
    // Only the first sibling of a name is followed, even if the rest of the path exists under a
    // later one.
    const auto found = std::ranges::find_if(siblings, [&](auto& b) { return IsNamed(b, path.substr(0, slash)); });
    if (found == siblings.end()) return {};
    return slash == std::string_view::npos ? Place{&siblings, found}
                                           : FollowPath(found->children, path.substr(slash + 1));
}

Place FindDescendant(Blueprint& root, std::string_view path) {
    // Searches level by level, so the match nearest to the root wins. The path may start at any
    // depth: "Arm/Hand" also finds Body/Arm/Hand. The root itself is never matched.
    std::vector<Blueprint*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Blueprints& children = queue[i]->children;
        if (const Place place = FollowPath(children, path); place.siblings) return place;
        for (Blueprint& child : children) queue.push_back(&child);
    }
    return {};
}

// Text is set unless it is empty or "false", so "0" counts as set. Anything else is set if it is
// there.
bool IsSet(const Node& flag) { return flag.IsText() ? flag.text() != "false" && !flag.text().empty() : bool(flag); }

class Expander {
public:
    explicit Expander(const Node& sceneValues) : sceneValues_(sceneValues) {}

    void AddAll(const Node& descriptions, const Node& values, Blueprints& out) {
        // The list may be written as text that stands for a value, such as a template's parameter.
        const Node list = descriptions.IsText() ? Content::Substitute(descriptions, values) : descriptions;
        for (const Node& description : list.items()) AddRepeated(description, values, out);
    }

private:
    void AddRepeated(const Node& description, const Node& values, Blueprints& out) {
        if (!description["repeat"]) return AddOne(description, values, out);

        const Node repeat = Content::Substitute(description["repeat"], values);
        // `repeat: 3` gives copies with index 1, 2 and 3. A list of two maps gives two copies,
        // each of which also sees the entries of its own map as values.
        const int count = repeat.IsList() ? static_cast<int>(repeat.items().size()) : Read<int>(repeat);
        for (int i = 0; i < count; ++i) {
            const Node::Entry index{"index", repeat.MakeText(std::to_string(i + 1))};
            const Node numbered = Extended(values, {&index, 1});
            AddOne(description, repeat.IsList() ? Extended(numbered, repeat.items()[i].entries()) : numbered, out);
        }
    }

    void AddOne(const Node& description, const Node& values, Blueprints& out) {
        if (!IsWanted(description, values)) return;
        // A template may add no blueprint or several. If `out` held 2 and the template adds 3, the
        // description is applied to entries 2, 3 and 4.
        const std::size_t first = out.size();
        if (description["use"])
            AddTemplate(description, values, out);
        else if (description["with"])
            description["with"].Fail("\"with\" needs a template to \"use\"");
        else
            out.emplace_back().source = description;
        for (std::size_t i = first; i < out.size(); ++i) Apply(description, values, out[i]);
    }

    // Without `when` or `unless` the description is wanted; with both, `when` must be set and
    // `unless` not.
    static bool IsWanted(const Node& description, const Node& values) {
        if (description["when"] && !IsSet(Content::Substitute(description["when"], values))) return false;
        return !IsSet(Content::Substitute(description["unless"], values));
    }

    void AddTemplate(const Node& description, const Node& values, Blueprints& out) {
        const Node use = Content::Substitute(description["use"], values);
        const std::string& path = use.text();
        // inUse_ holds the templates being expanded right now, so A using B using A fails here,
        // while two siblings may use the same one.
        if (std::ranges::count(inUse_, path) > 0) use.Fail(fmt::format("the template {} uses itself", path));
        Node source;
        LoadOnBehalfOf(use, [&] { source = Content::ReadRaw("templates/" + path + ".yaml"); });

        // `with` is worked out from the values of the place of use, but the template then sees
        // only the scene's values and its parameters.
        const Node parameters = Parameters(source, source["params"], Content::Substitute(description["with"], values));
        // The template "units/Tank" supplies the name "Tank". Without a slash, rfind gives npos,
        // and adding 1 wraps it to 0, which keeps the whole path.
        const Node fileName = use.MakeMap({{"name", use.MakeText(path.substr(path.rfind('/') + 1))}});
        inUse_.push_back(path);
        const std::size_t first = out.size();
        AddRepeated(fileName.Merged(source), parameters, out);
        inUse_.pop_back();
        // Replaces the merged description that AddOne stored, or the source of an inner template,
        // so the outermost template counts.
        for (std::size_t i = first; i < out.size(); ++i) out[i].source = source;
    }

    /// A default may use the parameters before it. `file` is the template's, which declares them.
    Node Parameters(const Node& file, const Node& declared, const Node& given) const {
        for (const auto& [name, value] : given.entries()) {
            if (std::ranges::count(declared.entries(), name, &Node::Entry::first) > 0) continue;
            std::vector<std::string_view> names;
            for (const auto& known : declared.entries()) names.push_back(known.first);
            value.Fail(fmt::format("the template has no parameter \"{}\": {} declares {}", name, file.file(),
                                   names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "))));
        }

        Node values = Extended(sceneValues_, given.entries());
        for (const auto& [name, fallback] : declared.entries()) {
            // A default laid over the values would hide the one that was given.
            if (std::ranges::count(given.entries(), name, &Node::Entry::first) > 0) continue;
            const Node::Entry parameter{name, Content::Substitute(fallback, values)};
            values = Extended(values, {&parameter, 1});
        }
        return values;
    }

    void Apply(const Node& description, const Node& values, Blueprint& blueprint) {
        for (const auto& [key, value] : description.entries())
            if (std::ranges::count(directives, key) == 0) SetKey(key, value, values, blueprint);
        AddAll(description["children"], values, blueprint.children);

        // Overrides come last, so they can reach the children just added as well as those from a
        // template.
        for (const auto& [path, changes] : description["override"].entries()) {
            const Place place = FindDescendant(blueprint, path);
            if (!place.siblings) changes.Fail(fmt::format("there is no descendant \"{}\" to override", path));
            if (changes["use"] || changes["with"] || changes["repeat"])
                changes.Fail("an override changes keys and adds children; it cannot use a template or repeat");
            // An override without a value removes the descendant, while one whose condition fails
            // leaves it as it is.
            if (!changes)
                place.siblings->erase(place.blueprint);
            else if (IsWanted(changes, values))
                Apply(changes, values, *place.blueprint);
        }
    }

    static void SetKey(const std::string& key, const Node& written, const Node& values, Blueprint& blueprint) {
        const Node value = Content::Substitute(written, values);
        const auto existing = std::ranges::find(blueprint.keys, key, &Node::Entry::first);
        if (existing == blueprint.keys.end()) {
            // Tests what was written, not the result: an empty key asks for a removal and fails if
            // there is nothing to remove, but a value that substitution leaves empty is just not
            // added.
            if (!written) written.Fail(fmt::format("there is no {0} to remove; \"{0}: {{}}\" adds one", key));
            if (value) blueprint.keys.emplace_back(key, value);
        } else if (value) {
            existing->second = existing->second.Merged(value);
        } else {
            blueprint.keys.erase(existing);
        }
    }

    // A reference, so the values must outlive the expander. Each template starts from them.
    const Node& sceneValues_;
    std::vector<std::string> inUse_;
};

}  // namespace

// The expander lives only for the one call, so `values` outlives it.
std::vector<Blueprint> Blueprint::Expand(const Node& descriptions, const Node& values) {
    Blueprints blueprints;
    Expander(values).AddAll(descriptions, values, blueprints);
    return blueprints;
}

}  // namespace Engine
