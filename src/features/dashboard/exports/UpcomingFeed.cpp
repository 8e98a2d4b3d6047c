/*
 * Defines the feed's parent-passing constructor and its destructor, defaulted out of line.
 */
#include "features/dashboard/exports/UpcomingFeed.h"

namespace fenlark::dashboard {

UpcomingFeed::UpcomingFeed(QObject *parent)
    : QObject(parent)
{
}

UpcomingFeed::~UpcomingFeed() = default;

} // namespace fenlark::dashboard
