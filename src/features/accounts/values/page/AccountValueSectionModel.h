#pragma once

#include "features/accounts/values/page/AccountValueListBase.h"

namespace fenlark::accounts {

struct AccountValueSectionRow;

namespace sectionstate {
Q_NAMESPACE
QML_NAMED_ELEMENT(AccountValueSectionState)

// A placeholder until the list loads, nothing for an account without a value history, else the
// section.
enum class AccountValueSectionState { Loading, Hidden, Shown };
Q_ENUM_NS(AccountValueSectionState)
} // namespace sectionstate

using sectionstate::AccountValueSectionState;

struct AccountValueSectionValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(fenlark::accounts::AccountValueListValues, list);
    // Named in full: QML finds the enum under its namespace.
    FENLARK_VALUE(fenlark::accounts::sectionstate::AccountValueSectionState, state);
    FENLARK_VALUE(QString, note);
    FENLARK_VALUE(bool, isEmpty);
    bool operator==(const AccountValueSectionValues &) const = default;
};

// The "Value history" section of the account panel: newest first with the change to the value
// before, tags for the current value and for values from elsewhere, delete behind a
// confirmation, and the button that opens the value form. The outcome of a deletion is told as
// a toast. Main thread only.
class AccountValueSectionModel
    : public fenlark::accounts::AccountValueListBase
    , public ui::SectionValues<AccountValueSectionModel, AccountValueSectionValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::accounts::AccountValueSectionValues)

public:
    using State = AccountValueSectionState;

    // Rows shown while collapsed.
    static constexpr std::size_t kCollapsedRows = 6;

    AccountValueSectionModel(AccountValuesStore *store, records::BudgetAccount account, QObject *parent = nullptr);

    listmodel::KeyedListModel *rows() const override;

Q_SIGNALS:
    void toast(const QString &title, const QString &description, bool destructive);

protected:
    void refreshRows() override;
    void refreshValues() override;
    QString confirmMessage() const override;
    bool mayDelete(std::size_t index) const override;
    void deletionEnded(const records::AccountValueEntry &entry, const std::optional<AccountValuesError> &failure) override;

private:
    State state() const;

    listmodel::KeyedList<AccountValueSectionRow> *m_rows;
};

} // namespace fenlark::accounts
