#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/platform/Store.h"

namespace SQLite {
class Database;
}

namespace Engine {

/// The store on disk: save.db, the copy of it from the last good start, the few newest damaged files set aside, and the
/// lock that keeps a second game out.
class SaveFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Throws `std::runtime_error` when another game has the folder.
    SaveFile(const std::filesystem::path& folder, Store::Durability durability);
    ~SaveFile();

    /// Opens the file, replacing a damaged one by the good copy. Throws when it cannot be read for another reason.
    Values Load();
    /// Writes those keys in one transaction, deleting the ones that `values` lacks. Throws when that fails.
    void Commit(const std::set<std::string>& keys, const Values& values);

private:
    /// False when the file is damaged.
    bool TryLoad(Values& values);
    void Connect();
    /// Sets the damaged file aside and, when `restore`, puts a copy of the good copy in its place.
    void Recover(bool restore);
    /// Renames a file that has been written whole, in a way that outlasts what `durability_` asks for.
    void PutInPlace(const std::filesystem::path& whole, const std::filesystem::path& place) const;
    void KeepGoodCopy();

    std::filesystem::path file_, goodCopy_, scratch_;
    Store::Durability durability_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_{nullptr, &std::fclose};
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace Engine
