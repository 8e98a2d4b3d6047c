// The embedded backend's debt functions on the demo household: the five active demo debts and
// their totals, payoff figures that hang together, a priced target month, and writes that
// check the caller's role and the debt's household.
#include "DemoHouseholdTest.h"
#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/store/SqliteConnection.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Fixture for all the debt tests. The base class supplies the backend, the demo household and a
// second household; this class adds one debt in that second household and fixes the clock. A test
// can write in two ways: through call(), where the backend's checks apply, or straight through
// backend->store(), which sets up rows without passing those functions.
class DebtFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the insert below already uses the backend and
        // the other household's id.
        DemoHouseholdTest::SetUp();
        // Put in through the store rather than a mutation, because the tests' default user is
        // expected to be refused any write in this household. The returned id is kept, so that a
        // test can name a real debt that lies outside the caller's household.
        foreignDebt = backend->store().insert(QStringLiteral("debts"), {{QStringLiteral("householdId"), other},
                                                                        {QStringLiteral("name"), QStringLiteral("Theirs")},
                                                                        {QStringLiteral("currentBalance"), 100.0},
                                                                        {QStringLiteral("isActive"), true}});
    }

    // Payoff figures count from noon on the demo household's today.
    FunctionResult call(FunctionKind kind, const char *name, const QJsonObject &args = {}, const QString &user = QStringLiteral("owner1"))
    {
        // The clock is fixed at 2025-03-15 12:00 local time, so every date in these tests is
        // relative to that day: a due day of 18 falls three days later, and 2027-03-01 lies 24
        // months on. This overload hides the base class's call, hence the qualified name. The user
        // defaults to owner1, and a test passes viewer1 to try the lesser role.
        return DemoHouseholdTest::call(kind, name, args, user, QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch());
    }
    // For queries that are expected to succeed. A failure is recorded with the backend's message
    // and a null value is returned, which toObject() and toArray() turn into empty containers, so
    // the test runs on and later checks fail too. A query that should fail has to go through
    // call() instead.
    QJsonValue query(const char *name, const QJsonObject &args = {})
    {
        auto result = call(FunctionKind::Query, name, args);
        EXPECT_TRUE(result) << name << " " << (result ? "" : result.error().message.toStdString());
        return result ? *result : QJsonValue();
    }
    // Runs the query afresh each time, so a call after a write shows the new state. Inactive debts
    // are left out, and the ids come under "_id".
    QJsonArray debts() { return query("debts:getDebts", {{QStringLiteral("includeInactive"), false}}).toArray(); }

    // Id of the active debt that SetUp puts in the other household.
    QString foreignDebt;
};

TEST_F(DebtFunctionsTest, TheDemoHouseholdHasFiveActiveDebtsAndTheirTotals)
{
    const QJsonArray list = debts();
    // Five also means that the other household's debt, active as well, is not in the list.
    ASSERT_EQ(list.size(), 5);
    double total = 0, minimums = 0;
    for (const auto &v : list) {
        const QJsonObject d = v.toObject();
        total += d.value(QStringLiteral("currentBalance")).toDouble();
        minimums += d.value(QStringLiteral("minimumPayment")).toDouble();
        // The household's id stays inside the backend; list items must not carry it.
        EXPECT_FALSE(d.contains(QStringLiteral("householdId")));
        // toInt() gives 0 for an absent or fractional value, so this also fails when the field is
        // not there or is not a whole number. It holds for the card without a rate too: a gap in
        // the data does not stop the estimate.
        EXPECT_GT(d.value(QStringLiteral("estimatedPayoffMonths")).toInt(), 0);
        // The card with no interest rate is still listed, and the gap is reported by field name.
        // The whole array is compared, so a second reported field would fail the check as well.
        if (d.value(QStringLiteral("name")).toString() == QStringLiteral("Cashback Card")) {
            EXPECT_EQ(d.value(QStringLiteral("missingFields")).toArray(), QJsonArray{QStringLiteral("interestRate")});
        }
    }
    const QJsonObject summary = query("debts:getDebtSummary").toObject();
    EXPECT_EQ(summary.value(QStringLiteral("activeDebtCount")).toInt(), 5);
    // The expected totals are summed from the list just read, not written out as constants, so the
    // summary and the list are held to the same figures even if the demo's balances change.
    EXPECT_DOUBLE_EQ(summary.value(QStringLiteral("totalDebt")).toDouble(), total);
    EXPECT_DOUBLE_EQ(summary.value(QStringLiteral("totalMinimumPayments")).toDouble(), minimums);
    const double apr = summary.value(QStringLiteral("weightedAverageAPR")).toDouble();
    // The average is bounded, not pinned to a figure. An absent field would read as 0 and fail the
    // lower bound.
    EXPECT_GT(apr, 4.99);
    EXPECT_LT(apr, 22.0);
    EXPECT_GT(summary.value(QStringLiteral("totalInterestIfMinimums")).toDouble(), 0);
    EXPECT_EQ(query("debts:getPayoffStrategy").toObject().value(QStringLiteral("monthlyExtraPayment")).toDouble(), 150)
        << "the household's saved plan";
}

