// The assistant's replies over loopback: the fixed responder's figures against plain SQL over the
// stored rows, each as its asker may see them; a reply streamed on the test's clock, at most one
// write a frame, and a reply a killed backend left live failed at the next start; the refusals
// of a question; proposal cards applied, undone and dismissed only by a role that may write,
// skipping what changed or sits in a sealed month; reminders and memories kept from the chat.
#include "AssistantHouseholdTest.h"

#include "localbackend/functions/assistant/Proposals.h"

#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;
using assistant::idOf;

// One category's spending from its lines, as plain SQL reads the stored rows: money out on
// expenses less refunds, transfers neither, a split counted per line, the accounts the asker
// may not see left out (another member's private ones; one private to nobody named is the first
// owner's).
constexpr const char *kCategorySpentSql = R"(
WITH hidden AS (
  SELECT a.id FROM documents a
  WHERE a.tbl = 'accounts' AND a.household = ?1 AND json_extract(a.body, '$.visibility') = 'private'
    AND coalesce(json_extract(a.body, '$.ownerUserId'),
                 (SELECT json_extract(m.body, '$.userId') FROM documents m WHERE m.tbl = 'members' AND m.household = ?1
                    AND json_extract(m.body, '$.role') = 'owner' ORDER BY m.rowid LIMIT 1)) <> ?5),
t AS (
  SELECT body, json_extract(body, '$.type') AS type, coalesce(json_extract(body, '$.isTransfer'), 0) AS transfer,
         coalesce(json_extract(body, '$.isCategorySplit'), 0) AND coalesce(json_array_length(body, '$.categoryLines'), 0) > 0 AS split
  FROM documents WHERE tbl = 'transactions' AND household = ?1 AND day >= ?2 AND day <= ?3
    AND (account IS NULL OR account NOT IN (SELECT id FROM hidden))),
lines AS (
  SELECT type, transfer, json_extract(body, '$.categoryId') AS category, json_extract(body, '$.amount') AS amount FROM t WHERE NOT split
  UNION ALL
  SELECT t.type, t.transfer, json_extract(l.value, '$.categoryId'), json_extract(l.value, '$.amount')
  FROM t, json_each(t.body, '$.categoryLines') l WHERE t.split)
SELECT total(CASE WHEN NOT transfer AND type IN ('Expense', 'Refund/Return') THEN round(-amount * 100) ELSE 0 END)
FROM lines WHERE category = ?4)";

// Tests built on this fixture ask a question over the loopback, then hold the reply against the
// stored rows. The helpers below read the store directly, past the backend's query functions, so a
// figure that the reply and a page both got wrong would still show up.
class AssistantReplyTest : public fixture::AssistantHouseholdTest
{
protected:
    // Days are bound and compared as text, so "2025-02-31" is a good upper bound for February
    // although no such day exists: "2025-02-28" sorts before it and "2025-03-01" after. The asker
    // goes in as ?5 and decides which private accounts are left out. An Expense of -42.50 adds
    // 4250 and a refund of 10.00 takes off 1000, giving 3250.
    qint64 sqlSpent(const QString &category, const char *from, const char *to, const QString &asker)
    {
        qint64 cents = 0;
        // The query is an aggregate without GROUP BY, so it yields one row even when nothing
        // matches, and total() then gives 0.0 where sum() would give NULL. Each line is rounded to
        // whole cents before the sum, so the cast to an integer drops no fraction.
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            SqliteStatement st = r.db.prepare(kCategorySpentSql);
            st.bind(1, demo).bind(2, s(from)).bind(3, s(to)).bind(4, category).bind(5, asker);
            if (st.step() == SqliteStatement::Step::Row)
                cents = qint64(st.real(0));
        });
        return cents;
    }
    // The first dollar amount of a reply's text, in cents.
    static qint64 centsIn(const QString &text)
    {
        const auto m = QRegularExpression(s("\\$([\\d,]+\\.\\d\\d)")).match(text);
        return m.hasMatch() ? std::llround(QString(m.captured(1)).remove(u',').toDouble() * 100) : -1;
    }
    // A missing row comes back as an empty object, so a field read from it is an empty value and
    // the comparison using it fails instead of the test crashing.
    QJsonObject doc(const QString &table, const QString &id) { return backend->store().get(table, id).value_or(QJsonObject()); }
    // Finds the reply still being streamed in a thread. Once the reply has finished or failed this
    // returns an empty object, so a test that needs the message's id must take it while the reply
    // is live.
    QJsonObject liveOf(const QString &thread)
    {
        for (const auto &m : backend->store().select(DocumentQuery::from(kAssistantMessages).where(DocumentKey::Parent, thread)))
            if (m.value(s("status")).toString() == s("live"))
                return m;
        return {};
    }
    // The last proposal item of the conversation, or an empty object when there is none; a test
    // reading the id of an empty card gets an empty string.
    static QJsonObject card(const QJsonObject &conversation)
    {
        const QJsonArray cards = itemsOfKind(conversation, "proposal");
        return cards.isEmpty() ? QJsonObject() : cards.last().toObject();
    }
};

