// The recurring page's month calendar in a window over the calendar store on a fake client, at the
// page's content widths (1440 and 960 windows less the sidebar): loading, a month with occurrences,
// an empty and a failed month, light and dark (PNGs left in the build folder to be looked at);
// then driven: the next month shifts the window and loads, a chip or a list row selects its
// series, "Try again" asks for the month again.
#include "support/ViewWarnings.h"
#include "../RecurringFixtures.h"
#include "CalendarFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/recurring/calendar/page/RecurringCalendarModel.h"
#include "features/recurring/store/RecurringCalendarStore.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QSignalSpy>

#include <functional>

namespace fenlark::recurring::calendartest {
namespace {

using recurring::testing::kCalendar;

using backend::testing::FacadeHarness;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The page's content column: 24 points in from the sidebar's edge, 16 below the top.
const QByteArray kScene = R"(
import QtQuick
import Fenlark.Recurring
Item {
    id: scene
    required property RecurringCalendarModel model
    RecurringCalendar {
        objectName: "recurring-calendar"
        x: 24; y: 16
        width: scene.width - 48
        model: scene.model
    }
}
)";

// The content area of a 1440 and a 960 window beside the 240-point sidebar.
const int kWideWidth = 1440 - 240;
// 720 points here, of which the scene gives the calendar 672 after its margins of 24 on each side.
const int kNarrowWidth = 960 - 240;

// March 2025 as the demo household expects it on the 15th: rent, subscriptions, bills, two
// paychecks, a gym membership that went unseen yesterday, and a day of three.
const std::string kMarch = calendarJson({
    occurrenceJson("rent", "Rent", "2025-03-01", 1800),
    occurrenceJson("streamly", "Streamly", "2025-03-05", 15.49),
    occurrenceJson("phone", "Phone", "2025-03-08", 65),
    occurrenceJson("pay", "Paycheck", "2025-03-14", 2500, "inflow"),
    occurrenceJson("gym", "Gym membership", "2025-03-14", 45),
    occurrenceJson("power", "Electric", "2025-03-15", 112.3),
    occurrenceJson("insurance", "Car insurance", "2025-03-20", 138),
    occurrenceJson("internet", "Internet", "2025-03-20", 70),
    occurrenceJson("music", "Music", "2025-03-20", 10.99),
    occurrenceJson("water", "Water", "2025-03-22", 38.4),
    occurrenceJson("pay", "Paycheck", "2025-03-28", 2500, "inflow"),
});

// Builds a look from plain literals. A null emoji or icon name leaves that field empty, and an
// empty colour leaves the tint to decide, so a scene can cover each mix of the three.
figures::CalendarLook look(const char *emoji, std::optional<QColor> color, RecurringTint tint, const char *lucide,
                           const char *detail)
{
    figures::CalendarLook l;
    if (emoji)
        l.emoji = QString::fromUtf8(emoji);
    l.categoryColor = color;
    l.tint = tint;
    if (lucide)
        l.lucide = QString::fromUtf8(lucide);
    l.detail = QString::fromUtf8(detail);
    return l;
}

// Fixture that shows the real QML calendar over a real model and store, with only the client
// faked. Tests set the data through answer or failMonth, open a window with show, and let it
// settle before they look for items by object name. The store and the model belong to the fixture,
// so they outlive the windows a test opens and keep their state from one window to the next.
class RecurringCalendarViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Today, the series and the looks are in place before any month is answered, so tests only
    // have to choose the answer.
    RecurringCalendarViewTest()
    {
        model.setToday("2025-03-15");
        // Gym was expected on March 14 and is marked missed, so with today on the 15th it is the
        // one unseen occurrence in March.
        model.setSeries({seriesItem("gym", "missed", "2025-03-14"), seriesItem("rent", "confirmed", "2025-04-01")});
        // Water is left out on purpose and is drawn without a look. Internet has a colour but
        // neither emoji nor icon.
        model.setLooks({
            {"rent", look("\U0001F3E0", QColor(0x0E, 0xA5, 0xE9), RecurringTint::Bill, nullptr, "Housing \u00B7 Monthly")},
            {"streamly", look(nullptr, std::nullopt, RecurringTint::Subscription, "repeat", "Subscription \u00B7 Monthly")},
            {"phone", look(nullptr, std::nullopt, RecurringTint::Bill, "receipt", "Bill \u00B7 Monthly")},
            {"pay", look(nullptr, std::nullopt, RecurringTint::Paycheck, "briefcase", "Paycheck \u00B7 Every 2 weeks")},
            {"gym", look("\U0001F3CB", QColor(0xE1, 0x1D, 0x48), RecurringTint::Subscription, nullptr, "Fitness \u00B7 Monthly")},
            {"power", look("\u26A1", QColor(0xF5, 0x9E, 0x0B), RecurringTint::Bill, nullptr, "Utilities \u00B7 Monthly")},
            {"insurance", look(nullptr, std::nullopt, RecurringTint::Bill, "receipt", "Bill \u00B7 Monthly")},
            {"internet", look(nullptr, QColor(0x8B, 0x5C, 0xF6), RecurringTint::Bill, nullptr, "Utilities \u00B7 Monthly")},
            {"music", look(nullptr, std::nullopt, RecurringTint::Subscription, "repeat", "Subscription \u00B7 Monthly")},
        });
        // As in the model's tests, the queries have to be live before answer or failMonth can find
        // them.
        store.ensureWindow();
        pump();
    }

