#pragma once

#include "features/ledgerkit/banksetup/store/PlaidStoreError.h"
#include "features/ledgerkit/banksetup/rules/AccountSetupChoices.h"
#include "features/ledgerkit/banksetup/records/PendingAccountSetup.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::bankconnections {

class BackfillAnnouncements;

// The link to set up, as the add-account sheet opens it after an exchange that needs review.
struct BankAccountSetupRequest
{
    std::string itemId;
    std::optional<std::string> institutionName;

    bool operator==(const BankAccountSetupRequest &) const = default;
};

// How the setup sheet closed; its opener treats all three alike.
enum class BankAccountSetupOutcome {
    Finished, // the backend took the decisions
    Later,    // "Finish later" or the header's close
    Resolved, // nothing is pending for the link any more
};

// One link's pending setup, kept live, and the choices the sheet collects for it: the first
// last-four match of each bank account chosen up front unless an earlier account took it, one
// decision per bank account sent on Finish, which is held back while two of them would join the
// same account. Closes at most once. Main thread only.
class BankAccountSetupStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canFinish READ canFinish NOTIFY stateChanged FINAL)
    // Why Finish is held back; empty when it is not.
    Q_PROPERTY(QString refusal READ refusal NOTIFY stateChanged FINAL)
    // "Couldn't finish setup. " and the reason, after a failed Finish; empty otherwise.
    Q_PROPERTY(QString errorLine READ errorLine NOTIFY stateChanged FINAL)

public:
    enum class State { Loading, Failed, Choosing, Submitting, Closed };
    Q_ENUM(State)

    // The library knows no household: whoever places the sheet hands in its gate's answer (the
    // refusal for a member who may only look, else none), asked before the decisions are sent.
    using Refusal = std::function<std::optional<realtime::ClientError>()>;

    struct Dependencies
    {
        // Where a finished setup announces its history import; none announces nothing.
        BackfillAnnouncements *announcements = nullptr;
        // None lets the decisions go, for the backend to judge.
        Refusal refusal = {};
    };

    BankAccountSetupStore(BankAccountSetupRequest request, Dependencies dependencies, QObject *parent = nullptr);
    ~BankAccountSetupStore() override;

    // Starts the live setup of the request's link; later calls do nothing.
    void load(backend::BackendCalls *facade);
    // Sends the decisions; fails with notConfigured without a backend, with the refusal unsent, else
    // with the client's error.
    rx::Publisher<bool, PlaidCallError> finalize(const std::string &itemId,
                                                 const std::vector<setupchoices::Decision> &decisions) const;

    const BankAccountSetupRequest &request() const { return m_request; }
    const std::optional<PendingAccountSetup> &setup() const { return m_setup; }
    bool hasLoaded() const { return m_hasLoaded; }
    bool loadFailed() const { return m_loadFailed; }
    bool isSubmitting() const { return m_submitting; }
    const setupchoices::Selections &selections() const { return m_selections; }

    State state() const;
    QString title() const;
    bool canFinish() const;
    QString refusal() const;
    QString errorLine() const;

    // Sets one bank account's choice; a target another bank account holds is refused.
    Q_INVOKABLE bool choose(const QString &externalAccountId, const QString &choice);
    Q_INVOKABLE void finish();
    Q_INVOKABLE void finishLater();

    // What the live query delivers.
    void receive(const std::optional<PendingAccountSetup> &setup);
    void fail();

Q_SIGNALS:
    void stateChanged();
    void selectionsChanged();
    void closeRequested(fenlark::bankconnections::BankAccountSetupOutcome outcome);

private:
    void close(BankAccountSetupOutcome outcome);
    void finished(const std::optional<PlaidCallError> &failure);

    BankAccountSetupRequest m_request;
    Dependencies m_deps;
    QPointer<backend::BackendCalls> m_backend;
    std::optional<PendingAccountSetup> m_setup;
    // The backend's name for the bank, kept when a null answer meets a running finish.
    std::optional<std::string> m_institutionName;
    bool m_hasLoaded = false;
    bool m_loadFailed = false;
    bool m_submitting = false;
    bool m_didClose = false;
    std::optional<QString> m_error;
    setupchoices::Selections m_selections;
    rx::Cancellable m_subscription;
    rx::Cancellable m_finalize;
};

} // namespace fenlark::bankconnections

Q_DECLARE_METATYPE(fenlark::bankconnections::BankAccountSetupOutcome)
