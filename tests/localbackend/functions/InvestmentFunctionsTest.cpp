// The embedded backend's investment functions on the demo household: the overview's figures in
// whole cents from the stored positions and closes, agreeing with the accounts page; the checks;
// the value history of the same total; and over loopback, what owner, viewer, partner and
// neighbour each see.
#include "InboxBackendTest.h"
#include "localbackend/functions/bankconnections/BankBackfill.h"
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <map>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Rounds to the nearest cent so that amounts compare as exact integers: 19.99 * 100 is
// 1998.9999999999998 as a double and becomes 1999. A missing field reads as 0, the same as a real
// zero, so tests that care about absence check contains() as well.
qint64 cents(const QJsonValue &v) { return std::llround(v.toDouble() * 100.0); }

// Indexes a list of objects by one string field. A later entry replaces an earlier one with the
// same key, so the size counts distinct keys, not entries, and a duplicate goes missing from any
// sum over the result. Looking up an unknown key gives an empty object, whose amounts read as 0
// and flags as false.
QHash<QString, QJsonObject> byKey(const QJsonArray &list, const char *key)
{
    // QHash has no fixed order; callers that compare lists taken from it sort them first.
    QHash<QString, QJsonObject> out;
    for (const auto &v : list)
        out.insert(v.toObject().value(s(key)).toString(), v.toObject());
    return out;
}

// The demo household over loopback on 15 March 2025 (owner, viewer, partner and neighbour), and
// through the function table two days later.
class InvestmentFunctionsTest : public fixture::InboxBackendTest
{
protected:
    // The base set-up has to come first, as the lines after it already use the inherited backend.
    void SetUp() override
    {
        InboxBackendTest::SetUp();
        // Backfills then advance only when a test calls step(), which lets a test observe an
        // account while it is still pending.
        backend->bankBackfills().setAutomatic(false);
        // With zero pacing, a plain loop over step() can drain a backfill without sleeping in
        // between.
        backend->bankBackfills().setPacing({0, 0, 0});
        // Looked up by the person key, because the id is needed later to make the partner the
        // owner of a private account.
        partnerId = backend->store().select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
        partnerMember = member(partnerId);
    }

    // A Monday two days after the demo's today: Friday's closes are still fresh.
    static constexpr qint64 kNow = 1742212800000; // 2025-03-17 12:00 UTC

    // Calls the function table directly at kNow, with no loopback between. A failed call is
    // recorded and an empty object returned, so the test carries on; an ASSERT would not compile
    // here, since it needs a function returning void.
    QJsonObject query(const char *name, const QString &user = s("owner1"))
    {
        auto result = call(FunctionKind::Query, name, {}, user, kNow);
        EXPECT_TRUE(result) << name << " " << (result ? "" : result.error().message.toStdString());
        return result ? result->toObject() : QJsonObject();
    }
    QJsonObject overview(const QString &user = s("owner1")) { return query("investments:getInvestmentsOverview", user); }
    // The loopback counterpart of query(): no time is passed, so the answer is as of the backend's
    // own day, 15 March, and not kNow. Compare figures from one route only with figures from the
    // same route.
    static QJsonObject read(fixture::LoopbackMember &m, const char *name)
    {
        return ok(m.query(name), name).toObject();
    }
    // Reduces a reply to its error code for the refusal tables. A success, or no reply at all,
    // gives "(answered)", which matches no expected code; an error whose data holds no code gives
    // the empty string, so an expected "" means refused without a code.
    static QString codeOf(const std::optional<fixture::LoopbackMember::Result> &r)
    {
        if (!r || *r)
            return s("(answered)");
        return QJsonDocument::fromJson(QByteArray::fromStdString(r->error().data)).object().value(s("code")).toString();
    }
    // The id of the demo household's link to an institution, or an empty string when there is
    // none.
    QString itemOf(const char *institutionId)
    {
        for (const auto &item : backend->store().select(DocumentQuery::from(s("plaidItems")).inHousehold(demo)))
            if (item.value(s("institutionId")).toString() == s(institutionId))
                return item.value(s("_id")).toString();
        return {};
    }

    // The id is written into rows as their owner, while the member beside it makes the partner's
    // calls over loopback.
    QString partnerId;
    std::unique_ptr<fixture::LoopbackMember> partnerMember;
};

