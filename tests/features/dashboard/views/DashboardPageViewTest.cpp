// The dashboard page over the embedded backend's demo household: the loaded page in both
// schemes at the narrow and the wide size (PNGs left in the build folder), the hero's single
// count-up, the budget draft opened from its needs-attention row, and a savings goal's panel
// opened from its row.
#include "ViewWindow.h"

#include "support/MemberLoopback.h"
#include "support/QuickItemSearch.h"
#include "support/ViewWarnings.h"

#include "features/dashboard/insights/store/DashboardIntelStore.h"
#include "features/dashboard/page/DashboardPageModel.h"
#include "features/dashboard/store/DashboardStore.h"
#include "features/debt/store/DebtStore.h"
#include "features/savings/SavingsFeature.h"
#include "features/savings/exports/SavingsPanels.h"
#include "features/savings/store/SavingsStore.h"
#include "shell/FeatureRegistry.h"
#include "shell/SlideOverPresenter.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QWheelEvent>

#include <algorithm>

namespace fenlark::dashboard::testing {
namespace {

// Finds a visible item by the start of its name and a part of it, for rows whose full name depends
// on the demo data. Returns null if there is none.
QQuickItem *findPrefixed(QQuickItem *item, const QString &prefix, const QString &part)
{
    return fenlark::testing::findItemWhere(
        item,
        [&](const QQuickItem &candidate) {
            return candidate.isVisible() && candidate.objectName().startsWith(prefix) && candidate.objectName().contains(part);
        });
}

// Every visible item with the name under `item`, depth first.
void collectNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    // A hidden item ends the search for its whole subtree, so visible children of a hidden parent
    // are not collected either.
    if (!item->isVisible())
        return;
    if (item->objectName() == name)
        out.append(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectNamed(child, name, out);
}

// The pace bars under `item` have grown to their values.
bool barsSettled(QQuickItem *item)
{
    // No bars at all counts as not settled; otherwise a wait could end before the rows are there.
    QList<QQuickItem *> fills;
    collectNamed(item, QStringLiteral("paceFill"), fills);
    return !fills.isEmpty() && std::all_of(fills.begin(), fills.end(), [](QQuickItem *fill) {
        // The fill's fraction is the animated value and its parent's is the target. Adding 1 to
        // both is needed because qFuzzyCompare does not work against zero, which an empty bar
        // would have.
        return qFuzzyCompare(1 + fill->property("fraction").toDouble(), 1 + fill->parentItem()->property("fraction").toDouble());
    });
}

// The map carries the model as a plain QObject pointer and does not own it, so the model must
// outlive the window.
QVariantMap withModel(DashboardPageModel *model) { return {{QStringLiteral("pageModel"), QVariant::fromValue<QObject *>(model)}}; }

// Runs the page on real stores against the embedded backend, signed in as a member. The base class
// supplies the facade, and the fixture wires stores, savings panels and slide-over together.
class DashboardPageViewTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body, but TearDown still runs; resetting pointers
        // that were never filled is harmless.
        ASSERT_TRUE(start());
        ASSERT_TRUE(signIn());
        // The stores are built before the model, which takes plain pointers to them.
        summary = std::make_unique<DashboardStore>(DashboardStore::Dependencies{facade.get(), clock()});
        intel = std::make_unique<DashboardIntelStore>(DashboardIntelStore::Dependencies{facade.get(), nullptr, clock()});
        model = std::make_unique<DashboardPageModel>(facade.get(), summary.get(), intel.get(), nullptr, clock());
        savingsStore = std::make_unique<savings::SavingsStore>(savings::SavingsStore::Dependencies{facade.get()});
        model->setSavingsStore(savingsStore.get());
        // The goal's panel is the savings feature's, as in the app.
        savings::registerSavings(features);
        // The kind of the goal panel can be looked up only after the savings feature has been
        // registered just above.
        model->setSlideOver(&slideOver, features.provided().get<savings::SavingsPanels>()->goalDetail);
    }

