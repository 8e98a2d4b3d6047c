// The page's side panel: a spinner while the overview loads, "no longer available" without the
// selection or after a failure, and a security across accounts with its figures and placements,
// its lists under the model tester.
#include "InvestmentFixtures.h"

#include "backend/records/RecordCodec.h"
#include "features/investments/page/InvestmentsPanelModel.h"
#include "features/investments/exports/InvestmentValueHistory.h"
#include "features/investments/records/InvestmentsOverview.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <algorithm>
#include <set>

namespace fenlark::investments {
namespace {

using namespace testing;
using Content = InvestmentsPanelModel::Content;

// Drives the panel model as its host does: fill the inputs with a panel, an overview and the time,
// call show, then read the published values and lists. User actions such as sorting, stacking a
// holding or opening account details fall between two calls of show, and the tests check which of
// that state the next call keeps or drops. The overview is lent by pointer, so the test owns it,
// and each replacement is followed by another show before the panel is read again. The fixed time
// keeps expiry and date texts independent of the clock.
const QDateTime kNow(QDate(2025, 3, 13), QTime(10, 0));

// The panel a route id names, as the page opens it.
InvestmentsPanelRef panelOf(const QString &routeId)
{
    // The offsets are the prefix lengths, colon included: 8 for "account:" and 9 for "security:".
    // Other ids, the empty one among them, give a default reference, which the model shows as no
    // panel.
    if (routeId.startsWith("account:"))
        return InvestmentsPanelRef::account(routeId.mid(8));
    if (routeId.startsWith("security:"))
        return InvestmentsPanelRef::security(routeId.mid(9));
    return {};
}

// The panel over an overview it keeps alive.
struct Shown
{
    // Empty means not loaded yet and reaches the model as a null pointer. Tests declare Shown
    // before the panel, so the panel is destroyed first and the record outlives it.
    std::optional<InvestmentsOverview> overview;
    void show(InvestmentsPanelModel &panel, const QString &panelId, bool failed, const QDateTime &now)
    {
        InvestmentsPanelInputs inputs;
        inputs.panel = panelOf(panelId);
        inputs.overview = overview ? &*overview : nullptr;
        inputs.failed = failed;
        inputs.now = now;
        // Fixed to true here. Tests that need another permission, a history or a linking state
        // fill in the inputs themselves.
        inputs.canManageConnections = true;
        panel.show(std::move(inputs));
    }
};


std::optional<InvestmentsOverview> overview(const std::string &json)
{
    auto decoded = records::decode<InvestmentsOverview>(json);
    // A fixture that doesn't decode is reported with its JSON, and the caller gets nullopt in
    // place of a value.
    EXPECT_TRUE(decoded.has_value()) << json;
    return decoded.has_value() ? std::optional(decoded.value()) : std::nullopt;
}

std::string twoAccounts()
{
    const std::string vti = R"(,"tickerSymbol":"VTI","securityName":"Total Market")";
    // The accounts hold 3 and 1 shares of VTI worth 300 and 100, which match the quantity of 4 and
    // value of 400 in the combined record. Keep them in step when editing, as the 75% share
    // checked later is 300 of 400.
    const std::string a1 = accountJson("a1", "ready", R"({"_id":"h1","tickerSymbol":"VTI","securityName":"Total Market","assetClass":"funds","quantity":3,"value":300,"weight":0.3})",
                                       R"(,"institution":"Evergreen","last4":"4821")");
    const std::string a2 = accountJson("a2", "ready", R"({"_id":"h2","tickerSymbol":"VTI","assetClass":"funds","quantity":1,"value":100,"weight":0.1})");
    // OPT is listed as a security but held in neither account, so it has no placements. It expires
    // on March 12, the day before kNow.
    const std::string security = R"({"key":"VTI","tickerSymbol":"VTI","securityName":"Total Market","assetClass":"funds","quantity":4,)"
                                 R"("value":400,"weight":0.4,"accountCount":2,"gain":-12.5,"gainPercent":-0.031,"costBasis":412.5},)"
                                 R"({"key":"OPT","tickerSymbol":"OPT","assetClass":"other","quantity":1,"value":0,"weight":0,"accountCount":0,)"
                                 R"("optionExpiresOn":"2025-03-12"})";
    return overviewJson(a1 + "," + a2, {}, security);
}

TEST(InvestmentsPanelModel, ListsHoldTheModelContract)
{
    Shown shown;
    InvestmentsPanelModel panel;
    // The testers are attached before the first show, so they watch the lists fill, shrink and
    // empty. In Fatal mode a breach of the model contract ends the run at once.
    QAbstractItemModelTester figures(panel.figures(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester placements(panel.placements(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    shown.overview = overview(twoAccounts());
    shown.show(panel, "security:VTI", false, kNow);
    EXPECT_EQ(panel.figures()->rowCount(), 6);
    EXPECT_EQ(panel.placements()->rowCount(), 2);
    shown.overview = overview(twoAccounts());
    shown.show(panel, "security:OPT", false, kNow);
    EXPECT_EQ(panel.placements()->rowCount(), 0);
    shown.overview = overview(twoAccounts());
    // An empty id closes the panel, which must also clear the rows of the security shown before.
    shown.show(panel, QString(), false, kNow);
    EXPECT_EQ(panel.figures()->rowCount(), 0);
}

TEST(InvestmentsPanelModel, WhatTheHostShows)
{
    struct Case
    {
        const char *panel;
        bool loaded;
        bool failed;
        Content content;
        const char *header;
    };
    // Without an overview the failure flag decides between Loading and Missing. With one, an id it
    // doesn't contain is Missing too. The header title follows the kind of id and not the outcome,
    // so a holding that is gone still reads "Holding".
    const Case cases[] = {
        {"", true, false, Content::NoPanel, "Investment"},
        {"security:VTI", false, false, Content::Loading, "Holding"},
        {"security:VTI", false, true, Content::Missing, "Holding"},
        {"security:GONE", true, false, Content::Missing, "Holding"},
        {"account:gone", true, false, Content::Missing, "Investment"},
        {"account:a1", true, false, Content::Account, "Investment"},
        {"security:VTI", true, false, Content::Holding, "Holding"},
    };
    for (const Case &c : cases) {
        // A new overview and panel for each case, so nothing carries over from the one before.
        Shown shown;
    InvestmentsPanelModel panel;
        shown.overview = c.loaded ? overview(twoAccounts()) : std::nullopt;
    shown.show(panel, c.panel, c.failed, kNow);
        EXPECT_EQ(panel.section()->values().content, int(c.content)) << c.panel;
        EXPECT_EQ(panel.section()->values().headerTitle, c.header) << c.panel;
    }
}

TEST(InvestmentsPanelModel, ASecurityAcrossAccounts)
{
    Shown shown;
    InvestmentsPanelModel panel;
    QString opened;
    // The signal is delivered directly on the same thread, so opened is set by the time
    // openAccount returns.
    QObject::connect(&panel, &InvestmentsPanelModel::accountRequested, [&](const QString &id) { opened = id; });
    shown.overview = overview(twoAccounts());
    shown.show(panel, "security:VTI", false, kNow);
    // This reference is read only before the next show; the later checks fetch the values again.
    const InvestmentsPanelValues &v = panel.section()->values();
    EXPECT_EQ(v.title, "VTI");
    EXPECT_EQ(v.secondaryName, "Total Market");
    EXPECT_EQ(v.valueText, "$400.00");
    EXPECT_EQ(v.gainArrow, "arrow-down-right");
    EXPECT_EQ(v.gainTone, int(InvestmentsPanelModel::Tone::Negative));
    EXPECT_EQ(v.heldInHeading, "Held in 2 accounts");
    const auto &rows = panel.placementList().rows();
    EXPECT_EQ(rows[0].key, "a1") << "largest first";
    EXPECT_EQ(rows[0].subtitle, QString::fromUtf8("Evergreen · ··4821"));
    // The percentage is the account's share of this security, 300 of 400, not the security's
    // weight in the portfolio.
    EXPECT_EQ(rows[0].sharesLine, QString::fromUtf8("3 sh · 75%"));
    // Dividers separate rows, so the last one has none.
    EXPECT_TRUE(rows[0].showsDivider);
    EXPECT_FALSE(rows[1].showsDivider);
    EXPECT_FALSE(rows[0].isCurrent) << "across accounts none is the current one";
    panel.openAccount(rows[1].key);
    EXPECT_EQ(opened, "a2");

    shown.overview = overview(twoAccounts());
    shown.show(panel, "security:OPT", false, kNow);
    EXPECT_EQ(panel.section()->values().expiredLine, "Option expired in 2025");
    shown.overview = overview(twoAccounts());
    // Same option, one day earlier: expiry compares calendar days, and the option counts as
    // expired only once its day has passed.
    shown.show(panel, "security:OPT", false, QDateTime(QDate(2025, 3, 12), QTime(9, 0)));
    EXPECT_TRUE(panel.section()->values().expiredLine.isEmpty()) << "an option expiring today has not expired";
}

std::string fourteen()
{
    std::string list;
    // Gives H0 to H13 with values 100 to 113. H3 alone has a gain, of 0.04 %, and at 103 it falls
    // outside the ten largest.
    for (int i = 0; i < 14; ++i)
        list += (i ? "," : "") + holdingJson("H" + std::to_string(i), 100 + i, i == 3 ? R"(,"gainPercent":0.0004)" : "");
    return list;
}

TEST(InvestmentsPanelModel, AnAccountItsListAndAStackedHolding)
{
    Shown shown;
    InvestmentsPanelModel panel;
    QAbstractItemModelTester slices(panel.slices(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester holdings(panel.holdings(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester options(panel.sortOptions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The second account also holds H1, so stacking that holding later finds two placements.
    shown.overview = overview(overviewJson(accountJson("a1", "ready", fourteen(), R"(,"subtype":"ira","visibility":"private")") + "," +
                                           accountJson("a2", "ready", holdingJson("H1", 50))));
    shown.show(panel, "account:a1", false, kNow);
    const InvestmentAccountPanelValues &a = panel.account()->values();
    EXPECT_EQ(panel.section()->values().content, int(Content::Account));
    EXPECT_TRUE(a.isPrivate);
    EXPECT_EQ(a.holdingsTitle, QString::fromUtf8("Holdings · 14"));
    EXPECT_EQ(panel.holdings()->rowCount(), 10);
    EXPECT_EQ(a.cutNote, "Showing the 10 largest of 14 holdings. Sort to see them all.");
    EXPECT_FALSE(panel.holdingList().rows().back().showsDivider) << "the last row without a remainder";
    // Choosing a sort lifts the cut to ten, even though this one also orders by value.
    panel.chooseSort("highestValue");
    EXPECT_EQ(panel.holdings()->rowCount(), 14);
    EXPECT_TRUE(panel.account()->values().cutNote.isEmpty());
    // The search has to follow the sort. The cut list ends at H4, so H3 would not be found and the
    // iterator below would point past the end.
    const auto tiny = std::find_if(panel.holdingList().rows().begin(), panel.holdingList().rows().end(),
                                   [](const PanelHoldingRow &r) { return r.key == "H3"; });
    EXPECT_EQ(tiny->gainTone, int(InvestmentsPanelModel::Tone::Muted)) << "0.04 % reads as no change";

    // Stacking lays one holding over the account's panel: the header turns to the position and the
    // back label names the account beneath.
    panel.stackHolding("H1");
    EXPECT_TRUE(panel.account()->values().isStacked);
    EXPECT_EQ(panel.section()->values().headerTitle, "Position");
    EXPECT_EQ(panel.section()->values().headerSubtitle, "Brokerage a1");
    EXPECT_EQ(panel.section()->values().backLabel, "Back to Brokerage a1");
    EXPECT_EQ(panel.placements()->rowCount(), 2) << "held in both accounts";
    // Opened from an account, that account's own placement is marked current, unlike in a
    // security's panel. It comes first because its 101 exceeds the other account's 50.
    EXPECT_TRUE(panel.placementList().rows().front().isCurrent);
    // The account's list stays filled under the stack, with the stacked row selected.
    EXPECT_TRUE(std::any_of(panel.holdingList().rows().begin(), panel.holdingList().rows().end(),
                            [](const PanelHoldingRow &r) { return r.key == "H1" && r.isSelected; }));
    shown.show(panel, "account:a1", false, kNow);
    EXPECT_TRUE(panel.account()->values().isStacked) << "a new overview keeps the stacked holding";
    panel.unstackHolding();
    EXPECT_FALSE(panel.account()->values().isStacked);
    EXPECT_EQ(panel.sort(), InvestmentHoldingsSort::HighestValue) << "the sort outlives the stack";

    // The next overview holds only H1, so the stacked H2 no longer exists and the panel must fall
    // back to the account.
    panel.stackHolding("H2");
    shown.overview = overview(overviewJson(accountJson("a1", "ready", holdingJson("H1", 10))));
    shown.show(panel, "account:a1", false, kNow);
    EXPECT_FALSE(panel.account()->values().isStacked) << "the stacked holding went";
    panel.stackHolding("H1");
    // The stack belongs to the account it was opened from, so changing the panel's account drops
    // it, even though H1 is still in the overview.
    shown.show(panel, "account:a2", false, kNow);
    EXPECT_FALSE(panel.account()->values().isStacked) << "another account leaves it behind";
}

TEST(InvestmentsPanelModel, AnAccountsChangeAndItsConsent)
{
    Shown shown;
    InvestmentsPanelModel panel;
    QString asked;
    QObject::connect(&panel, &InvestmentsPanelModel::consentRequested, [&](const QString &item) { asked = item; });
    shown.overview = overview(overviewJson(accountJson("a1", "needs_consent")));
    // Two points for a1: from 987.5 on March 11 to 1000 on March 12 is the +$12.50 expected below,
    // and the first point's day gives the "since" text.
    const InvestmentValueHistory history{{}, {{records::Text("a1"), records::Text("Brokerage"), true,
                                               {{records::Text("2025-03-11"), 987.5}, {records::Text("2025-03-12"), 1000}}}}};
    // Filled in by hand because Shown sets neither a history nor a linking state. The inputs are
    // passed as a copy, so they can be changed and shown again.
    InvestmentsPanelInputs inputs;
    inputs.panel = InvestmentsPanelRef::account("a1");
    inputs.overview = &*shown.overview;
    inputs.history = &history;
    inputs.now = kNow;
    inputs.canManageConnections = true;
    // Reports linking for the account's own item, which is what makes the consent action busy.
    inputs.isLinking = [](const QString &item) { return item == "item_1"; };
    panel.show(inputs);
    const InvestmentAccountPanelValues &a = panel.account()->values();
    EXPECT_EQ(a.changeText, "+$12.50");
    EXPECT_EQ(a.changeTone, int(InvestmentsPanelModel::Tone::Positive));
    EXPECT_EQ(a.changeSince, "since Mar 11");
    EXPECT_EQ(a.noteAction, int(InvestmentsPanelModel::NoteAction::ShowHoldings));
    EXPECT_TRUE(a.consentBusy);
    // The request carries the id of the bank item, not of the account.
    panel.showHoldings();
    EXPECT_EQ(asked, "item_1");
    inputs.canManageConnections = false;
    panel.show(inputs);
    EXPECT_EQ(panel.account()->values().noteAction, int(InvestmentsPanelModel::NoteAction::OwnerHint));
    // Emptied first, as the id left from the earlier request would otherwise look like a new one.
    asked.clear();
    panel.showHoldings();
    EXPECT_TRUE(asked.isEmpty()) << "a member who may not manage connections asks for nothing";
}

TEST(InvestmentsPanelModel, AccountDetailsOpenOnlyForAListedAccountAndCloseWithIt)
{
    Shown shown;
    InvestmentsPanelModel panel;
    shown.overview = overview(overviewJson(accountJson("a1", "ready") + "," + accountJson("a2", "manual")));
    // Plays the facade's account list. The callback in the inputs captures it by reference, so
    // erasing an id here takes effect without rebuilding the overview.
    std::set<QString> listed{"a1", "a2"};
    const QUrl screen("qrc:/screen.qml");
    const auto show = [&](const QString &panelId, QUrl view) {
        InvestmentsPanelInputs inputs;
        inputs.panel = panelOf(panelId);
        inputs.overview = &*shown.overview;
        inputs.now = kNow;
        inputs.listsAccount = [&listed](const QString &id) { return listed.count(id) > 0; };
        inputs.detailScreen = std::move(view);
        panel.show(std::move(inputs));
    };
    // A function and not a reference, so each check reads the values as they are after the latest
    // call.
    const auto detail = [&] { return panel.account()->values().detailAccountId; };

    show("account:a1", screen);
    // Details open only when the panel shows an account, the account is listed and a screen was
    // supplied. The steps below take these conditions away one at a time.
    panel.openAccountDetail();
    EXPECT_EQ(detail(), "a1");
    EXPECT_EQ(panel.account()->values().detailScreen, screen);
    show("account:a1", screen);
    EXPECT_EQ(detail(), "a1") << "new data keeps it open";
    panel.stackHolding("h1");
    panel.unstackHolding();
    EXPECT_EQ(detail(), "a1") << "a stacked holding leaves it be";
    panel.closeAccountDetail();
    // Id and screen are cleared together, so no screen stays behind without an account.
    EXPECT_TRUE(detail().isEmpty());
    EXPECT_TRUE(panel.account()->values().detailScreen.isEmpty());

    show("account:a2", screen);
    EXPECT_EQ(panel.account()->values().noteAction, int(InvestmentsPanelModel::NoteAction::UpdateValue));
    panel.openAccountDetail(); // "Update value"
    EXPECT_EQ(detail(), "a2");
    // The overview still contains a2; leaving the list is enough to close its details.
    listed.erase("a2");
    show("account:a2", screen);
    EXPECT_TRUE(detail().isEmpty()) << "an account deleted from its screen closes it";
    panel.openAccountDetail();
    EXPECT_TRUE(detail().isEmpty()) << "an account the facade does not list opens nothing";

    show("account:a1", screen);
    panel.openAccountDetail();
    show("account:a2", screen);
    EXPECT_TRUE(detail().isEmpty()) << "another account's panel starts closed";
    // The account is listed again here, so the empty URL alone keeps the details shut.
    show("account:a1", QUrl());
    panel.openAccountDetail();
    EXPECT_TRUE(detail().isEmpty()) << "no screen without the accounts feature";
    show("security:VTI", screen);
    panel.openAccountDetail();
    EXPECT_TRUE(detail().isEmpty()) << "a holding's panel has no account";
}

} // namespace
} // namespace fenlark::investments
