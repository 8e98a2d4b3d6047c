#include "app/AppLogging.h"
#include "app/FenlarkApp.h"
#include "platform/core/TerminationSignals.h"
#include "ui/AppTranslations.h"

#include <QGuiApplication>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdlib>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // Chromium cannot sandbox its pages for root and ends the whole process when asked to; run
    // as root (a container), the bank-link page goes without its sandbox instead, and says so.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox").trimmed());
    // The bank-link sheet's web engine shares its graphics context; that is set up before the
    // application object exists.
    QtWebEngineQuick::initialize();
    QGuiApplication application(argc, argv);
    if (asRoot)
        qCWarning(lcApp) << "running as root: the bank-link page runs without the web engine's sandbox";
    if (!fenlark::ui::installAppTranslations(application))
        qCWarning(lcApp) << "the text catalogue did not load: plural texts read in their source form";
    // A termination request quits the loop like any quit, so the app cleans up after it.
    const fenlark::TerminationSignals quitOnSignals;
    fenlark::app::FenlarkApp app;
    if (!app.start())
        return EXIT_FAILURE;
    return QGuiApplication::exec();
}
