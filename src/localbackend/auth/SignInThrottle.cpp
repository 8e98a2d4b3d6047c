/*
 * Counts failed sign-ins in two tables, by account and by connection, and turns each count into a
 * waiting time measured from the last failure. The caller asks wait() before checking a password
 * and reports the outcome with failed() or succeeded(). Times are passed in as seconds, so the
 * class reads no clock.
 */
#include "localbackend/auth/SignInThrottle.h"

#include <algorithm>

namespace fenlark::localbackend {

SignInThrottle::SignInThrottle() : SignInThrottle(Limits{}) {}

SignInThrottle::SignInThrottle(Limits limits) : m_limits(limits) {}

qint64 SignInThrottle::waitAfter(int failures) const
{
    if (failures < m_limits.freeFailures)
        return 0;
    // With the default limits the third failure costs 1 second, the fourth 2, the fifth 4; the
    // thirteenth would be 1024 and is held at 900. Capping the shift at 30 keeps large counts from
    // overflowing it.
    const int doublings = std::min(failures - m_limits.freeFailures, 30);
    return std::min(m_limits.firstWaitSeconds << doublings, m_limits.longestWaitSeconds);
}

std::optional<qint64> SignInThrottle::remaining(const Failures *failures, qint64 nowSeconds) const
{
    if (!failures)
        return std::nullopt;
    const qint64 left = failures->last + waitAfter(failures->count) - nowSeconds;
    return left > 0 ? std::optional<qint64>(left) : std::nullopt;
}

std::optional<qint64> SignInThrottle::wait(const QString &account, quint64 connection, qint64 nowSeconds) const
{
    const auto byAccount = m_accounts.constFind(account);
    const auto byConnection = m_connections.constFind(connection);
    const auto a = remaining(byAccount == m_accounts.constEnd() ? nullptr : &*byAccount, nowSeconds);
    const auto c = remaining(byConnection == m_connections.constEnd() ? nullptr : &*byConnection, nowSeconds);
    // When both counts demand a wait, the longer one holds.
    if (!a)
        return c;
    return c ? std::max(*a, *c) : *a;
}

// An unknown account or connection starts from zero here, since operator[] creates the entry.
void SignInThrottle::failed(const QString &account, quint64 connection, qint64 nowSeconds)
{
    for (Failures *f : {&m_accounts[account], &m_connections[connection]}) {
        ++f->count;
        f->last = nowSeconds;
    }
}

void SignInThrottle::succeeded(const QString &account, quint64 connection)
{
    m_accounts.remove(account);
    m_connections.remove(connection);
}

void SignInThrottle::prune(qint64 nowSeconds)
{
    // A count is kept for a day after its last failure, so slow guessing still adds up.
    const auto stale = [&](const Failures &f) { return nowSeconds - f.last > 24 * 3600; };
    m_accounts.removeIf([&](const auto &it) { return stale(it.value()); });
    m_connections.removeIf([&](const auto &it) { return stale(it.value()); });
}

} // namespace fenlark::localbackend
