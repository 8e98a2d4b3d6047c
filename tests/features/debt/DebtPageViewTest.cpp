// The debt page in a window over fake services and the store and feed on a fake client: the
// skeleton, the error, the empty state, an estimate, two columns, stacked beside a panel and
// the chart hovered, light and dark, wide and narrow (PNGs left in the build folder).
#include "../../backend/facade/StoreHarness.h"
#include "DebtPageFixtures.h"

#include "features/debt/page/DebtPageModel.h"
#include "features/debt/panels/page/DebtAddForm.h"
#include "features/debt/panels/page/DebtEditForm.h"
#include "features/debt/panels/page/DebtPlanSettingsForm.h"
#include "features/debt/panels/page/DebtRecordPaymentForm.h"
#include "features/debt/store/DebtPlanFeed.h"
#include "features/debt/store/DebtStore.h"
#include "shell/SettingsToaster.h"
#include "support/FakeHouseholdAccess.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"
#include "support/SceneRenders.h"
#include "support/ViewWarnings.h"
#include "support/WriteControls.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace fenlark::debt {
namespace {

using fenlark::testing::QuickViewEnvironment;
using testing::comparisonJson;
using testing::debtJson;
using testing::FakeServices;
using testing::kSummaryJson;

// Draws two straight lines: b falls from 900 to 0 over the whole run, a from 240 to 0 by half of
// it, with the half rounded down. For 27 months the half is 13, so month 1 leaves b at 900 × 26 /
// 27 = 866.67 and a at 240 × 12 / 13 = 221.54, and a is paid off from month 13 on.
std::string simulationJson(int months)
{
    std::string rows;
    for (int m = 1; m <= months; ++m) {
        const double b = 900.0 * (months - m) / months;
        // Past the half the balance is plainly 0, without which it would turn negative. The same
        // test keeps a run of one month from dividing by its half, 0.
        const double a = m > months / 2 ? 0 : 240.0 * (months / 2 - m) / (months / 2);
        rows += std::string(m > 1 ? "," : "") + R"({"month":)" + std::to_string(m) + R"(,"debts":[)" +
                R"({"debtId":"b","debtName":"b","balance":)" + std::to_string(b) + R"(,"payment":60,"interestCharge":9,)"
                R"("principalPaid":)" + std::to_string(900.0 / months) + R"(,"isPaidOff":)" + (m == months ? "true" : "false") +
                R"(},{"debtId":"a","debtName":"a","balance":)" + std::to_string(a) +
                R"(,"payment":40,"interestCharge":3,"principalPaid":20,"isPaidOff":)" + (a <= 0 ? "true" : "false") +
                R"(}],"totalPayment":100,"totalInterestThisMonth":12})";
    }
    return R"({"strategy":"avalanche","totalInterestPaid":1234.5,"totalMonthsToPay":)" + std::to_string(months) +
           R"(,"totalPaid":5000,"monthlyBreakdown":[)" + rows + "]}";
}

// Builds the same arrangement as the model's tests and shows the page before anything is answered.
// Tests put the page into a state by answering queries or setting the services, then draw it; the
// page's windows share the one model.
class DebtPageViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    DebtPageViewTest()
    {
        h.signInAndArm();
        store.start(h.facade.get());
        feed.startWith(h.facade.get());
        pump();
        page.setShown(true);
        pump();
    }

    // Brings the page to its full content. The debts carry the 240 and 900 that simulationJson()
    // starts from; `extraC` goes to c, which the simulation leaves out. The order of the answers
    // matters, because the simulation is not asked for until the plain comparison has come in.
    void load(const std::string &extraC = "")
    {
        send("debts:getDebts",
             "[" + debtJson("a", 240) + "," + debtJson("b", 900) + "," + debtJson("c", 120, true, extraC) + "]",
             R"("includeInactive":false)");
        send("debts:getDebtSummary", kSummaryJson);
        testing::sendToEvery(*this, "debtPlan:comparePayoffMethods", "", comparisonJson("avalanche", 140, 2));
        send("debts:getDebtPayoffSimulation", simulationJson(27));
        // Picks the comparison that carries an extra payment by a piece of its arguments; the
        // plain one has none and was answered above.
        send("debtPlan:comparePayoffMethods", comparisonJson("avalanche", 140, 2), "monthlyExtraPayment");
        send("debtPlan:getDebtNextActions",
             R"([{"kind":"pay_extra_target","priority":1,"headline":"Put extra toward b","detail":"It carries the highest rate, so every extra dollar there saves the most interest.","debtId":"b"},)"
             R"({"kind":"payment_due","priority":2,"headline":"a is due on the 5th","detail":"Minimum $35.00.","debtId":"a"}])");
    }

