/*
 * Builds the rows of the "Worth a look" list and the count and title above it. Checks become rows
 * first, in their given order, then events, and a single placeholder row is added when neither
 * gave one. A check's kind decides its symbol, tone and action, and an expired option's text is
 * rebuilt from its day and the matching security. The count is taken from the same checks and
 * events, not from the rows, so the placeholder never adds to it.
 */
#include "features/investments/rules/WorthALookRules.h"

#include "backend/records/QtText.h"
#include "features/investments/rules/HoldingDetailRules.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

namespace fenlark::investments {

namespace {

struct WorthTr
{
    Q_DECLARE_TR_FUNCTIONS(WorthALook)
};

// Both fee kinds share one symbol. Other leaves the switch and gets the general one, which also
// covers a value outside the listed kinds.
QString eventIcon(InvestingEventKind kind)
{
    switch (kind) {
    case InvestingEventKind::LargeSale: return QStringLiteral("arrow-up-right");
    case InvestingEventKind::LargePurchase: return QStringLiteral("arrow-down-left");
    case InvestingEventKind::Withdrawal: return QStringLiteral("undo-2");
    case InvestingEventKind::NewFee:
    case InvestingEventKind::FeesUp: return QStringLiteral("percent");
    case InvestingEventKind::Other: break;
    }
    return QStringLiteral("info");
}

// "SPY 250620C00500000 expired on Jun 20, 2025 and still shows among the holdings."; none when the
// check carries no day.
std::optional<QString> expiredOptionMessage(const InvestmentCheck &check, const std::vector<InvestmentSecurity> &securities)
{
    // A missing day and one that can't be read both end up as an invalid date, so one test covers
    // them; worthRows then keeps the message the check came with.
    const QDate day = check.expiresOn ? ui::DateText::dayOfKey(check.expiresOn->view()) : QDate();
    if (!day.isValid())
        return std::nullopt;
    QString label;
    // The ticker is preferred to the name, and empty texts count as absent. The loop doesn't stop
    // at a match, so among securities with the same key the last one with a ticker or name gives
    // the label.
    for (const InvestmentSecurity &s : securities) {
        if (!check.securityKey || s.key.view() != check.securityKey->view())
            continue;
        if (s.tickerSymbol && !s.tickerSymbol->view().empty())
            label = records::qstr(s.tickerSymbol->view());
        else if (s.securityName && !s.securityName->view().empty())
            label = records::qstr(s.securityName->view());
    }
    // Reached when the check names no security, when none in the list matches, or when the match
    // has neither ticker nor name.
    if (label.isEmpty())
        return WorthTr::tr("An option expired on %1 and still shows among the holdings.").arg(ui::DateText::dayWithYear(day));
    return WorthTr::tr("%1 expired on %2 and still shows among the holdings.").arg(label, ui::DateText::dayWithYear(day));
}

} // namespace

std::vector<WorthRowText> worthRows(const std::vector<InvestmentCheck> &checks, const std::vector<InvestingEvent> &events,
                                    const std::vector<InvestmentSecurity> &securities)
{
    std::vector<WorthRowText> rows;
    for (const InvestmentCheck &c : checks) {
        WorthRowText row;
        // The prefix keeps check and event rows apart even if an id and an event key have the same
        // text.
        row.key = QStringLiteral("check:") + records::qstr(c.id());
        row.itemName = QStringLiteral("investments.check.") + records::qstr(c.kind.text());
        row.title = records::qstr(c.title.view());
        row.message = records::qstr(c.message.view());
        if (c.kind == InvestmentCheckKind::PositionsBalanceMismatch) {
            row.icon = QStringLiteral("triangle-alert");
            row.tone = WorthTone::Warning;
            row.filled = true;
            // Refresh is offered only with at least one id to refresh, so a row with the flag set
            // never has an empty list.
            if (c.refreshItemIds && !c.refreshItemIds->empty()) {
                row.offersRefresh = true;
                for (const records::Text &id : *c.refreshItemIds)
                    row.refreshItemIds.emplace_back(id.view());
            }
            if (c.difference)
                row.trailing = signedGainText(*c.difference);
        } else if (c.kind == InvestmentCheckKind::ExpiredOption) {
            row.icon = QStringLiteral("clock");
            row.tone = WorthTone::Warning;
            row.filled = true;
            if (c.securityKey)
                row.reviewKey = records::qstr(c.securityKey->view());
            // Replaces the message set above only if a day could be read.
            if (const auto message = expiredOptionMessage(c, securities))
                row.message = *message;
        } else {
            // Other kinds keep the row's defaults: accent tone, not filled and no action.
            row.icon = QStringLiteral("chart-pie");
        }
        rows.push_back(std::move(row));
    }
    for (const InvestingEvent &e : events) {
        WorthRowText row;
        row.key = QStringLiteral("event:") + records::qstr(e.key.view());
        row.itemName = QStringLiteral("investments.event.") + records::qstr(e.key.view());
        row.icon = eventIcon(e.kind);
        row.title = records::qstr(e.title.view());
        // Empty parts are left out before joining, so a lone detail or account name has no stray
        // separator.
        QStringList parts;
        if (!e.detail.view().empty())
            parts << records::qstr(e.detail.view());
        if (e.accountName && !e.accountName->view().empty())
            parts << records::qstr(e.accountName->view());
        row.message = parts.join(QStringLiteral(" · "));
        row.eventKey = records::qstr(e.key.view());
        // An id that is present but empty counts as none; the id and the open label are filled
        // only together with this flag.
        row.opensTransaction = e.transactionId && !e.transactionId->view().empty();
        if (row.opensTransaction) {
            row.transactionId = records::qstr(e.transactionId->view());
            row.openLabel = WorthTr::tr("Open %1").arg(row.title);
        }
        row.markSeenLabel = WorthTr::tr("Mark %1 as seen").arg(row.title);
        row.isSeen = e.seen;
        rows.push_back(std::move(row));
    }
    // Looks at the rows, not at what is unseen: a month whose events were all seen still lists
    // them and gets no placeholder.
    if (rows.empty()) {
        WorthRowText row;
        row.key = QStringLiteral("empty");
        row.itemName = QStringLiteral("investments.empty.");
        row.icon = QStringLiteral("check");
        row.tone = WorthTone::Positive;
        row.filled = true;
        row.title = WorthTr::tr("Nothing unusual");
        row.message = WorthTr::tr("Routine dividends and reinvestments don't need your attention.");
        rows.push_back(std::move(row));
    }
    return rows;
}

// Checks have no seen state here and count in full. Two checks and three events, one of them seen,
// give 2 + 2 = 4.
int worthCount(const std::vector<InvestmentCheck> &checks, const std::vector<InvestingEvent> &events)
{
    int count = int(checks.size());
    for (const InvestingEvent &e : events)
        count += e.seen ? 0 : 1;
    return count;
}

// A count of 0 drops the number, even while seen events are still listed.
QString worthTitle(int count)
{
    return count < 1 ? WorthTr::tr("Worth a look") : WorthTr::tr("Worth a look · %1").arg(count);
}

} // namespace fenlark::investments
