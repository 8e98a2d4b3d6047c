// The recurring page's two confirmations in a window over the series store on a fake client,
// light and dark, wide and narrow (PNGs left in the build folder to be looked at), driven by
// real clicks and keys: each action runs once the click is over and the sheet goes only when
// its flow lets it go; Escape reaches the dialog, never the page behind it. No QML warning.
#include "../../../backend/facade/StoreHarness.h"
#include "support/ViewWarnings.h"
#include "../RecurringDialogTestSupport.h"

#include "features/recurring/dialogs/page/RecurringConfirmations.h"
#include "features/recurring/store/RecurringStore.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QQmlProperty>

namespace fenlark::recurring::testing {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The names under which the harness counts, answers and replies to backend calls. They are looked
// up as plain strings, so each must be spelled exactly as the store sends it.
constexpr const char *kDismiss = "recurring:dismissSeries";
constexpr const char *kImpact = "recurring:getSeriesCategoryImpact";
constexpr const char *kSetCategory = "recurring:setSeriesCategory";

// The page behind the sheets has an Escape of its own (its side panel's, say).
const QByteArray kScene = R"(
import QtQuick
import Fenlark.Recurring

Item {
    id: root

    required property RecurringConfirmations confirmations
    property int pageEscapes: 0

    Shortcut {
        sequence: "Escape"
        onActivated: root.pageEscapes += 1
    }

    RecurringConfirmationSheets {
        anchors.fill: parent
        confirmations: root.confirmations
    }
}
)";

// The first size is what open() uses by default, and the hard-coded "1440x900" in two of the saved
// file names relies on it. The narrow one is opened explicitly for the long title.
const QSize kSizes[] = {QSize(1440, 900), QSize(960, 640)};

// Control runs from the window's sheets to flows, from there to the store and on to the harness's
// facade, where calls are counted and wait for a reply. The dialog's state lives in flows rather
// than in the window, so a test can ask for a dialog first and then open one window after another
// on it.
class RecurringDialogViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The theme belongs to a shared environment that outlives the fixture. Resetting it here also
    // covers a test that stops at a failed ASSERT while dark is set, which would otherwise upset
    // the light colours expected by the next test.
    ~RecurringDialogViewTest() override { QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light")); }

    std::unique_ptr<QuickViewWindow> open(QSize size = kSizes[0])
    {
        // The scene declares confirmations as required, so it has to be supplied at creation;
        // setting it afterwards would be too late. The window only borrows flows, which is a
        // fixture member and outlives the windows local to a test.
        auto view = std::make_unique<QuickViewWindow>(kScene, QVariantMap{{QStringLiteral("confirmations"), QVariant::fromValue<QObject *>(&flows)}},
                                                      size, QStringLiteral(RECURRING_RENDER_DIR));
        view->settle();
        return view;
    }
    // The dialog shown under its identifier, in both schemes and sizes, saved as PNGs.
    void renderAll(const char *scene, const char *dialogId)
    {
        // The scheme is set before each window is built, and the window is gone before the next
        // one opens. One call leaves four images, the first for "stop" being
        // recurring-dialog-stop-light-1440x900.png.
        for (const char *scheme : {"light", "dark"}) {
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
            for (const QSize size : kSizes) {
                auto view = open(size);
                EXPECT_TRUE(view->find(QString::fromLatin1(dialogId))) << scene << " " << scheme;
                EXPECT_TRUE(view->save(QStringLiteral("recurring-dialog-%1-%2-%3x%4.png")
                                           .arg(QString::fromLatin1(scene), QString::fromLatin1(scheme))
                                           .arg(size.width())
                                           .arg(size.height())));
            }
        }
        // The tests go on to compare exact light-scheme pixels after rendering, so waiting for the
        // destructor to restore light would be too late.
        QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    }
    // Rows count from 0 in the order the buttons are given. The search is confined to the dialog,
    // and the result is null when no dialog with that identifier is shown.
    QQuickItem *button(QuickViewWindow &view, const char *dialogId, int row)
    {
        QQuickItem *dialog = view.find(QString::fromLatin1(dialogId));
        return dialog ? view.find(QStringLiteral("recurringDialogButton-%1").arg(row), dialog) : nullptr;
    }
    // The colour drawn just inside a button's leading edge, clear of its title.
    static QColor fillOf(QuickViewWindow &view, QQuickItem *item)
    {
        // The grabbed image is addressed in window coordinates, hence the mapping to the scene.
        // Scene units are used directly as pixels, which holds at a device pixel ratio of 1.
        const QPointF inside = item->mapToScene(QPointF(6, item->height() / 2));
        return view.window.grabWindow().pixelColor(inside.toPoint());
    }
    // The order matters: the action starts only after the click has ended, so the view settles
    // first and pump() then moves the backend call along. Call counts can be read as soon as this
    // returns.
    void click(QuickViewWindow &view, QQuickItem *item)
    {
        view.click(item);
        view.settle();
        pump();
    }

    // Members are built in this order and destroyed in reverse. The warnings collector is
    // therefore in place before the store and flows exist, and flows, which holds pointers to the
    // store and the toasts, goes before either of them.
    fenlark::testing::ViewWarnings warnings;
    RecurringStore store{{h.facade.get(), {}}};
    FakeToasts toasts;
    RecurringConfirmations flows{{&store, &toasts}};
};

