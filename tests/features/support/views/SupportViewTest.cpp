// The contact-support form beside the updates and diagnostics sections, as the settings page
// will hold them, at the window's two sizes, light and dark: a new bug report with no summaries
// and updates not set up; a question with its diagnostics shown and three summaries; sending;
// a failed send; the thank-you state. Driven: the type control and "Send" reach the model, and
// the diagnostics section asks before it deletes. No QML warning.
#include "../../../backend/facade/StoreHarness.h"
#include "support/ViewWarnings.h"

#include "features/support/page/IssueReportModel.h"
#include "features/support/store/AppUpdater.h"
#include "features/support/store/DiagnosticsStore.h"
#include "shell/SettingsToaster.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::support {
namespace {

using fenlark::testing::QuickViewWindow;

// Typed into the window's focused item, a key at a time.
void typeInto(QWindow &window, const QString &text)
{
    // Works for Latin-1 text only, since toLatin1() gives 0 for any other character.
    for (const QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
}

// The required properties must carry the names that Scene::show() passes, or the scene can't be
// created. The left column gets what the 520 wide panel and the margins leave, up to 760: a 1440
// wide window has 872 left and uses 760, a 960 wide one uses 392.
const QByteArray kScene = R"(
import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Support

Rectangle {
    id: scene

    required property IssueReportModel report
    required property SoftwareUpdates updates
    required property DiagnosticSummaries diagnostics
    required property SettingsToaster toaster

    color: Theme.pageBackground

    ColumnLayout {
        x: 24
        y: 16
        width: Math.min(scene.width - panel.width - 48, 760)
        spacing: 0

        UpdatesSection {
            updates: scene.updates
        }

        DiagnosticsSection {
            Layout.fillWidth: true
            Layout.topMargin: 24
            diagnostics: scene.diagnostics
            toaster: scene.toaster
        }
    }

    UpdateNoticeOverlay {
        anchors.fill: parent
        shell: null
        updates: scene.updates
    }

    IssueReportView {
        id: panel

        anchors.right: parent.right
        width: 520
        height: parent.height
        model: scene.report
    }
}
)";

// Updates set up, last checked this morning, with an update to show.
class OfferedUpdate : public SoftwareUpdates
{
public:
    bool isConfigured() const override { return true; }
    bool canCheckForUpdates() const override { return true; }
    bool automaticallyChecksForUpdates() const override { return true; }
    bool automaticallyDownloadsUpdates() const override { return false; }
    bool allowsAutomaticUpdates() const override { return false; }
    // Fixed and in local time, so the hour shown does not depend on the time zone of the computer
    // that renders it.
    QDateTime lastSuccessfulCheck() const override { return QDateTime(QDate(2026, 3, 14), QTime(9, 5)); }
    QDateTime lastFailedCheck() const override { return {}; }
    QString versionLabel() const override { return QStringLiteral("0.1.0 (1)"); }
    // With this false, the notice leads to a download page, matching the text and address below.
    bool installsUpdates() const override { return false; }
    bool hasNotice() const override { return true; }
    QString noticeTitle() const override { return QStringLiteral("Fenlark 0.2.0 is available"); }
    QString noticeMessage() const override
    {
        return QStringLiteral("Faster imports, and the debt page's payoff chart reads its axes on first display.\n\nYou have 0.1.0 (1). "
                              "Download the new version and install it with your system's package manager.");
    }
    QUrl noticeDownloadUrl() const override { return QUrl(QStringLiteral("https://downloads.example.com/fenlark_0.2.0_amd64.deb")); }
    // The actions do nothing: this object is only rendered, and no test clicks on it.
    void checkForUpdates() override {}
    void setAutomaticallyChecksForUpdates(bool) override {}
    void setAutomaticallyDownloadsUpdates(bool) override {}
    void reloadCheckDates() override {}
    void dismissNotice() override {}
    bool openDownload() override { return false; }
};

// Everything one window shows, each instance with its own harness and models. The window holds
// plain pointers into it, so a Scene must be declared before its window and outlive it.
struct Scene : backend::testing::StoreHarness
{
    Scene()
    {
        h.signInAndArm();
    }