TEST_F(AssistantReplyTest, SpendingAnswersEqualThePlainSumOfWhatEachAskerSees)
{
    // On the partner's private account: the partner's answer counts it, the owner's does not.
    addRow(demo, account("Jordan's Checking"), "Expense", -42.5, "2025-02-10", {{s("categoryId"), category[s("Groceries")]}});
    // A member who has not consented is refused with INTELLIGENCE_CONSENT, so the partner has to
    // agree before the loop below can ask as them.
    consent(*partner);
    struct Case {
        const char *question, *category, *from, *to;
    };
    // The ranges are worked out by hand for a today of March 15, 2025. "Last month" is February,
    // "this year" runs up to the current month, and "the last 3 months" are the three full months
    // before this one, December to February, with March left out.
    const std::vector<Case> cases = {
        {"How much did I spend on groceries last month?", "Groceries", "2025-02-01", "2025-02-31"},
        {"What did we spend on dining out this month", "Dining Out", "2025-03-01", "2025-03-31"},
        {"How much have I spent on groceries this year?", "Groceries", "2025-01-01", "2025-03-31"},
        {"how much did we spend on fuel over the last 3 months", "Fuel", "2024-12-01", "2025-02-31"},
        {"Spending on utilities in January?", "Utilities", "2025-01-01", "2025-01-31"},
    };
    // Both members ask the same questions, each in a thread of their own, since a thread belongs
    // to the person who started it. The user id goes to the SQL so that the expected figure hides
    // the same accounts.
    for (const auto &[who, user] : {std::pair{owner.get(), s("owner1")}, std::pair{partner.get(), partnerId}}) {
        const QString thread = startThread(*who);
        for (const auto &c : cases) {
            const QJsonObject reply = lastReply(ask(*who, thread, s(c.question)));
            const qint64 expected = sqlSpent(category[s(c.category)], c.from, c.to, user);
            // Without this a reply of "$0.00" would match a query that found no rows, and the case
            // would prove nothing.
            EXPECT_GT(expected, 0) << c.question;
            EXPECT_EQ(centsIn(reply.value(s("text")).toString()), expected) << c.question << " as " << user.toStdString();
            // Segment 0 is the text ahead of the category's name, so the chip is expected at index
            // 1.
            const QJsonObject chip = reply.value(s("segments")).toArray()[1].toObject();
            EXPECT_EQ(chip.value(s("kind")).toString(), s("entity"));
            EXPECT_EQ(chip.value(s("path")).toString(), s("/categories?categoryId=") + category[s(c.category)]);
            // The chip draws the category as it is kept.
            const QJsonObject stored = doc(s("categories"), category[s(c.category)]);
            // The comparisons below would also hold between two missing values; a colour that is
            // really stored makes the last of them mean something.
            ASSERT_FALSE(stored.value(s("color")).toString().isEmpty()) << c.category;
            EXPECT_EQ(chip.value(s("label")), stored.value(s("name"))) << c.question;
            EXPECT_EQ(chip.value(s("emoji")).toString(), stored.value(s("icon")).toString()) << c.question;
            EXPECT_EQ(chip.value(s("color")), stored.value(s("color"))) << c.question;
        }
    }
    // Ties the two askers' answers together: the partner's February groceries exceed the owner's
    // by 42.50, the row added at the start. If the SQL hid nothing, or hid the same accounts from
    // both, the difference would be 0.
    EXPECT_EQ(sqlSpent(category[s("Groceries")], "2025-02-01", "2025-02-31", partnerId)
                  - sqlSpent(category[s("Groceries")], "2025-02-01", "2025-02-31", s("owner1")),
              4250)
        << "the answers differ by the partner's private row alone";
}

// Every dollar amount of a text, in cents, in order ("($5.00)" below zero).
std::vector<qint64> amountsIn(const QString &text)
{
    std::vector<qint64> out;
    // Only a parenthesis directly before the dollar sign makes an amount negative: "$1,200.00 and
    // ($5.00)" gives 120000 and -500, while "(about $5.00)" gives 500.
    auto it = QRegularExpression(s("(\\(?)\\$([\\d,]+\\.\\d\\d)")).globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const qint64 cents = std::llround(QString(m.captured(2)).remove(u',').toDouble() * 100);
        out.push_back(m.captured(1).isEmpty() ? cents : -cents);
    }
    return out;
}
// Rounds instead of truncating, because a decimal amount is rarely exact as a double: 19.99 * 100
// comes out just under 1999 and a plain cast would make it 1998.
qint64 cents(const QJsonValue &amount) { return std::llround(amount.toDouble() * 100); }
QString dayText(const QJsonValue &day)
{
    // The locale is fixed to US English so that the month's name does not depend on the machine:
    // "2025-03-16" reads "Mar 16, 2025".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(QDate::fromString(day.toString(), Qt::ISODate), s("MMM d, yyyy"));
}
// The ids of the entity chips of a reply, in order.
QStringList chipIds(const QJsonObject &reply)
{
    QStringList out;
    for (const auto &segment : reply.value(s("segments")).toArray())
        if (segment.toObject().value(s("kind")).toString() == s("entity"))
            out << segment.toObject().value(s("id")).toString();
    return out;
}

