/*
 * Presents the household's investments page: value and chart, holdings, accounts, allocation, the
 * month's investing, things worth a look and a side panel. Data comes from the overview store, the
 * monthly investing store and the consent flow, whose signals lead to refresh methods that rebuild
 * one section each from current state. Choices such as range, sort, open panel and width bucket
 * are kept as members, and a change refreshes the sections that read them. When the page shows,
 * setShown() starts the loading and then serves a pending request to open an account. Holding
 * texts are cached between refreshes and dropped when the overview or the day changes.
 */
#include "features/investments/page/InvestmentsPageModel.h"

#include "backend/records/QtText.h"
#include "features/investments/page/InvestmentsPageServices.h"
#include "features/investments/rules/InvestmentDates.h"
#include "features/investments/rules/InvestmentSeries.h"
#include "features/investments/rules/InvestmentsPageRules.h"
#include "features/investments/rules/MonthlyInvestingTiles.h"
#include "features/investments/rules/WorthALookRules.h"
#include "features/investments/rules/AllocationSectionRules.h"
#include "features/investments/rules/AccountHoldingsRules.h"
#include "platform/core/Clock.h"
#include "ui/kit/AllocationKindColor.h"
#include "features/investments/store/InvestmentConsentFlow.h"
#include "features/investments/store/InvestmentsStore.h"
#include "features/investments/store/MonthlyInvestingStore.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/kit/FigureFormat.h"
#include "ui/kit/InstitutionBrand.h"
#include "platform/core/DayClock.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::investments {

namespace {

using listmodel::field;
using listmodel::ListKey;

// Lets the free helpers translate under the same InvestmentsPage context as the model's methods.
struct PageTr
{
    Q_DECLARE_TR_FUNCTIONS(InvestmentsPage)
};


// Carries a missing text through as nullopt, which the naming helpers tell apart from an empty
// one.
std::optional<QString> qtext(const std::optional<records::SharedText> &text)
{
    if (!text)
        return std::nullopt;
    return records::qstr(text->view());
}

listmodel::KeyedList<InvestmentsOptionRow>::Roles optionRoles()
{
    using R = InvestmentsOptionRow;
    return {{"key", field<&R::key>},
            {"label", field<&R::label>},
            {"accessibleLabel", field<&R::accessibleLabel>},
            {"isSelected", field<&R::isSelected>}};
}

// Most roles read through the shared texts pointer, so a row must not enter the list without its
// texts. Only the key, the selection, the highlight and the divider belong to the row itself.
listmodel::KeyedList<InvestmentsHoldingRow>::Roles holdingRoles()
{
    using R = InvestmentsHoldingRow;
    return {{"key", field<&R::key>},
            {"monogram", [](const R &r) -> QVariant { return r.texts->monogram; }},
            {"assetClass", [](const R &r) -> QVariant { return r.texts->assetClass; }},
            {"title", [](const R &r) -> QVariant { return r.texts->title; }},
            {"classLabel", [](const R &r) -> QVariant { return r.texts->classLabel; }},
            {"tag", [](const R &r) -> QVariant { return r.texts->tag; }},
            {"tagIsExpiry", [](const R &r) -> QVariant { return r.texts->tagIsExpiry; }},
            {"weight", [](const R &r) -> QVariant { return r.texts->weight; }},
            {"accessibleLabel", [](const R &r) -> QVariant { return r.texts->accessibleLabel; }},
            {"valueText", [](const R &r) -> QVariant { return r.texts->valueText; }},
            {"gainText", [](const R &r) -> QVariant { return r.texts->gainText; }},
            {"gainTone", [](const R &r) -> QVariant { return r.texts->gainTone; }},
            {"isSelected", field<&R::isSelected>},
            {"isHighlighted", field<&R::isHighlighted>},
            {"showsDivider", field<&R::showsDivider>}};
}

// Delegates find the fields by these names, so a new field in the row stays invisible to the view
// until it is listed here.
listmodel::KeyedList<InvestmentsWorthRow>::Roles worthRoles()
{
    using R = InvestmentsWorthRow;
    return {{"key", field<&R::key>},           {"itemName", field<&R::itemName>},     {"icon", field<&R::icon>},
            {"tone", field<&R::tone>},         {"filled", field<&R::filled>},         {"title", field<&R::title>},
            {"message", field<&R::message>},   {"trailing", field<&R::trailing>},     {"offersRefresh", field<&R::offersRefresh>},
            {"reviewKey", field<&R::reviewKey>}, {"eventKey", field<&R::eventKey>},   {"isSeen", field<&R::isSeen>},
            {"opensTransaction", field<&R::opensTransaction>}, {"isOpening", field<&R::isOpening>},
            {"openLabel", field<&R::openLabel>}, {"markSeenLabel", field<&R::markSeenLabel>},
            {"showsDivider", field<&R::showsDivider>}, {"showsTopLine", field<&R::showsTopLine>}};
}

listmodel::KeyedList<InvestmentsAllocationRow>::Roles allocationRoles()
{
    using R = InvestmentsAllocationRow;
    return {{"key", field<&R::key>},           {"assetClass", field<&R::assetClass>}, {"label", field<&R::label>},
            {"icon", field<&R::icon>},         {"shareText", field<&R::shareText>},   {"valueText", field<&R::valueText>},
            {"accessibleName", field<&R::accessibleName>}, {"isDimmed", field<&R::isDimmed>},
            {"showsDivider", field<&R::showsDivider>}};
}

listmodel::KeyedList<InvestmentsTileRow>::Roles tileRoles()
{
    using R = InvestmentsTileRow;
    return {{"key", field<&R::key>},           {"value", field<&R::value>},   {"hint", field<&R::hint>},
            {"isNegative", field<&R::isNegative>}, {"isLeft", field<&R::isLeft>}, {"isTopRow", field<&R::isTopRow>}};
}

listmodel::KeyedList<InvestmentsAccountRow>::Roles accountRoles()
{
    using R = InvestmentsAccountRow;
    return {{"key", field<&R::key>},
            {"institution", field<&R::institution>},
            {"caption", field<&R::caption>},
            {"name", field<&R::name>},
            {"isPrivate", field<&R::isPrivate>},
            {"subtitle", field<&R::subtitle>},
            {"valueText", field<&R::valueText>},
            {"asOfText", field<&R::asOfText>},
            {"chipText", field<&R::chipText>},
            {"chipTone", field<&R::chipTone>},
            {"chipHelp", field<&R::chipHelp>},
            {"chipActs", field<&R::chipActs>},
            {"chipBusy", field<&R::chipBusy>},
            {"chipSymbol", field<&R::chipSymbol>},
            {"hasBrand", field<&R::hasBrand>},
            {"brandColor", field<&R::brandColor>},
            {"brandMonogram", field<&R::brandMonogram>},
            {"itemId", field<&R::itemId>},
            {"accessibleName", field<&R::accessibleName>},
            {"isSelected", field<&R::isSelected>},
            {"showsDivider", field<&R::showsDivider>}};
}

// For amounts of money. A holding's gain is a fraction and gets its tone in holdingTexts() with a
// threshold of its own.
int toneOf(double amount)
{
    return int(changeTone(amount));
}

// A security's row as every order shows it; the order sets its selection and divider.
std::shared_ptr<const InvestmentsHoldingTexts> holdingTexts(const InvestmentSecurity &s, const std::string &today)
{
    // Nothing here may depend on sort, selection or highlight, because refreshHoldings() keeps the
    // result per security and reuses it when those change. The day is the one outside input, and a
    // new day empties that cache.
    auto texts = std::make_shared<InvestmentsHoldingTexts>();
    const auto ticker = qtext(s.tickerSymbol);
    const auto name = qtext(s.securityName);
    const auto assetClass = assetClassOf(s.assetClass.view());
    texts->assetClass = int(assetClass);
    texts->title = ui::kit::securityDisplayName(ticker, name);
    texts->monogram = ui::kit::monogram(ticker, name, assetClass == records::InvestmentAssetClass::Cash);
    texts->classLabel = assetClassLabel(assetClass);
    const auto secondary = ui::kit::securitySecondaryName(ticker, name);
    const auto year = s.expiredOptionYear(today);
    // One tag at most: an expired option says so before its name.
    if (year) {
        texts->tag = PageTr::tr("Expired %1").arg(records::qstr(*year));
        texts->tagIsExpiry = true;
    } else if (secondary) {
        texts->tag = *secondary;
    }
    texts->valueText = ui::MoneyText::full(s.value);
    // Without a printable gain the row shows a dash, and the spoken label below leaves the gain
    // out. As a fraction, 0.0004 is 0.04 percent and gets the neutral tone, while -0.012 gets the
    // negative one.
    const auto gain = ui::kit::signedPercent(s.gainPercent);
    texts->gainText = gain.value_or(QStringLiteral("—"));
    // A gain is a fraction: muted below half a tenth of a percent, not below half a cent.
    texts->gainTone = !s.gainPercent || std::fabs(*s.gainPercent) < 0.0005 ? int(InvestmentsPageModel::Tone::Neutral)
                      : *s.gainPercent > 0                                    ? int(InvestmentsPageModel::Tone::Positive)
                                                                              : int(InvestmentsPageModel::Tone::Negative);
    // NaN and infinity become 0 here, and the spoken share below uses this cleaned weight too.
    texts->weight = std::isfinite(s.weight) ? s.weight : 0;
    // The row is read out as one sentence, so parts that don't apply are left out instead of read
    // as blanks. A plain holding in one account gives its title, value, share of holdings and the
    // closing hint.
    QStringList parts{texts->title};
    if (secondary)
        parts << *secondary;
    if (year)
        parts << PageTr::tr("Option expired in %1").arg(records::qstr(*year));
    parts << texts->valueText << PageTr::tr("%1 of holdings").arg(ui::kit::percentText(texts->weight));
    if (gain)
        parts << PageTr::tr("%1 versus cost basis").arg(*gain);
    // Only worth saying from two accounts up.
    if (s.accountCount > 1)
        parts << PageTr::tr("held in %n account(s)", nullptr, int(s.accountCount));
    parts << PageTr::tr("Show details");
    texts->accessibleLabel = parts.join(QStringLiteral(", "));
    return texts;
}

} // namespace

