#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Faulty content. The text gives file, line and what was expected.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what, std::string file = {})
        : std::runtime_error(what), file_(std::move(file)) {}
    /// The file where the mistake stands, where it is known: the innermost that the message names, such as a template
    /// that a database uses.
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

/// One immutable value of a content file, which knows where it was written. Cheap to copy.
class Node {
public:
    using Entry = std::pair<std::string, Node>;

    /// Nothing: `~` in a file, or a key that a map lacks.
    Node() = default;

    /// Throws `ContentError`. `file` is only for messages.
    static Node Parse(const std::string& yaml, const std::string& file);

    // New values that errors will blame on this node's line.
    Node MakeText(std::string text) const;
    Node MakeList(std::vector<Node> items) const;
    Node MakeMap(std::vector<Entry> entries) const;
    /// This value put where `use` stands, as `$name` puts it: errors blame the line of `use`, where the author typed
    /// the key, and say where the value itself stands when that is elsewhere.
    Node PutAt(const Node& use) const;

    bool IsNothing() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;
    explicit operator bool() const { return !IsNothing(); }

    // Each fails on a node of another kind, but nothing reads as an empty list or map.
    const std::string& text() const;
    std::span<const Node> items() const;
    std::span<const Entry> entries() const;

    const Node& operator[](std::string_view key) const;
    /// Fails when the key is missing.
    const Node& Require(std::string_view key) const;

    /// This with `changes` laid over it: maps merge key by key, and anything else replaces.
    Node Merged(const Node& changes) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// The problem as `Fail` words it, with the file and line of this node where it has them, and for a value put there
    /// from elsewhere, where it stands: "file:3: problem (its value from other:12)".
    std::string Blame(std::string_view problem) const;
    /// The file that the node was read from, or nothing.
    std::string_view file() const;
    /// Its file and line, as "content/scenes/01_MainMenu.yaml:8", or nothing.
    std::string Place() const;

private:
    struct Data;
    friend class NodeParser;

    std::shared_ptr<const Data> data_;
};

}  // namespace Engine