// The questions the app itself offers (the panel's starters, the ask-about buttons with their
// item, and every reply's suggestions) are each answered about that item, with the figures the
// pages that show them read.
TEST_F(AssistantReplyTest, EveryQuestionTheAppOffersIsAnsweredWithTheFiguresItsPagesShow)
{
    const QString thread = startThread(*owner);
    // Runs a query the pages use and names it in the failure message, so the expected figures come
    // from the same functions the pages read and not from constants.
    const auto shown = [&](const char *function, const QJsonObject &args = {}) { return ok(owner->query(function, args), function); };
    const QJsonObject charge = backend->store()
                                   .select(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Account,
                                                                                                        account("Everyday Checking")))
                                   .last();
    // The bill needs both a last and a next date because its check looks for both in the text. The
    // goal has to be partly saved, above zero and below its target, so that the saved, target and
    // remaining amounts are all positive.
    QJsonObject bill, goal;
    for (const auto &series : shown("recurring:listRecurringSeries").toArray())
        if (bill.isEmpty() && !series.toObject().value(s("nextExpectedDate")).toString().isEmpty()
            && !series.toObject().value(s("lastSeenDate")).toString().isEmpty())
            bill = series.toObject();
    for (const auto &g : shown("savingsGoals:getSavingsGoals").toArray())
        if (goal.isEmpty() && g.toObject().value(s("targetAmount")).toDouble() > g.toObject().value(s("currentAmount")).toDouble()
            && g.toObject().value(s("currentAmount")).toDouble() > 0)
            goal = g.toObject();
    // Stops here if the demo data holds no such bill or goal; the checks below would otherwise
    // compare against empty objects.
    ASSERT_FALSE(bill.isEmpty() || goal.isEmpty());
    const QString checking = account("Everyday Checking");

    using Check = std::function<void(const QJsonObject &reply, const QJsonObject &conversation)>;
    // A null focusKind means the question is sent without an item, as the starters are; the others
    // carry the kind and id of the item they were asked about.
    struct Case {
        const char *question;
        const char *focusKind;
        QString focusId;
        Check check;
    };
    // The checks capture the test's locals by reference and run later in the loop, so charge,
    // bill, goal and checking have to stay in scope and unchanged until then.
    const std::vector<Case> cases = {
        {"How are we doing this month?", nullptr, {},
         [&](const QJsonObject &reply, const QJsonObject &) {
             // The amounts must come in this order, expenses, income, net, and no other amount may
             // appear. The net is compared without its sign, so a month that ran 120.00 short is
             // expected as 12000.
             const QJsonObject summary = shown("transactions:getTransactionSummary", {{s("month"), s("2025-03")}}).toObject();
             EXPECT_EQ(amountsIn(reply.value(s("text")).toString()),
                       (std::vector<qint64>{cents(summary.value(s("totalExpenses"))), cents(summary.value(s("totalIncome"))),
                                            std::abs(cents(summary.value(s("netChange"))))}));
         }},
        {"Where could we cut back?", nullptr, {},
         [&](const QJsonObject &, const QJsonObject &conversation) { EXPECT_EQ(itemsOfKind(conversation, "chart").size(), 1); }},
        {"Help me clear Needs review", nullptr, {},
         [&](const QJsonObject &reply, const QJsonObject &) {
             const qint64 waiting = shown("review:getReviewCounts").toObject().value(s("pending")).toInteger();
             // More than one row must wait, as both wordings accepted below are plural.
             ASSERT_GT(waiting, 1);
             EXPECT_TRUE(reply.value(s("text")).toString().contains(s("%1 waiting").arg(waiting))
                         || reply.value(s("text")).toString().contains(s("%1 transactions are").arg(waiting)))
                 << reply.value(s("text")).toString().toStdString();
         }},
        {"What's this charge?", "transaction", idOf(charge),
         [&](const QJsonObject &reply, const QJsonObject &) {
             // The charge's amount is stored with its sign and told without it, hence abs. The
             // chips must be the transaction first and its category second, with nothing else
             // linked.
             const QJsonObject row = shown("transactions:getTransaction", {{s("transactionId"), idOf(charge)}}).toObject();
             EXPECT_EQ(amountsIn(reply.value(s("text")).toString()), std::vector<qint64>{std::abs(cents(row.value(s("amount"))))});
             EXPECT_TRUE(reply.value(s("text")).toString().contains(dayText(row.value(s("date")))));
             EXPECT_EQ(chipIds(reply), (QStringList{idOf(charge), row.value(s("categoryId")).toString()}));
         }},
        {"How is this category trending?", "category", category[s("Groceries")],
         [&](const QJsonObject &reply, const QJsonObject &conversation) {
             // The chart may show fewer months than the page's trend, so the two are lined up at
             // their ends. With 12 months of trend and 6 points, j starts at 6 and point 0 is
             // compared with the seventh month.
             const QJsonArray trend = shown("analytics:getCategoryMonthlyTrends", {{s("categoryId"), category[s("Groceries")]}}).toArray();
             const QJsonArray charts = itemsOfKind(conversation, "chart");
             // An ASSERT inside a lambda leaves that lambda alone; the test goes on with the next
             // question.
             ASSERT_FALSE(charts.isEmpty());
             const QJsonArray points = charts.last().toObject().value(s("series")).toArray()[0].toObject().value(s("points")).toArray();
             // The reply's months are the trend's last ones.
             ASSERT_FALSE(points.isEmpty());
             // Keeps j from starting below zero, which would index before the start of the trend.
             ASSERT_LE(points.size(), trend.size());
             for (qsizetype i = 0, j = trend.size() - points.size(); i < points.size(); ++i, ++j) {
                 EXPECT_EQ(points[i].toObject().value(s("label")), trend[j].toObject().value(s("monthName"))) << i;
                 EXPECT_EQ(cents(points[i].toObject().value(s("value"))), cents(trend[j].toObject().value(s("spent")))) << i;
             }
             // The last amount in the text belongs to the latest month, the one the trend ends
             // with; earlier amounts in the sentence are not checked here.
             EXPECT_EQ(amountsIn(reply.value(s("text")).toString()).back(), cents(trend.last().toObject().value(s("spent"))));
             EXPECT_EQ(chipIds(reply), QStringList{category[s("Groceries")]});
         }},
        {"How's this account looking?", "account", checking,
         [&](const QJsonObject &reply, const QJsonObject &) {
             // Stays at -1 if the accounts page does not list the account, so the comparison below
             // fails visibly for an ordinary balance.
             qint64 balance = -1;
             for (const auto &a : shown("accounts:getAccounts").toArray())
                 if (idOf(a.toObject()) == checking)
                     balance = cents(a.toObject().value(s("currentBalance")));
             EXPECT_EQ(amountsIn(reply.value(s("text")).toString()), std::vector<qint64>{balance});
             EXPECT_EQ(chipIds(reply), QStringList{checking});
         }},
        {"Tell me about this bill", "recurring", idOf(bill),
         [&](const QJsonObject &reply, const QJsonObject &) {
             const QString text = reply.value(s("text")).toString();
             // The text may hold a single amount, the expected one without its sign; the two dates
             // are looked for on their own because they carry no dollar sign.
             EXPECT_EQ(amountsIn(text), std::vector<qint64>{std::abs(cents(bill.value(s("expectedAmount"))))});
             EXPECT_TRUE(text.contains(dayText(bill.value(s("lastSeenDate"))))) << text.toStdString();
             EXPECT_TRUE(text.contains(dayText(bill.value(s("nextExpectedDate"))))) << text.toStdString();
             EXPECT_EQ(chipIds(reply), QStringList{idOf(bill)});
         }},
        {"How am I doing on this goal?", "goal", idOf(goal),
         [&](const QJsonObject &reply, const QJsonObject &) {
             // With 300.00 saved of 1,000.00 the reply must name 30000, 100000 and the 70000 still
             // to go, in that order.
             const qint64 saved = cents(goal.value(s("currentAmount"))), target = cents(goal.value(s("targetAmount")));
             EXPECT_EQ(amountsIn(reply.value(s("text")).toString()), (std::vector<qint64>{saved, target, target - saved}));
             EXPECT_EQ(chipIds(reply), QStringList{idOf(goal)});
         }},
    };
    // What the reply to a question it cannot answer suggests is offered too.
    QStringList suggested;
    // An unanswerable question is asked first so that the suggestions of the fallback reply seed
    // the list that the last loop walks through.
    for (const auto &suggestion : lastReply(ask(*owner, thread, s("What's the weather like?"))).value(s("suggestions")).toArray())
        suggested << suggestion.toString();
    for (const auto &c : cases) {
        QJsonObject extra;
        if (c.focusKind)
            extra.insert(s("focus"), QJsonObject{{s("kind"), s(c.focusKind)}, {s("id"), c.focusId}});
        const QJsonObject conversation = ask(*owner, thread, s(c.question), extra);
        const QJsonObject reply = lastReply(conversation);
        // This is how the fallback reply begins, so a question that gets it was not understood
        // even though a reply came.
        EXPECT_FALSE(reply.value(s("text")).toString().startsWith(s("I answer a fixed set"))) << c.question;
        {
            // The check runs inside a lambda shared by type, not by question, so the trace is what
            // names the question when an expectation in it fails.
            SCOPED_TRACE(c.question);
            c.check(reply, conversation);
        }
        // Each text is kept once. The loop below relies on this to come to an end, because two
        // replies may suggest each other.
        for (const auto &suggestion : reply.value(s("suggestions")).toArray())
            if (!suggested.contains(suggestion.toString()))
                suggested << suggestion.toString();
    }
    // Each suggested reply too, and those its answers suggest in turn.
    for (qsizetype i = 0; i < suggested.size(); ++i) {
        const QJsonObject reply = lastReply(ask(*owner, thread, suggested[i]));
        EXPECT_FALSE(reply.value(s("text")).toString().startsWith(s("I answer a fixed set"))) << suggested[i].toStdString();
        for (const auto &suggestion : reply.value(s("suggestions")).toArray())
            if (!suggested.contains(suggestion.toString()))
                suggested << suggestion.toString();
    }
    // Guards the walk itself: if replies stopped carrying suggestions, the loop above would pass
    // with little or nothing to ask.
    for (const char *offered : {"How much did I spend on groceries last month?", "Show the Groceries trend",
                                "How am I doing against my budgets this month?"})
        EXPECT_TRUE(suggested.contains(s(offered))) << offered << " was not among " << suggested.join(s(" | ")).toStdString();
}