// The overview store comes from outside and may be null, and so may the services, timers and
// clock; the methods check for that. A monthly store is made here, as a child of the model, only
// when none is given. The final refresh fills the sections before any loading has started.
InvestmentsPageModel::InvestmentsPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_services(dependencies.services)
    , m_timers(dependencies.timers)
    , m_store(dependencies.store)
    , m_investing(dependencies.investing ? dependencies.investing
                                         : new MonthlyInvestingStore({nullptr, household::HouseholdWrites(dependencies.services ? dependencies.services->access() : nullptr)}, this))
    , m_consent(new InvestmentConsentFlow(this))
    , m_now(dependencies.now ? std::move(dependencies.now) : std::function<QDateTime()>([] { return platform::systemClock()->now(); }))
    , m_hero(this)
    , m_chart(this)
    , m_holdings(this)
    , m_accounts(this)
    , m_month(this)
    , m_monthTiles(tileRoles(), [](const InvestmentsTileRow &r) -> ListKey { return r.key; }, this)
    , m_sortPills(optionRoles(), [](const InvestmentsOptionRow &r) -> ListKey { return r.key; }, this)
    , m_holdingRows(holdingRoles(), [](const InvestmentsHoldingRow &r) -> ListKey { return r.key; }, this)
    , m_accountRows(accountRoles(), [](const InvestmentsAccountRow &r) -> ListKey { return r.key; }, this)
    , m_panel(this)
    , m_allocation(this)
    , m_allocationRows(allocationRoles(), [](const InvestmentsAllocationRow &r) -> ListKey { return r.key; }, this)
    , m_worth(this)
    , m_worthRows(worthRoles(), [](const InvestmentsWorthRow &r) -> ListKey { return r.key; }, this)
{
    // At midnight the page has to move on even when no new data arrives.
    if (dependencies.clock)
        connect(dependencies.clock, &platform::DayClock::todayChanged, this, &InvestmentsPageModel::dayChanged);
    // A placement opens its account's panel; an account panel's note asks for the consent.
    connect(&m_panel, &InvestmentsPanelModel::accountRequested, this, [this](const QString &id) { setPanel(InvestmentsPanelRef::account(id)); });
    connect(&m_panel, &InvestmentsPanelModel::consentRequested, this, &InvestmentsPageModel::showHoldings);
    // A new overview goes to storeChanged() and not straight to refresh(), because cached texts
    // and the open panel must be brought in line with it before the sections are rebuilt.
    if (m_store) {
        connect(m_store, &InvestmentsStore::overviewChanged, this, &InvestmentsPageModel::storeChanged);
        connect(m_store, &InvestmentsStore::historyChanged, this, &InvestmentsPageModel::refresh);
        connect(m_store, &InvestmentsStore::loadErrorChanged, this, &InvestmentsPageModel::refresh);
    }
    // The summary feeds the month card, the events in the worth list and the column layout, so it
    // refreshes everything. The switching flag shows on the month card alone.
    connect(m_investing, &MonthlyInvestingStore::summaryChanged, this, &InvestmentsPageModel::refresh);
    connect(m_investing, &MonthlyInvestingStore::isSwitchingChanged, this, &InvestmentsPageModel::refreshMonth);
    connect(m_consent, &InvestmentConsentFlow::changed, this, &InvestmentsPageModel::consentChanged);
    refreshOptions();
    refresh();
}