// Checks the overview three ways: each account against the accounts page, the total against the
// sum of accounts, and one brokerage's positions, weights and remainder against one another. Only
// counts, statuses and dates are written out; the amounts are derived, so the demo data can change
// its prices without breaking this.
TEST_F(InvestmentFunctionsTest, AccountsAreValuedAsTheAccountsPageShowsThemAndPositionsInWholeCents)
{
    const QJsonObject o = overview();
    const auto accounts = byKey(o.value(s("accounts")).toArray(), "name");
    // Counts distinct names, so two accounts sharing a name would fail here too.
    ASSERT_EQ(accounts.size(), 8);
    QStringList statuses;
    for (const auto &a : accounts)
        statuses.append(a.value(s("status")).toString());
    // The expected list is in alphabetical order for the same reason: the hash yields accounts in
    // no fixed order.
    statuses.sort();
    EXPECT_EQ(statuses, (QStringList{s("empty"), s("manual"), s("needs_consent"), s("needs_consent"), s("pending"), s("ready"),
                                     s("ready"), s("unavailable")}));

    // Every value is the balance the accounts page shows; the total adds them up.
    const auto pageAccounts = byKey(call(FunctionKind::Query, "accounts:getAccounts", {}, s("owner1"), kNow)->toArray(), "_id");
    // Summed as integer cents, so no rounding error builds up across the accounts.
    qint64 total = 0;
    for (const auto &a : accounts) {
        // An account the page does not know gives an empty object and so 0 cents, which fails
        // against any account with a value.
        const QJsonObject shown = pageAccounts.value(a.value(s("accountId")).toString());
        EXPECT_EQ(cents(a.value(s("value"))), cents(shown.value(s("currentBalance")))) << a.value(s("name")).toString().toStdString();
        total += cents(a.value(s("value")));
    }
    EXPECT_EQ(cents(o.value(s("totalValue"))), total);

    const QJsonObject brokerage = accounts.value(s("Index Fund Brokerage"));
    const QJsonArray holdings = brokerage.value(s("holdings")).toArray();
    ASSERT_EQ(holdings.size(), 14);
    qint64 positions = 0;
    double weights = 0;
    QSet<QString> classes;
    for (const auto &v : holdings) {
        const QJsonObject h = v.toObject();
        classes.insert(h.value(s("assetClass")).toString());
        const qint64 value = cents(h.value(s("value")));
        positions += value;
        weights += h.value(s("weight")).toDouble();
        // Compares the unrounded value, because cents() would hide a fraction: 10.004 gives 1000
        // cents, but 1000.4 is not 1000.
        EXPECT_DOUBLE_EQ(h.value(s("value")).toDouble() * 100.0, double(value)) << "whole cents";
        if (h.contains(s("price"))) {
            // The product is rounded once, at the end. Rounding the price or the quantity first
            // could shift the result by a cent or more on large positions.
            EXPECT_EQ(value, std::llround(h.value(s("quantity")).toDouble() * h.value(s("price")).toDouble() * 100.0));
        } else {
            EXPECT_EQ(value, 0) << "a position without a price counts nothing";
        }
        // A gain only beside a cost basis.
        EXPECT_EQ(h.contains(s("gain")), h.contains(s("costBasis")));
        if (h.contains(s("costBasis"))) {
            EXPECT_EQ(cents(h.value(s("gain"))), value - cents(h.value(s("costBasis"))));
        }
    }
    EXPECT_EQ(classes, (QSet<QString>{s("stocks"), s("funds"), s("bonds"), s("cash"), s("crypto"), s("other")}));
    EXPECT_EQ(cents(brokerage.value(s("holdingsValue"))), positions);
    // What the balance holds beyond the positions. With a balance of 1000.00 and positions of
    // 900.00 the rest is 100.00, and the weights add up to 0.9.
    const qint64 rest = cents(brokerage.value(s("value"))) - positions;
    // A rest of zero would let the checks on the unpriced amount and its slice pass without
    // showing anything, as a missing field also reads as 0.
    ASSERT_GT(rest, 0);
    EXPECT_EQ(cents(brokerage.value(s("unpricedValue"))), rest);
    // Weights here are shares of the account's balance, not of its positions, so they reach 1 only
    // together with the rest's own share. The tolerance covers floating-point error from adding
    // fourteen quotients.
    EXPECT_NEAR(weights + double(rest) / double(cents(brokerage.value(s("value")))), 1.0, 1e-9);
    const auto slices = byKey(brokerage.value(s("allocation")).toArray(), "assetClass");
    // The rest gets its own slice in the allocation, under an asset class that none of the
    // holdings carries.
    EXPECT_EQ(cents(slices.value(s("unpriced")).value(s("value"))), rest);
    EXPECT_EQ(brokerage.value(s("pricesAsOf")).toString(), s("2025-03-14")) << "Friday's close on Monday";
    EXPECT_FALSE(brokerage.value(s("holdingsStale")).toBool());

    // Not priced: the estimate needs positions; a manual account has no link to ask.
    const QJsonObject manual = accounts.value(s("Company Stock Plan"));
    EXPECT_FALSE(manual.value(s("synced")).toBool());
    // These two use contains() rather than a value, since a false or zero field would otherwise
    // pass for an absent one.
    EXPECT_FALSE(manual.contains(s("estimate")));
    EXPECT_FALSE(manual.contains(s("canShowHoldings")));
}

