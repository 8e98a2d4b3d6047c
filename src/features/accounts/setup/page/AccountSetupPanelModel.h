#pragma once

#include "features/ledgerkit/banksetup/rules/AccountSetupChoices.h"
#include "features/accounts/store/AccountWrites.h"
#include "platform/listmodel/KeyedListModel.h"
#include "platform/reactive/Cancellable.h"
#include "platform/realtime/ClientError.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string>

namespace fenlark::backend {
class BackendCalls;
}
namespace fenlark::bankconnections {
class BackfillAnnouncements;
class BankAccountLinkPickerModel;
class BankSetupRows;
}


namespace fenlark::accounts {


// The side panel that sets up a new bank link's accounts: for each bank account waiting on the
// server, a new account or an existing one to link to, all sent in one call. Live while shown;
// a link with nothing pending any more finishes the panel. Every text is chosen here. Main
// thread only.
class AccountSetupPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountSetupPanels makes the setup panel's model.")
    Q_MOC_INCLUDE("features/ledgerkit/banksetup/page/BankAccountLinkPickerModel.h")
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged FINAL)
    Q_PROPERTY(State state READ state NOTIFY setupChanged FINAL)
    // Rows: externalAccountId, title, officialName, typeText, showsMatch, triggerIcon,
    // triggerTitle, triggerSubtitle, isOpen.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *cards READ cards CONSTANT FINAL)
    // The open card's picker; null while every picker is closed.
    Q_PROPERTY(fenlark::bankconnections::BankAccountLinkPickerModel *picker READ picker NOTIFY pickerChanged FINAL)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY submittingChanged FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged FINAL)
    Q_PROPERTY(bool canFinish READ canFinish NOTIFY finishChanged FINAL)
    // Why Finish is held back; empty when it is not.
    Q_PROPERTY(QString refusal READ refusal NOTIFY finishChanged FINAL)

public:
    enum class State { Loading, Ready, Unavailable };
    Q_ENUM(State)

    static constexpr const char *kFinishFailedTitle = QT_TRANSLATE_NOOP("Accounts", "Couldn't finish setup");

    // Without a backend nothing is read or sent.
    // The setup is finished through the household's gate of `writes`.
    explicit AccountSetupPanelModel(backend::BackendCalls *calls, household::HouseholdWrites writes = {}, QObject *parent = nullptr);
    ~AccountSetupPanelModel() override;

    QString itemId() const { return QString::fromStdString(m_itemId); }
    // Another link starts again from loading with no choices.
    void setItemId(const QString &itemId);
    void setReadOnly(bool readOnly);
    // Where a sent setup announces its link's history import; none announces nothing.
    void setAnnouncements(bankconnections::BackfillAnnouncements *announcements);

    QString title() const;
    State state() const;
    listmodel::KeyedListModel *cards() const;
    bankconnections::BankAccountLinkPickerModel *picker() const;
    bool isSubmitting() const { return m_submitting; }
    bool canEdit() const { return !m_readOnly; }
    bool canFinish() const;
    QString refusal() const;
    const bankconnections::setupchoices::Selections &selections() const { return m_selections; }
    const std::optional<bankconnections::PendingAccountSetup> &setup() const { return m_setup; }
    const std::optional<std::string> &openCard() const;

    // Opens this card's picker, closing any other; the open one closes.
    Q_INVOKABLE void togglePicker(const QString &externalAccountId);
    Q_INVOKABLE void finish();
    // "Finish later" and the header's close: the setup stays pending.
    Q_INVOKABLE void close();

    // What the live query delivers.
    void receive(const std::optional<bankconnections::PendingAccountSetup> &setup);
    void fail();

Q_SIGNALS:
    void itemIdChanged();
    void setupChanged();
    void pickerChanged();
    void submittingChanged();
    void canEditChanged();
    void finishChanged();
    // The setup was sent, or nothing is pending any more: the opener closes the panel.
    void finished();
    void closeRequested();
    void toastRequested(const QString &title, const QString &description, bool destructive);

private:
    void subscribe();
    void choose(const std::string &externalAccountId, const std::string &choice);
    void setSubmitting(bool submitting);
    void finalized(std::uint64_t link, const std::optional<realtime::ClientError> &failure);

    QPointer<backend::BackendCalls> m_calls;
    AccountWrites m_writes;
    QPointer<bankconnections::BackfillAnnouncements> m_announcements;
    std::string m_itemId;
    std::optional<bankconnections::PendingAccountSetup> m_setup;
    bool m_loaded = false;
    bankconnections::setupchoices::Selections m_selections;
    bool m_submitting = false;
    bool m_readOnly = false;
    bankconnections::BankSetupRows *m_cards;
    rx::Cancellable m_subscription;
    rx::Cancellable m_finalize;
    std::uint64_t m_generation = 0; // the live query's
    std::uint64_t m_link = 0;       // the item's: a finish for another link is dropped
};

} // namespace fenlark::accounts
