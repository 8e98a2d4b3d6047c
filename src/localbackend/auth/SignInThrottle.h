#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace fenlark::localbackend {

// Slows password guessing. Failed sign-ins are counted per account and per connection; after a
// few free tries each further attempt must wait, twice as long after every failure, up to a
// ceiling. An attempt inside the wait is refused before the password is looked at. A success
// clears the account's and the connection's count.
class SignInThrottle
{
public:
    struct Limits {
        int freeFailures = 3;
        qint64 firstWaitSeconds = 1;
        qint64 longestWaitSeconds = 15 * 60;
    };

    SignInThrottle();
    explicit SignInThrottle(Limits limits);

    // How many seconds `account` on `connection` must still wait; nothing when it may try now.
    std::optional<qint64> wait(const QString &account, quint64 connection, qint64 nowSeconds) const;
    void failed(const QString &account, quint64 connection, qint64 nowSeconds);
    void succeeded(const QString &account, quint64 connection);
    void forgetConnection(quint64 connection) { m_connections.remove(connection); }
    // Drops the counts whose wait ended long ago.
    void prune(qint64 nowSeconds);

private:
    struct Failures {
        int count = 0;
        qint64 last = 0;
    };

    qint64 waitAfter(int failures) const;
    std::optional<qint64> remaining(const Failures *failures, qint64 nowSeconds) const;

    Limits m_limits;
    QHash<QString, Failures> m_accounts;
    QHash<quint64, Failures> m_connections;
};

} // namespace fenlark::localbackend
