/*
 * Loads one embedded catalogue, the user's locale first and English second, and installs it on the
 * application.
 */
#include "ui/AppTranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace fenlark::ui {

bool installAppTranslations(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    const QString folder = QStringLiteral(":/i18n");
    if (!translator->load(QLocale(), QStringLiteral("fenlark"), QStringLiteral("_"), folder)
        && !translator->load(QStringLiteral("fenlark_en"), folder)) {
        // The translator is a child of the application and would otherwise stay in memory until
        // the application is destroyed.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace fenlark::ui