    // Reads shownReport and shownUpdates at the moment of the call, so a state that swaps one of
    // them must be reached before this.
    QuickViewWindow show(QSize size)
    {
        return QuickViewWindow(kScene,
                               {{QStringLiteral("report"), QVariant::fromValue(shownReport)},
                                {QStringLiteral("updates"), QVariant::fromValue(shownUpdates)},
                                {QStringLiteral("diagnostics"), QVariant::fromValue(static_cast<DiagnosticSummaries *>(&store))},
                                {QStringLiteral("toaster"), QVariant::fromValue(&toaster)}},
                               size, QStringLiteral(SUPPORT_RENDER_DIR));
    }
    // Hands the store the same crash report once per summary; equal payloads are not merged, so 3
    // gives a count of 3.
    void summaries(int count)
    {
        diagnostics::DiagnosticPayload crash;
        crash.begin = QDateTime::currentDateTimeUtc().addSecs(-60);
        crash.end = QDateTime::currentDateTimeUtc();
        crash.crashes = 1;
        for (int i = 0; i < count; ++i)
            store.didReceiveDiagnosticPayloads({crash});
        // Both steps are needed, in this order: the store first finishes its file work, then the
        // results posted to this thread are delivered. Otherwise the window could open before the
        // summaries are there.
        store.waitForFileWork();
        QCoreApplication::sendPostedEvents();
    }
    void question()
    {
        report.setReportType(IssueReportModel::Question);
        report.setMessage("Why does the March budget show <b>two</b> groceries lines?");
        report.setIncludeDiagnostics(true);
    }

    // The form where no one receives reports: the embedded backend, with a support address.
    static IssueReportModel::Dependencies keeping(IssueReportModel::Dependencies d)
    {
        // Works on its own copy and, being static, touches no member, so it can be used while the
        // members are still being initialised.
        d.keepsReports = true;
        d.supportAddress = "help@fenlark.example";
        d.today = [] { return QDate(2026, 3, 14); };
        d.openUrl = [](const QUrl &) { return true; };
        return d;
    }