    // Hands over a factory rather than a window, so a fresh window is made for a size while the
    // page model stays the same: what a test set up beforehand is what is drawn. The default sizes
    // are a wide window and a narrow one, and 960 lies below the 992 from which the page has two
    // columns.
    void renderAll(const char *scene, const char *objectName, const std::vector<QSize> &sizes = {QSize(1440, 900), QSize(960, 640)})
    {
        const fenlark::testing::SceneRenders renders{QStringLiteral("debt"), [this](QSize size) {
            return std::make_unique<fenlark::testing::QuickViewWindow>("import Fenlark.Debt\nDebtPage {}\n",
                                                                       QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}},
                                                                       size, QStringLiteral(DEBT_RENDER_DIR));
        }};
        renders.render(scene, objectName, sizes);
    }

    FakeServices services;
    DebtStore store;
    DebtPlanFeed feed;
    shell::SettingsToaster toaster;
    DebtPageModel page{{&services, &store, &feed, &toaster,
                        [] { return QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc()); }}};
};

TEST_F(DebtPageViewTest, Skeleton)
{
    renderAll("skeleton", "page-skeleton");
}

TEST_F(DebtPageViewTest, ErrorWithTryAgain)
{
    fail("debtPlan:getDebtNextActions");
    renderAll("error", "debt-error");
}

TEST_F(DebtPageViewTest, NoActiveDebts)
{
    // The list is not empty, but its one debt is inactive, and inactive debts do not count as
    // content.
    send("debts:getDebts", "[" + debtJson("old", 0, false) + "]", R"("includeInactive":false)");
    send("debts:getDebtSummary", R"({"totalDebt":0,"totalMinimumPayments":0,"weightedAverageAPR":0,)"
                                 R"("totalInterestIfMinimums":0,"activeDebtCount":0,"estimatedPayoffMonths":0})");
    renderAll("empty", "debt-empty");
}

TEST_F(DebtPageViewTest, ColumnsWithThePlan)
{
    load();
    renderAll("columns", "debt-payoff-chart");
    // Beside the sidebar of each window, scrolled to its end: each next action's reason
    // shows whole.
    const fenlark::testing::SceneRenders narrow{QStringLiteral("debt"), [this](QSize size) {
        return std::make_unique<fenlark::testing::QuickViewWindow>("import Fenlark.Debt\nDebtPage {}\n",
                                                                   QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}},
                                                                   size, QStringLiteral(DEBT_RENDER_DIR));
    }};
    // 240 is taken off for the sidebar, which leaves 1200 and 720. The callback gets the window
    // and scrolls it, since the next actions stand towards the page's end.
    narrow.render("end", "debt-next-action", {QSize(1440 - 240, 900), QSize(960 - 240, 640)}, [](fenlark::testing::QuickViewWindow &view) {
        QQuickItem *scroller = view.find(QStringLiteral("debt.page"));
        ASSERT_TRUE(scroller);
        // The furthest scroll is the content's height less the view's: 1500 of content in a view
        // of 900 ends at 600.
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
    });
}

// Every item below `root` with the name, in tree order.
QList<QQuickItem *> allNamed(QQuickItem *root, const QString &name)
{
    // Walks childItems(), the visual tree, because items made by a Repeater hang there and need
    // not be QObject children of `root`. An item comes before its own descendants, hidden items
    // are included, and `root` itself is not tested.
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            found << child;
        found << allNamed(child, name);
    }
    return found;
}

