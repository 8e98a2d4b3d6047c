// The review queue in a window over the facade on a fake client, at the content widths of a
// 1440- and a 960-point window, light and dark (PNGs left in the build folder to be looked at):
// ready rows with a group hint, flagged, pending, inflow and uncategorized rows, a split row with
// its editor open, selected and busy rows; the loading and empty states; then driven: the bulk
// checkbox, a row's split button and an amount typed into its editor.
#include "../../../backend/facade/StoreHarness.h"
#include "support/ViewWarnings.h"
#include "QueueFixtures.h"

#include "backend/facade/ReviewQueueModel.h"
#include "features/inbox/queue/page/InboxQueueSectionModel.h"
#include "features/inbox/queue/page/InboxQueueStateHolder.h"
#include "shell/SettingsToaster.h"
#include "support/QuickViewWindow.h"
#include "ui/controls/DropdownPresenter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QtQml/qqml.h>

#include <cmath>

namespace fenlark::inbox::testing {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// Taken off the window's width to get the content width. At 1440 the scene is 1440 - 240 = 1200
// wide and the section in it 1152, after its margins of 24 on each side; at 960 they are 720 and
// 672.
constexpr double kSidebar = 240;
constexpr double kPagePadding = 24;

// The scene reports the section's height plus both margins as its own implicit height, which is
// the value Scene::fit reads to size the window.
const QByteArray kQueueScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Inbox
Rectangle {
    id: scene
    required property InboxQueueSectionModel model
    color: Theme.pageBackground
    implicitHeight: section.implicitHeight + 48
    InboxQueueSection {
        id: section
        x: 24
        y: 24
        width: scene.width - 48
        model: scene.model
    }
}
)";

// A morning's queue: coffee runs of one merchant (a group), a possible duplicate, a pending
// card charge, the pay coming in with a rule's suggestion, an uncategorized charge, a split
// grocery run and a long-named refund.
std::vector<ReviewQueueItem> morning()
{
    std::vector<ReviewQueueItem> items;
    for (int i = 0; i < 3; ++i) {
        // The three differ in amount (-4.75, -5.75, -6.75) and run back from 14 to 12 March, but
        // share one group key, which is what the group hint needs.
        ReviewQueueItem coffee = queueItem("coffee" + std::to_string(i), -4.75 - i);
        coffee.merchantName = "Blue Bottle Coffee";
        coffee.reviewGroupKey = "blue-bottle";
        coffee.suggestedCategory = ReviewCategorySummary{"cat_coffee", "Coffee", "Expense", {}, {}};
        coffee.date = "2025-03-1" + std::to_string(4 - i);
        coffee.categorizationDecision = records::TransactionCategorizationDecision{1, "household_history", "suggested"};
        items.push_back(coffee);
    }
    ReviewQueueItem duplicate = queueItem("dup", -89.99);
    duplicate.merchantName = "Target";
    // Either flag is a matter for the user to look at, so this row stays out of the ready ones
    // despite its suggested category.
    duplicate.flags = std::vector<records::Text>{"possible_duplicate", "amount_outlier"};
    duplicate.suggestedCategory = ReviewCategorySummary{"cat_home", "Household", "Expense", {}, {}};
    items.push_back(duplicate);
    ReviewQueueItem pending = queueItem("pending", -23.1);
    pending.merchantName = "Shell";
    pending.isPending = true;
    pending.suggestedCategory = ReviewCategorySummary{"cat_fuel", "Fuel", "Expense", {}, {}};
    pending.account = {"acc_visa", "Sapphire Visa", "Credit Card", "9921"};
    items.push_back(pending);
    ReviewQueueItem pay = queueItem("pay", 2450, "cat_pay");
    pay.type = "Income";
    pay.merchantName = "ACME Payroll";
    pay.categorizationDecision = records::TransactionCategorizationDecision{1, "explicit_rule", "suggested"};
    items.push_back(pay);
    // The empty category id leaves this item without a suggestion. It is the row with the dashed
    // chip, and the one the last test splits.
    ReviewQueueItem plain = queueItem("plain", -61.4, "");
    plain.description = "SQ *FARMERS MKT 0042";
    plain.account.last4 = "";
    items.push_back(plain);
    ReviewQueueItem grocery = queueItem("grocery", -132.65);
    grocery.merchantName = "Whole Foods Market";
    grocery.isCategorySplit = true;
    // The lines add up to the charge, 100 + 32.65 = 132.65, so the editor opens on a balanced
    // split.
    grocery.categoryLines = std::vector<records::TransactionCategoryLine>{{"cat_food", -100}, {"cat_home", -32.65}};
    items.push_back(grocery);
    ReviewQueueItem refund = queueItem("refund", 19.99);
    refund.type = "Refund/Return";
    refund.description = "AMAZON MKTPLACE PMTS RETURN FOR ORDER 113-4456677-1234567 THE VERY LONG ONE";
    refund.suggestedCategory.reset();
    items.push_back(refund);
    return items;
}