InvestmentsPageModel::~InvestmentsPageModel() = default;

// Year first and zero-padded, so comparing two such keys as text also compares the days.
std::string InvestmentsPageModel::todayKey() const
{
    return m_now().date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

// The value of an option is the raw text that chooseRange() parses back, so the two must use the
// same spelling.
QVariantList InvestmentsPageModel::rangeOptions() const
{
    QVariantList options;
    for (const auto range : {InvestmentRange::OneMonth, InvestmentRange::ThreeMonths, InvestmentRange::SixMonths,
                             InvestmentRange::OneYear, InvestmentRange::All}) {
        const QString raw = records::qstr(rawValue(range));
        options.append(QVariantMap{{QStringLiteral("value"), raw},
                                   {QStringLiteral("label"), rangeShortLabel(range)},
                                   {QStringLiteral("accessibilityLabel"), rangeLongLabel(range)}});
    }
    return options;
}

QString InvestmentsPageModel::rangeKey() const
{
    return records::qstr(rawValue(m_range));
}

// Repeated calls with the same state do nothing. Hiding gives up a pending account request, so
// that it can't open a panel when the page is shown much later.
void InvestmentsPageModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (!shown) {
        m_pendingWait.reset();
        m_waitingFor.clear();
        if (m_services)
            m_services->clearPendingAccount();
        return;
    }
    if (!m_services)
        return;
    // The calls can be null. The page then counts as shown but loads nothing.
    backend::BackendCalls *calls = m_services->calls();
    if (m_store && calls)
        m_store->start(calls, true);
    if (calls)
        m_investing->load(calls, shiftMonthKey(m_investingOffset, m_now().date()));
    // Comes after the start, so an overview that is already held opens the account at once;
    // otherwise the wait begins here and storeChanged() tries again.
    openPendingAccount();
}

// Serves a request to open one account's panel. With the account in the overview the panel opens
// now; without it the request is kept for a limited time, while each new overview gives it another
// try. With no request left, any wait is dropped.
void InvestmentsPageModel::openPendingAccount()
{
    if (!m_shown || !m_services)
        return;
    const auto id = m_services->pendingAccountId();
    if (!id) {
        m_pendingWait.reset();
        m_waitingFor.clear();
        return;
    }
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    // The request is cleared before the panel opens, so the signals that setPanel() sends can't
    // lead to it being served twice. The id is a local copy and outlives the clearing.
    if (overview && overview->account(id->toStdString())) {
        m_pendingWait.reset();
        m_waitingFor.clear();
        m_services->clearPendingAccount();
        setPanel(InvestmentsPanelRef::account(*id));
        return;
    }
    // A wait already running for this id is left alone. Starting it again on each overview would
    // keep pushing its end away.
    if (*id == m_waitingFor || !m_timers)
        return;
    m_waitingFor = *id;
    // When the time is up, the request is cleared only if it is still the one waited for; a newer
    // request for another account stays.
    m_pendingWait = m_timers->start(kPendingAccountWait, [this] {
        const QString given = m_waitingFor;
        m_waitingFor.clear();
        if (m_services && m_services->pendingAccountId() == given)
            m_services->clearPendingAccount();
    });
}

// The view may report many widths during a resize, but only a change of bucket does any work.
// Besides the column layout, the worth list and the allocation are the sections that read the
// bucket.
void InvestmentsPageModel::setWidth(qreal width)
{
    const auto bucket = WidthBucket(int(investmentsWidthBucket(width)));
    if (bucket == m_widthBucket)
        return;
    m_widthBucket = bucket;
    Q_EMIT layoutChanged();
    refreshWorth();
    refreshAllocation();
}

bool InvestmentsPageModel::holdingsShown() const
{
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    return overview && !overview->securities.empty();
}

// Two columns need the widest bucket, no open panel and something to put beside the accounts. The
// investing summary is passed as an optional, so that not loaded yet stays distinct from no
// investments.
bool InvestmentsPageModel::sideBySide() const
{
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    if (!overview || m_openPanel.isOpen() || m_widthBucket != WidthBucket::ExtraLarge)
        return false;
    const auto &summary = m_investing->summary();
    const auto state = investmentsHoldingsState(!overview->securities.empty(),
                                                summary ? std::optional<bool>(summary->hasInvestments) : std::nullopt);
    return state != InvestmentsHoldingsState::Nothing;
}