// The page is shown before the plan comes, and a label may be made before the chart takes the
// plan's range: each still stands at its own value, none on top of another.
TEST_F(DebtPageViewTest, TheChartsAxisLabelsStandAtTheirValuesFromTheFirstShow)
{
    // The window exists before load(), so the chart is first shown without a plan and has to take
    // the plan's range while on screen.
    fenlark::testing::QuickViewWindow view("import Fenlark.Debt\nDebtPage {}\n", {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}},
                                           QSize(1440, 900), QStringLiteral(DEBT_RENDER_DIR));
    view.settle();
    load();
    view.settle();
    QQuickItem *plot = view.find(QStringLiteral("debt-payoff-chart"));
    ASSERT_TRUE(plot);
    for (const char *axis : {"debt-chart-balance-tick", "debt-chart-count-tick"}) {
        QList<QQuickItem *> ticks = allNamed(plot, QString::fromLatin1(axis));
        // With fewer than two labels the loop over neighbours would compare nothing and pass.
        ASSERT_GE(ticks.size(), 2) << axis;
        const auto valueOf = [](const QQuickItem *tick) { return tick->property("modelData").toMap().value(QStringLiteral("value")).toReal(); };
        // The items' order in the tree need not follow their values, so they are sorted before
        // neighbours are compared.
        std::sort(ticks.begin(), ticks.end(), [&](const QQuickItem *a, const QQuickItem *b) { return valueOf(a) < valueOf(b); });
        // y grows downwards, so the lower value has the larger y. Labels 14 high at y 100 and 80
        // are 20 apart and pass; at 100 and 90 they would overlap.
        for (qsizetype i = 1; i < ticks.size(); ++i)
            EXPECT_GE(ticks[i - 1]->y() - ticks[i]->y(), ticks[i]->height()) << axis << " " << i << ": higher values stand higher, apart";
        // The centre is what has to lie within the plot: a label at either end may reach half its
        // height past the edge.
        for (QQuickItem *tick : ticks)
            EXPECT_TRUE(tick->y() + tick->height() / 2 >= 0 && tick->y() + tick->height() / 2 <= plot->height()) << axis;
    }
    // Not sorted, unlike the values: the months have to stand left to right in tree order, and
    // each starts no earlier than the one before it ends.
    const QList<QQuickItem *> months = allNamed(plot, QStringLiteral("debt-chart-month-tick"));
    ASSERT_GE(months.size(), 2);
    for (qsizetype i = 1; i < months.size(); ++i)
        EXPECT_GE(months[i]->x(), months[i - 1]->x() + months[i - 1]->width()) << i << ": the months stand apart, in order";
}

// The forms that ask for typing open with the keyboard in their first field.
TEST_F(DebtPageViewTest, TheNewDebtAndThePaymentOpenWithTheKeyboardInTheirFirstField)
{
    DebtAddForm add({&store, {}, {}, [] { return QDate(2025, 3, 15); }});
    DebtItem debt;
    debt.id = "b";
    debt.name = "Sapphire Preferred";
    DebtRecordPaymentForm payment({&store, debt, {}, [] { return QDate(2025, 3, 15); }});
    const struct
    {
        const char *qml;
        QObject *form;
        const char *field;
        const char *input;
    } rows[] = {{"import Fenlark.Debt\nDebtAddView {}\n", &add, "debt-add-name", "textInput"},
                {"import Fenlark.Debt\nDebtRecordPaymentView {}\n", &payment, "debt-payment-amount", "amountInput"}};
    for (const auto &r : rows) {
        fenlark::testing::QuickViewWindow view(r.qml, {{QStringLiteral("form"), QVariant::fromValue(r.form)}}, QSize(520, 900),
                                               QStringLiteral(DEBT_RENDER_DIR));
        // An item has active focus only in an active window, so without this wait the focus check
        // could fail for a reason outside the form.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view.window));
        view.settle();
        QQuickItem *field = view.find(QString::fromLatin1(r.field));
        ASSERT_TRUE(field) << r.field;
        // Searched for beneath the field, because a name such as textInput is general and another
        // field's input would prove nothing.
        QQuickItem *input = view.findAny(QString::fromLatin1(r.input), field);
        ASSERT_TRUE(input) << r.field;
        EXPECT_TRUE(input->hasActiveFocus()) << r.field;
    }
}

