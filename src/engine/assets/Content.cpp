/*
 * Finds YAML files in an ordered list of folders, parses them and replaces `$name` and `${name}`
 * in the result. `Read` takes the cached node from `ReadRaw` and passes it to `Substitution`,
 * which builds new nodes and leaves the cached one as written. A name is sought in the caller's
 * map, then among shared values gathered through `List` and `ReadRaw` when first needed.
 * `SetFolders` belongs before the first read, since it does not empty what was already parsed or
 * gathered.
 */
#include "engine/assets/Content.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/RunState.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;
using NodesByName = std::map<std::string, Node, std::less<>>;

RunState<std::vector<fs::path>> contentFolders;
RunState<NodesByName> parsedFiles;
RunState<NodesByName> sharedValues;
RunState<std::map<std::string, std::string, std::less<>>> faults;

// An empty map means not gathered yet. Collecting into a local map first keeps a failure partway
// from leaving a half-filled table, so the next call starts over.
const NodesByName& SharedValues() {
    if (!sharedValues->empty()) return *sharedValues;
    NodesByName values;
    for (const std::string& file : List("values"))
        for (const auto& [name, value] : ReadRaw("values/" + file + ".yaml").entries())
            if (!values.emplace(name, value).second) value.Fail(fmt::format("${} is already defined in values/", name));
    return *sharedValues = std::move(values);
}

/// How many letters to change, add or take out to make one name of the other.
std::size_t EditsBetween(std::string_view a, std::string_view b) {
    // `row[j]` holds the edits between the letters of `a` taken so far and the first `j` of `b`.
    // One row is enough because `diagonal` keeps the old neighbour that the pass has overwritten.
    // `sped` and `speed` give 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = std::exchange(row[0], i);
        for (std::size_t j = 1; j <= b.size(); ++j)
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])}));
    }
    return row[b.size()];
}

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Substitution {
public:
    explicit Substitution(const Node& values, int depth = 0) : values_(values), depth_(depth) {}

    Node In(const Node& node) const {
        if (!HasDollar(node)) return node;
        if (node.IsText()) return InText(node);
        if (node.IsList()) {
            std::vector<Node> items;
            for (const Node& item : node.items()) items.push_back(In(item));
            return node.MakeList(std::move(items));
        }
        std::vector<Node::Entry> entries;
        for (const auto& [key, value] : node.entries()) entries.emplace_back(key, In(value));
        return node.MakeMap(std::move(entries));
    }

private:
    static bool HasDollar(const Node& node) {
        if (node.IsText()) return node.text().find('$') != std::string::npos;
        if (node.IsList()) return std::ranges::any_of(node.items(), HasDollar);
        return std::ranges::any_of(node.entries(), HasDollar, &Node::Entry::second);
    }

    Node InText(const Node& node) const {
        std::string_view text = node.text();
        // Only a text that is wholly `$name` becomes the value itself, which may be a list or a
        // map. `$5.00` holds a character that no name has and, without `${`, stays as written.
        if (text.size() > 1 && text[0] == '$' && std::ranges::all_of(text.substr(1), IsNameCharacter))
            return ValueOf(text.substr(1), node);

        std::string result;
        Node first;  // a text that is partly a value says where that stands, as a whole value does
        for (std::size_t open; (open = text.find("${")) != std::string_view::npos;) {
            const std::size_t close = text.find('}', open);
            if (close == std::string_view::npos) node.Fail("expected a closing brace after ${");
            // With `x` as 3, `a${x}b` has `open` 1 and `close` 4, so the name starts at 3 and is 1
            // long; `a3` is appended and `b` remains.
            const Node value = ValueOf(text.substr(open + 2, close - open - 2), node);
            if (!first) first = value;
            result.append(text.substr(0, open)).append(value.text());
            text.remove_prefix(close + 1);
        }
        return (first ? first : node).MakeText(result.append(text)).PutAt(node);
    }

    // A parameter is returned as given and hides a shared value of the same name. A shared value
    // may use other shared values, but not the caller's parameters, since it is worked out with an
    // empty map.
    Node ValueOf(std::string_view name, const Node& use) const {
        for (const auto& [key, value] : values_.entries())
            if (key == name) return value.PutAt(use);
        const auto shared = SharedValues().find(name);
        if (shared == SharedValues().end())
            use.Fail(fmt::format("${} is neither a parameter nor in values/{}", name, Misspelt(name)));
        // Shared values that name each other, such as `a: $b` and `b: $a`, would recurse without
        // end. Depths 0 to 16 pass and the next is refused.
        if (depth_ > 16) use.Fail(fmt::format("${} is defined by itself", name));
        return Substitution({}, depth_ + 1).In(shared->second).PutAt(use);
    }

    /// A parameter whose name is nearly that, as a misspelt declaration leaves it: where the author is to mend it.
    std::string Misspelt(std::string_view name) const {
        // The allowance is no edit for names of 1 or 2 letters, 1 for 3 to 5 and 2 from 6 on.
        for (const auto& [key, value] : values_.entries())
            if (EditsBetween(key, name) <= std::min<std::size_t>(2, name.size() / 3) && !value.Place().empty())
                return fmt::format("; is it the parameter \"{}\" of {}?", key, value.Place());
        return "";
    }

    const Node& values_;
    int depth_;
};

}  // namespace

void SetFolders(std::vector<fs::path> folders) { *contentFolders = std::move(folders); }

fs::path Locate(std::string_view path) {
    std::error_code unreadable;
    for (const fs::path& folder : *contentFolders)
        if (fs::path file = folder / path; fs::is_regular_file(file, unreadable)) return file;
    return {};
}

std::vector<std::string> List(std::string_view folder) {
    std::set<std::string> names;
    // With an error code, a folder that a root lacks gives an empty walk instead of an exception.
    // The set merges a path that several roots hold.
    std::error_code missing;
    for (const fs::path& root : *contentFolders)
        for (const auto& file : fs::recursive_directory_iterator(root / folder, missing))
            if (file.is_regular_file()) names.insert(file.path().lexically_relative(root / folder).replace_extension());
    return {names.begin(), names.end()};
}

const Node& ReadRaw(std::string_view path) {
    if (const auto known = parsedFiles->find(path); known != parsedFiles->end()) return known->second;
    const std::string name = fmt::format("content/{}", path);
    std::ifstream file(Locate(path));
    if (!file) throw ContentError("there is no file " + name);
    std::ostringstream text;
    text << file.rdbuf();
    Node parsed = Node::Parse(text.str(), name);
    // An emptied file would otherwise read as a scene or template of nothing, such as a menu with no way out.
    if (parsed.IsNothing()) parsed.Fail("the file is empty: it describes nothing");
    // Only a file that parsed gets here, so a failed one is tried again at the next call. The
    // reference stays valid as more files are read, since a `std::map` does not move its entries.
    return parsedFiles->emplace(path, std::move(parsed)).first->second;
}

Node Read(std::string_view path, const Node& values) { return Substitute(ReadRaw(path), values); }

Node Substitute(const Node& node, const Node& values) { return Substitution(values).In(node); }

void NoteFault(std::string_view file, const ContentError& error) {
    // An error that names no file leaves no entry, and `FileToMend` then answers with the file
    // itself.
    if (!error.file().empty()) (*faults)[std::string(file)] = error.file();
}

std::string FileToMend(std::string_view file) {
    const auto found = faults->find(file);
    return found == faults->end() ? std::string(file) : found->second;
}

}  // namespace Engine::Content
