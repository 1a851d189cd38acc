/*
 * Runs SQL on one SQLite connection, with a cache of prepared statements and nested transactions
 * built from savepoints. A call to `Run` finds or prepares its statement, binds the values, steps
 * through the rows and resets the statement on the way out. `QueryInt` and the savepoint commands
 * go through the same path, while the schema and rollbacks are executed directly.
 */
#include "server/storage/Database.h"

#include <unordered_map>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace Backend {
namespace {

// The exclusive lock keeps a second server off the file.
constexpr const char* schema = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA temp_store = MEMORY;
    PRAGMA cache_size = -32000;

    CREATE TABLE IF NOT EXISTS players(
        id INTEGER PRIMARY KEY,
        publicId TEXT NOT NULL UNIQUE,
        longIdHash TEXT NOT NULL UNIQUE,
        listed INTEGER NOT NULL DEFAULT 0,
        name TEXT NOT NULL,
        country TEXT NOT NULL,
        score INTEGER NOT NULL,
        level INTEGER NOT NULL,
        diamond INTEGER NOT NULL,
        stars INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS playersByScore ON players(score DESC, id) WHERE listed;
    CREATE INDEX IF NOT EXISTS playersByName ON players(name COLLATE NOCASE) WHERE listed;
    CREATE INDEX IF NOT EXISTS playersByPublicId ON players(publicId COLLATE NOCASE) WHERE listed;

    CREATE TABLE IF NOT EXISTS challenges(
        id INTEGER PRIMARY KEY,
        uid TEXT NOT NULL UNIQUE,
        player1 TEXT NOT NULL,
        player2 TEXT NOT NULL,
        status INTEGER NOT NULL,
        surrenderedBy TEXT NOT NULL,
        record TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS challengesByInviter ON challenges(player1);
    CREATE INDEX IF NOT EXISTS challengesByInvitee ON challenges(player2, status);
)";

// How long SQLite keeps trying for a locked file before the call fails.
constexpr int lockPatienceMilliseconds = 2000;

void Bind(SQLite::Statement& statement, int index, std::int64_t value) { statement.bind(index, value); }
// A string_view need not end in a null character, so the text is copied into a string first.
void Bind(SQLite::Statement& statement, int index, std::string_view value) {
    statement.bind(index, std::string{value});
}

}  // namespace

int Row::Int(int column) const { return statement_.getColumn(column).getInt(); }

std::string Row::Text(int column) const { return statement_.getColumn(column).getString(); }

// Members are destroyed in reverse order, so the statements are finalized before the database
// closes. Keep `statements` below `database`.
struct Database::Connection {
    explicit Connection(const std::filesystem::path& file)
        : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, lockPatienceMilliseconds) {}

    SQLite::Database database;
    std::unordered_map<const char*, SQLite::Statement> statements;
    int depth = 0;

    // SQLite turns autocommit off for as long as a transaction is open.
    bool inTransaction() const { return sqlite3_get_autocommit(database.getHandle()) == 0; }
};

Database::Database(const std::filesystem::path& file) : connection_(std::make_unique<Connection>(file)) {
    connection_->database.exec(schema);
}

// Defined here because the unique_ptr can only delete a `Connection` whose full type is known.
Database::~Database() = default;

void Database::Run(const char* sql, Values values, const std::function<void(Row)>& onRow) {
    // The key is the pointer and not the text, and the statement is prepared only when the address
    // is new.
    auto& statement = connection_->statements.try_emplace(sql, connection_->database, sql).first->second;
    const auto reset = [](SQLite::Statement* used) { used->tryReset(); };
    // Resets even when a step or `onRow` throws; a statement left halfway would refuse new
    // bindings. For the same reason `onRow` must not run the same `sql` again.
    const std::unique_ptr<SQLite::Statement, decltype(reset)> resetOnExit(&statement);
    // SQLite numbers parameters from 1. A parameter such as ?1 that occurs twice takes a single
    // value.
    for (int index = 1; const auto& value : values) {
        std::visit([&](auto content) { Bind(statement, index++, content); }, value);
    }
    while (statement.executeStep()) onRow(Row{statement});
}

int Database::QueryInt(const char* sql, Values values) {
    // Stays 0 when the query gives no row.
    int result = 0;
    Run(sql, values, [&](Row row) { result = row.Int(0); });
    return result;
}

void Database::Atomically(const std::function<void()>& work) {
    Run("SAVEPOINT work");
    ++connection_->depth;
    try {
        work();
        Run("RELEASE work");
        // Lowered only after the release has succeeded, because a release that throws is counted
        // down in the handler instead.
        --connection_->depth;
    } catch (...) {
        const bool outermost = --connection_->depth == 0;
        // On a full disk SQLite has already given up the whole transaction.
        if (connection_->inTransaction()) {
            // All savepoints share one name, and SQLite takes the innermost. At depth 2 a failure
            // undoes the inner work only, and since ROLLBACK TO keeps the savepoint open, it is
            // released as well. The outer call can then go on if its `work` catches the exception.
            connection_->database.exec(outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work");
        }
        throw;
    }
}

}  // namespace Backend