// The button that adopts the recommended method fades to 0.6 while it cannot be used.
TEST_F(DebtPageViewTest, TheUnusablePlanButtonFadesToSixTenths)
{
    // With a recommendation loaded and no saved strategy the button can be pressed, which gives
    // the full opacity to start from.
    load();
    fenlark::testing::QuickViewWindow view("import Fenlark.Debt\nDebtPage {}\n", {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}},
                                           QSize(1440, 900), QStringLiteral(DEBT_RENDER_DIR));
    view.settle();
    QQuickItem *use = view.find(QStringLiteral("debt-use-plan"));
    ASSERT_TRUE(use);
    EXPECT_EQ(use->opacity(), 1.0);
    services.readOnly = true;
    page.servicesChanged();
    view.settle();
    EXPECT_FALSE(use->isEnabled());
    EXPECT_DOUBLE_EQ(use->opacity(), 0.6);
}

TEST_F(DebtPageViewTest, AnEstimate)
{
    // c alone lacks its rate, and that is enough to mark the page's figures as an estimate.
    load(R"(,"missingFields":["interestRate"])");
    renderAll("estimate", "debt-placeholder-warning");
}

TEST_F(DebtPageViewTest, StackedBesideAPanelWithTheChartHovered)
{
    load();
    services.panelOpen = true;
    page.servicesChanged();
    // Sets the hover on the chart's model, with no mouse involved; index 9 lies inside the 27
    // months just loaded.
    page.chart()->setHoverIndex(9);
    renderAll("stacked", "debt-chart-readout", {QSize(1440, 900)});
    // The chart alone, hovered, so that the read-out is in the picture.
    for (const char *scheme : {"light", "dark"}) {
        // The theme belongs to the shared environment and keeps its last value, so after this loop
        // it stays dark for whatever runs next.
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
        fenlark::testing::QuickViewWindow view("import Fenlark.Debt\nDebtPayoffChart { width: 640 }\n",
                                               {{QStringLiteral("chart"), QVariant::fromValue<QObject *>(page.chart())}},
                                               QSize(640, 420), QStringLiteral(DEBT_RENDER_DIR));
        view.settle();
        EXPECT_TRUE(view.find(QStringLiteral("debt-chart-readout")));
        EXPECT_TRUE(view.save(QStringLiteral("debt-chart-hovered-%1-640x420.png").arg(QString::fromLatin1(scheme))));
    }
}

// A panel's view at the side panel's size, in both schemes.
void renderPanel(const char *qml, const char *property, QObject *form, const QString &name, const char *objectName)
{
    // Two schemes and two heights make four pictures of one form, which keeps its state between
    // them. `property` is the name under which the view takes the form, and `objectName` an item
    // that shows the wanted state is on screen.
    for (const char *scheme : {"light", "dark"}) {
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
        for (const QSize size : {QSize(520, 900), QSize(520, 640)}) {
            fenlark::testing::QuickViewWindow view(qml, {{QString::fromLatin1(property), QVariant::fromValue(form)}}, size,
                                                   QStringLiteral(DEBT_RENDER_DIR));
            view.settle();
            EXPECT_TRUE(view.find(QString::fromLatin1(objectName))) << name.toStdString() << " " << scheme;
            // The first arg() fills %1 and %2 in one go, so a percent sign in `name` is not taken
            // for a later place. plan-settings in light at 520 by 900 becomes
            // debt-plan-settings-light-520x900.png.
            EXPECT_TRUE(view.save(QStringLiteral("debt-%1-%2-%3x%4.png")
                                      .arg(name, QString::fromLatin1(scheme))
                                      .arg(size.width())
                                      .arg(size.height())));
        }
    }
}

