#include "engine/assets/Node.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <variant>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace Engine {

struct Node::Data {
    using Value = std::variant<std::monostate, std::string, std::vector<Node>, std::vector<Entry>>;

    Value value;
    std::shared_ptr<const std::string> file;
    int line = 0;
    /// Where a value put here from elsewhere stands.
    std::shared_ptr<const std::string> fromFile;
    int fromLine = 0;

    static Node Make(Value value, const Node& place) {
        Node node;
        Data data{std::move(value)};
        if (place.data_) {
            data.file = place.data_->file;
            data.line = place.data_->line;
            data.fromFile = place.data_->fromFile;
            data.fromLine = place.data_->fromLine;
        }
        node.data_ = std::make_shared<Data>(std::move(data));
        return node;
    }

    template <class Kind>
    static const Kind* As(const Node& node) {
        return node.data_ ? std::get_if<Kind>(&node.data_->value) : nullptr;
    }
};

/// Builds nodes straight from the parser's events, which is several times quicker than going through its own tree.
class NodeParser final : public YAML::EventHandler {
public:
    explicit NodeParser(const std::string& file) : file_(std::make_shared<std::string>(file)) {}

    Node result;
    int line = 0;  ///< where the document starts
    /// The first line of a block list or map that the last event closed. Lines below a left-out "- " or key line read
    /// as such a block, and the parser finds its error only where the block ends.
    int closedBlock = 0;

    /// Whether an entry at `column` would stand inside the innermost collection still open, rather than beside it.
    bool Within(int column) const { return !open_.empty() && column > open_.back().column; }

private:
    struct Collection {
        Node place;
        YAML::anchor_t anchor;
        int column;
        bool block;
        std::vector<Node> items;
    };

    void OnDocumentStart(const YAML::Mark& mark) override { line = mark.line + 1; }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark), anchor); }
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchors_[anchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Add(At(mark, text), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value style) override {
        open_.push_back({At(mark), anchor, mark.column, style != YAML::EmitterStyle::Flow, {}});
        closedBlock = 0;
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value style) override {
        OnSequenceStart(mark, tag, anchor, style);
    }

    void OnSequenceEnd() override {
        Collection list = Close();
        Add(list.place.MakeList(std::move(list.items)), list.anchor);
        Closed(list);
    }

    void OnMapEnd() override {
        const Collection map = Close();
        std::vector<Node::Entry> entries;
        for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const std::string& key = map.items[i].text();
            if (std::ranges::count(entries, key, &Node::Entry::first) > 0)
                map.items[i].Fail(fmt::format("\"{}\" is given twice", key));
            entries.emplace_back(key, map.items[i + 1]);
        }
        Add(map.place.MakeMap(std::move(entries)), map.anchor);
        Closed(map);
    }

    void Closed(const Collection& collection) { closedBlock = collection.block ? collection.place.data_->line : 0; }

    Node At(const YAML::Mark& mark, Node::Data::Value value = {}) const {
        Node node;
        node.data_ = std::make_shared<Node::Data>(Node::Data{std::move(value), file_, mark.line + 1});
        return node;
    }

    Collection Close() {
        Collection last = std::move(open_.back());
        open_.pop_back();
        return last;
    }

    void Add(Node node, YAML::anchor_t anchor) {
        closedBlock = 0;
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        (open_.empty() ? result : open_.back().items.emplace_back()) = std::move(node);
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Collection> open_;
    std::map<YAML::anchor_t, Node> anchors_;
};