// Follows the same positions from accounts into combined securities, then uses the one retirement
// account whose positions exceed its balance and whose prices are old to check the warnings built
// from it.
TEST_F(InvestmentFunctionsTest, SecuritiesCombineAcrossAccountsAndChecksFindWhatIsWorthALook)
{
    const QJsonObject o = overview();
    const auto accounts = byKey(o.value(s("accounts")).toArray(), "name");
    const auto securities = byKey(o.value(s("securities")).toArray(), "key");
    // A security's key is its ticker when it has one and otherwise its name in lower case, each
    // behind a prefix that keeps the two kinds apart.
    const QJsonObject vti = securities.value(s("ticker:VTI"));
    EXPECT_EQ(vti.value(s("accountCount")).toInt(), 2);
    EXPECT_DOUBLE_EQ(vti.value(s("quantity")).toDouble(), 96);
    EXPECT_FALSE(securities.value(s("ticker:VNQ")).contains(s("gain"))) << "no cost basis, no gain";
    EXPECT_TRUE(securities.contains(s("name:us treasury note 4.25% 2027"))) << "known by name only";
    // Each position must land in exactly one security for the two sums to meet. A security listed
    // twice under one key would collapse in byKey and leave this sum short.
    qint64 sum = 0;
    for (const auto &sec : securities)
        sum += cents(sec.value(s("value")));
    qint64 positions = 0;
    for (const auto &a : accounts)
        positions += cents(a.value(s("holdingsValue")));
    EXPECT_EQ(sum, positions);

    const QJsonObject retirement = accounts.value(s("Evergreen 401(k)"));
    EXPECT_EQ(retirement.value(s("pricesAsOf")).toString(), s("2025-03-05")) << "priced ten days before the demo's today";
    // At kNow these prices are twelve days old, whereas the brokerage's three-day-old Friday close
    // counts as fresh.
    EXPECT_TRUE(retirement.value(s("holdingsStale")).toBool());
    // Positions above the balance leave a negative rest, so the holdings can say by how much;
    // the weights and the allocation keep to the positions.
    const qint64 over = cents(retirement.value(s("holdingsValue"))) - cents(retirement.value(s("value")));
    ASSERT_GT(over, 0);
    EXPECT_EQ(cents(retirement.value(s("unpricedValue"))), -over);
    double retirementWeights = 0;
    for (const auto &h : retirement.value(s("holdings")).toArray())
        retirementWeights += h.toObject().value(s("weight")).toDouble();
    EXPECT_NEAR(retirementWeights, 1.0, 1e-9);
    EXPECT_FALSE(byKey(retirement.value(s("allocation")).toArray(), "assetClass").contains(s("unpriced")));

    // Indexing by kind keeps one check of each kind, which is enough as long as the demo household
    // raises no second one of the kinds read below.
    const auto checks = byKey(o.value(s("checks")).toArray(), "kind");
    const QJsonObject mismatch = checks.value(s("positions_balance_mismatch"));
    EXPECT_EQ(cents(mismatch.value(s("positionsTotal"))), cents(retirement.value(s("holdingsValue"))));
    EXPECT_EQ(cents(mismatch.value(s("balancesTotal"))), cents(retirement.value(s("value"))));
    // The difference is positions minus balance, so it is positive when the positions are too
    // high.
    EXPECT_EQ(cents(mismatch.value(s("difference"))), cents(retirement.value(s("holdingsValue"))) - cents(retirement.value(s("value"))));
    EXPECT_FALSE(mismatch.value(s("positions")).toArray().isEmpty());
    EXPECT_EQ(mismatch.value(s("refreshItemIds")).toArray(), QJsonArray{retirement.value(s("itemId"))}) << "so the page offers a refresh";
    const QJsonObject option = checks.value(s("expired_option"));
    EXPECT_EQ(option.value(s("securityKey")).toString(), s("ticker:AAPL 200 CALL"));
    // ISO dates order as strings the way they order as days, so no parsing is needed.
    EXPECT_LT(option.value(s("expiresOn")).toString(), s("2025-03-15"));
    const QJsonObject stale = checks.value(s("expired_prices"));
    // Comparing the whole array also shows that no other account is reported as stale.
    EXPECT_EQ(stale.value(s("staleAccountIds")).toArray(), QJsonArray{retirement.value(s("accountId"))});
    EXPECT_EQ(stale.value(s("refreshItemIds")).toArray(), QJsonArray{retirement.value(s("itemId"))});
}

// The history is that of the total the overview shows: a point each day through today, each
// account counting its latest value as the accounts page values it, from the day it has one.
TEST_F(InvestmentFunctionsTest, TheValueHistoryEndsOnTodaysTotalAndAddsAccountsUp)
{
    // Both answers are taken at the same kNow; otherwise the last point and the overview's total
    // could belong to different days.
    const QJsonObject history = query("investments:getInvestmentValueHistory");
    const QJsonObject o = overview();
    const auto accounts = byKey(o.value(s("accounts")).toArray(), "accountId");
    const QJsonArray total = history.value(s("total")).toArray();
    ASSERT_FALSE(total.isEmpty());
    EXPECT_EQ(total.last().toObject().value(s("date")).toString(), s("2025-03-17"));
    EXPECT_EQ(cents(total.last().toObject().value(s("value"))), cents(o.value(s("totalValue"))));
    // Each account's points are kept in an ordered map, which the upper_bound search further down
    // relies on.
    std::vector<std::map<QString, qint64>> series;
    for (const auto &v : history.value(s("accounts")).toArray()) {
        const QJsonObject a = v.toObject();
        const QJsonObject summary = accounts.value(a.value(s("accountId")).toString());
        ASSERT_FALSE(summary.isEmpty());
        std::map<QString, qint64> points;
        // Starts as a null string, which sorts before any date, so the first point passes. The
        // strict comparison then rejects a repeated day as well as one out of order.
        QString before;
        for (const auto &p : a.value(s("points")).toArray()) {
            EXPECT_LT(before, p.toObject().value(s("date")).toString()) << "days ascending, once each";
            before = p.toObject().value(s("date")).toString();
            points[before] = cents(p.toObject().value(s("value")));
        }
        // Stops here because rbegin() on an empty map must not be dereferenced.
        ASSERT_FALSE(points.empty()) << a.value(s("name")).toString().toStdString();
        EXPECT_EQ(points.rbegin()->second, cents(summary.value(s("value")))) << a.value(s("name")).toString().toStdString();
        series.push_back(std::move(points));
    }
    // The walk starts at the first day the total itself reports and expects one point for each
    // calendar day from there, across month ends as well.
    QDate day = QDate::fromString(total.first().toObject().value(s("date")).toString(), Qt::ISODate);
    for (const auto &p : total) {
        const QString key = day.toString(Qt::ISODate);
        ASSERT_EQ(p.toObject().value(s("date")).toString(), key) << "a point every day";
        qint64 sum = 0;
        // upper_bound finds the first point after the day, and the one before it is the latest
        // value known by then. With points on 1 March (100) and 5 March (120), 4 March counts 100.
        // On 28 February the search returns begin(), so the account adds nothing yet.
        for (const auto &points : series)
            if (auto it = points.upper_bound(key); it != points.begin())
                sum += std::prev(it)->second;
        // An ASSERT, so one wrong day ends the test and does not repeat itself for every day that
        // follows.
        ASSERT_EQ(cents(p.toObject().value(s("value"))), sum) << key.toStdString();
        day = day.addDays(1);
    }
    const auto names = byKey(history.value(s("accounts")).toArray(), "name");
    EXPECT_TRUE(names.value(s("Company Stock Plan")).value(s("observed")).toBool());
    EXPECT_GE(names.value(s("Company Stock Plan")).value(s("points")).toArray().size(), 12) << "its recorded values";
}

