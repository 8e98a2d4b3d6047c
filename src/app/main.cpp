#include "app/FenlarkApp.h"
#include "platform/core/TerminationSignals.h"

#include <QGuiApplication>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // The bank-link sheet's web engine shares its graphics context; that is set up before the
    // application object exists.
    QtWebEngineQuick::initialize();
    QGuiApplication application(argc, argv);
    // A termination request quits the loop like any quit, so the app cleans up after it.
    const fenlark::TerminationSignals quitOnSignals;
    fenlark::app::FenlarkApp app;
    if (!app.start())
        return EXIT_FAILURE;
    return QGuiApplication::exec();
}
