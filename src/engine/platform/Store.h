#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// The saved values. A key that is missing or holds another type reads as the default. A frame's changes are one
/// transaction, committed at its end or by `Flush`.
class Store {
public:
    /// What a commit outlasts. Waiting for the disk is wasted on a store that is thrown away.
    enum class Durability { PowerCut, Crash };

    /// Opens save.db in `folder`. Throws `std::runtime_error`, with a line for the player, when another game has it.
    explicit Store(const std::filesystem::path& folder, Durability durability = Durability::PowerCut);
    ~Store();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    /// Adds to the saved integer, stopping at the ends of `int`, and returns the new value.
    int AddInt(std::string_view key, long long change);
    void DeleteKey(std::string_view key);

    /// A failed write is logged, and tried again later.
    void Flush();

private:
    struct State;

    std::unique_ptr<State> state_;
};

/// The running application's store.
Store& Saved();

}  // namespace Engine
