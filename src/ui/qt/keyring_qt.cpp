/*
 * Makes QtKeychain's asynchronous jobs look like plain calls that return a finished result. Each
 * operation builds a job for the service and the entry's name, RunJob starts it and waits in a
 * local event loop, and ResultOf turns the outcome into a KeyringResult. Events go on being
 * handled during the wait, so other code of the program can run before a call returns.
 */
#include "ui/qt/keyring_qt.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>
#include <memory>

namespace {

// The longest wait for the keyring (it may ask the user to unlock it).
constexpr int kKeyringWaitMs = 60000;

struct JobOutcome {
    // Stays false when the wait ran out, which is how ResultOf tells silence from an error the
    // keyring reported.
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString value;
};

// Runs the job, waiting for it with the windows' events running; the job deletes itself.
template <class Job>
std::shared_ptr<JobOutcome> RunJob(Job* job) {
    auto outcome = std::make_shared<JobOutcome>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    // The loop is the connection's context: after a timeout the connection ends with the loop, so
    // a late answer cannot reach a loop that is gone.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* done) {
        outcome->finished = true;
        outcome->error = done->error();
        outcome->errorText = done->errorString();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            outcome->value = read->textData();
        loop.quit();
    });
    QTimer::singleShot(kKeyringWaitMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(). Its quit() then does nothing, as the loop is not running
    // yet, and exec() would sit idle until the timer fires.
    if (!outcome->finished) loop.exec();
    return outcome;
}

KeyringResult ResultOf(const JobOutcome& outcome) {
    KeyringResult result;
    if (!outcome.finished) {
        result.status = KeyringResult::Status::Failed;
        result.error = "the system keyring did not answer";
        return result;
    }
    switch (outcome.error) {
        case QKeychain::NoError:
            result.status = KeyringResult::Status::Done;
            result.value = outcome.value.toStdString();
            break;
        case QKeychain::EntryNotFound:
            result.status = KeyringResult::Status::NotFound;
            break;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
            result.status = KeyringResult::Status::Unavailable;
            result.error = "no system keyring is available: " + outcome.errorText.toStdString();
            break;
        default:
            result.status = KeyringResult::Status::Failed;
            result.error = "the system keyring refused: " + outcome.errorText.toStdString();
            break;
    }
    return result;
}

}  // namespace

QtSecretKeyring::QtSecretKeyring(QString service) : service_(std::move(service)) {}

KeyringResult QtSecretKeyring::Read(const std::string& name) {
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(QString::fromStdString(name));
    return ResultOf(*RunJob(job));
}

KeyringResult QtSecretKeyring::Write(const std::string& name, const std::string& secret) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(QString::fromStdString(name));
    job->setTextData(QString::fromStdString(secret));
    return ResultOf(*RunJob(job));
}

KeyringResult QtSecretKeyring::Remove(const std::string& name) {
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(QString::fromStdString(name));
    KeyringResult result = ResultOf(*RunJob(job));
    // An entry that was not there counts as removed, so removing the same name twice succeeds both
    // times.
    if (result.status == KeyringResult::Status::NotFound)
        result.status = KeyringResult::Status::Done;
    return result;
}
