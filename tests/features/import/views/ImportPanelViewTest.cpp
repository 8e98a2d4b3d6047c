// The settings page's import panel over its model on the facade on a fake client, at the
// window's two sizes, light and dark: empty, with a preview (row errors, a new category),
// view-only, the history with a rollback asked, and a past import's details. Driven: a row's
// "Rollback" asks for its confirmation without opening the row, and the row itself loads its
// details. No QML warning.
#include "../../../backend/facade/StoreHarness.h"
#include "support/ViewWarnings.h"

#include "features/household/exports/HouseholdAccess.h"
#include "features/import/page/ImportViewModel.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::imports {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The panel keeps a fixed width of 520 against the right edge and takes the full height. The two
// window sizes therefore change its height, 900 or 640, and the page left beside it, not its
// width. Because `model` is required, show() has to pass an initial property under exactly that
// name.
const QByteArray kScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Import

Rectangle {
    id: scene

    required property ImportViewModel model

    color: Theme.pageBackground

    ImportPanelContent {
        anchors.right: parent.right
        width: 520
        height: parent.height
        model: scene.model
    }
}
)";

// The member list stays empty for the fixture's whole life; only the read-only flag varies. Tests
// go through setReadOnly() because it emits changed(), even when the value is the same. Writing
// `readOnly` directly would leave a view that is already open uninformed.
class FakeAccess : public household::HouseholdAccess
{
public:
    bool isReadOnly() const override { return readOnly; }
    const std::vector<Member> &members() const override { return m_members; }
    void setReadOnly(bool value)
    {
        readOnly = value;
        Q_EMIT changed();
    }

    bool readOnly = false;

private:
    std::vector<Member> m_members;
};

// Four rows, one for each outcome the list can draw: completed with failures (42 + 2 = 44),
// completed cleanly, already rolled back, and interrupted. The tests that click a rollback button
// expect it to belong to imp_t, so keep that row first and completed when adding others.
const char *const kHistory = R"([)"
    R"({"_id":"imp_t","_creationTime":1736899200000,"importType":"transactions","fileName":"chase-activity-2025-01.csv","status":"completed","totalRows":44,"successfulRows":42,"failedRows":2},)"
    R"({"_id":"imp_a","_creationTime":1736899200000,"importType":"accounts","fileName":"accounts.xlsx","status":"completed","totalRows":3,"successfulRows":3,"failedRows":0},)"
    R"({"_id":"imp_r","_creationTime":1736899200000,"importType":"transactions","fileName":"old.csv","status":"rolled_back","totalRows":5,"successfulRows":5,"failedRows":0},)"
    // Found unfinished at the backend's start and undone: no rollback to offer.
    R"({"_id":"imp_i","_creationTime":1736899200000,"importType":"transactions","fileName":"card-2024.csv","status":"failed","totalRows":10000,"successfulRows":0,"failedRows":0,"failureReason":"interrupted"})"
    R"(])";

// Its slashed dates read either way, so the page says how it read them.
QByteArray previewFile()
{
    // Each date has a day and month of 12 or less, so 01/05 can be 5 January or 1 May. Joint and
    // Pay match what the Panel constructor sends, while Coffee, used twice, and Fitness match no
    // seeded category and so count as new.
    QByteArray csv = "Date,Description,Amount,Account,Category,Type\n"
                     "01/05/2024,Lunch,-12.50,Joint,Coffee,Expense\n"
                     "01/06/2024,Beans,-8.00,Joint,Coffee,Expense\n"
                     "01/07/2024,Pay,2400,Joint,Pay,Income\n"
                     "01/08/2024,Gym,-40,Joint,Fitness,Expense\n";
    // Month 13 and day 45 exist in no calendar, so these nine rows are the errors among 13 data
    // rows, enough for the "import-more-issues" item the preview scene looks for. The description
    // carries a tag, an ampersand and quotes, so the saved pictures show how such text is drawn.
    for (int i = 0; i < 9; ++i)
        csv += "2024-13-45,<b>Not bold</b> & \"quoted\",-1,Joint,Food,Expense\n";
    return csv;
}

