// The series form's link sheet over a live store on a fake client: its search, the confirmation
// before a merge, the one merge in flight, and its states from browsing to done or failed.
#include "LinkFixtures.h"

#include "features/recurring/link/page/RecurringLinkSheetModel.h"
#include "features/recurring/rules/RecurringLinkCandidates.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace fenlark::recurring::testing {
namespace {

using SheetState = RecurringLinkSheetModel::State;

// Walks the link sheet's model through its states: a choice leads to confirming, the confirmed
// action to linking, and the reply to a finished or a failed merge. The fixture sends a list of
// four series and opens the sheet on the candidates computed from the store, so every test starts
// with three rows. The confirmation's action must reach the model before the notice that the
// confirmation closed. Only after a pump can the merge call be seen and answered.
class RecurringLinkSheetModelTest : public ::testing::Test, protected LiveSeries
{
protected:
    RecurringLinkSheetModelTest()
    {
        // The list must arrive before the sheet is made, because the candidates are computed from
        // store.series() at that moment. "src" is in the list but is the source, so three rows
        // remain.
        list({linkSeries("src", "Gym"), linkSeries("c", "City Gym"), linkSeries("g", "Gym Membership"),
              linkSeries("r", "Rent")});
        sheet = std::make_unique<RecurringLinkSheetModel>(store, source, linkCandidates(store.series(), source));
        tester = std::make_unique<QAbstractItemModelTester>(sheet->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Plays a confirmed tap in full. confirm() comes before confirmationClosed(), since a close
    // without a prior action drops the choice and returns to browsing.
    void linkTo(const char *id)
    {
        sheet->choose(QString::fromLatin1(id));
        sheet->confirm();
        sheet->confirmationClosed();
        pump();
    }

    // Initialised before the constructor's body runs, which uses it both to compute the candidates
    // and to open the sheet.
    const records::RecurringSeriesItem source = decodedSeries(linkSeries("src", "Gym"));
    std::unique_ptr<RecurringLinkSheetModel> sheet;
    // Declared after the sheet, so it is destroyed first and never watches rows that are gone.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(RecurringLinkSheetModelTest, SearchNarrowsTheCandidatesInTheirOrder)
{
    EXPECT_EQ(column(*sheet->rows(), "name"), (std::vector<std::string>{"City Gym", "Gym Membership", "Rent"}));
    for (const char *search : {" gym ", "GYM"}) {
        sheet->setSearchText(QString::fromLatin1(search));
        EXPECT_EQ(column(*sheet->rows(), "seriesId"), (std::vector<std::string>{"c", "g"})) << search;
    }
    // Begins while two rows are shown, so the one signal counted belongs to the search that leaves
    // none.
    QSignalSpy emptied(sheet.get(), &RecurringLinkSheetModel::rowsChanged);
    sheet->setSearchText(QStringLiteral("pool"));
    EXPECT_TRUE(sheet->isEmpty());
    EXPECT_EQ(emptied.count(), 1);

    // The search is cleared first, so the emptiness that follows comes from the missing candidates
    // and not from a filter.
    sheet->setSearchText({});
    sheet->setCandidates({});
    EXPECT_TRUE(sheet->isEmpty()) << "no candidates at all";
}

TEST_F(RecurringLinkSheetModelTest, ATapAsksFirstAndTheConfirmationMerges)
{
    sheet->choose(QStringLiteral("g"));
    EXPECT_EQ(sheet->state(), SheetState::Confirming);
    EXPECT_EQ(sheet->confirmationTitle().toStdString(), "Link Gym to Gym Membership?");

    // Dismissed without its action: back to browsing, nothing sent.
    sheet->confirmationClosed();
    // Gives a request the chance to go out, so that the count of zero means none was made.
    pump();
    EXPECT_EQ(sheet->state(), SheetState::Browsing);
    EXPECT_EQ(calls(kMerge), 0u);

    QSignalSpy linked(sheet.get(), &RecurringLinkSheetModel::linked);
    QSignalSpy dismissed(sheet.get(), &RecurringLinkSheetModel::dismissRequested);
    linkTo("g");
    EXPECT_EQ(sheet->state(), SheetState::Linking) << "the action took the choice before the close let it go";
    EXPECT_EQ(h.call(kMerge)->args, R"({"sourceSeriesId":"src","targetSeriesId":"g"})");
    // The rows are City Gym, Gym Membership and Rent, so the middle flag is that of g.
    EXPECT_EQ(column(*sheet->rows(), "isLinking"), (std::vector<std::string>{"false", "true", "false"}));

    // Taps while it merges change nothing.
    sheet->choose(QStringLiteral("c"));
    // Neither a second confirm nor cancel has an effect while linking: one call stays one call,
    // and the sheet does not ask to be dismissed.
    sheet->confirm();
    sheet->cancel();
    EXPECT_EQ(calls(kMerge), 1u);
    EXPECT_EQ(dismissed.count(), 0);

    reply(kMerge, R"({"movedCount":2})");
    EXPECT_EQ(linked.count(), 1);
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(column(*sheet->rows(), "isLinking"), (std::vector<std::string>{"false", "true", "false"}))
        << "the spinner stays until the sheet has gone";
}

TEST_F(RecurringLinkSheetModelTest, AFailureShowsInTheAlertAndClosingItLetsThePersonPickAgain)
{
    const struct
    {
        const char *name;
        std::string description;
        const char *message;
    } cases[] = {
        {"a thrown error", "Uncaught Error: Series already merged", "Series already merged"},
        {"no description", "", "Please try again."},
    };
    // Both cases use the same sheet, so the second also shows that a new merge can be started
    // after a failure.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sheet->setSearchText(QStringLiteral("gym"));
        QSignalSpy linked(sheet.get(), &RecurringLinkSheetModel::linked);
        linkTo("c");
        refuse(kMerge, c.description);
        EXPECT_EQ(sheet->state(), SheetState::Failed);
        EXPECT_EQ(sheet->errorMessage().toStdString(), c.message);
        EXPECT_FALSE(sheet->isLinking());
        EXPECT_EQ(linked.count(), 0);
        // Closing the alert is what leads from Failed back to Browsing; the failure alone does
        // not.
        sheet->dismissError();
        EXPECT_EQ(sheet->state(), SheetState::Browsing);
        EXPECT_EQ(sheet->searchText().toStdString(), "gym") << "the search survives";
        // "gym" still filters to City Gym and Gym Membership, hence two flags, both cleared.
        EXPECT_EQ(column(*sheet->rows(), "isLinking"), (std::vector<std::string>{"false", "false"}));
    }
    QSignalSpy dismissed(sheet.get(), &RecurringLinkSheetModel::dismissRequested);
    // The same call was ignored during a merge; once browsing again it asks for dismissal.
    sheet->cancel();
    EXPECT_EQ(dismissed.count(), 1) << "Cancel works again";
}

} // namespace
} // namespace fenlark::recurring::testing
