#include "engine/platform/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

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

constexpr std::string_view asideMark = ".damaged-";
/// Those set aside before, their journals with them.
constexpr int damagedKept = 3;

/// The number of a set-aside file's own name, not counting its journals.
std::optional<int> AsideNumber(const fs::path& name, const fs::path& file) {
    const std::string stem = file.filename().string() + std::string{asideMark};
    const std::string text = name.filename().string();
    if (!text.starts_with(stem) || text.size() == stem.size() || text.size() > stem.size() + 9) return std::nullopt;
    int number = 0;
    for (const char digit : std::string_view{text}.substr(stem.size())) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

std::vector<int> AsideNumbers(const fs::path& file) {
    std::vector<int> numbers;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (const auto number = AsideNumber(entry.path(), file)) numbers.push_back(*number);
    std::ranges::sort(numbers);
    return numbers;
}

fs::path AsideName(const fs::path& file, int number) {
    return WithEnding(file, fmt::format("{}{}", asideMark, number));
}

/// After the newest earlier one, so that the numbers tell which are the newest.
fs::path PlaceAside(const fs::path& file) {
    const auto numbers = AsideNumbers(file);
    return AsideName(file, numbers.empty() ? 1 : numbers.back() + 1);
}

void RemoveAllButTheNewestAside(const fs::path& file) {
    auto numbers = AsideNumbers(file);
    if (numbers.size() <= damagedKept) return;
    numbers.resize(numbers.size() - damagedKept);
    std::error_code ignored;
    // The journals go first: a kill in between leaves the file itself, which is found and removed next time.
    for (const int number : numbers)
        for (const char* ending : {"-wal", "-shm", ""})
            fs::remove(WithEnding(AsideName(file, number), ending), ignored);
}

/// What a rename is to put in place must be on the disk before the rename.
void Sync(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    if (!synced) throw std::runtime_error(fmt::format("{} cannot be written to the disk", file.string()));
}

/// Makes a rename outlast a power cut, where the file system can.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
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
        // The good copy is tried once. When it is damaged too, a new game begins.
        for (bool restored = false; !TryLoad(values); restored = true) Recover(!restored);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The saved game {} cannot be opened: {}", file_.string(), error.what()));
    }
    KeepGoodCopy();
    try {
        RemoveAllButTheNewestAside(file_);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Old damaged copies of the saved game could not be removed: {}", error.what()));
    }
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

void SaveFile::Recover(bool restore) {
    database_.reset();
    const fs::path aside = PlaceAside(file_);
    // Copied and then replaced in one step, so that a kill in between cannot leave the folder looking like a new one.
    fs::copy_file(file_, aside);
    if (fs::exists(WithEnding(file_, "-wal"))) fs::rename(WithEnding(file_, "-wal"), WithEnding(aside, "-wal"));
    fs::remove(WithEnding(file_, "-shm"));

    const bool restorable = restore && fs::exists(goodCopy_);
    if (restorable) {
        // The good copy itself stays until the start that it serves has made the next one.
        fs::remove(scratch_);
        fs::copy_file(goodCopy_, scratch_);
        PutInPlace(scratch_, file_);
    } else {
        fs::remove(file_);
    }
    Log::Error(fmt::format("The saved game was damaged and is kept as {}. {}", aside.string(),
                           restorable ? "The copy from the last good start takes its place." : "A new one begins."));
}

void SaveFile::PutInPlace(const fs::path& whole, const fs::path& place) const {
    const bool powerCut = durability_ == Store::Durability::PowerCut;
    if (powerCut) Sync(whole);
    fs::rename(whole, place);
    if (powerCut) SyncFolder(place.parent_path());
}

void SaveFile::KeepGoodCopy() {
    sqlite3_db_config(database_->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    try {
        fs::remove(scratch_);
        CreatePrivately(scratch_);
        SQLite::Statement copy(*database_, "VACUUM INTO ?");
        copy.bind(1, scratch_.string());
        copy.exec();
        PutInPlace(scratch_, goodCopy_);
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