TEST_F(AssistantReplyTest, CutBackRanksTheLargestCategoriesAndBudgetsComeAsATable)
{
    const QString thread = startThread(*owner);
    const QJsonObject cut = ask(*owner, thread, s("Where could we cut back?"));
    const QJsonArray charts = itemsOfKind(cut, "chart");
    ASSERT_EQ(charts.size(), 1);
    EXPECT_EQ(charts[0].toObject().value(s("chartType")).toString(), s("hbar"));
    const QJsonArray points = charts[0].toObject().value(s("series")).toArray()[0].toObject().value(s("points")).toArray();
    ASSERT_FALSE(points.isEmpty());
    // Larger than any amount here, so the first point passes the ordering check and sets the bar
    // for the next.
    double previous = 1e18;
    for (const auto &p : points) {
        const QString name = p.toObject().value(s("label")).toString();
        const double monthly = p.toObject().value(s("value")).toDouble();
        EXPECT_LE(monthly, previous) << "largest first";
        previous = monthly;
        // Each point is a monthly average over December to February, so three times its value is
        // compared with the plain sum. An average rounded to the cent can be off by half a cent,
        // 1.5 cents over three months, and the tolerance of 2 covers that.
        EXPECT_NEAR(monthly * 3 * 100, double(sqlSpent(category[name], "2024-12-01", "2025-02-31", s("owner1"))), 2) << name.toStdString();
    }

    // Written straight to the store, so the next answer has to read the budget fresh. At 1.00 the
    // plain budget is also far from what the month has once money is carried over.
    backend->store().insert(s("budgets"), {{s("householdId"), demo}, {s("categoryId"), category[s("Groceries")]}, {s("month"), s("2025-03")},
                                           {s("amount"), 1.0}});
    const QJsonArray tables = itemsOfKind(ask(*owner, thread, s("How am I doing against my budgets this month?")), "table");
    ASSERT_EQ(tables.size(), 1);
    // Rows are found by their first cell, the category's name, so the test does not depend on the
    // order of the table.
    QJsonObject row;
    for (const auto &r : tables[0].toObject().value(s("rows")).toArray())
        if (r.toObject().value(s("cells")).toArray()[0].toString() == s("Groceries"))
            row = r.toObject();
    ASSERT_FALSE(row.isEmpty()) << "the budget set a moment ago is a row";
    // Groceries carries money over: its budget is what the month has, as every page shows it.
    const QJsonObject summary = ok(owner->query("budgetRollovers:getMonthlySummary",
                                                {{s("month"), s("2025-03")}, {s("categoryId"), category[s("Groceries")]}}),
                                   "rollover")
                                    .toArray()
                                    .first()
                                    .toObject();
    // With nothing carried in, the available amount and the plain budget would be alike and the
    // next check could not tell which one the table shows.
    ASSERT_NE(summary.value(s("carryIn")).toDouble(), 0);
    EXPECT_EQ(row.value(s("cells")).toArray()[1].toString(), QLocale(QLocale::English, QLocale::UnitedStates).toCurrencyString(summary.value(s("available")).toDouble(), s("$"), 2));
    EXPECT_EQ(row.value(s("path")).toString(), s("/categories?categoryId=") + category[s("Groceries")]);
    // Reads the same thread again, this time with an empty list of supported item kinds. The
    // stored reply is the one asked for above; what differs is how the conversation is handed out.
    const QJsonObject withoutTables =
        ok(owner->query("intelligence/chat:getConversation", {{s("threadId"), thread}, {s("supports"), QJsonArray{}}}), "plain").toObject();
    EXPECT_TRUE(itemsOfKind(withoutTables, "table").isEmpty()) << "a client that draws no tables gets none";

    const QString fallback = lastReply(ask(*owner, thread, s("What's the weather like?"))).value(s("text")).toString();
    EXPECT_TRUE(fallback.startsWith(s("I answer a fixed set of questions in English"))) << fallback.toStdString();
}

// A household with no Uncategorized category keeps its uncategorised spending under none, as
// every page does, and the pages name it Uncategorized: it is a place to cut back all the same.
TEST_F(AssistantReplyTest, UncategorisedSpendingIsAPlaceToCutBackWithoutAnUncategorizedCategory)
{
    // Renaming is enough to leave the household without a category of that name; the rows already
    // filed under it stay there under "Odds and ends".
    backend->store().patch(s("categories"), category[s("Uncategorized")], {{s("name"), s("Odds and ends")}});
    // The row has no categoryId at all, which is the case under test. It is large enough to come
    // first in the ranking: 9,000.00 over three months is 3,000.00 a month.
    backend->store().insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), account("Everyday Checking")},
                                                {s("type"), s("Expense")}, {s("amount"), -9000.0}, {s("description"), s("Roof repair")},
                                                {s("date"), s("2025-02-10")}, {s("month"), s("2025-02")}, {s("reviewStatus"), s("reviewed")}});
    const QJsonArray charts = itemsOfKind(ask(*owner, startThread(*owner), s("Where could we cut back?")), "chart");
    ASSERT_EQ(charts.size(), 1);
    const QJsonObject first = charts[0].toObject().value(s("series")).toArray()[0].toObject().value(s("points")).toArray()[0].toObject();
    EXPECT_EQ(first.value(s("label")).toString(), s("Uncategorized"));
    // At least, not exactly, 3,000: other rows without a category in those months would add to the
    // average.
    EXPECT_GE(first.value(s("value")).toDouble(), 3000);
}

