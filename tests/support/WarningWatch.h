#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace mirea {

/// While it lives, a warning fails the test. That includes the report of an exception that reached the event loop.
class WarningWatch {
public:
    WarningWatch() { _usualHandler = qInstallMessageHandler(handle); }
    ~WarningWatch() { qInstallMessageHandler(_usualHandler); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        _usualHandler(type, context, message);
        // The web engine complains as it starts: of itself, of being loaded late, and of the missing display; and,
        // while a page is held or dragged, of a bitmap of its own that it cannot hand to Qt.
        if (message.contains("WebEngine") || message.startsWith("No suitable graphics backend") ||
            message == "Unknown or unsupported skia image format") {
            return;
        }
        if (type != QtDebugMsg && type != QtInfoMsg) ADD_FAILURE() << message.left(200).toStdString();
    }

    static inline QtMessageHandler _usualHandler = nullptr;
};

}  // namespace mirea
