#pragma once

#include "features/accounts/values/AccountValueListBase.h"

namespace fenlark::accounts {

struct AccountValueCardRow;

// The value history card of the account detail screen: newest first with the change to the
// value before (to the cent), the source of values from elsewhere, the store's load error with a
// retry, delete behind a confirmation (its failure shown at the foot of the card) and the button
// that asks the owner for the value form. Main thread only.
class AccountValueCardModel : public fenlark::accounts::AccountValueListBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account detail screen makes its value history card.")
    Q_PROPERTY(Body body READ body NOTIFY changed FINAL)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    Q_PROPERTY(QString deleteError READ deleteError NOTIFY changed FINAL)

public:
    // What the card shows under its header.
    enum class Body { Loading, List, Failed, Empty };
    Q_ENUM(Body)

    static constexpr std::size_t kCollapsedRows = 8;

    AccountValueCardModel(AccountValuesStore *store, records::BudgetAccount account, QObject *parent = nullptr);

    Body body() const;
    QString loadError() const;
    QString emptyText() const;
    QString deleteError() const { return m_deleteError; }
    QString confirmMessage() const override;
    listmodel::KeyedListModel *rows() const override;

    // "Try again" after a failed load: the store counts its attempts from zero and resubscribes.
    Q_INVOKABLE void retry();

protected:
    void refreshRows() override;
    bool mayDelete(std::size_t index) const override;
    void clearDeletionError() override;
    void deletionEnded(const records::AccountValueEntry &entry, const std::optional<AccountValuesError> &failure) override;

private:
    listmodel::KeyedList<AccountValueCardRow> *m_rows;
    QString m_deleteError;
};

} // namespace fenlark::accounts
