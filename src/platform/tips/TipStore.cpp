/*
 * Keeps two independent settings entries per tip, one for shown and one for invalidated. Ids are
 * checked before a key is built from them; a refused id reads as false and writes nothing. Writing
 * goes through QSettings, and invalidating also syncs at once.
 */
#include "platform/tips/TipStore.h"

#include <QRegularExpression>
#include <QSettings>

namespace fenlark::tips {

namespace {

QString key(const QString &id, const char *field)
{
    return QStringLiteral("tips/%1/%2").arg(id, QString::fromLatin1(field));
}

} // namespace

TipStore::TipStore(QSettings &settings)
    : m_settings(settings)
{
}

bool TipStore::isValidId(const QString &id)
{
    // A slash is not allowed, as it would open a further settings group: "a/b" is refused, "a.b"
    // passes.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return pattern.match(id).hasMatch();
}

bool TipStore::isInvalidated(const QString &id) const
{
    // The key's presence decides, so either stored reason counts.
    return isValidId(id) && m_settings.contains(key(id, "invalidated"));
}

bool TipStore::wasShown(const QString &id) const
{
    return isValidId(id) && m_settings.value(key(id, "shown"), false).toBool();
}

void TipStore::markShown(const QString &id)
{
    if (!isValidId(id) || wasShown(id))
        return;
    m_settings.setValue(key(id, "shown"), true);
}

void TipStore::invalidate(const QString &id, InvalidationReason reason)
{
    if (!isValidId(id))
        return;
    m_settings.setValue(key(id, "invalidated"),
                        reason == InvalidationReason::TipClosed ? QStringLiteral("tipClosed")
                                                                : QStringLiteral("actionPerformed"));
    m_settings.sync();
}

void TipStore::reset(const QString &id)
{
    if (!isValidId(id))
        return;
    // Removing the group drops both entries below it.
    m_settings.remove(QStringLiteral("tips/%1").arg(id));
}

} // namespace fenlark::tips
