// The debt functions over loopback as the demo household's owner and viewer and as the owner of
// the household next door: debts added and edited, payments that lower only a balance kept by
// hand, each debt's outcome in a comparison, a plan's optional parts, linked accounts, a debt on
// another member's private account that no answer shows, and every cap.
#include "InboxHouseholdTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// The object is taken by value, so the base the caller passes stays as it was and can serve many
// cases. An existing key is replaced, a new one added, and calls nest when a case changes two or
// three fields.
QJsonObject with(QJsonObject o, const QString &key, const QJsonValue &value)
{
    o.insert(key, value);
    return o;
}

// The helpers read through the owner's queries, not the store, so they see what a member of the
// household would be shown. They query afresh on each call: a figure meant as "before" has to be
// read into a variable ahead of the mutation.
class DebtLoopbackTest : public fixture::InboxHouseholdTest
{
protected:
    // A valid add with no accountId, so its balance is one kept by hand. The blanks around the
    // name and notes are deliberate: later lookups use "Dental plan", which matches only if the
    // backend trims. Tests that need another kind of debt change a copy.
    static QJsonObject manualDebt()
    {
        return {{s("name"), s("  Dental plan  ")}, {s("type"), s("Personal Loan")}, {s("originalBalance"), 3000.0},
                {s("currentBalance"), 1800.0},     {s("interestRate"), 9.5},          {s("minimumPayment"), 120.0},
                {s("paymentDueDay"), 12.0},        {s("startDate"), s("2024-06-01")}, {s("notes"), s(" Ask about early payoff ")}};
    }

    // Without the flag the list leaves inactive debts out, which is what the tests count against;
    // the lookup by name passes true.
    QJsonArray debts(bool includeInactive = false)
    {
        return ok(owner->query("debts:getDebts", {{s("includeInactive"), includeInactive}}), "debts").toArray();
    }
    // The first match wins and inactive debts are searched too, so a test that replaces a deleted
    // debt has to give the new one a different name. With no match the result is nullopt, not an
    // empty object.
    std::optional<QJsonObject> debtNamed(const QString &name)
    {
        for (const auto &v : debts(true))
            if (v.toObject().value(s("name")).toString() == name)
                return v.toObject();
        return std::nullopt;
    }
    // An unknown name gives an empty id, not a failure, which is why several tests assert that the
    // id is not empty before they use it.
    QString debtId(const QString &name) { return debtNamed(name).value_or(QJsonObject()).value(s("_id")).toString(); }
    // An unknown name reads as 0 here, the same as a debt paid off. A test that compares against
    // this figure later should first know that the debt exists or that the balance is above 0.
    double balanceOf(const QString &name) { return debtNamed(name).value_or(QJsonObject()).value(s("currentBalance")).toDouble(); }
    // The detail is null for a debt the owner may not see; the JSON conversions then turn it into
    // an empty list.
    QJsonArray paymentsOf(const QString &id)
    {
        return ok(owner->query("debts:getDebtById", {{s("debtId"), id}}), "detail").toObject().value(s("payments")).toArray();
    }
};