// Positions tell what an account holds, not what it is worth: a quantity the bank reports today
// changes no value of the history, nor a month's start.
TEST_F(InvestmentFunctionsTest, ANewQuantityChangesNoValue)
{
    // The start of February is read from a different function than the history, so the two uses of
    // past values are checked separately.
    const auto februaryStart = [&] {
        return cents(call(FunctionKind::Query, "investing:getMonthlyInvesting", {{s("month"), s("2025-02")}}, s("owner1"), kNow)
                         ->toObject().value(s("startValue")));
    };
    const QJsonObject before = query("investments:getInvestmentValueHistory");
    const qint64 startBefore = februaryStart();
    // The lambda is called on the spot, so that one return leaves all the nested loops. An empty
    // object means the position was not found, which the ASSERT below catches.
    const QJsonObject vti = [&] {
        for (const auto &v : overview().value(s("accounts")).toArray())
            if (v.toObject().value(s("name")).toString() == s("Index Fund Brokerage"))
                for (const auto &h : v.toObject().value(s("holdings")).toArray())
                    if (h.toObject().value(s("tickerSymbol")).toString() == s("VTI"))
                        return h.toObject();
        return QJsonObject();
    }();
    ASSERT_FALSE(vti.isEmpty());
    backend->server().write([&] {
        const QString position = vti.value(s("_id")).toString();
        // Taken from the store and not from the overview, because the patch needs the row's own
        // asOf and earlier fields.
        const QJsonObject was = *backend->store().get(s("investmentHoldings"), position);
        QJsonArray earlier = was.value(s("earlier")).toArray();
        // The old quantity and its date are added to the earlier list before the patch replaces
        // them, so the row still tells what was held on which day.
        earlier.append(QJsonObject{{s("asOf"), was.value(s("asOf"))}, {s("quantity"), was.value(s("quantity"))}});
        backend->store().patch(s("investmentHoldings"), position,
                               {{s("quantity"), was.value(s("quantity")).toDouble() + 10}, {s("asOf"), s("2025-03-17")}, {s("earlier"), earlier}});
    });
    // Compares the whole answer, so a change to any point of any account fails, not just one to
    // the total.
    EXPECT_EQ(query("investments:getInvestmentValueHistory"), before);
    EXPECT_EQ(februaryStart(), startBefore);
}

// Over loopback: the household's members see its shared investment accounts, who linked a bank
// alone may show its holdings, a private account is its owner's alone, and the neighbours see none.
TEST_F(InvestmentFunctionsTest, EachCallerSeesWhatIsTheirs)
{
    auto &db = backend->store();
    const QString roth = id("accounts", "Evergreen Roth IRA");
    // The partner keeps the Roth IRA, with a position, to themselves.
    backend->server().write([&] {
        db.patch(s("accounts"), roth, {{s("visibility"), s("private")}, {s("ownerUserId"), partnerId}});
        // Any security of the household will do, as only the account's privacy matters here.
        const QString security = db.select(DocumentQuery::from(s("investmentSecurities")).inHousehold(demo)).first().value(s("_id")).toString();
        db.insert(s("investmentHoldings"), {{s("householdId"), demo}, {s("accountId"), roth}, {s("securityId"), security}, {s("quantity"), 3.0}});
    });
    // One caller with what they should see: the private Roth IRA, and whether they may show
    // holdings for the Harbor link and for the Evergreen link.
    struct Case {
        const char *who;
        fixture::LoopbackMember *member;
        bool seesRoth;
        bool showsHarbor, showsEvergreen;
    };
    const Case cases[] = {
        {"owner, who linked Harbor", owner.get(), false, true, false},
        {"viewer", viewer.get(), false, false, false},
        {"partner, who linked Evergreen", partnerMember.get(), true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who);
        const QJsonObject o = read(*c.member, "investments:getInvestmentsOverview");
        const auto accounts = byKey(o.value(s("accounts")).toArray(), "name");
        EXPECT_EQ(accounts.contains(s("Evergreen Roth IRA")), c.seesRoth);
        // An absent flag reads as false, so this covers both an account without the flag and one
        // that says no. Index Fund Brokerage stands for the Evergreen link on the next line.
        EXPECT_EQ(accounts.value(s("Harbor Self-Directed")).value(s("canShowHoldings")).toBool(), c.showsHarbor);
        EXPECT_EQ(accounts.value(s("Index Fund Brokerage")).value(s("canShowHoldings")).toBool(), c.showsEvergreen);
        qint64 positions = 0, combined = 0, total = 0;
        for (const auto &a : accounts) {
            positions += cents(a.value(s("holdingsValue")));
            total += cents(a.value(s("value")));
        }
        for (const auto &v : o.value(s("securities")).toArray())
            combined += cents(v.toObject().value(s("value")));
        // The Roth position was just added, so if it were combined into the securities of someone
        // who cannot see the account, this sum would exceed the positions of the accounts listed.
        EXPECT_EQ(combined, positions) << "no position of an unseen account counts";
        EXPECT_EQ(cents(o.value(s("totalValue"))), total);
        const QJsonObject history = read(*c.member, "investments:getInvestmentValueHistory");
        EXPECT_EQ(byKey(history.value(s("accounts")).toArray(), "accountId").contains(roth), c.seesRoth);
    }
    // A household with nothing to show gets an ordinary, empty answer and not an error.
    const QJsonObject theirs = read(*neighbour, "investments:getInvestmentsOverview");
    EXPECT_EQ(theirs.value(s("totalValue")).toDouble(), 0.0);
    EXPECT_TRUE(theirs.value(s("accounts")).toArray().isEmpty());
    EXPECT_TRUE(theirs.value(s("securities")).toArray().isEmpty());
    EXPECT_TRUE(read(*neighbour, "investments:getInvestmentValueHistory").value(s("total")).toArray().isEmpty());
}

