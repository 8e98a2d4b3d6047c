// The inbox page's model over faked services, a faked recurring list and the set-aside store on a
// fake client: the counts and when everything is loaded, the visible lanes, a link's review tab,
// the arrangement by width, the receipts trail, the new-category and set-aside panels, the kept
// second-look keys, the auto-categorised lane, and the visit's lifecycle.
#include "InboxPageFixtures.h"

#include "../../../backend/facade/StoreHarness.h"
#include "../InboxFixtures.h"
#include "../queue/QueueFixtures.h"

#include "backend/facade/ReviewQueueModel.h"
#include "features/inbox/lanes/page/RecurringLaneModel.h"
#include "features/inbox/lanes/page/SetAsidesLaneModel.h"
#include "features/inbox/lanes/page/TransfersLaneModel.h"
#include "features/inbox/page/InboxPageModel.h"
#include "features/inbox/queue/page/InboxQueueSectionModel.h"
#include "features/inbox/queue/page/InboxQueueStateHolder.h"
#include "features/inbox/rules/SecondLookMemory.h"
#include "features/inbox/secondlook/page/SecondLookSectionModel.h"
#include "features/inbox/setaside/page/AccrualEditPanelModel.h"
#include "features/inbox/store/InboxStore.h"
#include "shell/SettingsToaster.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using backend::testing::FacadeHarness;
using PageModel = InboxPageModel;

// The two set-aside feeds. The page counts as loaded once both have answered, even with empty
// lists, along with the counts and the recurring list.
constexpr const char *kReleasesFeed = "accruals:getAccrualReleaseSuggestions";
constexpr const char *kInferredFeed = "accruals:inferAccrualsFromHistory";

// One role of every row, as text.
std::vector<QString> column(const listmodel::KeyedListModel &model, const char *roleName)
{
    std::vector<QString> out;
    // Rows are read in model order, so comparing the result checks the order as well as the
    // values.
    for (int row = 0; row < model.count(); ++row)
        out.push_back(model.value(row, roleName).toString());
    return out;
}

// Holds a page together with all it depends on. The default page has no lane models attached; a
// test that needs them replaces it with makePage(true) and then shows it, because a new page
// starts hidden.
class InboxPageModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Without lanes the section models and the shared toaster stay unset. The page still offers a
    // toaster of its own in that case, which the test of a fresh visit uses.
    std::unique_ptr<PageModel> makePage(bool withLanes = false)
    {
        PageModel::Dependencies d;
        if (withLanes) {
            d.toaster = &toaster;
            d.transfersLane = &transfers;
            d.setAsidesLane = &setAsides;
            d.queue = &queue;
            d.queueState = &queueState;
            d.secondLook = &secondLook;
        }
        d.services = &services;
        d.inbox = &store;
        d.recurring = &series;
        d.backend = h.facade.get();
        d.settings = &settings;
        // A fixed day keeps date texts stable: "Mar 1" has no year because it falls in 2025, while
        // a row from the year before reads "Dec 30, 2024".
        d.now = [] { return FacadeHarness::day(2025, 3, 15); };
        auto made = std::make_unique<PageModel>(std::move(d));
        // Both of the page's list models are checked for as long as the fixture lives, whatever a
        // test does to them. The casts give the braced list one element type.
        for (QAbstractItemModel *list : {static_cast<QAbstractItemModel *>(made->receipts()),
                                         static_cast<QAbstractItemModel *>(made->autoCategorized())})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(list, QAbstractItemModelTester::FailureReportingMode::Fatal));
        return made;
    }

    void show()
    {
        // Showing the page starts its feeds; pump() then lets the queued work run, so a test can
        // answer or count the queries right away.
        page->setShown(true);
        pump();
    }

    // Every feed delivered: 12 pending, 3 transfers, one detected series, one release and two
    // inferred set-asides.
    void loadEverything()
    {
        // The fraction is there to be dropped. With 12 pending, 3 transfers, 1 detected series and
        // 3 set-asides the total is 19, the number several tests rely on.
        services.counts = reviewCounts(12.9, 3);
        series.setSeries({seriesWith("s1", "detected"), seriesWith("s2", "confirmed"), seriesWith("s3", "suppressed")});
        send(kReleasesFeed, listOf({releaseJson("a1", "t1")}));
        send(kInferredFeed, listOf({inferredJson("i1"), inferredJson("i2")}));
        // The services send no signal, so the page has to be told that the counts have changed.
        page->servicesChanged();
    }

    // The lanes are stored as the integer values of InboxFilter, hence the int casts in the
    // expectations.
    std::vector<int> laneOrder() const
    {
        std::vector<int> lanes;
        for (const auto &row : page->visibleLanes())
            lanes.push_back(row.lane);
        return lanes;
    }
    // Takes a pointer to a member, so one helper reads the header titles as well as the slot
    // names.
    std::vector<QString> laneTexts(QString InboxLaneRow::*text) const
    {
        std::vector<QString> texts;
        for (const auto &row : page->visibleLanes())
            texts.push_back(row.*text);
        return texts;
    }

    // Declaration order matters from here down. The directory has to exist before the settings
    // file placed in it and must outlast it.
    QTemporaryDir dir;
    // A file of its own keeps the tests away from the user's real settings and starts each test
    // with nothing kept.
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    FakeInboxPageServices services;
    PageSeriesList series;
    // Uses the same day as the page's clock, so the store and the page agree on what today is.
    InboxStore store{InboxStore::Dependencies{[] { return FacadeHarness::day(2025, 3, 15); }}};
    shell::SettingsToaster toaster;
    // These section models exist in every test, but the page is connected to them only when it is
    // made with lanes.
    lanes::TransfersLaneModel transfers{{h.facade.get(), &toaster, {}}};
    lanes::SetAsidesLaneModel setAsides{{h.facade.get(), &store, &toaster, {}}};
    InboxQueueStateHolder queueState;
    InboxQueueSectionModel queue{*h.facade, &queueState, &toaster};
    SecondLookSectionModel secondLook{{h.facade.get(), &toaster, nullptr, nullptr, nullptr, {}}};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    // Declared last because makePage() uses the members above, including the tester list it
    // appends to. It is also destroyed first, while everything it points to is still alive.
    std::unique_ptr<PageModel> page = makePage();
};