TEST_F(RecurringDialogViewTest, StopConfirmation)
{
    // No window exists yet; each window renderAll() opens finds the dialog already asked for.
    flows.askToStop(QStringLiteral("s1"), QStringLiteral("Streamly Premium Family"));
    renderAll("stop", "recurring-stop-confirm");

    auto view = open();
    QQuickItem *keep = button(*view, "recurring-stop-confirm", 0);
    QQuickItem *stop = button(*view, "recurring-stop-confirm", 1);
    ASSERT_TRUE(keep && stop);
    EXPECT_GT(keep->x() + keep->width(), 0);
    EXPECT_LT(keep->x(), stop->x()) << "left to right in the order given";
    QQuickItem *dialog = view->find(QStringLiteral("recurring-stop-confirm"));
    EXPECT_EQ(dialog->width(), 512);
    EXPECT_GT(dialog->height(), 0);
    EXPECT_EQ(dialog->height(), dialog->implicitHeight()) << "the sheet is as high as its content";
    // A point 12 in from the bottom left corner lies within the 24 of padding, so no text or
    // button covers the surface colour there.
    const QPointF corner = dialog->mapToScene(QPointF(12, dialog->height() - 12));
    EXPECT_EQ(view->window.grabWindow().pixelColor(corner.toPoint()), QColor(0xFA, 0xFB, 0xFD)) << "the sheet's surface";
    // The button's right edge expressed in the dialog's own coordinates: 512 wide less 24 of
    // padding puts it at 488.
    const QPointF stopEnd = stop->mapToItem(dialog, QPointF(stop->width(), 0));
    EXPECT_EQ(stopEnd.x(), 512 - 24) << "flush with the trailing padding";
    // Without a close button, Escape has to stand for one of the two buttons; the end of this test
    // shows which.
    EXPECT_FALSE(view->find(QStringLiteral("recurringDialogClose"), dialog));
    EXPECT_EQ(fillOf(*view, stop), QColor(0xD9, 0x2D, 0x43));

    // No reply is given yet, so the call stays in flight and the busy look can be inspected until
    // reply() below.
    click(*view, stop);
    EXPECT_EQ(h.calls(kDismiss), 1u);
    EXPECT_TRUE(view->find(QStringLiteral("recurringDialogButtonSpinner"), stop)) << "busy: the spinner shows";
    EXPECT_DOUBLE_EQ(stop->opacity(), 1) << "busy stays at full strength";
    EXPECT_DOUBLE_EQ(keep->opacity(), 0.5) << "disabled, not busy: faded";
    view->save(QStringLiteral("recurring-dialog-stop-busy-light-1440x900.png"));
    // Both ways of acting again are tried during the same call. The click must not send a second
    // request, and Escape must neither close the sheet nor fall through to the page's own
    // shortcut.
    click(*view, stop);
    QTest::keyClick(&view->window, Qt::Key_Escape);
    view->settle();
    pump();
    EXPECT_EQ(h.calls(kDismiss), 1u) << "a busy button ignores clicks";
    EXPECT_TRUE(view->find(QStringLiteral("recurring-stop-confirm"))) << "Keep tracking is off while the stop runs";
    EXPECT_EQ(QQmlProperty::read(view->root(), QStringLiteral("pageEscapes")).toInt(), 0) << "the page behind gets no Escape";

    // The reply is what ends the flow: only now may the sheet go and the toast appear.
    reply(kDismiss, "null");
    view->settle();
    EXPECT_FALSE(view->find(QStringLiteral("recurring-stop-confirm")));
    EXPECT_EQ(toasts.shown, (std::vector<ShownToast>{{"Stopped tracking", "Streamly Premium Family won't be suggested again.", false}}));

    // The same window is reused for another series, which also shows that flows can ask again
    // after a finished stop and after a cancelled one.
    flows.askToStop(QStringLiteral("s2"), QStringLiteral("Gym"));
    view->settle();
    click(*view, button(*view, "recurring-stop-confirm", 0));
    EXPECT_FALSE(view->find(QStringLiteral("recurring-stop-confirm"))) << "Keep tracking closes it";
    flows.askToStop(QStringLiteral("s2"), QStringLiteral("Gym"));
    view->settle();
    QTest::keyClick(&view->window, Qt::Key_Return);
    view->settle();
    EXPECT_TRUE(view->find(QStringLiteral("recurring-stop-confirm"))) << "Return runs nothing";
    QTest::keyClick(&view->window, Qt::Key_Escape);
    view->settle();
    EXPECT_FALSE(view->find(QStringLiteral("recurring-stop-confirm"))) << "Escape is Keep tracking";
    // Still the one call made for s1: neither way of leaving the s2 dialog sent anything.
    EXPECT_EQ(h.calls(kDismiss), 1u);
    EXPECT_EQ(QQmlProperty::read(view->root(), QStringLiteral("pageEscapes")).toInt(), 0);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST_F(RecurringDialogViewTest, CategoryConfirmation)
{
    // Picking a category first asks how many transactions it would touch. With that question
    // unanswered the dialog is drawn in its checking state, then drawn again once the counts are
    // in.
    flows.pickCategory(QStringLiteral("s1"), QStringLiteral("Streamly"), QStringLiteral("c2"), QStringLiteral("Entertainment"));
    pump();
    renderAll("category-checking", "recurring-category-confirm");
    h.answer(kImpact, R"({"total":9,"toChange":3})");
    pump();
    renderAll("category-answered", "recurring-category-confirm");

    auto view = open();
    QQuickItem *dialog = view->find(QStringLiteral("recurring-category-confirm"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->width(), 448);
    QQuickItem *third = button(*view, "recurring-category-confirm", 2);
    ASSERT_TRUE(third);
    // With 448 of width and 24 of padding on either side, 400 is left for the three buttons.
    EXPECT_GE(button(*view, "recurring-category-confirm", 0)->mapToItem(dialog, QPointF()).x(), 24)
        << "the three buttons fit inside the padding";
    // The third button is the choice that also rewrites past transactions, seen as applyToHistory
    // being true in the arguments.
    click(*view, third);
    EXPECT_EQ(h.call(kSetCategory)->args, R"({"seriesId":"s1","categoryId":"c2","applyToHistory":true})");
    EXPECT_TRUE(view->find(QStringLiteral("recurringDialogButtonSpinner"), third));
    view->save(QStringLiteral("recurring-dialog-category-applying-light-1440x900.png"));
    reply(kSetCategory, R"({"updatedCount":3})");
    view->settle();
    EXPECT_FALSE(view->find(QStringLiteral("recurring-category-confirm")));
    EXPECT_EQ(toasts.shown.back(),
              (ShownToast{"Category set to Entertainment", "3 past transactions updated. Future charges will book here automatically.", false}));

    // Its Cancel is a ghost button without a key; Escape is the close button.
    for (const char *how : {"close", "cancel", "escape"}) {
        SCOPED_TRACE(how);
        flows.pickCategory(QStringLiteral("s1"), QStringLiteral("Streamly"), QStringLiteral("c3"), QStringLiteral("Bills"));
        view->settle();
        QQuickItem *shown = view->find(QStringLiteral("recurring-category-confirm"));
        ASSERT_TRUE(shown);
        // Wrapped in std::string so that the text is compared; == between two character pointers
        // would compare addresses.
        if (std::string(how) == "escape")
            QTest::keyClick(&view->window, Qt::Key_Escape);
        else
            view->click(std::string(how) == "close" ? view->find(QStringLiteral("recurringDialogClose"), shown)
                                                    : button(*view, "recurring-category-confirm", 0));
        view->settle();
        EXPECT_FALSE(view->find(QStringLiteral("recurring-category-confirm")));
    }
    // The single call is the one for c2 above, so none of the three ways out applied c3.
    EXPECT_EQ(h.calls(kSetCategory), 1u);
    EXPECT_EQ(QQmlProperty::read(view->root(), QStringLiteral("pageEscapes")).toInt(), 0);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST_F(RecurringDialogViewTest, ALongTitleWrapsClearOfTheCloseButton)
{
    flows.pickCategory(QStringLiteral("s1"), QStringLiteral("Northwind Regional Water and Sewer Utility District"),
                       QStringLiteral("c2"), QStringLiteral("Utilities and household services"));
    pump();
    h.answer(kImpact, R"({"total":40,"toChange":1})");
    pump();
    renderAll("category-long", "recurring-category-confirm");

    // The narrow window is used here, with names long enough to force a wrap.
    auto view = open(kSizes[1]);
    QQuickItem *dialog = view->find(QStringLiteral("recurring-category-confirm"));
    ASSERT_TRUE(dialog);
    QQuickItem *title = view->find(QStringLiteral("recurringDialogTitle"), dialog);
    QQuickItem *close = view->find(QStringLiteral("recurringDialogClose"), dialog);
    ASSERT_TRUE(title && close);
    // Checked first because a title that stayed on one line would make the clearance check below
    // prove nothing about wrapping.
    EXPECT_GT(QQmlProperty::read(title, QStringLiteral("lineCount")).toInt(), 1);
    // contentWidth is the width the text really takes up, as opposed to the width of its item, so
    // this is where the drawn text ends in the dialog's coordinates.
    const qreal textEnd = title->mapToItem(dialog, QPointF(QQmlProperty::read(title, QStringLiteral("contentWidth")).toReal(), 0)).x();
    EXPECT_LE(textEnd, close->mapToItem(dialog, QPointF()).x()) << "never under the close button";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST_F(RecurringDialogViewTest, TheDestructiveFillIsTheSameInBothSchemes)
{
    flows.askToStop(QStringLiteral("s1"), QStringLiteral("Streamly"));
    for (const char *scheme : {"light", "dark"}) {
        SCOPED_TRACE(scheme);
        // Set before open() so the window starts in this scheme. The loop ends on dark, and the
        // fixture's destructor puts light back.
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
        auto view = open();
        QQuickItem *stop = button(*view, "recurring-stop-confirm", 1);
        ASSERT_TRUE(stop);
        EXPECT_EQ(fillOf(*view, stop), QColor(0xD9, 0x2D, 0x43));
        // The pointer is parked in the window's corner first, so the next move is a real entry
        // into the button wherever the pointer was before. The resting fill has to be read before
        // this.
        QTest::mouseMove(&view->window, QPoint(1, 1));
        QTest::mouseMove(&view->window, stop->mapToScene(QPointF(stop->width() / 2, stop->height() / 2)).toPoint());
        view->settle();
        EXPECT_EQ(fillOf(*view, stop), QColor(0xBF, 0x22, 0x36)) << "hovered";
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::recurring::testing
