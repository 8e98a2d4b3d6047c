// The ledger page over the embedded backend's demo household, as the signed-in window makes
// it: the loaded feed drawn (PNGs left in the build folder), a search handed over by a link,
// a row opening its edit panel, a bulk category change reported, and the household's open
// question marking its row, its link opening its transaction.
#include "features/household/store/OrganizationWriteAccessStore.h"
#include "features/household/questions/page/TransactionQuestions.h"
#include "features/household/questions/store/TransactionQuestionsStore.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "features/transactions/feed/page/TransactionsFeedModel.h"
#include "features/transactions/page/FeedSelectionModel.h"
#include "features/transactions/page/TransactionsPageModel.h"
#include "features/transactions/page/TransactionsPages.h"
#include "navigation/SectionNavigator.h"
#include "platform/realtime/QtTimerSource.h"
#include "shell/SlideOverPresenter.h"

#include "support/MemberLoopback.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace fenlark::transactions {
namespace {

using fenlark::testing::QuickViewWindow;
using fenlark::testing::waitFor;

// Runs the ledger page against an embedded backend that answers by itself, so the tests wait for a
// condition where they cannot know when a reply comes. SetUp starts the backend, signs in,
// subscribes, binds the question store to the household and only then makes the page. Each test
// first waits until the feed shows rows, then acts through the page or the navigator. Results are
// read from the feed's roles, the page's facts and alert, the slide-over's route, saved images
// and, for the download, the backend's stored documents.
class LedgerLoopbackViewTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can use page without
    // checking it again.
    void SetUp() override
    {
        ASSERT_TRUE(start());
        ASSERT_TRUE(signIn());
        facade->subscribeToData(false);
        // The household id comes from the backend's own store. first() needs a list that is not
        // empty, so this has to come after the start and sign-in.
        const QString household = local->store().documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
        store.bind(facade.get(), userId.toStdString(), household.toStdString());
        page = makeLedgerPage({facade.get(), nullptr, &slideOver, &navigator, &questions, &panels}, &owner);
        ASSERT_TRUE(page);
    }

    // The row of the feed showing `id`; -1 when none does.
    int rowOf(const QString &id) const
    {
        FeedSelectionModel *feed = page->feed();
        const int idRole = feed->roleNames().key("entryId");
        for (int row = 0; row < feed->rowCount(); ++row)
            if (feed->index(row, 0).data(idRole).toString() == id)
                return row;
        return -1;
    }

    // The id of the first row the feed shows.
    QString firstRowId() const
    {
        FeedSelectionModel *feed = page->feed();
        const int idRole = feed->roleNames().key("entryId");
        // The feed mixes month headers with transactions, so its first entry need not be a row
        // that can be clicked. With no transaction shown the result is an empty string.
        for (int row = 0; row < feed->rowCount(); ++row)
            if (feed->index(row, 0).data(TransactionsFeedModel::KindRole).value<TransactionsFeedModel::Kind>()
                == TransactionsFeedModel::Kind::Row)
                return feed->index(row, 0).data(idRole).toString();
        return {};
    }

    realtime::QtTimerSource timers;
    household::OrganizationWriteAccessStore access;
    // The order of these members matters: the store is built from timers and access, and questions
    // from the store.
    household::questions::TransactionQuestionsStore store{{timers, access}};
    household::questions::TransactionQuestions questions{store};
    QObject owner;
    // The transaction panels as the transaction forms register them.
    shell::RouteKinds kinds;
    transactionforms::TransactionPanels panels{
        .addTransaction = kinds.add({.name = QStringLiteral("addTransaction"), .idPrefix = QStringLiteral("addTransaction")}),
        .editTransaction = kinds.add({.name = QStringLiteral("editTransaction"),
                                      .idPrefix = QStringLiteral("transaction:"),
                                      .identity = shell::RouteIdentity::Record}),
    };
    shell::SlideOverPresenter slideOver;
    navigation::SectionNavigator navigator;
    TransactionsPageModel *page = nullptr;
};