namespace {

/// A control character, which the parser takes as part of a value or blames on a later line.
void RefuseControls(const std::string& yaml, const std::string& file) {
    const auto control = std::ranges::find_if(yaml, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7f;
    });
    if (control == yaml.end()) return;
    throw ContentError(fmt::format("{}:{}: a control character, byte {:#04x}, which no content holds", file,
                                   std::count(yaml.begin(), control, '\n') + 1, static_cast<unsigned char>(*control)));
}

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& file) {
    RefuseControls(yaml, file);
    std::istringstream stream(yaml);
    NodeParser builder(file);
    try {
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        // The parser reads a line indented less than the file's first as the start of a further document, which
        // would be dropped without a word; a content file is one document.
        NodeParser rest(file);
        if (parser.HandleNextDocument(rest))
            throw ContentError(
                fmt::format("{}:{}: this line is not part of what the lines above say: is it "
                            "indented less than the file's first?",
                            file, rest.line));
    } catch (const YAML::Exception& error) {
        const int line = error.mark.line + 1;
        // An entry that a block cannot hold, though indented to stand inside it: the block that ended just before,
        // which the entry was to follow, was read as something else, as when its first line is left out.
        const bool unended = error.msg == YAML::ErrorMsg::END_OF_MAP || error.msg == YAML::ErrorMsg::END_OF_SEQ;
        if (unended && builder.closedBlock > 0 && builder.closedBlock < line && builder.Within(error.mark.column))
            throw ContentError(
                fmt::format("{0}:{1}: {2}: the lines from here to line {3} do not fit together; is a "
                            "line left out above this one, or is line {3} indented wrongly?",
                            file, builder.closedBlock, error.msg, line));
        throw ContentError(fmt::format("{}:{}: {}", file, line, error.msg));
    }
    // An empty file is nothing, but one that errors still blame.
    if (!builder.result.data_)
        builder.result.data_ = std::make_shared<Data>(Data{{}, std::make_shared<std::string>(file), 1});
    return builder.result;
}

Node Node::MakeText(std::string text) const { return Data::Make(std::move(text), *this); }
Node Node::MakeList(std::vector<Node> items) const { return Data::Make(std::move(items), *this); }
Node Node::MakeMap(std::vector<Entry> entries) const { return Data::Make(std::move(entries), *this); }

Node Node::PutAt(const Node& use) const {
    if (!data_ || !use.data_) return *this;
    Data data = *data_;
    data.file = use.data_->file;
    data.line = use.data_->line;
    // A value passed on from one `$name` to another stands where it was first written.
    if (!data_->fromFile) {
        data.fromFile = data_->file;
        data.fromLine = data_->line;
    }
    if (data.fromFile && data.file && *data.fromFile == *data.file && data.fromLine == data.line)
        data.fromFile = nullptr;
    Node node;
    node.data_ = std::make_shared<Data>(std::move(data));
    return node;
}

bool Node::IsNothing() const { return !data_ || Data::As<std::monostate>(*this); }
bool Node::IsText() const { return Data::As<std::string>(*this); }
bool Node::IsList() const { return Data::As<std::vector<Node>>(*this); }
bool Node::IsMap() const { return Data::As<std::vector<Entry>>(*this); }

const std::string& Node::text() const {
    if (const auto* text = Data::As<std::string>(*this)) return *text;
    Fail("expected a single value");
}

std::span<const Node> Node::items() const {
    if (const auto* items = Data::As<std::vector<Node>>(*this)) return *items;
    if (!IsNothing()) Fail("expected a list");
    return {};
}

std::span<const Node::Entry> Node::entries() const {
    if (const auto* entries = Data::As<std::vector<Entry>>(*this)) return *entries;
    if (!IsNothing()) Fail("expected a map of keys and values");
    return {};
}

const Node& Node::operator[](std::string_view key) const {
    static const Node nothing;
    for (const auto& [name, value] : entries())
        if (name == key) return value;
    return nothing;
}

const Node& Node::Require(std::string_view key) const {
    const Node& value = (*this)[key];
    if (!value) Fail(fmt::format("expected the key \"{}\"", key));
    return value;
}

Node Node::Merged(const Node& changes) const {
    if (!IsMap() || !changes.IsMap()) return changes;
    std::vector<Entry> merged(entries().begin(), entries().end());
    for (const auto& [key, value] : changes.entries()) {
        const auto existing = std::ranges::find(merged, key, &Entry::first);
        if (existing == merged.end())
            merged.emplace_back(key, value);
        else
            existing->second = existing->second.Merged(value);
    }
    return changes.MakeMap(std::move(merged));
}

void Node::Fail(std::string_view problem) const { throw ContentError(Blame(problem), std::string(file())); }

std::string Node::Blame(std::string_view problem) const {
    if (!data_ || !data_->file) return std::string(problem);
    if (!data_->fromFile) return fmt::format("{}: {}", Place(), problem);
    return fmt::format("{}: {} (its value from {}:{})", Place(), problem, *data_->fromFile, data_->fromLine);
}

std::string Node::Place() const { return data_ && data_->file ? fmt::format("{}:{}", *data_->file, data_->line) : ""; }

std::string_view Node::file() const { return data_ && data_->file ? std::string_view(*data_->file) : ""; }

}  // namespace Engine