// One signed-in household with its own fake client, folder, pool and model. Tests build a new one
// for each window, so no history, preview or open dialog carries over from one case to the next.
struct Panel : backend::testing::StoreHarness
{
    Panel()
    {
        // The members below are initialized before this body runs, so the model already exists
        // when sign-in and the two replies arrive and takes them as live updates.
        h.signInAndArm();
        send("accounts:getAccounts",
             R"([{"_id":"acc_j","name":"Joint","type":"Checking","issuer":"Chase","last4":"1234","openingBalance":0,"currentBalance":0,"isActive":true}])");
        send("categories:getCategories",
             R"([{"_id":"cat_f","name":"Food","type":"Expense","isActive":true},{"_id":"cat_p","name":"Pay","type":"Income","isActive":true}])");
    }

    // The window gets a bare pointer to the model, so the Panel must outlive it. Callers declare
    // the Panel first and the window second, which destroys them in the right order.
    QuickViewWindow show(QSize size) const
    {
        return QuickViewWindow(kScene, {{QStringLiteral("model"), QVariant::fromValue(model.get())}}, size,
                               QStringLiteral(IMPORT_RENDER_DIR));
    }
    void history() { send("imports:getImportHistory", kHistory); }
    // Drives a real file through the model's reading path: written and closed first so its bytes
    // are on disk, then the kind is set, then the read is started.
    void preview(const QByteArray &bytes = previewFile())
    {
        const QString path = dir.filePath("january.csv");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        model->setKind(ImportViewModel::Transactions);
        model->readFile(QUrl::fromLocalFile(path));
        // The read runs on the pool, so the order matters: wait for the worker, deliver the events
        // it posted to this thread, then pump the harness. Delivering events before the worker
        // ends could miss its result, and the caller would see no preview.
        pool.waitForDone();
        QCoreApplication::sendPostedEvents();
        pump();
    }
    // The details reply goes out only after openDetails() has asked for it. Its error log holds
    // the same sentence twice, so the view has to cope with repeated entries, and its totals agree
    // with the imp_t row in kHistory.
    void details()
    {
        history();
        model->openDetails(QStringLiteral("imp_t"));
        send("imports:getImportDetails",
             R"({"_id":"imp_t","_creationTime":1736899200000,"importType":"transactions","fileName":"chase-activity-2025-01.csv",)"
             R"("status":"completed","totalRows":44,"successfulRows":42,"failedRows":2,)"
             R"("errorLog":["Row 7: account \"Joint Savings\" was not found","Row 7: account \"Joint Savings\" was not found"],"importedIds":["t1"]})");
    }

    // The model is built from the folder, the pool and the access object, so they are declared
    // before it. Members are destroyed in reverse, which ends the model while all three still
    // exist.
    QTemporaryDir dir;
    QThreadPool pool;
    FakeAccess access;
    // The zone is fixed because the history's timestamps, 1736899200000, are midnight UTC on 15
    // January 2025; a machine west of UTC would otherwise draw the 14th and change the pictures.
    std::unique_ptr<ImportViewModel> model = std::make_unique<ImportViewModel>(
        ImportViewModel::Dependencies{h.facade.get(), &access, dir.filePath("exports"), &pool, {}, QTimeZone::utc()});
};

