/*
 * Passes the parent on to QObject and defines the feed's destructor.
 */
#include "features/savings/exports/UpcomingFeed.h"

namespace fenlark::savings {

UpcomingFeed::UpcomingFeed(QObject *parent)
    : QObject(parent)
{
}

UpcomingFeed::~UpcomingFeed() = default;

} // namespace fenlark::savings