// Steps come one a frame, then the words a few a frame, never two writes within a frame; the
// last write leaves the message, marks the thread unread and tells the inbox.
TEST_F(AssistantReplyTest, AReplyStreamsOneWriteAFrameAndEndsUnreadWithANotice)
{
    const QString thread = startThread(*owner);
    // Sent directly, so that the reply is still live and unwritten when the next lines look at it;
    // the loop below then drives it step by step.
    ok(owner->act("intelligence/chat:send", question(thread, s("How much did I spend on groceries last month?"))), "send");
    QJsonObject conversation = ok(owner->query("intelligence/chat:getConversation", {{s("threadId"), thread}}), "live").toObject();
    EXPECT_TRUE(conversation.value(s("busy")).toBool());
    EXPECT_EQ(conversation.value(s("live")).toObject().value(s("text")).toString(), s(""));
    // A thread takes one question at a time; a second one is refused while the first reply is
    // live.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->act("intelligence/chat:send", question(thread, s("And dining?")))), s("INTELLIGENCE_BUSY"));

    // Taken now because liveOf finds nothing once the reply is done, and the loop needs the id to
    // see the status change.
    const QString id = liveOf(thread).value(s("_id")).toString();
    QStringList shown;
    int writes = 0;
    QJsonObject before = doc(kAssistantMessages, id);
    // Empty until the first write, which has no earlier one to be measured against.
    std::optional<qint64> lastWrite;
    // The limit of 2000 ticks, 8 seconds on the test's clock, keeps a reply that never finishes
    // from hanging the test; the checks after the loop would then fail.
    for (int tick = 0; tick < 2000 && doc(kAssistantMessages, id).value(s("status")).toString() == s("live"); ++tick) {
        frameClock += 4; // four steps a frame: only every fourth may write
        backend->replies().step();
        const QJsonObject now = doc(kAssistantMessages, id);
        // A write is seen as a change in the stored message between two steps, so no hook into the
        // scheduler is needed.
        if (now != before) {
            ++writes;
            if (lastWrite) {
                // Exactly one frame, not at least one: this catches a write that comes early as
                // well as a frame that passes with nothing written.
                EXPECT_EQ(frameClock - *lastWrite, ReplyScheduler::kFrameMs) << "a write " << frameClock << " ms in";
            }
            lastWrite = frameClock;
            shown << now.value(s("liveText")).toString();
        }
        before = now;
    }
    const QJsonObject reply = lastReply(ok(owner->query("intelligence/chat:getConversation", {{s("threadId"), thread}}), "done").toObject());
    EXPECT_EQ(reply.value(s("steps")).toArray().size(), 2);
    const QString text = reply.value(s("text")).toString();
    // The integer division rounds up: a reply of 10 words needs (10 + 3) / 4 = 3 writes, so with
    // its 2 steps and the finished message it makes 6.
    EXPECT_EQ(writes, 2 + (text.split(u' ').size() + 3) / 4 + 1) << "each step, four words a frame, then the finished message";
    // What a reader saw at any moment must be the beginning of the final text, so words are
    // appended and never taken back. The writes that carry steps and no words yet pass with an
    // empty string.
    for (const QString &part : shown)
        EXPECT_TRUE(text.startsWith(part)) << part.toStdString();

    EXPECT_EQ(ok(owner->query("intelligence/chat:getUnread"), "unread").toObject().value(s("latestThreadId")).toString(), thread);
    // Exactly one notice for the whole reply, however many writes it took, and its link opens the
    // thread that was answered.
    const auto notices = backend->store().select(DocumentQuery::from(s("notifications")).inHousehold(demo).where(DocumentKey::Person, s("owner1")));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].value(s("deepLink")).toString(), s("/dashboard?assistant=1&thread=") + thread);

    // Looking at the conversation while the answer comes in: no unread mark, no notice.
    ok(owner->mutate("intelligence/chat:markThreadRead", {{s("threadId"), thread}}), "read");
    // The thread has to be marked read first, otherwise the mark left by the first answer would
    // still count below and hide whether the second one added its own.
    ok(owner->mutate("intelligence/chat:setPanelPresence", {{s("open"), true}, {s("threadId"), thread}}), "presence");
    ask(*owner, thread, s("Where could we cut back?"));
    EXPECT_EQ(ok(owner->query("intelligence/chat:getUnread"), "unread").toObject().value(s("count")).toInt(), 1) << "the demo's thread alone";
    // Still the single notice of the first answer.
    EXPECT_EQ(backend->store().select(DocumentQuery::from(s("notifications")).inHousehold(demo).where(DocumentKey::Person, s("owner1"))).size(), 1);
}

TEST_F(AssistantReplyTest, AReplyLeftLiveByAKilledBackendFailsAtTheNextStart)
{
    const QString thread = startThread(*owner);
    ok(owner->act("intelligence/chat:send", question(thread, s("Where could we cut back?"))), "send");
    // One step puts the reply under way, so what is left behind is a message in the middle of
    // streaming.
    backend->replies().step();
    const QString id = liveOf(thread).value(s("_id")).toString();
    ASSERT_FALSE(id.isEmpty());
    // A second scheduler over the same store stands in for the restarted backend. Nothing is
    // called on it, so failing the leftover reply has to happen while it is constructed.
    ReplyScheduler restarted(backend->server(), backend->store(), backend->tokens());
    const QJsonObject conversation = ok(owner->query("intelligence/chat:getConversation", {{s("threadId"), thread}}), "after").toObject();
    EXPECT_FALSE(conversation.contains(s("live")));
    EXPECT_FALSE(conversation.value(s("busy")).toBool());
    const QJsonObject reply = lastReply(conversation);
    // The same message is kept and marked as failed; no new one takes its place.
    EXPECT_EQ(reply.value(s("id")).toString(), id);
    EXPECT_TRUE(reply.value(s("failed")).toBool());
    // The failed reply must no longer hold the thread busy, or this would be refused with
    // INTELLIGENCE_BUSY.
    ok(owner->act("intelligence/chat:send", question(thread, s("Where could we cut back?"))), "the thread takes questions again");
}