TEST_F(DebtFunctionsTest, PayoffFiguresHangTogether)
{
    // Without an extra of its own the comparison prices the saved plan's 150.
    EXPECT_EQ(query("debtPlan:comparePayoffMethods").toObject().value(QStringLiteral("monthlyExtraPayment")).toDouble(), 150);
    // An explicit 0 is not the same as leaving the argument out: left out, the saved 150 applies,
    // as checked above; with 0 no extra is priced. The figures below are compared with a
    // simulation at extra 0, so both sides need the same input.
    const QJsonObject comparison = query("debtPlan:comparePayoffMethods", {{QStringLiteral("monthlyExtraPayment"), 0}}).toObject();
    const QJsonObject avalanche = comparison.value(QStringLiteral("avalanche")).toObject();
    const QJsonObject snowball = comparison.value(QStringLiteral("snowball")).toObject();
    EXPECT_TRUE(comparison.value(QStringLiteral("hasDebts")).toBool());
    // Interest totals can be compared only for plans that reach the end, so this belongs with the
    // next check.
    EXPECT_TRUE(avalanche.value(QStringLiteral("allPaidOff")).toBool());
    // Avalanche pays the highest rate first and so should not cost more interest than snowball.
    // The two may tie when both orders come to the same thing, hence "less or equal".
    EXPECT_LE(avalanche.value(QStringLiteral("totalInterestPaid")).toDouble(), snowball.value(QStringLiteral("totalInterestPaid")).toDouble());
    EXPECT_EQ(comparison.value(QStringLiteral("verdict")).toObject().value(QStringLiteral("recommended")).toString(), QStringLiteral("avalanche"));

    // Runs the month-by-month simulation, a different backend function from the comparison above,
    // so that the two can be checked against each other.
    const auto simulate = [&](const char *strategy, double extra) {
        return query("debts:getDebtPayoffSimulation", {{QStringLiteral("strategy"), QString::fromLatin1(strategy)},
                                                       {QStringLiteral("monthlyExtraPayment"), extra}})
            .toObject();
    };
    const QJsonObject base = simulate("avalanche", 0);
    const QJsonObject faster = simulate("avalanche", 300);
    const QJsonArray months = base.value(QStringLiteral("monthlyBreakdown")).toArray();
    // The breakdown has one row a month, so its length has to equal the month count, and the count
    // has to match what the comparison gave for the same method and extra.
    EXPECT_EQ(months.size(), base.value(QStringLiteral("totalMonthsToPay")).toInt());
    EXPECT_EQ(base.value(QStringLiteral("totalMonthsToPay")).toInt(), avalanche.value(QStringLiteral("totalMonthsToPay")).toInt());
    // The last row is the month in which the plan ends, so each debt in it must be marked paid
    // off.
    for (const auto &row : months.last().toObject().value(QStringLiteral("debts")).toArray())
        EXPECT_TRUE(row.toObject().value(QStringLiteral("isPaidOff")).toBool());
    // Strictly less on both counts: 300 more a month has to save whole months as well as interest.
    EXPECT_LT(faster.value(QStringLiteral("totalMonthsToPay")).toInt(), base.value(QStringLiteral("totalMonthsToPay")).toInt());
    EXPECT_LT(faster.value(QStringLiteral("totalInterestPaid")).toDouble(), base.value(QStringLiteral("totalInterestPaid")).toDouble());

    const QJsonArray actions = query("debtPlan:getDebtNextActions").toArray();
    // first() needs a non-empty array, so the test stops here if there are no actions.
    ASSERT_FALSE(actions.isEmpty());
    // The order of the actions matters: the gap in the data, here the card's absent rate, comes
    // before any advice that rests on the figures.
    EXPECT_EQ(actions.first().toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("missing_data"));
}

// The extra goes first where the plan's method sends it at the start, which need not be the debt
// paid off first: the pay-later plan clears on its own minimum before any extra reaches it.
TEST_F(DebtFunctionsTest, TheExtraTargetIsWhereTheMethodSendsTheExtraFirst)
{
    // Pairs a payoff method with the whole headline expected for it, debt name included.
    struct Case {
        const char *method;
        const char *target;
    };
    // The card's rate is missing (22 % assumed); the balance card charges 0 % for now.
    for (const Case &c : {Case{"avalanche", "Put extra toward Cashback Card"}, Case{"snowball", "Put extra toward Orchard Pay Later"}}) {
        // The next-actions query takes no arguments and works from the saved plan, so the method
        // has to be saved first. Each pass replaces the plan of the one before; if a save failed,
        // the headline would still speak of the earlier method, hence the ASSERT.
        ASSERT_TRUE(call(FunctionKind::Mutation, "debts:savePayoffStrategy",
                         {{QStringLiteral("strategy"), QString::fromLatin1(c.method)}, {QStringLiteral("monthlyExtraPayment"), 150}}));
        // Stays empty when no action of this kind comes back, so the comparison below fails in
        // that case too.
        QString headline;
        for (const auto &a : query("debtPlan:getDebtNextActions").toArray())
            if (a.toObject().value(QStringLiteral("kind")).toString() == QStringLiteral("pay_extra_target"))
                headline = a.toObject().value(QStringLiteral("headline")).toString();
        EXPECT_EQ(headline, QString::fromLatin1(c.target)) << c.method;
    }
}

// A dated action carries its day as a key (and a promotion the rate it gives way to) beside the
// English sentence, so that the app words it; the sentence still names the same day.
TEST_F(DebtFunctionsTest, ADatedActionCarriesItsDayBesideItsSentence)
{
    // Both dates lie close to the fixed today, 2025-03-15: the promotion ends 26 days later and
    // the payment falls due in 3, so this one card gives rise to both actions. The rate is 0 %
    // until the promotion ends and 24.99 % after it.
    backend->store().insert(s("debts"), {{s("householdId"), demo},        {s("name"), s("Spare Card")},
                                         {s("type"), s("Credit Card")},   {s("currentBalance"), 900.0},
                                         {s("interestRate"), 24.99},      {s("minimumPayment"), 35.0},
                                         {s("promoApr"), 0.0},            {s("promoAprEndDate"), s("2025-04-10")},
                                         {s("paymentDueDay"), 18},        {s("isActive"), true}});
    QJsonObject promo, due;
    // The demo's own debts may produce actions of the same kinds, so only those whose headline
    // names the new card are picked out. An action that is not found leaves its object empty.
    for (const auto &v : query("debtPlan:getDebtNextActions").toArray()) {
        const QJsonObject a = v.toObject();
        if (!a.value(s("headline")).toString().contains(s("Spare Card")))
            continue;
        if (a.value(s("kind")).toString() == s("promo_expiring"))
            promo = a;
        else if (a.value(s("kind")).toString() == s("payment_due"))
            due = a;
    }
    // The rows hold references to promo and due, which live in this same scope, so the table is
    // built once both are filled. Each row gives the day twice, as a key and as the sentence words
    // it: "2025-03-18" beside "Mar 18".
    const struct {
        const char *kind;
        const QJsonObject &action;
        const char *day;
        const char *said;
    } rows[] = {
        {"promo_expiring", promo, "2025-04-10", "From Apr 10 it charges 24.99% APR: pay down what you can before then."},
        {"payment_due", due, "2025-03-18", "The minimum payment is due on Mar 18."},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.kind);
        // An action that was not found is an empty object whose kind reads as an empty string, so
        // this line reports it.
        EXPECT_EQ(r.action.value(s("kind")).toString(), s(r.kind));
        EXPECT_EQ(r.action.value(s("day")).toString(), s(r.day));
        EXPECT_EQ(r.action.value(s("detail")).toString(), s(r.said));
    }
    // The rate carried is the one that applies after the promotion, the card's interestRate, not
    // the promotional 0.
    EXPECT_DOUBLE_EQ(promo.value(s("rate")).toDouble(), 24.99);
    // A payment that falls due changes no rate, so the key is absent altogether, not present with
    // 0 or null.
    EXPECT_FALSE(due.contains(s("rate")));
}