TEST_F(DebtLoopbackTest, AnOwnerAddsAndEditsDebtsAViewerAndANeighbourChangeNothing)
{
    const QStringList tables{s("debts")};
    // Taken before the refused adds and compared after them, so a refusal that had already written
    // part of a row would show.
    const QJsonObject before = snapshot(tables);
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("debts:addDebt", manualDebt())), s("FORBIDDEN"));
    // The copy still carries a typed currentBalance, yet the neighbour is told NOT_FOUND: whose
    // account it is gets settled before anything about the balance.
    QJsonObject onTheirAccount = manualDebt();
    onTheirAccount.insert(s("accountId"), account("Everyday Checking"));
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("debts:addDebt", onTheirAccount)), s("NOT_FOUND"))
        << "an account of another household";
    EXPECT_EQ(snapshot(tables), before);

    const QString id = ok(owner->mutate("debts:addDebt", manualDebt()), "add").toString();
    ASSERT_FALSE(id.isEmpty());
    // Finding the debt under the name without its blanks is itself the check that the name was
    // trimmed.
    const QJsonObject added = *debtNamed(s("Dental plan"));
    EXPECT_EQ(added.value(s("_id")).toString(), id);
    EXPECT_EQ(added.value(s("notes")).toString(), s("Ask about early payoff"));
    EXPECT_TRUE(added.value(s("isActive")).toBool());
    EXPECT_EQ(added.value(s("paymentDueDay")), QJsonValue(12));
    // The share of the original already paid: (3000 - 1800) / 3000 = 40 %.
    EXPECT_DOUBLE_EQ(added.value(s("progressPercent")).toDouble(), 40);
    // With no account behind the debt there is no linkedAccount key at all, and the balance names
    // "manual" as its source. A linked debt reports "account" there instead.
    EXPECT_FALSE(added.contains(s("linkedAccount")));
    EXPECT_FALSE(added.value(s("hasEstimatedRate")).toBool());
    EXPECT_EQ(added.value(s("fieldSources")).toObject().value(s("currentBalance")).toString(), s("manual"));

    // The empty notes string is an instruction to clear, unlike a missing key, which the steps
    // further down cover. A new currentBalance is accepted here because no account supplies it.
    const QJsonObject edit{{s("debtId"), id},          {s("originalBalance"), 3000.0}, {s("currentBalance"), 1700.0},
                           {s("interestRate"), 11.25}, {s("minimumPayment"), 130.0},  {s("paymentDueDay"), 28.0},
                           {s("notes"), s("")},        {s("type"), s("Other")}};
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("debts:updateDebt", edit)), s("FORBIDDEN"));
    // The viewer belongs to the household and is refused for the role; to the neighbour the same
    // debt does not exist. A query for it answers null where the mutation refuses, and both must
    // give nothing away.
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("debts:updateDebt", edit)), s("DEBT_NOT_FOUND"));
    EXPECT_TRUE(ok(neighbour->query("debts:getDebtById", {{s("debtId"), id}}), "their detail").isNull());
    ok(owner->mutate("debts:updateDebt", edit), "edit");
    const QJsonObject edited = *debtNamed(s("Dental plan"));
    EXPECT_FALSE(edited.contains(s("notes"))) << "cleared notes go";
    EXPECT_EQ(edited.value(s("type")).toString(), s("Other"));
    EXPECT_DOUBLE_EQ(edited.value(s("interestRate")).toDouble(), 11.25);
    EXPECT_DOUBLE_EQ(edited.value(s("currentBalance")).toDouble(), 1700);
    EXPECT_EQ(edited.value(s("paymentDueDay")), QJsonValue(28));

    // Both optional keys are taken out so that the same object can be sent twice: first with notes
    // put back, then without them. Only the second call tests the rule, and it needs the first to
    // have stored something to keep.
    QJsonObject keepNotes = edit;
    keepNotes.remove(s("notes"));
    keepNotes.remove(s("type"));
    ok(owner->mutate("debts:updateDebt", with(keepNotes, s("notes"), s("Refinanced"))), "notes");
    ok(owner->mutate("debts:updateDebt", keepNotes), "no notes key");
    EXPECT_EQ(debtNamed(s("Dental plan"))->value(s("notes")).toString(), s("Refinanced")) << "left out, the notes stay";

    // This still carries a currentBalance from the first edit, but the expected refusal is the one
    // about the type.
    QJsonObject retype = keepNotes;
    retype.insert(s("debtId"), debtId(s("Car Loan")));
    retype.insert(s("type"), s("Mortgage"));
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("debts:updateDebt", retype)), s("INVALID_TYPE"))
        << "a linked debt keeps its type";
}

