// The month calendar's model over the calendar store on a fake client: its states as months load,
// fail and move, the chips and rows it derives from the occurrences, the series, the looks and the
// selection, and the few rows it touches when an input changes.
#include "../RecurringFixtures.h"
#include "CalendarFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/recurring/calendar/page/RecurringCalendarModel.h"
#include "features/recurring/store/RecurringCalendarStore.h"
#include "ui/page/PageTone.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::recurring::calendartest {
namespace {

using recurring::testing::kCalendar;

using backend::testing::FacadeHarness;
using Model = RecurringCalendarModel;

// Fixture that drives a real store and model through the harness's fake client. Tests answer or
// fail the live query of a month, pump, and read the model. Member order matters: the harness base
// is built first so the store can take its facade, the store comes before the model that holds its
// address, and the two testers come last so they are destroyed before the model they watch.
class RecurringCalendarModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Every test starts on 2025-03-15 with March still unanswered, so the first state seen is
    // Loading.
    RecurringCalendarModelTest()
    {
        // The day set here matches the clock handed to the store and the model below, so the month
        // asked for and the day marked as today agree.
        model.setToday("2025-03-15");
        // The month queries must be live before a test can answer them: ensureWindow asks for them
        // and pump lets the requests go out.
        store.ensureWindow();
        pump();
    }

    // The reply is matched by query name and by argument text, so the month must be spelled as the
    // store spells it, such as {"month":"2025-03"}.
    void answer(const std::string &month, const std::string &json) { send(kCalendar, json, monthArg(month)); }
    void failMonth(const std::string &month)
    {
        // The query is looked up live, whether or not it has been answered already, so a test can
        // also fail a month that holds a list. The assertion returns from this helper only; the
        // calling test runs on with the failure recorded.
        auto request = h.live(kCalendar, monthArg(month));
        ASSERT_TRUE(request) << month;
        request->fail(realtime::ClientError::serverError("boom"));
        pump();
    }
    // Finds a day by its key, week by week. The reference points into the model's rows, so read it
    // before changing an input that may rebuild them.
    const RecurringCalendarCell &cell(const std::string &key) const
    {
        for (const auto &week : model.weekModel().rows())
            for (const auto &c : week.cells)
                if (c.key == key)
                    return c;
        // A reference has to be returned even when nothing matches, so a static empty cell stands
        // in and the missing key is recorded as a failure.
        static const RecurringCalendarCell none;
        ADD_FAILURE() << "no cell " << key;
        return none;
    }
    // Finds a list row by identity, which is the series id and the day joined by a dash, as in
    // "gym-2025-03-14". A series with two occurrences in a month therefore has two distinct rows.
    const RecurringCalendarRow &row(const std::string &identity) const
    {
        for (const auto &r : model.rowModel().rows())
            if (r.identity == identity)
                return r;
        static const RecurringCalendarRow none;
        ADD_FAILURE() << "no row " << identity;
        return none;
    }

