/*
 * Checks that SealedStore keeps items sealed on disk and never loses the old content to a failure.
 * Most tests reopen the store through open(), which stands for a new run of the program on the
 * same folder and keyring. Others damage the file, make the keyring unreachable, limit the file
 * size, or kill a forked child in the middle of a write, and then read the store again from the
 * parent.
 */
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "platform/SealedStore.h"
#include "platform/guarded.h"
#include "support/FakeKeyring.h"
#include "support/Printers.h"

namespace mirea {
namespace {

/// Runs `work` in a child, and kills that at its nth entry to or return from a system call. Gives false when it ends
/// first.
bool killAtSystemCall(int nth, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        // Where tracing is refused, the child exits by itself and the function gives false.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
        // Gives the parent a first stop before the work begins, so nth 0 kills the child before it
        // has done anything.
        std::raise(SIGSTOP);
        guarded(work);
        // Ends the child at once. Returning would carry on with the tests in a second process, and
        // a normal exit would run the handlers inherited from the parent.
        _exit(0);
    }
    int status = 0;
    // With nth 2, stops 0 and 1 are resumed up to the next system call boundary and stop 2 kills.
    // The following waitpid then reports a death instead of a stop, which ends the loop.
    for (int stop = 0; waitpid(child, &status, 0) == child && WIFSTOPPED(status); ++stop) {
        stop < nth ? ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) : kill(child, SIGKILL);
    }
    return WIFSIGNALED(status);
}

class Store : public testing::Test {
protected:
    SealedStore open() { return SealedStore(folder.path(), &keyring); }

    QByteArray read(const QString& name) const {
        QFile file(folder.filePath(name));
        // A file that cannot be opened reads as empty.
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
    }

    // The length is explicit because the bytes start with a zero. That and \xff, which is not
    // valid UTF-8, show that items are kept as raw bytes.
    const QByteArray uuid{"\0\xffsecret-identity", 17};
    QTemporaryDir temporary;
    // Initialised from the member above, so the order of the two matters. The folder does not
    // exist yet: the store has to create it.
    QDir folder{temporary.filePath("data/mirea")};
    FakeKeyring keyring;
};

TEST_F(Store, KeepsItemsAcrossRunsUntilItIsReset) {
    open().setItem("uuid", uuid);
    open().setItem("history", "");
    EXPECT_EQ(open().getItem("uuid"), uuid);
    // An item set to nothing still exists, unlike one that was never set.
    EXPECT_EQ(open().getItem("history"), "");
    EXPECT_EQ(open().getItem("tokenID"), std::nullopt);
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"store"});
    EXPECT_FALSE(read("store").contains("secret-identity"));

    open().reset();
    EXPECT_EQ(open().getItem("uuid"), std::nullopt);
}

TEST_F(Store, LeavesTheFileAloneWhenAnItemIsSetToWhatItHolds) {
    SealedStore store = open();
    store.setItem("history", "7,3");
    const QByteArray sealed = read("store");
    store.setItem("history", "7,3");
    EXPECT_EQ(read("store"), sealed);
    store.setItem("history", "3,7");
    EXPECT_NE(read("store"), sealed);
    EXPECT_EQ(open().getItem("history"), "3,7");
}

TEST_F(Store, WithoutAKeyringKeepsItsKeyInAFileAndEverythingFromOtherUsers) {
    keyring.isMissing = true;
    open().setItem("uuid", uuid);
    keyring.isMissing = false;
    EXPECT_EQ(open().getItem("uuid"), uuid);

    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::NoDotDot);
    // NoDotDot leaves out only the parent, so the three entries are the folder itself, the store
    // and the key file. The loop thus checks the folder's permissions too.
    EXPECT_EQ(entries.size(), 3);
    for (const QFileInfo& entry : entries) {
        EXPECT_EQ(entry.permissions().toInt() & 0xFF, 0) << entry.fileName().toStdString();
    }
}