TEST_F(DebtLoopbackTest, APaymentLowersOnlyABalanceKeptByHand)
{
    const QString dental = ok(owner->mutate("debts:addDebt", manualDebt()), "add").toString();
    const QString car = debtId(s("Car Loan")), student = debtId(s("Student Loan"));
    ASSERT_FALSE(car.isEmpty());
    ASSERT_FALSE(student.isEmpty());
    // Read before any payment, as the later comparisons are against these figures and not against
    // fixed amounts from the demo data.
    const double carBefore = balanceOf(s("Car Loan")), studentBefore = balanceOf(s("Student Loan"));
    // The breakdown comes in by value and the id, amount and date are set last, so a caller gives
    // only the parts under test. The result is returned unchecked, leaving the caller to decide
    // whether it should succeed.
    const auto pay = [&](const QString &id, double amount, QJsonObject parts = {}) {
        parts.insert(s("debtId"), id);
        parts.insert(s("amount"), amount);
        parts.insert(s("date"), s("2025-03-10"));
        return owner->mutate("debts:recordDebtPayment", parts);
    };
    // Both refused payments come before the owner's. The history is later expected to hold exactly
    // two entries, so one stored by either of these calls would be noticed there.
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("debts:recordDebtPayment",
                                                         {{s("debtId"), dental}, {s("amount"), 50.0}, {s("date"), s("2025-03-10")}})),
              s("FORBIDDEN"));
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("debts:recordDebtPayment",
                                                            {{s("debtId"), dental}, {s("amount"), 50.0}, {s("date"), s("2025-03-10")}})),
              s("DEBT_NOT_FOUND"));

    // 1800 - 200 = 1600.
    ok(pay(dental, 200), "whole payment");
    EXPECT_DOUBLE_EQ(balanceOf(s("Dental plan")), 1600) << "without a breakdown the whole payment comes off";
    // The parts add up to the payment, 150 + 40 + 0 + 10 = 200, but only the 150 reduces the debt:
    // 1600 - 150 = 1450.
    ok(pay(dental, 200, {{s("principalPaid"), 150.0}, {s("interestPaid"), 40.0}, {s("escrowPaid"), 0.0}, {s("feesPaid"), 10.0}}),
       "split payment");
    EXPECT_DOUBLE_EQ(balanceOf(s("Dental plan")), 1450) << "with one, the principal";
    const QJsonArray history = paymentsOf(dental);
    ASSERT_EQ(history.size(), 2);
    // Both payments carry the same date, so the test does not count on which is listed first. It
    // picks the one with an allocationSource, a key that marks the payment sent with a breakdown.
    const QJsonObject split = history.at(0).toObject().contains(s("allocationSource")) ? history.at(0).toObject() : history.at(1).toObject();
    EXPECT_EQ(split.value(s("allocationSource")).toString(), s("statement"));
    EXPECT_DOUBLE_EQ(split.value(s("feesPaid")).toDouble(), 10);
    // The total counts whole payments, 200 + 200 = 400, although the balance fell by only 350.
    EXPECT_DOUBLE_EQ(debtNamed(s("Dental plan"))->value(s("totalPaid")).toDouble(), 400);

    // The car loan's balance is its statement's, the student loan's the lender's: both are logged.
    ok(pay(car, 412, {{s("principalPaid"), 340.0}, {s("interestPaid"), 72.0}, {s("escrowPaid"), 0.0}, {s("feesPaid"), 0.0}}), "car");
    // In doubles 0.1 + 0.2 is slightly more than 0.3. A plain comparison of the sum with the
    // amount would refuse this payment, so the check has to work to the cent.
    ok(pay(car, 0.3, {{s("principalPaid"), 0.1}, {s("interestPaid"), 0.2}}), "parts that come to the payment, to the cent");
    ok(pay(student, 265), "student");
    EXPECT_DOUBLE_EQ(balanceOf(s("Car Loan")), carBefore);
    EXPECT_DOUBLE_EQ(balanceOf(s("Student Loan")), studentBefore);
    // Seven plus the two just logged. The history grows even though the balance stays where the
    // statement put it.
    EXPECT_EQ(paymentsOf(car).size(), 9) << "after the demo's seven";
    EXPECT_DOUBLE_EQ(debtNamed(s("Student Loan"))->value(s("totalPaid")).toDouble(), 265);
    // This payment was sent without any parts, so the number found here was filled in by the
    // backend.
    EXPECT_TRUE(paymentsOf(student).at(0).toObject().value(s("interestPaid")).isDouble()) << "a record's parts are always there";
}