TEST_F(AssistantReplyTest, AQuestionIsRefusedWithItsCodeAndNothingWritten)
{
    const QString thread = startThread(*owner);
    // A real row in another household, so the refusal below comes from whose it is and not from an
    // id that does not exist.
    const QString theirCategory = backend->store().insert(s("categories"), {{s("householdId"), other}, {s("name"), s("Theirs")}});
    const QStringList tables{kAssistantThreads, kAssistantMessages, kAssistantProfiles};
    // Starts from a question that would be accepted and replaces or adds one argument, so that
    // argument alone accounts for the refusal.
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject args = question(thread, s("How much did I spend on groceries?"));
        args.insert(s(key), value);
        return args;
    };
    struct Case {
        const char *what;
        LoopbackMember *who;
        QJsonObject args;
        const char *code;
    };
    // The viewer asks in a thread of their own, so it is the missing consent that is refused and
    // not the ownership of the thread. The category, the account and the thread that belong to
    // others all answer NOT_FOUND, which does not reveal that they exist.
    const std::vector<Case> cases = {
        {"2,001 characters", owner.get(), with("text", QString(2001, QLatin1Char('a'))), "INVALID_ARGUMENT"},
        {"blank", owner.get(), with("text", s(" \n ")), "INVALID_ARGUMENT"},
        {"a day far from today", owner.get(), with("today", s("2025-03-18")), "INVALID_DATE"},
        {"a neighbour's category", owner.get(), with("focus", QJsonObject{{s("kind"), s("category")}, {s("id"), theirCategory}}), "NOT_FOUND"},
        {"the partner's private account", owner.get(),
         with("focus", QJsonObject{{s("kind"), s("account")}, {s("id"), account("Jordan's Checking")}}), "NOT_FOUND"},
        {"someone else's thread", partner.get(), question(thread, s("Hi")), "NOT_FOUND"},
        {"without consent", viewer.get(), question(startThread(*viewer), s("Hi")), "INTELLIGENCE_CONSENT"},
    };
    // Has to come after the cases are built: building them runs startThread for the viewer, and
    // what that writes must already be in the snapshot for the comparison to hold.
    const QJsonObject before = snapshot(tables);
    for (const auto &c : cases)
        EXPECT_EQ(LoopbackMember::refusalCode(c.who->act("intelligence/chat:send", c.args)), s(c.code)) << c.what;
    EXPECT_EQ(snapshot(tables), before);

    // The counterpart of the refused private account: the same kind of focus is accepted when the
    // account is the asker's own.
    ok(owner->act("intelligence/chat:send", with("focus", QJsonObject{{s("kind"), s("account")}, {s("id"), account("Personal Savings")}})),
       "the owner's own private account");
    // Finishes the accepted reply; while it was live the next question would be refused as busy
    // before the limit could show.
    streamAll();
    // A context made by hand lets the test change the owner's profile directly, which saves asking
    // a hundred questions to use up the month.
    CallContext ctx{backend->store(), backend->tokens(), Identity{s("owner1"), 0}, demo, s("owner"), 0};
    assistant::patchProfile(ctx, {{s("usageMonth"), s("2025-03")}, {s("usageCount"), 100}});
    EXPECT_EQ(LoopbackMember::refusalCode(owner->act("intelligence/chat:send", question(thread, s("Hi")))), s("INTELLIGENCE_LIMIT"));
}


// Three bakery rows wait for review; every earlier bakery charge is Dining Out. The card re-files
// them all; by the time it is applied one sits in a month that was sealed meanwhile and one in a
// month its account closed.
class AssistantCardTest : public AssistantReplyTest
{
protected:
    void SetUp() override
    {
        // Runs first because the household, its accounts and its categories, used on every line
        // below, are set up there.
        AssistantReplyTest::SetUp();
        // Needs review holds the two bakery rows alone.
        for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Status, s("pending"))))
            backend->store().patch(s("transactions"), t.value(s("_id")).toString(), {{s("reviewStatus"), s("reviewed")}});
        const QString checking = account("Everyday Checking");
        // Three earlier charges, all in one category, give the merchant a clear history to suggest
        // from; the waiting rows are filed under Shopping so that applying the card changes them
        // visibly.
        for (const char *day : {"2024-11-03", "2024-12-03", "2025-01-03"})
            addRow(demo, checking, "Expense", -8, day, {{s("merchantName"), s("Corner Bakery")}, {s("categoryId"), category[s("Dining Out")]}});
        // Nothing is sealed or closed yet. The tests do that themselves after the card exists, so
        // the same three rows can also serve where all of them apply.
        sealedRow = addRow(demo, checking, "Expense", -9, "2025-02-04",
                           {{s("merchantName"), s("Corner Bakery")}, {s("categoryId"), category[s("Shopping")]}, {s("reviewStatus"), s("pending")}});
        openRow = addRow(demo, checking, "Expense", -7, "2025-03-04",
                         {{s("merchantName"), s("Corner Bakery")}, {s("categoryId"), category[s("Shopping")]}, {s("reviewStatus"), s("pending")}});
        // On a different account from openRow but in the same month. Closing March for Rainy Day
        // Savings therefore stops this row and leaves openRow free to change.
        closedRow = addRow(demo, account("Rainy Day Savings"), "Expense", -6, "2025-03-05",
                           {{s("merchantName"), s("Corner Bakery")}, {s("categoryId"), category[s("Shopping")]}, {s("reviewStatus"), s("pending")}});
    }
    // The card of "Help me clear Needs review" and the rows it re-files.
    std::pair<QJsonObject, QStringList> reviewCard(LoopbackMember &who)
    {
        // Every call starts a new thread and asks again, so the card reflects the rows as they are
        // at that moment.
        const QJsonObject c = card(ask(who, startThread(who), s("Help me clear Needs review")));
        QStringList ids;
        for (const auto &row : c.value(s("rows")).toArray())
            ids << row.toObject().value(s("transactionId")).toString();
        return {c, ids};
    }
    // Seals the month for the whole household, in contrast to closeForAccount, which closes it for
    // one account.
    void seal(const char *month)
    {
        backend->store().insert(s("monthlyCloses"), {{s("householdId"), demo}, {s("month"), s(month)}, {s("status"), s("sealed")}});
    }
    void closeForAccount(const char *name, const char *month)
    {
        backend->store().insert(kReconciliations, {{s("householdId"), demo}, {s("accountId"), account(name)}, {s("month"), s(month)},
                                                   {s("status"), s("closed")}});
    }

    QString sealedRow, openRow, closedRow;
};

