#pragma once

#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/records/MonthlyInvesting.h"

#include <QString>

#include <optional>
#include <vector>

namespace fenlark::investments {

// What the page's "Worth a look" lists: the overview's checks, then the month's events, or one
// reassuring row; each row's symbol, texts and actions.

enum class WorthTone { Warning, Accent, Positive };

struct WorthRowText
{
    QString key; // "check:<kind>[:<security>]", "event:<key>", "empty"
    QString itemName; // the row's object name: "investments.check.<kind>", "investments.event.<key>"
    QString icon;
    WorthTone tone = WorthTone::Accent;
    bool filled = false;
    QString title;
    QString message;
    QString trailing;          // the mismatch's difference; empty: none
    bool offersRefresh = false; // a mismatch with banks to ask
    std::vector<std::string> refreshItemIds;
    QString reviewKey;          // an expired option's security; empty: no review
    QString eventKey;           // empty: not an event
    bool opensTransaction = false;
    QString transactionId;  // the event's ledger row; empty: none
    QString openLabel;      // "Open <title>", for an event with its row
    QString markSeenLabel;  // "Mark <title> as seen", for an event
    bool isSeen = false;

    bool operator==(const WorthRowText &) const = default;
};

// An expired option's message is told here, its day in the reader's locale, with the name of its
// security among `securities` when it is there.
std::vector<WorthRowText> worthRows(const std::vector<InvestmentCheck> &checks, const std::vector<InvestingEvent> &events,
                                    const std::vector<InvestmentSecurity> &securities = {});
// The checks and the unseen events.
int worthCount(const std::vector<InvestmentCheck> &checks, const std::vector<InvestingEvent> &events);
// "Worth a look", or "Worth a look · 4".
QString worthTitle(int count);

} // namespace fenlark::investments
