// The category panel's transactions section in a panel-wide scroll view over fake services: the
// placeholder rows, the first page's error, the empty note, a feed with its loading row and with
// the footer's error row, light and dark, with no QML warning (PNGs left in the build folder to
// be looked at); then paging when the loading row scrolls into view, a row opening its editor and
// the editor's column with the stand-in of a window without the editor.
#include "support/ViewWarnings.h"
#include "../detail/FakeCategoryDetailServices.h"

#include "features/categories/detail/page/CategoryDetailModel.h"
#include "shell/SlideOverPresenter.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fenlark::categories::detail {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using testing::FakeCategoryDetailServices;
using Calls = std::vector<std::string>;

// The panel's content column: 550 wide less 24 on each side.
const QByteArray kScene = R"(import QtQuick
import Fenlark.Ui
import Fenlark.Categories

Rectangle {
    id: root

    required property CategoryDetailModel model

    color: Theme.pageBackground

    Flickable {
        id: viewport

        objectName: "panel-viewport"
        x: 24
        width: 502
        height: root.height
        contentWidth: width
        contentHeight: section.implicitHeight + 24

        CategoryTransactionsSection {
            id: section

            y: 24
            width: viewport.width
            model: root.model
            viewport: viewport
        }
    }
}
)";

// As wide as the panel, and low enough that a long feed runs past the bottom.
const QSize kWindow(550, 640);

// `count` purchases spread over March and February, newest first.
records::CategoryTransactionsPage sectionPage(int count, bool isDone)
{
    static const char *const kShops[] = {"Whole Foods", "Trader Joe's", "Farmers Market", "Costco", "Safeway"};
    records::CategoryTransactionsPage p;
    for (int i = 0; i < count; ++i) {
        records::BudgetTransaction t;
        t.id = "t" + std::to_string(i);
        // Row 0 is day 28 and each row goes back one day. Days 28 to 15 are March's; from 14 down,
        // 14 is added and the day is February's. So row 14 is 2025-02-28, and row 29, whose day is
        // -1, is 2025-02-13. The dates hold up to a count of 42, whose last row is 2025-02-01.
        const int day = 28 - i;
        const bool march = day > 14;
        const int dayOfMonth = march ? day : day + 14;
        t.month = march ? "2025-03" : "2025-02";
        t.date = std::string(march ? "2025-03-" : "2025-02-") + (dayOfMonth < 10 ? "0" : "") + std::to_string(dayOfMonth);
        t.type = "Expense";
        // Amounts grow by 7.25 a row (18.50, 25.75, 33.00), so rows stay distinct although the
        // shops repeat after five.
        t.amount = -(18.5 + 7.25 * i);
        t.description = kShops[i % 5];
        t.category = testing::groceries();
        t.account = records::TransactionAccount{"a1", "Everyday Checking", records::AccountType::Checking, "Chase", "0421"};
        t.accountId = "a1";
        p.page.push_back(t);
    }
    p.isDone = isDone;
    // The cursor is set on a finished page too; isDone is what tells the section that there is no
    // more to load.
    p.continueCursor = "cursor1";
    return p;
}

// The section in its scroll view over a panel on c1 whose first loads were asked for.
struct SectionScene
{
    // The section is shown without the rest of the panel, so the constructor calls appear() itself
    // and then answers the trend and the summary. The first page's request is left waiting, for
    // the test to answer through pages.back() or to leave as the placeholder state.
    SectionScene()
    {
        services.categoryList = {testing::groceries()};
        model = std::make_unique<CategoryDetailModel>(services, testing::groceries());
        model->appear();
        services.trends.back().succeed({});
        services.summaries.back().succeed(std::nullopt);
    }

    std::unique_ptr<QuickViewWindow> show()
    {
        // The view is settled before it is returned, so a loading row already in sight has asked
        // for the next page by the time the caller looks.
        auto view = std::make_unique<QuickViewWindow>(kScene, QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())}},
                                                      kWindow, QStringLiteral(CATEGORIES_RENDER_DIR));
        QuickViewWindow::settle();
        return view;
    }

    // The panel's scroll view moved so that its content's `y` is at the top.
    static void scrollTo(QuickViewWindow &view, qreal y)
    {
        QQuickItem *viewport = view.find(QStringLiteral("panel-viewport"));
        // ASSERT_TRUE returns from the function it stands in, which therefore has to be void. A
        // missing viewport ends this helper, not the test that called it.
        ASSERT_TRUE(viewport);
        viewport->setProperty("contentY", y);
        QuickViewWindow::settle();
    }

    static qreal bottom(QuickViewWindow &view)
    {
        QQuickItem *viewport = view.find(QStringLiteral("panel-viewport"));
        // The furthest the content can scroll: a content height of 1000 in a viewport of 640 gives
        // 360. Content shorter than the viewport gives 0, and so does a missing viewport.
        return viewport ? std::max<qreal>(0, viewport->property("contentHeight").toReal() - viewport->height()) : 0;
    }

    // The page requests since the last look (the window's activation also asks for the summary).
    Calls takePageCalls()
    {
        Calls pages;
        // This takes the whole log, so calls of other kinds are dropped here and cannot be looked
        // at afterwards.
        for (std::string &call : services.takeCalls())
            if (call.starts_with("page "))
                pages.push_back(std::move(call));
        return pages;
    }

    // Declared before the model so that it is destroyed after it.
    FakeCategoryDetailServices services;
    std::unique_ptr<CategoryDetailModel> model;
};

