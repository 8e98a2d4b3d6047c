#pragma once

#include "features/accounts/values/AccountValueListBase.h"

namespace fenlark::accounts {

struct AccountValueSectionRow;

// The "Value history" section of the account panel: newest first with the change to the value
// before, tags for the current value and for values from elsewhere, delete behind a
// confirmation, and the button that opens the value form. The outcome of a deletion is told as
// a toast. Main thread only.
class AccountValueSectionModel : public fenlark::accounts::AccountValueListBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account panel makes its values section.")
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note NOTIFY changed FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)

public:
    enum class State { Loading, Hidden, Shown };
    Q_ENUM(State)

    // Rows shown while collapsed.
    static constexpr std::size_t kCollapsedRows = 6;

    AccountValueSectionModel(AccountValuesStore *store, records::BudgetAccount account, QObject *parent = nullptr);

    State state() const;
    QString note() const;
    bool isEmpty() const { return values().empty(); }
    QString confirmMessage() const override;
    listmodel::KeyedListModel *rows() const override;

Q_SIGNALS:
    void toast(const QString &title, const QString &description, bool destructive);

protected:
    void refreshRows() override;
    bool mayDelete(std::size_t index) const override;
    void deletionEnded(const records::AccountValueEntry &entry, const std::optional<AccountValuesError> &failure) override;

private:
    listmodel::KeyedList<AccountValueSectionRow> *m_rows;
};

} // namespace fenlark::accounts
