/*
 * Turns the home directory and the folder chosen by SaveDestination into file URLs for dialogs.
 */
#include "ui/controls/FilePlaces.h"

#include "ui/controls/SaveDestination.h"

#include <QDir>

namespace fenlark::ui {

QUrl FilePlaces::homeFolder()
{
    return QUrl::fromLocalFile(QDir::homePath());
}

QUrl FilePlaces::saveFolder()
{
    return QUrl::fromLocalFile(SaveDestination::suggestedFolder());
}

} // namespace fenlark::ui