TEST_F(DebtLoopbackTest, AComparisonListsEachDebtInItsMethodsOrderTargetFirst)
{
    // A second debt kept by hand, with a rate of 9.5 %, joins the demo's so that both methods have
    // more to order.
    ok(owner->mutate("debts:addDebt", manualDebt()), "add");
    // Paid off by its minimum within two months: first by the calendar, last by the avalanche.
    QJsonObject zero = manualDebt();
    zero.insert(s("name"), s("Zero loan"));
    zero.insert(s("interestRate"), 0.0);
    zero.insert(s("currentBalance"), 300.0);
    zero.insert(s("minimumPayment"), 150.0);
    const QString zeroId = ok(owner->mutate("debts:addDebt", zero), "zero").toString();
    // Counted after both adds; the length of each method's list and the number of distinct ids are
    // checked against it.
    const int active = debts().size();
    // With nullopt the argument is left out altogether, which is different from sending 0: the
    // backend then falls back on the extra payment of the saved plan.
    const auto compare = [&](std::optional<double> extra) {
        QJsonObject args;
        if (extra)
            args.insert(s("monthlyExtraPayment"), *extra);
        return ok(owner->query("debtPlan:comparePayoffMethods", args), "compare").toObject();
    };
    // Asks a different function for the debt to pay extra toward, so the comparison and the next
    // actions are held to the same answer. If no such action is listed the empty string comes back
    // and cannot match a real id.
    const auto target = [&] {
        for (const auto &v : ok(owner->query("debtPlan:getDebtNextActions"), "actions").toArray())
            if (v.toObject().value(s("kind")).toString() == s("pay_extra_target"))
                return v.toObject().value(s("debtId")).toString();
        return QString();
    };
    for (const char *method : {"avalanche", "snowball"}) {
        // The next actions follow the saved plan, so the method has to be saved before its list
        // can be compared with their target.
        ok(owner->mutate("debts:savePayoffStrategy", {{s("strategy"), s(method)}, {s("monthlyExtraPayment"), 150.0}}), method);
        const QJsonObject plain = compare(std::nullopt), nudged = compare(250);
        EXPECT_DOUBLE_EQ(plain.value(s("monthlyExtraPayment")).toDouble(), 150) << "the saved plan's";
        EXPECT_DOUBLE_EQ(nudged.value(s("monthlyExtraPayment")).toDouble(), 250);
        const QJsonObject run = plain.value(s(method)).toObject();
        const QJsonArray perDebt = run.value(s("perDebt")).toArray();
        ASSERT_EQ(perDebt.size(), active) << method;
        EXPECT_EQ(perDebt.at(0).toObject().value(s("debtId")).toString(), target())
            << method << ": the list starts with the debt the next actions say to pay extra toward";
        // A set drops repeats, so its size equals the number of active debts only if each one is
        // listed exactly once.
        QSet<QString> ids;
        // Months written yyyy-MM sort as text in calendar order, so the greatest string is the
        // latest month. The empty start value sorts before any of them.
        QString lastMonth;
        double lastBalance = 0;
        for (int i = 0; i < perDebt.size(); ++i) {
            const QJsonObject o = perDebt.at(i).toObject();
            ids.insert(o.value(s("debtId")).toString());
            // Positions count from 1 and follow the order of the list.
            EXPECT_EQ(o.value(s("position")).toInt(), i + 1);
            EXPECT_GT(o.value(s("paymentUsed")).toDouble(), 0);
            const QString month = o.value(s("payoffDate")).toString();
            EXPECT_EQ(month.size(), 7) << "a month, yyyy-MM";
            lastMonth = std::max(lastMonth, month);
            if (std::strcmp(method, "snowball") == 0) {
                EXPECT_GE(o.value(s("startingBalance")).toDouble(), lastBalance) << "smallest balance first";
                lastBalance = o.value(s("startingBalance")).toDouble();
            }
        }
        // The zero loan is cleared early, so finding it last shows that the list follows the
        // method's order and not the payoff dates.
        if (std::strcmp(method, "avalanche") == 0) {
            EXPECT_EQ(perDebt.last().toObject().value(s("debtId")).toString(), zeroId) << "the 0 % debt comes last";
        }
        EXPECT_EQ(ids.size(), active);
        EXPECT_EQ(lastMonth, run.value(s("debtFreeDate")).toString().left(7)) << "the last debt paid is the debt-free month";
        // 250 extra a month instead of 150 must shorten the plan, not merely leave it the same
        // length.
        EXPECT_LT(nudged.value(s(method)).toObject().value(s("totalMonthsToPay")).toInt(), run.value(s("totalMonthsToPay")).toInt());
    }
    // The demo card has no rate: its payment is its own, so nothing is derived; a debt without a
    // minimum gets one.
    const QString card = debtId(s("Cashback Card"));
    // The edit sends no currentBalance because the card's comes from its account. The rate and the
    // minimum are both 0, which leaves the engine to work out a payment itself.
    ok(owner->mutate("debts:updateDebt", {{s("debtId"), card}, {s("originalBalance"), 6000.0},
                                          {s("interestRate"), 0.0}, {s("minimumPayment"), 0.0}, {s("paymentDueDay"), 20.0}}),
       "no minimum");
    // Starts false, so the test also fails if the card is missing from the list. The avalanche run
    // can be read although snowball was saved last: the comparison holds both.
    bool derived = false;
    for (const auto &v : compare(std::nullopt).value(s("avalanche")).toObject().value(s("perDebt")).toArray())
        if (v.toObject().value(s("debtId")).toString() == card) {
            derived = v.toObject().value(s("paymentWasDerived")).toBool();
            EXPECT_GE(v.toObject().value(s("paymentUsed")).toDouble(), 25);
        }
    EXPECT_TRUE(derived);
}

// One reading of a promotion for every page: the rate charged now, and whether it is the
// promotional one, up to the month the promotion ends in.
TEST_F(DebtLoopbackTest, EachDebtCarriesTheRateChargedNow)
{
    const QString summit = debtId(s("Summit Balance Card"));
    // Reads the debt again on each call, so the change made to the store is seen. The default of
    // -1 keeps a missing rate apart from a real promotional rate of 0.
    const auto rate = [&] {
        const QJsonObject d = *debtNamed(s("Summit Balance Card"));
        return std::pair(d.value(s("currentApr")).toDouble(-1), d.value(s("promoAprApplies")).toBool());
    };
    EXPECT_EQ(rate(), std::pair(0.0, true)) << "the demo card's promotion runs";
    // Written straight into the store, not through a mutation: only the end date changes, and the
    // rate must follow at the next read, from 0 to 24.99.
    backend->store().patch(s("debts"), summit, {{s("promoAprEndDate"), s("2025-03-31")}});
    EXPECT_EQ(rate(), std::pair(24.99, false)) << "its end month charges the card's own rate";
    const QJsonObject car = *debtNamed(s("Car Loan"));
    EXPECT_DOUBLE_EQ(car.value(s("currentApr")).toDouble(-1), car.value(s("interestRate")).toDouble());
    // The default is true, so a missing key fails here just as a wrong value does: a debt without
    // a promotion must say so explicitly.
    EXPECT_FALSE(car.value(s("promoAprApplies")).toBool(true));
}

