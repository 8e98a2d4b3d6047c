#include "app/FenlarkApp.h"
#include "platform/core/TerminationSignals.h"

#include <QGuiApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    // A termination request quits the loop like any quit, so the app cleans up after it.
    const fenlark::TerminationSignals quitOnSignals;
    fenlark::app::FenlarkApp app;
    if (!app.start())
        return EXIT_FAILURE;
    return QGuiApplication::exec();
}