TEST_F(DebtFunctionsTest, ATargetMonthIsPricedByTheExtraItNeeds)
{
    // Returns the whole answer and not just its "target" part, so that the case without a target
    // can be told by an entirely empty object.
    const auto price = [&](const char *target, double extra) {
        return query("debtPlan:getRecommendedPlan", {{QStringLiteral("strategy"), QStringLiteral("avalanche")},
                                                     {QStringLiteral("monthlyExtraPayment"), extra},
                                                     {QStringLiteral("targetPayoffDate"), QString::fromLatin1(target)}})
            .toObject();
    };
    EXPECT_TRUE(price("", 0).isEmpty()) << "no target, no price";
    // The extra passed here, 100, stands for what the household already pays. The answer gives
    // both the full extra needed and the part that comes on top of the 100.
    const QJsonObject target = price("2027-03-01", 100).value(QStringLiteral("target")).toObject();
    ASSERT_TRUE(target.value(QStringLiteral("achievable")).toBool());
    const double needed = target.value(QStringLiteral("requiredMonthlyExtra")).toDouble();
    // Above 100 means that the present extra misses the month. The difference checked next is then
    // a real increase: a required 340, say, would have to come with an additional 240.
    EXPECT_GT(needed, 100);
    EXPECT_DOUBLE_EQ(target.value(QStringLiteral("additionalMonthlyExtra")).toDouble(), needed - 100);
    // Counts the months with the simulation, so the recommended extra is checked by a second
    // function and not by its own answer.
    const auto months = [&](double extra) {
        return query("debts:getDebtPayoffSimulation", {{QStringLiteral("strategy"), QStringLiteral("avalanche")},
                                                       {QStringLiteral("monthlyExtraPayment"), extra}})
            .toObject()
            .value(QStringLiteral("totalMonthsToPay"))
            .toInt();
    };
    // March 2025 to March 2027 is 24 months. The plan has to finish within them at the required
    // extra and overrun them at one less; together the two checks fix the figure from both sides.
    EXPECT_LE(months(needed), 24);
    EXPECT_GT(months(needed - 1), 24) << "the smallest whole extra that meets the month";
    // A target in the current month. The refusal is carried by flags, and no debt-free month is
    // given, since there is no plan to take it from.
    const QJsonObject tooSoon = price("2025-03-01", 0).value(QStringLiteral("target")).toObject();
    EXPECT_FALSE(tooSoon.value(QStringLiteral("achievable")).toBool());
    EXPECT_TRUE(tooSoon.value(QStringLiteral("tooSoon")).toBool()) << "this month is too soon, which the app words";
    EXPECT_FALSE(tooSoon.contains(QStringLiteral("debtFreeMonth")));

    // The month a note names is the debt-free month the page shows for the same method and
    // extra, not the target's: a plan that clears the debts sooner says when.
    const auto debtFreeMonth = [&](double extra) {
        // Words the comparison's date as month and year, so "2027-03-01" becomes a month name
        // followed by 2027. An absent or malformed date gives an invalid QDate, which prints as an
        // empty string.
        const QString day = query("debtPlan:comparePayoffMethods", {{QStringLiteral("monthlyExtraPayment"), extra}})
                                .toObject()
                                .value(QStringLiteral("avalanche"))
                                .toObject()
                                .value(QStringLiteral("debtFreeDate"))
                                .toString();
        return QDate::fromString(day, QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("MMMM yyyy"));
    };
    // A target so distant that the present extra of 100 already meets it, which is the other
    // branch of the note: it speaks of the current plan, not of a new amount.
    const QJsonObject far = price("2040-12-01", 100).value(QStringLiteral("target")).toObject();
    ASSERT_TRUE(far.value(QStringLiteral("achievable")).toBool());
    // Has to come before the inequality below, which an empty string would pass without showing
    // anything.
    ASSERT_FALSE(debtFreeMonth(100).isEmpty());
    // If the plan happened to end in the target's own month, the note check could not tell which
    // of the two dates the backend had used.
    EXPECT_NE(debtFreeMonth(100), QStringLiteral("December 2040"));
    // The month as a key beside the note, for the app to name.
    const auto debtFreeKey = [&](double extra) {
        // The first seven characters of a yyyy-MM-dd date are its year and month: "2027-03-01"
        // gives "2027-03".
        return query("debtPlan:comparePayoffMethods", {{QStringLiteral("monthlyExtraPayment"), extra}})
            .toObject().value(QStringLiteral("avalanche")).toObject().value(QStringLiteral("debtFreeDate")).toString().left(7);
    };
    // The far target is compared at extra 100, since nothing more is needed there; the nearer one
    // on the next line is compared at the extra it asks for.
    EXPECT_EQ(far.value(QStringLiteral("debtFreeMonth")).toString(), debtFreeKey(100));
    EXPECT_EQ(target.value(QStringLiteral("debtFreeMonth")).toString(), debtFreeKey(needed));
    // On a target that can be met the flag is left out, not sent as false.
    EXPECT_FALSE(far.contains(QStringLiteral("tooSoon")));
    EXPECT_EQ(far.value(QStringLiteral("note")).toString(),
              QStringLiteral("Your current plan clears your debts by %1.").arg(debtFreeMonth(100)));
    // The amount is printed without decimals, which loses nothing, as the required extra is a
    // whole number.
    EXPECT_EQ(target.value(QStringLiteral("note")).toString(),
              QStringLiteral("Paying $%1 extra a month clears your debts by %2.").arg(QString::number(needed, 'f', 0), debtFreeMonth(needed)));
}