    void TearDown() override
    {
        // The model goes first because it points at the stores. The stores follow while the base
        // class still holds the facade they were built on.
        model.reset();
        debts.reset();
        savingsStore.reset();
        intel.reset();
        summary.reset();
    }

    static std::function<std::chrono::system_clock::time_point()> clock()
    {
        // Time stands still at noon, local time, on 15 March 2025, so texts such as "31 days left"
        // do not depend on the day the test runs.
        return [] {
            return std::chrono::system_clock::time_point(
                std::chrono::milliseconds(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()));
        };
    }

    // Waits until the page drew its month with every section filled and its animations ended.
    static bool settled(ViewWindow &view)
    {
        return waitFor([&] {
            // Looked up again on each poll, because sections appear as their data arrives and an
            // item missing now may exist on the next try.
            QQuickItem *content = view.find(QStringLiteral("dashboardColumn"));
            QQuickItem *countUp = view.find(QStringLiteral("heroCountUp"));
            QQuickItem *attention = view.find(QStringLiteral("needs-attention"));
            QQuickItem *chart = view.find(QStringLiteral("burn-down-chart"));
            QQuickItem *goal = view.find(QStringLiteral("dashboard-goal-row"));
            // The goal row shows that savings have loaded. Opacity and reveal progress are
            // compared with exactly 1.0, the value at which their animations end. The result is
            // false if the time runs out.
            return content && countUp && attention && chart && goal && !countUp->property("isCounting").toBool()
                && content->opacity() == 1.0 && chart->property("revealProgress").toDouble() == 1.0;
        });
    }

    std::unique_ptr<DashboardStore> summary;
    std::unique_ptr<DashboardIntelStore> intel;
    std::unique_ptr<savings::SavingsStore> savingsStore;
    // Handed to the page only by the test of the debt section.
    std::unique_ptr<debt::DebtStore> debts = std::make_unique<debt::DebtStore>();
    shell::FeatureRegistry features;
    shell::SlideOverPresenter slideOver;
    // Declared last so that even without TearDown it would be destroyed before the stores and the
    // slide-over it uses.
    std::unique_ptr<DashboardPageModel> model;
};

TEST_F(DashboardPageViewTest, TheDemoHouseholdInBothSchemesAndSizes)
{
    // The theme belongs to an environment that the tests share, which is why the scheme is set
    // back to light at the end.
    auto &theme = ViewEnvironment::get().theme;
    bool first = true;
    for (const QString &scheme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme.setPreference(scheme);
        for (const QSize size : {QSize(960, 640), QSize(1280, 820)}) {
            // Each pass opens a new window on the same model, so from the second pass on the
            // count-up has already been played.
            ViewWindow view(QStringLiteral("DashboardPage"), withModel(model.get()), size);
            if (first) {
                // The first figure of the launch counts up from zero.
                ASSERT_TRUE(waitFor([&] { return view.find(QStringLiteral("heroCountUp")) != nullptr; }))
                    << "hero " << int(model->heroState()) << " loaded " << model->isLoaded();
                QQuickItem *countUp = view.find(QStringLiteral("heroCountUp"));
                // Read before waiting for the page to settle, while the count is still on its way;
                // afterwards the progress would be 1.0 here as well.
                EXPECT_LT(countUp->property("progress").toDouble(), 1.0);
                // The model is marked when the count starts, not when it ends, so a page closed
                // halfway does not count up again.
                EXPECT_TRUE(model->hasPlayedCountUp());
            } else {
                // Every later page shows its final figure at once.
                ASSERT_TRUE(waitFor([&] { return view.find(QStringLiteral("heroCountUp")) != nullptr; }));
                EXPECT_EQ(view.find(QStringLiteral("heroCountUp"))->property("progress").toDouble(), 1.0);
            }
            first = false;
            ASSERT_TRUE(settled(view)) << scheme.toStdString();
            QQuickItem *whole = view.find(QStringLiteral("heroAmountWhole"));
            QQuickItem *fraction = view.find(QStringLiteral("heroAmountFraction"));
            // The expected texts come from the model, so this compares the page with its model and
            // does not fix the demo household's amount.
            const QVariantMap parts = model->amountParts(model->heroAmount());
            EXPECT_EQ(whole->property("text").toString(), parts.value(QStringLiteral("whole")).toString());
            EXPECT_EQ(fraction->property("text").toString(), parts.value(QStringLiteral("fraction")).toString());
            // Four pictures in all, with names such as "dashboard-light-960x640.png".
            EXPECT_TRUE(view.save(QStringLiteral("dashboard-%1-%2x%3.png").arg(scheme).arg(size.width()).arg(size.height())));
        }
    }
    theme.setPreference(QStringLiteral("light"));
}