TEST_F(DebtPageViewTest, PlanSettingsWithTheMonthGridPricingAndAssumptions)
{
    // Puts two missing fields and an estimated one on c, which gives the form assumptions to show.
    load(R"(,"missingFields":["interestRate","paymentDueDay"],"estimatedFields":["minimumPayment"])");
    // Totals that fit this fixture's debts: 240 + 900 + 120 = 1260, and three minimums of 35 make
    // 105.
    send("debts:getDebtSummary", R"({"totalDebt":1260,"totalMinimumPayments":105,"weightedAverageAPR":18.5,)"
                                 R"("totalInterestIfMinimums":412.8,"activeDebtCount":3,"estimatedPayoffMonths":38})");
    send("debts:getPayoffStrategy", R"({"_id":"s","strategy":"snowball","monthlyExtraPayment":150,"targetPayoffDate":"2027-01-01"})");
    DebtPlanSettingsForm form({&store, {}, {}, [] { return QDate(2025, 3, 15); }});
    // Lets the form's query for a recommended plan open; live() below needs it there to answer it.
    pump();
    // A target out of reach: 320 a month is required, which is the saved 150 and the 170 named in
    // the note.
    h.live("debtPlan:getRecommendedPlan")
        ->answer(R"({"target":{"targetPayoffDate":"2027-01-01","achievable":false,"requiredMonthlyExtra":320,)"
                 R"("note":"Reaching Jan 2027 takes $320.00 a month, $170.00 more than now."}})");
    pump();
    renderPanel("import Fenlark.Debt\nDebtPlanSettingsView {}\n", "form", &form, "plan-settings", "debt-minimum-warning");
    form.targetMonth()->toggle();
    renderPanel("import Fenlark.Debt\nDebtPlanSettingsView {}\n", "form", &form, "plan-months", "debt.plan.targetMonth");
    form.targetMonth()->toggleYearMode();
    form.setMonthlyExtraText("1,234.50");
    renderPanel("import Fenlark.Debt\nDebtPlanSettingsView {}\n", "form", &form, "plan-years", "debt.plan.monthlyExtra.message");
}

TEST_F(DebtPageViewTest, RecordPaymentWithTheBreakdownAndEachNote)
{
    DebtLinkedAccountContext loan;
    loan.type = records::AccountType::Loan;
    DebtLinkedAccountContext synced;
    synced.type = records::AccountType::CreditCard;
    synced.balanceAutoSyncs = true;
    DebtLinkedAccountContext manualCard;
    manualCard.type = records::AccountType::CreditCard;
    manualCard.name = "Cashback Card";
    // Four ways a debt can stand to an account: none linked, a loan, a card whose balance syncs by
    // itself and a card kept by hand. The picture's name says which one is drawn.
    const std::pair<const char *, std::optional<DebtLinkedAccountContext>> notes[] = {
        {"payment-manual", std::nullopt}, {"payment-loan", loan}, {"payment-synced", synced}, {"payment-on-account", manualCard}};
    for (const auto &[name, account] : notes) {
        DebtItem debt;
        debt.id = "b";
        debt.name = "Sapphire Preferred";
        debt.minimumPayment = 35.678;
        debt.linkedAccount = account;
        DebtRecordPaymentForm form({&store, debt, {}, [] { return QDate(2025, 3, 15); }});
        // Splits 412.5 into a principal of 300 and an interest that is no number; save() is called
        // so that the form is drawn in the state such input leaves.
        form.setAmount(412.5);
        form.setShowAllocation(true);
        form.setPrincipalText("300");
        form.setInterestText("abc");
        form.save();
        renderPanel("import Fenlark.Debt\nDebtRecordPaymentView {}\n", "form", &form, QString::fromLatin1(name), "debt-payment-note");
    }
    // The date's calendar opens inline under its row.
    DebtItem debt;
    debt.id = "b";
    debt.name = "Sapphire Preferred";
    DebtRecordPaymentForm form({&store, debt, {}, [] { return QDate(2025, 3, 15); }});
    form.toggleDatePicker();
    form.setDateKey("2025-03-05");
    renderPanel("import Fenlark.Debt\nDebtRecordPaymentView {}\n", "form", &form, "payment-calendar", "debt-payment-calendar");
}

// "Pay minimum" puts the minimum in cents into the amount; while a payment saves it does nothing.
TEST_F(DebtPageViewTest, PayMinimumFillsInTheMinimumUnlessAPaymentSaves)
{
    DebtItem debt;
    debt.id = "b";
    debt.name = "Sapphire Preferred";
    // A third decimal shows the rounding to cents: 35.678 becomes 35.68.
    debt.minimumPayment = 35.678;
    DebtRecordPaymentForm form({&store, debt, {}, [] { return QDate(2025, 3, 15); }});
    form.setAmount(412.5);
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::QuickViewWindow view("import Fenlark.Debt\nDebtRecordPaymentView {}\n", {{QStringLiteral("form"), QVariant::fromValue(&form)}},
                                           QSize(520, 900), QStringLiteral(DEBT_RENDER_DIR));
    view.settle();
    view.click(view.find(QStringLiteral("debt-pay-minimum")));
    EXPECT_EQ(form.amount(), 35.68);
    form.setAmount(412.5);
    // The fake client is given no answer for the save, so the form goes on saving during the click
    // below.
    form.save();
    // ASSERT, because the amount staying at 412.5 means nothing unless a save is under way.
    ASSERT_TRUE(form.isSaving());
    view.click(view.find(QStringLiteral("debt-pay-minimum")));
    EXPECT_EQ(form.amount(), 412.5);
}

