#include "app/FenlarkMacApp.h"

#include <QGuiApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    fenlark::app::FenlarkMacApp app;
    if (!app.start())
        return EXIT_FAILURE;
    return QGuiApplication::exec();
}