TEST_F(DashboardPageViewTest, TheDraftAttentionRowOpensTheSheet)
{
    ViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    ViewWindow view(QStringLiteral("DashboardPage"), withModel(model.get()), QSize(1280, 820));
    ASSERT_TRUE(settled(view));
    // Watches for navigation from here on: opening the draft has to leave this at zero.
    QSignalSpy sections(model.get(), &DashboardPageModel::sectionRequested);

    QQuickItem *row = findPrefixed(view.window.contentItem(), QStringLiteral("attention-"), QStringLiteral("draft"));
    ASSERT_TRUE(row);
    // The panel does not exist before the click, so finding it later means that this row opened
    // it.
    EXPECT_FALSE(view.find(QStringLiteral("budgetDraftPanel")));
    view.click(row);
    ASSERT_TRUE(waitFor([&] { return view.find(QStringLiteral("budget-draft-sheet")) != nullptr; }));
    EXPECT_EQ(view.find(QStringLiteral("budgetDraftPanel"))->width(), 520);
    // The sheet appears first and its content follows, so the total gets a wait of its own before
    // the picture is taken.
    ASSERT_TRUE(waitFor([&] { return view.find(QStringLiteral("budgetDraftTotal")) != nullptr; }));
    EXPECT_TRUE(view.save(QStringLiteral("dashboard-budget-draft-1280x820.png")));

    // The wheel over the panel, on its list or its buttons, never scrolls the dashboard beneath.
    QQuickItem *dashboard = view.find(QStringLiteral("dashboardScroller"));
    ASSERT_TRUE(dashboard);
    // The position before any wheel event, to compare with after each round.
    const double dashboardAt = dashboard->property("contentY").toDouble();
    // One target in the sheet's content and one among its buttons, since the two may handle the
    // wheel in different ways.
    for (const char *over : {"budgetDraftCount", "budgetDraftCancel"}) {
        QQuickItem *target = view.find(QString::fromLatin1(over));
        ASSERT_TRUE(target) << over;
        const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        // Twelve notches downwards, because a list that has reached its end may let further wheel
        // events through to what lies beneath.
        for (int i = 0; i < 12; ++i) {
            QWheelEvent wheel(at, view.window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(&view.window, &wheel);
        }
        // Scrolling can be animated, so an unchanged position alone would not rule out a movement
        // that has just begun.
        EXPECT_FALSE(dashboard->property("moving").toBool()) << over;
        EXPECT_EQ(dashboard->property("contentY").toDouble(), dashboardAt) << over;
    }

    {
        // Closing takes the sheet away before its model: its rows never read a model gone.
        const fenlark::testing::ViewWarnings warnings;
        view.click(view.find(QStringLiteral("budgetDraftCancel")));
        EXPECT_TRUE(waitFor([&] { return view.find(QStringLiteral("budgetDraftPanel")) == nullptr; }));
        // Carries out pending deleteLater() calls now, so that warnings from the destruction still
        // fall within the scope of the collector.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
    }
    // Opening, scrolling and closing the draft sent no request for another section.
    EXPECT_EQ(sections.count(), 0);

    // Another attention row navigates away through the model.
    if (QQuickItem *other = findPrefixed(view.window.contentItem(), QStringLiteral("attention-"), QStringLiteral("review"))) {
        // This part runs only if the demo household has a review row; without one the test ends
        // here.
        view.click(other);
        EXPECT_EQ(sections.count(), 1);
    }
}

TEST_F(DashboardPageViewTest, SavingsGoalsShowTheirTotalsAndOpenTheirPanel)
{
    // Tall enough that the right column's savings section is on screen.
    const QSize size(1280, 1500);
    auto &theme = ViewEnvironment::get().theme;
    theme.setPreference(QStringLiteral("dark"));
    {
        // The dark window has its own scope, so it is gone before the light one is built on the
        // same model.
        ViewWindow dark(QStringLiteral("DashboardPage"), withModel(model.get()), size);
        ASSERT_TRUE(settled(dark));
        // The bars grow after the page itself has settled, so the picture needs this second wait.
        ASSERT_TRUE(waitFor([&] { return barsSettled(dark.find(QStringLiteral("savings-goals"))); }));
        EXPECT_TRUE(dark.save(QStringLiteral("dashboard-savings-dark-1280x1500.png")));
    }
    theme.setPreference(QStringLiteral("light"));
    ViewWindow view(QStringLiteral("DashboardPage"), withModel(model.get()), size);
    ASSERT_TRUE(settled(view));
    ASSERT_TRUE(waitFor([&] { return barsSettled(view.find(QStringLiteral("savings-goals"))); }));
    EXPECT_TRUE(view.save(QStringLiteral("dashboard-savings-light-1280x1500.png")));
    QSignalSpy sections(model.get(), &DashboardPageModel::sectionRequested);

    QQuickItem *section = view.find(QStringLiteral("savings-goals"));
    ASSERT_TRUE(section);
    EXPECT_EQ(model->savings().reachedText, QStringLiteral("1/9 reached")) << "of every goal, the archived one too";
    // Searches within the section only, so an item of the same name elsewhere on the page cannot
    // be picked up.
    QQuickItem *totals = view.find(QStringLiteral("savings-totals"), section);
    ASSERT_TRUE(totals);
    // The rainy-day cushion holds what the emergency fund leaves of their account: no dollar twice.
    EXPECT_EQ(totals->property("trailingText").toString(), QStringLiteral("$36,828.54"));
    EXPECT_EQ(totals->property("subtitle").toString(), QStringLiteral("of $80,800.00 target"));

    // The three most funded of the unreached goals.
    QList<QQuickItem *> goalRows;
    collectNamed(section, QStringLiteral("dashboard-goal-row"), goalRows);
    QStringList titles;
    for (QQuickItem *item : goalRows)
        titles.append(item->property("title").toString());
    // The rows are collected depth first, so the titles also check the order in which the rows
    // were created.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Wedding gift"), QStringLiteral("Rainy day cushion"), QStringLiteral("Kitchen refresh")}));

    QQuickItem *first = view.find(QStringLiteral("dashboard-goal-row"), section);
    ASSERT_TRUE(first);
    // At 94% this is the most funded goal not yet reached, which puts it on top.
    EXPECT_EQ(first->property("subtitle").toString(), QStringLiteral("94% funded · 31 days left"));
    view.click(first);
    ASSERT_TRUE(slideOver.route());
    // The route carries the kind registered by the savings feature, the store to read from and a
    // copy of the goal clicked, so the panel can open without asking the page.
    EXPECT_EQ(slideOver.route()->kind, features.provided().get<savings::SavingsPanels>()->goalDetail);
    // The route holds the store as a QObject, so the expected pointer is converted to the same
    // base before the two are compared.
    EXPECT_EQ(slideOver.route()->store.data(), static_cast<QObject *>(savingsStore.get()));
    EXPECT_EQ(slideOver.route()->record.value<savings::SavingsGoal>().name, "Wedding gift");
    EXPECT_TRUE(waitFor([&] { return first->property("isSelected").toBool(); })) << "the open goal's row is marked";
    slideOver.close();
    // Closing goes through the presenter, not the page, so the row has to follow the presenter's
    // state to lose its mark.
    EXPECT_TRUE(waitFor([&] { return !first->property("isSelected").toBool(); }));

    view.click(view.find(QStringLiteral("sectionAction"), section));
    // The spy has been watching since before the row was clicked, so a count of one also shows
    // that opening the panel did not navigate.
    ASSERT_EQ(sections.count(), 1);
    EXPECT_EQ(sections.first().first().toString(), QStringLiteral("savings"));
}


// The demo debts (a card without a known rate, a car loan, a student loan, a card on a
// promotional rate and a buy-now-pay-later plan; the paid-off loan is out), the three largest
// listed, tall enough to show the whole page.
TEST_F(DashboardPageViewTest, TheDemoDebtsInBothSchemes)
{
    // Without this call the page has no debt store; the other tests of this fixture leave it out.
    model->setDebtStore(debts.get());
    auto &theme = ViewEnvironment::get().theme;
    // Collects the debt rows afresh at each call, so it can be polled until the rows are there.
    const auto debtRows = [](ViewWindow &view) {
        QList<QQuickItem *> rows;
        collectNamed(view.window.contentItem(), QStringLiteral("dashboard-debt-row"), rows);
        return rows;
    };
    for (const QString &scheme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme.setPreference(scheme);
        ViewWindow view(QStringLiteral("DashboardPage"), withModel(model.get()), QSize(1280, 1500));
        // Settling does not wait for debts, so the three rows are awaited separately.
        ASSERT_TRUE(settled(view) && waitFor([&] { return debtRows(view).size() == 3; }))
            << scheme.toStdString() << " debts " << debts->debts().size();
        QQuickItem *section = view.find(QStringLiteral("debt-section"));
        ASSERT_TRUE(section);
        // The title counts the five open debts, not the three that are listed.
        EXPECT_EQ(section->property("title").toString(), QStringLiteral("Debt \u00B7 5"));
        const auto rows = debtRows(view);
        // Largest balance first, each named as its account.
        QStringList titles;
        for (const QQuickItem *row : rows)
            titles.append(row->property("title").toString());
        EXPECT_EQ(titles, (QStringList{QStringLiteral("Car Loan"), QStringLiteral("Student Loan"), QStringLiteral("Summit Balance Card")}));
        // The rate the backend says is charged now, as the debt page shows it, the promotion named.
        const auto summit = std::find_if(debts->debts().begin(), debts->debts().end(),
                                         [](const debt::DebtItem &d) { return d.name == "Summit Balance Card"; });
        ASSERT_NE(summit, debts->debts().end());
        // Both are optionals, and this checks only that they hold a value. A promotion that does
        // not apply passes here and is compared further down.
        ASSERT_TRUE(summit->currentApr && summit->promoAprApplies);
        // Row 2 is the Summit card, as the title check above has established.
        const QString subtitle = rows[2]->property("subtitle").toString();
        // The rate is shown with one decimal, so a rate of 5 would read "5.0% ".
        EXPECT_TRUE(subtitle.startsWith(QString::number(*summit->currentApr, 'f', 1) + QStringLiteral("% "))) << subtitle.toStdString();
        // Works both ways: the promotion is named when it applies and must be absent when it does
        // not.
        EXPECT_EQ(subtitle.contains(QStringLiteral("promo APR until")), *summit->promoAprApplies) << subtitle.toStdString();
        EXPECT_TRUE(subtitle.endsWith(QStringLiteral("$47.00/mo"))) << subtitle.toStdString();
        EXPECT_TRUE(view.find(QStringLiteral("attention-debt-inputs")));
        EXPECT_TRUE(view.save(QStringLiteral("dashboard-debt-%1-1280x1500.png").arg(scheme)));

        // A new spy for each scheme, so the count starts from zero in both passes.
        QSignalSpy panels(model.get(), &DashboardPageModel::debtEditRequested);
        view.click(rows[1]);
        ASSERT_EQ(panels.count(), 1);
        // The same index is used for the row and for the store's list, so this relies on the page
        // listing debts in the store's order.
        EXPECT_EQ(panels.at(0).at(0).toString().toStdString(), debts->debts()[1].id);
    }
    theme.setPreference(QStringLiteral("light"));
}

} // namespace
} // namespace fenlark::dashboard::testing