// Seven scenes, two themes and two sizes give 28 pictures. A missing item is reported with its
// scene and theme, and the remaining combinations still run.
TEST(ImportPanelView, RendersEachStateLightAndDark)
{
    fenlark::testing::ViewWarnings warnings;
    struct Scene
    {
        const char *name;
        // Runs after the window is shown, so each state is reached by updating a live view, not by
        // loading it ready-made.
        std::function<void(Panel &)> reach;
        const char *shown;
        bool scrolledToEnd = false;
    };
    const Scene scenes[] = {
        {"empty", [](Panel &) {}, "import-history-empty"},
        {"preview", [](Panel &p) { p.history(); p.preview(); }, "import-more-issues"},
        {"preview-end", [](Panel &p) { p.history(); p.preview(); }, "import-run-button", true},
        {"viewonly", [](Panel &p) { p.history(); p.access.setReadOnly(true); }, "import-csv-section"},
        // A file refused whole says why in one sentence.
        {"refused", [](Panel &p) { p.history(); p.preview("Date;Description;Amount\n2024-01-15;Lunch;-12,50\n"); }, "import-alert-host"},
        {"rollback", [](Panel &p) { p.history(); p.model->askRollback(QStringLiteral("imp_t")); }, "import-rollback-dialog-host"},
        {"details", [](Panel &p) { p.details(); }, "import-details-view"},
    };
    for (const Scene &scene : scenes)
        for (const char *theme : {"light", "dark"})
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                // Set before the window is created, so the scene loads in the theme under test.
                QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
                Panel p;
                QuickViewWindow view = p.show(size);
                scene.reach(p);
                QuickViewWindow::settle();
                if (scene.scrolledToEnd) {
                    QQuickItem *scroller = view.find(QStringLiteral("import-scroller"));
                    ASSERT_TRUE(scroller);
                    // The last scroll position is the content's height less the visible height:
                    // 1500 of content in a 900 view gives 600. The content height is read after
                    // the first settle, once layout is done, and the second lets the moved view
                    // draw.
                    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
                    QuickViewWindow::settle();
                }
                EXPECT_TRUE(view.find(QString::fromLatin1(scene.shown))) << scene.name << " " << theme;
                // The width alone tells the two sizes apart, as in
                // import-panel-preview-end-dark-960.png.
                EXPECT_TRUE(view.save(QStringLiteral("import-panel-%1-%2-%3.png")
                                          .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                          .arg(size.width())));
            }
    // The environment is shared by the whole process, so the dark theme of the last pass is undone
    // for whatever runs next.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(ImportPanelView, ARowsRollbackAsksWithoutOpeningTheRowWhichLoadsItsDetails)
{
    // The renderer is chosen before the first window is made.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    Panel p;
    QuickViewWindow view = p.show({1440, 900});
    p.history();
    QuickViewWindow::settle();

    view.click(view.find(QStringLiteral("import-history-rollback")));
    QuickViewWindow::settle();
    EXPECT_TRUE(p.model->isRollbackAsked());
    // The button lies inside a clickable row; a click that also reached the row would have sent
    // this query.
    EXPECT_EQ(p.queries("imports:getImportDetails"), 0u) << "the row itself was not opened";
    ASSERT_TRUE(view.find(QStringLiteral("import-rollback-dialog-host")));
    // Escape must count as a refusal: the question is withdrawn from the model and no rollback is
    // sent.
    QTest::keyClick(&view.window, Qt::Key_Escape);
    QuickViewWindow::settle();
    EXPECT_FALSE(p.model->isRollbackAsked());
    EXPECT_FALSE(p.h.call("imports:rollbackImport"));

    view.click(view.find(QStringLiteral("import-history-row")));
    QuickViewWindow::settle();
    // Exactly one query, so the earlier clicks added none and a single click does not load twice.
    EXPECT_EQ(p.queries("imports:getImportDetails"), 1u);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(ImportPanelView, TheConfirmationsButtonRollsBackAndItsReplyShowsWithOnlyOK)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    Panel p;
    QuickViewWindow view = p.show({1440, 900});
    p.history();
    QuickViewWindow::settle();

    view.click(view.find(QStringLiteral("import-history-rollback")));
    QuickViewWindow::settle();
    QQuickItem *sheet = view.find(QStringLiteral("import-rollback-dialog-host"));
    ASSERT_TRUE(sheet);
    // The sheet closes before it runs the chosen action; the action must still run.
    view.click(view.find(QStringLiteral("confirmAction")));
    QuickViewWindow::settle();
    ASSERT_TRUE(p.h.call("imports:rollbackImport"));
    EXPECT_EQ(p.h.call("imports:rollbackImport")->args, R"({"importId":"imp_t"})");
    // The sheet and the alert both name their button confirmAction. Knowing here that the sheet is
    // gone makes the button found after the reply the alert's own.
    EXPECT_FALSE(view.find(QStringLiteral("import-rollback-dialog-host")));

    p.reply("imports:rollbackImport", R"({"deletedCount":42,"message":"Rolled back 42 transactions."})");
    QuickViewWindow::settle();
    ASSERT_TRUE(view.find(QStringLiteral("import-alert-host")));
    EXPECT_TRUE(view.find(QStringLiteral("confirmAction"))) << "OK";
    EXPECT_FALSE(view.find(QStringLiteral("confirmCancel"))) << "an alert has one button";
    view.click(view.find(QStringLiteral("confirmAction")));
    QuickViewWindow::settle();
    EXPECT_FALSE(view.find(QStringLiteral("import-alert-host")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::imports
