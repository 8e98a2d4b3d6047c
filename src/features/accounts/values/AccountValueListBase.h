#pragma once

#include "backend/records/AccountValueEntry.h"
#include "backend/records/BudgetAccount.h"
#include "platform/listmodel/KeyedListModel.h"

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

// What the two lists of an account's recorded values share: the store they follow, the account,
// whether the viewer may write, the expanded flag, the list's rows and the value waiting for the
// delete confirmation. Each list decides its own rows and texts. Main thread only.
class AccountValueListBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list of recorded values is made by its owner.")
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(bool showsUpdateButton READ showsUpdateButton NOTIFY changed FINAL)
    Q_PROPERTY(bool showsAll READ showsAll NOTIFY changed FINAL)
    Q_PROPERTY(bool showsShowAll READ showsShowAll NOTIFY changed FINAL)
    Q_PROPERTY(QString showAllTitle READ showAllTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool isConfirming READ isConfirming NOTIFY changed FINAL)
    Q_PROPERTY(QString pendingValueId READ pendingValueId NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmMessage READ confirmMessage NOTIFY changed FINAL)

public:
    ~AccountValueListBase() override;

    void setAccount(const records::BudgetAccount &account);
    const records::BudgetAccount &account() const { return m_account; }
    // A viewer gets no write buttons.
    void setCanEdit(bool canEdit);
    bool canEdit() const { return m_canEdit; }

    virtual listmodel::KeyedListModel *rows() const = 0;
    bool showsUpdateButton() const;
    bool showsAll() const { return m_showsAll; }
    bool showsShowAll() const;
    QString showAllTitle() const;
    bool isConfirming() const { return m_pending.has_value(); }
    QString pendingValueId() const;
    virtual QString confirmMessage() const = 0;

    Q_INVOKABLE void toggleShowsAll();
    Q_INVOKABLE void updateValue();
    // A row's delete button: asks for the confirmation when that row may be deleted now.
    Q_INVOKABLE void requestDeletion(const QString &valueId);
    // The sheet closed, whichever way.
    Q_INVOKABLE void cancelDeletion();
    // "Delete value" in the sheet, which has closed by then: the id it was opened for.
    Q_INVOKABLE void confirmDeletion(const QString &valueId);

Q_SIGNALS:
    void changed();
    // "Update value": the owner opens the value form.
    void updateValueRequested();

protected:
    // `limit` rows show while collapsed; the show-all button appears above it.
    AccountValueListBase(AccountValuesStore *store, records::BudgetAccount account, std::size_t limit, QObject *parent);

    AccountValuesStore *store() const;
    const std::vector<records::AccountValueEntry> &values() const;
    bool hasLoaded() const;
    bool deletionRunning() const;
    std::size_t visibleCount() const;
    const std::optional<records::AccountValueEntry> &pending() const { return m_pending; }

    // Rebuilds the rows and tells the view; the derived list calls it once it is built.
    void refresh();
    virtual void refreshRows() = 0;
    virtual bool mayDelete(std::size_t index) const = 0;
    // A new request or confirmation starts without the last failure shown.
    virtual void clearDeletionError() {}
    // The store's answer to a confirmed deletion of `entry`.
    virtual void deletionEnded(const records::AccountValueEntry &entry, const std::optional<AccountValuesError> &failure) = 0;

private:
    QPointer<AccountValuesStore> m_store;
    records::BudgetAccount m_account;
    std::size_t m_limit;
    bool m_canEdit = true;
    bool m_showsAll = false;
    std::optional<records::AccountValueEntry> m_pending;
};

} // namespace fenlark::accounts
