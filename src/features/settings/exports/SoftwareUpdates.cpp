/*
 * Supplies the constructor and destructor beneath the abstract updater interface.
 */
#include "SoftwareUpdates.h"

namespace fenlark::support {

SoftwareUpdates::SoftwareUpdates(QObject *parent)
    : QObject(parent)
{
}

SoftwareUpdates::~SoftwareUpdates() = default;

} // namespace fenlark::support