QString InvestmentsPageModel::failureText() const
{
    return m_store ? m_store->loadErrorText() : QString();
}

// Unknown text and the current range are ignored. Only the hero figures and the chart depend on
// the range, so nothing else is rebuilt.
void InvestmentsPageModel::chooseRange(const QString &raw)
{
    const auto range = rangeFromRaw(raw.toStdString());
    if (!range || *range == m_range)
        return;
    m_range = *range;
    Q_EMIT rangeChanged();
    refreshHero();
}

// The pills show which sort is active and the holdings use it, so both are refreshed after m_sort
// is set.
void InvestmentsPageModel::chooseSort(const QString &raw)
{
    const auto sort = pageSortFromRaw(raw.toStdString());
    if (!sort || *sort == m_sort)
        return;
    m_sort = *sort;
    refreshOptions();
    refreshHoldings();
}

void InvestmentsPageModel::toggleAllHoldings()
{
    m_showsAll = !m_showsAll;
    refreshHoldings();
}

// The offset counts months from the current one, so it is 0 or -1 and the month is worked out
// again from today at each load. The card is refreshed right away and shows the choice before the
// answer arrives.
void InvestmentsPageModel::chooseLastMonth(bool last)
{
    const int offset = last ? -1 : 0;
    if (offset == m_investingOffset)
        return;
    m_investingOffset = offset;
    if (backend::BackendCalls *calls = m_services ? m_services->calls() : nullptr)
        m_investing->load(calls, shiftMonthKey(m_investingOffset, m_now().date()));
    refreshMonth();
}

void InvestmentsPageModel::retry()
{
    if (m_store)
        m_store->retry();
}

void InvestmentsPageModel::dayChanged()
{
    // This month's investing follows the calendar; a month asked for again is taken from the
    // store's cache.
    if (m_shown)
        if (backend::BackendCalls *calls = m_services ? m_services->calls() : nullptr)
            m_investing->load(calls, shiftMonthKey(m_investingOffset, m_now().date()));
    // Ranges, expired-option tags and account chips are worked out from the current time, so the
    // sections are rebuilt even while the page is hidden.
    refresh();
}

// A feed without an error is left running.
void InvestmentsPageModel::reconnected()
{
    if (m_store && m_store->loadError())
        m_store->retry();
}

// Refreshes the sections that read the member's rights: the account chips, the panel and the worth
// list's actions.
void InvestmentsPageModel::servicesChanged()
{
    refreshAccounts();
    refreshPanel();
    refreshWorth();
}

// Without services this answers yes, unlike the canManage check in refreshAccounts(), which needs
// services to be there.
bool InvestmentsPageModel::canEdit() const { return !m_services || !m_services->isReadOnly(); }

// Choosing the open account again closes its panel. Choosing the open security again changes
// nothing, because setPanel() returns early.
void InvestmentsPageModel::selectAccount(const QString &accountId)
{
    const InvestmentsPanelRef panel = InvestmentsPanelRef::account(accountId);
    setPanel(m_openPanel == panel ? InvestmentsPanelRef() : panel);
}

void InvestmentsPageModel::selectSecurity(const QString &key)
{
    setPanel(InvestmentsPanelRef::security(key));
}

void InvestmentsPageModel::closePanel()
{
    setPanel({});
}

void InvestmentsPageModel::goToAccounts()
{
    if (m_services)
        m_services->goToAccounts();
}

// An account without a bank item passes an empty id and is refused here.
void InvestmentsPageModel::showHoldings(const QString &itemId)
{
    // Read-only members are offered no consent; the backend refuses them anyway.
    if (itemId.isEmpty() || (m_services && m_services->isReadOnly()))
        return;
    m_consent->begin(itemId, m_store);
}

void InvestmentsPageModel::dismissLinkSheet()
{
    m_consent->linkFinished(false);
}

void InvestmentsPageModel::dismissConsentError()
{
    m_consent->dismissError();
}

bankconnections::PlaidLinkBridge *InvestmentsPageModel::linkBridge() const
{
    return m_link.bridge();
}

QString InvestmentsPageModel::consentError() const
{
    return m_consent->errorMessageText();
}

// The bridge is brought in line with the session first, since readers of linkChanged ask for it at
// once. The account rows and the panel then pick up the linking state and the status.
void InvestmentsPageModel::consentChanged()
{
    m_link.follow(m_consent, m_services, this);
    Q_EMIT linkChanged();
    refreshAccounts();
    refreshPanel();
}

// All panel changes pass through here, so the selection marks, the layout and the panel stay in
// step. Opening names the new row as the one to keep in place, and closing names the row whose
// panel was open.
void InvestmentsPageModel::setPanel(InvestmentsPanelRef panel)
{
    if (panel == m_openPanel)
        return;
    // When closing, this reference points at m_openPanel itself, so it must not be used once the
    // assignment below has run. The signal also has to go out before any section changes, while
    // the rows still stand where the user sees them.
    const InvestmentsPanelRef &kept = panel.isOpen() ? panel : m_openPanel;
    if (kept.isAccount())
        Q_EMIT keepRowInPlace(PanelRow::AccountRow, kept.key);
    else if (kept.isSecurity())
        Q_EMIT keepRowInPlace(PanelRow::HoldingRow, kept.key);
    m_openPanel = std::move(panel);
    Q_EMIT panelChanged();
    Q_EMIT layoutChanged();
    // The hero and the month card don't read the open panel, so they are left out.
    refreshHoldings();
    refreshAccounts();
    refreshPanel();
    refreshWorth();
    refreshAllocation();
}

