#pragma once

#include "app/welcome/SignUpNameClient.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace fenlark::app {

// Copies the first and last name given at sign-up onto the user that sign-up created, for the
// name fields that user lacks. Follows the client's events for as long as it lives, one event at
// a time: later events wait until the current one is handled. Every outcome is logged; nothing
// reaches the screen. Main thread only.
class SignUpNameBackfill : public QObject
{
    Q_OBJECT

public:
    static constexpr int userChecks = 40;
    static constexpr std::chrono::milliseconds userCheckPause{250};

    SignUpNameBackfill(SignUpNameClient &client, realtime::TimerSource &timers, QObject *parent = nullptr);
    ~SignUpNameBackfill() override;

    // Starts following the client's events; later calls change nothing.
    void backfillSignUpName();
    // Handles one completed sign-up; `done` runs when it is finished, whatever the outcome.
    void applySignUpName(const auth::AuthSignUp &signUp, std::function<void()> done);
    // The user the sign-up created once it is the current user, checked `userChecks` times with a
    // pause after each; nothing when it never is. A sign-up that names no created user gives
    // nothing at once, so its names never land on another account.
    void awaitSignUpUser(const std::optional<QString> &createdUserId,
                         std::function<void(std::optional<auth::AuthUser>)> done);

    // "first=true last=false": whether the sign-up carries a first and a last name.
    static QString nameSummary(const auth::AuthSignUp &signUp);

    bool isIdle() const { return !m_busy && m_queue.empty(); }

Q_SIGNALS:
    // After each event has been handled completely.
    void eventHandled();

private:
    struct Pending
    {
        SignUpNameClient::EventKind kind;
        auth::AuthSignUp signUp;
    };
    struct UserWait;

    void enqueue(SignUpNameClient::EventKind kind, const auth::AuthSignUp &signUp);
    void handleNext();
    void checkUser(std::shared_ptr<UserWait> wait);
    void sendUpdate(const auth::AuthUser &user, const QString &first, const QString &last,
                    std::function<void()> done);

    SignUpNameClient &m_client;
    realtime::TimerSource &m_timers;
    bool m_following = false;
    bool m_busy = false;
    std::deque<Pending> m_queue;
    std::unique_ptr<realtime::TimerSource::Handle> m_pause;
};

} // namespace fenlark::app