// Adds the two categories that the morning's items use beyond the household set, so their pills
// have a name to show.
std::vector<records::BudgetCategory> categories()
{
    auto all = householdCategories();
    all.push_back(budgetCategory("cat_coffee", "Coffee", "Expense", true, "☕"));
    all.push_back(budgetCategory("cat_home", "Household", "Expense", true, "🏠"));
    return all;
}

// A plain struct and not a fixture, so that a loop can build a fresh client, state and section for
// each width and theme. Nothing approved or hidden in one pass reaches the next.
struct Queue : backend::testing::StoreHarness
{
    Queue()
    {
        h.signInAndArm();
        h.send("categories:getCategories", categories());
        pump();
    }
    void load(std::vector<ReviewQueueItem> items, bool isDone)
    {
        h.facade->review().setReviewPending(std::move(items));
        h.facade->review().setReviewPendingIsDone(isDone);
        // Set last, since this flag is what ends the loading phase; the rows and the paging flag
        // are then already there.
        h.facade->review().setReviewPendingHasLoaded(true);
    }

    // The section points at the holder and the toaster, so they are declared first and outlive it.
    InboxQueueStateHolder holder;
    shell::SettingsToaster toaster{h.timers};
    InboxQueueSectionModel section{*h.facade, &holder, &toaster, [] { return backend::testing::FacadeHarness::day(2025, 3, 15); }};
};

// The section `width` wide, made as tall as what it holds.
struct Scene
{
    // The height of 900 is only a start; fit() replaces it with the real one before the
    // constructor returns.
    Scene(InboxQueueSectionModel &model, double width)
        : view(kQueueScene, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, QSize(int(width), 900),
               QStringLiteral(INBOX_RENDER_DIR))
    {
        fit();
    }
    // Settles first so that the layout has its final height, rounds up so that no fraction of the
    // last row is cut off, then settles again at the new size. Call it after a change that makes
    // the section taller or shorter, or a later click or picture may miss what lies below the
    // window's edge.
    void fit()
    {
        QuickViewWindow::settle();
        const double width = view.window.width();
        const int height = int(std::ceil(view.root()->implicitHeight()));
        view.window.resize(int(width), height);
        view.root()->setSize(QSizeF(width, height));
        QuickViewWindow::settle();
    }
    // Despite the parameter's name, the match is on the row's item id, such as "plain" or "dup".
    // Gives null when no such row is shown.
    QQuickItem *row(const char *title)
    {
        return fenlark::testing::findItemWhere(view.window.contentItem(), [&](const QQuickItem &item) {
            return item.objectName() == QLatin1String("review-transaction-row") && item.property("itemId").toString() == QLatin1String(title);
        });
    }

    QuickViewWindow view;
};

// The last shown item with the name under `root`, depth first.
QQuickItem *lastShown(QQuickItem *root, const QString &name)
{
    QQuickItem *found = nullptr;
    for (QQuickItem *child : root->childItems()) {
        // A hidden item is skipped with all that is under it, so a field inside a closed part is
        // not found.
        if (!child->isVisible())
            continue;
        // Each later match replaces the one before, and a match deeper inside a child replaces the
        // child itself. What remains at the end is the last one in child order.
        if (child->objectName() == name)
            found = child;
        if (QQuickItem *inner = lastShown(child, name))
            found = inner;
    }
    return found;
}

struct Width
{
    const char *name;
    double window;
};
// One width lies on each side of 1280, where the category pill changes between 240 and 176 points,
// so both layouts are drawn.
const Width kWidths[] = {{"1440", 1440}, {"960", 960}};

