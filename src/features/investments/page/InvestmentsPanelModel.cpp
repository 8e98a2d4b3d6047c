/*
 * Turns the page's selection and the loaded overview into ready-made text, tones and rows for the
 * side panel. show() stores the inputs, and refresh() rebuilds everything from them: it finds the
 * selected security or account, fills the account part, then fills or empties the detail part.
 * Sorting, stacking a holding and opening the detail screen each change one member and call
 * refresh() again. The overview and history are kept as plain pointers and read on each refresh,
 * so they have to stay alive until the next show() replaces them.
 */
#include "features/investments/page/InvestmentsPanelModel.h"

#include "backend/records/QtText.h"
#include "features/investments/exports/InvestmentValueHistory.h"
#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/rules/AccountHoldingsRules.h"
#include "features/investments/rules/InvestmentAccountPanelRules.h"
#include "features/investments/rules/InvestmentSeries.h"
#include "features/investments/rules/InvestmentsPageRules.h"
#include "ui/MoneyText.h"
#include "ui/kit/FigureFormat.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace fenlark::investments {

namespace {

using listmodel::field;
using listmodel::ListKey;
using records::InvestmentAssetClass;

// Gives the free functions and row builders here a tr() under the context "InvestmentsPanel".
// Translations are looked up by that context, so renaming it would leave these strings
// untranslated.
struct InvestmentsPanelTr
{
    Q_DECLARE_TR_FUNCTIONS(InvestmentsPanel)
};

// A holding's change is neutral within a twentieth of a percent.
constexpr double kChangeNoise = 0.0005;
// Between the allocation bar's segments.
constexpr double kSegmentGap = 2;

listmodel::KeyedList<HoldingFigureRow>::Roles panelFigureRoles()
{
    using R = HoldingFigureRow;
    // The strings are the role names that views read, so renaming one has to be matched there. The
    // two tones are enums in the row and are cast to int to travel in a QVariant.
    return {{"key", field<&R::key>},
            {"label", field<&R::label>},
            {"value", field<&R::value>},
            {"secondary", field<&R::secondary>},
            {"caption", field<&R::caption>},
            {"valueTone", [](const R &r) -> QVariant { return int(r.valueTone); }},
            {"captionTone", [](const R &r) -> QVariant { return int(r.captionTone); }},
            {"isFigure", field<&R::isFigure>},
            {"showsDivider", field<&R::showsDivider>}};
}

listmodel::KeyedList<PanelPlacementRow>::Roles panelPlacementRoles()
{
    using R = PanelPlacementRow;
    return {{"key", field<&R::key>},           {"title", field<&R::title>},           {"isCurrent", field<&R::isCurrent>},
            {"subtitle", field<&R::subtitle>}, {"valueText", field<&R::valueText>},   {"sharesLine", field<&R::sharesLine>},
            {"accessibleName", field<&R::accessibleName>}, {"showsDivider", field<&R::showsDivider>}};
}

listmodel::KeyedList<PanelSliceRow>::Roles panelSliceRoles()
{
    using R = PanelSliceRow;
    return {{"key", field<&R::key>},         {"assetClass", field<&R::assetClass>}, {"label", field<&R::label>},
            {"weight", field<&R::weight>},   {"shareText", field<&R::shareText>},   {"valueText", field<&R::valueText>}};
}

listmodel::KeyedList<PanelHoldingRow>::Roles panelHoldingRoles()
{
    using R = PanelHoldingRow;
    // gainTone and assetClass are already ints in this row, so they need no cast like the tones of
    // the figure rows.
    return {{"key", field<&R::key>},           {"monogram", field<&R::monogram>},   {"assetClass", field<&R::assetClass>},
            {"title", field<&R::title>},       {"subtitle", field<&R::subtitle>},   {"valueText", field<&R::valueText>},
            {"weightText", field<&R::weightText>}, {"gainText", field<&R::gainText>}, {"gainTone", field<&R::gainTone>},
            {"accessibleName", field<&R::accessibleName>}, {"isSelected", field<&R::isSelected>},
            {"showsDivider", field<&R::showsDivider>}};
}

listmodel::KeyedList<InvestmentsOptionRow>::Roles panelSortRoles()
{
    using R = InvestmentsOptionRow;
    return {{"key", field<&R::key>},
            {"label", field<&R::label>},
            {"accessibleLabel", field<&R::accessibleLabel>},
            {"isSelected", field<&R::isSelected>}};
}

std::optional<QString> panelText(const std::optional<records::SharedText> &text)
{
    // An absent text stays absent instead of becoming an empty string, so callers can tell the two
    // apart and supply their own fallback with value_or.
    if (!text)
        return std::nullopt;
    return records::qstr(text->view());
}

QString panelSortRaw(InvestmentHoldingsSort sort)
{
    // The size is passed along because a string_view need not end in a null character.
    const std::string_view raw = rawValue(sort);
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

std::string panelTodayKey(const QDateTime &now)
{
    // Gives yyyy-MM-dd, using the calendar day in the time zone that `now` carries.
    return now.date().toString(Qt::ISODate).toStdString();
}

// The security of the overview a holding is: by ticker, else by name among those without one.
const InvestmentSecurity *panelSecurityOf(const InvestmentsOverview &overview, const InvestmentHolding &holding)
{
    // A holding with a ticker is never matched by name, and one without a ticker never matches a
    // security that has one, even under the same name. The first match wins; null means the
    // overview has no such security.
    for (const InvestmentSecurity &s : overview.securities) {
        if (holding.tickerSymbol ? (s.tickerSymbol && *s.tickerSymbol == *holding.tickerSymbol)
                                 : (!s.tickerSymbol && s.securityName == holding.securityName))
            return &s;
    }
    return nullptr;
}

// The order here is the order of the sort options. A sort left out could still be chosen by its
// raw text, but no option would then show as selected.
constexpr InvestmentHoldingsSort kPanelSorts[] = {InvestmentHoldingsSort::Top, InvestmentHoldingsSort::HighestValue,
                                                  InvestmentHoldingsSort::LowestValue, InvestmentHoldingsSort::HighestChange,
                                                  InvestmentHoldingsSort::LowestChange};

} // namespace

InvestmentsPanelModel::InvestmentsPanelModel(QObject *parent)
    : QObject(parent)
    , m_section(this)
    , m_account(this)
    , m_slices(panelSliceRoles(), [](const PanelSliceRow &r) -> ListKey { return r.key; }, this)
    , m_holdings(panelHoldingRoles(), [](const PanelHoldingRow &r) -> ListKey { return r.key; }, this)
    , m_sortOptions(panelSortRoles(), [](const InvestmentsOptionRow &r) -> ListKey { return r.key; }, this)
    , m_figures(panelFigureRoles(), [](const HoldingFigureRow &r) -> ListKey { return r.key; }, this)
    , m_placements(panelPlacementRoles(), [](const PanelPlacementRow &r) -> ListKey { return r.key; }, this)
{
    // Goes through chooseSort so that the option rows exist from the start. This also runs a first
    // refresh while the overview is still null.
    chooseSort(panelSortRaw(InvestmentHoldingsSort::Top));
}

InvestmentsPanelModel::~InvestmentsPanelModel() = default;

void InvestmentsPanelModel::openAccount(const QString &accountId)
{
    if (!accountId.isEmpty())
        Q_EMIT accountRequested(accountId);
}

void InvestmentsPanelModel::stackHolding(const QString &holdingId)
{
    // Only an account panel can have a holding stacked over it, and choosing the stacked one again
    // changes nothing. The id is not checked here: refresh() drops it if the account has no such
    // holding.
    if (!m_inputs.panel.isAccount() || holdingId == m_stacked)
        return;
    m_stacked = holdingId;
    // Remembers which panel the holding was opened from, so that show() can keep it when the same
    // account is shown again with new data and drop it for another selection.
    m_stackedFor = m_inputs.panel;
    refresh();
}

void InvestmentsPanelModel::unstackHolding()
{
    if (m_stacked.isEmpty())
        return;
    m_stacked.clear();
    refresh();
}

void InvestmentsPanelModel::chooseSort(const QString &raw)
{
    // An unknown text leaves the current sort and the rows as they are.
    const auto sort = holdingsSortFromRaw(raw.toStdString());
    if (!sort)
        return;
    m_sort = *sort;
    std::vector<InvestmentsOptionRow> rows;
    // All the options are rebuilt because the selected flag moves from one row to another.
    for (const InvestmentHoldingsSort each : kPanelSorts)
        rows.push_back({panelSortRaw(each), holdingsSortLabel(each), holdingsSortLabel(each), each == m_sort});
    m_sortOptions.setRows(std::move(rows));
    refresh();
}

void InvestmentsPanelModel::showHoldings()
{
    const InvestmentAccountSummary *a =
        m_inputs.overview ? m_inputs.overview->account(m_inputs.panel.keyIf(InvestmentsPanelRef::Kind::Account).toStdString()) : nullptr;
    // Consent is asked for by bank link, not by account, so an account without an item id emits
    // nothing. The user must also be able to manage connections, and the account's own state must
    // allow it.
    if (a && a->itemId && m_inputs.canManageConnections && a->mayShowHoldings())
        Q_EMIT consentRequested(records::qstr(a->itemId->view()));
}

void InvestmentsPanelModel::openAccountDetail()
{
    const QString id = m_inputs.panel.keyIf(InvestmentsPanelRef::Kind::Account);
    // The callback is tested before it is called, since calling an empty std::function throws. If
    // any condition fails, m_detail becomes empty, so a refused request also closes a detail
    // screen that was open.
    const bool listed = !id.isEmpty() && !m_inputs.detailScreen.isEmpty() && m_inputs.listsAccount && m_inputs.listsAccount(id);
    m_detail = listed ? id : QString();
    refresh();
}

void InvestmentsPanelModel::closeAccountDetail()
{
    if (m_detail.isEmpty())
        return;
    m_detail.clear();
    refresh();
}

QList<qreal> InvestmentsPanelModel::segmentWidths(qreal width) const
{
    // Weights are read from the slice rows, in their order, so the bar is measured from the same
    // figures as the legend. showAccount has already turned weights that are not finite into 0.
    std::vector<double> weights;
    for (const PanelSliceRow &slice : m_slices.rows())
        weights.push_back(slice.weight);
    const std::vector<double> widths = allocationSegmentWidths(weights, width, kSegmentGap);
    return QList<qreal>(widths.begin(), widths.end());
}

void InvestmentsPanelModel::show(InvestmentsPanelInputs inputs)
{
    // Both comparisons have to come before the move below, which replaces the old panel and
    // empties `inputs`. Showing the same account with a newer overview passes both, so its stacked
    // holding and detail screen can survive a reload.
    if (inputs.panel != m_stackedFor)
        m_stacked.clear();
    if (inputs.panel != m_inputs.panel)
        m_detail.clear();
    m_inputs = std::move(inputs);
    refresh();
}

void InvestmentsPanelModel::refresh()
{
    InvestmentsPanelValues v;
    const InvestmentsOverview *overview = m_inputs.overview;
    const bool isSecurity = m_inputs.panel.isSecurity();
    const bool isAccount = m_inputs.panel.isAccount();
    const std::string id = m_inputs.panel.key.toStdString();
    v.headerTitle = isSecurity ? InvestmentsPanelTr::tr("Holding") : InvestmentsPanelTr::tr("Investment");
    const InvestmentSecurity *security = nullptr;
    if (overview && isSecurity) {
        const auto found = std::find_if(overview->securities.begin(), overview->securities.end(),
                                        [&](const InvestmentSecurity &s) { return s.key.view() == id; });
        if (found != overview->securities.end())
            security = &*found;
    }
    const InvestmentAccountSummary *account = overview && isAccount ? overview->account(id) : nullptr;
    // `failed` counts only while there is no overview: an overview that is present is shown even
    // if `failed` is set. With an overview, Missing means that it lacks the selected key.
    if (!isSecurity && !isAccount)
        v.content = int(Content::NoPanel);
    else if (!overview)
        v.content = int(m_inputs.failed ? Content::Missing : Content::Loading);
    else if (isAccount)
        v.content = int(account ? Content::Account : Content::Missing);
    else
        v.content = int(security ? Content::Holding : Content::Missing);

    // Points into the overview's own holdings, so a stacked position shows the figures of the
    // current overview, not those from when it was opened.
    const InvestmentHolding *stacked = nullptr;
    if (account && !m_stacked.isEmpty()) {
        const std::string wanted = m_stacked.toStdString();
        for (const InvestmentHolding &h : account->holdings)
            if (h.id.view() == wanted)
                stacked = &h;
    }
    // Has to run before showAccount, which reads m_stacked to mark the selected row and set
    // isStacked. A refresh with no overview also ends here, so the stacked holding does not come
    // back when data arrives.
    if (!stacked)
        m_stacked.clear(); // no account, or the holding went with a new overview
    // Runs before showDetail, which takes the account's name from m_account for its header and
    // back label. Without an account, an empty summary blanks the account section and its lists,
    // so nothing of the previous account remains.
    if (v.content == int(Content::Account))
        showAccount(*account);
    else
        showAccount(InvestmentAccountSummary{});
    if (security) {
        // The section is set first because showDetail starts from its values and adds to them.
        m_section.set(std::move(v));
        showDetail(InvestmentPositionDetail::fromSecurity(*security, overview->accounts), security->expiredOptionYear(panelTodayKey(m_inputs.now)));
    } else if (stacked) {
        m_section.set(std::move(v));
        // The expired year comes from the matching security, as the holding itself is not asked
        // for it. Without a match there is no expired line.
        const InvestmentSecurity *same = panelSecurityOf(*overview, *stacked);
        showDetail(InvestmentPositionDetail::fromHolding(*stacked, *account, overview->accounts),
                   same ? same->expiredOptionYear(panelTodayKey(m_inputs.now)) : std::nullopt);
    } else {
        m_section.set(std::move(v));
        // With no security and no stacked holding, the rows of an earlier detail would otherwise
        // stay in the lists.
        m_figures.setRows({});
        m_placements.setRows({});
    }
}

void InvestmentsPanelModel::showDetail(const InvestmentPositionDetail &d, const std::optional<std::string> &expiredYear)
{
    // Keeps the content and header that refresh() just set. For a stacked holding the content
    // therefore stays Account; the account section's isStacked tells that a detail lies over it.
    InvestmentsPanelValues v = m_section.values();
    // A position within one account gets its own title and a way back, while a combined one keeps
    // the title from refresh() and an empty back label.
    if (!d.isCombined) {
        v.headerTitle = InvestmentsPanelTr::tr("Position");
        v.headerSubtitle = m_account.values().name;
        v.backLabel = InvestmentsPanelTr::tr("Back to %1").arg(m_account.values().name);
    }
    v.monogram = ui::kit::monogram(d.ticker, d.name, false);
    v.assetClass = int(d.assetClass);
    v.title = ui::kit::securityDisplayName(d.ticker, d.name);
    // Only one of the two lines is filled, so an expired option shows its year in place of the
    // second name.
    if (expiredYear)
        v.expiredLine = InvestmentsPanelTr::tr("Option expired in %1").arg(records::qstr(*expiredYear));
    else
        v.secondaryName = ui::kit::securitySecondaryName(d.ticker, d.name).value_or(QString());
    v.valueText = ui::MoneyText::full(d.value);
    v.showsGain = d.gain.has_value();
    // Without a gain, the arrow, text and tone keep their defaults and showsGain is false.
    if (d.gain) {
        v.gainArrow = holdingGainArrow(d.gain).value_or(QString());
        v.gainText = holdingGainChipText(*d.gain, d.gainPercent);
        v.gainTone = int(holdingGainTone(d.gain));
    }
    v.heldInHeading = heldInHeading(int(d.placements.size())).value_or(QString());
    std::vector<PanelPlacementRow> placements;
    for (std::size_t i = 0; i < d.placements.size(); ++i) {
        const InvestmentPlacement &p = d.placements[i];
        PanelPlacementRow row;
        row.key = p.id;
        row.title = p.accountName;
        row.isCurrent = p.isCurrent;
        row.subtitle = p.accountDetail ? placementDetailText(*p.accountDetail) : QString();
        row.valueText = ui::MoneyText::full(p.value);
        // The whole list is passed with an index because the line depends on the other placements
        // too, as does the share spoken below.
        row.sharesLine = placementSharesLine(d.placements, i);
        row.accessibleName = InvestmentsPanelTr::tr("%1, %2, %3 of this position")
                                 .arg(row.title, row.valueText, ui::kit::percentText(placementShare(d.placements, i)));
        // A divider follows each row but the last: of three placements, rows 0 and 1 have one and
        // row 2 has none.
        row.showsDivider = i + 1 < d.placements.size();
        placements.push_back(std::move(row));
    }
    m_section.set(std::move(v));
    m_figures.setRows(holdingFigureRows(d, m_inputs.now));
    m_placements.setRows(std::move(placements));
}

void InvestmentsPanelModel::showAccount(const InvestmentAccountSummary &a)
{
    InvestmentAccountPanelValues v;
    std::vector<PanelSliceRow> slices;
    std::vector<PanelHoldingRow> rows;
    // An empty id is how refresh() says that no account is shown. The detail screen closes with
    // it, including when the overview is missing during a reload.
    if (a.accountId.view().empty())
        m_detail.clear();
    if (!a.accountId.view().empty()) {
        v.accountId = records::qstr(a.accountId.view());
        v.typeTitle = ui::kit::investmentAccountTypeLabel(panelText(a.subtype)).value_or(InvestmentsPanelTr::tr("Investment"));
        v.institution = panelText(a.institution).value_or(QString());
        v.name = records::qstr(a.name.view());
        v.isPrivate = a.visibility == "private";
        v.subtitle = accountPanelSubtitle(a);
        v.valueText = ui::MoneyText::full(a.value);
        if (m_inputs.history) {
            for (const InvestmentAccountHistory &h : m_inputs.history->accounts) {
                if (h.accountId != a.accountId)
                    continue;
                // Without a change the text stays empty, which tells the view to show none. The
                // search stops at the first history entry for this account either way.
                if (const auto change = latestChange(h.points)) {
                    v.changeText = changeAmountText(change->amount);
                    const ChangeTone tone = changeTone(change->amount);
                    v.changeTone = int(tone == ChangeTone::Positive   ? Tone::Positive
                                       : tone == ChangeTone::Negative ? Tone::Negative
                                                                      : Tone::Muted);
                    v.changeSince = InvestmentsPanelTr::tr("since %1").arg(ui::kit::shortDate(QString::fromStdString(change->from), false));
                }
                break;
            }
        }
        v.valueSource = accountValueSource(a);
        v.estimateLine = accountEstimateLine(a).value_or(QString());
        v.isReady = a.holdingsStatus() == InvestmentAccountStatus::Ready;
        // Positions are built only for a ready account. For other states the slice and holding
        // rows stay empty, which clears both lists at the end, and a note is filled in instead.
        if (v.isReady) {
            v.priceLine = accountPriceDatesLine(a);
            v.staleLine = stalePricesLine(a, m_inputs.now).value_or(QString());
            v.mismatchLine = balanceMismatchLine(a.unpricedValue).value_or(QString());
            v.showsAllocation = !a.allocation.empty();
            QStringList spoken;
            for (const InvestmentAllocationSlice &s : a.allocation) {
                const InvestmentAssetClass kind = assetClassOf(s.assetClass.view());
                // A weight that is not finite becomes 0 so that it cannot upset the segment
                // widths.
                PanelSliceRow slice{records::qstr(s.assetClass.view()), int(kind), assetClassLabel(kind),
                                    std::isfinite(s.weight) ? s.weight : 0, ui::kit::percentText(s.weight), ui::MoneyText::full(s.value)};
                spoken << InvestmentsPanelTr::tr("%1 %2").arg(slice.label, slice.shareText);
                slices.push_back(std::move(slice));
            }
            v.allocationAccessibleName = spoken.join(QStringLiteral(", "));
            const auto ordered = orderedAccountHoldings(a.holdings, m_sort);
            // Counts the account's full holdings, while `ordered` may hold fewer; the cut note at
            // the end is worked out from both counts.
            v.holdingsTitle = InvestmentsPanelTr::tr("Holdings · %1").arg(a.holdings.size());
            v.showsSort = a.holdings.size() >= 2;
            v.sortLabel = holdingsSortLabel(m_sort);
            v.sortAccessibleName = InvestmentsPanelTr::tr("Sort holdings, %1").arg(v.sortLabel);
            v.showsUnpriced = a.unpricedValue > 0;
            for (std::size_t i = 0; i < ordered.size(); ++i) {
                const InvestmentHolding &h = ordered[i];
                const auto ticker = panelText(h.tickerSymbol);
                const auto name = panelText(h.securityName);
                const InvestmentAssetClass kind = assetClassOf(h.assetClass.view());
                PanelHoldingRow row;
                row.key = records::qstr(h.id.view());
                row.monogram = ui::kit::monogram(ticker, name, false);
                row.assetClass = int(kind);
                row.title = ui::kit::securityDisplayName(ticker, name);
                row.subtitle = ui::kit::securitySecondaryName(ticker, name).value_or(assetClassLabel(kind));
                row.valueText = ui::MoneyText::full(h.value);
                row.weightText = ui::kit::percentText(h.weight);
                const auto percent = ui::kit::signedPercent(h.gainPercent);
                // An unknown gain shows a dash on screen, but the spoken row leaves the gain out
                // instead of reading the dash.
                row.gainText = percent.value_or(QStringLiteral("\u2014"));
                // The tone ignores tiny moves while the text still shows them: 0.0004 is muted,
                // 0.0005 is positive and -0.002 is negative. An absent percentage is muted too.
                row.gainTone = h.gainPercent && std::fabs(*h.gainPercent) >= kChangeNoise
                                   ? int(*h.gainPercent > 0 ? Tone::Positive : Tone::Negative)
                                   : int(Tone::Muted);
                QStringList spokenRow{row.title, row.subtitle, row.valueText, InvestmentsPanelTr::tr("%1 of this account").arg(row.weightText)};
                if (percent)
                    spokenRow << InvestmentsPanelTr::tr("%1 versus cost basis").arg(*percent);
                spokenRow << InvestmentsPanelTr::tr("Show details");
                row.accessibleName = spokenRow.join(QStringLiteral(", "));
                row.isSelected = row.key == m_stacked;
                // The last holding gets a divider only when the unpriced line follows it. With
                // three holdings, row 2 has none if unpricedValue is 0 and has one if it is 50.
                row.showsDivider = i + 1 < ordered.size() || v.showsUnpriced;
                rows.push_back(std::move(row));
            }
            if (v.showsUnpriced) {
                v.unpricedValueText = ui::MoneyText::full(a.unpricedValue);
                v.unpricedShareText = ui::kit::percentText(unpricedShare(a.unpricedValue, a.holdingsValue));
            }
            v.cutNote = holdingsCutNote(int(ordered.size()), int(a.holdings.size())).value_or(QString());
        } else {
            const AccountStateNote note = accountStateNote(a, m_inputs.canManageConnections);
            v.noteText = note.note.text;
            v.noteIcon = note.note.icon;
            v.noteAction = int(note.action);
            v.consentEnabled = a.itemId.has_value();
            // Busy needs both a bank link and a callback; without either, the button is simply not
            // busy.
            v.consentBusy = a.itemId && m_inputs.isLinking && m_inputs.isLinking(records::qstr(a.itemId->view()));
        }
        v.isStacked = !m_stacked.isEmpty();
        // An account the facade no longer lists (deleted from its screen) closes that screen.
        if (!m_detail.isEmpty() && (m_inputs.detailScreen.isEmpty() || !m_inputs.listsAccount || !m_inputs.listsAccount(m_detail)))
            m_detail.clear();
        // Both fields are filled together or left empty together, so the view never gets an
        // account without a screen to show it.
        if (!m_detail.isEmpty()) {
            v.detailAccountId = m_detail;
            v.detailScreen = m_inputs.detailScreen;
        }
    }
    // Reached with or without an account, so the section and both lists are replaced on every call
    // and always describe the same account.
    m_account.set(std::move(v));
    m_slices.setRows(std::move(slices));
    m_holdings.setRows(std::move(rows));
}

} // namespace fenlark::investments
