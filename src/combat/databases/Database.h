#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/Prelude.h"

namespace Garvek {

/// Hands the content file of a resource path to `read`. False when there is none, or when it is faulty.
bool ReadDatabase(std::string_view path, const std::function<void(const Node&)>& read);

/// A content asset that is loaded at its first use and kept for the run. While it is missing it counts as empty.
/// `DB` gives its `path`, its `Describe` and `UpdateLabel`, and may give `Verify(node)`, which throws `ContentError`
/// where the content cannot serve: the asset then counts as missing.
template <class DB>
class Database {
public:
    bool copiedFromOldDB = false;
    /// Whether its entries are looked up by their place in it, rather than by an id.
    static constexpr bool byPlace = false;

    /// Null when the asset is missing; the next use tries again.
    static DB* Init() {
        static RunState<std::shared_ptr<DB>> instance;
        // Content that the database reads may look up the database itself, which is missing until it is read.
        static bool loading = false;
        if (!*instance && !loading) {
            loading = true;
            if ((*instance = LoadDB())) (*instance)->UpdateLabel();
            loading = false;
        }
        return instance->get();
    }
    static DB* GetDB() { return Init(); }

    static std::shared_ptr<DB> LoadDB() {
        auto loaded = std::make_shared<DB>();
        bool whole = true;
        const auto read = [&](const Node& node) {
            const ValueFaults faults;
            Codec<DB>::Read(*loaded, node, {});
            if constexpr (requires { loaded->Verify(node); }) loaded->Verify(node);
            if (!faults.any()) return;
            // Where entries are told by their place, one left out would move the others.
            whole = !DB::byPlace && !faults.anyOutsideEntries();
            faults.LogOnce(fmt::format("content/{}.yaml is not used", DB::path),
                           whole ? fmt::format("its entry is left out of content/{}.yaml", DB::path) : "");
        };
        return ReadDatabase(DB::path, read) && whole ? loaded : nullptr;
    }

protected:
    /// The loaded asset, or an empty one in its place.
    static DB& Loaded() {
        static DB empty;
        DB* loaded = Init();
        return loaded ? *loaded : empty;
    }

    /// "0 - First", "1 - Second" and so on.
    template <class Item, class Name>
    static std::vector<std::string> Labels(const std::vector<Item>& items, Name name) {
        std::vector<std::string> labels;
        labels.reserve(items.size());
        for (const Item& item : items)
            labels.push_back(std::to_string(labels.size()) + " - " + std::invoke(name, item));
        return labels;
    }
};

/// A database of templates that are looked up by position or by id. `DB::GetList()` gives them.
template <class DB, class Item>
class TemplateDatabase : public Database<DB> {
public:
    std::vector<std::string> label;

    /// Null when out of range.
    static Item* GetItem(int index) {
        auto& list = DB::GetList();
        return index >= 0 && index < static_cast<int>(list.size()) ? Address(list[index]) : nullptr;
    }

    /// The first with that id; -1 or null when there is none.
    static int GetPrefabIndex(int pID) {
        auto& list = DB::GetList();
        const auto found = std::ranges::find(list, pID, [](auto& entry) { return Address(entry)->prefabID; });
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
    static int GetPrefabIndex(const Item* item) { return item ? GetPrefabIndex(item->prefabID) : -1; }
    static Item* GetPrefab(int pID) { return GetItem(GetPrefabIndex(pID)); }

    static std::vector<int> GetPrefabIDList() {
        std::vector<int> ids;
        for (auto& entry : DB::GetList()) ids.push_back(Address(entry)->prefabID);
        return ids;
    }

private:
    static Item* Address(Item& item) { return &item; }
    static Item* Address(const Ref<Item>& item) { return item; }
};

/// A database of unit templates. `DB::units()` is the list that pairs with `objList`.
template <class DB, class Item>
class UnitDatabase : public TemplateDatabase<DB, Item> {
public:
    std::vector<Ref<SceneObject>> objList;

    static const std::vector<Ref<Item>>& GetList(bool verify = true) {
        if (verify) VerifyList();
        return DB::Loaded().units();
    }

    /// Refills a missing unit from its object or drops it, and pairs the objects with the units again.
    static void VerifyList() {
        DB& db = DB::Loaded();
        auto& units = db.units();
        db.objList.resize(units.size());
        for (std::size_t i = 0; i < units.size(); ++i)
            if (!units[i] && db.objList[i]) units[i] = db.objList[i]->template GetComponent<Item>();
        std::erase(units, nullptr);
        db.objList.resize(units.size());
        for (std::size_t i = 0; i < units.size(); ++i) db.objList[i] = &units[i]->object();
    }

    void UpdateLabel() {
        const auto name = [](const Ref<Item>& unit) { return unit ? unit->unitName : ""; };
        this->label = DB::Labels(static_cast<DB*>(this)->units(), name);
    }
};

}  // namespace Garvek
