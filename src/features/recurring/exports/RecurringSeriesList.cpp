/*
 * Passes the parent on to QObject and defines the abstract list's virtual destructor.
 */
#include "features/recurring/exports/RecurringSeriesList.h"

namespace fenlark::recurring {

RecurringSeriesList::RecurringSeriesList(QObject *parent)
    : QObject(parent)
{
}

RecurringSeriesList::~RecurringSeriesList() = default;

} // namespace fenlark::recurring
