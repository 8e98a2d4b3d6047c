/*
 * Builds the add-account sheet's model and connects it to the window. AddAccountWiring turns the
 * model's requests into backend calls and into actions on the shell, the slide-over and the shared
 * bank services. Call subscriptions go into one bag held by the wiring, which is the model's
 * child, so they end together. Replies are reduced to what the model needs: a token or none, a
 * result or a duplicate's name, a failure text or none. The window's objects are held as
 * QPointers, which turn null if those objects go first.
 */
#include "features/accounts/add/page/AddAccountPanels.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/records/QtText.h"
#include "features/accounts/add/page/AddAccountModel.h"
#include "features/accounts/add/page/AddAccountServices.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/accounts/store/AccountWrites.h"
#include "features/bankconnections/exports/BankConnections.h"
#include "features/bankconnections/exports/PlaidLinkSheets.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheets.h"
#include "features/household/exports/HouseholdAccess.h"
#include "platform/core/DayClock.h"
#include "platform/reactive/CancellableBag.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

#include <variant>

namespace fenlark::accounts {

namespace {

// The sheet's services over the window. Its calls end with it: a reply after the panel closed
// has no one to tell (a sent write still lands).
class AddAccountWiring : public QObject, public AddAccountServices
{
public:
    AddAccountWiring(shell::AuthenticatedShell *shell, shell::SlideOverPresenter *presenter)
        : m_shell(shell)
        , m_presenter(presenter)
    {
        shell::SessionPageStores *stores = shell->stores();
        // Without stores, both the session and the bank connections stay null, and the calls below
        // answer at once with a failure.
        m_facade = stores ? stores->backend() : nullptr;
        m_connections = stores ? stores->find<bankconnections::BankConnections>() : nullptr;
        // Bound once up front, since the methods below use the connections without binding them
        // again.
        if (m_connections && m_facade)
            m_connections->bind(backend::callsOf(m_facade));
        m_access = shell->features().provided().get<household::HouseholdAccess>();
    }

    household::HouseholdAccess *access() const { return m_access; }

    void createLinkToken(TokenDone done) override
    {
        if (!m_connections)
            return done(std::nullopt);
        m_calls.add(m_connections->createLinkToken().subscribe(
            [done](const std::string &token) { done(token); },
            [done](const rx::Completion<bankconnections::PlaidCallError> &completion) {
                // Only a failure answers here: on success the value handler has already passed the
                // token on, and a second answer would run the model's callback again.
                if (completion.isFailure())
                    done(std::nullopt);
            }));
    }

    void exchangePublicToken(const bankconnections::PlaidLinkSuccess &success, bool allowDuplicateInstitution,
                             std::function<void(Exchange)> done) override
    {
        // An empty Exchange, with neither result nor duplicate, stands for a plain failure; the
        // model answers it with its general error line.
        if (!m_connections)
            return done({});
        m_calls.add(m_connections
                        ->exchangePublicToken(success.publicToken, success.institutionId, success.institutionName,
                                              allowDuplicateInstitution)
                        .subscribe([done](const bankconnections::ExchangeResult &result) { done({result, std::nullopt}); },
                                   [done](const rx::Completion<bankconnections::PlaidCallError> &completion) {
                                       if (!completion.isFailure())
                                           return;
                                       // Only a duplicate institution is told apart from other
                                       // errors. A duplicate of "First Bank" answers with that
                                       // name and no result, while any other error falls through
                                       // to the empty answer.
                                       const auto *own = std::get_if<bankconnections::PlaidStoreError>(&completion.error());
                                       if (own && own->kind == bankconnections::PlaidStoreError::Kind::DuplicateInstitution)
                                           return done({std::nullopt, own->institutionName});
                                       done({});
                                   }));
    }

    void reportLinkExit(const bankconnections::PlaidLinkExitDetails &details) override
    {
        if (m_connections)
            m_connections->reportLinkExit(details, false);
    }

    // Null when the shell is gone or no link sheets are provided; the model then says that the
    // connection couldn't be started.
    bankconnections::PlaidLinkBridge *makeLinkBridge(const std::string &token, QObject *parent) override
    {
        auto *sheets = m_shell ? m_shell->features().provided().get<bankconnections::PlaidLinkSheets>() : nullptr;
        return sheets ? sheets->makeBridge(token, parent) : nullptr;
    }