    // Opens a fresh window on the fixture's model. The height of 1600 is only a starting size,
    // which saveFitted later cuts to the content.
    QuickViewWindow show(int width)
    {
        return QuickViewWindow(kScene, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, QSize(width, 1600),
                               QStringLiteral(RECURRING_RENDER_DIR));
    }

    // The window cut to the calendar's height, then saved.
    static bool saveFitted(QuickViewWindow &view, const QString &name)
    {
        // The layout has to be finished before the calendar's height can be trusted, and again
        // after the resize before the picture is taken.
        view.settle();
        QQuickItem *calendar = view.find(QStringLiteral("recurring-calendar"));
        if (!calendar)
            return false;
        // Adds the same 16 points below that the scene leaves above, and rounds up so that no last
        // line is cut. A calendar of 700.4 at y 16 gives 732.4, so 733.
        const int height = int(std::ceil(calendar->y() + calendar->height() + 16));
        view.window.resize(view.window.width(), height);
        // The root item is given the new height as well, so that the scene and the window agree.
        view.root()->setHeight(height);
        view.settle();
        return view.save(name);
    }

    void answer(const std::string &month, const std::string &json) { send(kCalendar, json, monthArg(month)); }
    void failMonth(const std::string &month)
    {
        // Needs a live query for the month. As an assertion leaves only this helper, the test
        // continues after a miss with the failure recorded.
        auto request = h.live(kCalendar, monthArg(month));
        ASSERT_TRUE(request) << month;
        request->fail(realtime::ClientError::serverError("boom"));
        pump();
    }

    // Declared before the model, which keeps its address, and so destroyed after it.
    RecurringCalendarStore store{{h.facade.get(), [] { return FacadeHarness::day(2025, 3, 15); }}};
    RecurringCalendarModel model{{&store, [] { return FacadeHarness::day(2025, 3, 15); }}};
};

