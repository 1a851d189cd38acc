/*
 * Reads the saved table through a connection of its own, so a test sees what has reached the
 * database.
 */
#include "support/SavedValues.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace Engine {

std::map<std::string, std::string> SavedValues(const std::filesystem::path& folder) {
    const SQLite::Database database(folder / "save.db", SQLite::OPEN_READONLY);
    std::map<std::string, std::string> values;
    for (SQLite::Statement rows(database, "SELECT key, value FROM saved"); rows.executeStep();) {
        const SQLite::Column value = rows.getColumn(1);
        // The prefix follows how each value is stored, so the number 5 and the text "5" differ;
        // blobs and nulls come out as "other".
        const char* type = value.isInteger() ? "int "
                           : value.isFloat() ? "float "
                           : value.isText()  ? "text "
                                             : "other ";
        values[rows.getColumn(0).getString()] = type + value.getString();
    }
    return values;
}

}  // namespace Engine
