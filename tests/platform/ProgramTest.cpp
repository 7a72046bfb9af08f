/*
 * Starts the built program as a child process and checks its exit code, output and error text. The
 * fixture's environment begins empty, so a test inserts the variables it needs before it calls
 * run, which adds the ones common to all runs. One temporary folder serves as both runtime and
 * data folder, which lets a test prepare a store or an inbox there for the program to find.
 */
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "platform/NotificationInbox.h"
#include "platform/SealedStore.h"
#include "support/FakeKeyring.h"
#include "support/Printers.h"
#include "support/waitUntil.h"

namespace mirea {
namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

/// Runs the real program, in an environment with no display and no keyring.
class Program : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
        std::string errors;
    };

    // Supplies the settings with which the program gets past its check of them. Tests of earlier
    // exits leave this out.
    void configure() {
        environment.insert("MIREA_BASE_URL", "http://127.0.0.1:9/");
        environment.insert("MIREA_DATA_DIR", folder.path());
    }

    Outcome run(const QStringList& arguments) {
        environment.insert("LC_ALL", "C.UTF-8");
        environment.insert("XDG_RUNTIME_DIR", folder.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(MIREA_PROGRAM, arguments);
        EXPECT_TRUE(process.waitForFinished());
        // Exit code 0 is success, 1 a failed start and 2 wrong usage or settings in the tests
        // below.
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // MatchesRegex has to match the whole text, so a second line or a missing final newline fails.
    static auto oneLineWith(const char* words) { return AllOf(HasSubstr(words), MatchesRegex("mirea: [^\n]*\n")); }

    QTemporaryDir folder;
    QProcessEnvironment environment;
};

TEST_F(Program, ExplainsItselfWithoutADisplayOrSettings) {
    EXPECT_THAT(run({"--help"}), FieldsAre(0, HasSubstr("--notification"), ""));
    EXPECT_THAT(run({"--version"}), FieldsAre(0, "mirea 2.0.27\n", ""));
    EXPECT_THAT(run({"--notification"}), FieldsAre(2, "", oneLineWith("--help")));
    EXPECT_THAT(run({}), FieldsAre(2, "", oneLineWith("MIREA_BASE_URL")));
}

TEST_F(Program, HandsANotificationToTheRunningInstanceAndEnds) {
    environment.insert("MIREA_DATA_DIR", folder.path());
    QString received;
    const NotificationInbox inbox(folder.path(), [&](const QString& payload) { received = payload; });
    // The low eight bits of Qt's permissions are those of the group and of others, so only the
    // owner may use the socket.
    EXPECT_EQ(QFile::permissions(folder.filePath("inbox.socket")).toInt() & 0xFF, 0);
    EXPECT_THAT(run({"--notification", R"({"body": "新着"})"}), FieldsAre(0, "", ""));
    // The program may end before the payload has been handled here, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, R"({"body": "新着"})");
}

TEST_F(Program, StopsWhenTheKeyringOfItsStoreCannotBeReached) {
    configure();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    FakeKeyring keyring;
    // This store is sealed with a key that only the fake keyring holds. The program, whose session
    // bus is disabled, must stop with an error and leave the file readable for the check below.
    SealedStore(folder.path(), &keyring).setItem("uuid", "mine");
    EXPECT_THAT(run({}), FieldsAre(1, "", oneLineWith("keyring")));
    EXPECT_EQ(SealedStore(folder.path(), &keyring).getItem("uuid"), "mine");
}

}  // namespace
}  // namespace mirea
