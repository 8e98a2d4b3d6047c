/*
 * Supplies the translated texts for the store's own errors and one describe function that treats
 * them and the client's errors alike.
 */
#include "features/ledgerkit/banksetup/store/PlaidStoreError.h"

#include <QCoreApplication>

namespace fenlark::bankconnections {

namespace {

struct BankConnectionsTr
{
    Q_DECLARE_TR_FUNCTIONS(BankConnections)
};

} // namespace

std::string PlaidStoreError::description() const
{
    switch (kind) {
    case Kind::DuplicateInstitution:
        return BankConnectionsTr::tr("%1 is already connected.").arg(QString::fromStdString(institutionName)).toStdString();
    case Kind::NotConfigured:
        return BankConnectionsTr::tr("Bank connections aren't ready yet. Please try again in a moment.").toStdString();
    }
    // Reached only if kind holds a value outside the enumerators.
    return {};
}

std::string describe(const PlaidCallError &error)
{
    // Works without a case per type because both alternatives have a description method.
    return std::visit([](const auto &e) { return e.description(); }, error);
}

} // namespace fenlark::bankconnections
