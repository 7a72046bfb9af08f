/*
 * Reads and writes secrets through QtKeychain, whose jobs are asynchronous, by running a local
 * event loop until each job has finished. Secrets are stored as hex text, so arbitrary bytes
 * survive an entry that holds text.
 */
#include "platform/SystemKeyring.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace mirea {
namespace {

constexpr auto SERVICE = "mirea";

void run(QKeychain::Job& job, const QString& name) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The job lives on the caller's stack and its result is read after it finishes, so it must not
    // delete itself.
    job.setAutoDelete(false);
    job.setKey(name);
    job.start();
    // User input is held back meanwhile, but timers and other events still run, so other code may
    // be entered during the wait.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Where no secret service runs, the library fails at once with one of the first two.
[[noreturn]] void fail(const QKeychain::Job& job) {
    if (job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::OtherError) {
        throw KeyringMissing(job.errorString());
    }
    throw KeyringUnreachable(job.errorString());
}

}  // namespace

std::optional<QByteArray> SystemKeyring::read(const QString& name) {
    QKeychain::ReadPasswordJob job(SERVICE);
    run(job, name);
    // A missing entry is an ordinary answer, kept apart from a keyring that fails.
    if (job.error() == QKeychain::EntryNotFound) return std::nullopt;
    if (job.error() != QKeychain::NoError) fail(job);
    return QByteArray::fromHex(job.textData().toLatin1());
}

void SystemKeyring::write(const QString& name, const QByteArray& secret) {
    QKeychain::WritePasswordJob job(SERVICE);
    job.setTextData(secret.toHex());
    run(job, name);
    if (job.error() != QKeychain::NoError) fail(job);
}

}  // namespace mirea
