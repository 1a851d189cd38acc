/*
 * Keeps the saved values in memory and writes only what changed. The map is filled once from
 * `SaveFile`, and reads never go back to the disk. Setters and `DeleteKey` change the map and note
 * the key in `unwritten`; `Flush` then hands both to `SaveFile::Commit`.
 */
#include "engine/platform/Store.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/SaveFile.h"

namespace Engine {

struct Store::State {
    State(const std::filesystem::path& folder, Durability durability) : file(folder, durability), values(file.Load()) {}

    template <class T, class Fallback>
    T Get(std::string_view key, Fallback fallback) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        // The explicit conversion is needed for strings, where the fallback is a
        // `std::string_view` and `T` a `std::string`.
        return value ? *value : T(fallback);
    }

    void Set(std::string_view key, SaveFile::Value value) {
        // Setting an equal value costs no write. The comparison includes the type, so a float 1
        // over an int 1 counts as a change.
        if (const auto entry = values.find(key); entry != values.end() && entry->second == value) return;
        values[std::string(key)] = std::move(value);
        unwritten.emplace(key);
    }

    // Must stay declared before `values`, which is initialised from `file.Load()`: members are
    // built in this order.
    SaveFile file;
    SaveFile::Values values;
    std::set<std::string> unwritten;
    bool failing = false;
};

Store::Store(const std::filesystem::path& folder, Durability durability)
    : state_(std::make_unique<State>(folder, durability)) {}

Store::~Store() { Flush(); }

int Store::GetInt(std::string_view key, int fallback) const { return state_->Get<int>(key, fallback); }
float Store::GetFloat(std::string_view key, float fallback) const { return state_->Get<float>(key, fallback); }
std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    return state_->Get<std::string>(key, fallback);
}
bool Store::HasKey(std::string_view key) const { return state_->values.contains(key); }

void Store::SetInt(std::string_view key, int value) { state_->Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { state_->Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { state_->Set(key, std::string(value)); }

int Store::AddInt(std::string_view key, long long change) {
    // With 2147483647 saved, adding 5 leaves 2147483647.
    const int sum = SaturatingAdd(GetInt(key), change);
    SetInt(key, sum);
    return sum;
}

void Store::DeleteKey(std::string_view key) {
    // The key is now in `unwritten` but not in `values`, which is how `Commit` knows to delete it.
    if (state_->values.erase(std::string(key)) > 0) state_->unwritten.emplace(key);
}

void Store::Flush() {
    if (state_->unwritten.empty()) return;
    try {
        state_->file.Commit(state_->unwritten, state_->values);
        // Reached only when `Commit` did not throw; after a failure the keys stay here, so the
        // next call writes them along with newer changes.
        state_->unwritten.clear();
        if (std::exchange(state_->failing, false)) Log::Info("Saving works again; nothing was lost.");
    } catch (const std::exception& error) {
        // Every frame tries again, but one line in the log is enough.
        if (!std::exchange(state_->failing, true))
            Log::Error(fmt::format("Saving failed and will be tried again: {}", error.what()));
    }
}

}  // namespace Engine
