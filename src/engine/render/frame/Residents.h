#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/assets/Asset.h"

namespace Engine {

/// Keeps a `Resident`, the form in which an asset is drawn, for as long as anything else holds the asset.
template <class Source, class Resident>
class Residents {
public:
    /// Null for no asset. Residents are numbered from 1 in the order of first use.
    Resident* Of(const Asset<Source>& asset) {
        if (!asset) return nullptr;
        Entry& entry = entries_[asset.get()];
        if (entry.source.expired()) {
            entry.source = asset;
            entry.resident.emplace(*asset, ++count_);
        }
        return &*entry.resident;
    }

    void DropUnused() {
        std::erase_if(entries_, [](const auto& pair) { return pair.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        std::optional<Resident> resident;
    };

    std::unordered_map<const Source*, Entry> entries_;
    int count_ = 0;
};

}  // namespace Engine
