#pragma once

#include "backend/records/AccountValueEntry.h"
#include "backend/records/BudgetAccount.h"
#include "platform/listmodel/KeyedListModel.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <optional>
#include <string>


namespace fenlark::accounts {

class AccountValuesStore;
struct AccountValuesError;

// What both lists of recorded values show the same way: the update button, the show-all
// button and the delete confirmation.
struct AccountValueListValues
{
    Q_GADGET
    QML_VALUE_TYPE(accountValueList)
    FENLARK_VALUE(bool, showsUpdateButton);
    FENLARK_VALUE(bool, showsAll);
    FENLARK_VALUE(bool, showsShowAll);
    FENLARK_VALUE(QString, showAllTitle);
    FENLARK_VALUE(bool, isConfirming);
    FENLARK_VALUE(QString, pendingValueId);
    FENLARK_VALUE(QString, confirmMessage);
    bool operator==(const AccountValueListValues &) const = default;
};

// What the two lists of an account's recorded values share: the store they follow, the account,
// whether the viewer may write, the expanded flag, the list's rows and the value waiting for the
// delete confirmation. Each list decides its own rows and texts, and keeps its values, these
// among them, as a section does. Main thread only.
class AccountValueListBase : public fenlark::ui::SectionObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list of recorded values is made by its owner.")
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    ~AccountValueListBase() override;

    void setAccount(const records::BudgetAccount &account);
    const records::BudgetAccount &account() const { return m_account; }
    // A viewer gets no write buttons.
    void setCanEdit(bool canEdit);
    bool canEdit() const { return m_canEdit; }

    virtual listmodel::KeyedListModel *rows() const = 0;

    Q_INVOKABLE void toggleShowsAll();
    Q_INVOKABLE void updateValue();
    // A row's delete button: asks for the confirmation when that row may be deleted now.
    Q_INVOKABLE void requestDeletion(const QString &valueId);
    // The sheet closed, whichever way.
    Q_INVOKABLE void cancelDeletion();
    // "Delete value" in the sheet, which has closed by then: the id it was opened for.
    Q_INVOKABLE void confirmDeletion(const QString &valueId);

Q_SIGNALS:
    // "Update value": the owner opens the value form.
    void updateValueRequested();

protected:
    // `limit` rows show while collapsed; the show-all button appears above it.
    AccountValueListBase(AccountValuesStore *store, records::BudgetAccount account, std::size_t limit, QObject *parent);

    AccountValuesStore *store() const;
    const std::vector<records::AccountValueEntry> &entries() const;
    bool hasLoaded() const;
    bool deletionRunning() const;
    std::size_t visibleCount() const;
    const std::optional<records::AccountValueEntry> &pending() const { return m_pending; }

    // Rebuilds the rows and the values; the derived list calls it once it is built.
    void refresh();
    virtual void refreshRows() = 0;
    // Sets the derived list's values, these among them; the view hears of a change only.
    virtual void refreshValues() = 0;
    AccountValueListValues listValues() const;
    virtual QString confirmMessage() const = 0;
    virtual bool mayDelete(std::size_t index) const = 0;
    // A new request or confirmation starts without the last failure shown.
    virtual void clearDeletionError() {}
    // The store's answer to a confirmed deletion of `entry`.
    virtual void deletionEnded(const records::AccountValueEntry &entry, const std::optional<AccountValuesError> &failure) = 0;

private:
    bool showsUpdateButton() const;
    bool showsShowAll() const;

    QPointer<AccountValuesStore> m_store;
    records::BudgetAccount m_account;
    std::size_t m_limit;
    bool m_canEdit = true;
    bool m_showsAll = false;
    std::optional<records::AccountValueEntry> m_pending;
};

} // namespace fenlark::accounts
