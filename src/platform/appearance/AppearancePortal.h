#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

class QDBusPendingCallWatcher;


namespace fenlark::appearance {

// The desktop's colour-scheme preference, read from the settings portal
// (org.freedesktop.portal.Settings, namespace "org.freedesktop.appearance", key "color-scheme")
// and followed through its SettingChanged signal. Qt 6.4 has no colour-scheme API of its own.
// No bus, no portal or no answer leaves NoPreference, which the app draws light.
class AppearancePortal : public QObject
{
    Q_OBJECT
public:
    // The portal's values: 0 no preference, 1 prefer dark, 2 prefer light.
    enum class ColorScheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

    static constexpr auto kService = "org.freedesktop.portal.Desktop";
    static constexpr auto kPath = "/org/freedesktop/portal/desktop";
    static constexpr auto kInterface = "org.freedesktop.portal.Settings";
    static constexpr auto kNamespace = "org.freedesktop.appearance";
    static constexpr auto kKey = "color-scheme";

    // Starts reading at once; the answer comes later through colorSchemeChanged.
    explicit AppearancePortal(QDBusConnection connection = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    ColorScheme colorScheme() const { return m_scheme; }
    bool prefersDark() const { return m_scheme == ColorScheme::PreferDark; }

    // A portal value (possibly wrapped in variants, as the older Read returns it) as a scheme;
    // anything that is not 0, 1 or 2 gives NoPreference.
    static ColorScheme schemeFromValue(const QVariant &value);

Q_SIGNALS:
    void colorSchemeChanged();

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage &message);

private:
    void read(const char *method);
    void onReadFinished(QDBusPendingCallWatcher *watcher, bool viaReadOne);
    void setScheme(ColorScheme scheme);

    QDBusConnection m_connection;
    ColorScheme m_scheme = ColorScheme::NoPreference;
    bool m_changedBySignal = false;
};

} // namespace fenlark::appearance
