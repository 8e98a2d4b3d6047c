#pragma once

#include "features/accounts/values/page/AccountValueListBase.h"

namespace fenlark::accounts {

struct AccountValueCardRow;

namespace cardbody {
Q_NAMESPACE
QML_NAMED_ELEMENT(AccountValueCardBody)

// What the card shows under its header.
enum class AccountValueCardBody { Loading, List, Failed, Empty };
Q_ENUM_NS(AccountValueCardBody)
} // namespace cardbody

using cardbody::AccountValueCardBody;

struct AccountValueCardValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(fenlark::accounts::AccountValueListValues, list);
    // Named in full: QML finds the enum under its namespace.
    FENLARK_VALUE(fenlark::accounts::cardbody::AccountValueCardBody, body);
    FENLARK_VALUE(QString, loadError);
    FENLARK_VALUE(QString, emptyText);
    FENLARK_VALUE(QString, deleteError);
    bool operator==(const AccountValueCardValues &) const = default;
};

// The value history card of the account detail screen: newest first with the change to the
// value before (to the cent), the source of values from elsewhere, the store's load error with a
// retry, delete behind a confirmation (its failure shown at the foot of the card) and the button
// that asks the owner for the value form. Main thread only.
class AccountValueCardModel
    : public fenlark::accounts::AccountValueListBase
    , public ui::SectionValues<AccountValueCardModel, AccountValueCardValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::accounts::AccountValueCardValues)

public:
    using Body = AccountValueCardBody;

    static constexpr std::size_t kCollapsedRows = 8;

    AccountValueCardModel(AccountValuesStore *store, records::BudgetAccount account, QObject *parent = nullptr);

    listmodel::KeyedListModel *rows() const override;

    // "Try again" after a failed load: the store counts its attempts from zero and resubscribes.
    Q_INVOKABLE void retry();

protected:
    void refreshRows() override;
    void refreshValues() override;
    QString confirmMessage() const override;
    bool mayDelete(std::size_t index) const override;
    void clearDeletionError() override;
    void deletionEnded(const records::AccountValueEntry &entry, const std::optional<AccountValuesError> &failure) override;

private:
    Body body() const;
    QString loadError() const;

    listmodel::KeyedList<AccountValueCardRow> *m_rows;
    QString m_deleteError;
};

} // namespace fenlark::accounts