TEST(CategoryTransactionsSectionView, RendersEachStateQuietly)
{
    const fenlark::testing::ViewWarnings warnings;
    using Step = std::function<void(SectionScene &)>;
    // A scene has two steps because the first page's request exists before the view does, while
    // the second page's is made by the loading row once that is on screen.
    struct Scene
    {
        const char *name;
        Step before; // before the view is shown
        Step after;  // once it is shown
        const char *expected;
    };
    const Scene scenes[] = {
        {"placeholder", [](SectionScene &) {}, [](SectionScene &) {}, "category-transactions-placeholder"},
        {"error", [](SectionScene &s) { s.services.pages.back().fail(realtime::ClientError::serverError("The server is unreachable.")); },
         [](SectionScene &) {}, "category-transactions-error"},
        {"empty", [](SectionScene &s) { s.services.pages.back().succeed(sectionPage(0, true)); }, [](SectionScene &) {},
         "category-transactions-empty"},
        {"feed", [](SectionScene &s) { s.services.pages.back().succeed(sectionPage(4, false)); }, [](SectionScene &) {},
         "category-transactions-loading-more"},
        {"footer-error", [](SectionScene &s) { s.services.pages.back().succeed(sectionPage(4, false)); },
         [](SectionScene &s) {
             // One request comes from appear() and one from the loading row. Without the second,
             // back() would be the first page's request, which is already answered.
             ASSERT_EQ(s.services.pages.size(), 2u) << "the loading row on screen asks for the next page";
             s.services.pages.back().fail(realtime::ClientError::serverError("Couldn't load more."));
         },
         "category-transactions-footer-error"},
    };
    for (const Scene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(scene.name) + "-" + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            SectionScene s;
            scene.before(s);
            auto view = s.show();
            scene.after(s);
            // show() has settled the view once; this second pass lets it take in what the scene's
            // last step did.
            QuickViewWindow::settle();
            EXPECT_TRUE(view->find(QString::fromLatin1(scene.expected))) << scene.expected;
            const QString stem =
                QStringLiteral("category-transactions-%1-%2.png").arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme));
            EXPECT_TRUE(view->save(stem)) << stem.toStdString();
        }
    }
    // The theme belongs to the environment the tests share, so the dark of the last turn is undone
    // for those that follow.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(CategoryTransactionsSectionView, TheLoadingRowScrolledIntoViewAsksForTheNextPageOnce)
{
    SectionScene s;
    // Thirty rows are taller than the 640 pixels of the window, which keeps the loading row out of
    // sight at first.
    s.services.pages.back().succeed(sectionPage(30, false));
    // Drops the first page's request, made in the constructor, so that the next look counts only
    // what the view asks for.
    s.takePageCalls();
    auto view = s.show();
    // findAny() also reaches items scrolled out of sight, so the row is known to exist before the
    // test claims that it asked for nothing.
    ASSERT_TRUE(view->findAny(QStringLiteral("category-transactions-loading-more")));
    EXPECT_EQ(s.takePageCalls(), Calls{}) << "the loading row is below the fold";

    SectionScene::scrollTo(*view, SectionScene::bottom(*view));
    // The request carries the continueCursor of the page before it.
    EXPECT_EQ(s.takePageCalls(), Calls{"page c1 cursor1"});
    SectionScene::scrollTo(*view, 0);
    // Scrolling away and back brings the loading row into view again while its request is
    // unanswered, which must not send a second one.
    SectionScene::scrollTo(*view, SectionScene::bottom(*view));
    EXPECT_EQ(s.takePageCalls(), Calls{}) << "one page in flight at a time";

    // back() is now the second page's request. Its answer is done, so the loading row has to go
    // and a further scroll to the bottom has nothing to ask for.
    s.services.pages.back().succeed(sectionPage(2, true));
    QuickViewWindow::settle();
    SectionScene::scrollTo(*view, 0);
    SectionScene::scrollTo(*view, SectionScene::bottom(*view));
    EXPECT_FALSE(view->find(QStringLiteral("category-transactions-loading-more"))) << "the last page is in";
    EXPECT_EQ(s.takePageCalls(), Calls{});
}

TEST(CategoryTransactionsSectionView, ClickingARowPresentsItsEditorOnThePanelsPresenter)
{
    SectionScene s;
    s.services.pages.back().succeed(sectionPage(4, true));
    auto view = s.show();
    view->click(view->find(QStringLiteral("transaction-feed-row")));
    // Rows are newest first and ids count from 0 here, so the row that was clicked is "t0".
    EXPECT_EQ(s.model->transactionPresenter()->routeId(), QStringLiteral("transaction:t0"));
}

TEST(CategoryTransactionsSectionView, TheEditorColumnWithoutTheWindowsEditorShowsTheStandInWhoseCloseClosesIt)
{
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        SectionScene s;
        s.services.pages.back().succeed(sectionPage(4, true));
        s.takePageCalls();
        // The route is set before the window is built, so the column has a transaction to present
        // from the start.
        s.model->openTransaction(QStringLiteral("t1"));
        // The column is the scene's root object, so the model is set on it directly, with no
        // wrapper around it.
        QuickViewWindow view("import Fenlark.Categories\nCategoryTransactionEditorColumn {}\n",
                             {{QStringLiteral("model"), QVariant::fromValue<QObject *>(s.model.get())}}, QSize(520, 640),
                             QStringLiteral(CATEGORIES_RENDER_DIR));
        QuickViewWindow::settle();
        EXPECT_TRUE(view.find(QStringLiteral("shell-placeholder-panel")));
        EXPECT_TRUE(view.save(QStringLiteral("category-transaction-editor-%1.png").arg(QString::fromLatin1(theme))));
        view.click(view.find(QStringLiteral("shell-panel-close")));
        EXPECT_FALSE(s.model->transactionPresenter()->hasRoute());
        EXPECT_EQ(s.takePageCalls(), Calls{}) << "closed from outside the editor";
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::categories::detail
