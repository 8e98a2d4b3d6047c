#pragma once

#include "features/ledgerkit/banksetup/store/BankAccountSetupStore.h"
#include "platform/listmodel/KeyedListModel.h"


#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace fenlark::bankconnections {

struct BankSetupAccountRow;

class BankAccountLinkPickerModel;
class BankSetupRows;

// The sheet that finishes a new bank link whose accounts need review, as the add-account sheet
// shows it: one row per incoming bank account with its link picker (at most one open), the
// loading and failed lines, the error of a failed finish and the footer's state, over the link's
// setup store. Every text is chosen here. The opener hears how it closed, once, and then drops
// it. Main thread only.
class BankAccountSetupSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BankAccountSetupSheets makes the setup sheet's model.")
    Q_MOC_INCLUDE("features/ledgerkit/banksetup/page/BankAccountLinkPickerModel.h")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    // Rows: externalAccountId, title, officialName, typeText, showsMatch, triggerIcon,
    // triggerTitle, triggerSubtitle, isOpen.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    // The open row's picker; null while every picker is closed.
    Q_PROPERTY(fenlark::bankconnections::BankAccountLinkPickerModel *picker READ picker NOTIFY pickerChanged FINAL)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed FINAL)
    Q_PROPERTY(bool canFinish READ canFinish NOTIFY changed FINAL)
    // Why Finish is held back (two bank accounts set to one target); empty when it is not.
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed FINAL)
    // "Couldn't finish setup. " and the reason; empty unless the last finish failed.
    Q_PROPERTY(QString errorLine READ errorLine NOTIFY changed FINAL)

public:
    // Closed: the opener was told; it shows what it showed until the opener drops it.
    enum class State { Loading, Failed, Choosing, Submitting, Closed };
    Q_ENUM(State)
    enum class Outcome { Finished, Later, Resolved };
    Q_ENUM(Outcome)

    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr; // none: nothing is read or sent
        BackfillAnnouncements *announcements = nullptr;
        BankAccountSetupStore::Refusal refusal = {}; // the placer's write gate
    };

    // Starts the link's live setup at once.
    BankAccountSetupSheetModel(BankAccountSetupRequest request, Dependencies dependencies, QObject *parent = nullptr);
    ~BankAccountSetupSheetModel() override;

    QString title() const { return m_store.title(); }
    State state() const;
    listmodel::KeyedListModel *rows() const;
    BankAccountLinkPickerModel *picker() const;
    bool isSubmitting() const { return m_store.isSubmitting(); }
    bool canFinish() const { return m_store.canFinish(); }
    QString refusal() const { return m_store.refusal(); }
    QString errorLine() const { return m_store.errorLine(); }
    const std::optional<std::string> &openRow() const;
    BankAccountSetupStore &store() { return m_store; }

    // Opens this row's picker, closing any other; the open one closes. Nothing while submitting.
    Q_INVOKABLE void togglePicker(const QString &externalAccountId);
    // Closes the open picker, if any (Escape while it is open).
    Q_INVOKABLE void closePicker();
    Q_INVOKABLE void finish() { m_store.finish(); }
    // "Finish later" and the header's close: the setup stays pending on the backend.
    Q_INVOKABLE void finishLater() { m_store.finishLater(); }

Q_SIGNALS:
    void changed();
    void pickerChanged();
    void closeRequested(fenlark::bankconnections::BankAccountSetupSheetModel::Outcome outcome);

private:
    BankAccountSetupStore m_store;
    BankSetupRows *m_rows;
};

} // namespace fenlark::bankconnections
