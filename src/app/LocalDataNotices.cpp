#include "app/LocalDataNotices.h"

#include <QCoreApplication>

namespace fenlark::app {

LocalDataNotices::LocalDataNotices(Show show)
    : m_show(std::move(show))
{
}

void LocalDataNotices::unreadableRecordsFound(int count)
{
    if (count <= m_found)
        return;
    m_found = count;
    tell();
}

void LocalDataNotices::windowOpened() { tell(); }

QString LocalDataNotices::unreadableRecordsText(int count)
{
    return QCoreApplication::translate("fenlark::app::LocalDataNotices",
                                       "%n record(s) could not be read; the rest of your data is fine.", nullptr, count);
}

void LocalDataNotices::tell()
{
    if (m_found > m_told && m_show && m_show(unreadableRecordsText(m_found)))
        m_told = m_found;
}

} // namespace fenlark::app