// Sharing holdings is the consent of who linked the bank, given on the bank's page; the sync
// after it turns the link's accounts pending, and the staged backfill brings their positions.
TEST_F(InvestmentFunctionsTest, HoldingsConsentIsTheLinkersAndBringsTheBanksPositions)
{
    // The owner linked Harbor and the partner linked Evergreen, which gives the refusals below a
    // link of one's own and a link of somebody else's.
    const QString harbor = itemOf("ins_harbor"), evergreen = itemOf("ins_evergreen");
    // An empty item leaves itemId out altogether, which makes the case of consent without a link.
    const auto consent = [](const QString &item) {
        QJsonObject args{{s("platform"), s("web")}, {s("consentInvestments"), true}};
        if (!item.isEmpty())
            args.insert(s("itemId"), item);
        return args;
    };
    const auto afterConsent = [](const QString &item) { return QJsonObject{{s("itemId"), item}, {s("afterInvestmentsConsent"), true}}; };
    struct Refusal {
        const char *what;
        fixture::LoopbackMember *who;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // Within the household the wrong person gets FORBIDDEN. The neighbours get NOT_FOUND, the same
    // answer as for a link that does not exist, so they learn nothing about whether it does.
    const Refusal refusals[] = {
        {"a viewer's consent", viewer.get(), "plaid:createLinkToken", consent(harbor), "FORBIDDEN"},
        {"consent to the partner's link", owner.get(), "plaid:createLinkToken", consent(evergreen), "FORBIDDEN"},
        {"the partner's consent to the owner's link", partnerMember.get(), "plaid:createLinkToken", consent(harbor), "FORBIDDEN"},
        {"the neighbours' consent", neighbour.get(), "plaid:createLinkToken", consent(harbor), "NOT_FOUND"},
        {"consent without a link", owner.get(), "plaid:createLinkToken", consent({}), "NOT_FOUND"},
        {"an unknown link", owner.get(), "plaid:createLinkToken", consent(s("plaidItems|nope")), "NOT_FOUND"},
        {"a sync before the consent", owner.get(), "plaid:requestSync", afterConsent(harbor), "CONSENT_REQUIRED"},
        {"a viewer's sync", viewer.get(), "plaid:requestSync", afterConsent(harbor), "FORBIDDEN"},
        {"the partner's sync of the owner's link", partnerMember.get(), "plaid:requestSync", afterConsent(harbor), "FORBIDDEN"},
        {"the neighbours' sync", neighbour.get(), "plaid:requestSync", afterConsent(harbor), "NOT_FOUND"},
    };
    // Reads the overview afresh on each call, so it shows the status at that moment.
    const auto statusOf = [&](const char *name) {
        const auto accounts = byKey(read(*owner, "investments:getInvestmentsOverview").value(s("accounts")).toArray(), "name");
        return accounts.value(s(name)).value(s("status")).toString();
    };
    for (const auto &r : refusals)
        EXPECT_EQ(codeOf(r.who->act(r.function, r.args)), s(r.code)) << r.what;
    // After all the refusals the account still waits for consent, so none of them changed its
    // state on the way.
    EXPECT_EQ(statusOf("Harbor Self-Directed"), s("needs_consent"));

    const QString link = ok(owner->act("plaid:createLinkToken", consent(harbor)), "consent token").toString();
    // Filled inside the write. The two assertions after it tell a write that failed from a sign-in
    // that was not accepted. The time passed is exactly two days before kNow, noon on the
    // loopback's 15 March.
    std::optional<QString> signedIn;
    ASSERT_TRUE(backend->server().write([&] { signedIn = completeLinkSession(backend->store(), link, s("ins_harbor"), 1742040000000); }));
    ASSERT_TRUE(signedIn.has_value());
    // The same call was refused with CONSENT_REQUIRED in the table above; only the completed
    // sign-in lies between.
    const QJsonObject sync = ok(owner->act("plaid:requestSync", afterConsent(harbor)), "sync").toObject();
    EXPECT_TRUE(sync.value(s("scheduled")).toBool());
    // Can be seen only because automatic backfills are off and nothing has been stepped yet.
    EXPECT_EQ(statusOf("Harbor Self-Directed"), s("pending"));
    // The body is empty because step() does the work in the condition; the loop ends once it no
    // longer returns a positive number.
    while (backend->bankBackfills().step() > 0) {
    }
    const auto accounts = byKey(read(*owner, "investments:getInvestmentsOverview").value(s("accounts")).toArray(), "name");
    const QJsonObject arrived = accounts.value(s("Harbor Self-Directed"));
    EXPECT_EQ(arrived.value(s("status")).toString(), s("ready"));
    EXPECT_EQ(arrived.value(s("holdings")).toArray().size(), 3);
    EXPECT_GT(cents(arrived.value(s("holdingsValue"))), 0);
    EXPECT_EQ(accounts.value(s("Harbor College 529")).value(s("status")).toString(), s("empty")) << "only accounts that waited";
    EXPECT_EQ(accounts.value(s("Evergreen Roth IRA")).value(s("status")).toString(), s("needs_consent")) << "another link's";
    EXPECT_TRUE(ok(owner->query("bankBackfill:getProgress", {{s("itemId"), harbor}}), "progress").isNull())
        << "the bank link's progress knows no holdings run";

    // A later sync, a price refresh, schedules nothing.
    const QJsonObject refresh = ok(owner->act("plaid:requestSync", {{s("itemId"), harbor}}), "refresh").toObject();
    // Consent has already been given and its positions fetched, so this sync starts no backfill
    // and tells the caller how long to wait instead.
    EXPECT_FALSE(refresh.value(s("scheduled")).toBool());
    EXPECT_TRUE(refresh.contains(s("retryAfterMs")));
}

// A month of investing from the ledger's investment rows: last month's trades and money moved,
// this month's fees, each event under a key that stays, the household's seen marks, and who may
// mark one.
TEST_F(InvestmentFunctionsTest, AMonthOfInvestingComesFromItsLedgerRowsAndItsEventsKeepTheirKeys)
{
    // Empty arguments ask for the current month, which over loopback is March 2025.
    const auto month = [&](fixture::LoopbackMember &who, const QJsonObject &args) {
        return ok(who.query("investing:getMonthlyInvesting", args), "month").toObject();
    };
    const QJsonObject february = month(*owner, {{s("month"), s("2025-02")}});
    EXPECT_TRUE(february.value(s("hasInvestments")).toBool());
    struct Sum {
        const char *key;
        qint64 cents;
    };
    // Amounts in cents. Net invested is contributions less withdrawals: 170000 - 150000 = 20000.
    for (const Sum &sum : {Sum{"contributions", 170000}, Sum{"withdrawals", 150000}, Sum{"netInvested", 20000}, Sum{"dividends", 0},
                           Sum{"fees", 250}, Sum{"bought", 170000}, Sum{"sold", 150000}})
        EXPECT_EQ(cents(february.value(s(sum.key))), sum.cents) << sum.key;
    // Without this the equations below could pass on absent fields, since each would read as 0.
    ASSERT_TRUE(february.contains(s("startValue")) && february.contains(s("endValue")));
    EXPECT_EQ(cents(february.value(s("valueChange"))), cents(february.value(s("endValue"))) - cents(february.value(s("startValue"))));
    // The market's part is what remains of the change in value after the 200.00 net paid in: if
    // the value rose by 500.00, the market would account for 300.00.
    EXPECT_EQ(cents(february.value(s("marketChange"))), cents(february.value(s("valueChange"))) - 20000);
    const auto events = byKey(february.value(s("events")).toArray(), "kind");
    // Three different kinds, as byKey keeps one event of each.
    EXPECT_EQ(events.keys().size(), 3);
    // Already marked in the demo data; it is the first of the two marks counted near the end of
    // this test.
    EXPECT_TRUE(events.value(s("large_purchase")).value(s("seen")).toBool());
    for (const char *kind : {"large_sale", "withdrawal"}) {
        const QJsonObject e = events.value(s(kind));
        EXPECT_FALSE(e.value(s("seen")).toBool()) << kind;
        const auto row = backend->store().get(s("transactions"), e.value(s("transactionId")).toString());
        ASSERT_TRUE(row) << kind << ": its ledger row";
        EXPECT_EQ(row->value(s("type")).toString(), s("Investment"));
        EXPECT_EQ(e.value(s("accountName")).toString(), s("Index Fund Brokerage"));
    }
    // Compares the events whole, so their order, keys and seen marks must also be the same for the
    // viewer.
    EXPECT_EQ(month(*viewer, {{s("month"), s("2025-02")}}).value(s("events")), february.value(s("events"))) << "the same keys for everyone";

    // This month, the current one when none is named: a fee never charged before, and fees up.
    const QJsonObject march = month(*owner, {});
    EXPECT_EQ(march.value(s("month")).toString(), s("2025-03"));
    const auto marchEvents = byKey(march.value(s("events")).toArray(), "kind");
    EXPECT_EQ(marchEvents.keys().size(), 2);
    ASSERT_TRUE(marchEvents.contains(s("new_fee")) && marchEvents.contains(s("fees_up")));
    EXPECT_EQ(cents(marchEvents.value(s("fees_up")).value(s("amount"))), cents(march.value(s("fees"))));

    // An event's key is its kind, a colon and the id of its ledger row. The refusals below reuse
    // this one with parts exchanged.
    const QString newFee = marchEvents.value(s("new_fee")).value(s("key")).toString();
    // Any Expense row of the month will do; the last one found is kept.
    QString expense;
    for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).inMonth(s("2025-03"))))
        if (t.value(s("type")).toString() == s("Expense"))
            expense = t.value(s("_id")).toString();
    const auto mark = [](const QString &key) { return QJsonObject{{s("key"), key}}; };
    struct Refusal {
        const char *what;
        fixture::LoopbackMember *who;
        QJsonObject args;
        const char *code;
    };
    // The last three keep one half of a key valid and spoil the other, or spoil its length. The
    // overlong key is refused without a code, hence the empty string, where the other bad keys get
    // NOT_FOUND.
    const Refusal refusals[] = {
        {"a viewer's mark", viewer.get(), mark(newFee), "FORBIDDEN"},
        {"the neighbours' mark", neighbour.get(), mark(newFee), "NOT_FOUND"},
        {"an unknown row", owner.get(), mark(s("new_fee:transactions|nope")), "NOT_FOUND"},
        {"a row that is no investment", owner.get(), mark(s("withdrawal:") + expense), "NOT_FOUND"},
        {"a kind of no event", owner.get(), mark(s("bogus") + newFee.mid(newFee.indexOf(u':'))), "NOT_FOUND"},
        {"a key too long", owner.get(), mark(QString(201, u'k')), ""},
    };
    for (const auto &r : refusals)
        EXPECT_EQ(codeOf(r.who->mutate("investing:markInvestingEventSeen", r.args)), s(r.code)) << r.what;
    EXPECT_EQ(codeOf(owner->query("investing:getMonthlyInvesting", {{s("month"), s("2025-13")}})), s("INVALID_MONTH"));

    const QString key = marchEvents.value(s("new_fee")).value(s("key")).toString();
    // Marking again must succeed and change nothing; the count below would be 3 if a second row
    // were written.
    for (int twice = 0; twice < 2; ++twice)
        ok(owner->mutate("investing:markInvestingEventSeen", mark(key)), "mark");
    EXPECT_TRUE(byKey(month(*viewer, {}).value(s("events")).toArray(), "key").value(key).value(s("seen")).toBool()) << "seen by the household";
    // One mark came with the demo data and one was made here, so the refused attempts left no
    // marks either.
    EXPECT_EQ(backend->store().count(DocumentQuery::from(s("investingEventMarks")).inHousehold(demo)), 2) << "one mark a key";

    const QJsonObject theirs = month(*neighbour, {{s("month"), s("2025-02")}});
    EXPECT_FALSE(theirs.value(s("hasInvestments")).toBool());
    EXPECT_TRUE(theirs.value(s("events")).toArray().isEmpty());
}