TEST_F(InboxPageModelTest, CountsAreWholeZeroWhileAbsentAndLoadedOnceEveryFeedDelivered)
{
    show();
    EXPECT_EQ(page->totalToReview(), 0);
    EXPECT_FALSE(page->isLoaded());
    // The value -1 stands for no baseline yet, so it cannot be mistaken for a visit that began
    // with nothing to do.
    EXPECT_EQ(page->sessionBaselineValue(), -1) << "no baseline while loading";

    services.counts = reviewCounts(12.9, 3);
    // Sets an error and leaves the list without a value. That has to count as an answer, or one
    // failed feed would keep the page loading for good.
    series.setError("Couldn't load recurring data.");
    send(kReleasesFeed, "[]");
    page->servicesChanged();
    EXPECT_FALSE(page->isLoaded()) << "the inferred set-asides are still missing";
    send(kInferredFeed, "[]");
    EXPECT_TRUE(page->isLoaded()) << "a failed recurring list counts as loaded";

    // The recurring error set above is still there, since setSeries() does not clear it; the
    // series are offered all the same.
    loadEverything();
    EXPECT_EQ(page->pendingCount(), 12) << "the whole part";
    EXPECT_EQ(page->transferCount(), 3);
    ASSERT_EQ(page->recurringCandidates().size(), 1u) << "confirmed and suppressed series are not offered";
    EXPECT_EQ(page->recurringCandidates().front().id.str(), "s1");
    EXPECT_EQ(page->setAsideCount(), 3) << "the release and the two inferred";
    // 12 pending, 3 transfers, 1 recurring series and 3 set-asides.
    EXPECT_EQ(page->totalToReview(), 19);
    EXPECT_EQ(page->sessionBaselineValue(), 19);

    // Neither value fits an int, and converting such a double directly is undefined behaviour in
    // C++, so the model has to check the range before it converts.
    services.counts = reviewCounts(std::numeric_limits<double>::quiet_NaN(), 1e300);
    page->servicesChanged();
    EXPECT_EQ(page->pendingCount(), 0) << "not a number reads as none";
    EXPECT_EQ(page->transferCount(), std::numeric_limits<int>::max()) << "clamped";
}