    // Both report models read this list through their functions, each time they need the crumbs.
    QStringList crumbs{"Dashboard", "Transactions", "Settings"};
    IssueReportModel report{{h.facade.get(), [this] { return crumbs; }, {"Linux", "6.1.0", "Debian GNU/Linux 12 (bookworm)"}, "0.1.0 (1)"}};
    IssueReportModel kept{keeping({h.facade.get(), [this] { return crumbs; }, {"Linux", "6.1.0", "Debian GNU/Linux 12 (bookworm)"}, "0.1.0 (1)"})};
    // Without a framework and without a feed in its build values, this is an updater that is not
    // set up.
    AppUpdater updater{{nullptr, {"0.1.0", "1", {}, {}}, nullptr, {}}};
    OfferedUpdate offered;
    // What the next window will show. A state can point these two at kept or offered instead.
    IssueReportModel *shownReport = &report;
    SoftwareUpdates *shownUpdates = &updater;
    DiagnosticsStore store{{{}, {}, {"0.1.0", "1", "Linux 6.1.0", "Debian"}, {}}};
    shell::SettingsToaster toaster;
};

TEST(SupportView, RendersEachStateLightAndDark)
{
    // Created before the first window, so that warnings from loading the scene are caught as well.
    fenlark::testing::ViewWarnings warnings;
    const struct
    {
        const char *name;
        // Brings the models into the state before any window exists, so the picture shows a page
        // that opens in that state.
        std::function<void(Scene &)> reach;
        // The name of an item that must be found in the window. For most states it exists only
        // there, so it shows that the state was reached and not merely that something was drawn.
        const char *shown;
    } scenes[] = {
        {"new", [](Scene &) {}, "issue-report-form"},
        {"question", [](Scene &s) { s.summaries(3); s.question(); }, "issue-report-diagnostics-preview"},
        {"sending", [](Scene &s) {
             s.summaries(3);
             s.report.setMessage("The export button does nothing.");
             s.report.setSteps("1. Open Settings\n2. Click Export");
             // Left without a reply, so the form is still sending when the picture is taken.
             s.report.send();
         },
         "issue-report-form"},
        {"failed", [](Scene &s) {
             s.report.setMessage("The export button does nothing.");
             s.report.send();
             s.refuseWith("issues:submitIssueReport", "TOO_MANY_REPORTS", "You've sent 50 reports today. Try again tomorrow.");
         },
         "issue-report-error"},
        {"sent", [](Scene &s) {
             // The question is filled in before the send, since the setters are ignored once it is
             // under way.
             s.question();
             s.report.send();
             s.reply("issues:submitIssueReport", R"({"success":true})");
         },
         "issue-report-thanks"},
        {"kept", [](Scene &s) {
             // Swaps the form that show() will pass on; the one that sends stays unused.
             s.shownReport = &s.kept;
             s.kept.setMessage("The export button does nothing.");
             s.kept.setIncludeDiagnostics(true);
             // Leaves the form with its confirmation that the report is on the clipboard.
             s.kept.copyReport();
         },
         "issue-report-keeping-note"},
        {"update", [](Scene &s) { s.shownUpdates = &s.offered; }, "updateNotice.overlay"},
    };
    // Seven states, two themes and two sizes make 28 pictures, each from a new Scene, so no state
    // leaks into the next.
    for (const auto &scene : scenes)
        for (const char *theme : {"light", "dark"})
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                // The theme belongs to the shared environment and not to the window, so it is set
                // before the window is built and put back to light after the loop.
                fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
                Scene s;
                scene.reach(s);
                QuickViewWindow view = s.show(size);
                QuickViewWindow::settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(scene.shown))) << scene.name << " " << theme;
                // The name carries state, theme and width, as in support-new-light-1440.png, so no
                // picture overwrites another.
                EXPECT_TRUE(view.save(QStringLiteral("support-%1-%2-%3.png")
                                          .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                          .arg(size.width())));
            }
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    // Asked once for all the windows above.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(SupportView, TheFormAndTheSectionsAnswerClicks)
{
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    Scene s;
    // Gives the diagnostics section something to delete.
    s.summaries(3);
    QuickViewWindow view = s.show({1440, 900});
    QuickViewWindow::settle();

    // The segments count from 0 and begin with the bug report, so this one is feedback.
    view.click(view.find(QStringLiteral("segment1")));
    QuickViewWindow::settle();
    EXPECT_EQ(s.report.reportType(), IssueReportModel::Feedback);
    // Only a bug report has the field for steps, so it must be gone from the window and not just
    // empty.
    EXPECT_FALSE(view.find(QStringLiteral("issue-report-steps")));
    view.click(view.find(QStringLiteral("issue-report-diagnostics")));
    QuickViewWindow::settle();
    EXPECT_TRUE(s.report.includeDiagnostics());
    EXPECT_TRUE(view.find(QStringLiteral("issue-report-diagnostics-preview")));

    // The delete row asks first; cancelling keeps every summary.
    QObject *sheet = view.root()->findChild<QObject *>(QStringLiteral("diagnostics-delete-confirmation"));
    // The waits below read properties through this pointer, so the test has to stop here if it is
    // null.
    ASSERT_TRUE(sheet);
    view.click(view.find(QStringLiteral("diagnostics-delete-row")));
    // The sheet opens and closes over time, so its state is polled rather than read once. Escape
    // must not be pressed before it is open.
    EXPECT_TRUE(QTest::qWaitFor([sheet] { return sheet->property("opened").toBool(); }));
    EXPECT_TRUE(view.save(QStringLiteral("support-delete-confirmation.png")));
    QTest::keyClick(&view.window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([sheet] { return !sheet->property("visible").toBool(); }));
    EXPECT_EQ(s.store.count(), 3);
    // Asked a second time: having cancelled once must not keep the sheet from opening again.
    view.click(view.find(QStringLiteral("diagnostics-delete-row")));
    EXPECT_TRUE(QTest::qWaitFor([sheet] { return sheet->property("opened").toBool(); }));
    view.click(view.find(QStringLiteral("confirmAction")));
    QuickViewWindow::settle();
    // Confirming starts file work. The first wait lets the click arrive, this one lets the work
    // end, and the next brings the result back to the store and the page before the count is read.
    s.store.waitForFileWork();
    QuickViewWindow::settle();
    EXPECT_EQ(s.store.count(), 0);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The message takes the keyboard as the form opens, and each text area takes a click anywhere
// in its box, below its first line too.
TEST(SupportView, TheReportsTextAreasTakeTheKeyboardAndAClickAnywhere)
{
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    Scene s;
    QuickViewWindow view = s.show({1440, 900});
    // Key presses reach the focused item only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view.window));
    QuickViewWindow::settle();
    // Nothing has been clicked before this, so the text can only arrive if the form took the focus
    // by itself.
    typeInto(view.window, QStringLiteral("Export does nothing"));
    QuickViewWindow::settle();
    EXPECT_EQ(s.report.message(), QStringLiteral("Export does nothing"));

    // The message comes last on purpose: the focus it is left with is where the "!" below must
    // land.
    for (const char *name : {"issue-report-steps", "issue-report-message"}) {
        QQuickItem *box = view.find(QString::fromLatin1(name));
        ASSERT_TRUE(box) << name;
        // The points to click come from the box's size and position, which mean nothing until the
        // layout is done.
        ASSERT_TRUE(fenlark::testing::waitForLayout(view.window, box));
        // One click just above the bottom edge and one a third of the way up; with little or no
        // text, both fall below the first line.
        for (const qreal fromBottom : {4.0, box->height() / 3}) {
            const QPointF point = box->mapToScene(QPointF(box->width() / 2, box->height() - fromBottom));
            QTest::mouseClick(&view.window, Qt::LeftButton, {}, point.toPoint());
            QuickViewWindow::settle();
            QQuickItem *focused = view.window.activeFocusItem();
            ASSERT_TRUE(focused) << name;
            // The class is checked by name because its C++ type is private to Qt Quick. Being
            // inside this box matters as well, since the other text area would pass the first
            // half.
            EXPECT_TRUE(focused->inherits("QQuickTextEdit") && box->isAncestorOf(focused)) << name << " " << fromBottom;
        }
    }
    // A click below the text puts the cursor at its end, so the character is appended and the
    // earlier text is kept.
    typeInto(view.window, QStringLiteral("!"));
    QuickViewWindow::settle();
    EXPECT_EQ(s.report.message(), QStringLiteral("Export does nothing!"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::support
