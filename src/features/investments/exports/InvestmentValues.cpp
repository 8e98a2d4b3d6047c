/*
 * Defines the constructor and destructor of the abstract InvestmentValues, passing the parent on
 * to QObject.
 */
#include "features/investments/exports/InvestmentValues.h"

namespace fenlark::investments {

InvestmentValues::InvestmentValues(QObject *parent)
    : QObject(parent)
{
}

InvestmentValues::~InvestmentValues() = default;

} // namespace fenlark::investments