TEST_F(DebtPageViewTest, AddWithTheAccountPicker)
{
    records::BudgetAccount card;
    card.id = "c1";
    card.name = "Everyday Card";
    card.type = records::AccountType::CreditCard;
    DebtAddForm form({&store, {card}, {}, [] { return QDate(2025, 3, 15); }});
    form.setName("Klarna sofa");
    form.setCurrentBalance(640.0);
    form.togglePicker(DebtPicker::Account);
    renderPanel("import Fenlark.Debt\nDebtAddView {}\n", "form", &form, "add", "debt-add");
    form.togglePicker(DebtPicker::DueDay);
    renderPanel("import Fenlark.Debt\nDebtAddView {}\n", "form", &form, "add-due-day", "debt-add");
    // With the card linked, its balance stands read-only where the amount field was.
    card.currentBalance = -640;
    DebtAddForm linked({&store, {card}, {}, [] { return QDate(2025, 3, 15); }});
    linked.setName("Everyday Card");
    // An account states a debt as a negative balance: -640 there is the 640 entered here.
    linked.setCurrentBalance(640.0);
    linked.selectAccount("c1");
    renderPanel("import Fenlark.Debt\nDebtAddView {}\n", "form", &linked, "add-linked", "debt-add-balance-source");
}

// The start date's calendar opens under its row and stays open while a day is picked; the
// due-day grid names its days and marks the chosen one for assistive technologies.
TEST_F(DebtPageViewTest, AddOpensItsPickersInline)
{
    DebtAddForm form({&store, {}, {}, [] { return QDate(2025, 3, 15); }});
    fenlark::testing::QuickViewWindow view("import Fenlark.Debt\nDebtAddView {}\n",
                                           {{QStringLiteral("form"), QVariant::fromValue<QObject *>(&form)}}, QSize(520, 1600),
                                           QStringLiteral(DEBT_RENDER_DIR));
    view.settle();
    QQuickItem *row = view.find(QStringLiteral("debt-add-start-date"));
    ASSERT_TRUE(row);
    // Accessible is an attached type, so reading it by name needs the item's QML context to
    // resolve the name.
    EXPECT_EQ(QQmlProperty::read(row, QStringLiteral("Accessible.description"), qmlContext(row)).toString(), "Shows the options");
    EXPECT_FALSE(view.find(QStringLiteral("debt-add-start-calendar")));
    view.click(row);
    view.settle();
    ASSERT_EQ(form.expanded(), DebtPicker::Date);
    EXPECT_EQ(QQmlProperty::read(row, QStringLiteral("Accessible.description"), qmlContext(row)).toString(), "Collapses the options");
    QQuickItem *calendar = view.find(QStringLiteral("debt-add-start-calendar"));
    ASSERT_TRUE(calendar);
    // The day's name has no leading zeros and counts months from 1: 2025-3-5 is the key
    // 2025-03-05.
    view.click(view.find(QStringLiteral("datePickerDay-2025-3-5"), calendar));
    view.settle();
    EXPECT_EQ(form.startDateKey(), "2025-03-05");
    EXPECT_EQ(QQmlProperty::read(row, QStringLiteral("value"), qmlContext(row)).toString(), "Mar 5, 2025");
    EXPECT_TRUE(view.find(QStringLiteral("debt-add-start-calendar"))) << "the calendar stays open after a pick";

    // Chosen before the grid opens, so the grid has to show a day that was not picked in it.
    form.selectDueDay(9);
    form.togglePicker(DebtPicker::DueDay);
    view.settle();
    // A neighbour is checked beside the chosen day, since a grid marking everything selected would
    // pass on 9 alone.
    for (const int day : {8, 9}) {
        QQuickItem *cell = view.find(QStringLiteral("debt-due-day-%1").arg(day));
        ASSERT_TRUE(cell) << day;
        EXPECT_EQ(QQmlProperty::read(cell, QStringLiteral("Accessible.name"), qmlContext(cell)).toString(), QStringLiteral("Day %1").arg(day));
        EXPECT_EQ(QQmlProperty::read(cell, QStringLiteral("Accessible.selected"), qmlContext(cell)).toBool(), day == 9);
    }
    // The due-day grid took the calendar's place, so this toggle opens the calendar again and does
    // not close it.
    form.togglePicker(DebtPicker::Date);
    renderPanel("import Fenlark.Debt\nDebtAddView {}\n", "form", &form, "add-start-date", "debt-add-start-calendar");
}

