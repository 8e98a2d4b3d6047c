#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace fenlark::transactionforms {

// The deposit the transaction editor's allocation slot shows: the stored transaction's id,
// amount and account, and whether the household may be edited. Main thread only.
class DepositAllocation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The transaction editor makes the deposit its slot shows.")
    Q_PROPERTY(QString transactionId READ transactionId NOTIFY changed FINAL)
    Q_PROPERTY(double amount READ amount NOTIFY changed FINAL)
    Q_PROPERTY(QString accountId READ accountId NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)

public:
    using QObject::QObject;

    QString transactionId() const { return m_transactionId; }
    double amount() const { return m_amount; }
    QString accountId() const { return m_accountId; }
    bool canEdit() const { return m_canEdit; }
    void set(const QString &transactionId, double amount, const QString &accountId, bool canEdit)
    {
        if (transactionId == m_transactionId && amount == m_amount && accountId == m_accountId && canEdit == m_canEdit)
            return;
        m_transactionId = transactionId;
        m_amount = amount;
        m_accountId = accountId;
        m_canEdit = canEdit;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    QString m_transactionId;
    double m_amount = 0;
    QString m_accountId;
    bool m_canEdit = false;
};

// What fills the transaction editor's allocation slot, provided by the feature that owns the
// section. The editor loads `sectionUrl` with the properties `sectionProperties` gives for its
// deposit (a file bound to another QML file cannot be handed over as a component).
class DepositAllocationSlot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the feature that fills the allocation slot.")
    Q_PROPERTY(QUrl sectionUrl READ sectionUrl CONSTANT FINAL)

public:
    using QObject::QObject;

    virtual QUrl sectionUrl() const = 0;
    // The loaded section's initial properties for this deposit.
    Q_INVOKABLE virtual QVariantMap sectionProperties(fenlark::transactionforms::DepositAllocation *deposit) = 0;
};

} // namespace fenlark::transactionforms
