#include "engine/platform/SaveFile.h"

#include <sys/file.h>

#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path WithEnding(fs::path file, std::string_view ending) { return file += ending; }

/// SQLite gives a database's journals the permissions of the database.
void CreatePrivately(const fs::path& file) {
    const std::ofstream created(file, std::ios::app);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

/// A name beside `file` that no earlier damaged file has taken.
fs::path PlaceAside(const fs::path& file) {
    for (int number = 1;; ++number)
        if (fs::path place = WithEnding(file, fmt::format(".damaged-{}", number)); !fs::exists(place)) return place;
}

SaveFile::Values ReadValues(SQLite::Database& database) {
    SaveFile::Values values;
    for (SQLite::Statement rows(database, "SELECT key, value FROM saved"); rows.executeStep();) {
        const std::string key = rows.getColumn(0).getString();
        const SQLite::Column value = rows.getColumn(1);
        if (value.isInteger()) values[key] = value.getInt();
        if (value.isFloat()) values[key] = static_cast<float>(value.getDouble());
        if (value.isText()) values[key] = value.getString();
    }
    return values;
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder, Store::Durability durability)
    : file_(folder / "save.db"),
      goodCopy_(folder / "save.db.good"),
      scratch_(folder / "save.db.new"),
      durability_(durability) {
    fs::create_directories(folder);
    // The system drops the lock however the game ends. "e" keeps a browser that the game starts from inheriting it.
    lock_.reset(std::fopen((folder / "save.lock").c_str(), "ae"));
    if (!lock_) throw std::runtime_error("The game cannot save in " + folder.string() + ".");
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("The game is already running. Close it before you start it again.");
}

SaveFile::~SaveFile() = default;

SaveFile::Values SaveFile::Load() {
    Values values;
    try {
        while (!TryLoad(values)) Recover();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The saved game {} cannot be opened: {}", file_.string(), error.what()));
    }
    KeepGoodCopy();
    return values;
}

bool SaveFile::TryLoad(Values& values) {
    // To SQLite a file cut down to a byte or none is a new database. After a good start it cannot be that.
    const bool hadTable = fs::exists(file_) && fs::exists(goodCopy_);
    if (hadTable && fs::file_size(file_) <= 1) return false;
    try {
        Connect();
        if (database_->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") return false;
        if (!hadTable) database_->exec("CREATE TABLE IF NOT EXISTS saved(key TEXT PRIMARY KEY, value)");
        values = ReadValues(*database_);
        return true;
    } catch (const SQLite::Exception& error) {
        // The plain error is that of a missing table or column. A full or failing disk is no reason to go back in time.
        const int code = error.getErrorCode();
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) return false;
        throw;
    }
}

void SaveFile::Connect() {
    CreatePrivately(file_);
    database_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE);
    // Closing must not write the journal into a file that turns out to be damaged.
    sqlite3_db_config(database_->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_->exec(durability_ == Store::Durability::PowerCut ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
    database_->exec("PRAGMA journal_mode=WAL");
}

void SaveFile::Recover() {
    database_.reset();
    const fs::path aside = PlaceAside(file_);
    // Copied and then replaced in one step, so that a kill in between cannot leave the folder looking like a new one.
    fs::copy_file(file_, aside);
    if (fs::exists(WithEnding(file_, "-wal"))) fs::rename(WithEnding(file_, "-wal"), WithEnding(aside, "-wal"));
    fs::remove(WithEnding(file_, "-shm"));

    const bool restorable = fs::exists(goodCopy_);
    if (restorable)
        fs::rename(goodCopy_, file_);
    else
        fs::remove(file_);
    Log::Error(fmt::format("The saved game was damaged and is kept as {}. {}", aside.string(),
                           restorable ? "The copy from the last good start takes its place." : "A new one begins."));
}

void SaveFile::KeepGoodCopy() {
    sqlite3_db_config(database_->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    try {
        fs::remove(scratch_);
        CreatePrivately(scratch_);
        SQLite::Statement copy(*database_, "VACUUM INTO ?");
        copy.bind(1, scratch_.string());
        copy.exec();
        fs::rename(scratch_, goodCopy_);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("No spare copy of the saved game could be made: {}", error.what()));
    }
}

void SaveFile::Commit(const std::set<std::string>& keys, const Values& values) {
    SQLite::Transaction transaction(*database_);
    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        const bool kept = entry != values.end();
        SQLite::Statement write(*database_, kept ? "REPLACE INTO saved VALUES(?, ?)" : "DELETE FROM saved WHERE key=?");
        write.bind(1, key);
        if (kept) std::visit([&](const auto& value) { write.bind(2, value); }, entry->second);
        write.exec();
    }
    transaction.commit();
}

}  // namespace Engine
