/*
 * Keeps one colour scheme in step with the desktop over D-Bus. Construction subscribes to changes
 * and then starts an asynchronous read; the read's answer and each matching change signal are
 * unwrapped by the same function and end in setScheme, which announces real changes only. A flag
 * set by the first matching signal makes a read answer that arrives later lose.
 */
#include "platform/appearance/AppearancePortal.h"

#include "platform/appearance/AppearanceLogging.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace fenlark::appearance {

namespace {

QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

AppearancePortal::AppearancePortal(QDBusConnection connection, QObject *parent)
    : QObject(parent)
    , m_connection(std::move(connection))
{
    // Neither the subscription nor the read is started here, so the scheme keeps its NoPreference
    // default.
    if (!m_connection.isConnected()) {
        qCInfo(lcAppearance) << "no session bus; the system scheme stays light";
        return;
    }
    // Subscribing comes before reading, so a change made between the two is not missed; if it
    // fails, the read below still gives the starting value.
    if (!m_connection.connect(latin1(kService), latin1(kPath), latin1(kInterface), QStringLiteral("SettingChanged"),
                              this, SLOT(onSettingChanged(QDBusMessage))))
        qCWarning(lcAppearance) << "cannot follow the settings portal:" << m_connection.lastError().message();
    read("ReadOne");
}

AppearancePortal::ColorScheme AppearancePortal::schemeFromValue(const QVariant &value)
{
    // Read (before ReadOne existed) answers a variant inside the variant.
    QVariant inner = value;
    // Each pass peels one wrapper: a variant holding a variant holding uint 1 takes two passes and
    // gives PreferDark. Deeper nesting than four stops the loop still wrapped, which the type
    // check below turns into NoPreference.
    for (int depth = 0; depth < 4; ++depth) {
        if (inner.metaType() == QMetaType::fromType<QDBusVariant>()) {
            inner = qvariant_cast<QDBusVariant>(inner).variant();
        } else if (inner.metaType() == QMetaType::fromType<QDBusArgument>()
                   && qvariant_cast<QDBusArgument>(inner).currentType() == QDBusArgument::VariantType) {
            QDBusVariant nested;
            qvariant_cast<QDBusArgument>(inner) >> nested;
            inner = nested.variant();
        } else {
            break;
        }
    }
    // Only integer types pass, since toLongLong would also convert a string "1" or a bool true to
    // 1.
    switch (inner.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::ULongLong:
    case QMetaType::LongLong:
        break;
    default:
        return ColorScheme::NoPreference;
    }
    switch (inner.toLongLong()) {
    case 1: return ColorScheme::PreferDark;
    case 2: return ColorScheme::PreferLight;
    default: return ColorScheme::NoPreference;
    }
}

void AppearancePortal::read(const char *method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(latin1(kService), latin1(kPath), latin1(kInterface),
                                                       latin1(method));
    call << latin1(kNamespace) << latin1(kKey);
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    const bool viaReadOne = qstrcmp(method, "ReadOne") == 0;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, viaReadOne](QDBusPendingCallWatcher *w) { onReadFinished(w, viaReadOne); });
}

void AppearancePortal::onReadFinished(QDBusPendingCallWatcher *watcher, bool viaReadOne)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        // Portals before version 2 have only Read.
        if (viaReadOne && reply.error().type() == QDBusError::UnknownMethod) {
            // This second read passes viaReadOne as false, so the fallback runs at most once.
            read("Read");
            return;
        }
        qCInfo(lcAppearance) << "no colour scheme from the settings portal:" << reply.error().name();
        return;
    }
    // A change signalled while the read was on its way is newer than the read.
    if (m_changedBySignal)
        return;
    setScheme(schemeFromValue(reply.argumentAt(0)));
}

void AppearancePortal::onSettingChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    // The portal signals changes of other settings too; they are dropped before the flag is set,
    // so they cannot suppress the read's answer.
    if (arguments.size() != 3 || arguments.at(0).toString() != latin1(kNamespace)
        || arguments.at(1).toString() != latin1(kKey))
        return;
    m_changedBySignal = true;
    setScheme(schemeFromValue(arguments.at(2)));
}

void AppearancePortal::setScheme(ColorScheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT colorSchemeChanged();
}

} // namespace fenlark::appearance
