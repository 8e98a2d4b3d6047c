/*
 * Turns one account's summary from an investments store into display-ready sections and keyed
 * lists for the holdings block and its position sheet. Signals from the store and the consent
 * flow, a new sort and a changed selection end in refresh(), which works out the block from the
 * current state instead of patching it. The sheet is built apart by refreshSheet(), from the
 * selected position alone. Both fill local values first and publish them at the end, so a field
 * that a branch leaves unset goes out with its default.
 */
#include "features/investments/page/AccountHoldingsModel.h"

#include "backend/records/QtText.h"
#include "features/investments/page/InvestmentsPageServices.h"
#include "features/investments/rules/AccountHoldingsRules.h"
#include "features/investments/rules/InvestmentDates.h"
#include "features/investments/store/InvestmentConsentFlow.h"
#include "features/investments/store/InvestmentsStore.h"
#include "platform/core/Clock.h"
#include "ui/MoneyText.h"
#include "ui/kit/FigureFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::investments {

namespace {

using listmodel::field;
using listmodel::ListKey;
using records::InvestmentAssetClass;

// Gives the free helpers and the model one translation context, named AccountHoldings, so changing
// that name orphans the existing translations.
struct HoldingsModelTr
{
    Q_DECLARE_TR_FUNCTIONS(AccountHoldings)
};

// A row's gain is neutral within a twentieth of a percent, the sheet's within half a cent.
constexpr double kRowGainThreshold = 0.0005;
constexpr double kSheetGainThreshold = 0.004;

// Keeps a missing text apart from an empty one, because the naming helpers take the ticker and the
// name as optionals.
std::optional<QString> optionalText(const std::optional<records::SharedText> &text)
{
    if (!text)
        return std::nullopt;
    return records::qstr(text->view());
}

// The strings are the role names that list delegates read, so renaming one needs the same change
// in the QML that uses it.
listmodel::KeyedList<HoldingsSliceRow>::Roles sliceRoles()
{
    using R = HoldingsSliceRow;
    return {{"key", field<&R::key>},           {"assetClass", field<&R::assetClass>}, {"label", field<&R::label>},
            {"icon", field<&R::icon>},         {"weight", field<&R::weight>},         {"shareText", field<&R::shareText>},
            {"valueText", field<&R::valueText>}, {"accessibleName", field<&R::accessibleName>},
            {"showsDivider", field<&R::showsDivider>}};
}

listmodel::KeyedList<HoldingsPositionRow>::Roles positionRoles()
{
    using R = HoldingsPositionRow;
    return {{"key", field<&R::key>},         {"monogram", field<&R::monogram>},   {"assetClass", field<&R::assetClass>},
            {"title", field<&R::title>},     {"subtitle", field<&R::subtitle>},   {"valueText", field<&R::valueText>},
            {"gainText", field<&R::gainText>}, {"gainTone", field<&R::gainTone>}, {"accessibleName", field<&R::accessibleName>},
            {"showsHairline", field<&R::showsHairline>}, {"isSelected", field<&R::isSelected>}};
}

listmodel::KeyedList<HoldingsPlacementRow>::Roles placementRoles()
{
    using R = HoldingsPlacementRow;
    return {{"key", field<&R::key>},           {"name", field<&R::name>},           {"detail", field<&R::detail>},
            {"isCurrent", field<&R::isCurrent>}, {"valueText", field<&R::valueText>}, {"sharesText", field<&R::sharesText>},
            {"accessibleName", field<&R::accessibleName>}, {"showsHairline", field<&R::showsHairline>}};
}

listmodel::KeyedList<InvestmentsOptionRow>::Roles sortOptionRoles()
{
    using R = InvestmentsOptionRow;
    return {{"key", field<&R::key>},
            {"label", field<&R::label>},
            {"accessibleLabel", field<&R::accessibleLabel>},
            {"isSelected", field<&R::isSelected>}};
}

// The order here is the order of the sort options, since refreshOptions() walks this array from
// front to back.
constexpr InvestmentHoldingsSort kSorts[] = {InvestmentHoldingsSort::Top, InvestmentHoldingsSort::HighestValue,
                                             InvestmentHoldingsSort::LowestValue, InvestmentHoldingsSort::HighestChange,
                                             InvestmentHoldingsSort::LowestChange};

// The raw text is both the option's key and what chooseSort() parses back. The size is passed
// along because a string_view need not end in a zero byte.
QString rawText(InvestmentHoldingsSort sort)
{
    const std::string_view raw = rawValue(sort);
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

} // namespace

// The store is handed a copy of m_now, so m_now has to be declared before m_store in the class:
// members are initialised in declaration order, not in the order of this list. The store and the
// consent flow are children of the model and go with it.
AccountHoldingsModel::AccountHoldingsModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_services(dependencies.services)
    , m_accountId(std::move(dependencies.accountId))
    , m_now(dependencies.now ? std::move(dependencies.now) : std::function<QDateTime()>([] { return platform::systemClock()->now(); }))
    , m_store(new InvestmentsStore({dependencies.timers, m_now}, this))
    , m_consent(new InvestmentConsentFlow(this))
    , m_section(this)
    , m_sheet(this)
    , m_slices(sliceRoles(), [](const HoldingsSliceRow &r) -> ListKey { return r.key; }, this)
    , m_positions(positionRoles(), [](const HoldingsPositionRow &r) -> ListKey { return r.key; }, this)
    , m_sortOptions(sortOptionRoles(), [](const InvestmentsOptionRow &r) -> ListKey { return r.key; }, this)
    , m_placements(placementRoles(), [](const HoldingsPlacementRow &r) -> ListKey { return r.key; }, this)
{
    connect(m_store, &InvestmentsStore::overviewChanged, this, &AccountHoldingsModel::refresh);
    connect(m_store, &InvestmentsStore::loadErrorChanged, this, &AccountHoldingsModel::refresh);
    connect(m_consent, &InvestmentConsentFlow::changed, this, &AccountHoldingsModel::consentChanged);
    // Fills the options and the section before the store has started, so a view that binds at once
    // already finds a valid state.
    refreshOptions();
    refresh();
}

AccountHoldingsModel::~AccountHoldingsModel() = default;

// Without services nothing starts. The block reads no history, so it passes false where the
// investments page, which draws a chart, passes true.
void AccountHoldingsModel::appear()
{
    if (m_services)
        m_store->start(m_services->calls(), false);
}

void AccountHoldingsModel::disappear()
{
    m_store->stop();
}

// Retries only after a failed load, so a feed that still works is left undisturbed.
void AccountHoldingsModel::reconnected()
{
    if (m_store->loadError())
        m_store->retry();
}

// The read-only flag decides which consent line shows, so a change of access has to rebuild the
// block.
void AccountHoldingsModel::servicesChanged()
{
    refresh();
}

// Text that names no sort, or names the current one, is ignored. m_sort is set before the two
// refreshes because both read it: one marks the selected option, the other orders the positions.
void AccountHoldingsModel::chooseSort(const QString &raw)
{
    const auto sort = holdingsSortFromRaw(raw.toStdString());
    if (!sort || *sort == m_sort)
        return;
    m_sort = *sort;
    refreshOptions();
    refresh();
}

// Works out the offer again from the same inputs refresh() used for the button's title, namely the
// sort, the values of the account's holdings and the number of rows shown. The offer's target is a
// sort, so the press simply goes through chooseSort().
void AccountHoldingsModel::showMore()
{
    const InvestmentAccountSummary *a = account();
    if (!a)
        return;
    std::vector<double> values;
    values.reserve(a->holdings.size());
    for (const InvestmentHolding &h : a->holdings)
        values.push_back(h.value);
    const int shown = m_positions.rowCount();
    if (const auto offer = holdingsMoreOffer(m_sort, std::move(values), shown))
        chooseSort(rawText(offer->target));
}

// An id the account does not hold is ignored and leaves an open sheet as it was. The selection is
// kept as a built detail and not as a pointer to the holding, so it can be compared with a fresh
// one when the overview changes.
void AccountHoldingsModel::openPosition(const QString &holdingId)
{
    const InvestmentAccountSummary *a = account();
    if (!a)
        return;
    const std::string id = holdingId.toStdString();
    const auto found = std::find_if(a->holdings.begin(), a->holdings.end(), [&](const InvestmentHolding &h) { return h.id.view() == id; });
    if (found == a->holdings.end())
        return;
    m_selected = InvestmentPositionDetail::fromHolding(*found, *a, m_store->overview()->accounts);
    refreshSheet();
    // Rebuilds the rows so that the new selection is marked. The detail made again in refresh()
    // equals this one, so the sheet is not built twice.
    refresh();
}

void AccountHoldingsModel::closePosition()
{
    if (!m_selected)
        return;
    m_selected.reset();
    refreshSheet();
    refresh();
}

// Consent is asked for a bank item, so an account without an item id has nothing to begin with.
void AccountHoldingsModel::showHoldings()
{
    // Read-only members are offered no consent; the backend refuses them anyway.
    const InvestmentAccountSummary *a = account();
    if (!a || !a->itemId || (m_services && m_services->isReadOnly()) || !a->mayShowHoldings())
        return;
    m_consent->begin(records::qstr(a->itemId->view()), m_store);
}

// Ends the session with the same call the bank page makes when it exits.
void AccountHoldingsModel::dismissLinkSheet()
{
    m_consent->linkFinished(false);
}

void AccountHoldingsModel::dismissConsentError()
{
    m_consent->dismissError();
}

bankconnections::PlaidLinkBridge *AccountHoldingsModel::linkBridge() const
{
    return m_link.bridge();
}

QString AccountHoldingsModel::consentError() const
{
    return m_consent->errorMessageText();
}

// The bridge has to follow the session before linkChanged goes out, because readers of that signal
// ask linkBridge() at once. The refresh then updates the busy flag and the status message.
void AccountHoldingsModel::consentChanged()
{
    m_link.follow(m_consent, m_services, this);
    Q_EMIT linkChanged();
    refresh();
}

// Null both before the first overview and when the overview does not list the account. The result
// points into the store's data, so use it within the call and don't keep it past an overview
// change.
const InvestmentAccountSummary *AccountHoldingsModel::account() const
{
    const auto &overview = m_store->overview();
    return overview ? overview->account(m_accountId.toStdString()) : nullptr;
}

void AccountHoldingsModel::refreshOptions()
{
    std::vector<InvestmentsOptionRow> rows;
    for (const InvestmentHoldingsSort sort : kSorts)
        rows.push_back({rawText(sort), holdingsSortLabel(sort), holdingsSortLabel(sort), sort == m_sort});
    m_sortOptions.setRows(std::move(rows));
}

// Rebuilds the block in full. The selection is settled first, because the position rows further
// down mark the selected id. The two row vectors start empty, so a state without holdings also
// clears the lists.
void AccountHoldingsModel::refresh()
{
    AccountHoldingsValues v;
    std::vector<HoldingsSliceRow> slices;
    std::vector<HoldingsPositionRow> positions;
    const InvestmentAccountSummary *a = account();
    // A new overview rebuilds the open sheet from it, and closes it when the holding went.
    if (m_selected) {
        const InvestmentHolding *held = nullptr;
        if (a) {
            const std::string id = m_selected->id.toStdString();
            for (const InvestmentHolding &h : a->holdings)
                if (h.id.view() == id)
                    held = &h;
        }
        // With no account or no matching holding this becomes nullopt, which closes the sheet.
        // Otherwise the detail is made again, and the sheet is rebuilt only when something in it
        // differs.
        auto next = held ? std::optional(InvestmentPositionDetail::fromHolding(*held, *a, m_store->overview()->accounts)) : std::nullopt;
        if (next != m_selected) {
            m_selected = std::move(next);
            refreshSheet();
        }
    }
    // An account at hand wins over a load error: after a failed reload the last known holdings
    // stay on screen, and the failure note shows only when there is no account to show.
    if (a) {
        v.presentation = int(Presentation::Content);
        v.statusMessage = m_consent->statusMessageText();
        const InvestmentAccountStatus status = a->holdingsStatus();
        if (status == InvestmentAccountStatus::Ready) {
            v.block = int(Block::ReadyBlock);
            const QDateTime now = m_now();
            v.priceLine = priceDatesLine(*a);
            v.receivedLine = holdingsReceivedLine(*a).value_or(QString());
            v.estimateLine = estimateLine(*a).value_or(QString());
            v.staleLine = stalePricesLine(*a, now).value_or(QString());
            v.mismatchLine = balanceMismatchLine(a->unpricedValue).value_or(QString());
            v.showsAllocation = !a->allocation.empty();
            for (std::size_t i = 0; i < a->allocation.size(); ++i) {
                const InvestmentAllocationSlice &s = a->allocation[i];
                const InvestmentAssetClass kind = assetClassOf(s.assetClass.view());
                HoldingsSliceRow row;
                row.key = records::qstr(s.assetClass.view());
                row.assetClass = int(kind);
                row.label = assetClassLabel(kind);
                row.icon = assetClassIcon(kind);
                // A weight that is NaN or infinite becomes 0, so whatever draws the bar gets a
                // finite number.
                row.weight = std::isfinite(s.weight) ? s.weight : 0;
                row.shareText = ui::kit::weightText(s.weight);
                row.valueText = ui::MoneyText::full(s.value);
                row.accessibleName = HoldingsModelTr::tr("%1, %2, %3").arg(row.label, row.shareText, row.valueText);
                // Dividers go between rows: of three slices, those at index 0 and 1 get one and
                // the last does not.
                row.showsDivider = i + 1 < a->allocation.size();
                slices.push_back(std::move(row));
            }
            v.showsPositions = true;
            const auto ordered = orderedAccountHoldings(a->holdings, m_sort);
            // Counts the account's holdings and not the rows shown, as the chosen order may list
            // fewer.
            v.positionsTitle = HoldingsModelTr::tr("Holdings · %1").arg(a->holdings.size());
            v.showsSort = a->holdings.size() > 1;
            v.sortLabel = holdingsSortLabel(m_sort);
            v.sortAccessibleName = HoldingsModelTr::tr("Sort holdings, %1").arg(v.sortLabel);
            const QString selected = m_selected ? m_selected->id : QString();
            for (std::size_t i = 0; i < ordered.size(); ++i) {
                const InvestmentHolding &h = ordered[i];
                const auto ticker = optionalText(h.tickerSymbol);
                const auto name = optionalText(h.securityName);
                HoldingsPositionRow row;
                row.key = records::qstr(h.id.view());
                row.assetClass = int(assetClassOf(h.assetClass.view()));
                row.monogram = ui::kit::monogram(ticker, name, false);
                row.title = ui::kit::securityDisplayName(ticker, name);
                row.subtitle = ui::kit::securitySecondaryName(ticker, name).value_or(QString());
                row.valueText = ui::MoneyText::full(h.value);
                row.gainText = positionGainText(h.gainPercent);
                // The rule's tone is stored as a plain int next to Tone::Neutral, so GainTone and
                // Tone must keep the same numbers. A holding without a gain is neutral.
                row.gainTone = h.gainPercent ? int(gainTone(*h.gainPercent, kRowGainThreshold)) : int(Tone::Neutral);
                row.accessibleName = positionAccessibleName(ticker, name, h.value, h.gainPercent);
                row.showsHairline = i > 0;
                row.isSelected = row.key == selected;
                positions.push_back(std::move(row));
            }
            v.showsUnpriced = a->unpricedValue > 0;
            if (v.showsUnpriced) {
                // The line separates the unpriced row from the positions above it, so with no
                // positions there is none.
                v.unpricedHairline = !ordered.empty();
                v.unpricedValueText = ui::MoneyText::full(a->unpricedValue);
                v.unpricedShareText = ui::kit::weightText(unpricedShare(a->unpricedValue, a->holdingsValue));
            }
            std::vector<double> values;
            values.reserve(a->holdings.size());
            for (const InvestmentHolding &h : a->holdings)
                values.push_back(h.value);
            // Gets the full list of values together with the shown count, so it can tell what the
            // rows leave out. With no offer the title stays empty, which hides the button.
            if (const auto offer = holdingsMoreOffer(m_sort, std::move(values), int(ordered.size()))) {
                v.moreTitle = offer->title;
                v.moreValueText = offer->valueText.value_or(QString());
            }
        } else if (status == InvestmentAccountStatus::NeedsConsent) {
            v.block = int(Block::ConsentBlock);
            const HoldingsNote prompt = consentPromptNote();
            v.noteText = prompt.text;
            v.noteIcon = prompt.icon;
            // Missing services count as not read-only here. The result is published as an int that
            // the view reads as Consent, so the two enums must stay in step.
            const ConsentLine line = consentLine(m_services && m_services->isReadOnly(), a->canShowHoldings, a->itemId.has_value());
            v.consentLine = int(line);
            const HoldingsNote note = consentLineNote(line);
            v.consentLineText = note.text;
            v.consentLineIcon = note.icon;
            // The flow is asked about this account's bank item, so consent running for another
            // bank does not make this prompt busy.
            v.consentBusy = m_consent->isLinking(a->itemId ? std::optional(records::qstr(a->itemId->view())) : std::nullopt);
        } else if (const auto note = holdingsStatusNote(status)) {
            v.block = int(Block::NoteBlock);
            v.noteText = note->text;
            v.noteIcon = note->icon;
        }
    } else if (m_store->loadError()) {
        v.presentation = int(Presentation::Failed);
        const HoldingsNote note = holdingsFailureNote();
        v.noteText = note.text;
        v.noteIcon = note.icon;
    } else {
        // An overview that lacks this account gives Nothing, while no overview at all means it is
        // still loading.
        v.presentation = int(m_store->hasOverview() ? Presentation::Nothing : Presentation::Loading);
    }
    m_section.set(std::move(v));
    m_slices.setRows(std::move(slices));
    m_positions.setRows(std::move(positions));
}

// Reads only m_selected, so callers must set or reset that first. With no selection the defaults
// go out: a closed sheet and no placements.
void AccountHoldingsModel::refreshSheet()
{
    PositionSheetValues v;
    std::vector<HoldingsPlacementRow> rows;
    if (m_selected) {
        const InvestmentPositionDetail &d = *m_selected;
        v.isOpen = true;
        v.key = d.id;
        v.assetClass = int(d.assetClass);
        v.monogram = ui::kit::monogram(d.ticker, d.name, false);
        v.title = ui::kit::securityDisplayName(d.ticker, d.name);
        v.subtitle = ui::kit::securitySecondaryName(d.ticker, d.name).value_or(QString());
        v.valueText = ui::MoneyText::full(d.value);
        if (d.gain) {
            v.showsGain = true;
            const GainTone tone = gainTone(*d.gain, kSheetGainThreshold);
            v.gainTone = int(tone);
            // A neutral gain keeps its text but gets no arrow. A loss of 12.50, for instance, is
            // not above zero and takes the down arrow.
            if (tone != GainTone::Neutral)
                v.gainArrow = *d.gain > 0 ? QStringLiteral("arrow-up-right") : QStringLiteral("arrow-down-right");
            const QString amount = ui::kit::signedMoneyText(*d.gain);
            v.gainText = d.gainPercent ? HoldingsModelTr::tr("%1 (%2)").arg(amount, ui::kit::gainPercentText(*d.gainPercent)) : amount;
        }
        v.sharesText = ui::kit::quantityText(d.quantity);
        v.sharesCaption = sharesCaption(d.isCombined, int(d.placements.size())).value_or(QString());
        // An unknown price shows as a dash, so it can't be mistaken for a price of zero. The cost
        // basis is treated the same way.
        v.priceText = d.price ? ui::MoneyText::full(*d.price) : QStringLiteral("\u2014");
        if (d.priceAsOf)
            v.priceCaption = HoldingsModelTr::tr("as of %1").arg(formatPriceDate(d.priceAsOf->toStdString()));
        v.costBasisText = d.costBasis ? ui::MoneyText::full(*d.costBasis) : QStringLiteral("\u2014");
        v.weightText = ui::kit::weightText(d.weight);
        v.weightCaption = d.weightCaption;
        v.heldInHeading = heldInHeading(int(d.placements.size())).value_or(QString());
        for (std::size_t i = 0; i < d.placements.size(); ++i) {
            const InvestmentPlacement &p = d.placements[i];
            HoldingsPlacementRow row;
            row.key = p.id;
            row.name = p.accountName;
            row.detail = p.accountDetail.value_or(QString());
            row.isCurrent = p.isCurrent;
            row.valueText = ui::MoneyText::full(p.value);
            row.sharesText = HoldingsModelTr::tr("%1 sh").arg(ui::kit::quantityText(p.quantity));
            row.accessibleName = HoldingsModelTr::tr("%1, %2, %3").arg(row.name, row.valueText, row.sharesText);
            // The line sits above the row, so the first placement goes without.
            row.showsHairline = i > 0;
            rows.push_back(std::move(row));
        }
    }
    m_sheet.set(std::move(v));
    m_placements.setRows(std::move(rows));
}

} // namespace fenlark::investments