// The cached texts hold values from the old overview and must go first: closing the panel below
// already rebuilds the holdings and would otherwise show stale figures.
void InvestmentsPageModel::storeChanged()
{
    m_holdingTexts.clear();
    // A new overview closes a panel whose account or security it no longer holds.
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    // Checked only with an overview at hand, so a missing one does not close the panel.
    if (overview && m_openPanel.isOpen()) {
        const std::string id = m_openPanel.key.toStdString();
        const bool known = m_openPanel.isAccount()
                               ? overview->account(id) != nullptr
                               : std::any_of(overview->securities.begin(), overview->securities.end(),
                                             [&](const InvestmentSecurity &s) { return s.key.view() == id; });
        if (!known)
            setPanel({});
    }
    refresh();
    // Last, because the account someone asked for may have arrived with this overview, and its
    // panel should open on sections that are up to date.
    openPendingAccount();
}

void InvestmentsPageModel::refresh()
{
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    // The rule's result is cast by number, so its enum and Presentation must list their states in
    // the same order.
    const auto presentation = Presentation(int(investmentsPresentation(
        overview.has_value(), overview && !overview->accounts.empty(), m_store && m_store->loadError())));
    if (presentation != m_presentation) {
        m_presentation = presentation;
        Q_EMIT presentationChanged();
    } else {
        Q_EMIT presentationChanged(); // the failure text may have changed
    }
    Q_EMIT layoutChanged();
    refreshHero();
    refreshHoldings();
    refreshAccounts();
    refreshMonth();
    refreshPanel();
    refreshWorth();
    refreshAllocation();
}

// Runs on pointer movement, so pointing at the same class again stops here.
void InvestmentsPageModel::pointAtKind(const QString &kind)
{
    if (kind == m_activeKind)
        return;
    m_activeKind = kind;
    refreshAllocation();
}

void InvestmentsPageModel::leaveKind(const QString &kind)
{
    // Moving straight from one row to the next lets the next keep the class.
    if (!kind.isEmpty() && kind == m_activeKind)
        pointAtKind(QString());
}

// Builds the ring and its legend together, in the order the overview gives. Without an allocation
// the section is hidden and the rows are cleared.
void InvestmentsPageModel::refreshAllocation()
{
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    InvestmentsAllocationValues v;
    std::vector<InvestmentsAllocationRow> rows;
    v.layout = int(investments::allocationLayout(m_openPanel.isOpen(), InvestmentsWidthBucket(int(m_widthBucket))));
    // Another layout starts with no class pointed at.
    if (v.layout != m_allocationLayout) {
        // Has to happen before the rows are built, because they read m_activeKind to decide which
        // of them are dimmed.
        m_allocationLayout = v.layout;
        m_activeKind.clear();
    }
    if (overview && !overview->allocation.empty()) {
        v.isShown = true;
        v.figure = allocationHeaderFigure(overview->allocation, overview->allocationCoverage.value).value_or(QString());
        v.coverageNote = allocationCoverageNote(*overview).value_or(QString());
        v.activeKind = m_activeKind;
        for (std::size_t i = 0; i < overview->allocation.size(); ++i) {
            const InvestmentAllocationSlice &s = overview->allocation[i];
            const records::InvestmentAssetClass kind = assetClassOf(s.assetClass.view());
            InvestmentsAllocationRow row;
            row.key = records::qstr(s.assetClass.view());
            row.assetClass = int(kind);
            row.label = assetClassLabel(kind);
            row.icon = assetClassIcon(kind);
            row.shareText = ui::kit::percentText(s.weight);
            row.valueText = ui::MoneyText::full(s.value);
            row.accessibleName = PageTr::tr("%1, %2, %3").arg(row.label, row.shareText, row.valueText);
            // With no class pointed at, no row is dimmed. With one of three pointed at, the other
            // two are.
            row.isDimmed = !m_activeKind.isEmpty() && m_activeKind != row.key;
            row.showsDivider = i + 1 < overview->allocation.size();
            // The ring gets its slices in the same order as the legend rows and under the same
            // keys, so pointing at either finds the other. A weight that isn't finite is drawn as
            // 0.
            v.ringSlices.append(QVariantMap{{QStringLiteral("kind"), row.key},
                                            {QStringLiteral("color"), ui::kit::allocationKindColor(row.assetClass)},
                                            {QStringLiteral("weight"), std::isfinite(s.weight) ? s.weight : 0.0}});
            rows.push_back(std::move(row));
        }
    }
    m_allocation.set(std::move(v));
    m_allocationRows.setRows(std::move(rows));
}

