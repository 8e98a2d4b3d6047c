/*
 * Queues sign-up events and works through them one at a time: a completed sign-up waits until its
 * user is the current one, then sends the names that user lacks. The steps are chained by `done`
 * callbacks that may run at once or later, and `m_busy` holds the queue until the chain ends. The
 * wait polls the client through the timer source. A sign-up without a name or without a created
 * user ends the chain early.
 */
#include "app/welcome/SignUpNameBackfill.h"

#include "app/welcome/WelcomeLogging.h"

#include <QPointer>

namespace fenlark::app {

namespace {

QLatin1StringView backfillFlag(bool value)
{
    return value ? QLatin1StringView("true") : QLatin1StringView("false");
}

// An absent id and an empty one both mean that no created user is known.
bool namesUser(const std::optional<QString> &createdUserId)
{
    return createdUserId && !createdUserId->isEmpty();
}

} // namespace

struct SignUpNameBackfill::UserWait
{
    QString createdUserId;
    // Checks made so far; the wait ends once they reach userChecks.
    int checks = 0;
    std::function<void(std::optional<auth::AuthUser>)> done;
};

SignUpNameBackfill::SignUpNameBackfill(SignUpNameClient &client, realtime::TimerSource &timers, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_timers(timers)
{
}

SignUpNameBackfill::~SignUpNameBackfill() = default;

void SignUpNameBackfill::backfillSignUpName()
{
    if (m_following)
        return;
    // Stays set after `finished`, so a later call does not connect again.
    m_following = true;
    connect(&m_client, &SignUpNameClient::event, this, &SignUpNameBackfill::enqueue);
    connect(&m_client, &SignUpNameClient::finished, this, [this] {
        // Only new events stop; those already queued are still handled.
        disconnect(&m_client, &SignUpNameClient::event, this, nullptr);
    });
}

QString SignUpNameBackfill::nameSummary(const auth::AuthSignUp &signUp)
{
    // Only flags go in, not the names: a first name of blanks with the last name "Lee" gives
    // "first=false last=true".
    return QStringLiteral("first=%1 last=%2")
        .arg(backfillFlag(!signUp.firstName.trimmed().isEmpty()), backfillFlag(!signUp.lastName.trimmed().isEmpty()));
}

void SignUpNameBackfill::enqueue(SignUpNameClient::EventKind kind, const auth::AuthSignUp &signUp)
{
    m_queue.push_back({kind, signUp});
    handleNext();
}

void SignUpNameBackfill::handleNext()
{
    // A callback that runs at once clears m_busy and calls handleNext from inside this loop; the
    // outer loop then goes on with whatever is left in the queue.
    while (!m_busy && !m_queue.empty()) {
        const Pending pending = std::move(m_queue.front());
        m_queue.pop_front();
        switch (pending.kind) {
        case SignUpNameClient::EventKind::SignUpCompleted: {
            qCInfo(lcSignUpName).noquote() << QStringLiteral("sign-up %1 completed; carries name: %2")
                                                  .arg(pending.signUp.id, nameSummary(pending.signUp));
            // Set before the call, as `done` may run inside it; set afterwards, it would stay true
            // and stall the queue.
            m_busy = true;
            QPointer<SignUpNameBackfill> self(this);
            applySignUpName(pending.signUp, [self] {
                if (!self)
                    return;
                // Cleared before the signal, so a handler of eventHandled finds isIdle true when
                // nothing else is queued.
                self->m_busy = false;
                Q_EMIT self->eventHandled();
                self->handleNext();
            });
            break;
        }
        case SignUpNameClient::EventKind::SignUpNeedsContinuation:
            qCInfo(lcSignUpName).noquote() << QStringLiteral("sign-up %1 pending; carries name: %2")
                                                  .arg(pending.signUp.id, nameSummary(pending.signUp));
            Q_EMIT eventHandled();
            break;
        case SignUpNameClient::EventKind::Other:
            Q_EMIT eventHandled();
            break;
        }
    }
}

void SignUpNameBackfill::applySignUpName(const auth::AuthSignUp &signUp, std::function<void()> done)
{
    const QString first = signUp.firstName.trimmed();
    const QString last = signUp.lastName.trimmed();
    if (first.isEmpty() && last.isEmpty()) {
        qCInfo(lcSignUpName).noquote() << QStringLiteral("sign-up carried no name; nothing to backfill");
        done();
        return;
    }
    if (!namesUser(signUp.createdUserId)) {
        // Whoever happens to be signed in may be another account.
        qCInfo(lcSignUpName).noquote()
            << QStringLiteral("sign-up %1 names no created user; skipping name backfill").arg(signUp.id);
        done();
        return;
    }
    QPointer<SignUpNameBackfill> self(this);
    awaitSignUpUser(signUp.createdUserId, [self, signUp, first, last, done](std::optional<auth::AuthUser> user) {
        if (!self)
            return;
        if (!user) {
            qCWarning(lcSignUpName).noquote()
                << QStringLiteral("user for sign-up %1 never became available; skipping name backfill").arg(signUp.id);
            done();
            return;
        }
        self->sendUpdate(*user, first, last, done);
    });
}

void SignUpNameBackfill::sendUpdate(const auth::AuthUser &user, const QString &first, const QString &last,
                                    std::function<void()> done)
{
    auth::AuthUserUpdate update;
    // A name the user already has is kept: a user "Ana" with no last name and a sign-up "Anna Lee"
    // leave the first name unset and send "Lee" as the last.
    if (user.firstName.trimmed().isEmpty() && !first.isEmpty())
        update.firstName = first;
    if (user.lastName.trimmed().isEmpty() && !last.isEmpty())
        update.lastName = last;
    if (!update.firstName && !update.lastName) {
        qCInfo(lcSignUpName).noquote() << QStringLiteral("user already has a name; no backfill needed");
        done();
        return;
    }
    const bool sentFirst = update.firstName.has_value();
    const bool sentLast = update.lastName.has_value();
    QPointer<SignUpNameBackfill> self(this);
    m_client.updateUser(user.id, update, [self, userId = user.id, sentFirst, sentLast, done](Expected<bool, QString> result) {
        // The outcome is logged from captured values, so it also appears when this object is gone;
        // only then is `done` left out.
        if (result)
            qCInfo(lcSignUpName).noquote() << QStringLiteral("backfilled name onto user %1 (first: %2, last: %3)")
                                                  .arg(userId, backfillFlag(sentFirst), backfillFlag(sentLast));
        else
            qCWarning(lcSignUpName).noquote()
                << QStringLiteral("name backfill failed for user %1: %2").arg(userId, result.error());
        if (self)
            done();
    });
}

void SignUpNameBackfill::awaitSignUpUser(const std::optional<QString> &createdUserId,
                                         std::function<void(std::optional<auth::AuthUser>)> done)
{
    // Repeated here because this method can also be called directly.
    if (!namesUser(createdUserId)) {
        done(std::nullopt);
        return;
    }
    auto wait = std::make_shared<UserWait>();
    wait->createdUserId = *createdUserId;
    wait->done = std::move(done);
    checkUser(std::move(wait));
}

void SignUpNameBackfill::checkUser(std::shared_ptr<UserWait> wait)
{
    const std::optional<auth::AuthUser> user = m_client.currentUser();
    // Another signed-in account counts as the user not being there yet.
    if (user && user->id == wait->createdUserId) {
        wait->done(user);
        return;
    }
    ++wait->checks;
    // The first check comes at once and the fortieth after 39 pauses, about 9.75 seconds on; one
    // more pause later, at about 10 seconds, the wait gives up without another look.
    m_pause = m_timers.start(userCheckPause, [this, wait] {
        if (wait->checks >= userChecks)
            wait->done(std::nullopt);
        else
            checkUser(wait);
    });
}

} // namespace fenlark::app
