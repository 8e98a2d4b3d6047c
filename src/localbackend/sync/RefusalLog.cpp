#include "localbackend/sync/RefusalLog.h"

#include "localbackend/LocalBackendLogging.h"

namespace fenlark::localbackend {

namespace {

constexpr qint64 kMinute = 60;

} // namespace

void RefusalLog::refused(const char *kind, qint64 nowSeconds)
{
    flush(nowSeconds);
    auto [it, first] = m_kinds.try_emplace(kind, Kind{nowSeconds, 0});
    if (first)
        qCInfo(lcLocalBackend).noquote() << "refused a connection:" << kind;
    else
        ++it->second.more;
}

void RefusalLog::flush(qint64 nowSeconds)
{
    for (auto it = m_kinds.begin(); it != m_kinds.end();) {
        Kind &kind = it->second;
        if (nowSeconds - kind.since < kMinute) {
            ++it;
        } else if (kind.more > 0) {
            qCInfo(lcLocalBackend).noquote() << "refused" << kind.more << "more connections in the last minute:"
                                             << QString::fromStdString(it->first);
            kind = {nowSeconds, 0};
            ++it;
        } else {
            it = m_kinds.erase(it);
        }
    }
}

} // namespace fenlark::localbackend
