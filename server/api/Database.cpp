/*
 * Wraps one SQLite connection, taking each statement from preparation to its last row within a
 * single run call. Failures pass through expect, which turns SQLite's message into an exception.
 * Only transaction takes the lock, so threads that share the object must call run from inside it.
 */
#include "api/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace mirea::server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // A NULL column reads as an empty text. The length is asked for after the text, so that it
        // counts the UTF-8 bytes just fetched.
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // SQLite can hand out a connection even when opening fails. Owning it before the check gets it
    // closed, and lets expect read its message.
    _connection.reset(connection);
    expect(status, SQLITE_OK);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    // Sample data has to survive a killed server but not a power cut, and waiting for the disk slows every test.
    run("PRAGMA synchronous = OFF");
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters) {
        // SQLite numbers parameters from 1. SQLITE_STATIC makes no copy, so the texts must live
        // until the last step.
        expect(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8),
               SQLITE_OK);
    }

    std::vector<Row> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement))
        rows.push_back(currentRow(statement));
    expect(status, SQLITE_DONE);
    return rows;
}

void Database::transaction(const std::function<void()>& work) {
    // The mutex is not recursive, so `work` must not start another transaction.
    const std::lock_guard lock(_mutex);
    run("BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back by itself.
        if (!sqlite3_get_autocommit(_connection.get())) run("ROLLBACK");
        throw;
    }
}

void Database::expect(int status, int wanted) const {
    if (status != wanted) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_connection.get()));
}

}  // namespace mirea::server
