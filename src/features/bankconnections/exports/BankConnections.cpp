/*
 * Defines the constructor and destructor of the abstract bank links interface.
 */
#include "features/bankconnections/exports/BankConnections.h"

namespace fenlark::bankconnections {

BankConnections::BankConnections(QObject *parent)
    : QObject(parent)
{
}

BankConnections::~BankConnections() = default;

} // namespace fenlark::bankconnections
