/*
 * Parses the path once on construction into decoded query items and an optional fragment, which
 * the lookups then search in link order.
 */
#include "navigation/LinkPath.h"

#include <QUrl>
#include <QUrlQuery>

namespace fenlark::navigation {

LinkPath::LinkPath(QString path)
    : m_path(std::move(path))
{
    const QUrl url(m_path, QUrl::TolerantMode);
    if (!url.isValid())
        return;
    m_items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    if (url.hasFragment())
        m_fragment = url.fragment(QUrl::FullyDecoded);
}

bool LinkPath::has(QStringView name) const
{
    for (const auto &item : m_items) {
        if (item.first == name)
            return true;
    }
    return false;
}

std::optional<QString> LinkPath::value(QStringView name) const
{
    for (const auto &item : m_items) {
        // The first match decides even when empty: "?tab=&tab=x" gives none for "tab", though
        // has() is true.
        if (item.first == name)
            return item.second.isEmpty() ? std::nullopt : std::optional<QString>(item.second);
    }
    return std::nullopt;
}

} // namespace fenlark::navigation