TEST_F(DebtLoopbackTest, APlanKeepsWhatASaveLeavesOut)
{
    const QString car = debtId(s("Car Loan")), student = debtId(s("Student Loan"));
    // All the optional parts are set at once, so that the shorter save after it has something to
    // lose.
    const QJsonObject full{{s("strategy"), s("snowball")},
                           {s("monthlyExtraPayment"), 150.0},
                           {s("targetPayoffDate"), s("2027-06-01")},
                           {s("customPriorityOrder"), QJsonArray{student, car}}};
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("debts:savePayoffStrategy", full)), s("FORBIDDEN"));
    // The neighbour may save a plan, but not one whose order lists ids from this household.
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("debts:savePayoffStrategy", full)), s("DEBT_NOT_FOUND"))
        << "their plan cannot name our debts";
    ok(owner->mutate("debts:savePayoffStrategy", full), "save");
    // The strategy and extra payment are replaced, while the target date and the order are left
    // out and must survive.
    ok(owner->mutate("debts:savePayoffStrategy", {{s("strategy"), s("avalanche")}, {s("monthlyExtraPayment"), 0}}), "method only");
    QJsonObject saved = ok(owner->query("debts:getPayoffStrategy"), "plan").toObject();
    EXPECT_EQ(saved.value(s("strategy")).toString(), s("avalanche"));
    EXPECT_EQ(saved.value(s("targetPayoffDate")).toString(), s("2027-06-01"));
    EXPECT_EQ(saved.value(s("customPriorityOrder")).toArray(), (QJsonArray{student, car}));
    // As with a debt's notes, an empty string clears the date and a missing key keeps it.
    ok(owner->mutate("debts:savePayoffStrategy", {{s("strategy"), s("avalanche")}, {s("monthlyExtraPayment"), 0}, {s("targetPayoffDate"), s("")}}),
       "clear the target");
    saved = ok(owner->query("debts:getPayoffStrategy"), "plan").toObject();
    EXPECT_FALSE(saved.contains(s("targetPayoffDate")));
    // Null shows that the neighbour's refused save left no plan behind, and that the owner's is
    // not shown to them.
    EXPECT_TRUE(ok(neighbour->query("debts:getPayoffStrategy"), "theirs").isNull());
    EXPECT_FALSE(ok(neighbour->query("debtPlan:comparePayoffMethods"), "their comparison").toObject().value(s("hasDebts")).toBool());
}

TEST_F(DebtLoopbackTest, LinkedDebtsCarryTheirAccountAndPrivateOnesStayHidden)
{
    const QJsonObject student = *debtNamed(s("Student Loan"));
    const QJsonObject linked = student.value(s("linkedAccount")).toObject();
    EXPECT_EQ(linked.value(s("accountId")).toString(), student.value(s("accountId")).toString());
    EXPECT_EQ(linked.value(s("type")).toString(), s("Loan"));
    EXPECT_EQ(linked.value(s("institution")).toString(), s("Harbor Bank"));
    EXPECT_EQ(linked.value(s("last4")).toString(), s("6604"));
    EXPECT_TRUE(linked.value(s("balanceAutoSyncs")).toBool());
    EXPECT_EQ(student.value(s("fieldSources")).toObject().value(s("currentBalance")).toString(), s("account"));
    // The car loan has an account too, but one that does not keep the balance up to date, so being
    // linked and syncing are separate facts.
    EXPECT_FALSE(debtNamed(s("Car Loan"))->value(s("linkedAccount")).toObject().value(s("balanceAutoSyncs")).toBool());
    const QJsonObject card = *debtNamed(s("Cashback Card"));
    EXPECT_TRUE(card.value(s("hasEstimatedRate")).toBool()) << "its rate is missing: the engine assumes one";
    EXPECT_EQ(card.value(s("fieldSources")).toObject().value(s("interestRate")).toString(), s("assumed"));

    // A debt on the partner's private account is theirs alone.
    const int shown = debts().size();
    // Both the count and the total are read before the hidden debt goes in; its 500 must change
    // neither.
    const double total = ok(owner->query("debts:getDebtSummary"), "summary").toObject().value(s("totalDebt")).toDouble();
    // The row is put in the store directly because the owner cannot create it: the add at the end
    // of this test, on the same account, is refused.
    const QString hidden = backend->store().insert(
        s("debts"), {{s("householdId"), demo},       {s("accountId"), account("Jordan's Checking")}, {s("name"), s("Jordan's overdraft")},
                     {s("type"), s("Other")},         {s("originalBalance"), 500.0}, {s("currentBalance"), 500.0},
                     {s("interestRate"), 18.0},       {s("minimumPayment"), 50.0},   {s("isActive"), true},
                     {s("startDate"), s("2024-01-01")}});
    EXPECT_EQ(debts().size(), shown);
    EXPECT_DOUBLE_EQ(ok(owner->query("debts:getDebtSummary"), "summary").toObject().value(s("totalDebt")).toDouble(), total);
    EXPECT_TRUE(ok(owner->query("debts:getDebtById", {{s("debtId"), hidden}}), "hidden detail").isNull());
    for (const auto &v : ok(owner->query("debtPlan:comparePayoffMethods"), "compare").toObject().value(s("avalanche")).toObject().value(s("perDebt")).toArray())
        EXPECT_NE(v.toObject().value(s("debtId")).toString(), hidden);
    // The refusal is the one given for a debt that does not exist, so the code does not tell the
    // owner that there is something to hide.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("debts:recordDebtPayment",
                                                        {{s("debtId"), hidden}, {s("amount"), 50.0}, {s("date"), s("2025-03-10")}})),
              s("DEBT_NOT_FOUND"));
    // Naming the debt in a priority order would be another way to learn of it, so ids in the order
    // are checked as strictly as the id of a payment.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("debts:savePayoffStrategy", {{s("strategy"), s("avalanche")},
                                                                                     {s("monthlyExtraPayment"), 0},
                                                                                     {s("customPriorityOrder"), QJsonArray{hidden}}})),
              s("DEBT_NOT_FOUND"));
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("debts:addDebt", with(manualDebt(), s("accountId"), account("Jordan's Checking")))),
              s("NOT_FOUND"));
}