TEST_F(LedgerLoopbackViewTest, DemoHouseholdFeedLinkSearchRowAndBulkCategory)
{
    ASSERT_TRUE(waitFor([&] { return page->facts().visibleCount > 0; }));
    {
        // The block ends the window's life once the image is saved, so the steps below run on the
        // page model alone.
        QuickViewWindow view("import Fenlark.Transactions\nTransactionsPage {}\n",
                             {{QStringLiteral("model"), QVariant::fromValue(page)}}, QSize(1200, 820),
                             QStringLiteral(TRANSACTIONS_RENDER_DIR));
        QuickViewWindow::settle();
        EXPECT_TRUE(view.save(QStringLiteral("transactions-page-demo-1200-light.png")));
    }

    navigator.open(QStringLiteral("/transactions?search=fresh"));
    // Checked without a wait: the link's text reaches the page during open(), and the navigator
    // keeps nothing pending.
    EXPECT_EQ(page->searchText().toStdString(), "fresh");
    EXPECT_FALSE(navigator.pendingLink());
    // Visible rows alone prove nothing, since the full ledger had them already. The search header
    // shows that the feed has changed over to the search.
    ASSERT_TRUE(waitFor([&] { return page->facts().visibleCount > 0 && page->showsSearchHeader(); }));
    page->setSearchText({});

    const QString id = firstRowId();
    ASSERT_FALSE(id.isEmpty());
    page->titleClicked(id);
    ASSERT_TRUE(slideOver.route());
    EXPECT_EQ(slideOver.route()->kind, panels.editTransaction);

    page->toggleBulkMode();
    // The same click now means something else: outside bulk mode it opened the edit panel, in bulk
    // mode it selects the row.
    page->titleClicked(id);
    ASSERT_EQ(page->selectedIds().size(), 1u);
    const auto candidates = page->bulkCategoryCandidates();
    ASSERT_FALSE(candidates.empty());
    page->chooseBulkCategory(candidates.back().id.str());
    page->applyBulkCategory();
    // The change goes through the backend, so the alert is the sign that it has finished. By then
    // the selection must be empty too.
    ASSERT_TRUE(waitFor([&] { return page->hasAlert(); }));
    EXPECT_EQ(page->alertTitle().toStdString(), "Categories Updated");
    EXPECT_TRUE(page->selectedIds().empty());
}

// A search's month headers add up the rows the search shows: a month of charges only takes
// no income and the charges' outflow, whatever the whole month's summary says.
TEST_F(LedgerLoopbackViewTest, ASearchsMonthHeadersCountTheRowsItShows)
{
    ASSERT_TRUE(waitFor([&] { return page->facts().visibleCount > 0; }));
    for (const char *term : {"Groceries", "green basket", "metro", "Rent"}) {
        page->setSearchText(QString::fromLatin1(term));
        ASSERT_TRUE(waitFor([&] { return page->facts().visibleCount > 0 && page->showsSearchHeader(); })) << term;
        FeedSelectionModel *feed = page->feed();
        using Kind = TransactionsFeedModel::Kind;
        int months = 0;
        // The loop has no step of its own, because the inner loop moves row on. With headers at 0
        // and 3, the inner loop starts at 1 and breaks at 3, where the next round begins. So each
        // round must start on a header, which the assertion checks.
        for (int row = 0; row < feed->rowCount();) {
            const QModelIndex header = feed->index(row, 0);
            ASSERT_EQ(header.data(TransactionsFeedModel::KindRole).value<Kind>(), Kind::MonthHeader) << row;
            bool anyIn = false, anyOut = false;
            for (++row; row < feed->rowCount(); ++row) {
                const QModelIndex entry = feed->index(row, 0);
                const Kind kind = entry.data(TransactionsFeedModel::KindRole).value<Kind>();
                if (kind == Kind::MonthHeader)
                    break;
                // Transfers count neither as income nor as outflow here. A month holding nothing
                // else is still expected to show $0.00 of income, and its outflow is not checked.
                if (kind != Kind::Row || entry.data(TransactionsFeedModel::IsTransferRole).toBool())
                    continue;
                (entry.data(TransactionsFeedModel::IsInflowRole).toBool() ? anyIn : anyOut) = true;
            }
            ++months;
            const QString label = header.data(TransactionsFeedModel::LabelRole).toString();
            // Both checks hold in one direction: no inflow row means an income of exactly $0.00,
            // and any outflow row means an outflow other than $0.00. Neither compares a sum.
            if (!anyIn) {
                EXPECT_EQ(header.data(TransactionsFeedModel::IncomeTextRole).toString().toStdString(), "$0.00") << term << " " << label.toStdString();
            }
            if (anyOut) {
                EXPECT_NE(header.data(TransactionsFeedModel::OutflowTextRole).toString().toStdString(), "$0.00") << label.toStdString();
            }
        }
        // With an empty feed the loop above would check nothing and still pass.
        EXPECT_GT(months, 0) << term;
    }
}