TEST_F(InboxPageModelTest, AllShowsTheLanesWithWorkAndAChosenLaneShowsEvenEmpty)
{
    show();
    loadEverything();
    // With no transfers left, that lane drops out under All while the other three keep 1, 1 and 3
    // items.
    services.counts = reviewCounts(1, 0);
    page->servicesChanged();
    using F = InboxFilter;
    EXPECT_EQ(laneOrder(), (std::vector<int>{int(F::Pending), int(F::Recurring), int(F::Accruals)}));
    EXPECT_EQ(laneTexts(&InboxLaneRow::headerTitle),
              (std::vector<QString>{"Needs review \u00B7 1", "Recurring detected \u00B7 1", "Set-asides \u00B7 3"}));
    EXPECT_EQ(laneTexts(&InboxLaneRow::slotName),
              (std::vector<QString>{"inbox-queue-slot", "inbox-recurring-slot", "inbox-setasides-slot"}));
    EXPECT_TRUE(page->hasMainColumn());
    // Gives the same lanes by name instead of as a list; a lane that is not visible has an entry
    // too, with shows set to false.
    const LaneSectionsValues sections = page->laneSections();
    EXPECT_TRUE(sections.pending.shows);
    EXPECT_FALSE(sections.transfers.shows) << "the page draws each lane by its entry";
    EXPECT_EQ(sections.accruals.headerTitle, QStringLiteral("Set-asides \u00B7 3"));

    page->setFilter(F::Transfers);
    EXPECT_EQ(laneOrder(), (std::vector<int>{int(F::Transfers)}));
    // A lane with no items has a bare title, without the dot and the number.
    EXPECT_EQ(laneTexts(&InboxLaneRow::headerTitle), (std::vector<QString>{"Possible transfers"}));
    EXPECT_EQ(page->laneSections().transfers.laneTitle, QStringLiteral("Possible transfers"));

    // Empties every source of work in turn, so that no lane has a reason to show once the filter
    // is back on All.
    services.counts = reviewCounts(0, 0);
    series.setSeries({});
    send(kReleasesFeed, "[]");
    send(kInferredFeed, "[]");
    page->setFilter(F::All);
    EXPECT_TRUE(page->visibleLanes().empty()) << "nothing to do: no lane";
    EXPECT_FALSE(page->hasMainColumn());
    // The main column holds the receipts as well as the lanes, so one receipt is enough to keep
    // it.
    page->appendReceipt(InboxReceipt{"t1", InboxReceipt::Kind::Confirmed, "Coffee", "Dining", -4.5});
    EXPECT_TRUE(page->hasMainColumn()) << "a receipt still shows its trail";
}

TEST_F(InboxPageModelTest, AReviewTabIsAppliedOnceAndLetGoSoTheSameLinkWorksAgain)
{
    // The tab is set before the page is shown, as when a link from elsewhere opens the section.
    services.tab = QStringLiteral("transfers");
    show();
    EXPECT_EQ(page->filter(), InboxFilter::Transfers) << "a link that opened the section is honoured";
    EXPECT_FALSE(services.tab);

    services.showingRules = true;
    // Asks for the filter that is already active. Nothing changes there, but the tab must still be
    // cleared and the rules editor closed.
    services.tab = QStringLiteral("transfers");
    page->servicesChanged();
    EXPECT_FALSE(services.tab) << "consumed each time";
    EXPECT_FALSE(services.showingRules) << "another tab leaves the rules editor";

    // The tab "rules" opens the editor and is not a filter, so the lane chosen before is still
    // there when the editor closes.
    services.tab = QStringLiteral("rules");
    page->servicesChanged();
    EXPECT_TRUE(services.showingRules);
    EXPECT_EQ(page->filter(), InboxFilter::Transfers) << "the rules tab keeps the filter";

    // The capital letter makes this an unknown tab. It is handled like any other one: the editor
    // closes and the filter falls back to All.
    services.tab = QStringLiteral("Rules");
    page->servicesChanged();
    EXPECT_FALSE(services.showingRules) << "case matters";
    EXPECT_EQ(page->filter(), InboxFilter::All);
    EXPECT_FALSE(services.tab);
}

TEST_F(InboxPageModelTest, AHiddenPageLeavesTheTabForItsNextShowing)
{
    // The page has not been shown yet, so a change of services must leave the tab alone; consuming
    // it here would lose the link before anyone saw its lane.
    services.tab = QStringLiteral("accruals");
    page->servicesChanged();
    EXPECT_TRUE(services.tab);
    show();
    EXPECT_EQ(page->filter(), InboxFilter::Accruals);
}

TEST_F(InboxPageModelTest, TwoColumnsFromTwelveEightyWithSecondLookOrAutoContent)
{
    show();
    loadEverything();
    // One default account issue is enough, as its presence is what counts as second-look content.
    services.issues.resize(1);
    page->setContentWidth(1100);
    // One pixel below the limit. The window's width decides the arrangement, while the content's
    // width is what the columns share.
    page->setWindowWidth(1279);
    page->servicesChanged();
    EXPECT_TRUE(page->hasSecondLook()) << "an account check is second-look content";
    EXPECT_EQ(page->arrangement(), PageModel::Arrangement::SingleColumn);

    page->setWindowWidth(1280);
    EXPECT_EQ(page->arrangement(), PageModel::Arrangement::TwoColumns);
    // The columns share 1060, which is the content width of 1100 less 40, in the ratio 1.55 to 1:
    // about 644.3 for the main column and 415.7 for the side.
    EXPECT_DOUBLE_EQ(page->mainColumnWidth(), 1060 * 1.55 / 2.55);
    EXPECT_DOUBLE_EQ(page->sideColumnWidth(), 1060 / 2.55);

    // The window is still 1280 wide, so the missing side content alone brings the single column
    // back.
    services.issues.clear();
    page->servicesChanged();
    EXPECT_EQ(page->arrangement(), PageModel::Arrangement::SingleColumn) << "nothing beside the lanes";
}