    void announceBackfill(const bankconnections::BackfillSession &session) override
    {
        auto *announcements = m_shell ? m_shell->features().provided().get<bankconnections::BackfillAnnouncements>() : nullptr;
        if (announcements)
            announcements->announce(session);
    }

    bankconnections::BankAccountSetupSheetModel *makeSetupSheet(const QString &itemId,
                                                                const std::optional<QString> &institutionName,
                                                                QObject *owner, std::function<void()> closed) override
    {
        if (!m_shell)
            return nullptr;
        // A missing institution name becomes an empty string. The refusal check holds its own
        // HouseholdWrites, so it does not reach back into this wiring.
        auto *sheet = bankconnections::BankAccountSetupSheets().make(
            m_shell, m_shell->stores(), itemId, institutionName.value_or(QString()),
            [writes = household::HouseholdWrites(m_access.data())] { return writes.refusal(); }, owner);
        // The owner is the connection's context, so closed is not called after the owner is
        // destroyed.
        if (sheet)
            QObject::connect(sheet, &bankconnections::BankAccountSetupSheetModel::closeRequested, owner,
                             [closed = std::move(closed)] { closed(); });
        return sheet;
    }

    void addAccount(const backend::BackendArgs &args, WriteDone done) override
    {
        // Serves twice: as the whole message when there is no session, and as the fallback when an
        // error is turned into text.
        const std::string fallback = AccountsTr::tr("We couldn't add this account. Please try again.").toStdString();
        if (!m_facade)
            return done(QString::fromStdString(fallback));
        // The value handler ignores the string it gets. The answer waits for the completion, which
        // tells success and failure alike, so done is called from one place.
        m_calls.add(AccountWrites(backend::callsOf(m_facade), household::HouseholdWrites(m_access.data()))
                        .addAccount(args)
                        .subscribe([](const std::string &) {},
                                   [done, fallback](const rx::Completion<realtime::ClientError> &completion) {
                                       if (completion.isFailure())
                                           done(records::qstr(backend::userFacingErrorMessage(completion.error(), fallback)));
                                       else
                                           done(std::nullopt);
                                   }));
    }

    // Without a household access to ask, the sheet counts as writable. The model reads this only
    // in its constructor.
    bool isReadOnly() const override { return m_access && m_access->isReadOnly(); }

    void close() override
    {
        if (m_presenter)
            m_presenter->close();
    }

private:
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<shell::SlideOverPresenter> m_presenter;
    QPointer<backend::BackendSession> m_facade;
    QPointer<bankconnections::BankConnections> m_connections;
    QPointer<household::HouseholdAccess> m_access;
    // Declared last, so it is destroyed first and the calls end while the other members still
    // exist.
    rx::CancellableBag m_calls;
};

} // namespace

AddAccountModel *AddAccountPanels::make(shell::AuthenticatedShell *shell, shell::SlideOverPresenter *presenter, QObject *owner) const
{
    if (!shell)
        return nullptr;
    // Made before the model, which takes it by reference and asks it isReadOnly while being
    // constructed.
    auto *wiring = new AddAccountWiring(shell, presenter);
    // The clock is asked on each call instead of fixing the day now, so a call after midnight
    // gives the new day.
    auto *model = new AddAccountModel(*wiring, [clock = shell->features().services().dayClock] { return clock->today(); });
    // The model's child: its calls end with the panel.
    wiring->setParent(model);
    // It goes after the panel and after the panel's list items, which go a turn later than the
    // panel itself: none of them sees it gone.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    // The owner's destruction starts a zero timer, the timer calls deleteLater, and the event loop
    // then deletes the model. The model is the context of both steps, so neither runs if it has
    // already gone.
    if (owner)
        QObject::connect(owner, &QObject::destroyed, model, [model] { QTimer::singleShot(0, model, &QObject::deleteLater); });
    // Keeps the flag copied at construction in step with the household. The raw access pointer is
    // valid inside the handler because access is the sender, and the connection ends with either
    // object.
    if (household::HouseholdAccess *access = wiring->access())
        QObject::connect(access, &household::HouseholdAccess::changed, model, [model, access] { model->setReadOnly(access->isReadOnly()); });
    return model;
}

} // namespace fenlark::accounts
