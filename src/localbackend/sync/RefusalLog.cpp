/*
 * Limits repeated refusals in the log by keeping one counting window for each pair of subject and
 * kind. A refusal first flushes the windows that are over, then either opens a window and writes
 * its line or only raises the count. Time comes in from the caller, so counts are written only
 * when one of the two methods is called.
 */
#include "localbackend/sync/RefusalLog.h"

#include "localbackend/LocalBackendLogging.h"

namespace fenlark::localbackend {

namespace {

constexpr qint64 kMinute = 60;

struct Words {
    const char *one;  // "refused a connection"
    const char *more; // "refused %1 more connections in the last minute"
};

Words wordsOf(RefusalLog::Subject subject)
{
    switch (subject) {
    case RefusalLog::Subject::Connection: return {"refused a connection", "refused %1 more connections in the last minute"};
    case RefusalLog::Subject::Closing: return {"closed a connection", "closed %1 more connections in the last minute"};
    case RefusalLog::Subject::Token: return {"refused a token", "refused %1 more tokens in the last minute"};
    case RefusalLog::Subject::SignIn:
        return {"the link responder refused a sign-in", "the link responder refused %1 more sign-ins in the last minute"};
    }
    return {"refused", "refused %1 more in the last minute"};
}

} // namespace

void RefusalLog::refused(const char *kind, qint64 nowSeconds, Subject subject, const QString &detail)
{
    // Flushing must come before the lookup, so an expired quiet kind counts as new again. With
    // refusals at 0, 10, 20 and 65 seconds, the last call writes "2 more", restarts the window at
    // 65 and counts itself towards the next line.
    flush(nowSeconds);
    auto [it, first] = m_kinds.try_emplace({subject, kind}, Kind{nowSeconds, 0});
    if (!first) {
        ++it->second.more;
        return;
    }
    const QString line = QLatin1String(wordsOf(subject).one) + QLatin1String(": ") + QLatin1String(kind);
    qCInfo(lcLocalBackend).noquote() << (detail.isEmpty() ? line : line + QLatin1String(": ") + detail);
}

void RefusalLog::flush(qint64 nowSeconds)
{
    for (auto it = m_kinds.begin(); it != m_kinds.end();) {
        Kind &kind = it->second;
        if (nowSeconds - kind.since < kMinute) {
            ++it;
        } else if (kind.more > 0) {
            qCInfo(lcLocalBackend).noquote() << QString::fromLatin1(wordsOf(it->first.first).more).arg(kind.more) + QLatin1String(":")
                                             << QString::fromStdString(it->first.second);
            kind = {nowSeconds, 0};
            ++it;
        } else {
            // A full minute without repeats drops the entry, and erase returns the next iterator.
            it = m_kinds.erase(it);
        }
    }
}

} // namespace fenlark::localbackend