TEST_F(Store, IsLeftAloneWhileItsKeyringCannotBeReached) {
    keyring.isLocked = true;
    EXPECT_THROW(open().setItem("uuid", uuid), KeyringUnreachable);
    EXPECT_THAT(folder.entryList(QDir::Files), testing::IsEmpty());
    keyring.isLocked = false;

    open().setItem("uuid", uuid);
    keyring.isLocked = true;
    EXPECT_THROW(open(), KeyringUnreachable);
    EXPECT_THROW(SealedStore(folder.path()), KeyringUnreachable);
    keyring.seemsEmptyWhenLocked = true;
    // A locked keyring that claims to be empty must not lead to a new key, which could not open
    // the existing file.
    EXPECT_THROW(open(), KeyringUnreachable);
    keyring.isLocked = false;
    EXPECT_EQ(open().getItem("uuid"), uuid);
}

TEST_F(Store, SetsEveryDamagedFileAsideAndKeepsItsKey) {
    open().setItem("uuid", uuid);
    const QByteArray sound = read("store");
    QByteArrayList damaged{"", sound.first(30), sound.chopped(1)};
    // Flips one bit at the start, at two places further in and in the last byte, so damage
    // anywhere among these must be noticed.
    for (const qsizetype at : {qsizetype(0), qsizetype(15), qsizetype(25), sound.size() - 1}) {
        damaged << sound;
        damaged.last()[at] ^= 1;
    }
    for (const QByteArray& file : damaged) {
        write("store", file);
        EXPECT_EQ(open().getItem("uuid"), std::nullopt);
        open().setItem("uuid", "new");
        EXPECT_EQ(open().getItem("uuid"), "new");
    }
    // Compared only after the loop, so that a later file replacing an earlier one would show. The
    // seven are numbered from 1 in the order in which they were damaged.
    for (int index = 0; index < damaged.size(); ++index) {
        EXPECT_EQ(read(QString("store.damaged-%1").arg(index + 1)), damaged[index]);
    }
    // The undamaged file opens again only if the key has stayed the same throughout.
    write("store", sound);
    EXPECT_EQ(open().getItem("uuid"), uuid);
}

TEST_F(Store, AWriteThatFailsSaysSoAndKeepsTheOldContent) {
    SealedStore store = open();
    store.setItem("uuid", uuid);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again afterwards.
    const rlimit fullDisk{50, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(store.setItem("uuid", "new"), StoreError);
    setrlimit(RLIMIT_FSIZE, &usual);
    // Asks the same object, so its content in memory must not have taken the new value either.
    EXPECT_EQ(store.getItem("uuid"), uuid);
}

TEST_F(Store, AProcessKilledInTheMiddleOfAWriteLeavesTheOldContent) {
    open().setItem("uuid", uuid);
    for (const rlim_t bytesWritten : {0, 10, 50, 5'000, 90'000}) {
        const pid_t child = fork();
        if (child == 0) {
            // The system signals the moment at which the file reaches the limit.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            const rlimit limit{bytesWritten, bytesWritten};
            setrlimit(RLIMIT_FSIZE, &limit);
            // Larger than the highest limit, so the child meets the signal in each round.
            open().setItem("uuid", QByteArray(100'000, 'x'));
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Shows that the child died in the write. After a normal exit the signal would be 0.
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        EXPECT_EQ(open().getItem("uuid"), uuid);
    }
}

TEST_F(Store, AProcessKilledAtAnyStepOfAWriteLosesNothing) {
    std::set<QByteArray> histories;
    bool wasKilled = true;
    for (int nth = 0; wasKilled; ++nth) {
        // A folder for each child, since all of them draw the same names for their temporary files.
        const QTemporaryDir place;
        SealedStore store(place.path());
        store.setItem("uuid", uuid);
        wasKilled = killAtSystemCall(nth, [&store] { store.setItem("history", "7"); });
        // The child's write changed only its own copy of the memory, so the result has to be read
        // from disk by a new store.
        SealedStore reopened(place.path());
        ASSERT_EQ(reopened.getItem("uuid"), uuid) << nth;
        histories.insert(reopened.getItem("history").value_or("none"));
    }
    // Both outcomes must occur: "none" from the early kills and "7" from the last child, which
    // finished. Should tracing be refused, only "7" or only "none" would be there and the test
    // would fail.
    EXPECT_THAT(histories, testing::ElementsAre("7", "none"));
}

}  // namespace
}  // namespace mirea