TEST_F(DebtPageViewTest, EditWithAReadOnlyBalanceAndItsHistory)
{
    DebtItem debt;
    debt.id = "b";
    debt.name = "Sapphire Preferred";
    debt.type = DebtType::CreditCard;
    debt.accountId = "a1";
    debt.currentBalance = 900;
    debt.originalBalance = 2500;
    debt.interestRate = 24.99;
    debt.minimumPayment = 35;
    debt.linkedAccount = DebtLinkedAccountContext{};
    debt.linkedAccount->name = "Sapphire";
    debt.linkedAccount->type = records::AccountType::CreditCard;
    debt.linkedAccount->balanceAutoSyncs = true;
    DebtEditForm form({&store, debt, {}, {}});
    // The form's query for the debt and its payments opens here, ready for the answer below.
    pump();
    // p1 splits 412.5 into 300 principal, 12.5 interest and 100 escrow; with the 200 of p2 the
    // total is 612.5. p1 has an escrow part and a source while p2 has neither, so the history gets
    // both kinds of payment.
    h.live("debts:getDebtById")
        ->answer(R"({"debt":{"_id":"b","name":"Sapphire Preferred","type":"Credit Card","originalBalance":2500,"currentBalance":900,)"
                 R"("interestRate":24.99,"minimumPayment":35,"isActive":true,"startDate":"2024-01-01"},"payments":[)"
                 R"({"_id":"p1","amount":412.5,"principalPaid":300,"interestPaid":12.5,"escrowPaid":100,"allocationSource":"statement","date":"2025-03-05"},)"
                 R"({"_id":"p2","amount":200,"principalPaid":200,"interestPaid":0,"date":"2025-02-05"}],"totalPaid":612.5,"totalInterestPaid":12.5})");
    pump();
    renderPanel("import Fenlark.Debt\nDebtEditView {}\n", "form", &form, "edit", "debt-edit-read-only-balance");
    // A card kept by hand in Accounts: its balance is the account's too, and read-only.
    debt.linkedAccount->balanceAutoSyncs = false;
    // Same card, one flag turned off: the balance stays read-only for a different reason, so it is
    // drawn from a form of its own.
    DebtEditForm onAccount({&store, debt, {}, {}});
    renderPanel("import Fenlark.Debt\nDebtEditView {}\n", "form", &onAccount, "edit-on-account", "debt-edit-read-only-balance");
}