// A month named plainly or not at all; one still to come has no values; the keys of events a
// month does not have, and those of another member's private account, are not found; the partner,
// a writer, marks their own.
TEST_F(InvestmentFunctionsTest, AMonthIsCheckedAndEachMemberMarksOnlyTheEventsTheySee)
{
    // The month is a QJsonValue so that the table can also hold a number and a null.
    struct Named {
        QJsonValue month;
        const char *code;
    };
    // Text in the wrong form or with an impossible month is refused as INVALID_MONTH; the full
    // date, the number and the null are refused without a code. Null is therefore not the same as
    // leaving the month out, which asks for the current one.
    for (const Named &n : {Named{s("2025-1"), "INVALID_MONTH"}, Named{s("2025-00"), "INVALID_MONTH"}, Named{s("abcd-ef"), "INVALID_MONTH"},
                           Named{s("2025-02-01"), ""}, Named{202502, ""}, Named{QJsonValue::Null, ""}})
        EXPECT_EQ(codeOf(owner->query("investing:getMonthlyInvesting", {{s("month"), n.month}})), s(n.code))
            << QJsonDocument(QJsonArray{n.month}).toJson().toStdString();
    const QJsonObject april = ok(owner->query("investing:getMonthlyInvesting", {{s("month"), s("2025-04")}}), "april").toObject();
    EXPECT_TRUE(april.value(s("events")).toArray().isEmpty());
    // Checked by presence, because a missing value and a value of zero mean different things here:
    // there is nothing to know yet.
    EXPECT_FALSE(april.contains(s("startValue")) || april.contains(s("endValue")) || april.contains(s("marketChange")));
    EXPECT_EQ(cents(april.value(s("contributions"))), 0);
    // A month before any recorded value leaves the same two fields out, just as one still to come
    // does.
    const QJsonObject early = ok(owner->query("investing:getMonthlyInvesting", {{s("month"), s("2020-01")}}), "before the history").toObject();
    EXPECT_FALSE(early.contains(s("startValue")) || early.contains(s("endValue")));

    // The partner keeps the Roth IRA to themselves and took money out of it in February.
    const QString roth = id("accounts", "Evergreen Roth IRA");
    // Declared outside the write so that the new row's id outlives it.
    QString withdrawal, fee;
    backend->server().write([&] {
        auto &db = backend->store();
        db.patch(s("accounts"), roth, {{s("visibility"), s("private")}, {s("ownerUserId"), partnerId}});
        withdrawal = db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), roth}, {s("type"), s("Investment")},
                                                   {s("investmentKind"), s("withdrawal")}, {s("amount"), -400.0},
                                                   {s("description"), s("Withdrawal to checking")}, {s("date"), s("2025-02-12")},
                                                   {s("month"), s("2025-02")}, {s("categoryId"), s("")}});
    });
    // A real fee row of February, used below under kinds that do not fit it.
    for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).inMonth(s("2025-02"))))
        if (t.value(s("investmentKind")).toString() == s("fee"))
            fee = t.value(s("_id")).toString();
    ASSERT_FALSE(fee.isEmpty());
    const QString theirs = s("withdrawal:") + withdrawal;
    const auto februaryOf = [&](fixture::LoopbackMember &who) {
        return ok(who.query("investing:getMonthlyInvesting", {{s("month"), s("2025-02")}}), "february").toObject();
    };
    const QJsonObject owners = februaryOf(*owner), partners = februaryOf(*partnerMember);
    // The 400.00 taken from the private account counts for the partner alone: 150000 cents for the
    // owner, 150000 + 40000 = 190000 for the partner.
    EXPECT_EQ(cents(owners.value(s("withdrawals"))), 150000);
    EXPECT_FALSE(byKey(owners.value(s("events")).toArray(), "key").contains(theirs));
    EXPECT_EQ(cents(partners.value(s("withdrawals"))), 190000);
    EXPECT_TRUE(byKey(partners.value(s("events")).toArray(), "key").contains(theirs));

    const auto mark = [](const QString &key) { return QJsonObject{{s("key"), key}}; };
    struct Refusal {
        const char *what;
        fixture::LoopbackMember *who;
        QString key;
    };
    // A fees_up key names a month and not a row. Each of these keys gets the same NOT_FOUND, so
    // the owner cannot tell the partner's private event from one that does not exist.
    const Refusal refusals[] = {
        {"another member's private account", owner.get(), theirs},
        {"a fee as a large sale", owner.get(), s("large_sale:") + fee},
        {"fees that did not go up", owner.get(), s("fees_up:2025-02")},
        {"fees of a month with none", owner.get(), s("fees_up:2020-01")},
        {"no kind", owner.get(), s(":") + fee},
        {"no colon", owner.get(), fee},
    };
    for (const auto &r : refusals)
        EXPECT_EQ(codeOf(r.who->mutate("investing:markInvestingEventSeen", mark(r.key))), s("NOT_FOUND")) << r.what;
    ok(partnerMember->mutate("investing:markInvestingEventSeen", mark(theirs)), "the partner's mark");
    EXPECT_TRUE(byKey(februaryOf(*partnerMember).value(s("events")).toArray(), "key").value(theirs).value(s("seen")).toBool());
}