TEST_F(InboxPageModelTest, TheTrailDrawsNewestFirstWithDividersBetweenAndTonesByKind)
{
    show();
    QSignalSpy changed(page.get(), &PageModel::changed);
    // The amount 0.004 is positive but rounds to $0.00, so the row must not be coloured as income.
    page->appendReceipt(InboxReceipt{"t1", InboxReceipt::Kind::Confirmed, "Coffee", "Dining", 0.004});
    // The same method also accepts a map of named values with the kind given as text.
    page->appendReceipt(QVariantMap{{"id", "t2"}, {"kind", "transfer"}, {"name", "Card payment"}, {"note", "Linked"},
                                    {"amount", 250.0}});
    EXPECT_GE(changed.count(), 2);
    const auto &rows = page->receiptModel().rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].receiptId, QStringLiteral("t2"));
    EXPECT_EQ(rows[0].icon, QStringLiteral("arrow-left-right"));
    EXPECT_EQ(rows[0].tone, int(ui::PageTone::Muted));
    EXPECT_TRUE(rows[0].isPositive);
    EXPECT_TRUE(rows[0].showsDivider);
    EXPECT_EQ(rows[1].icon, QStringLiteral("check-circle-2"));
    EXPECT_EQ(rows[1].tone, int(ui::PageTone::Positive));
    EXPECT_EQ(rows[1].amountText, QStringLiteral("$0.00"));
    EXPECT_FALSE(rows[1].isPositive) << "under half a cent is zero, in the primary colour";
    EXPECT_FALSE(rows[1].showsDivider) << "none below the last";

    // With t1 and t2 that makes six receipts, and the trail shows five, so t1 drops off.
    for (const char *id : {"t3", "t4", "t5", "t6"})
        page->appendReceipt(InboxReceipt{id, InboxReceipt::Kind::Confirmed, id, "", -1});
    // A repeated id replaces its earlier receipt and moves to the top: t6, t5, t4, t3, t2 becomes
    // t4, t6, t5, t3, t2.
    page->appendReceipt(InboxReceipt{"t4", InboxReceipt::Kind::Confirmed, "again", "", -2});
    EXPECT_EQ(column(page->receiptModel(), "receiptId"), (std::vector<QString>{"t4", "t6", "t5", "t3", "t2"}));
}

TEST_F(InboxPageModelTest, ANewCategoryLocksTheItemsTypeAndHandsTheQueueItsPlaceOnSave)
{
    QSignalSpy created(page.get(), &PageModel::categoryCreated);
    // Income is the one type here that gives an income category; Refund/Return falls to expense.
    // The line index of 2 checks that the place within the item survives the round trip.
    const struct
    {
        const char *effectiveType;
        int lineIndex;
        const char *type;
    } cases[] = {{"Income", 0, "income"}, {"Expense", 2, "expense"}, {"Refund/Return", 0, "expense"}};
    for (const auto &c : cases) {
        page->requestAddCategory("item-1", c.lineIndex, "Side gig", QString::fromLatin1(c.effectiveType));
        EXPECT_EQ(page->addCategoryType(), QString::fromLatin1(c.type)) << c.effectiveType;
        EXPECT_EQ(page->addCategoryPrefill(), QStringLiteral("Side gig"));
        EXPECT_EQ(page->addCategoryItem().toMap().value("lineIndex").toInt(), c.lineIndex);
        page->completeAddCategory(QStringLiteral("cat-new"));
        EXPECT_FALSE(page->addCategory()) << "saving closes the panel";
        ASSERT_EQ(created.count(), 1) << c.effectiveType;
        // takeFirst() also empties the spy, so the count of 1 above holds again in the next pass.
        EXPECT_EQ(created.takeFirst(), (QVariantList{"item-1", c.lineIndex, "cat-new"}));
    }

    page->requestAddCategory("item-2", 0, "", "Expense");
    // The same arguments twice must still give two ids, so a view can tell a new request from the
    // one it already shows.
    const QUuid first = page->addCategory()->id;
    page->requestAddCategory("item-2", 0, "", "Expense");
    EXPECT_NE(page->addCategory()->id, first) << "every request is new";
    page->cancelAddCategory();
    EXPECT_FALSE(page->addCategory());
    // A save that arrives after the cancel finds no open request, so there is no item to hand the
    // category to.
    page->completeAddCategory(QStringLiteral("late"));
    EXPECT_EQ(created.count(), 0) << "a cancelled request hands nothing on";
}