TEST_F(AssistantCardTest, AnOwnerAppliesAndUndoesSkippingASealedMonthWhileAViewerMayNot)
{
    const auto [c, rows] = reviewCard(*owner);
    // Newest first: March 5, March 4, February 4.
    EXPECT_EQ(rows, (QStringList{closedRow, openRow, sealedRow}));
    EXPECT_EQ(c.value(s("status")).toString(), s("pending"));
    EXPECT_EQ(itemsOfKind(ask(*owner, startThread(*owner), s("Help me clear Needs review")), "link")[0].toObject().value(s("path")).toString(),
              s("/review"));
    // A viewer may ask and be shown a card; the role comes into play when the card is to be acted
    // on.
    consent(*viewer);
    const QString viewerCard = reviewCard(*viewer).first.value(s("id")).toString();
    // Sealed and closed after both cards were made, so apply has to look at the months again and
    // can't rely on what held when the card was proposed.
    seal("2025-02");
    closeForAccount("Rainy Day Savings", "2025-03");

    const QJsonObject before = snapshot({s("transactions"), kAssistantCards});
    // The viewer uses a card from their own thread, so the refusal is about the role. The partner
    // may write but did not ask for the owner's card, and gets NOT_FOUND.
    for (const char *name : {"intelligence/proposals:apply", "intelligence/proposals:undo", "intelligence/proposals:dismiss"}) {
        EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate(name, {{s("proposalId"), viewerCard}})), s("FORBIDDEN")) << name;
        EXPECT_EQ(LoopbackMember::refusalCode(partner->mutate(name, {{s("proposalId"), c.value(s("id")).toString()}})), s("NOT_FOUND")) << name;
    }
    EXPECT_EQ(snapshot({s("transactions"), kAssistantCards}), before);

    const QJsonObject applied = ok(owner->mutate("intelligence/proposals:apply", {{s("proposalId"), c.value(s("id")).toString()}}), "apply").toObject();
    // Of the three rows openRow alone is changed. The other two are counted as skipped, and they
    // do not make the call fail.
    EXPECT_EQ(applied, (QJsonObject{{s("applied"), 1}, {s("skipped"), 2}}));
    EXPECT_EQ(doc(s("transactions"), openRow).value(s("categoryId")).toString(), category[s("Dining Out")]);
    // Applying settles the review as well as the category, so the row leaves Needs review.
    EXPECT_EQ(doc(s("transactions"), openRow).value(s("reviewStatus")).toString(), s("reviewed"));
    EXPECT_EQ(doc(s("transactions"), sealedRow).value(s("categoryId")).toString(), category[s("Shopping")]) << "a sealed month stays";
    EXPECT_EQ(doc(s("transactions"), closedRow).value(s("categoryId")).toString(), category[s("Shopping")]) << "so does a closed one";
    // reviewCard does not return its thread, so the way back leads through the store: from the
    // card to its message, and from the message to the thread.
    const QJsonObject shown = card(ok(owner->query("intelligence/chat:getConversation",
                                                   {{s("threadId"), doc(kAssistantMessages, doc(kAssistantCards, c.value(s("id")).toString())
                                                                                                    .value(s("messageId")).toString())
                                                                        .value(s("threadId"))}}), "after").toObject());
    EXPECT_EQ(shown.value(s("status")).toString(), s("applied"));
    EXPECT_EQ(shown.value(s("appliedVia")).toString(), s("chat"));
    EXPECT_TRUE(shown.value(s("undoable")).toBool());
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("intelligence/proposals:apply", {{s("proposalId"), c.value(s("id")).toString()}})),
              s("PROPOSAL_NOT_PENDING"));

    // Undo counts the rows that apply changed. The two that were skipped then were never touched,
    // so they are not reported as skipped again.
    EXPECT_EQ(ok(owner->mutate("intelligence/proposals:undo", {{s("proposalId"), c.value(s("id")).toString()}}), "undo").toObject(),
              (QJsonObject{{s("undone"), 1}, {s("skipped"), 0}}));
    EXPECT_EQ(doc(s("transactions"), openRow).value(s("categoryId")).toString(), category[s("Shopping")]);
    // The review status goes back too, which puts the row in Needs review once more.
    EXPECT_EQ(doc(s("transactions"), openRow).value(s("reviewStatus")).toString(), s("pending"));
}

TEST_F(AssistantCardTest, UndoEndsAfterAWeekAndSkipsARowChangedSince)
{
    const QString id = reviewCard(*owner).first.value(s("id")).toString();
    // No month is sealed in this test, so all three rows take the change.
    EXPECT_EQ(ok(owner->mutate("intelligence/proposals:apply", {{s("proposalId"), id}}), "apply").toObject().value(s("applied")).toInt(), 3);
    // Changed by hand after the card was applied; undo has to notice that the category is no
    // longer the one it set and leave the row alone.
    backend->store().patch(s("transactions"), openRow, {{s("categoryId"), category[s("Groceries")]}});
    EXPECT_EQ(ok(owner->mutate("intelligence/proposals:undo", {{s("proposalId"), id}}), "undo").toObject(),
              (QJsonObject{{s("undone"), 2}, {s("skipped"), 1}}))
        << "the bakery rows of February and March 5 go back; the one changed since stays";
    EXPECT_EQ(doc(s("transactions"), openRow).value(s("categoryId")).toString(), category[s("Groceries")]);

    // Back in Needs review as it was, the bakery's history one category again.
    backend->store().patch(s("transactions"), openRow, {{s("categoryId"), category[s("Shopping")]}, {s("reviewStatus"), s("pending")}});
    const QString later = reviewCard(*owner).first.value(s("id")).toString();
    ok(owner->mutate("intelligence/proposals:apply", {{s("proposalId"), later}}), "apply again");
    // The clock is moved after the card is applied. At kUndoMs past noon() the card can no longer
    // be undone, though its rows are untouched since.
    backend->store().setClock([] { return double(noon() + assistant::kUndoMs); });
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("intelligence/proposals:undo", {{s("proposalId"), later}})), s("PROPOSAL_NOT_UNDOABLE"));
}

TEST_F(AssistantCardTest, LowRiskCardsApplyThemselvesOnlyForARoleThatMayWrite)
{
    ok(owner->mutate("intelligence/settings:updateSettings", {{s("autoApply"), s("low")}}), "auto");
    // No apply call is made here; the card already arrives as applied, and appliedVia sets it
    // apart from one the person confirmed.
    const QJsonObject c = reviewCard(*owner).first;
    EXPECT_EQ(c.value(s("status")).toString(), s("applied"));
    EXPECT_EQ(c.value(s("appliedVia")).toString(), s("auto"));
    EXPECT_EQ(doc(s("transactions"), openRow).value(s("categoryId")).toString(), category[s("Dining Out")]);

    // A card that applied itself can be undone like any other. It also puts the three rows back in
    // Needs review, without which the second card below would have nothing to propose.
    ok(owner->mutate("intelligence/proposals:undo", {{s("proposalId"), c.value(s("id")).toString()}}), "undo");
    // The role is lowered in the store while autoApply stays at "low", so the role alone holds the
    // second card back.
    for (const auto &m : backend->store().select(DocumentQuery::from(s("members")).inHousehold(demo).where(DocumentKey::Person, s("owner1"))))
        backend->store().patch(s("members"), m.value(s("_id")).toString(), {{s("role"), s("viewer")}});
    EXPECT_EQ(reviewCard(*owner).first.value(s("status")).toString(), s("pending")) << "a viewer now: nothing applies by itself";
}

