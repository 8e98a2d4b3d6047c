/*
 * Defines the constructor and destructor of the abstract debt interface.
 */
#include "features/debt/exports/DebtOverview.h"

namespace fenlark::debt {

DebtOverview::DebtOverview(QObject *parent)
    : QObject(parent)
{
}

DebtOverview::~DebtOverview() = default;

} // namespace fenlark::debt