// Each control of the debt panels that writes, found by its name, as a member who writes and as
// a viewer (the forms follow the household's access as their registration makes them do): the
// viewer is offered none, and a click on a save sends nothing.
TEST_F(DebtPageViewTest, AViewerIsOfferedNoWriteOnThePanelsAndSendsNoneOnAClick)
{
    // Made before the first view, so that it is there for the warnings of them all; the last line
    // checks it.
    const fenlark::testing::ViewWarnings warnings;
    DebtItem debt;
    debt.id = "b";
    debt.name = "Sapphire Preferred";
    debt.type = DebtType::CreditCard;
    debt.currentBalance = 900;
    debt.originalBalance = 2500;
    debt.interestRate = 24.99;
    debt.minimumPayment = 35;
    const auto today = [] { return QDate(2025, 3, 15); };
    using Make = std::function<std::unique_ptr<QObject>(household::HouseholdAccess &)>;
    // DebtTermsForm is the part the add and edit forms share. The terms are filled in completely,
    // because a form that refused its input would send nothing for the member who writes, and the
    // count below would miss its 1.
    const auto terms = [](DebtTermsForm &form) {
        form.setCurrentBalance(900);
        form.setOriginalBalanceText(QStringLiteral("2500"));
        form.setInterestRateText(QStringLiteral("24.99"));
        form.setMinimumPaymentText(QStringLiteral("35"));
    };
    const Make add = [&](household::HouseholdAccess &access) {
        auto form = std::make_unique<DebtAddForm>(DebtAddForm::Dependencies{&store, {}, {}, today});
        form->setName(QStringLiteral("Visa"));
        terms(*form);
        household::followAccess(form.get(), &access);
        return std::unique_ptr<QObject>(std::move(form));
    };
    const Make edit = [&](household::HouseholdAccess &access) {
        auto form = std::make_unique<DebtEditForm>(DebtEditForm::Dependencies{&store, debt, {}, {}});
        terms(*form);
        household::followAccess(form.get(), &access);
        return std::unique_ptr<QObject>(std::move(form));
    };
    // With its payment history in, which ends with the row that records a payment.
    const Make editWithHistory = [&](household::HouseholdAccess &access) {
        // Starts from the plain edit form and answers its query, since the row to look for comes
        // with the history.
        std::unique_ptr<QObject> form = edit(access);
        pump();
        h.live("debts:getDebtById")
            ->answer(R"({"debt":{"_id":"b","name":"Sapphire Preferred","type":"Credit Card","originalBalance":2500,"currentBalance":900,)"
                     R"("interestRate":24.99,"minimumPayment":35,"isActive":true,"startDate":"2024-01-01"},"payments":[)"
                     R"({"_id":"p1","amount":200,"principalPaid":200,"interestPaid":0,"date":"2025-02-05"}],)"
                     R"("totalPaid":200,"totalInterestPaid":0})");
        pump();
        return form;
    };
    const Make payment = [&](household::HouseholdAccess &access) {
        auto form = std::make_unique<DebtRecordPaymentForm>(DebtRecordPaymentForm::Dependencies{&store, debt, {}, today});
        form->setAmount(412.5);
        household::followAccess(form.get(), &access);
        return std::unique_ptr<QObject>(std::move(form));
    };
    const Make plan = [&](household::HouseholdAccess &access) {
        auto form = std::make_unique<DebtPlanSettingsForm>(DebtPlanSettingsForm::Dependencies{&store, {}, {}, today});
        household::followAccess(form.get(), &access);
        return std::unique_ptr<QObject>(std::move(form));
    };
    const struct
    {
        const char *view;
        const Make &make;
        const char *objectName;
        const char *write; // what a click sends; none: the control opens a menu or another panel
    } controls[] = {
        {"DebtAddView", add, "formFooterPrimary", "debts:addDebt"},
        {"DebtEditView", edit, "formFooterPrimary", "debts:updateDebt"},
        {"DebtEditView", edit, "debt-edit-actions", nullptr},
        {"DebtEditView", editWithHistory, "debt-edit-record-payment", nullptr},
        {"DebtRecordPaymentView", payment, "formFooterPrimary", "debts:recordDebtPayment"},
        {"DebtPlanSettingsView", plan, "formFooterPrimary", "debts:savePayoffStrategy"},
    };
    for (const auto &control : controls) {
        // The member who writes comes first and proves that the control and its click work;
        // without that, a viewer sending nothing would say little.
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(std::string(control.view) + " " + control.objectName + (readOnly ? " as a viewer" : " as a member who writes"));
            // Declared in the order access, form, view, so that they are destroyed the other way
            // round: the view before the form it shows, the form before the access it follows.
            fenlark::testing::FakeHouseholdAccess access(readOnly);
            const std::unique_ptr<QObject> form = control.make(access);
            fenlark::testing::QuickViewWindow view(QByteArray("import Fenlark.Debt\n") + control.view + " {}\n",
                                                   {{QStringLiteral("form"), QVariant::fromValue(form.get())}}, QSize(520, 900),
                                                   QStringLiteral(DEBT_RENDER_DIR));
            view.settle();
            QQuickItem *item = view.find(QString::fromLatin1(control.objectName));
            EXPECT_EQ(fenlark::testing::offersWrite(item), !readOnly);
            if (!control.write || !item)
                continue;
            // The client's calls add up over the whole test, so the check takes the difference: 1
            // for a member who writes, 0 for a viewer.
            const std::size_t before = h.calls(control.write);
            view.click(item);
            pump();
            EXPECT_EQ(h.calls(control.write) - before, readOnly ? 0u : 1u) << control.write;
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::debt