TEST_F(InboxPageModelTest, EditingASetAsideOpensItsPanelUntilClosed)
{
    QSignalSpy changed(page.get(), &PageModel::editingAccrualChanged);
    AccrualItem accrual;
    accrual.id = "acc-1";
    accrual.name = "Car insurance";
    page->editAccrual(QVariant::fromValue(accrual));
    ASSERT_TRUE(page->editingAccrual());
    EXPECT_EQ(page->editingAccrualItem().toMap().value("id").toString(), QStringLiteral("acc-1"));
    // A value of another type is ignored: the open panel keeps its set-aside and no change is
    // signalled, which leaves the count below at 2, one for opening and one for closing.
    page->editAccrual(QVariant(QStringLiteral("not a set-aside")));
    EXPECT_EQ(page->editingAccrual()->name.str(), "Car insurance");
    page->closeAccrualEditor();
    EXPECT_FALSE(page->editingAccrualItem().isValid());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(InboxPageModelTest, KeptKeysAreStoredForTheHouseholdOrDefault)
{
    show();
    // Without an organization the keys go under "default", and the scope becomes the last part of
    // the settings key.
    EXPECT_EQ(page->keptScope(), QStringLiteral("default"));
    page->keepSecondLook(QStringLiteral("charge:t1"));
    EXPECT_EQ(settings.value(QStringLiteral("fl.review.secondLook.kept:default")).toStringList(), QStringList{"charge:t1"});
    EXPECT_EQ(page->keptIds(), (IdSet{"charge:t1"}));

    // The page is not told of the new organization, so the scope has to be looked up when the key
    // is stored. The key kept under "default" does not carry over.
    services.organization = QStringLiteral("org-7");
    page->keepSecondLook(QStringLiteral("series:s9"));
    EXPECT_EQ(settings.value(QStringLiteral("fl.review.secondLook.kept:org-7")).toStringList(), QStringList{"series:s9"});
    EXPECT_EQ(page->keptIds(), (IdSet{"series:s9"})) << "each household keeps its own";
}

TEST_F(InboxPageModelTest, AKeptChargeLeavesTheSecondLook)
{
    show();
    send(kReleasesFeed, "[]");
    send(kInferredFeed, "[]");
    // The second look comes from its own backend query, apart from the set-aside feeds answered
    // above.
    send("review:getSecondLook", secondLookJson({}, {lookChargeJson("t1", -80)}));
    page->servicesChanged();
    ASSERT_EQ(page->secondLookCount(), 1);
    EXPECT_TRUE(page->hasSecondLook());
    // Keeps the item by the id the page itself reports, the same kind of key that is written to
    // the settings.
    page->keepSecondLook(QString::fromStdString(page->visibleSecondLookItems().front().id()));
    EXPECT_EQ(page->secondLookCount(), 0);
    EXPECT_FALSE(page->hasSecondLook());
}

// The month's second look is the backend's: the rows the ledger page has loaded (its paging, its
// filters, a reconnect) neither add to it nor reorder it.
TEST_F(InboxPageModelTest, TheSecondLookIsTheBackendsWhateverTheLedgerHasLoaded)
{
    show();
    send(kReleasesFeed, "[]");
    send(kInferredFeed, "[]");
    // One series and two charges of equal amount, so the expected order cannot come from sorting
    // the charges by size.
    send("review:getSecondLook", secondLookJson({lookSeriesJson("s1", 1950.5, 2)}, {lookChargeJson("t1", -80), lookChargeJson("t2", -80)}));
    page->servicesChanged();
    const auto shown = [&] {
        std::vector<std::string> ids;
        for (const auto &item : page->visibleSecondLookItems())
            ids.push_back(item.id());
        return ids;
    };
    const std::vector<std::string> expected{"series:s1", "charge:t1", "charge:t2"};
    EXPECT_EQ(shown(), expected);
    // More of the ledger loaded, with larger automatic charges and refunds of the series.
    services.recent = {autoFiled("t2", "2025-03-12", -80), autoFiled("big", "2025-03-11", -900)};
    // The dates run through 1 to 9 March, since 1 + i % 9 stays a single digit and the leading
    // zero stays valid.
    for (int i = 0; i < 30; ++i)
        services.history.push_back(autoFiled("h" + std::to_string(i), "2025-03-0" + std::to_string(1 + i % 9), -300));
    page->servicesChanged();
    EXPECT_EQ(shown(), expected);
    // Also checks the other direction: the items must not disappear when the ledger has no rows at
    // all.
    services.recent.clear();
    services.history.clear();
    page->servicesChanged();
    EXPECT_EQ(shown(), expected) << "nothing loaded at all";
}

TEST_F(InboxPageModelTest, TheAutoCategorisedLaneShowsFiveNewestUnderAllOnly)
{
    show();
    services.recent = {autoFiled("a", "2025-03-01", -4.5), autoFiled("b", "2025-03-09", -12, "household_history")};
    // Row b loses its decision and so no longer counts as filed automatically, although its date
    // is among the newest.
    services.recent[1].categorizationDecision.reset();
    services.recent.push_back(autoFiled("c", "2024-12-30", 20, "mystery"));
    // Six rows dated 1 to 6 February, one more than the lane could show even without the others.
    for (int i = 0; i < 6; ++i)
        services.history.push_back(autoFiled("h" + std::to_string(i), "2025-02-0" + std::to_string(i + 1), -1));
    // The same id as the recent row but with a later date. The recent copy wins, as the subtitle
    // with "Mar 1" shows further down.
    services.history.push_back(autoFiled("a", "2025-03-14", -4.5));
    page->servicesChanged();
    // Row a from 1 March comes first, then h5 to h2 from 6 back to 3 February. That fills the five
    // places, so h1, h0 and c are left out.
    EXPECT_EQ(column(page->autoModel(), "transactionId"), (std::vector<QString>{"a", "h5", "h4", "h3", "h2"}))
        << "filed automatically, newest first, each id once, at most five";
    const InboxAutoRow &row = page->autoModel().rows().front();
    EXPECT_EQ(row.subtitle, QStringLiteral("Mar 1 \u00B7 Dining \u00B7 rule"));
    // A negative amount is written in brackets, so -4.5 becomes ($4.50).
    EXPECT_EQ(row.accessibilityLabel, QStringLiteral("Coffee a, ($4.50), filed to Dining by rule"));
    EXPECT_EQ(row.emoji, QStringLiteral("\u2615"));
    EXPECT_EQ(row.color, QColor(0xF9, 0x73, 0x16));
    EXPECT_FALSE(row.isPositive);
    EXPECT_TRUE(row.showsDivider);
    EXPECT_FALSE(page->autoModel().rows().back().showsDivider);

    // Without the history only a and c remain, which brings c into view: its year is shown, its
    // unknown source reads "auto", and its 20 is positive.
    services.history.clear();
    page->servicesChanged();
    EXPECT_EQ(page->autoModel().rows().back().subtitle, QStringLiteral("Dec 30, 2024 \u00B7 Dining \u00B7 auto"));
    EXPECT_TRUE(page->autoModel().rows().back().isPositive);

    page->setFilter(InboxFilter::Pending);
    EXPECT_FALSE(page->showsAutoCategorized()) << "never under a lane filter";

    page->openTransaction(QStringLiteral("a"));
    page->showAllTransactions();
    EXPECT_EQ(services.opened, std::vector<QString>{"/transactions?transaction=a"});
    EXPECT_EQ(services.transactionsShown, 1);
}

TEST_F(InboxPageModelTest, AFilterChangeEmptiesTheQueuesSelection)
{
    QSignalSpy cleared(page.get(), &PageModel::selectionClearRequested);
    // The page starts on All. Going to Recurring is a change, asking for it again is not, and
    // going back to All through the integer setter is the second change.
    page->setFilter(InboxFilter::Recurring);
    page->setFilter(InboxFilter::Recurring);
    page->setFilterValue(int(InboxFilter::All));
    EXPECT_EQ(cleared.count(), 2) << "only a change";
}

TEST_F(InboxPageModelTest, TheRulesRowCountsTheRulesAndOpensTheEditor)
{
    // An empty text rather than "0", so the row shows no number when there are no rules.
    EXPECT_EQ(page->ruleCountText(), QString()) << "no count without rules";
    services.rules = 3;
    page->servicesChanged();
    EXPECT_EQ(page->ruleCountText(), QStringLiteral("3"));
    page->openRules();
    EXPECT_TRUE(services.showingRules);
    EXPECT_TRUE(page->isShowingRules());
}

TEST_F(InboxPageModelTest, ShowingStartsTheStoresAndAReconnectRetriesWhatFailed)
{
    show();
    EXPECT_EQ(queries(kReleasesFeed), 1u);
    EXPECT_EQ(series.starts, 1);
    // Fails one of the two feeds, so the reconnect below has exactly one query to repeat.
    fail(kInferredFeed);

    // The page compares the connection with what it saw last, so it has to be told of the loss
    // before the return can count as a reconnect.
    services.connected = false;
    page->servicesChanged();
    services.connected = true;
    page->servicesChanged();
    pump();
    EXPECT_EQ(queries(kInferredFeed), 2u) << "the failed feed again";
    EXPECT_EQ(services.recurringReloads, 0) << "the recurring list did not fail";

    // The error turns up while the connection holds. It must wait for the next reconnect,
    // otherwise each change of services would ask for the list again.
    series.setError("Couldn't load recurring data.");
    page->servicesChanged();
    EXPECT_EQ(services.recurringReloads, 0) << "still connected: no change to connected";
    services.connected = false;
    page->servicesChanged();
    services.connected = true;
    page->servicesChanged();
    EXPECT_EQ(services.recurringReloads, 1);
}

TEST_F(InboxPageModelTest, TheLanesShareTheToasterAndReportTheirReceiptsAndEdits)
{
    // Replaces the default page, so nothing done to the old one carries over and the new one must
    // be shown again.
    page = makePage(true);
    show();
    loadEverything();
    EXPECT_EQ(page->toaster(), &toaster);
    EXPECT_EQ(transfers.expected(), 3) << "the transfers lane expects the counted pairs";

    // Qt signals are public, so the test can emit for the lane and check the page's side of the
    // connection alone.
    Q_EMIT transfers.cleared(InboxReceipt{"t9", InboxReceipt::Kind::Transfer, "Card payment", "Linked", 120});
    ASSERT_EQ(page->receiptList().size(), 1u);
    EXPECT_EQ(page->receiptList().front().id, "t9");

    AccrualItem accrual;
    accrual.id = "acc-2";
    Q_EMIT setAsides.edit(accrual);
    ASSERT_TRUE(page->editingAccrual());
    EXPECT_EQ(page->editingAccrual()->id.str(), "acc-2");
}

TEST_F(InboxPageModelTest, TheSecondLookShowsTheVisibleItemsAndItsKeepsAreRemembered)
{
    page = makePage(true);
    show();
    send(kReleasesFeed, "[]");
    send(kInferredFeed, "[]");
    send("review:getSecondLook", secondLookJson({}, {lookChargeJson("t1", -80)}));
    page->servicesChanged();
    EXPECT_TRUE(secondLook.values().hasItems);

    // The section reports the keep, the page stores the key, and the shorter list goes back to the
    // section. The check on the section below covers the whole round.
    Q_EMIT secondLook.keep(QStringLiteral("charge:t1"));
    EXPECT_EQ(page->keptIds(), (IdSet{"charge:t1"}));
    EXPECT_FALSE(secondLook.values().hasItems) << "the kept charge leaves the section";
}

TEST_F(InboxPageModelTest, TheSetAsidePanelsModelLivesWithItsViewAndClosesThePanel)
{
    // The view is the panel's QObject parent, so the panel is deleted when the view goes out of
    // scope and the test must not delete it.
    QObject view;
    EXPECT_EQ(page->makeAccrualPanel(&view), nullptr) << "nothing is edited";
    AccrualItem accrual;
    accrual.id = "acc-3";
    accrual.name = "Gym";
    page->editAccrual(accrual);
    auto *panel = qobject_cast<AccrualEditPanelModel *>(page->makeAccrualPanel(&view));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parent(), &view);
    EXPECT_EQ(panel->values().accrualId, QStringLiteral("acc-3"));
    // The panel does not close itself: cancelling reaches the page, which drops the set-aside
    // being edited.
    panel->cancel();
    EXPECT_FALSE(page->editingAccrual()) << "cancel closes the panel";
}