    // The clock is fixed so that the starting month does not depend on the day the tests run.
    RecurringCalendarStore store{{h.facade.get(), [] { return FacadeHarness::day(2025, 3, 15); }}};
    Model model{{&store, [] { return FacadeHarness::day(2025, 3, 15); }}};
    // The testers check the item model contract whenever the models signal a change. In Fatal mode
    // a wrong insert, move or index stops the run at once, so each test here also checks how the
    // rows are updated and not just what they end up holding.
    QAbstractItemModelTester weekTester{qobject_cast<QAbstractItemModel *>(model.weeks()),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester rowTester{qobject_cast<QAbstractItemModel *>(model.rows()),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(RecurringCalendarModelTest, AMonthLoadsThenListsAndMovingShowsTheNextOneLoading)
{
    EXPECT_EQ(model.state(), Model::State::Loading);
    EXPECT_EQ(model.monthTitle(), QStringLiteral("March 2025"));
    // March 2025 needs 6 leading blanks and 31 days, 37 cells in all, which take six weeks of
    // seven.
    EXPECT_EQ(model.weekModel().rows().size(), 6u) << "the grid stands while the month loads";
    EXPECT_TRUE(model.rowModel().rows().empty());

    answer("2025-03", calendarJson({occurrenceJson("rent", "Rent", "2025-03-01", 1800),
                                    occurrenceJson("pay", "Paycheck", "2025-03-14", 2500, "inflow")}));
    EXPECT_EQ(model.state(), Model::State::Listed);
    // The list title counts occurrences, and the money line is split into an inflow part, a
    // separator and an outflow part so that each can be drawn on its own.
    EXPECT_EQ(model.listTitle(), QStringLiteral("Expected \u00B7 2"));
    EXPECT_EQ(model.summaryInText(), QStringLiteral("$2,500.00 in"));
    EXPECT_EQ(model.summaryOutText(), QStringLiteral("($1,800.00) out"));
    EXPECT_EQ(model.summarySeparator(), QStringLiteral(" \u00B7 "));
    EXPECT_EQ(cell("2025-03-01").chips.size(), 1u);
    EXPECT_EQ(cell("2025-03-14").chips.size(), 1u);

    // Moving goes through the model, and the store's month key follows it.
    model.showNextMonth();
    pump();
    EXPECT_EQ(store.monthKey(), "2025-04");
    EXPECT_TRUE(h.live(kCalendar, monthArg("2025-05"))) << "the new neighbour is asked for";
    // April has not been answered yet, so March's rows must go rather than stay under April's
    // title.
    EXPECT_EQ(model.state(), Model::State::Loading);
    EXPECT_EQ(model.monthTitle(), QStringLiteral("April 2025"));
    // April 2025 starts on a Tuesday: 2 blanks and 30 days make 32 cells, so five weeks.
    EXPECT_EQ(model.weekModel().rows().size(), 5u);
    EXPECT_TRUE(model.rowModel().rows().empty());

    // An answered month without occurrences is Empty, which is different from a month that has no
    // answer yet.
    answer("2025-04", "[]");
    EXPECT_EQ(model.state(), Model::State::Empty);
    // Two steps back lead from April over March to February with no pump between them. February
    // was never answered, so it shows as Loading.
    model.showPreviousMonth();
    model.showPreviousMonth();
    pump();
    EXPECT_EQ(model.monthTitle(), QStringLiteral("February 2025"));
    EXPECT_EQ(model.state(), Model::State::Loading);
}

TEST_F(RecurringCalendarModelTest, AFailedMonthOffersARetryAndAnAnsweredOneKeepsItsList)
{
    // The failure arrives before any answer, so there is no list to fall back on and the state
    // becomes Failed.
    failMonth("2025-03");
    EXPECT_EQ(model.state(), Model::State::Failed);
    EXPECT_EQ(model.errorText(), QStringLiteral("Calendar unavailable. Please try again."));

    // The count is taken just before the retry, so a rise of exactly one shows that the failed
    // month alone is asked for again and not its neighbours.
    const std::size_t asked = queries(kCalendar);
    model.retry();
    pump();
    EXPECT_EQ(queries(kCalendar), asked + 1);
    EXPECT_EQ(model.state(), Model::State::Loading) << "the retry clears the failure";

    answer("2025-03", calendarJson({occurrenceJson("rent", "Rent", "2025-03-01", 1800)}));
    // The query stays live after its answer, so the same month can fail later.
    failMonth("2025-03");
    EXPECT_EQ(model.state(), Model::State::Listed) << "a later failure keeps the month's list";
    EXPECT_EQ(model.errorText(), QString());
}

// The three series take three different paths. Rent has an emoji and a category colour, is past
// and is selected; gym has only a tint and an icon and was missed; pay has no look at all and lies
// ahead.
TEST_F(RecurringCalendarModelTest, ChipsAndRowsFollowTheSeriesLooksAndSelection)
{
    figures::CalendarLook rentLook;
    rentLook.emoji = QStringLiteral("\U0001F3E0");
    rentLook.categoryColor = QColor(0x0E, 0xA5, 0xE9);
    rentLook.detail = QStringLiteral("Housing \u00B7 Monthly");
    figures::CalendarLook gymLook;
    gymLook.tint = RecurringTint::Subscription;
    gymLook.lucide = QStringLiteral("repeat");
    gymLook.detail = QStringLiteral("Subscription \u00B7 Monthly");
    // Looks, series and selection are all set before the occurrences arrive, so the chips and rows
    // must pick them up when the month is answered.
    model.setLooks({{"rent", rentLook}, {"gym", gymLook}});
    model.setSeries({seriesItem("gym", "missed", "2025-03-14"), seriesItem("rent", "confirmed", "2025-04-01")});
    model.setSelectedId(std::string("rent"));
    // Rent comes with a negative amount on purpose. It must read ($1,800.00), just as an unsigned
    // outflow would.
    answer("2025-03", calendarJson({occurrenceJson("rent", "Rent", "2025-03-01", -1800),
                                    occurrenceJson("gym", "Gym", "2025-03-14", 45),
                                    occurrenceJson("pay", "Paycheck", "2025-03-16", 2500, "inflow")}));

    const RecurringCalendarChip &rent = cell("2025-03-01").chips.at(0);
    EXPECT_EQ(rent.amountText, QStringLiteral("($1,800.00)"));
    EXPECT_EQ(rent.tone, -1) << "an outflow takes the series' colour";
    EXPECT_TRUE(rent.hasLook);
    EXPECT_EQ(rent.emoji, QStringLiteral("\U0001F3E0"));
    EXPECT_EQ(rent.lookColor, QColor(0x0E, 0xA5, 0xE9));
    EXPECT_TRUE(rent.isSelected);

    // Gym is marked missed with March 14 as its expected day, one day before today, so the warning
    // tone replaces the -1 that an outflow otherwise has.
    const RecurringCalendarChip &gym = cell("2025-03-14").chips.at(0);
    EXPECT_TRUE(gym.notSeen);
    EXPECT_EQ(gym.tone, int(ui::PageTone::Warning));
    EXPECT_FALSE(gym.lookColor.isValid()) << "the kind's tint";
    EXPECT_EQ(gym.lookTint, int(RecurringTint::Subscription));

    // An inflow has the positive tone whether or not its series has a look.
    const RecurringCalendarChip &pay = cell("2025-03-16").chips.at(0);
    EXPECT_EQ(pay.tone, int(ui::PageTone::Positive));
    EXPECT_FALSE(pay.hasLook);
    EXPECT_EQ(pay.amountText, QStringLiteral("$2,500.00"));
    EXPECT_TRUE(model.showsNotSeenLegend());

    // One expected list row. The subtitle is the short day, then the relative part if there is
    // one, then the look's detail if there is one.
    struct RowCase
    {
        const char *identity;
        RecurringCalendarRow::Leading leading;
        int iconTone;
        const char *subtitle;
        const char *relative;
        bool positive;
        bool dimmed;
        bool divider;
    };
    // Rent is 14 days past and was seen, so it has no relative part. Pay has no look, so its
    // subtitle ends after "Tomorrow". The divider is missing on the last row only.
    const RowCase rows[] = {
        {"rent-2025-03-01", RecurringCalendarRow::Leading::Emoji, int(ui::PageTone::Muted), "Sat, Mar 1 \u00B7 Housing \u00B7 Monthly", "",
         false, true, true},
        {"gym-2025-03-14", RecurringCalendarRow::Leading::Icon, int(ui::PageTone::Warning),
         "Fri, Mar 14 \u00B7 1 day late \u00B7 Subscription \u00B7 Monthly", " \u00B7 1 day late", false, false, true},
        {"pay-2025-03-16", RecurringCalendarRow::Leading::None, int(ui::PageTone::Positive), "Sun, Mar 16 \u00B7 Tomorrow",
         " \u00B7 Tomorrow", true, false, false},
    };
    ASSERT_EQ(model.rowModel().rows().size(), 3u);
    for (const RowCase &c : rows) {
        SCOPED_TRACE(c.identity);
        const RecurringCalendarRow &r = row(c.identity);
        EXPECT_EQ(r.leading, c.leading);
        EXPECT_EQ(r.iconTone, c.iconTone);
        // The table holds UTF-8 bytes because of the middle dots, so the texts are converted with
        // fromUtf8 before comparing.
        EXPECT_EQ(r.subtitle(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(r.relativePart(), QString::fromUtf8(c.relative));
        EXPECT_EQ(r.amountIsPositive, c.positive);
        EXPECT_EQ(r.isDimmed, c.dimmed) << "a past row is dimmed unless it went unseen";
        EXPECT_EQ(r.showsDivider, c.divider);
    }
    EXPECT_TRUE(row("rent-2025-03-01").isSelected);
    EXPECT_TRUE(row("gym-2025-03-14").notSeen);

    // The new list replaces the old one, and gym is no longer missed in it, so no occurrence of
    // the month is unseen.
    model.setSeries({seriesItem("gym", "confirmed", "2025-03-14")});
    EXPECT_FALSE(model.showsNotSeenLegend()) << "the legend's not-seen item goes with the last unseen occurrence";
}

TEST_F(RecurringCalendarModelTest, TodayAndThePastAreMarkedOnTheirDays)
{
    // The marks belong to the days themselves, so they must be there in a month without
    // occurrences too.
    answer("2025-03", "[]");
    EXPECT_TRUE(cell("2025-03-15").isToday);
    EXPECT_FALSE(cell("2025-03-15").isPast);
    EXPECT_TRUE(cell("2025-03-14").isPast);
    EXPECT_FALSE(cell("2025-03-16").isPast);
    // Leading blanks are cells with day 0, and March 1 sits in the seventh column.
    const auto &first = model.weekModel().rows().front().cells;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(first[std::size_t(i)].day, 0) << "March 2025 starts on a Saturday";
    EXPECT_EQ(first[6].key, "2025-03-01");

    // A new day alone moves the marks; the month is not answered again.
    model.setToday("2025-03-16");
    EXPECT_TRUE(cell("2025-03-16").isToday);
    EXPECT_TRUE(cell("2025-03-15").isPast);
}

TEST_F(RecurringCalendarModelTest, ASelectionChangeTouchesOnlyTheRowsAndWeeksOfItsSeries)
{
    // Gym has two occurrences in different weeks, so an update that touched more than rent's own
    // row and week would show up in the counts below.
    answer("2025-03", calendarJson({occurrenceJson("rent", "Rent", "2025-03-01", 1800),
                                    occurrenceJson("gym", "Gym", "2025-03-14", 45),
                                    occurrenceJson("gym", "Gym", "2025-03-28", 45)}));
    // The spies are made after the answer, so the changes from loading the month are not counted.
    QSignalSpy rowsChanged(model.rows(), SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>)));
    QSignalSpy rowsReset(model.rows(), SIGNAL(modelReset()));
    QSignalSpy rowsInserted(model.rows(), SIGNAL(rowsInserted(QModelIndex, int, int)));
    QSignalSpy weeksChanged(model.weeks(), SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>)));
    QSignalSpy scalars(&model, &Model::changed);

    model.setSelectedId(std::string("rent"));
    ASSERT_EQ(rowsChanged.count(), 1);
    // Rent has the earliest date and so is row 0. The changed range must begin and end there.
    EXPECT_EQ(rowsChanged.at(0).at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(rowsChanged.at(0).at(1).value<QModelIndex>().row(), 0);
    EXPECT_EQ(weeksChanged.count(), 1) << "the week of March 1 only";
    EXPECT_EQ(rowsReset.count() + rowsInserted.count(), 0);
    EXPECT_EQ(scalars.count(), 0) << "no title, state or summary changed";

    // Setting the id that is already selected must not signal again.
    model.setSelectedId(std::string("rent"));
    EXPECT_EQ(rowsChanged.count(), 1) << "the same selection changes nothing";
}

TEST_F(RecurringCalendarModelTest, TheMonthIsSortedAgainWhenADayOrANameChanges)
{
    // Row identities in list order, so that one comparison covers both the order and the days.
    const auto order = [&] {
        std::vector<std::string> out;
        for (const auto &r : model.rowModel().rows())
            out.push_back(r.identity);
        return out;
    };
    // Answers March again through the same live query with a new name for b or a new day for c,
    // which is how an update reaches a month already shown.
    const auto march = [&](const std::string &betaName, const std::string &gammaDay) {
        answer("2025-03", calendarJson({occurrenceJson("a", "Alpha", "2025-03-05", 10), occurrenceJson("b", betaName, "2025-03-05", 20),
                                        occurrenceJson("c", "Gamma", gammaDay, 30)}));
    };
    march("Beta", "2025-03-09");
    EXPECT_EQ(order(), (std::vector<std::string>{"a-2025-03-05", "b-2025-03-05", "c-2025-03-09"}));
    // A selection change updates the rows without a new answer, and the order must survive it.
    model.setSelectedId(std::string("b"));
    EXPECT_EQ(order(), (std::vector<std::string>{"a-2025-03-05", "b-2025-03-05", "c-2025-03-09"})) << "nothing moved";

    // The cases run in order and each starts from the month the one before left behind, so they
    // check the step from one order to the next.
    struct Case {
        const char *what, *betaName, *gammaDay;
        std::vector<std::string> order;
    };
    // In the first case "Aardvark" sorts before "Alpha" on March 5. In the second, c moves from
    // March 9 to March 2 and goes to the front, and its identity changes with its day.
    const Case cases[] = {
        {"a name sorts first on its day", "Aardvark", "2025-03-09", {"b-2025-03-05", "a-2025-03-05", "c-2025-03-09"}},
        {"a day moves earlier", "Aardvark", "2025-03-02", {"c-2025-03-02", "b-2025-03-05", "a-2025-03-05"}},
        {"both back", "Beta", "2025-03-09", {"a-2025-03-05", "b-2025-03-05", "c-2025-03-09"}},
    };
    for (const Case &c : cases) {
        march(c.betaName, c.gammaDay);
        EXPECT_EQ(order(), c.order) << c.what;
    }

    // Another month's occurrences, then March's again from the store.
    model.showNextMonth();
    pump();
    // April also has three occurrences, all on one day and sent in reverse name order. The count
    // is the same as March's, so it cannot reveal that the content changed.
    answer("2025-04", calendarJson({occurrenceJson("z", "Zed", "2025-04-01", 5), occurrenceJson("y", "Why", "2025-04-01", 5),
                                    occurrenceJson("x", "Ex", "2025-04-01", 5)}));
    EXPECT_EQ(order(), (std::vector<std::string>{"x-2025-04-01", "y-2025-04-01", "z-2025-04-01"}));
    model.showPreviousMonth();
    pump();
    // March is not answered a second time, so its rows come from what the store kept.
    EXPECT_EQ(order(), (std::vector<std::string>{"a-2025-03-05", "b-2025-03-05", "c-2025-03-09"}));
}

// select passes the id on through seriesSelected without needing a loaded month or a matching
// occurrence.
TEST_F(RecurringCalendarModelTest, AClickReportsItsSeries)
{
    QSignalSpy selected(&model, &Model::seriesSelected);
    model.select(QStringLiteral("gym"));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toString(), QStringLiteral("gym"));
}

// Without a store the month comes from the clock alone: July 4, 2025 gives "July 2025". Moving and
// retrying have nothing to act on and must leave the title as it is.
TEST(RecurringCalendarModelWithoutStore, StaysLoadingOnTheClocksMonth)
{
    RecurringCalendarModel model({nullptr, [] { return FacadeHarness::day(2025, 7, 4); }});
    EXPECT_EQ(model.state(), RecurringCalendarModel::State::Loading);
    EXPECT_EQ(model.monthTitle(), QStringLiteral("July 2025"));
    model.showNextMonth();
    model.retry();
    EXPECT_EQ(model.monthTitle(), QStringLiteral("July 2025"));
}

} // namespace
} // namespace fenlark::recurring::calendartest
