#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/RunState.h"

namespace Engine {

/// Shared, immutable content such as a sprite, a sound or a model. Null means none.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The asset of that path, loaded on first use and kept for the run. Throws `ContentError`.
/// An asset type has `static Asset<T> Load(const std::string& path)`, which adds its own folder and file ending.
template <class T>
Asset<T> LoadAsset(std::string_view path) {
    static RunState<std::map<std::string, Asset<T>, std::less<>>> loaded;
    if (const auto known = loaded->find(path); known != loaded->end()) return known->second;
    const std::string key(path);
    return loaded->emplace(key, T::Load(key)).first->second;
}

}  // namespace Engine