TEST_F(DebtFunctionsTest, WritesCheckTheRoleAndTheHousehold)
{
    // Takes the id of the first auto loan, or an empty string if there is none, which the ASSERT
    // after it catches before the id is used.
    const QString car = [&] {
        for (const auto &v : debts())
            if (v.toObject().value(QStringLiteral("type")).toString() == QStringLiteral("Auto Loan"))
                return v.toObject().value(QStringLiteral("_id")).toString();
        return QString();
    }();
    ASSERT_FALSE(car.isEmpty());
    // The target is sent as an empty string on purpose, to see that it is not stored as a date.
    const QJsonObject plan{{QStringLiteral("strategy"), QStringLiteral("snowball")},
                           {QStringLiteral("monthlyExtraPayment"), 150},
                           {QStringLiteral("targetPayoffDate"), QString()}};
    // The viewer and the owner send the very same plan, so only the role can account for the
    // different outcomes.
    EXPECT_FALSE(call(FunctionKind::Mutation, "debts:savePayoffStrategy", plan, QStringLiteral("viewer1")));
    ASSERT_TRUE(call(FunctionKind::Mutation, "debts:savePayoffStrategy", plan));
    const QJsonObject saved = query("debts:getPayoffStrategy").toObject();
    EXPECT_EQ(saved.value(QStringLiteral("strategy")).toString(), QStringLiteral("snowball"));
    EXPECT_FALSE(saved.contains(QStringLiteral("targetPayoffDate"))) << "an empty target is no target";

    const QJsonObject payment{{QStringLiteral("debtId"), car}, {QStringLiteral("amount"), 412}, {QStringLiteral("date"), QStringLiteral("2025-03-05")}};
    EXPECT_FALSE(call(FunctionKind::Mutation, "debts:recordDebtPayment", payment, QStringLiteral("viewer1")));
    // A copy that differs from the owner's payment in the debt id alone, so the refusal has to
    // come from the debt's household.
    QJsonObject foreignPayment = payment;
    foreignPayment.insert(QStringLiteral("debtId"), foreignDebt);
    EXPECT_FALSE(call(FunctionKind::Mutation, "debts:recordDebtPayment", foreignPayment));
    ASSERT_TRUE(call(FunctionKind::Mutation, "debts:recordDebtPayment", payment));
    const QJsonObject detail = query("debts:getDebtById", {{QStringLiteral("debtId"), car}}).toObject();
    // Seven plus the owner's one. A count of nine would mean that the viewer's refused payment had
    // been written all the same.
    EXPECT_EQ(detail.value(QStringLiteral("payments")).toArray().size(), 8) << "after the demo's seven";
    // The balance is unchanged although 412 has just been recorded against the loan.
    EXPECT_DOUBLE_EQ(detail.value(QStringLiteral("debt")).toObject().value(QStringLiteral("currentBalance")).toDouble(), 14200)
        << "a loan's balance is its statement's, in Accounts";
    // The read succeeds with null where the writes fail with an error: query() would have reported
    // a failure by itself.
    EXPECT_TRUE(query("debts:getDebtById", {{QStringLiteral("debtId"), foreignDebt}}).isNull()) << "another household's debt is not there";

    EXPECT_FALSE(call(FunctionKind::Mutation, "debts:deleteDebt", {{QStringLiteral("debtId"), foreignDebt}}));
    ASSERT_TRUE(call(FunctionKind::Mutation, "debts:deleteDebt", {{QStringLiteral("debtId"), car}}));
    // Five less the deleted car loan; the refused delete took nothing away.
    EXPECT_EQ(debts().size(), 4);

    // The result is kept because its count is read: a sync that ignored existing debts would
    // create a second one for the card's account.
    const auto sync = call(FunctionKind::Mutation, "debts:syncCreditCardDebts");
    ASSERT_TRUE(sync);
    EXPECT_EQ(sync->toObject().value(QStringLiteral("created")).toInt(), 0) << "the demo card is already tracked";
}