TEST_F(InboxPageModelTest, TheQueueSharesItsWorkingStateWithThePage)
{
    page = makePage(true);
    show();
    // The rows go in through the facade's review list, where the queue finds the items the page
    // refers to by id.
    h.facade->review().setReviewPending({queueItem("pay", 1200), queueItem("shop")});
    pump();
    // The holder is shared by the queue and the page, so setting the state here acts as if the
    // user had made these choices in the queue.
    InboxQueueState state;
    state.selectedIds = {"pay", "shop"};
    state.typeOverrides = {{"shop", "Income"}};
    state.categoryOverrides = {{"pay", "cat_old"}};
    queueState.setState(state);

    page->setFilter(InboxFilter::Pending);
    EXPECT_TRUE(queueState.state().selectedIds.empty()) << "a filter change empties the selection";
    EXPECT_EQ(queueState.state().typeOverrides.at("shop"), "Income") << "and keeps the overrides";

    // The queue passes on the id, the line and the typed name, but no type. The page works that
    // out and takes the override "Income" set above.
    Q_EMIT queue.newCategory("shop", 0, "Side gig");
    EXPECT_EQ(page->addCategoryType(), QStringLiteral("income")) << "the row's type as the user set it";
    page->completeAddCategory(QStringLiteral("cat_new"));
    // The override goes in under the id and line kept from the request.
    EXPECT_EQ(queueState.state().categoryOverrides.at("shop"), "cat_new") << "the created category goes to the row";

    Q_EMIT queue.cleared(InboxReceipt{"pay", InboxReceipt::Kind::Confirmed, "Payroll", "Income", 1200});
    ASSERT_EQ(page->receiptList().size(), 1u);

    page->setWindowWidth(1024);
    EXPECT_EQ(queue.windowWidth(), 1024);
}

