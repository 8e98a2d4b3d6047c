/*
 * Runs the consent for one bank from the token request to the closing message. begin marks the
 * bank as starting and asks the store for a token; the answer either opens a link session or sets
 * the error. linkFinished ends that session and, on success, hands a copy of it to complete, which
 * asks for the sync. Each change of state is followed by the changed signal, and replies of the
 * store are dropped once this object is gone.
 */
#include "features/investments/store/InvestmentConsentFlow.h"

#include "features/investments/store/InvestmentsStore.h"

#include <QCoreApplication>

namespace fenlark::investments {

namespace {

struct ConsentTr
{
    Q_DECLARE_TR_FUNCTIONS(InvestmentConsentFlow)
};

} // namespace

InvestmentConsentFlow::InvestmentConsentFlow(QObject *parent)
    : QObject(parent)
{
}

InvestmentConsentFlow::~InvestmentConsentFlow() = default;

QString InvestmentConsentFlow::thanksText()
{
    return ConsentTr::tr("Thanks — holdings are on the way. They appear after the next sync.");
}

QString InvestmentConsentFlow::laterThanksText()
{
    return ConsentTr::tr("Thanks — holdings will appear after the next sync.");
}

bool InvestmentConsentFlow::isLinking(const std::optional<QString> &itemId) const
{
    // Both must hold a value: comparing the optionals directly would make two empty ones equal and
    // report linking while idle.
    return itemId && m_startingItemId && *itemId == *m_startingItemId;
}

void InvestmentConsentFlow::begin(const QString &itemId, InvestmentsStore *store)
{
    if (m_startingItemId)
        return;
    m_startingItemId = itemId;
    m_statusMessage.reset();
    Q_EMIT changed();
    // Holds a bare this, so the store's reply may call it only after its check of self.
    const auto failed = [this](const std::optional<InvestmentCallError> &error) {
        const std::string fallback = ConsentTr::tr("Couldn't open your bank to share holdings. Try again.").toStdString();
        m_errorMessage = QString::fromStdString(error ? error->text(fallback) : InvestmentCallError{}.text(fallback));
        m_startingItemId.reset();
        Q_EMIT changed();
    };
    if (!store) {
        failed(std::nullopt);
        return;
    }
    QPointer<InvestmentConsentFlow> self(this);
    QPointer<InvestmentsStore> from(store);
    store->createInvestmentsLinkToken(itemId.toStdString(), [self, from, itemId, failed](Expected<std::string, InvestmentCallError> token) {
        if (!self)
            return;
        if (!token) {
            failed(token.error());
            return;
        }
        // The session is set before the starting mark is cleared, and the signal comes after both,
        // so listeners never see a gap between the two states.
        self->m_linkSession = InvestmentLinkSession{QUuid::createUuid(), QString::fromStdString(token.value()), itemId};
        self->m_sessionStore = from;
        self->m_startingItemId.reset();
        Q_EMIT self->changed();
    });
}

void InvestmentConsentFlow::complete(const InvestmentLinkSession &session, InvestmentsStore *store)
{
    const auto thank = [this](bool synced) {
        m_statusMessage = synced ? thanksText() : laterThanksText();
        Q_EMIT changed();
    };
    if (!store) {
        thank(false);
        return;
    }
    QPointer<InvestmentConsentFlow> self(this);
    // Only whether the call succeeded matters; the value inside isn't read.
    store->requestSyncAfterConsent(session.itemId.toStdString(), [self, thank](Expected<bool, InvestmentCallError> outcome) {
        if (self)
            thank(outcome.has_value());
    });
}

void InvestmentConsentFlow::linkFinished(bool succeeded)
{
    if (!m_linkSession)
        return;
    // Copied before the members are reset, as complete still needs them. A second call then finds
    // no session and returns, so one session can't ask for two syncs. If the store is gone by now,
    // complete gets null and gives the later thanks.
    const InvestmentLinkSession session = *m_linkSession;
    const QPointer<InvestmentsStore> store = m_sessionStore;
    m_linkSession.reset();
    m_sessionStore.clear();
    Q_EMIT changed();
    // The sheet closes before the sync is asked for.
    if (succeeded)
        complete(session, store.data());
}

void InvestmentConsentFlow::dismissError()
{
    if (!m_errorMessage)
        return;
    m_errorMessage.reset();
    Q_EMIT changed();
}

} // namespace fenlark::investments