TEST(InboxQueueView, TheQueueRendersItsRowsAtThePageWidthsQuietly)
{
    // Created before any scene, so that it is there for warnings raised while the QML loads; the
    // check at the end covers each pass of the loops.
    const fenlark::testing::ViewWarnings warnings;
    for (const Width &w : kWidths) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(w.name) + "-" + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            Queue queue;
            // The section is told the width of the whole window, not its own, and picks its layout
            // from that.
            queue.section.setWindowWidth(w.window);
            queue.load(morning(), false);
            // Two coffees ticked; the uncategorized charge waits on a category.
            queue.section.toggleSelection(QStringLiteral("coffee0"));
            queue.section.toggleSelection(QStringLiteral("coffee1"));
            Scene scene(queue.section, w.window - kSidebar - 2 * kPagePadding + 48);
            QuickViewWindow &view = scene.view;

            ASSERT_TRUE(view.find(QStringLiteral("inbox-queue-bulk-bar")));
            EXPECT_TRUE(view.find(QStringLiteral("inbox-queue-group-hint")));
            EXPECT_TRUE(view.find(QStringLiteral("inbox-queue-load-more")));
            EXPECT_TRUE(view.find(QStringLiteral("inbox-split-editor"), scene.row("grocery"))) << "a split item opens its editor";
            EXPECT_TRUE(view.find(QStringLiteral("category-chip-dashes"), scene.row("plain")));
            EXPECT_TRUE(view.find(QStringLiteral("inbox-queue-type-switch"), scene.row("pay")));
            EXPECT_FALSE(view.find(QStringLiteral("inbox-queue-type-switch"), scene.row("dup")));
            EXPECT_EQ(view.find(QStringLiteral("inbox-queue-category-pill"), scene.row("pay"))->width(), w.window >= 1280 ? 240 : 176);
            EXPECT_TRUE(view.save(QStringLiteral("inbox-queue-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));

            // A bulk approval under way: every row busy, the boxes off.
            queue.section.approveSelected();
            scene.fit();
            // The uncategorized row was not ticked, yet it must show a spinner as well, because a
            // bulk approval makes each row busy.
            EXPECT_TRUE(view.find(QStringLiteral("page-icon-button-spinner"), scene.row("plain")));
            EXPECT_TRUE(view.save(QStringLiteral("inbox-queue-approving-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));
            // Two coffees were ticked and two are confirmed, so the approval ends in full. It has
            // to end before the next step, which expects only one row to be busy.
            queue.reply("review:confirmTransactions", "2");

            // One row confirming: only that row is busy.
            queue.section.confirm(QStringLiteral("pay"));
            scene.fit();
            EXPECT_TRUE(view.find(QStringLiteral("page-icon-button-spinner"), scene.row("pay")));
            EXPECT_FALSE(view.find(QStringLiteral("page-icon-button-spinner"), scene.row("dup")));
            EXPECT_TRUE(view.save(QStringLiteral("inbox-queue-confirming-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// A charge of last December beside this year's: its date is shown whole, and the titles of
// every row start at one edge after the widest date.
TEST(InboxQueueView, ADateOfAnotherYearIsShownWholeAndTheTitlesStayInLine)
{
    const fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    for (const Width &w : kWidths) {
        SCOPED_TRACE(w.name);
        Queue queue;
        queue.section.setWindowWidth(w.window);
        std::vector<ReviewQueueItem> items = morning();
        ReviewQueueItem late = queueItem("late", -18.2);
        late.date = "2024-12-30";
        // The month is changed along with the date, so the item does not contradict itself.
        late.month = "2024-12";
        items.push_back(late);
        queue.load(items, false);
        Scene scene(queue.section, w.window - kSidebar - 2 * kPagePadding + 48);
        // Filled by the first row looked at, the one with the longest date. The rows after it must
        // place their titles at exactly the same x.
        std::optional<double> titlesAt;
        for (const char *id : {"late", "pay", "coffee0"}) {
            SCOPED_TRACE(id);
            QQuickItem *row = scene.row(id);
            ASSERT_TRUE(row);
            QQuickItem *date = scene.view.find(QStringLiteral("inbox-queue-row-date"), row);
            QQuickItem *titles = scene.view.find(QStringLiteral("inbox-queue-row-titles"), row);
            ASSERT_TRUE(date && titles);
            // The implicit width is what the text needs and the width is what it gets, so this
            // holds only when the date is not cut short.
            EXPECT_LE(date->implicitWidth(), date->width()) << date->property("text").toString().toStdString();
            // Both edges are mapped into the row's own coordinates before they are compared, since
            // the two items may sit in different parents. The titles must not start before the
            // date column ends.
            EXPECT_GE(titles->mapToItem(row, QPointF()).x(), date->mapToItem(row, QPointF(date->width(), 0)).x());
            const double at = titles->mapToItem(row, QPointF()).x();
            if (!titlesAt)
                titlesAt = at;
            EXPECT_DOUBLE_EQ(at, *titlesAt);
        }
        EXPECT_EQ(scene.view.find(QStringLiteral("inbox-queue-row-date"), scene.row("late"))->property("text").toString(),
                  "Dec 30, 2024");
        EXPECT_TRUE(scene.view.save(QStringLiteral("inbox-queue-last-year-%1.png").arg(QLatin1String(w.name))));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(InboxQueueView, LoadingAndCaughtUpRenderQuietly)
{
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        Queue queue;
        // Nothing has been loaded at this point, so the first picture is of the loading state; the
        // load that follows moves the same scene on to the empty one.
        Scene scene(queue.section, 1440 - kSidebar);
        EXPECT_TRUE(scene.view.find(QStringLiteral("inbox-queue-loading")));
        EXPECT_TRUE(scene.view.save(QStringLiteral("inbox-queue-loading-%1.png").arg(QLatin1String(theme))));
        queue.load({}, true);
        scene.fit();
        EXPECT_TRUE(scene.view.find(QStringLiteral("inbox-queue-empty")));
        EXPECT_FALSE(scene.view.find(QStringLiteral("inbox-queue-loading")));
        EXPECT_TRUE(scene.view.save(QStringLiteral("inbox-queue-empty-%1.png").arg(QLatin1String(theme))));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(InboxQueueView, TheBarTheSplitButtonAndTheEditorsFieldDriveTheSharedState)
{
    const fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    Queue queue;
    queue.section.setWindowWidth(1440);
    queue.load(morning(), true);
    Scene scene(queue.section, 1440 - kSidebar);
    QuickViewWindow &view = scene.view;

    // The pill opens the grouped picker under it; a second press closes it.
    auto *presenter = QuickViewEnvironment::get().engine->singletonInstance<ui::DropdownPresenter *>(
        qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
    ASSERT_TRUE(presenter);
    QQuickItem *pill = view.find(QStringLiteral("inbox-queue-category-pill"), scene.row("plain"));
    view.click(pill);
    QuickViewWindow::settle();
    // The presenter holds an anchor only while a dropdown is open, which makes it the sign for
    // open and closed here.
    EXPECT_TRUE(presenter->openAnchor());
    view.click(pill);
    QuickViewWindow::settle();
    EXPECT_FALSE(presenter->openAnchor());

    view.click(view.find(QStringLiteral("inbox-queue-select-all")));
    // Three coffees and the pay make four. The flagged, the pending and the split item and the two
    // without a category are all passed over.
    EXPECT_EQ(queue.holder.state().selectedIds.size(), 4u) << "the coffees and the pay are the ready items";
    EXPECT_TRUE(view.find(QStringLiteral("inbox-queue-approve")));

    view.click(view.find(QStringLiteral("inbox-queue-split-button"), scene.row("plain")));
    // The open editor makes the row taller, so the window is fitted before anything in the editor
    // is clicked, and again after the added line.
    scene.fit();
    QQuickItem *editor = view.find(QStringLiteral("inbox-split-editor"), scene.row("plain"));
    ASSERT_TRUE(editor);
    view.click(view.find(QStringLiteral("inbox-split-add"), editor));
    scene.fit();
    QQuickItem *field = lastShown(editor, QStringLiteral("inbox-split-amount")); // the second line's
    ASSERT_TRUE(field);
    view.click(field);
    // The keys go in one at a time, as a user's would, and each may write to the shared state. All
    // of them arrive only if those writes leave the field and its focus in place.
    for (const char key : {'2', '0', '.', '5'})
        QTest::keyClick(&view.window, key);
    QuickViewWindow::settle();
    const auto &lines = queue.holder.state().lineOverrides.at("plain");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].amount, "61.40");
    // The state keeps the text as typed, "20.5" and not "20.50", so it is not rewritten while the
    // user is still in the field.
    EXPECT_EQ(lines[1].amount, "20.5");
    scene.fit();
    // The lines now come to 61.40 + 20.50 = 81.90 against a charge of 61.40, so the split is off
    // balance and the note about the difference must show.
    EXPECT_TRUE(view.find(QStringLiteral("inbox-split-remaining"), editor));
    EXPECT_TRUE(view.save(QStringLiteral("inbox-queue-split-editing-light.png")));

    // Closing the split lets its editor go without reading the row's editor after it went.
    view.click(view.find(QStringLiteral("inbox-queue-split-button"), scene.row("plain")));
    QuickViewWindow::settle();
    EXPECT_FALSE(view.find(QStringLiteral("inbox-split-editor"), scene.row("plain")));
    // A binding that still read the editor after it was let go would raise a QML warning, so this
    // line is the real check on the closing step.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::inbox::testing