// Renders four states in two themes and at two widths, sixteen pictures in all, and checks that
// each state shows its own item.
TEST_F(RecurringCalendarViewTest, RendersEachStateAtBothWidthsQuietly)
{
    // Created before the first window so that it covers every scene; it is read once at the end.
    const fenlark::testing::ViewWarnings warnings;
    struct Scene
    {
        const char *name;
        std::function<void()> reach;
        const char *shown;
    };
    // The order matters, because all scenes share one store: each starts from the state the one
    // before left. Loading must come first, while March has no answer at all.
    const Scene scenes[] = {
        {"loading", [] {}, "recurring-calendar-loading"},
        // Failed before any answer, so that no list stands in for the failure.
        {"error", [this] { failMonth("2025-03"); }, "recurring-calendar-error"},
        {"month",
         [this] {
             // The failed month has to be asked for again first, so that there is a live query for
             // the answer to reach. The empty scene after it simply answers that query anew.
             store.retryCurrentMonth();
             pump();
             answer("2025-03", kMarch);
         },
         "recurring-calendar-list"},
        {"empty", [this] { answer("2025-03", "[]"); }, "recurring-calendar-empty"},
    };
    for (const Scene &scene : scenes) {
        scene.reach();
        for (const char *theme : {"light", "dark"}) {
            // The theme is set before the window is made, so the whole scene is built with it.
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            for (const int width : {kWideWidth, kNarrowWidth}) {
                SCOPED_TRACE(std::string(scene.name) + "-" + theme + "-" + std::to_string(width));
                QuickViewWindow view = show(width);
                view.settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(scene.shown)));
                EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-day-2025-03-31"))) << "the grid stands in every state";
                // The first arg call fills the two texts together and the second fills the width,
                // giving names such as recurring-calendar-month-dark-720.png.
                EXPECT_TRUE(saveFitted(view, QStringLiteral("recurring-calendar-%1-%2-%3.png")
                                                 .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                                 .arg(width)));
            }
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Measures the grid at the narrow width, where the columns have the least room.
TEST_F(RecurringCalendarViewTest, TheGridHasSevenEqualColumnsAndMarksToday)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    answer("2025-03", kMarch);
    QuickViewWindow view = show(kNarrowWidth);
    view.settle();
    QQuickItem *calendar = view.find(QStringLiteral("recurring-calendar"));
    QQuickItem *first = view.find(QStringLiteral("recurring-calendar-day-2025-03-01"));
    QQuickItem *sunday = view.find(QStringLiteral("recurring-calendar-day-2025-03-02"));
    QQuickItem *today = view.find(QStringLiteral("recurring-calendar-day-2025-03-15"));
    QQuickItem *busy = view.find(QStringLiteral("recurring-calendar-day-2025-03-20"));
    ASSERT_TRUE(calendar && first && sunday && today && busy);
    // Seven columns have six gaps of 4 points between them. At this width that is (672 - 24) / 7,
    // about 92.57 points.
    const qreal column = (calendar->width() - 6 * 4) / 7;
    EXPECT_DOUBLE_EQ(first->width(), column);
    // The position is mapped into the calendar, because an item's own x is relative to its parent.
    // A Saturday is the seventh column, so six columns and six gaps lie before it.
    EXPECT_NEAR(first->mapToItem(calendar, QPointF(0, 0)).x(), 6 * (column + 4), 0.01) << "March 1 is a Saturday";
    EXPECT_NEAR(sunday->mapToItem(calendar, QPointF(0, 0)).x(), 0, 0.01);
    // 96 points is the least height of a cell, and weeks with few chips must not fall below it.
    EXPECT_GE(first->height(), 96);
    EXPECT_GT(busy->height(), 96) << "three chips make their week taller";
    // March 19 has no occurrence of its own but shares its week with the three of March 20, so its
    // height can only come from them.
    QQuickItem *thursday = view.find(QStringLiteral("recurring-calendar-day-2025-03-19"));
    ASSERT_TRUE(thursday);
    EXPECT_DOUBLE_EQ(thursday->height(), busy->height()) << "a week's cells are as tall as its tallest";
    // Passing an item as the second argument searches inside that item alone, so the label is
    // known to belong to that day.
    EXPECT_TRUE(view.find(QStringLiteral("todayLabel"), today));
    EXPECT_FALSE(view.find(QStringLiteral("todayLabel"), sunday));
    EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-legend-not-seen")));

    // The accessible interface is what a screen reader sees: a chip must present itself as a
    // button, and its name must say in words that the payment was not seen.
    QAccessibleInterface *chip =
        QAccessible::queryAccessibleInterface(view.find(QStringLiteral("recurring-calendar-chip-gym-2025-03-14")));
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->role(), QAccessible::Button);
    EXPECT_EQ(chip->text(QAccessible::Name), QStringLiteral("Gym membership, 2025-03-14, ($45.00), expected, not seen yet"));
    QAccessibleInterface *todayCell = QAccessible::queryAccessibleInterface(today);
    ASSERT_TRUE(todayCell);
    // Today is passed to assistive tools as the selected state, since its visual mark means
    // nothing to them.
    EXPECT_TRUE(todayCell->state().selected);
}