TEST_F(InboxPageModelTest, EachVisitStartsFresh)
{
    show();
    loadEverything();
    page->setFilter(InboxFilter::Pending);
    page->appendReceipt(InboxReceipt{"t1", InboxReceipt::Kind::Confirmed, "Coffee", "", -4});
    page->requestAddCategory("item", 0, "", "Expense");
    page->toaster()->show(QStringLiteral("Linked"), std::nullopt, false);
    // The total falls to 2 + 0 + 1 + 3 = 6, yet progress in this visit is still measured against
    // the 19 it began with.
    services.counts = reviewCounts(2, 0);
    page->servicesChanged();
    EXPECT_EQ(page->sessionBaselineValue(), 19) << "the baseline never goes down in a visit";

    // Nothing is sent again before the next showing. The store and the series list keep their
    // data, so the new baseline can be taken from the current total of 6 straight away.
    page->setShown(false);
    show();
    EXPECT_EQ(page->filter(), InboxFilter::All);
    EXPECT_FALSE(page->hasReceipts());
    EXPECT_FALSE(page->addCategory());
    EXPECT_FALSE(page->toaster()->hasToast());
    EXPECT_EQ(page->sessionBaselineValue(), 6) << "taken again from the new visit's total";
    EXPECT_EQ(series.starts, 2);
}

