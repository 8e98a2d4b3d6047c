#include "features/investments/rules/WorthALookRules.h"

#include "backend/records/QtText.h"
#include "features/investments/rules/HoldingDetailRules.h"

#include <QCoreApplication>
#include <QStringList>

namespace fenlark::investments {

namespace {

struct WorthTr
{
    Q_DECLARE_TR_FUNCTIONS(WorthALook)
};

QString eventIcon(std::string_view kind)
{
    if (kind == "large_sale")
        return QStringLiteral("arrow-up-right");
    if (kind == "large_purchase")
        return QStringLiteral("arrow-down-left");
    if (kind == "withdrawal")
        return QStringLiteral("undo-2");
    if (kind == "new_fee" || kind == "fees_up")
        return QStringLiteral("percent");
    return QStringLiteral("info");
}

} // namespace

std::vector<WorthRowText> worthRows(const std::vector<InvestmentCheck> &checks, const std::vector<InvestingEvent> &events)
{
    std::vector<WorthRowText> rows;
    for (const InvestmentCheck &c : checks) {
        WorthRowText row;
        row.key = QStringLiteral("check:") + records::qstr(c.id());
        row.title = records::qstr(c.title.view());
        row.message = records::qstr(c.message.view());
        const std::string_view kind = c.kind.view();
        if (kind == "positions_balance_mismatch") {
            row.icon = QStringLiteral("triangle-alert");
            row.tone = WorthTone::Warning;
            row.filled = true;
            if (c.refreshItemIds && !c.refreshItemIds->empty()) {
                row.offersRefresh = true;
                for (const records::Text &id : *c.refreshItemIds)
                    row.refreshItemIds.emplace_back(id.view());
            }
            if (c.difference)
                row.trailing = signedGainText(*c.difference);
        } else if (kind == "expired_option") {
            row.icon = QStringLiteral("clock");
            row.tone = WorthTone::Warning;
            row.filled = true;
            if (c.securityKey)
                row.reviewKey = records::qstr(c.securityKey->view());
        } else {
            row.icon = QStringLiteral("chart-pie");
        }
        rows.push_back(std::move(row));
    }
    for (const InvestingEvent &e : events) {
        WorthRowText row;
        row.key = QStringLiteral("event:") + records::qstr(e.key.view());
        row.icon = eventIcon(e.kind.view());
        row.title = records::qstr(e.title.view());
        QStringList parts;
        if (!e.detail.view().empty())
            parts << records::qstr(e.detail.view());
        if (e.accountName && !e.accountName->view().empty())
            parts << records::qstr(e.accountName->view());
        row.message = parts.join(QStringLiteral(" · "));
        row.eventKey = records::qstr(e.key.view());
        row.opensTransaction = e.transactionId && !e.transactionId->view().empty();
        if (row.opensTransaction) {
            row.transactionId = records::qstr(e.transactionId->view());
            row.openLabel = WorthTr::tr("Open %1").arg(row.title);
        }
        row.markSeenLabel = WorthTr::tr("Mark %1 as seen").arg(row.title);
        row.isSeen = e.seen;
        rows.push_back(std::move(row));
    }
    if (rows.empty()) {
        WorthRowText row;
        row.key = QStringLiteral("empty");
        row.icon = QStringLiteral("check");
        row.tone = WorthTone::Positive;
        row.filled = true;
        row.title = WorthTr::tr("Nothing unusual");
        row.message = WorthTr::tr("Routine dividends and reinvestments don't need your attention.");
        rows.push_back(std::move(row));
    }
    return rows;
}

int worthCount(const std::vector<InvestmentCheck> &checks, const std::vector<InvestingEvent> &events)
{
    int count = int(checks.size());
    for (const InvestingEvent &e : events)
        count += e.seen ? 0 : 1;
    return count;
}

QString worthTitle(int count)
{
    return count < 1 ? WorthTr::tr("Worth a look") : WorthTr::tr("Worth a look · %1").arg(count);
}

} // namespace fenlark::investments