TEST_F(LedgerLoopbackViewTest, TheOpenQuestionMarksItsRowAndItsLinkOpensItsTransaction)
{
    // The question list and the feed load independently, so both are waited for. A count of
    // exactly one also makes front() below valid.
    ASSERT_TRUE(waitFor([&] { return store.isReady() && store.openCount() == 1 && page->facts().visibleCount > 0; }));
    const household::questions::TransactionQuestion demo = store.openQuestions().front();
    // The length is passed along, so the conversion does not depend on a zero byte after the text.
    const QString marked = QString::fromUtf8(demo.transactionId.view().data(), qsizetype(demo.transactionId.size()));
    ASSERT_TRUE(waitFor([&] { return rowOf(marked) >= 0; })) << "the demo asks about one of the newest charges";
    FeedSelectionModel *feed = page->feed();
    EXPECT_TRUE(feed->index(rowOf(marked), 0).data(FeedSelectionModel::OpenQuestionRole).toBool());
    // Goes over month headers as well. An entry with no value for the role passes too, because an
    // empty QVariant reads as false.
    for (int row = 0; row < feed->rowCount(); ++row) {
        if (row != rowOf(marked)) {
            EXPECT_FALSE(feed->index(row, 0).data(FeedSelectionModel::OpenQuestionRole).toBool()) << row;
        }
    }
    for (const char *scheme : {"light", "dark"}) {
        // The preference is set before the window is made, so each image is drawn in its scheme
        // from the first frame.
        fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
        QuickViewWindow view("import Fenlark.Transactions\nTransactionsPage {}\n",
                             {{QStringLiteral("model"), QVariant::fromValue(page)}}, QSize(1200, 820),
                             QStringLiteral(TRANSACTIONS_RENDER_DIR));
        QuickViewWindow::settle();
        EXPECT_TRUE(view.save(QStringLiteral("transactions-page-question-1200-%1.png").arg(QLatin1String(scheme))));
    }
    // The view environment is shared beyond this test, so the preference is put back to light for
    // whatever draws next.
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));

    navigator.open(QStringLiteral("/transactions?question=") + QString::fromUtf8(demo.id.view().data(), qsizetype(demo.id.size())));
    ASSERT_TRUE(waitFor([&] { return slideOver.route().has_value(); }));
    EXPECT_EQ(slideOver.route()->kind, panels.editTransaction);
    // The link named the question's id, but the panel must carry the id of the transaction it asks
    // about.
    EXPECT_EQ(slideOver.route()->recordId, marked);
    EXPECT_FALSE(navigator.pendingLink());

    // The panel from the first link must be closed, or the last check, that no route is open,
    // could not hold.
    slideOver.close();
    navigator.open(QStringLiteral("/transactions?question=") + marked);
    ASSERT_TRUE(waitFor([&] { return page->hasAlert(); })) << "a transaction's id is no question's";
    EXPECT_EQ(page->alertTitle().toStdString(), "Question unavailable");
    EXPECT_FALSE(slideOver.route());
}

