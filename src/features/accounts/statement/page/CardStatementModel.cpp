/*
 * Joins two sources into one statement card: the account record, which feeds the summary texts,
 * and the store's live query, which feeds the details. toggle() opens or closes the card and
 * load() starts or ends the query to match; receive() and fail() then record the outcome that
 * details() turns into one of four states. What is open is kept as an account id and not as a
 * flag, so the card counts as open only for the account it was opened on.
 */
#include "features/accounts/statement/page/CardStatementModel.h"

#include "features/accounts/rules/AccountsText.h"
#include "features/accounts/statement/store/CardStatementStore.h"
#include "features/accounts/statement/rules/StatementRules.h"
#include "platform/core/Clock.h"

#include <QVariantMap>

namespace fenlark::accounts {

namespace {

statement::DateReading readingOf(CardStatementModel::Variant variant)
{
    return variant == CardStatementModel::Variant::DetailCard ? statement::DateReading::WholeDayUtc
                                                              : statement::DateReading::DayKeyPrefix;
}

} // namespace

CardStatementModel::CardStatementModel(Variant variant, backend::BackendCalls *calls, Clock now, QObject *parent)
    : QObject(parent)
    , m_variant(variant)
    , m_now(now ? std::move(now) : Clock([] { return platform::systemClock()->timePoint(); }))
    , m_store(new CardStatementStore(calls, this))
{
    connect(m_store, &CardStatementStore::received, this, &CardStatementModel::receive);
    connect(m_store, &CardStatementStore::failed, this, &CardStatementModel::fail);
}

CardStatementModel::~CardStatementModel() = default;

void CardStatementModel::setAccount(const records::BudgetAccount &account)
{
    if (account == m_account)
        return;
    // Compared before m_account is overwritten. A new record with the same id, such as a changed
    // balance, only refreshes the summary and leaves an open card open with its subscription
    // running.
    const bool another = account.id != m_account.id;
    m_account = account;
    if (another) {
        // The query ends before the state is cleared, so no late answer for the old account can
        // fill the new one's details.
        m_store->unsubscribe();
        m_expandedFor.reset();
        m_statement.reset();
        m_failure.reset();
        m_answered = false;
        Q_EMIT openChanged();
        Q_EMIT detailsChanged();
    }
    Q_EMIT summaryChanged();
}

QString CardStatementModel::amountText() const { return statement::statementAmountText(m_account); }

bool CardStatementModel::needsRefresh() const
{
    return statement::statementNeedsRefresh(m_account, m_now(), readingOf(m_variant));
}

QString CardStatementModel::statusText() const
{
    return statement::statementStatusText(m_account, readingOf(m_variant)).value_or(QString());
}

QString CardStatementModel::accessibleName() const { return AccountsTr::tr("Latest statement, %1").arg(amountText()); }

QString CardStatementModel::accessibleHint() const
{
    if (m_variant == Variant::PanelSection)
        return {};
    return isOpen() ? AccountsTr::tr("Collapses statement details") : AccountsTr::tr("Expands statement details");
}

CardStatementModel::Details CardStatementModel::details() const
{
    // The order decides what wins: figures already held are shown even when m_failure is also set.
    // Without either, m_answered tells a backend that replied with no statement (Unavailable) from
    // one that has not replied yet (Loading).
    if (m_statement)
        return Details::Shown;
    if (m_failure)
        return Details::Failed;
    return m_answered ? Details::Unavailable : Details::Loading;
}

QString CardStatementModel::detailsMessage() const
{
    switch (details()) {
    case Details::Loading:
        return AccountsTr::tr("Loading statement details…");
    case Details::Failed:
        // Safe to dereference, because details() returns Failed only when m_failure is set.
        return *m_failure;
    case Details::Unavailable:
        return AccountsTr::tr("Statement details aren't available for this account.");
    case Details::Shown:
        break;
    }
    return {};
}

QString CardStatementModel::notice() const
{
    return m_statement ? statement::statementNotice(*m_statement).value_or(QString()) : QString();
}

QVariantList CardStatementModel::rows() const
{
    QVariantList out;
    if (!m_statement)
        return out;
    for (const auto &row : statement::statementRows(*m_statement))
        out.push_back(QVariantMap{{QStringLiteral("label"), row.label},
                                  {QStringLiteral("value"), row.value},
                                  {QStringLiteral("emphasised"), row.emphasised}});
    return out;
}

QString CardStatementModel::explanation() const
{
    return m_statement ? QString::fromStdString(m_statement->explanation) : QString();
}

void CardStatementModel::toggle()
{
    if (isOpen())
        m_expandedFor.reset();
    else
        m_expandedFor = m_account.id;
    Q_EMIT openChanged();
    // Runs after m_expandedFor has changed, since load() reads isOpen() to choose between
    // subscribing and just ending the query. Closing keeps m_statement, so opening the same
    // account again shows the last figures until fresh ones arrive.
    load();
}

void CardStatementModel::stop() { m_store->unsubscribe(); }

void CardStatementModel::load()
{
    m_store->unsubscribe();
    // A model that was never given an account has an empty id; toggling it opens the card but
    // sends no query.
    if (isOpen() && !m_account.id.empty())
        m_store->subscribe(m_account.id);
}

void CardStatementModel::receive(const std::optional<records::CardStatement> &statement)
{
    if (!isOpen())
        return;
    m_statement = statement;
    m_failure.reset();
    m_answered = true;
    Q_EMIT detailsChanged();
}

void CardStatementModel::fail()
{
    if (!isOpen())
        return;
    // Only the detail card gets a failure text. The panel section drops its figures instead, and
    // with m_answered set it then reads as Unavailable.
    if (m_variant == Variant::DetailCard)
        m_failure = AccountsTr::tr("Statement details are unavailable. Check your card issuer for the amount due.");
    else
        m_statement.reset();
    m_answered = true;
    Q_EMIT detailsChanged();
}

} // namespace fenlark::accounts