TEST_F(AssistantCardTest, ABudgetCardSetsTheBudgetAndItsUndoTakesItBack)
{
    const QJsonObject c = card(ask(*owner, startThread(*owner), s("Set my groceries budget to $650")));
    const QJsonObject row = c.value(s("budgetRows")).toArray()[0].toObject();
    EXPECT_EQ(row.value(s("categoryId")).toString(), category[s("Groceries")]);
    EXPECT_EQ(row.value(s("month")).toString(), s("2025-03"));
    EXPECT_EQ(row.value(s("to")).toDouble(), 650);
    // Reads the store anew on each call, so the same lambda shows the state before, after applying
    // and after undoing.
    const auto budgets = [&] {
        return backend->store().select(DocumentQuery::from(s("budgets")).inHousehold(demo).inMonth(s("2025-03")).where(DocumentKey::Category,
                                                                                                                   category[s("Groceries")]));
    };
    // Whether the demo has a groceries budget for March is left open: undo must either restore its
    // old amount or remove the row that applying created.
    const auto had = budgets();
    ok(owner->mutate("intelligence/proposals:apply", {{s("proposalId"), c.value(s("id")).toString()}}), "apply");
    // One row, not two: a budget that was already there is changed in place and gets no duplicate
    // for the same month.
    ASSERT_EQ(budgets().size(), 1);
    EXPECT_EQ(budgets()[0].value(s("amount")).toDouble(), 650);
    ok(owner->mutate("intelligence/proposals:undo", {{s("proposalId"), c.value(s("id")).toString()}}), "undo");
    ASSERT_EQ(budgets().size(), had.size());
    if (!had.isEmpty()) {
        EXPECT_EQ(budgets()[0].value(s("amount")), had[0].value(s("amount")));
    }

    // Also covers a looser wording, in lower case, with "our" and with no dollar sign on the
    // amount.
    const QString dismissed = card(ask(*owner, startThread(*owner), s("set our dining out budget to 200"))).value(s("id")).toString();
    ok(owner->mutate("intelligence/proposals:dismiss", {{s("proposalId"), dismissed}}), "dismiss");
    // A dismissed card is closed for good and can't be applied afterwards, with the same code as
    // one already applied.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("intelligence/proposals:apply", {{s("proposalId"), dismissed}})), s("PROPOSAL_NOT_PENDING"));
}

// Every zone a system reports is taken, aliases and offsets too, and a reminder falls due at 9:00
// there; a text that names no zone is asked like UTC, never refused, and never looked up as a path.
TEST_F(AssistantReplyTest, AQuestionIsTakenInEveryZoneTheSystemReports)
{
    const QDate tomorrow(2025, 3, 16);
    // The sign in "Etc/GMT+5" runs against everyday use: it lies five hours behind UTC, so 9:00
    // there is 14:00 UTC. "UTC+05:30" is ahead, which makes 9:00 there 03:30 UTC. On March 16 New
    // York is on daylight time, so its 9:00 is 13:00 UTC.
    const struct {
        const char *zone;
        QTimeZone dueIn;
    } cases[] = {
        {"America/New_York", QTimeZone("America/New_York")},
        {"Etc/UTC", QTimeZone::utc()},
        {"UTC", QTimeZone::utc()},
        {"Etc/GMT+5", QTimeZone(-5 * 3600)},
        {"UTC+05:30", QTimeZone(5 * 3600 + 30 * 60)},
        {"Mars/Olympus", QTimeZone::utc()},
        {"../../../etc/passwd", QTimeZone::utc()},
        {"", QTimeZone::utc()},
    };
    for (const auto &c : cases) {
        // A fresh thread for each zone, so the conversation holds one reminder and the count below
        // can be exact.
        const QString thread = startThread(*owner);
        const QJsonObject conversation = ask(*owner, thread, s("Remind me tomorrow to water the plants"), {{s("timeZone"), s(c.zone)}});
        const QJsonArray chips = itemsOfKind(conversation, "reminder");
        ASSERT_EQ(chips.size(), 1) << c.zone;
        const QString reminderId = chips[0].toObject().value(s("id")).toString();
        // Milliseconds since the epoch stay well below 2^53, so comparing them as doubles is
        // exact.
        EXPECT_EQ(doc(kAssistantReminders, reminderId).value(s("dueAt")).toDouble(),
                  double(QDateTime(tomorrow, QTime(9, 0), c.dueIn).toMSecsSinceEpoch()))
            << c.zone;
    }
}

// A viewer too keeps reminders and memories from the chat; each person's stay their own.
TEST_F(AssistantReplyTest, RemindersAndMemoriesComeFromTheChatWithinTheirCaps)
{
    // The viewer starts without consent and would be refused; the role itself does not stand in
    // the way of asking.
    consent(*viewer);
    const QString thread = startThread(*viewer);
    const QJsonObject conversation = ask(*viewer, thread, s("Remind me tomorrow to pay the rent"));
    const QJsonArray chips = itemsOfKind(conversation, "reminder");
    ASSERT_EQ(chips.size(), 1);
    // The opening words and the day are taken out, and what remains is kept as the reminder's
    // text.
    EXPECT_EQ(chips[0].toObject().value(s("text")).toString(), s("pay the rent"));
    EXPECT_EQ(chips[0].toObject().value(s("status")).toString(), s("scheduled"));
    EXPECT_EQ(chips[0].toObject().value(s("when")).toString(), s("Mar 16, 2025, 9:00 AM"));
    const QString reminderId = chips[0].toObject().value(s("id")).toString();
    EXPECT_EQ(doc(kAssistantReminders, reminderId).value(s("dueAt")).toDouble(),
              double(QDateTime(QDate(2025, 3, 16), QTime(9, 0), QTimeZone("America/New_York")).toMSecsSinceEpoch()));
    ok(viewer->mutate("intelligence/reminders:cancelReminder", {{s("reminderId"), reminderId}}), "cancel");
    // The conversation is read again, not asked again: the chip in the old reply follows the
    // stored reminder and shows its current status.
    EXPECT_EQ(itemsOfKind(ok(viewer->query("intelligence/chat:getConversation", {{s("threadId"), thread}}), "after").toObject(), "reminder")[0]
                  .toObject().value(s("status")).toString(),
              s("cancelled"));

    ask(*viewer, thread, s("Remember that we shop on Saturdays"));
    const QJsonArray memories = ok(viewer->query("intelligence/memory:listMemories"), "memories").toArray();
    ASSERT_EQ(memories.size(), 1);
    // The lead-in "Remember that" is dropped and the first letter raised, so the memory reads as a
    // sentence.
    EXPECT_EQ(memories[0].toObject().value(s("text")).toString(), s("We shop on Saturdays"));

    // With the one kept from the chat this brings the viewer exactly to kMaxMemories, so the next
    // request is the first one over.
    for (int i = 0; i < assistant::kMaxMemories - 1; ++i)
        backend->store().insert(kAssistantMemories, {{s("householdId"), demo}, {s("userId"), s("viewer1")}, {s("text"), s("Fact")}, {s("createdAt"), 1.0}});
    // Going over the cap is told in an ordinary reply and not as a refused call; the count below
    // shows that nothing was added and no older memory was pushed out.
    const QString full = lastReply(ask(*viewer, thread, s("Remember that the car is blue"))).value(s("text")).toString();
    EXPECT_TRUE(full.contains(s("the most I keep"))) << full.toStdString();
    EXPECT_EQ(ok(viewer->query("intelligence/memory:listMemories"), "memories").toArray().size(), assistant::kMaxMemories);
}

} // namespace
} // namespace fenlark::localbackend
