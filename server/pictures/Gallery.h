#pragma once

#include <QCache>
#include <QString>

#include <mutex>
#include <optional>
#include <string>

namespace mirea::server {

/// The pictures that records name, each drawn when it is first asked for. Safe to use from several threads.
class Gallery {
public:
    /// The PNG of a subject of the unit `name`, or of the banner `name` for the subject "news"; none when unknown.
    std::optional<std::string> png(const std::string& subject, const std::string& name);

private:
    static constexpr qsizetype CACHED_BYTES = 64 << 20;

    std::mutex _mutex;
    QCache<QString, std::string> _cache{CACHED_BYTES};
};

}  // namespace mirea::server