// Joins the overview's checks with the month's events into one list and adds the state of a price
// refresh. Either source may be missing and then counts as empty.
void InvestmentsPageModel::refreshWorth()
{
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    // These empty lists are named locals because the references below may bind to them and need
    // them alive until the rows are built.
    const std::vector<InvestmentCheck> none;
    const std::vector<InvestingEvent> noEvents;
    const std::vector<InvestmentCheck> &checks = overview && overview->checks ? *overview->checks : none;
    const auto &summary = m_investing->summary();
    const std::vector<InvestingEvent> &events = summary && summary->hasInvestments ? summary->events : noEvents;
    InvestmentsWorthValues v;
    v.title = worthTitle(worthCount(checks, events));
    const std::vector<InvestmentSecurity> noSecurities;
    const auto texts = investments::worthRows(checks, events, overview ? overview->securities : noSecurities);
    // Two columns need at least two rows, so a single entry keeps the full width.
    v.twoColumns = !m_openPanel.isOpen() && m_widthBucket == WidthBucket::ExtraLarge && texts.size() >= 2;
    const bool running = m_priceRefresh.kind == InvestmentPriceRefreshState::Kind::Running;
    v.refreshTitle = running ? PageTr::tr("Refreshing…") : PageTr::tr("Refresh prices");
    v.refreshBusy = running;
    // A message belongs to a finished run only; while one is running, the button's own text says
    // so.
    if (m_priceRefresh.kind == InvestmentPriceRefreshState::Kind::Done || m_priceRefresh.kind == InvestmentPriceRefreshState::Kind::Failed)
        v.refreshMessage = m_priceRefresh.message;
    v.refreshFailed = m_priceRefresh.kind == InvestmentPriceRefreshState::Kind::Failed;
    v.highlightedKey = m_highlighted;
    v.canEdit = canEdit();
    std::vector<InvestmentsWorthRow> rows;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const WorthRowText &t = texts[i];
        InvestmentsWorthRow row;
        row.key = t.key;
        row.itemName = t.itemName;
        row.icon = t.icon;
        using RuleTone = investments::WorthTone;
        row.tone = int(t.tone == RuleTone::Warning    ? WorthTone::WorthWarning
                       : t.tone == RuleTone::Positive ? WorthTone::WorthPositive
                                                      : WorthTone::WorthAccent);
        row.filled = t.filled;
        row.title = t.title;
        row.message = t.message;
        row.trailing = t.trailing;
        row.offersRefresh = t.offersRefresh;
        row.reviewKey = t.reviewKey;
        row.eventKey = t.eventKey;
        row.opensTransaction = t.opensTransaction;
        row.isOpening = t.opensTransaction && m_opening.contains(t.eventKey);
        row.openLabel = t.openLabel;
        row.markSeenLabel = t.markSeenLabel;
        row.isSeen = t.isSeen;
        // In one column the lines go between rows. In two columns the first pair has no line and
        // later rows get one on top: of five rows, those at index 2, 3 and 4.
        row.showsDivider = !v.twoColumns && i + 1 < texts.size();
        row.showsTopLine = v.twoColumns && i >= 2;
        rows.push_back(std::move(row));
    }
    m_worth.set(std::move(v));
    m_worthRows.setRows(std::move(rows));
}

// One run at a time, and only for members who may edit. The row key is looked up again among the
// current checks, so a row that has since gone, or that offers no refresh, starts nothing.
void InvestmentsPageModel::refreshPrices(const QString &rowKey)
{
    if (!m_store || !canEdit() || m_priceRefresh.kind == InvestmentPriceRefreshState::Kind::Running)
        return;
    const auto &overview = m_store->overview();
    if (!overview || !overview->checks)
        return;
    // The banks come from the check itself, not from the view.
    std::vector<std::string> items;
    bool found = false;
    for (const WorthRowText &t : investments::worthRows(*overview->checks, {}))
        if (t.key == rowKey && t.offersRefresh) {
            items = t.refreshItemIds;
            found = true;
        }
    if (!found)
        return;
    // Set before the request goes out, so a second press is refused and an answer that comes back
    // at once is not overwritten by Running.
    m_priceRefresh = {InvestmentPriceRefreshState::Kind::Running, {}};
    const std::uint64_t run = ++m_refreshRun;
    refreshWorth();
    // The answer may arrive after the model is gone, so the guard is tested before any member is
    // touched. An answer from an earlier run is dropped by its number.
    m_store->requestSync(std::move(items), [this, run, guard = QPointer<InvestmentsPageModel>(this)](Expected<bool, InvestmentCallError> result) {
        if (!guard || run != m_refreshRun)
            return;
        m_priceRefresh = InvestmentPriceRefreshState::finished(result.has_value() ? std::optional<bool>(result.value()) : std::nullopt);
        refreshWorth();
    });
}

// Leads from a worth entry to its holding: makes the row visible, opens its panel, then highlights
// it. A security the overview does not hold is ignored.
void InvestmentsPageModel::reviewPosition(const QString &securityKey)
{
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    if (!overview)
        return;
    const std::string key = securityKey.toStdString();
    if (std::none_of(overview->securities.begin(), overview->securities.end(),
                     [&](const InvestmentSecurity &s) { return s.key.view() == key; }))
        return;
    // Only ever expands the list: with the full list showing, the toggle would collapse it and
    // hide the row.
    if (!isInTopSet(overview->securities, key) && !m_showsAll)
        toggleAllHoldings();
    setPanel(InvestmentsPanelRef::security(securityKey));
    setHighlighted(securityKey);
}

// Sets the mark at once and times the rest. An empty key clears the mark and stops here, which
// also ends the call made by the timer below.
void InvestmentsPageModel::setHighlighted(QString key)
{
    m_highlighted = std::move(key);
    refreshHoldings();
    refreshWorth();
    if (m_highlighted.isEmpty() || !m_timers)
        return;
    const QString shown = m_highlighted;
    // The scroll waits a moment, so that the list and the panel can settle first. The highlight's
    // own time is counted from the scroll and not from the press, which is why the second timer
    // adds both spans.
    m_highlightScroll = m_timers->start(kHighlightDelay, [this, shown] { Q_EMIT scrollToHolding(shown); });
    m_highlightEnd = m_timers->start(kHighlightDelay + kHighlightSpan, [this, shown] {
        // A later review keeps its own highlight.
        if (m_highlighted == shown)
            setHighlighted(QString());
    });
}

// Does nothing for an event without a transaction id, or for one that is already being opened. The
// set of open keys lets several events load at once, each with its own busy mark.
void InvestmentsPageModel::openTransaction(const QString &eventKey)
{
    const auto &summary = m_investing->summary();
    if (!summary || !m_services || m_opening.contains(eventKey))
        return;
    const std::string key = eventKey.toStdString();
    const auto event = std::find_if(summary->events.begin(), summary->events.end(), [&](const InvestingEvent &e) { return e.key.view() == key; });
    if (event == summary->events.end() || !event->transactionId || event->transactionId->view().empty())
        return;
    // Added before the request, so that an answer given at once finds the key to remove.
    m_opening.insert(eventKey);
    refreshWorth();
    // The guard covers an answer that comes after the page's model has been destroyed.
    m_services->openTransaction(std::string(event->transactionId->view()), [guard = QPointer<InvestmentsPageModel>(this), eventKey] {
        if (!guard)
            return;
        guard->m_opening.remove(eventKey);
        guard->refreshWorth();
    });
}