TEST_F(LedgerLoopbackViewTest, AFilterAppliedOnScreenGroupsRowsByTheirOwnMonths)
{
    ASSERT_TRUE(waitFor([&] { return page->facts().visibleCount > 0; }));
    std::string groceries;
    // The filter takes ids, not names, so the id is looked up by the category's name. If no
    // category matches, the string stays empty and the assertion below stops the test.
    for (const auto &category : facade->categories())
        if (category.name.view() == "Groceries")
            groceries = category.id.str();
    ASSERT_FALSE(groceries.empty());
    for (const char *scheme : {"light", "dark"}) {
        fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
        // The second round would otherwise start with the first round's filter still set, and the
        // list would never pass from the whole ledger to the filtered one.
        page->setFilter({});
        QuickViewWindow view("import Fenlark.Transactions\nTransactionsPage {}\n",
                             {{QStringLiteral("model"), QVariant::fromValue(page)}}, QSize(1200, 1400),
                             QStringLiteral(TRANSACTIONS_RENDER_DIR));
        // Lets the window draw the unfiltered list first, so that the filter changes rows already
        // on screen.
        QuickViewWindow::settle();
        // The filter comes while the list shows the whole ledger, as from the filter menu.
        TransactionsFilterState filter;
        filter.categoryIds = {groceries};
        page->setFilter(filter);
        ASSERT_TRUE(waitFor([&] { return page->facts().visibleCount > 0; }));
        QuickViewWindow::settle();
        EXPECT_TRUE(view.save(QStringLiteral("transactions-page-filtered-1200-%1.png").arg(QLatin1String(scheme))));
    }
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
}

// The download holds every row of the filter, paged from the backend, not only the rows the
// page has loaded: as many expense lines as the household has expenses, newest first.
TEST_F(LedgerLoopbackViewTest, TheDownloadHoldsEveryRowOfTheFilter)
{
    ASSERT_TRUE(waitFor([&] { return page->facts().visibleCount > 0; }));
    page->setType(TransactionTypeScope::Expense);
    ASSERT_TRUE(waitFor([&] { return page->facts().visibleCount > 0; }));
    QStringList stored;
    // The household's own: the store keeps other households' rows beside them.
    const QString household = local->store().documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
    for (const QJsonObject &row : local->store().documents(QStringLiteral("transactions")))
        if (row.value(QStringLiteral("type")).toString() == QLatin1String("Expense")
            && row.value(QStringLiteral("householdId")).toString() == household)
            stored << row.value(QStringLiteral("date")).toString();
    // Dates written year first sort as text in date order, so this puts the newest first. Rows of
    // the same day have equal strings, and their order among themselves does not matter.
    std::sort(stored.begin(), stored.end(), std::greater<>());
    // Without this the test could pass on a download that held only the loaded rows.
    ASSERT_GT(stored.size(), qsizetype(page->facts().visibleCount)) << "the page has loaded only some of them";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The download has to be prepared, and that must succeed, before a target is given to
    // saveDownload().
    ASSERT_TRUE(page->prepareDownload());
    const QString target = folder.filePath(QStringLiteral("expenses.csv"));
    page->saveDownload(QUrl::fromLocalFile(target));
    // Saving ends in an alert whether it worked or not, as far as this wait can tell; the title
    // below decides, and the alert's message is printed if it is the wrong one.
    ASSERT_TRUE(waitFor([&] { return page->hasAlert(); }));
    EXPECT_EQ(page->alertTitle().toStdString(), "Download Saved") << page->alertMessage().toStdString();
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A newline at the end of the file would add an empty last line here and make the count one
    // too high.
    QStringList lines = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'));
    ASSERT_FALSE(lines.isEmpty());
    // The first line holds the column names, not a transaction.
    lines.removeFirst();
    QStringList dates, types;
    for (const QString &line : std::as_const(lines)) {
        // The date is the first field and the type the last, so a comma inside a field between
        // them, as in "A, B", does no harm. The quotes are removed so that the values compare with
        // the stored ones.
        dates << line.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('"'));
        types << line.section(QLatin1Char(','), -1).remove(QLatin1Char('"'));
    }
    EXPECT_EQ(dates.size(), stored.size());
    // Joined into one string, the dates are compared in content and order at once, and a failure
    // prints both lists in full.
    EXPECT_EQ(dates.join(u' ').toStdString(), stored.join(u' ').toStdString());
    EXPECT_EQ(types.count(QStringLiteral("Expense")), stored.size());
}

} // namespace
} // namespace fenlark::transactions