// A fee is new when no fee of the three months before was called the same, in any case: a fee of
// the month before those, or a row of another kind under the name, leaves it new; a mark of the
// month is open to each new one.
TEST_F(InvestmentFunctionsTest, AFeeIsNewAgainstTheFeesOfTheThreeMonthsBefore)
{
    QString account;
    // The ids of January's rows, to check that an event points at the fee of that month and not at
    // an earlier one of the same name.
    QHash<QString, QString> monthRows; // id by description
    backend->server().write([&] {
        auto &db = backend->store();
        // A separate account, so that the events of these rows can be told apart by its name from
        // those the demo's own fees raise.
        account = db.insert(s("accounts"), {{s("householdId"), demo}, {s("name"), s("Fee Brokerage")}, {s("type"), s("Investment")},
                                            {s("isActive"), true}, {s("visibility"), s("shared")}, {s("openingBalance"), 0.0},
                                            {s("openingBalanceDate"), s("2024-01-01")}});
        // Every row has the same amount, so that only the day, the kind and the description can
        // decide whether a fee is new. The month is cut from the day, "2024-10-01" giving
        // "2024-10", so the two always agree.
        const auto row = [&](const char *day, const char *kind, const QString &description) {
            return db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), account}, {s("type"), s("Investment")},
                                                 {s("investmentKind"), s(kind)}, {s("amount"), -3.0}, {s("description"), description},
                                                 {s("date"), s(day)}, {s("month"), s(day).left(7)}, {s("categoryId"), s("")}});
        };
        // A description that reads like a stored field. On a buy it must not make the row count as
        // a fee, as it would if rows were told apart by searching their text.
        const QString asWritten = s(R"("investmentKind":"fee")");
        struct Earlier {
            const char *day, *kind;
            QString description;
        };
        // For January the window runs from 1 October to 31 December 2024. The custody fee lies on
        // its first day and the old fee one day before it; the advisory fee differs only in case;
        // two rows are buys; the later fee falls after January and so cannot make January's known.
        for (const Earlier &e : {Earlier{"2024-10-01", "fee", s("Custody fee")}, Earlier{"2024-11-10", "fee", s("ADVISORY FEE")},
                                 Earlier{"2024-09-30", "fee", s("Old fee")}, Earlier{"2024-12-03", "buy", s("Wire fee")},
                                 Earlier{"2024-12-04", "buy", asWritten}, Earlier{"2025-02-01", "fee", s("Later fee")}})
            row(e.day, e.kind, e.description);
        // Six fees on one day. Custody and advisory are known from the window, which leaves four
        // to be reported as new.
        for (const QString &d : {s("custody fee"), s("Advisory fee"), s("Old fee"), s("Wire fee"), asWritten, s("Later fee")})
            monthRows.insert(d, row("2025-01-20", "fee", d));
    });
    const QJsonObject january = ok(owner->query("investing:getMonthlyInvesting", {{s("month"), s("2025-01")}}), "january").toObject();
    QStringList fresh;
    for (const auto &v : january.value(s("events")).toArray()) {
        const QJsonObject e = v.toObject();
        // Passes over other kinds of event and any new fees of the demo's own accounts.
        if (e.value(s("kind")).toString() != s("new_fee") || e.value(s("accountName")).toString() != s("Fee Brokerage"))
            continue;
        fresh.append(e.value(s("detail")).toString());
        EXPECT_EQ(e.value(s("transactionId")).toString(), monthRows.value(e.value(s("detail")).toString()));
        // Several new fees can fall in one month, and each must accept a mark under its own key.
        ok(owner->mutate("investing:markInvestingEventSeen", {{s("key"), e.value(s("key"))}}), "a new fee's mark");
    }
    // Sorted so that the order of the events does not matter; the quotation mark sorts before the
    // letters, which puts that description first.
    fresh.sort();
    EXPECT_EQ(fresh, (QStringList{s(R"("investmentKind":"fee")"), s("Later fee"), s("Old fee"), s("Wire fee")}));
}

} // namespace
} // namespace fenlark::localbackend