// The page beside a side panel: a chip too narrow for the cents shows whole dollars, never a cut
// amount, and a name that cannot show three letters is left to the tooltip.
TEST_F(RecurringCalendarViewTest, NarrowChipsShowWholeAmountsAndNoStubsOfNames)
{
    // Checks what is really drawn in every visible chip, since whether a text fits depends on the
    // font in use.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    answer("2025-03", kMarch);
    // The page at 1440 beside the widest panel, and narrower still.
    for (const int width : {1440 - 240 - 520, 560}) {
        SCOPED_TRACE(width);
        QuickViewWindow view = show(width);
        view.settle();
        QList<QQuickItem *> chips;
        // A std::function is used because the lambda has to call itself to go down the item tree.
        // Only visible chips are collected.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->isVisible() && item->objectName().startsWith(QLatin1String("recurring-calendar-chip-")))
                chips.append(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(view.window.contentItem());
        // Without this check an empty list would let the loop below pass without testing anything.
        ASSERT_FALSE(chips.isEmpty());
        for (QQuickItem *chip : chips) {
            SCOPED_TRACE(chip->objectName().toStdString());
            QQuickItem *amount = view.find(QStringLiteral("chipAmount"), chip);
            ASSERT_TRUE(amount);
            // Text items set "truncated" when they shorten their text. A cut amount could be read
            // as a different sum, so it must not happen at any width.
            EXPECT_FALSE(amount->property("truncated").toBool()) << amount->property("text").toString().toStdString();
            // The name item has to exist even where it is hidden, so its visibility is looked at
            // afterwards.
            QQuickItem *name = view.findAny(QStringLiteral("chipName"), chip);
            ASSERT_TRUE(name);
            if (name->isVisible() && name->property("truncated").toBool()) {
                const QString text = name->property("text").toString();
                const QFontMetricsF metrics(name->property("font").value<QFont>());
                // A shortened name is allowed only if its first three letters and the ellipsis fit
                // into its width. The measure uses the item's own font, so it matches what is
                // drawn.
                EXPECT_LE(metrics.horizontalAdvance(text.left(3) + QChar(0x2026)), name->width()) << text.toStdString();
            }
        }
        QQuickItem *rent = view.find(QStringLiteral("recurring-calendar-chip-rent-2025-03-01"));
        ASSERT_TRUE(rent);
        const QString rentAmount = view.find(QStringLiteral("chipAmount"), rent)->property("text").toString();
        // Both forms are accepted, because the font decides which one fits.
        EXPECT_TRUE(rentAmount == "($1,800.00)" || rentAmount == "($1,800)") << rentAmount.toStdString();
        EXPECT_TRUE(saveFitted(view, QStringLiteral("recurring-calendar-beside-a-panel-%1.png").arg(width)));
    }
}

// Follows one click from the button through the model to the store and back into the drawn grid.
TEST_F(RecurringCalendarViewTest, NextMonthShiftsTheWindowAndLoadsIt)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    answer("2025-03", kMarch);
    QuickViewWindow view = show(kWideWidth);
    view.settle();
    view.click(view.find(QStringLiteral("recurring-calendar-next")));
    // The click changes the store's month at once, but the new query needs a pump to go out and
    // the view has to settle before its items can be checked.
    pump();
    view.settle();
    EXPECT_EQ(store.monthKey(), "2025-04");
    EXPECT_TRUE(h.live(kCalendar, monthArg("2025-05"))) << "the month after the new one is asked for";
    EXPECT_EQ(view.find(QStringLiteral("recurring-calendar-title"))->property("text").toString(), QStringLiteral("April 2025"));
    EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-loading")));
    // March's list must be gone while April loads, or its payments would seem to belong to April.
    EXPECT_FALSE(view.find(QStringLiteral("recurring-calendar-list")));
    EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-day-2025-04-30")));
    // Days of the neighbouring month are not drawn in the grid, so March 31 must not appear beside
    // April 1.
    EXPECT_FALSE(view.find(QStringLiteral("recurring-calendar-day-2025-03-31")));

    answer("2025-04", calendarJson({occurrenceJson("rent", "Rent", "2025-04-01", 1800)}));
    view.settle();
    EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-list")));
    EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-chip-rent-2025-04-01")));

    view.click(view.find(QStringLiteral("recurring-calendar-previous")));
    pump();
    view.settle();
    EXPECT_EQ(store.monthKey(), "2025-03");
    // No second answer for March is sent, so the chip can only come from the occurrences the store
    // still holds.
    EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-chip-gym-2025-03-14"))) << "March is still loaded";
}

