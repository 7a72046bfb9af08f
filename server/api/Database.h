#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace mirea::server {

/// An SQLite file whose parameters and columns are all texts. Every failure is thrown as a std::runtime_error.
class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path);

    /// Runs one statement with `parameters` bound to its question marks, and gives its rows.
    std::vector<Row> run(const char* sql, std::initializer_list<std::string_view> parameters = {});
    /// Runs `work` while no other thread's does. When it throws, nothing that it wrote is kept.
    void transaction(const std::function<void()>& work);

private:
    void expect(int status, int wanted) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::mutex _mutex;
};

}  // namespace mirea::server
