// The household bootstrap: a household and categories for a new user, once per machine.
#include "backend/facade/FenlarkBackend.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QPointer>

namespace fenlark::backend {

namespace {

// Makes sure a signed-in user has an organization and categories, then starts the data
// subscriptions. A run begins when the publisher from bootstrapHousehold is subscribed to; it goes
// from a fresh token through the organization mutation to the categories mutation, which is
// retried, and finishBootstrap ends it. The steps share one BootstrapRun, held by their callbacks,
// and its finished flag turns late callbacks away. A stored setting lets later runs for the same
// user and organization end at once, unless rerunHouseholdBootstrap forces a full run.
constexpr int categoriesAttempts = 12;
constexpr auto categoriesRetryDelay = std::chrono::milliseconds(700);

FenlarkBackend::BootstrapFailure failureOf(const realtime::ClientError &error)
{
    return {false, error.description(), isAccountBlockedError(error)};
}

// Wraps the plain text as a server error so that the same blocked-account check applies to token
// failures.
FenlarkBackend::BootstrapFailure failureOf(const std::string &message)
{
    return {false, message, isAccountBlockedError(realtime::ClientError::serverError(message))};
}

} // namespace

// One bootstrap, from the fresh token to the armed data sets.
struct FenlarkBackend::BootstrapRun
{
    std::string userId;
    std::string userName;
    // Taken when the run starts; it forms part of the key and is compared again before each
    // categories attempt.
    std::optional<std::string> organizationId;
    std::string key;
    int attempt = 0;
    bool finished = false;
    rx::Subscriber<bool, BootstrapFailure> down;
    rx::Cancellable request;
    TimerHandle wait;
};

// User u1 without an organization gives fenlark.bootstrapped.u1.none, so each organization of a
// user has a key of its own and is bootstrapped separately.
std::string FenlarkBackend::bootstrapKey(const std::string &userId, const std::optional<std::string> &organizationId)
{
    return "fenlark.bootstrapped." + userId + "." + organizationId.value_or("none");
}

// An empty id counts as no organization, which keeps the key and the comparison in
// bootstrapStillCurrent consistent.
std::optional<std::string> FenlarkBackend::activeOrganizationId() const
{
    const auto session = m_auth ? m_auth->session() : std::nullopt;
    if (!session || session->lastActiveOrganizationId.isEmpty())
        return std::nullopt;
    return session->lastActiveOrganizationId.toStdString();
}

void FenlarkBackend::setIsBootstrapping(bool value)
{
    if (m_isBootstrapping == value)
        return;
    m_isBootstrapping = value;
    Q_EMIT isBootstrappingChanged();
}

// Answers arrive after waits in which the user may have signed out or changed. A run begun under
// organization A stops at the categories step if B has become active, but only because that step
// passes checkOrganization as true.
bool FenlarkBackend::bootstrapStillCurrent(const BootstrapRun &run, bool checkOrganization) const
{
    if (run.down.isCancelled())
        return false;
    const auto user = m_auth ? m_auth->user() : std::nullopt;
    if (!user || user->id.toStdString() != run.userId)
        return false;
    return !checkOrganization || activeOrganizationId() == run.organizationId;
}

// Calling this only builds the publisher; the settings check and the run happen on subscription.
// Cancelling the subscription ends an unfinished run as cancelled.
rx::Publisher<bool, FenlarkBackend::BootstrapFailure> FenlarkBackend::bootstrapHousehold(const std::string &userId,
                                                                                        const std::string &userName, bool force)
{
    QPointer<FenlarkBackend> self(this);
    return rx::Publisher<bool, BootstrapFailure>([self, userId, userName, force](rx::Subscriber<bool, BootstrapFailure> down) {
        if (!self) {
            down.send(rx::Completion<BootstrapFailure>::failure(BootstrapFailure{true, {}, false}));
            return rx::Cancellable();
        }
        auto run = std::make_shared<BootstrapRun>(BootstrapRun{userId, userName, self->activeOrganizationId(), {}, 0, false, down, {}, {}});
        run->key = bootstrapKey(userId, run->organizationId);
        // A bootstrap already recorded for this key succeeds at once, without raising the
        // bootstrapping flag or calling subscribeToData.
        if (!force && self->m_settings->value(QString::fromStdString(run->key)).toBool()) {
            self->m_hasBootstrappedForCurrentSession = true;
            down.send(true);
            down.send(rx::Completion<BootstrapFailure>::finished());
            return rx::Cancellable();
        }
        self->setIsBootstrapping(true);
        self->bootstrapStep(run);
        return rx::Cancellable([self, run] {
            // Nobody waits any more: the run stops at its next step.
            if (self && !run->finished)
                self->finishBootstrap(run, BootstrapFailure{true, {}, false});
        });
    });
}

void FenlarkBackend::bootstrapStep(std::shared_ptr<BootstrapRun> run)
{
    QPointer<FenlarkBackend> self(this);
    auto afterToken = [self, run](std::optional<std::string> tokenError) {
        if (!self || run->finished)
            return;
        if (tokenError)
            return self->finishBootstrap(run, failureOf(*tokenError));
        run->request = self->refreshAuthentication().subscribe(
            [self, run](std::string) {
                if (!self || run->finished)
                    return;
                // The user may have changed while authentication was refreshed, and the mutation
                // would then carry the former user's name.
                if (!self->bootstrapStillCurrent(*run, false))
                    return self->finishBootstrap(run, BootstrapFailure{true, {}, false});
                run->request = self->m_client
                                   ->mutation("myFunctions:ensureUserHasOrganization",
                                              BackendArgs().set("userName", run->userName).toJson())
                                   .receiveOnMain()
                                   .subscribe([](std::string) {},
                                              [self, run](rx::Completion<ClientError> completion) {
                                                  if (!self || run->finished)
                                                      return;
                                                  if (completion.isFailure())
                                                      return self->finishBootstrap(run, failureOf(completion.error()));
                                                  // Counts the call about to be made, so the first
                                                  // categories request is attempt 1.
                                                  run->attempt = 1;
                                                  self->ensureCategories(run);
                                              });
            },
            [self, run](rx::Completion<std::string> completion) {
                if (self && !run->finished && completion.isFailure())
                    self->finishBootstrap(run, failureOf(completion.error()));
            });
    };
    if (m_auth && m_auth->session()) {
        // A fresh token first: only its failure matters.
        m_auth->getToken(QStringLiteral("convex"), 10, true, [afterToken](Expected<std::optional<QString>, QString> token) {
            // A successful answer maps to no error even if it holds no token; the run then goes on
            // to refreshAuthentication.
            afterToken(token ? std::nullopt : std::optional<std::string>(token.error().toStdString()));
        });
    } else {
        afterToken(std::nullopt);
    }
}

void FenlarkBackend::ensureCategories(std::shared_ptr<BootstrapRun> run)
{
    if (!bootstrapStillCurrent(*run, true))
        return finishBootstrap(run, BootstrapFailure{true, {}, false});
    QPointer<FenlarkBackend> self(this);
    run->request = m_client->mutation("myFunctions:ensureUserHasCategories", std::string())
                       .receiveOnMain()
                       .subscribe([](std::string) {},
                                  [self, run](rx::Completion<ClientError> completion) {
                                      if (!self || run->finished)
                                          return;
                                      if (!completion.isFailure())
                                          return self->finishBootstrap(run, std::nullopt);
                                      // After the eleventh failure the timer raises the count to
                                      // 12 and tries once more; a twelfth failure ends the run
                                      // with its error.
                                      if (run->attempt >= categoriesAttempts)
                                          return self->finishBootstrap(run, failureOf(completion.error()));
                                      run->wait = self->m_timers->start(categoriesRetryDelay, [self, run] {
                                          if (!self || run->finished)
                                              return;
                                          ++run->attempt;
                                          self->ensureCategories(run);
                                      });
                                  });
}

// Ends a started run, where an absent failure means success. The finished flag is set before
// anything else, so a second call returns early and the subscriber gets a single ending.
void FenlarkBackend::finishBootstrap(std::shared_ptr<BootstrapRun> run, std::optional<BootstrapFailure> failure)
{
    if (run->finished)
        return;
    run->finished = true;
    run->wait.reset();
    if (!failure) {
        m_hasBootstrappedForCurrentSession = true;
        // Stored only on success, so a failed or cancelled run does not keep the next one from
        // doing the work.
        m_settings->setValue(QString::fromStdString(run->key), true);
        subscribeToData(false);
        setIsBootstrapping(false);
        run->down.send(true);
        run->down.send(rx::Completion<BootstrapFailure>::finished());
        return;
    }
    // A cancelled run leaves the connection state alone and writes no log; it still lowers the
    // flag and tells the subscriber.
    if (!failure->cancelled) {
        if (failure->accountBlocked)
            setAccountBlocked();
        setConnectionState(ConnectionState::failed(failure->message));
        qCWarning(lcReconnect, "Household bootstrap failed: %s", failure->message.c_str());
    }
    setIsBootstrapping(false);
    run->down.send(rx::Completion<BootstrapFailure>::failure(*failure));
}

// Failures show in the connection state, not in this publisher, which sends true and finishes
// either way. Its value means that the rerun has ended, not that it succeeded.
rx::Publisher<bool> FenlarkBackend::rerunHouseholdBootstrap()
{
    QPointer<FenlarkBackend> self(this);
    return rx::Publisher<bool>([self](rx::Subscriber<bool> down) {
        // Holds first the authentication and then the bootstrap subscription, so one cancel
        // reaches whichever is current.
        auto work = std::make_shared<rx::Cancellable>();
        auto finish = [down] {
            down.send(true);
            down.send(rx::Completion<rx::Never>::finished());
        };
        if (!self) {
            finish();
            return rx::Cancellable();
        }
        auto login = [self, down, work, finish] {
            if (!self)
                return finish();
            *work = self->refreshAuthentication().subscribe(
                [self, work, finish](std::string) {
                    if (!self)
                        return finish();
                    const auto user = self->m_auth ? self->m_auth->user() : std::nullopt;
                    if (!user)
                        return finish();
                    const std::string userId = user->id.toStdString();
                    const auto organization = self->activeOrganizationId();
                    self->m_snapshots->clear();
                    self->resetAllData();
                    self->hydrateSnapshots(userId, organization);
                    // The bootstrap below must be forced: the key of an earlier run may still be
                    // set and would end it before any mutation.
                    const std::string name = user->firstName.isNull() ? std::string("Fenlark User") : user->firstName.toStdString();
                    *work = self->bootstrapHousehold(userId, name, true)
                                .subscribe([](bool) {},
                                           [self, finish](rx::Completion<BootstrapFailure> completion) {
                                               if (self && completion.isFailure()) {
                                                   const auto &f = completion.error();
                                                   // A cancelled failure carries no message and
                                                   // finishBootstrap sets no state for it, so the text
                                                   // is supplied here.
                                                   self->setConnectionState(ConnectionState::failed(
                                                       f.cancelled ? QCoreApplication::translate("BackendConnection", "The household setup was cancelled.").toStdString()
                                                                   : f.message));
                                               }
                                               finish();
                                           });
                },
                [self, finish](rx::Completion<std::string> completion) {
                    // A successful end must not finish here, because the bootstrap started by the
                    // value handler may still be running and calls finish itself.
                    if (self && completion.isFailure()) {
                        self->setConnectionState(ConnectionState::failed(completion.error()));
                        finish();
                    }
                });
        };
        // The token result is ignored on this path; a failed refreshAuthentication is what reports
        // the problem.
        if (self->m_auth && self->m_auth->session())
            self->m_auth->getToken(QStringLiteral("convex"), 10, true, [login](Expected<std::optional<QString>, QString>) { login(); });
        else
            login();
        return rx::Cancellable([work] { work->cancel(); });
    });
}

} // namespace fenlark::backend
