/*
 * Supplies the QML section for the transaction editor's allocation slot and a new model for each
 * call with a deposit. The deposit's id and amount and the household access are read once, while
 * the model is made, so setAccess has to come before sectionProperties. Later changes of the
 * deposit reach the model only as its edit permission.
 */
#include "features/savings/allocation/page/SavingsAllocations.h"

#include "backend/facade/BackendCalls.h"
#include "features/savings/allocation/page/SavingsAllocationModel.h"

#include <QLocale>
#include <QQmlEngine>

namespace fenlark::savings {

SavingsAllocations::SavingsAllocations(backend::BackendCalls *backend, QObject *parent)
    : transactionforms::DepositAllocationSlot(parent)
    , m_backend(backend)
{
}

QUrl SavingsAllocations::sectionUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Savings/SavingsAllocationSection.qml"));
}

QVariantMap SavingsAllocations::sectionProperties(transactionforms::DepositAllocation *deposit)
{
    if (!deposit)
        return {};
    auto *model = new SavingsAllocationModel({m_backend, QLocale(), deposit->canEdit(), household::HouseholdWrites(m_access.data())}, deposit->transactionId().toStdString(),
                                             deposit->amount());
    QPointer<transactionforms::DepositAllocation> source = deposit;
    // With the model as context, the connection ends when the engine destroys the model.
    QObject::connect(deposit, &transactionforms::DepositAllocation::changed, model, [model, source] {
        if (source)
            model->setCanEdit(source->canEdit());
    });
    // The engine's: the section holds it while it shows.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return {{QStringLiteral("model"), QVariant::fromValue(model)}};
}

} // namespace fenlark::savings
