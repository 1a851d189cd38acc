#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace SQLite {
class Statement;
}

namespace Backend {

/// One row of a query's result. Columns count from 0.
class Row {
public:
    explicit Row(SQLite::Statement& statement) : statement_(statement) {}

    int Int(int column) const;
    std::string Text(int column) const;

private:
    SQLite::Statement& statement_;
};

/// The backend's one file. Statements are prepared once and found again by their address, so `sql` must be a literal.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// Opens the file, or creates it with its tables. Throws when it cannot.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Runs a statement with `values` for its parameters, and hands each row of its result to `onRow`.
    void Run(const char* sql, Values values = {}, const std::function<void(Row)>& onRow = {});
    /// The first column of a query's only row.
    int QueryInt(const char* sql, Values values = {});

    /// Keeps all of `work`'s changes, or none if it throws. Calls nest; when the outermost returns, they are on disk.
    void Atomically(const std::function<void()>& work);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace Backend