// Every read takes a linked debt's balance from its account: an add on one sends none, is
// refused one, and the new debt owes what the account does. A debt of its own needs one.
TEST_F(DebtLoopbackTest, ADebtAddedOnAnAccountOwesWhatTheAccountDoes)
{
    const QString summit = debtId(s("Summit Balance Card"));
    // Read before the delete. This is the figure the new debt has to show, and the check for more
    // than 0 rules out a match between two missing values.
    const double owed = balanceOf(s("Summit Balance Card"));
    ASSERT_GT(owed, 0);
    ok(owner->mutate("debts:deleteDebt", {{s("debtId"), summit}}), "the card's debt inactive");
    QJsonObject onCard = with(manualDebt(), s("accountId"), account("Summit Balance Card"));
    onCard.remove(s("currentBalance"));
    // The lookup by name includes inactive debts, so under the old name it could return the
    // deleted one.
    onCard.insert(s("name"), s("Summit again"));
    // The same omission on a debt with no account, where nothing else can supply the balance, is
    // refused as INVALID_AMOUNT.
    QJsonObject unlinked = manualDebt();
    unlinked.remove(s("currentBalance"));

    const QStringList tables{s("debts")};
    const QJsonObject before = snapshot(tables);
    // The one difference from the add that succeeds further down is the typed balance, so the
    // refusal can only be about that. The sentence shown to the user has to name the account.
    const auto sent = owner->mutate("debts:addDebt", with(onCard, s("currentBalance"), 1800.0));
    EXPECT_EQ(LoopbackMember::refusalCode(sent), s("BALANCE_FROM_ACCOUNT"));
    EXPECT_TRUE(LoopbackMember::refusalSentence(sent).contains(s("Summit Balance Card")));
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("debts:addDebt", unlinked)), s("INVALID_AMOUNT"));
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("debts:addDebt", onCard)), s("FORBIDDEN"));
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("debts:addDebt", onCard)), s("NOT_FOUND"));
    EXPECT_EQ(snapshot(tables), before);

    const QString id = ok(owner->mutate("debts:addDebt", onCard), "add on the card").toString();
    const QJsonObject added = *debtNamed(s("Summit again"));
    EXPECT_EQ(added.value(s("_id")).toString(), id);
    EXPECT_DOUBLE_EQ(added.value(s("currentBalance")).toDouble(), owed);
    EXPECT_EQ(added.value(s("linkedAccount")).toObject().value(s("name")).toString(), s("Summit Balance Card"));
    EXPECT_EQ(added.value(s("fieldSources")).toObject().value(s("currentBalance")).toString(), s("account"));
    // Read from the store because a query would take the balance from the account anyway and hide
    // a wrong figure in the row.
    EXPECT_DOUBLE_EQ(backend->store().get(s("debts"), id).value_or(QJsonObject()).value(s("currentBalance")).toDouble(), owed)
        << "the stored row holds what the account owed, not a typed figure";
}

