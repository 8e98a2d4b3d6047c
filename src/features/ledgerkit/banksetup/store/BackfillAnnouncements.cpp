/*
 * Constructs and destroys the announcer; announcing is a plain signal emission in the header.
 */
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"

namespace fenlark::bankconnections {

BackfillAnnouncements::BackfillAnnouncements(QObject *parent)
    : QObject(parent)
{
}

BackfillAnnouncements::~BackfillAnnouncements() = default;

} // namespace fenlark::bankconnections
