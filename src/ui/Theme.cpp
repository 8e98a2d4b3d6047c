#include "ui/Theme.h"

#include "ui/SystemAppearance.h"

namespace fenlark::ui {

namespace {
QColor pick(bool dark, QRgb light, QRgb darkValue)
{
    return QColor::fromRgb(dark ? darkValue : light);
}
} // namespace

Theme::Scheme Theme::schemeForPreference(QStringView preference)
{
    if (preference == u"light")
        return Scheme::Light;
    if (preference == u"dark")
        return Scheme::Dark;
    return Scheme::System;
}

Theme::Theme(SystemAppearance &system, QObject *parent)
    : QObject(parent)
    , m_system(system)
    , m_preference(QStringLiteral("system"))
{
    connect(&m_system, &SystemAppearance::darkChanged, this, &Theme::update);
    m_dark = m_system.isDark();
}

void Theme::setPreference(const QString &preference)
{
    if (preference == m_preference)
        return;
    m_preference = preference;
    Q_EMIT preferenceChanged();
    update();
}

void Theme::update()
{
    bool dark = false;
    switch (schemeForPreference(m_preference)) {
    case Scheme::Light: dark = false; break;
    case Scheme::Dark: dark = true; break;
    case Scheme::System: dark = m_system.isDark(); break;
    }
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
}

QColor Theme::pageBackground() const { return pick(m_dark, 0xF5FAFF, 0x080D17); }
QColor Theme::primaryText() const { return pick(m_dark, 0x0B1323, 0xEDF2FB); }
QColor Theme::secondaryText() const { return pick(m_dark, 0x243247, 0xB7C1D2); }
QColor Theme::accent() const { return pick(m_dark, 0x0477D9, 0x4A98E0); }

} // namespace fenlark::ui