// A number plain JSON cannot carry, as a standard client of the protocol sends it.
QJsonObject wireFloat(double number)
{
    // The raw eight bytes of the double travel as base64 text under a single $float key, which is
    // how infinity and NaN get through although JSON has no numbers for them.
    char bytes[8];
    std::memcpy(bytes, &number, sizeof bytes); // little-endian on the machines this runs on
    return {{s("$float"), QString::fromLatin1(QByteArray(bytes, 8).toBase64())}};
}

// Every cap over the socket, as the owner, the viewer and the owner next door: each refusal
// carries its code (none for the argument validator's), and nothing is stored.
TEST_F(DebtLoopbackTest, EveryCapHoldsOverTheSocketForEachCaller)
{
    const QString car = debtId(s("Car Loan")), summit = debtId(s("Summit Balance Card"));
    ASSERT_FALSE(car.isEmpty());
    ASSERT_FALSE(summit.isEmpty());
    const QJsonObject debt = manualDebt();
    // A valid edit of a linked debt: it has neither type nor currentBalance, since each of those
    // brings a refusal of its own in the cases below.
    const QJsonObject edit{{s("debtId"), car},         {s("originalBalance"), 10.0}, {s("interestRate"), 5.0},
                           {s("minimumPayment"), 1.0}, {s("paymentDueDay"), 1.0}};
    const QJsonObject pay{{s("debtId"), car}, {s("amount"), 5.0}, {s("date"), s("2025-03-01")}};
    const QJsonObject plan{{s("strategy"), s("avalanche")}, {s("monthlyExtraPayment"), 0.0}};
    // The list also repeats one id, but the expected refusal has no code: its length is refused by
    // the argument validator before the check for duplicates, which would answer INVALID_ORDER.
    QJsonArray tooMany;
    for (int i = 0; i < 201; ++i)
        tooMany.append(car);
    const double inf = std::numeric_limits<double>::infinity();
    // One call and the code each caller should get. The arguments start from a valid base and
    // change what the case is about, so the refusal can be put down to that change.
    struct Case {
        const char *function;
        QJsonObject args;
        // "" for the argument validator's refusal, which has no code.
        const char *owner, *viewer, *neighbour;
    };
    // The viewer's role is checked before the values, so a bad value still gives FORBIDDEN. For
    // the neighbour the lookup comes first wherever the call names a debt or account of this
    // household; where it names none, they get the same code as the owner.
    const char *forbidden = "FORBIDDEN", *notFound = "DEBT_NOT_FOUND";
    // Many values lie just past a limit: 101 characters for a name, 1001 for notes, 100.01 for a
    // rate. The payment parts do so in two ways: 400 + 74.8 = 474.8 is well over 420, while 5 +
    // 0.01 is over 5 by a single cent.
    const Case cases[] = {
        {"debts:addDebt", with(debt, s("name"), s("   ")), "INVALID_NAME", forbidden, "INVALID_NAME"},
        {"debts:addDebt", with(debt, s("name"), QString(101, QLatin1Char('x'))), "INVALID_NAME", forbidden, "INVALID_NAME"},
        {"debts:addDebt", with(debt, s("type"), s("credit card")), "INVALID_TYPE", forbidden, "INVALID_TYPE"},
        {"debts:addDebt", with(debt, s("currentBalance"), -0.01), "INVALID_AMOUNT", forbidden, "INVALID_AMOUNT"},
        {"debts:addDebt", with(debt, s("originalBalance"), 1e9 + 1), "INVALID_AMOUNT", forbidden, "INVALID_AMOUNT"},
        {"debts:addDebt", with(debt, s("currentBalance"), wireFloat(inf)), "", "", ""},
        {"debts:addDebt", with(debt, s("interestRate"), wireFloat(std::nan(""))), "", "", ""},
        {"debts:addDebt", with(debt, s("interestRate"), 100.01), "INVALID_RATE", forbidden, "INVALID_RATE"},
        {"debts:addDebt", with(debt, s("paymentDueDay"), 15.5), "INVALID_DUE_DAY", forbidden, "INVALID_DUE_DAY"},
        {"debts:addDebt", with(debt, s("paymentDueDay"), 32.0), "INVALID_DUE_DAY", forbidden, "INVALID_DUE_DAY"},
        {"debts:addDebt", with(debt, s("startDate"), s("2025-02-30")), "INVALID_DATE", forbidden, "INVALID_DATE"},
        {"debts:addDebt", with(debt, s("notes"), QString(1001, QLatin1Char('n'))), "INVALID_NOTES", forbidden, "INVALID_NOTES"},
        {"debts:addDebt", with(debt, s("accountId"), account("Home")), "INVALID_ACCOUNT", forbidden, "NOT_FOUND"},
        {"debts:addDebt", with(debt, s("accountId"), account("Hearth Furniture Loan")), "BALANCE_FROM_ACCOUNT", forbidden, "NOT_FOUND"},
        {"debts:updateDebt", with(edit, s("interestRate"), -1.0), "INVALID_RATE", forbidden, notFound},
        {"debts:updateDebt", with(edit, s("type"), s("Other")), "INVALID_TYPE", forbidden, notFound},
        {"debts:updateDebt", with(with(edit, s("debtId"), summit), s("currentBalance"), 100.0), "BALANCE_FROM_ACCOUNT", forbidden, notFound},
        {"debts:recordDebtPayment", with(pay, s("amount"), 0.0), "INVALID_PAYMENT", forbidden, notFound},
        {"debts:recordDebtPayment", with(pay, s("principalPaid"), -1.0), "INVALID_PAYMENT", forbidden, notFound},
        // The parts are of the payment: together they never come to more.
        {"debts:recordDebtPayment", with(with(with(pay, s("amount"), 420.0), s("principalPaid"), 400.0), s("interestPaid"), 74.8),
         "PAYMENT_PARTS_EXCEED_AMOUNT", forbidden, notFound},
        {"debts:recordDebtPayment", with(with(pay, s("escrowPaid"), 5.0), s("feesPaid"), 0.01), "PAYMENT_PARTS_EXCEED_AMOUNT", forbidden, notFound},
        {"debts:recordDebtPayment", with(pay, s("amount"), wireFloat(inf)), "", "", ""},
        {"debts:recordDebtPayment", with(pay, s("date"), s("2025-13-01")), "INVALID_DATE", forbidden, notFound},
        {"debts:recordDebtPayment", with(pay, s("debtId"), summit), "PAYMENT_ON_ACCOUNT", forbidden, notFound},
        {"debts:savePayoffStrategy", with(plan, s("strategy"), s("Snowball")), "INVALID_STRATEGY", forbidden, "INVALID_STRATEGY"},
        {"debts:savePayoffStrategy", with(plan, s("monthlyExtraPayment"), 1e7 + 1), "INVALID_EXTRA", forbidden, "INVALID_EXTRA"},
        {"debts:savePayoffStrategy", with(plan, s("targetPayoffDate"), s("2025-04-15")), "INVALID_DATE", forbidden, "INVALID_DATE"},
        {"debts:savePayoffStrategy", with(plan, s("targetPayoffDate"), s("2125-04-01")), "INVALID_DATE", forbidden, "INVALID_DATE"},
        {"debts:savePayoffStrategy", with(plan, s("customPriorityOrder"), QJsonArray{car, car}), "INVALID_ORDER", forbidden, notFound},
        {"debts:savePayoffStrategy", with(plan, s("customPriorityOrder"), tooMany), "", "", ""},
    };
    // The three tables these functions write to. A new case for a function that writes elsewhere
    // needs its table added here, or the final comparison would not notice a stored row.
    const QStringList tables{s("debts"), s("debtPayments"), s("debtPayoffStrategies")};
    const QJsonObject before = snapshot(tables);
    for (const Case &c : cases) {
        // The callers are plain pointers borrowed from the fixture, which keeps owning them; each
        // is paired with the code expected for it.
        const std::pair<LoopbackMember *, const char *> callers[] = {{owner.get(), c.owner}, {viewer.get(), c.viewer}, {neighbour.get(), c.neighbour}};
        for (const auto &[caller, code] : callers) {
            const auto result = caller->mutate(c.function, c.args);
            // The outer test asks whether an answer came at all and must stop the run, because the
            // next line dereferences the result. The inner one asks whether the call was accepted.
            ASSERT_TRUE(result) << c.function << " " << c.owner;
            EXPECT_FALSE(*result) << c.function << " " << c.owner << ": accepted";
            EXPECT_EQ(LoopbackMember::refusalCode(result), s(code)) << c.function << " " << c.owner;
            // An empty code marks the validator's refusal, for which no sentence is demanded; a
            // refusal with a code must also have text to show the user.
            if (*code) {
                EXPECT_FALSE(LoopbackMember::refusalSentence(result).isEmpty()) << code;
            }
        }
    }
    // Compared once after all the cases, so a difference says that something was stored but not by
    // which call; the "accepted" messages above help to find it.
    EXPECT_EQ(snapshot(tables), before);
    // A simulation takes only the two methods, whoever asks.
    for (LoopbackMember *caller : {owner.get(), viewer.get(), neighbour.get()})
        EXPECT_EQ(LoopbackMember::refusalCode(caller->query("debts:getDebtPayoffSimulation",
                                                            {{s("strategy"), s("custom")}, {s("monthlyExtraPayment"), 0.0}})),
                  s("INVALID_STRATEGY"));
}

} // namespace
} // namespace fenlark::localbackend