// Nothing is marked in the row here: isSeen is read from the summary, so the row changes when the
// worth list is next built from it.
void InvestmentsPageModel::markEventSeen(const QString &eventKey)
{
    const auto &summary = m_investing->summary();
    if (!summary || !canEdit())
        return;
    const std::string key = eventKey.toStdString();
    // Only an event the month lists; the store sends its key.
    if (std::none_of(summary->events.begin(), summary->events.end(), [&](const InvestingEvent &e) { return e.key.view() == key; }))
        return;
    m_investing->markEventSeen(key, [](const std::optional<InvestmentCallError> &) {});
}

// Hands the panel all it needs in one bundle, also when no panel is open, so it can clear itself.
void InvestmentsPageModel::refreshPanel()
{
    InvestmentsPanelInputs inputs;
    inputs.panel = m_openPanel;
    // Points at the store's own overview, not at a local copy such as the other refresh methods
    // make, since a local would be gone after this call. The history is passed the same way.
    inputs.overview = m_store && m_store->overview() ? &*m_store->overview() : nullptr;
    inputs.history = m_store && m_store->history() ? &*m_store->history() : nullptr;
    inputs.failed = m_store && m_store->loadError();
    inputs.now = m_now();
    inputs.canManageConnections = m_services && !m_services->isReadOnly();
    // Passed as a function, so the panel can ask about whichever bank item it shows.
    inputs.isLinking = [consent = m_consent](const QString &itemId) { return consent->isLinking(itemId); };
    if (m_services) {
        inputs.listsAccount = [services = m_services](const QString &accountId) { return services->listsAccount(accountId); };
        inputs.detailScreen = m_services->accountDetailScreen();
    }
    m_panel.show(std::move(inputs));
}

// No summary yet means loading, while a summary without investments hides the card. The tiles are
// filled only when the card shows and are cleared otherwise.
void InvestmentsPageModel::refreshMonth()
{
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    const auto &summary = m_investing->summary();
    InvestmentsMonthValues v;
    v.isLastMonth = m_investingOffset != 0;
    v.isSwitching = m_investing->isSwitching();
    const bool hasSecurities = overview && !overview->securities.empty();
    v.inFirstColumn = !hasSecurities;
    std::vector<InvestmentsTileRow> rows;
    if (!summary) {
        v.state = int(MonthState::MonthLoading);
    } else if (!summary->hasInvestments) {
        v.state = int(MonthState::MonthHidden);
    } else {
        v.state = int(MonthState::MonthShown);
        v.title = PageTr::tr("Investing · %1").arg(investingMonthLabel(summary->month.view())).toUpper();
        const auto tiles = investingTiles(*summary);
        // Lays the tiles out in pairs: index 0 is left and 1 right in the top row, 2 starts the
        // next row on the left. The label doubles as the list key, so two tiles must not share
        // one.
        for (std::size_t i = 0; i < tiles.size(); ++i)
            rows.push_back({tiles[i].label, tiles[i].value, tiles[i].hint, tiles[i].isNegative, i % 2 == 0, i < 2});
    }
    m_month.set(std::move(v));
    m_monthTiles.setRows(std::move(rows));
}

// Built again on each change of sort, because the selected mark is part of the row.
void InvestmentsPageModel::refreshOptions()
{
    const std::pair<InvestmentPageSort, std::pair<QString, QString>> pills[] = {
        {InvestmentPageSort::Value, {PageTr::tr("Value"), PageTr::tr("Sort by value")}},
        {InvestmentPageSort::Gain, {PageTr::tr("Gain"), PageTr::tr("Sort by gain on cost")}},
        {InvestmentPageSort::Name, {PageTr::tr("A–Z"), PageTr::tr("Sort by name")}}};
    std::vector<InvestmentsOptionRow> sorts;
    for (const auto &[sort, texts] : pills)
        sorts.push_back({records::qstr(rawValue(sort)), texts.first, texts.second, sort == m_sort});
    m_sortPills.setRows(std::move(sorts));
}

qreal InvestmentsPageModel::weightFill(qreal weight, qreal width) const
{
    return weightBarFill(weight, width);
}

void InvestmentsPageModel::refreshHero()
{
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    // Leaves the last figures and chart in place, where the other sections are emptied without an
    // overview. Past this point the store is known to exist, so it is used below without a check.
    if (!overview)
        return;
    const std::string today = todayKey();
    std::vector<InvestmentValuePoint> all;
    if (const auto &history = m_store->history())
        all = sortedByDate(history->total);
    // The range change and the chart use these points alone. The latest change and the flat
    // warning use the full series, so they stay the same whichever range is chosen.
    const std::vector<InvestmentValuePoint> points = pointsInRange(all, m_range, today);

    InvestmentsHeroValues v;
    v.totalText = ui::MoneyText::full(overview->totalValue);
    if (const auto change = seriesChange(points)) {
        v.hasRangeChange = true;
        v.rangeChangeText = changeAmountText(change->amount);
        v.rangeChangeTone = toneOf(change->amount);
        v.rangeCaption = rangeCaption(m_range, all, today);
    }
    if (const auto change = latestChange(all)) {
        v.hasLatestChange = true;
        v.latestChangeText = changeAmountText(change->amount);
        v.latestChangeTone = toneOf(change->amount);
        v.latestCaption = PageTr::tr("since %1").arg(ui::kit::shortDate(records::qstr(change->from), false));
    }
    v.statusLine = heroStatusLine(*overview);
    v.estimateLine = estimateLine(*overview).value_or(QString());
    if (const auto day = flatSince(all, hasPricedHoldings(*overview), today))
        v.flatWarning = PageTr::tr("Flat since %1").arg(formatPriceDate(*day));
    // A history not yet received counts as loading, not as empty. If one is there but the range
    // holds no points, the title tells apart no history at all from none in this range.
    if (!m_store->history()) {
        v.historyState = int(HistoryState::HistoryLoading);
    } else if (points.empty()) {
        v.historyState = int(HistoryState::HistoryEmpty);
        v.emptyHistoryTitle = all.empty() ? PageTr::tr("No value history yet") : PageTr::tr("No values in this range");
    } else {
        v.historyState = int(HistoryState::HistoryChart);
        if (points.size() == 1)
            v.singlePointNote = PageTr::tr("History starts %1. More points appear as new values are reported.")
                                    .arg(formatPriceDate(points.front().date.view()));
    }
    m_hero.set(std::move(v));

    // Also called with no points, so the chart does not keep the line of an earlier range.
    m_chart.setPoints(points);
}

