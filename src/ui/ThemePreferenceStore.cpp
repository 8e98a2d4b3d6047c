/*
 * Reads the setting once in the constructor and from then on lets the theme's change signal drive
 * every write.
 */
#include "ui/ThemePreferenceStore.h"

#include "ui/Theme.h"

#include <QSettings>

namespace fenlark::ui {

ThemePreferenceStore::ThemePreferenceStore(QSettings &settings, Theme &theme, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_theme(theme)
{
    const QString key = QString::fromLatin1(ThemePreferenceStore::key);
    m_theme.setPreference(m_settings.value(key, QStringLiteral("system")).toString());
    // Connected after the load, so the loaded value is not written straight back.
    connect(&m_theme, &Theme::preferenceChanged, this, &ThemePreferenceStore::save);
}

void ThemePreferenceStore::save()
{
    m_settings.setValue(QString::fromLatin1(key), m_theme.preference());
}

} // namespace fenlark::ui