// Covers the full circle of a selection: a click reports the id, and the mark appears only when
// the id is set on the model.
TEST_F(RecurringCalendarViewTest, AChipOrAListRowSelectsItsSeries)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    answer("2025-03", kMarch);
    QSignalSpy selected(&model, &RecurringCalendarModel::seriesSelected);
    QuickViewWindow view = show(kWideWidth);
    view.settle();

    QQuickItem *chip = view.find(QStringLiteral("recurring-calendar-chip-gym-2025-03-14"));
    ASSERT_TRUE(chip);
    // The mark must be missing beforehand, or finding it later would prove nothing.
    EXPECT_FALSE(view.find(QStringLiteral("chipSelection"), chip));
    view.click(chip);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toString(), QStringLiteral("gym"));

    // The page opens the series and hands its id back.
    model.setSelectedId(std::string("gym"));
    view.settle();
    // The chip is looked up again, as the change may have replaced the item that was clicked.
    chip = view.find(QStringLiteral("recurring-calendar-chip-gym-2025-03-14"));
    ASSERT_TRUE(chip);
    EXPECT_TRUE(view.find(QStringLiteral("chipSelection"), chip));
    QQuickItem *gymRow = view.find(QStringLiteral("recurring-calendar-row-gym-2025-03-14"));
    ASSERT_TRUE(gymRow);
    EXPECT_TRUE(view.find(QStringLiteral("rowWash"), gymRow));
    EXPECT_TRUE(view.find(QStringLiteral("notSeenBadge"), gymRow));
    // This cuts the window to the calendar's height, which is why the full size is set again
    // below.
    EXPECT_TRUE(saveFitted(view, QStringLiteral("recurring-calendar-selected-light-%1.png").arg(kWideWidth)));

    // Back to the size the window was opened with, and settled, before positions are used for the
    // next click.
    view.window.resize(kWideWidth, 1600);
    view.root()->setHeight(1600);
    view.settle();
    QQuickItem *rentRow = view.find(QStringLiteral("recurring-calendar-row-rent-2025-03-01"));
    ASSERT_TRUE(rentRow);
    EXPECT_DOUBLE_EQ(rentRow->opacity(), 0.7) << "a past occurrence that was seen is dimmed";
    EXPECT_DOUBLE_EQ(gymRow->opacity(), 1) << "an unseen one is not";
    view.click(rentRow);
    // The count of two includes the chip's click; setting the id on the model in between did not
    // report a selection.
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected.at(1).at(0).toString(), QStringLiteral("rent"));
}

// Moves the pointer from a chip to a month button, so it checks both that hovering lights an item
// and that leaving it puts the light out.
TEST_F(RecurringCalendarViewTest, HoveringAChipOrAMonthButtonLightsIt)
{
    for (const char *theme : {"light", "dark"}) {
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        // The store outlives the windows, so March is answered in the first round only and is
        // still there for the second theme.
        if (!store.snapshots().contains("2025-03"))
            answer("2025-03", kMarch);
        QuickViewWindow view = show(kNarrowWidth);
        view.settle();
        // Moves the mouse to the middle of an item. The point is mapped to the scene because mouse
        // events are given in window coordinates.
        const auto hover = [&view](QQuickItem *item) {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseMove(&view.window, centre.toPoint());
            view.settle();
        };
        QQuickItem *chip = view.find(QStringLiteral("recurring-calendar-chip-power-2025-03-15"));
        ASSERT_TRUE(chip);
        hover(chip);
        EXPECT_TRUE(chip->property("hovered").toBool());
        QQuickItem *next = view.find(QStringLiteral("recurring-calendar-next"));
        ASSERT_TRUE(next);
        hover(next);
        EXPECT_TRUE(next->property("hovered").toBool());
        EXPECT_FALSE(chip->property("hovered").toBool());
        // Taken while the pointer is still over the next button, so the picture shows the button
        // lit.
        EXPECT_TRUE(view.save(QStringLiteral("recurring-calendar-hover-%1.png").arg(QString::fromLatin1(theme))));
    }
}

// The failure comes before any answer, because a month that already has a list keeps showing it
// and offers no retry.
TEST_F(RecurringCalendarViewTest, TryAgainAsksForTheFailedMonthAgain)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    failMonth("2025-03");
    QuickViewWindow view = show(kWideWidth);
    view.settle();
    // Counted after the failure and before the click, so the rise of one belongs to the button
    // alone.
    const std::size_t asked = queries(kCalendar);
    view.click(view.find(QStringLiteral("recurring-calendar-retry")));
    pump();
    view.settle();
    EXPECT_EQ(queries(kCalendar), asked + 1);
    // The loading view must replace the error as soon as the month is asked for, before an answer
    // is there.
    EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-loading")));
    // The answer reaches the query the retry started, which shows that the month recovers fully
    // after a failure.
    answer("2025-03", kMarch);
    view.settle();
    EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-list")));
}

} // namespace
} // namespace fenlark::recurring::calendartest