TEST_F(DebtFunctionsTest, EveryFigureAndIdIsCheckedWithACode)
{
    // The payment cases need only a debt of the caller's own household, so whichever is listed
    // first will do.
    const QString car = debts().first().toObject().value(QStringLiteral("_id")).toString();
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    // A debt with each field in range. The add cases below change or add one field at a time, so
    // the code that comes back can be laid to that field; the same object serves again for the
    // limit at the end.
    const QJsonObject debt{{s("name"), s("Loan")},           {s("type"), s("Other")},      {s("originalBalance"), 10.0},
                           {s("currentBalance"), 10.0},      {s("interestRate"), 5.0},     {s("minimumPayment"), 1.0},
                           {s("paymentDueDay"), 1.0},        {s("startDate"), s("2025-01-31")}};
    const QJsonObject plan{{s("strategy"), s("avalanche")}, {s("monthlyExtraPayment"), 0.0}};
    // Takes the object by value, so the shared debt and plan stay as they are from case to case.
    // insert() replaces a key that is there and adds one that is not, such as "notes".
    const auto with = [](QJsonObject o, const char *key, const QJsonValue &v) {
        o.insert(QString::fromUtf8(key), v);
        return o;
    };
    // Looks the account up by name because its id is not fixed. The household is compared too, as
    // another household may have an account of the same name.
    const auto accountNamed = [&](const char *name) {
        for (const auto &a : backend->store().documents(s("accounts")))
            if (a.value(s("householdId")).toString() == demo && a.value(s("name")).toString() == s(name))
                return a.value(s("_id")).toString();
        return QString();
    };
    // One refused call: the function, its full arguments and the error code expected.
    struct Case {
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // Most figures lie just past an edge: -0.01, 1e9 + 1, a rate of 100.01, due days 0 and 32.
    // Others are in range but of the wrong form: day 15.5 is not whole, 2025-02-30 does not exist,
    // and "credit card" and "Snowball" differ from the accepted words only in case. A payoff
    // target must be the first of a month, not before the current one: 2025-02-01 is past,
    // 2025-04-15 is mid-month and 2125-04-01 is too far off. A custom order may not repeat a debt
    // or name another household's.
    const Case cases[] = {
        {"debts:addDebt", with(debt, "name", s("   ")), "INVALID_NAME"},
        {"debts:addDebt", with(debt, "name", QString(101, QLatin1Char('x'))), "INVALID_NAME"},
        {"debts:addDebt", with(debt, "type", s("credit card")), "INVALID_TYPE"},
        {"debts:addDebt", with(debt, "currentBalance", -0.01), "INVALID_AMOUNT"},
        {"debts:addDebt", with(debt, "originalBalance", 1e9 + 1), "INVALID_AMOUNT"},
        {"debts:addDebt", with(debt, "interestRate", 100.01), "INVALID_RATE"},
        {"debts:addDebt", with(debt, "paymentDueDay", 0.0), "INVALID_DUE_DAY"},
        {"debts:addDebt", with(debt, "paymentDueDay", 15.5), "INVALID_DUE_DAY"},
        {"debts:addDebt", with(debt, "paymentDueDay", 32.0), "INVALID_DUE_DAY"},
        {"debts:addDebt", with(debt, "startDate", s("2025-02-30")), "INVALID_DATE"},
        {"debts:addDebt", with(debt, "notes", QString(1001, QLatin1Char('n'))), "INVALID_NOTES"},
        {"debts:addDebt", with(debt, "accountId", s("missing-account")), "NOT_FOUND"},
        // Its balance would count twice; a home is owned, not owed.
        {"debts:addDebt", with(debt, "accountId", accountNamed("Cashback Card")), "ACCOUNT_HAS_DEBT"},
        {"debts:addDebt", with(debt, "accountId", accountNamed("Home")), "INVALID_ACCOUNT"},
        {"debts:updateDebt", {{s("debtId"), foreignDebt}, {s("originalBalance"), 1.0}, {s("currentBalance"), 1.0}, {s("interestRate"), 1.0},
                              {s("minimumPayment"), 1.0}, {s("paymentDueDay"), 1.0}},
         "DEBT_NOT_FOUND"},
        {"debts:recordDebtPayment", {{s("debtId"), car}, {s("amount"), 0.0}, {s("date"), s("2025-03-01")}}, "INVALID_PAYMENT"},
        {"debts:recordDebtPayment", {{s("debtId"), car}, {s("amount"), 5.0}, {s("principalPaid"), -1.0}, {s("date"), s("2025-03-01")}},
         "INVALID_PAYMENT"},
        {"debts:recordDebtPayment", {{s("debtId"), car}, {s("amount"), 5.0}, {s("date"), s("2025-13-01")}}, "INVALID_DATE"},
        {"debts:savePayoffStrategy", with(plan, "strategy", s("Snowball")), "INVALID_STRATEGY"},
        {"debts:savePayoffStrategy", with(plan, "monthlyExtraPayment", -1.0), "INVALID_EXTRA"},
        {"debts:savePayoffStrategy", with(plan, "monthlyExtraPayment", 1e7 + 1), "INVALID_EXTRA"},
        {"debts:savePayoffStrategy", with(plan, "targetPayoffDate", s("2025-02-01")), "INVALID_DATE"},
        {"debts:savePayoffStrategy", with(plan, "targetPayoffDate", s("2025-04-15")), "INVALID_DATE"},
        {"debts:savePayoffStrategy", with(plan, "targetPayoffDate", s("2125-04-01")), "INVALID_DATE"},
        {"debts:savePayoffStrategy", with(plan, "customPriorityOrder", QJsonArray{car, car}), "INVALID_ORDER"},
        {"debts:savePayoffStrategy", with(plan, "customPriorityOrder", QJsonArray{foreignDebt}), "DEBT_NOT_FOUND"},
    };
    for (const auto &c : cases) {
        auto result = call(FunctionKind::Mutation, c.function, c.args);
        // Stops at a call that unexpectedly succeeds, because error() can be read only from a
        // failed result. The function and code in the message tell which row it was.
        ASSERT_FALSE(result) << c.function << " " << c.code;
        // The code is what callers can depend on, so it is compared exactly; the message only has
        // to be there.
        EXPECT_EQ(result.error().code(), QString::fromUtf8(c.code)) << c.function << ": " << result.error().message.toStdString();
        EXPECT_FALSE(result.error().message.isEmpty());
    }
    // The two ends of the accepted range: the current month itself, and the same month a hundred
    // years on, one month before the refused 2125-04-01. Saving the current month is allowed even
    // though pricing it answers that it is too soon.
    for (const char *target : {"2025-03-01", "2125-03-01"})
        EXPECT_TRUE(call(FunctionKind::Mutation, "debts:savePayoffStrategy", with(plan, "targetPayoffDate", s(target)))) << target;
    // Goes through call() because the query is meant to fail, and query() would count that as an
    // error of the test.
    auto simulation = call(FunctionKind::Query, "debts:getDebtPayoffSimulation", {{s("strategy"), s("custom")}, {s("monthlyExtraPayment"), 0.0}});
    ASSERT_FALSE(simulation);
    EXPECT_EQ(simulation.error().code(), s("INVALID_STRATEGY"));
    QJsonArray tooMany;
    // The 201 entries are all different, so the rule against repeated ids cannot be what refuses
    // them.
    for (int i = 0; i < 201; ++i)
        tooMany.append(QString::number(i));
    EXPECT_FALSE(call(FunctionKind::Mutation, "debts:savePayoffStrategy", with(plan, "customPriorityOrder", tooMany)));

    // A household keeps at most 200 debts.
    auto &db = backend->store();
    // Fills up from whatever number the demo starts with and stops at exactly 200. The added debts
    // are inactive, so inactive ones count towards the limit, while the other household's debt
    // does not.
    while (db.count(DocumentQuery::from(s("debts")).inHousehold(demo)) < 200)
        db.insert(s("debts"), {{s("householdId"), demo}, {s("name"), s("Old")}, {s("isActive"), false}});
    // The unaltered debt, so the number already kept is the one thing left to refuse it.
    auto full = call(FunctionKind::Mutation, "debts:addDebt", debt);
    ASSERT_FALSE(full);
    EXPECT_EQ(full.error().code(), s("TOO_MANY_DEBTS"));
}

// A debt on an account owes what the account does: a payment never lowers a figure of the
// debt's own. A loan's or a synced account's payment is logged for its history; another account
// moves only with a row on it, so the payment is refused with a sentence saying where it goes.
// A debt of its own (no account) drops by the principal.
TEST_F(DebtFunctionsTest, APaymentLeavesTheBalanceOfADebtOnAnAccountToTheAccount)
{
    // The one debt here without an account, inserted before the loop so that the loop meets it as
    // a sixth. Its rate is 0, so that a payment is all principal.
    const QString own = backend->store().insert(QStringLiteral("debts"), {{QStringLiteral("householdId"), demo},
                                                                          {QStringLiteral("name"), QStringLiteral("Family loan")},
                                                                          {QStringLiteral("type"), QStringLiteral("Personal Loan")},
                                                                          {QStringLiteral("currentBalance"), 1000.0},
                                                                          {QStringLiteral("interestRate"), 0.0},
                                                                          {QStringLiteral("isActive"), true}});
    // Reads the raw document. The queries take a linked debt's balance from its account and would
    // hide a change to the debt's own stored figure.
    const auto stored = [&](const QString &id) { return backend->store().get(QStringLiteral("debts"), id).value_or(QJsonObject()); };
    const auto payments = [&](const QString &id) {
        return query("debts:getDebtById", {{QStringLiteral("debtId"), id}}).toObject().value(QStringLiteral("payments")).toArray().size();
    };
    int checked = 0, refused = 0;
    // The list is read once, before the first payment, so each value holds the figures from before
    // any was recorded.
    for (const auto &value : debts()) {
        const QJsonObject debt = value.toObject();
        const QString id = debt.value(QStringLiteral("_id")).toString();
        const std::string name = debt.value(QStringLiteral("name")).toString().toStdString();
        const QJsonObject account = debt.value(QStringLiteral("linkedAccount")).toObject();
        // Restates the backend's rule from the listed fields: a payment is logged when the debt
        // has no account, when the account is a loan, or when its balance syncs by itself. Any
        // other account, such as a card kept by hand, has the payment refused.
        const bool logged = account.isEmpty() || account.value(QStringLiteral("type")).toString() == QStringLiteral("Loan")
                         || account.value(QStringLiteral("balanceAutoSyncs")).toBool();
        // Both readings must be taken before the payment, as they are what the checks below
        // compare with.
        const QJsonObject before = stored(id);
        const qsizetype paidBefore = payments(id);
        const auto result = call(FunctionKind::Mutation, "debts:recordDebtPayment",
                                 {{QStringLiteral("debtId"), id}, {QStringLiteral("amount"), 100.0}, {QStringLiteral("date"), QStringLiteral("2025-03-05")}});
        if (logged) {
            ASSERT_TRUE(result) << name;
            EXPECT_EQ(payments(id), paidBefore + 1) << name;
        } else {
            ASSERT_FALSE(result) << name;
            ++refused;
            EXPECT_EQ(result.error().code(), QStringLiteral("PAYMENT_ON_ACCOUNT")) << name;
            EXPECT_TRUE(result.error().message.contains(account.value(QStringLiteral("name")).toString())) << name;
            // A refusal leaves no trace in the history either.
            EXPECT_EQ(payments(id), paidBefore) << name;
        }
        if (!account.isEmpty()) {
            ++checked;
            // Holds for logged and refused payments alike. The whole document is compared, so no
            // other field of the debt may change when a payment is logged.
            EXPECT_EQ(stored(id), before) << name << ": a figure of its own changed";
            for (const auto &again : debts())
                if (again.toObject().value(QStringLiteral("_id")).toString() == id) {
                    // The stored document and the listed balance are checked apart, since the
                    // second comes from the account and could move while the first stands still.
                    EXPECT_EQ(again.toObject().value(QStringLiteral("currentBalance")), debt.value(QStringLiteral("currentBalance"))) << name;
                }
        } else if (id == own) {
            // 1000 less the payment of 100, all of it principal at a rate of 0.
            EXPECT_DOUBLE_EQ(stored(id).value(QStringLiteral("currentBalance")).toDouble(), 900) << name;
        }
    }
    // The counts keep the loop honest: without them it would pass even if no debt were linked or
    // none refused. The debt without an account is not among the five.
    EXPECT_EQ(checked, 5) << "the demo's five active debts are on its loan and card accounts";
    EXPECT_EQ(refused, 2) << "the two cards' accounts are kept by hand";
}

// A linked debt owes what its account's balance comes to as the accounts page counts it, a value
// recorded on the account and the rows after it included, in the list, one debt's read and the
// totals alike; a value on another account changes none of it.
TEST_F(DebtFunctionsTest, ALinkedDebtOwesWhatItsAccountsRecordedValueSays)
{
    // Serves both debts and accounts, as both carry "_id". Without a match it returns an empty
    // object, whose figures read as 0.
    const auto findIn = [](const QJsonArray &list, const QString &id) {
        for (const auto &v : list)
            if (v.toObject().value(QStringLiteral("_id")).toString() == id)
                return v.toObject();
        return QJsonObject();
    };
    QString debt, account;
    // Picks a debt on a loan account and keeps both ids: the value is recorded on the account,
    // while the result is read from the debt.
    for (const auto &v : debts()) {
        const QJsonObject linked = v.toObject().value(QStringLiteral("linkedAccount")).toObject();
        if (linked.value(QStringLiteral("type")).toString() == QStringLiteral("Loan")) {
            debt = v.toObject().value(QStringLiteral("_id")).toString();
            account = linked.value(QStringLiteral("accountId")).toString();
        }
    }
    ASSERT_FALSE(debt.isEmpty()) << "the demo has a debt on a loan account";
    // Read before any value is recorded, as the figure that must first hold and then change.
    const double before = findIn(debts(), debt).value(QStringLiteral("currentBalance")).toDouble();
    QString elsewhere;
    for (const auto &a : query("accounts:getAccounts").toArray())
        if (a.toObject().value(QStringLiteral("type")).toString() == QStringLiteral("Checking"))
            elsewhere = a.toObject().value(QStringLiteral("_id")).toString();
    ASSERT_FALSE(elsewhere.isEmpty());
    // Records a value as a row of its own, dated two weeks before the fixed today, and touches
    // neither the account's document nor the debt's.
    const auto value = [&](const QString &on, double amount) {
        backend->store().insert(QStringLiteral("accountValues"), {{QStringLiteral("householdId"), demo}, {QStringLiteral("accountId"), on},
                                                                  {QStringLiteral("date"), QStringLiteral("2025-03-01")},
                                                                  {QStringLiteral("value"), amount}, {QStringLiteral("source"), QStringLiteral("manual")}});
    };
    // The unrelated account goes first, while the expected balance is still the untouched one;
    // after the loan's own value, an effect from here would be harder to tell apart.
    value(elsewhere, 999.0);
    EXPECT_DOUBLE_EQ(findIn(debts(), debt).value(QStringLiteral("currentBalance")).toDouble(), before) << "another account's value";
    // A loan's value is negative on the account, while a debt's balance is a positive amount owed;
    // hence the std::abs on the next line.
    value(account, -4321.5);
    // The expected figure is read from the accounts query and not written as 4321.5, because rows
    // dated after the recorded value count towards the balance as well.
    const double owed = std::abs(findIn(query("accounts:getAccounts").toArray(), account).value(QStringLiteral("currentBalance")).toDouble());
    // If the value had changed nothing, the comparisons below would hold trivially.
    EXPECT_NE(owed, before);
    const QJsonObject listed = findIn(debts(), debt);
    EXPECT_DOUBLE_EQ(listed.value(QStringLiteral("currentBalance")).toDouble(), owed);
    EXPECT_DOUBLE_EQ(listed.value(QStringLiteral("remainingPrincipal")).toDouble(), owed);
    const QJsonObject one = query("debts:getDebtById", {{QStringLiteral("debtId"), debt}}).toObject().value(QStringLiteral("debt")).toObject();
    EXPECT_DOUBLE_EQ(one.value(QStringLiteral("currentBalance")).toDouble(), owed);
    double total = 0;
    for (const auto &v : debts())
        total += v.toObject().value(QStringLiteral("currentBalance")).toDouble();
    // Half a cent of tolerance, so a total rounded to cents still matches the plain sum of the
    // list.
    EXPECT_NEAR(query("debts:getDebtSummary").toObject().value(QStringLiteral("totalDebt")).toDouble(), total, 0.005);
}

// Every read takes a linked debt's balance from its account, so an edit that sends one is
// refused with a sentence naming the account, and the rest of an edit without it is kept. A debt
// of its own keeps the balance it is given.
TEST_F(DebtFunctionsTest, AnEditLeavesTheBalanceOfADebtOnAnAccountToTheAccount)
{
    // The debt without an account, for which the same edit has to go through, balance and all.
    const QString own = backend->store().insert(QStringLiteral("debts"), {{QStringLiteral("householdId"), demo},
                                                                          {QStringLiteral("name"), QStringLiteral("Family loan")},
                                                                          {QStringLiteral("type"), QStringLiteral("Personal Loan")},
                                                                          {QStringLiteral("currentBalance"), 1000.0},
                                                                          {QStringLiteral("isActive"), true}});
    const auto stored = [&](const QString &id) { return backend->store().get(QStringLiteral("debts"), id).value_or(QJsonObject()); };
    // The debt as the active list shows it, to set beside the raw document that stored() returns.
    const auto listed = [&](const QString &id) {
        for (const auto &v : debts())
            if (v.toObject().value(QStringLiteral("_id")).toString() == id)
                return v.toObject();
        return QJsonObject();
    };
    int linked = 0;
    for (const auto &value : debts()) {
        const QJsonObject debt = value.toObject();
        const QString id = debt.value(QStringLiteral("_id")).toString();
        const std::string name = debt.value(QStringLiteral("name")).toString().toStdString();
        const QJsonObject account = debt.value(QStringLiteral("linkedAccount")).toObject();
        // A complete edit except for the balance. The copy below adds only that, so the two calls
        // differ in a single field.
        const QJsonObject edit{{QStringLiteral("debtId"), id},          {QStringLiteral("originalBalance"), 5000.0},
                               {QStringLiteral("interestRate"), 12.5},  {QStringLiteral("minimumPayment"), 80.0},
                               {QStringLiteral("paymentDueDay"), 9.0}};
        QJsonObject withBalance = edit;
        withBalance.insert(QStringLiteral("currentBalance"), 1.0);
        const QJsonObject before = stored(id);
        const auto sent = call(FunctionKind::Mutation, "debts:updateDebt", withBalance);
        // An unlinked debt is done after this: it takes the balance of 1 and skips the checks
        // meant for linked ones.
        if (account.isEmpty()) {
            ASSERT_TRUE(sent) << name;
            EXPECT_DOUBLE_EQ(listed(id).value(QStringLiteral("currentBalance")).toDouble(), 1) << name;
            continue;
        }
        ++linked;
        ASSERT_FALSE(sent) << name;
        EXPECT_EQ(sent.error().code(), QStringLiteral("BALANCE_FROM_ACCOUNT")) << name;
        EXPECT_TRUE(sent.error().message.contains(account.value(QStringLiteral("name")).toString())) << name;
        // The refused edit also carried a valid rate, minimum and due day. None of them may be
        // stored: an edit is taken whole or not at all.
        EXPECT_EQ(stored(id), before) << name << ": a refused edit changed it";
        // The same edit without the balance is accepted, which shows that the balance alone was
        // the reason for the refusal.
        ASSERT_TRUE(call(FunctionKind::Mutation, "debts:updateDebt", edit)) << name;
        const QJsonObject after = listed(id);
        EXPECT_DOUBLE_EQ(after.value(QStringLiteral("interestRate")).toDouble(), 12.5) << name;
        // Compared with the balance listed before either edit, since the account behind it has not
        // moved.
        EXPECT_EQ(after.value(QStringLiteral("currentBalance")), debt.value(QStringLiteral("currentBalance"))) << name;
    }
    EXPECT_EQ(linked, 5);
    // The raw document holds the 1 as well, so the new balance was really stored and not only
    // shown in the list.
    EXPECT_DOUBLE_EQ(stored(own).value(QStringLiteral("currentBalance")).toDouble(), 1);
}

// Twin debts, one holding a figure whose stored text ("1e+20") the list cannot pass on as it is
// and writes from the decoded debt instead: both are listed, each with its own figures.
TEST_F(DebtFunctionsTest, ADebtWrittenFromItsDecodedDocumentIsListedAsItsTwin)
{
    // The original balance is the one figure that differs between the two, so any other difference
    // in the list comes from the way it was written out.
    const auto twin = [&](double original) {
        return backend->store().insert(QStringLiteral("debts"), {{QStringLiteral("householdId"), demo},
                                                                 {QStringLiteral("name"), QStringLiteral("Twin")},
                                                                 {QStringLiteral("type"), QStringLiteral("Personal Loan")},
                                                                 {QStringLiteral("originalBalance"), original},
                                                                 {QStringLiteral("currentBalance"), 1000.0},
                                                                 {QStringLiteral("interestRate"), 6.5},
                                                                 {QStringLiteral("minimumPayment"), 50.0},
                                                                 {QStringLiteral("isActive"), true}});
    };
    const QString plain = twin(2000.0), decoded = twin(1e20);
    QJsonObject items[2];
    for (const auto &v : debts()) {
        const QString id = v.toObject().value(QStringLiteral("_id")).toString();
        // The comparison serves as the index: false puts the plain twin at 0, true puts the
        // decoded one at 1.
        if (id == plain || id == decoded)
            items[id == decoded] = v.toObject();
    }
    ASSERT_FALSE(items[0].isEmpty());
    ASSERT_FALSE(items[1].isEmpty());
    // With 1000 still owed of 2000, half is paid. Of 1e20 the same 1000 is too small for a double
    // to register, so the paid share comes to exactly 100.
    EXPECT_EQ(items[0].value(QStringLiteral("progressPercent")).toDouble(), 50);
    EXPECT_EQ(items[1].value(QStringLiteral("progressPercent")).toDouble(), 100);
    EXPECT_EQ(items[1].value(QStringLiteral("originalBalance")).toDouble(), 1e20);
    // Takes out what is bound to differ: identity, creation time, and the original balance with
    // the progress worked out from it.
    for (auto &item : items)
        for (const char *key : {"_id", "_creationTime", "originalBalance", "progressPercent"})
            item.remove(QLatin1String(key));
    // Compares whole objects, so a field that only one way of writing the item adds or drops is
    // caught too, not just unequal figures.
    EXPECT_EQ(items[0], items[1]);
}

// The list reads every debt's body with one parser, one after another: a damaged one (cut short,
// or JSON of the wrong shape) between sound ones is left out and counted, an inactive one is left
// out of the active list, and the debts after them are listed as they were before the damage.
TEST_F(DebtFunctionsTest, ADamagedDebtAmongSoundOnesIsLeftOutAndCounted)
{
    // The five debts share every figure and differ only in name and active flag.
    const auto add = [&](const char *name, bool active) {
        return backend->store().insert(QStringLiteral("debts"), {{QStringLiteral("householdId"), demo},
                                                                 {QStringLiteral("name"), QString::fromLatin1(name)},
                                                                 {QStringLiteral("type"), QStringLiteral("Personal Loan")},
                                                                 {QStringLiteral("originalBalance"), 4000.0},
                                                                 {QStringLiteral("currentBalance"), 1234.56},
                                                                 {QStringLiteral("interestRate"), 7.25},
                                                                 {QStringLiteral("minimumPayment"), 80.0},
                                                                 {QStringLiteral("isActive"), active}});
    };
    // Declarators are initialised from left to right, so the debts are inserted in this order:
    // each of the two to be damaged is followed by a sound one, which would suffer if the parser
    // kept anything from the broken body.
    const QString cut = add("Cut short", true), soundA = add("Sound A", true), resting = add("Resting", false),
                  wrongShape = add("Wrong shape", true), soundB = add("Sound B", true);
    // Both lists and the count are taken while every body is still sound, because the expected
    // results are derived from them.
    const QJsonArray before = debts();
    const QJsonArray beforeAll = query("debts:getDebts", {{QStringLiteral("includeInactive"), true}}).toArray();
    const int unreadable = backend->store().unreadableCount();
    // Works on the table directly, since the store's insert takes a JSON object and so cannot
    // write a broken body.
    backend->store().withConnection([&](SqliteConnection &db) {
        // The first change cuts the last three characters, which leaves text that no longer
        // parses. The second leaves valid JSON whose name is null instead of a string, so it fails
        // only when the fields are read.
        for (const auto &[id, damage] : {std::pair{cut, "substr(body, 1, length(body) - 3)"}, std::pair{wrongShape, "json_set(body, '$.name', json('null'))"}})
            ASSERT_TRUE(db.exec(QStringLiteral("UPDATE documents SET body = %1 WHERE id = '%2'").arg(QLatin1String(damage), id).toUtf8().constData()));
    });
    // Drops the given ids and keeps the order of the rest, so comparing the result checks order as
    // well as content.
    const auto without = [&](const QJsonArray &list, const QStringList &gone) {
        QJsonArray out;
        for (const auto &v : list)
            if (!gone.contains(v.toObject().value(QStringLiteral("_id")).toString()))
                out.append(v);
        return out;
    };
    const QJsonArray after = debts();
    EXPECT_EQ(after, without(before, {cut, wrongShape}));
    EXPECT_EQ(query("debts:getDebts", {{QStringLiteral("includeInactive"), true}}).toArray(), without(beforeAll, {cut, wrongShape}));
    // A rise of exactly two: one for each damaged debt, although two full lists have been read
    // since the damage.
    EXPECT_EQ(backend->store().unreadableCount(), unreadable + 2);
    QStringList listed;
    for (const auto &v : after)
        listed.append(v.toObject().value(QStringLiteral("_id")).toString());
    // Looks for the sound debts by id, so the equality above cannot have held merely because they
    // were absent from both lists.
    EXPECT_TRUE(listed.contains(soundA) && listed.contains(soundB)) << listed.join(u' ').toStdString();
    EXPECT_FALSE(listed.contains(resting));
}

} // namespace
} // namespace fenlark::localbackend
