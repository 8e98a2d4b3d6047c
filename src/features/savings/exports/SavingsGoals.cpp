/*
 * Passes the parent on to QObject and defines the interface's destructor.
 */
#include "features/savings/exports/SavingsGoals.h"

namespace fenlark::savings {

SavingsGoals::SavingsGoals(QObject *parent)
    : QObject(parent)
{
}

SavingsGoals::~SavingsGoals() = default;

} // namespace fenlark::savings