// A viewer's page offers none of its writes: the page and every part it holds say so, and a
// set-aside release, its editor, a new category and the rules editor do nothing. The page
// follows the access both ways.
TEST_F(InboxPageModelTest, AViewersPageOffersNoWrite)
{
    // Set before the page is made, so the parts are without write access from the first showing.
    services.readOnly = true;
    page = makePage(true);
    show();
    loadEverything();
    // Collects the page and its four parts in one list, so a part that was left out shows up as a
    // single differing entry.
    const auto parts = [&] {
        return std::vector<bool>{page->canEdit(), transfers.canEdit(), setAsides.canEdit(), queue.canEdit(), secondLook.canEdit()};
    };
    EXPECT_EQ(parts(), std::vector<bool>(5, false));
    // Stops here if no release has arrived, because front() on an empty list is undefined. A
    // viewer still gets the data; it is the writes that are withheld.
    ASSERT_TRUE(store.releases() && !store.releases()->empty());
    const QString release = QString::fromStdString(store.releases()->front().identity());
    setAsides.confirmRelease(release);
    // Lets queued work run before counting, so a call that was merely delayed would be caught.
    pump();
    EXPECT_EQ(h.calls("accruals:confirmRelease"), 0u);
    AccrualItem accrual;
    accrual.id = "acc-2";
    page->editAccrual(accrual);
    EXPECT_FALSE(page->editingAccrual());
    page->requestAddCategory(QStringLiteral("t1"), 0, QStringLiteral("Pets"), QStringLiteral("Expense"));
    EXPECT_FALSE(page->addCategory());
    page->openRules();
    EXPECT_FALSE(services.showingRules);
    EXPECT_EQ(page->makeRulesEditor(page.get()), nullptr);

    services.readOnly = false;
    page->servicesChanged();
    EXPECT_EQ(parts(), std::vector<bool>(5, true));
    // The same id now goes through, which shows that the zero above came from the access and not
    // from a release the lane could not find.
    setAsides.confirmRelease(release);
    pump();
    EXPECT_EQ(h.calls("accruals:confirmRelease"), 1u);
    page->editAccrual(accrual);
    ASSERT_TRUE(page->editingAccrual());

    // Access is lost with the editor already open. Refusing new edits is not enough, so the page
    // also has to close what is open.
    services.readOnly = true;
    page->servicesChanged();
    EXPECT_FALSE(page->editingAccrual()) << "the editor closes for a viewer";
}

} // namespace
} // namespace fenlark::inbox::testing
