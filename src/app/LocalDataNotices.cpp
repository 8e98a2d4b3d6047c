/*
 * Keeps damage notices pending until the show callback accepts them: reports and opened windows go
 * through tell(), which marks a notice told only when the callback returns true.
 */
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

void LocalDataNotices::dataFileDamageFound()
{
    // Once Told, a repeated report changes nothing.
    if (m_damage == Damage::None)
        m_damage = Damage::Found;
    tell();
}

void LocalDataNotices::windowOpened() { tell(); }

QString LocalDataNotices::unreadableRecordsText(int count)
{
    return QCoreApplication::translate("fenlark::app::LocalDataNotices",
                                       "%n record(s) could not be read; the rest of your data is fine.", nullptr, count);
}

QString LocalDataNotices::dataFileDamageText()
{
    return QCoreApplication::translate("fenlark::app::LocalDataNotices",
                                       "A check of your data file found damage. Export a JSON backup now, from Settings under Connections & data.");
}

void LocalDataNotices::tell()
{
    // With 3 told and 5 found the toast says 5, the total; if it is refused, m_told stays 3 for
    // the next try.
    if (m_found > m_told && m_show && m_show(unreadableRecordsText(m_found)))
        m_told = m_found;
    if (m_damage == Damage::Found && m_show && m_show(dataFileDamageText()))
        m_damage = Damage::Told;
}

} // namespace fenlark::app