// Picks the visible holdings for the sort and the toggle, then puts cheap per-row state on top of
// the cached texts.
void InvestmentsPageModel::refreshHoldings()
{
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    InvestmentsHoldingsValues v;
    std::vector<InvestmentsHoldingRow> rows;
    if (overview && !overview->securities.empty()) {
        const int count = int(overview->securities.size());
        v.isShown = true;
        v.title = PageTr::tr("Holdings · %1").arg(count);
        v.note = holdingsNote(count, overview->allocationCoverage.accountCount());
        v.showsPills = count >= 2;
        const PageHoldings page = pageHoldings(overview->securities, m_sort, m_showsAll);
        v.showsToggle = page.restCount > 0;
        if (v.showsToggle) {
            // The count and the value describe the smaller holdings behind the toggle, not the
            // whole list.
            v.toggleTitle = m_showsAll ? PageTr::tr("Show fewer holdings") : PageTr::tr("Show %n smaller holding(s)", nullptr, page.restCount);
            v.toggleValueText = ui::MoneyText::full(page.restValue);
        }
        const QString selected = m_openPanel.keyIf(InvestmentsPanelRef::Kind::Security);
        // Once: a local time reads the time zone file each time it is made.
        const std::string today = todayKey();
        // Texts can say that an option has expired, which depends on the day, so texts made on
        // another day are thrown away.
        if (today != m_holdingTextsDay) {
            m_holdingTexts.clear();
            m_holdingTextsDay = today;
        }
        for (std::size_t i = 0; i < page.visible.size(); ++i) {
            const InvestmentSecurity &s = page.visible[i];
            const QString key = records::qstr(s.key.view());
            // Found by the security's key, so sorting, selecting or highlighting formats no text
            // again. The cache is right only as long as storeChanged() empties it for each new
            // overview.
            auto cached = m_holdingTexts.find(key);
            if (cached == m_holdingTexts.end())
                cached = m_holdingTexts.emplace(key, holdingTexts(s, today)).first;
            InvestmentsHoldingRow row;
            row.key = key;
            row.texts = cached->second;
            row.isSelected = row.key == selected;
            row.isHighlighted = row.key == m_highlighted;
            row.showsDivider = i + 1 < page.visible.size();
            rows.push_back(std::move(row));
        }
    }
    m_holdings.set(std::move(v));
    m_holdingRows.setRows(std::move(rows));
}

// Builds the account rows with their status chip, brand and selection. Without an overview the
// section and the list are emptied.
void InvestmentsPageModel::refreshAccounts()
{
    const auto &overview = m_store ? m_store->overview() : std::nullopt;
    InvestmentsAccountsValues v;
    std::vector<InvestmentsAccountRow> rows;
    if (overview) {
        v.title = PageTr::tr("Accounts · %1").arg(overview->accounts.size());
        v.totalText = ui::MoneyText::full(overview->totalValue);
        v.statusMessage = m_consent->statusMessageText();
        const bool canManage = m_services && !m_services->isReadOnly();
        // Read once, so all the chips are judged against the same moment.
        const QDateTime now = m_now();
        for (std::size_t i = 0; i < overview->accounts.size(); ++i) {
            const InvestmentAccountSummary &a = overview->accounts[i];
            InvestmentsAccountRow row;
            row.key = records::qstr(a.accountId.view());
            row.institution = a.institution ? records::qstr(a.institution->view()) : QString();
            row.caption = accountCaption(a).toUpper();
            row.name = records::qstr(a.name.view());
            row.isPrivate = a.visibility == "private";
            row.subtitle = accountSubtitle(a).value_or(QString());
            row.valueText = ui::MoneyText::full(a.value);
            // The time is in milliseconds since the epoch and is shown as a day in the local time
            // zone. An account without one gets no date text.
            if (a.valueAsOf)
                row.asOfText = PageTr::tr("as of %1").arg(ui::DateText::dayWithYear(QDateTime::fromMSecsSinceEpoch(qint64(*a.valueAsOf)).date()));
            // Asked per bank item, so accounts that share an item turn busy together.
            const bool busy = m_consent->isLinking(a.itemId ? std::optional<QString>(records::qstr(a.itemId->view())) : std::nullopt);
            if (const auto chip = accountChip(a, canManage, busy, now)) {
                row.chipText = chip->text;
                row.chipTone = int(chip->tone);
                row.chipHelp = chip->help;
                row.chipActs = chip->acts;
                row.chipBusy = chip->busy;
                row.chipSymbol = chip->symbol;
            }
            // An institution without a preset keeps hasBrand false. The monogram is given only for
            // presets that come with artwork.
            if (const auto *preset = ui::kit::institutions::preset(row.institution, false)) {
                row.hasBrand = true;
                row.brandColor = preset->color;
                if (preset->hasArtwork)
                    row.brandMonogram = preset->monogram;
            }
            row.itemId = a.itemId ? records::qstr(a.itemId->view()) : QString();
            row.accessibleName = PageTr::tr("%1, %2").arg(row.name, row.valueText);
            // Compares a whole account reference and not just the key, so an open security panel
            // never marks an account.
            row.isSelected = m_openPanel == InvestmentsPanelRef::account(row.key);
            row.showsDivider = i + 1 < overview->accounts.size();
            rows.push_back(std::move(row));
        }
    }
    m_accounts.set(std::move(v));
    m_accountRows.setRows(std::move(rows));
}

} // namespace fenlark::investments
