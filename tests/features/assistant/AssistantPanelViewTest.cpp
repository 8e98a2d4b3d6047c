// The assistant panel in a shown window over the store on a fake client: what it shows for each
// status, a reply with its parts, a send, the sub-views, and renders of them in light and dark at
// two sizes, left in the build folder to be looked at.
#include "AssistantTestBench.h"

#include "features/assistant/AssistantFeature.h"
#include "features/assistant/page/AssistantPanelModel.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SlideOverPresenter.h"
#include "shell/ToastActivity.h"
#include "support/FakeHouseholdAccess.h"
#include "support/MotionOn.h"
#include "support/QuickViewWindow.h"
#include "support/StateWait.h"
#include "support/ViewWarnings.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace fenlark::shell {
namespace panelview {

using Environment = fenlark::testing::QuickViewEnvironment;
using testing::AssistantBench;
using testing::AssistantShell;
using fenlark::testing::MotionOn;

// Nine items, so nine rows, with one case for most of what a reply can carry. The reply's own text
// is just "x" while its segments hold the real words, which makes it visible in the renders if the
// wrong one of the two is drawn. One list line contains markup and an ampersand, to be looked at
// as well.
const std::string kReply =
    R"({"threadId":"t1","items":[)"
    R"({"kind":"message","id":"u1","role":"user","text":"How much did I spend on groceries last month?"},)"
    R"({"kind":"message","id":"a1","role":"assistant","text":"x","steps":["Read February","Summed Groceries"],)"
    R"("suggestions":["And dining?","Compare with January"],"segments":[)"
    R"({"kind":"text","text":"You spent **$412.50** on "},)"
    R"({"kind":"entity","entity":"category","id":"c1","label":"Groceries","path":"/categories/c1","color":"#22C55E"},)"
    R"({"kind":"text","text":" in February, 8% less than January.\n\n- Costco: $180.20\n- Safeway: $95.10\n- <b>Trader Joe's</b> & co: $61"}]},)"
    R"({"kind":"chart","id":"ch1","title":"Groceries by month","subtitle":"Last 6 months","chartType":"bar","series":[)"
    R"({"name":"Spent","points":[{"label":"Sep","value":380},{"label":"Oct","value":455},{"label":"Nov","value":402},)"
    R"({"label":"Dec","value":510},{"label":"Jan","value":448},{"label":"Feb","value":412.5}]},)"
    R"({"name":"Budget","points":[{"label":"Sep","value":450},{"label":"Oct","value":450},{"label":"Nov","value":450},)"
    R"({"label":"Dec","value":450},{"label":"Jan","value":450},{"label":"Feb","value":450}]}]},)"
    R"({"kind":"table","id":"tb1","title":"February against budgets","columns":[{"label":"Category","role":"primary"},)"
    R"({"label":"Spent","role":"value"},{"label":"Budget","role":"detail"}],"rows":[)"
    R"({"cells":["Groceries","$412.50","of $450"],"path":"/categories/c1"},{"cells":["Dining","$220.00","of $200"]}]},)"
    R"({"kind":"proposal","id":"p1","status":"pending","summary":"Re-file 2 transactions from Needs review",)"
    R"("rows":[{"transactionId":"x1","date":"2025-03-02","merchant":"Shell","amount":-40,"fromCategory":"Dining","toCategory":"Gas"},)"
    R"({"transactionId":"x2","date":"2025-03-03","merchant":"Costco","amount":-120.5,"fromCategory":"Groceries","toCategory":"Groceries"}],)"
    R"("budgetRows":[{"categoryId":"c2","category":"Dining","scope":"personal","month":"2025-03","to":250}]},)"
    R"({"kind":"proposal","id":"p2","status":"applied","appliedVia":"auto","summary":"Named a bill","undoable":true,"undoableUntil":4102444800000},)"
    R"({"kind":"reminder","id":"r1","text":"Set up next month's budgets","when":"Apr 1, 9:00 AM","status":"scheduled"},)"
    R"({"kind":"reminder","id":"r2","text":"Pay the rent","when":"Mar 1","status":"sent"},)"
    R"({"kind":"link","id":"l1","label":"Open Needs review","path":"/review"})"
    R"(]})";

// Joins the shell with its services to a real window that shows it. The order of the bases
// matters: AssistantShell is built first, so shell exists when it is handed to the window, and it
// is destroyed last, after the views that read it.
class PanelWindow : public AssistantShell, public fenlark::testing::QuickViewWindow
{
public:
    PanelWindow(AssistantBench &bench, QSize size)
        : AssistantShell(bench)
        , QuickViewWindow(R"(
            import QtQuick
            import Fenlark.Shell
            WindowShellView { animates: false }
        )",
                          {{QStringLiteral("shell"), QVariant::fromValue(shell.get())}}, size,
                          QStringLiteral(ASSISTANT_RENDER_DIR))
    {
        settle();
    }
    // The transcript's list lays its rows out when the window polishes, before it draws.
    void settle()
    {
        // Settling once brings the bindings up to date, the polish makes the list create and place
        // its rows, and the second settle handles what those rows queued. Looking for a row after
        // the first step alone could miss it. The wait for the polish is bounded, so a window that
        // never polishes fails the expectation instead of hanging.
        QuickViewWindow::settle();
        EXPECT_TRUE(QQuickTest::qWaitForPolish(&window));
        QuickViewWindow::settle();
    }
    void openPanel(AssistantBench &bench)
    {
        // Opens the panel through the slide-over, with the store's own panel kind and a page name.
        // The tests therefore cover the real creation and release of the panel's model and not one
        // they made themselves.
        slideOver.present(SlideOverRoute::fromPage(bench.store.panelKind(), QStringLiteral("categories")));
        settle();
    }
    bool save(const QString &name)
    {
        // A grab that gives no image counts as a failure, as does a file that cannot be written;
        // callers must check the result.
        const QImage image = window.grabWindow();
        return !image.isNull() && image.save(QStringLiteral(ASSISTANT_RENDER_DIR "/") + name, "PNG");
    }
    assistant::AssistantPanelModel *panelModel() const
    {
        // Finds the model through the view that shows it. It is null when the panel is not open or
        // holds another type, and the pointer is good only while the panel lives, so tests that
        // close the panel keep it in a QPointer.
        QQuickItem *panel = findAny(QStringLiteral("intelligencePanel"));
        return panel ? qobject_cast<assistant::AssistantPanelModel *>(panel->property("panel").value<QObject *>()) : nullptr;
    }
};

// Walks one window through several states in turn, so it covers the changes between them and not
// just each state drawn from fresh.
TEST(AssistantPanelView, ShowsWhatTheStatusAllowsAndAReplyWithItsParts)
{
    AssistantBench b;
    b.store.selectThread(QStringLiteral("t1"));
    PanelWindow w(b, QSize(1440, 900));
    ASSERT_TRUE(w.root());
    w.openPanel(b);
    ASSERT_TRUE(w.findAny(QStringLiteral("intelligencePanel")));
    // No status has been sent yet, so the panel must show that it is loading and not an empty
    // conversation.
    EXPECT_TRUE(w.findAny(QStringLiteral("intelligenceLoading")));
    // Unavailable comes first on purpose: the panel has to recover from it when a ready status
    // follows.
    b.status("unavailable");
    w.settle();
    b.status("ready");
    w.settle();
    b.s.send("intelligence/chat:getConversation", kReply);
    w.settle();
    EXPECT_TRUE(w.findAny(QStringLiteral("intelligenceTable")));
    EXPECT_TRUE(w.findAny(QStringLiteral("intelligenceApply")));
    // This feed replaces the full reply with a bare question and a live part, so the chart, table
    // and cards must give way to the live steps in the same transcript.
    b.s.send("intelligence/chat:getConversation",
             R"({"threadId":"t1","items":[{"kind":"message","id":"u1","role":"user","text":"Where could we cut back?"}],)"
             R"("live":{"steps":["Read the last 3 months","Compared categories"],"activity":"Writing"}})");
    w.settle();
    QQuickItem *live = w.findAny(QStringLiteral("intelligenceLiveSteps"));
    ASSERT_TRUE(live);
    EXPECT_TRUE(live->isVisible());
    // Being visible is not enough: a row laid out with no height would pass the line above and
    // still show nothing.
    EXPECT_GT(live->height(), 0);

}

// The backend offers changes, but a household viewer's cards offer no Apply; a member who
// writes gets it back.
TEST(AssistantPanelView, AViewerIsOfferedNoApply)
{
    AssistantBench b;
    // Starts as read-only. The card has to combine this with what the status allows, since either
    // one can rule Apply out.
    fenlark::testing::FakeHouseholdAccess access(true);
    b.store.followAccess(&access);
    b.store.selectThread(QStringLiteral("t1"));
    PanelWindow w(b, QSize(1440, 900));
    ASSERT_TRUE(w.root());
    w.openPanel(b);
    b.status("ready");
    b.s.send("intelligence/chat:getConversation", kReply);
    w.settle();
    // Proves that the reply is drawn. Without this, a transcript that showed nothing at all would
    // also pass as offering no Apply.
    ASSERT_TRUE(w.findAny(QStringLiteral("intelligenceTable")));
    // Counts as offered only when the button exists, is visible and is enabled, so the view is
    // free to withhold it in any of these ways.
    const auto offered = [&] {
        QQuickItem *apply = w.findAny(QStringLiteral("intelligenceApply"));
        return apply && apply->isVisible() && apply->isEnabled();
    };
    EXPECT_FALSE(offered()) << "for a viewer";
    // Only the access changes here; no new status or conversation is sent. The cards already on
    // screen must notice it by themselves.
    access.setReadOnly(false);
    w.settle();
    EXPECT_TRUE(offered()) << "for a member who writes";
}

// A sub-view left fades out where it stands, drawn from its model until the fade is over; then
// the view lets its model go and the conversation is back (motion is instant here, so the fade
// ends at once).
TEST(AssistantPanelView, ASubviewLeftFadesOutBeforeItsModelGoes)
{
    Environment::get();
    // Declared before the bench and the window so that it is already watching while they are built
    // and while the first views load.
    const fenlark::testing::ViewWarnings warnings;
    AssistantBench b;
    b.store.selectThread(QStringLiteral("t1"));
    PanelWindow w(b, QSize(1440, 900));
    w.openPanel(b);
    b.status("ready");
    b.s.send("intelligence/chat:getConversation", kReply);
    w.settle();
    assistant::AssistantPanelModel *panel = w.panelModel();
    ASSERT_TRUE(panel);
    panel->showSubview(assistant::assistantpanel::Subview::History);
    w.settle();
    QQuickItem *history = w.findAny(QStringLiteral("intelligenceHistory"));
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->isVisible());
    panel->showSubview(assistant::assistantpanel::Subview::NoSubview);
    w.settle();
    // The null shows that the view itself reported the end of its fade: nothing in this test calls
    // subviewLeft, so a view that forgot to would leave the model in place.
    EXPECT_EQ(panel->history(), nullptr);
    EXPECT_FALSE(history->isVisible());
    QQuickItem *transcript = w.findAny(QStringLiteral("intelligenceTranscript"));
    ASSERT_TRUE(transcript);
    EXPECT_TRUE(transcript->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The panel's models go after its views: a row's chart, table, card and rating, and the panel
// itself, are still there while the lists let go of the rows that show them.
TEST(AssistantPanelView, ClosingThePanelLeavesNoViewReadingAGoneModel)
{
    Environment::get(); // made before the log is watched
    const fenlark::testing::ViewWarnings warnings;
    AssistantBench b;
    b.store.selectThread(QStringLiteral("t1"));
    PanelWindow w(b, QSize(1440, 900));
    w.openPanel(b);
    b.status("ready");
    b.s.send("intelligence/chat:getConversation", kReply);
    w.settle();
    // These are the rows that hold models of their own. If one were missing, the test would close
    // a panel without the case it is meant to cover and pass for nothing.
    for (const char *part : {"intelligenceChart", "intelligenceTable", "intelligenceCard", "intelligenceThumbsUp"})
        ASSERT_TRUE(w.findAny(QString::fromLatin1(part))) << part;
    w.slideOver.close();
    // Objects released with deleteLater go only when their DeferredDelete events are delivered,
    // which the loop does by hand. One deletion can queue the next, as a list lets go of its rows
    // and those of their children, so it takes several rounds.
    for (int i = 0; i < 5; ++i) {
        w.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(w.findAny(QStringLiteral("intelligencePanel")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Closed while it answers, on a busy machine: the panel's model may go (its release is timed)
// before the event loop has taken down the rows and starters its views let go. Those must read
// neither the model nor the views gone before them.
TEST(AssistantPanelView, ClosingThePanelWhileItAnswersLeavesNothingInTheLog)
{
    Environment::get();
    const fenlark::testing::ViewWarnings warnings;
    AssistantBench b;
    b.store.selectThread(QStringLiteral("t1"));
    PanelWindow w(b, QSize(1440, 900));
    w.openPanel(b);
    b.status("ready");
    b.s.send("intelligence/chat:getConversation", kReply);
    w.settle();
    // A QPointer, because the model may be destroyed by its normal release or by the delete below;
    // the loop has to know which happened to avoid deleting it twice.
    QPointer<assistant::AssistantPanelModel> panel = w.panelModel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(w.findAny(QStringLiteral("intelligenceThumbsUp")));
    panel->send(QStringLiteral("And dining?"));
    w.settle();
    // Makes sure that the panel closes in the middle of an answer. The answer is sent only after
    // the close, so it reaches the store when the views are already going.
    ASSERT_TRUE(b.store.isResponding());
    w.slideOver.close();
    b.s.reply("intelligence/chat:send", R"("ok")");
    for (int i = 0; i < 5; ++i) {
        w.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The panel's view is gone, and its model goes now, ahead of what the lists let go.
        if (panel && !w.findAny(QStringLiteral("intelligencePanel")))
            delete panel.data();
    }
    EXPECT_TRUE(panel.isNull()) << "the view never went";
    EXPECT_FALSE(b.store.isResponding());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// A conversation of `turns` questions, each answered, and then `tail` (items of its own).
std::string longThread(const char *thread, int turns, const std::string &tail = {})
{
    // The ids run from q0 and r0, so 12 turns end at q11 and r11 and a tail can go on with q12.
    // The tail is pasted in as it is, so it must begin with a comma. A longer thread starts with
    // the same items as a shorter one, which makes sending it look like new turns joining the old.
    std::string json = std::string(R"({"threadId":")") + thread + R"(","items":[)";
    for (int i = 0; i < turns; ++i) {
        const std::string n = std::to_string(i);
        json += (i ? "," : "") + std::string(R"({"kind":"message","id":"q)") + n + R"(","role":"user","text":"Question )" + n +
                R"("},{"kind":"message","id":"r)" + n + R"(","role":"assistant","text":"Answer )" + n +
                R"( over a few words, so that the row takes a line or two of the panel."})";
    }
    return json + tail + "]}";
}

double bottomOf(QQuickItem *transcript)
{
    // The scroll position at which the last row touches the lower edge: content of 2000 in a view
    // of 700 gives 1300. Content shorter than the view gives 0 and not a negative place.
    return std::max(0.0, transcript->property("contentHeight").toDouble() - transcript->height());
}

// The rows of a thread left fade out while moving down where they stood and then go; the next
// thread's rows come in whole, and the transcript still follows its newest content unless the
// user has moved away from it.
TEST(AssistantPanelView, RowsOfAThreadLeftFadeOutAndTheTranscriptStillFollowsItsBottom)
{
    Environment::get();
    const fenlark::testing::ViewWarnings warnings;
    AssistantBench b;
    b.store.selectThread(QStringLiteral("t1"));
    PanelWindow w(b, QSize(1440, 900));
    w.openPanel(b);
    b.status("ready");
    b.s.send("intelligence/chat:getConversation", kReply);
    w.settle();
    QQuickItem *transcript = w.findAny(QStringLiteral("intelligenceTranscript"));
    ASSERT_TRUE(transcript);
    assistant::AssistantPanelModel *panel = w.panelModel();
    ASSERT_TRUE(panel);

    // How far out each leaving row was when it was last seen.
    std::map<QString, double> away;
    // QPointers, so that each row can be seen to be destroyed and not merely hidden once it has
    // faded.
    std::vector<QPointer<QQuickItem>> leaving;
    // The ids of all nine items in kReply, in order. The rows carry them in their object names,
    // which is how each is found here.
    const auto keys = {"u1", "a1", "ch1", "tb1", "p1", "p2", "r1", "r2", "l1"};
    for (const char *key : keys) {
        QQuickItem *row = w.findAny(QStringLiteral("intelligenceRow-") + QString::fromLatin1(key));
        ASSERT_TRUE(row) << key;
        // The starting point for the fade: a row that was already partly transparent would make
        // the later check of how far it went mean less.
        EXPECT_EQ(row->opacity(), 1.0) << key;
        // The row's opacity follows how far out it is.
        QObject::connect(row, &QQuickItem::opacityChanged, row,
                         [row, name = QString::fromLatin1(key), &away] { away[name] = row->property("away").toDouble(); });
        leaving.emplace_back(row);
    }

    // Thread t2 has no feed yet, so the old rows leave while nothing takes their place and the
    // empty state shows.
    b.store.selectThread(QStringLiteral("t2"));
    for (int i = 0; i < 5; ++i) {
        w.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const QPointer<QQuickItem> &row : leaving)
        EXPECT_TRUE(row.isNull()) << "a row left stays after its fade";
    // The map holds the last value seen before each row was destroyed. A row that went without any
    // fade has no entry and reads as 0, so it fails here as well.
    for (const char *key : keys)
        EXPECT_EQ(away[QString::fromLatin1(key)], 1.0) << key << ": it went before it had faded out";
    EXPECT_TRUE(w.find(QStringLiteral("intelligenceEmptyState"))) << "the thread not yet here";

    // The next thread, longer than the panel, ending with the user's question: its bottom shows.
    b.s.send("intelligence/chat:getConversation", longThread("t2", 12, R"(,{"kind":"message","id":"q12","role":"user","text":"And now?"})"));
    w.settle();
    QQuickItem *question = w.findAny(QStringLiteral("intelligenceRow-q12"));
    ASSERT_TRUE(question);
    EXPECT_EQ(question->opacity(), 1.0) << "a row come in is fully shown";
    // If the thread fitted the panel, its bottom would be at 0 and the next check would hold
    // without any following at all.
    ASSERT_GT(bottomOf(transcript), 0) << "the thread fits the panel: nothing to follow";
    EXPECT_DOUBLE_EQ(transcript->property("contentY").toDouble(), bottomOf(transcript));

    // Its answer arrives, longer than the panel: the transcript brings the answer's top to its
    // top, so that it is read from its beginning.
    std::string longAnswer;
    // Forty lines are meant to make the answer taller than the transcript, which is asserted
    // below. The doubled backslash puts an escaped line break into the JSON, since a raw one would
    // not be allowed inside its string.
    for (int i = 0; i < 40; ++i)
        longAnswer += "- Line " + std::to_string(i) + " of a long answer\\n";
    const std::string answered = R"(,{"kind":"message","id":"q12","role":"user","text":"And now?"},)"
                                 R"({"kind":"message","id":"r12","role":"assistant","text":")" + longAnswer + R"("})";
    b.s.send("intelligence/chat:getConversation", longThread("t2", 12, answered));
    w.settle();
    QQuickItem *answer = w.findAny(QStringLiteral("intelligenceRow-r12"));
    ASSERT_TRUE(answer);
    // The rule under test applies to an answer that does not fit. With a short one, its top and
    // the thread's bottom could both be in view and the place would prove nothing.
    ASSERT_GT(answer->height(), transcript->height());
    auto *content = transcript->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(content);
    // The row's top is mapped into the content item, whose coordinates are those of contentY, so
    // the two numbers can be compared directly. Half a pixel is left for rounding.
    EXPECT_NEAR(transcript->property("contentY").toDouble(), answer->mapToItem(content, QPointF(0, 0)).y(), 0.5);

    // Moved away by the user: new content leaves the place alone.
    transcript->setProperty("contentY", 0);
    // Setting contentY is no gesture, so the model is told by hand that the user has left the
    // bottom. Without this it would still take the transcript to be following and would move it
    // when the next item arrives.
    panel->scrolled(false, true);
    w.settle();
    b.s.send("intelligence/chat:getConversation",
             longThread("t2", 12, answered + R"(,{"kind":"link","id":"l2","label":"Open Needs review","path":"/review"})"));
    w.settle();
    // Checks that the new row has really come in before its lack of effect is judged; otherwise an
    // unchanged place would say nothing.
    ASSERT_TRUE(w.findAny(QStringLiteral("intelligenceRow-l2")));
    EXPECT_EQ(transcript->property("contentY").toDouble(), 0.0);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

using fenlark::testing::waitUntil;

// With motion on, the transcript glides to new content instead of jumping there, a wheel or a
// drag of the user's stops a glide where it is, and the live row and the slow note fade in and
// out, the live row as it last stood.
TEST(AssistantPanelView, TheTranscriptGlidesToNewContentAndItsNotesFade)
{
    Environment::get();
    const fenlark::testing::ViewWarnings warnings;
    AssistantBench b;
    b.store.selectThread(QStringLiteral("t1"));
    PanelWindow w(b, QSize(1440, 900));
    w.openPanel(b);
    b.status("ready");
    b.s.send("intelligence/chat:getConversation", longThread("t1", 12));
    w.settle();
    QQuickItem *transcript = w.findAny(QStringLiteral("intelligenceTranscript"));
    ASSERT_TRUE(transcript);
    auto *content = transcript->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(content);
    // The animation object itself is needed, since the position alone cannot tell a running glide
    // from one that was stopped halfway.
    auto *glide = transcript->findChild<QObject *>(QStringLiteral("intelligenceTranscriptGlide"));
    ASSERT_TRUE(glide);
    ASSERT_GT(bottomOf(transcript), 0);
    ASSERT_DOUBLE_EQ(transcript->property("contentY").toDouble(), bottomOf(transcript));
    // Turned on only after the thread is laid out at its bottom, so the starting place is reached
    // at once and the glides measured below are the ones caused by new turns. It stays on to the
    // end of the test.
    const MotionOn motion;
    const auto at = [&] { return transcript->property("contentY").toDouble(); };

    // Two more turns: the transcript passes through places between the old bottom and the new.
    std::vector<double> passed;
    // A scrolled list moves its content item, so this fires at each step of a glide and records
    // every place passed on the way.
    const QMetaObject::Connection track =
        QObject::connect(content, &QQuickItem::yChanged, content, [&] { passed.push_back(at()); });
    const double from = at();
    b.s.send("intelligence/chat:getConversation", longThread("t1", 14));
    w.settle();
    ASSERT_GT(bottomOf(transcript), from);
    ASSERT_TRUE(waitUntil([&] { return std::abs(at() - bottomOf(transcript)) < 0.5; })) << "it reaches the new bottom";
    // Stops the recording before the later parts of the test move the transcript again.
    QObject::disconnect(track);
    const double to = bottomOf(transcript);
    // A place more than a pixel away from both ends can only be passed by moving through it. A
    // jump would record nothing between the old bottom and the new.
    EXPECT_TRUE(std::any_of(passed.begin(), passed.end(), [&](double y) { return y > from + 1 && y < to - 1; }))
        << "it jumped to the new bottom";

    // The user wheels up while a glide runs: the glide stops, and the transcript stays off the bottom.
    b.s.send("intelligence/chat:getConversation", longThread("t1", 16));
    // Waits for the glide without settling first, so that it is caught while it runs; settling
    // here could let it finish before the wheel arrives.
    ASSERT_TRUE(waitUntil([&] { return glide->property("running").toBool(); }));
    const QPointF centre = transcript->mapToScene(QPointF(transcript->width() / 2, transcript->height() / 2));
    // One notch of an ordinary wheel: an angle of 120 upwards, with no pixel distance and no
    // scroll phase. It is sent to the window, so it finds the transcript by position as a real one
    // would.
    QWheelEvent wheel(centre, w.window.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&w.window, &wheel);
    // Checked right after the event with no waiting in between: the wheel must stop the glide at
    // once and not leave it to run out.
    EXPECT_FALSE(glide->property("running").toBool()) << "the glide went on under the user's wheel";
    // What would take it back is a glide of its own, started a turn after the wheel's scroll has
    // come to rest: the queued turns run before each look.
    const auto atRest = [&] {
        w.settle();
        return !transcript->property("moving").toBool() && !glide->property("running").toBool() && fenlark::testing::isLaidOut(w.window);
    };
    ASSERT_TRUE(waitUntil(atRest));
    EXPECT_LT(at(), bottomOf(transcript) - 1) << "the transcript went back to the bottom";

    // Back at the bottom, the user drags while a glide runs: the same.
    transcript->setProperty("contentY", bottomOf(transcript));
    // Puts the model back into following after the wheel took it away. Both are needed: the
    // position alone would not make the next turns start a glide.
    w.panelModel()->scrolled(true, true);
    b.s.send("intelligence/chat:getConversation", longThread("t1", 18));
    ASSERT_TRUE(waitUntil([&] { return glide->property("running").toBool(); }));
    // Held in the side margin: a drag over text selects it instead.
    const QPoint grip = transcript->mapToScene(QPointF(4, transcript->height() / 2)).toPoint();
    // Pressed and then moved in small steps with 16 milliseconds between them, 60 pixels down in
    // all, because one big move might not be taken for a drag. Pulling down shows earlier content,
    // away from the bottom.
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, grip);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&w.window, grip + QPoint(0, 15 * step), 16);
    EXPECT_FALSE(glide->property("running").toBool()) << "the glide went on under the user's drag";
    EXPECT_TRUE(transcript->property("moving").toBool()) << "the drag did not reach the transcript";
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, 60), 16);
    ASSERT_TRUE(waitUntil(atRest));
    EXPECT_LT(at(), bottomOf(transcript) - 1) << "the transcript went back to the bottom";

    // The live row comes and goes, and the slow note with it, each through a fade.
    std::vector<double> liveFade, noteFade;
    // Both items are looked up before anything is live. They exist while hidden, so the watchers
    // below are in place from the first step of the fade in.
    QQuickItem *live = w.findAny(QStringLiteral("intelligenceLiveSteps"));
    QQuickItem *note = w.findAny(QStringLiteral("intelligenceSlowNote"));
    ASSERT_TRUE(live && note);
    for (auto [item, seen] : {std::pair{live, &liveFade}, std::pair{note, &noteFade}})
        QObject::connect(item, &QQuickItem::opacityChanged, item, [item, seen] {
            // Keeps the values strictly between hidden and shown. An item that switches from 0 to
            // 1 in one step leaves its list empty, which is what the checks below look for.
            if (item->opacity() > 0 && item->opacity() < 1)
                seen->push_back(item->opacity());
        });
    b.s.send("intelligence/chat:getConversation",
             R"({"threadId":"t1","items":[],"live":{"steps":["Read March","Sum it"],"activity":"Adding up"}})");
    w.settle();
    ASSERT_TRUE(waitUntil([&] { return live->opacity() == 1.0; }));
    // Runs the wait for the slow note without waiting for it. The live row has to be up first,
    // since its reply is what the timer was started for.
    w.timers.fire();
    w.settle();
    ASSERT_TRUE(waitUntil([&] { return note->opacity() == 1.0; }));
    EXPECT_FALSE(liveFade.empty()) << "the live row came in at once";
    EXPECT_FALSE(noteFade.empty()) << "the slow note came in at once";
    // Emptied so that the values from the fade in cannot stand in for a missing fade out.
    liveFade.clear();
    noteFade.clear();
    // It fades out as it stood, its steps still there.
    const double liveHeight = live->height();
    std::vector<double> fadingHeights;
    QObject::connect(live, &QQuickItem::opacityChanged, live, [&] {
        if (live->opacity() > 0 && live->opacity() < 1)
            fadingHeights.push_back(live->height());
    });
    b.s.send("intelligence/chat:getConversation", R"({"threadId":"t1","items":[]})");
    w.settle();
    ASSERT_TRUE(waitUntil([&] { return !live->isVisible() && !note->isVisible(); }));
    EXPECT_FALSE(liveFade.empty()) << "the live row went at once";
    EXPECT_FALSE(noteFade.empty()) << "the slow note went at once";
    // all_of is true for an empty list, but the heights are recorded under the same condition as
    // liveFade, and that was just shown not to be empty.
    EXPECT_TRUE(std::all_of(fadingHeights.begin(), fadingHeights.end(), [&](double h) { return h == liveHeight; }))
        << "the live row shrank while it faded out";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The introduction: the shown page's dot is the long one, Back shows from the second page to
// the last, a page change brings the new page in (at once when motion is reduced), clears a
// failed turn-on, and a moment later puts the focus on the new page's heading.
TEST(AssistantPanelView, TheIntroductionPagesBackToTheLastPageAndFocusesEachHeading)
{
    Environment::get();
    const fenlark::testing::ViewWarnings warnings;
    AssistantBench b;
    PanelWindow w(b, QSize(1440, 900));
    w.openPanel(b);
    b.status("consent_required");
    w.settle();
    QQuickItem *view = w.find(QStringLiteral("intelligenceOnboarding"));
    ASSERT_TRUE(view);
    assistant::AssistantOnboardingModel *intro = w.panelModel()->onboarding();
    // Covers both ways a part can be absent, as an item that was never made and as one that is
    // hidden.
    const auto shown = [&](const char *name) {
        QQuickItem *item = w.findAny(QString::fromLatin1(name));
        return item && item->isVisible();
    };
    // Gives -1 for a dot that does not exist, which no expected width can equal, so a missing dot
    // fails with a clear number.
    const auto dotWidth = [&](int i) {
        QQuickItem *dot = w.findAny(QStringLiteral("intelligenceOnboardingDot%1").arg(i));
        return dot ? dot->width() : -1;
    };
    EXPECT_EQ(dotWidth(0), 16);
    EXPECT_EQ(dotWidth(1), 6);
    EXPECT_FALSE(shown("intelligenceOnboardingBack"));
    // The arrow key goes to the window and not to a certain item, so this also checks that the
    // introduction gets the keys without being clicked first.
    QTest::keyClick(&w.window, Qt::Key_Right);
    w.settle();
    ASSERT_EQ(intro->index(), 1);
    EXPECT_EQ(dotWidth(0), 6);
    EXPECT_EQ(dotWidth(1), 16);
    EXPECT_TRUE(shown("intelligenceOnboardingBack"));
    EXPECT_TRUE(shown("intelligenceOnboardingSkip"));

    w.click(w.find(QStringLiteral("intelligenceOnboardingSkip")));
    w.settle();
    ASSERT_EQ(intro->index(), 4);
    EXPECT_TRUE(shown("intelligenceOnboardingBack")) << "the last page goes back too";
    EXPECT_FALSE(shown("intelligenceOnboardingSkip"));
    EXPECT_FALSE(shown("intelligenceOnboardingNext"));
    QQuickItem *turnOn = w.find(QStringLiteral("intelligenceTurnOn"));
    QQuickItem *back = w.find(QStringLiteral("intelligenceOnboardingBack"));
    ASSERT_TRUE(turnOn && back);
    // Measures from the left edge of Back to the right edge of the turn-on button. When that
    // equals the width of their parent, the two fill the row from side to side.
    EXPECT_NEAR(turnOn->mapToScene(QPointF(turnOn->width(), 0)).x() - back->mapToScene(QPointF(0, 0)).x(),
                turnOn->parentItem()->width(), 0.5) << "the turn-on button fills what Back leaves";
    // The heading takes the focus only when this timer runs, after the new page is in place;
    // asking for the focused item any earlier would find another.
    w.timers.fire(std::chrono::milliseconds(100));
    w.settle();
    QQuickItem *focused = w.window.activeFocusItem();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QStringLiteral("intelligenceOnboardingHeading"));
    // There may be more than one heading while pages change. Comparing the text with the model's
    // title shows that the focused one belongs to the page now shown.
    EXPECT_EQ(focused->property("text").toString(), intro->title());

    w.click(turnOn);
    b.s.pump();
    // The button is blocked while the consent call is on its way, so a second press cannot send
    // another. The refusal below ends that and shows the failure.
    EXPECT_FALSE(turnOn->isEnabled());
    EXPECT_DOUBLE_EQ(turnOn->opacity(), 0.6);
    b.s.refuse("intelligence/chat:setConsent", "boom");
    w.settle();
    EXPECT_TRUE(shown("intelligenceOnboardingFailure"));
    w.click(back);
    w.settle();
    EXPECT_FALSE(shown("intelligenceOnboardingFailure"));
    // Leaves and returns to the last page: back went from 4 to 3, and this key goes to 4 again.
    // The failure belongs to the earlier visit and must not be remembered.
    QTest::keyClick(&w.window, Qt::Key_Right);
    w.settle();
    EXPECT_FALSE(shown("intelligenceOnboardingFailure")) << "the failure came back with the page";

    // With motion, the page that comes fades in; with motion reduced it is there at once.
    const MotionOn motion;
    // Climbs from the heading to the nearest flickable above it, which is the page that fades.
    // Reading the heading's own opacity would not do, as an item does not take on its parent's
    // value.
    const auto comingOpacity = [&] {
        w.settle();
        QQuickItem *heading = w.findAny(QStringLiteral("intelligenceOnboardingHeading"));
        QQuickItem *page = heading;
        while (page && !page->inherits("QQuickFlickable"))
            page = page->parentItem();
        return page ? page->opacity() : -1;
    };
    intro->back();
    EXPECT_LT(comingOpacity(), 1) << "the page came in without its transition";
    // Set on the view while motion is still on for the rest, so the second page change shows that
    // this property alone is enough to drop the transition.
    view->setProperty("reduceMotion", true);
    intro->back();
    EXPECT_EQ(comingOpacity(), 1);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The composer's focus chip: "About: " and the item on one line, whose remove button answers a
// click 11 points outside its 22-point frame and says what it removes; the reply's link button
// spans the transcript on one line with its arrow at the end; Undo on a reminder waits for its
// cancel call.
TEST(AssistantPanelView, TheFocusChipLinkButtonAndReminderUndo)
{
    Environment::get();
    const fenlark::testing::ViewWarnings warnings;
    AssistantBench b;
    b.store.selectThread(QStringLiteral("t1"));
    PanelWindow w(b, QSize(960, 640));
    w.openPanel(b);
    b.status("ready");
    // One word of 200 letters has no place to wrap, so the label can keep to one line only by
    // being cut short.
    const std::string longLabel(200, 'w');
    b.s.send("intelligence/chat:getConversation",
             R"({"threadId":"t1","items":[{"kind":"message","id":"u1","role":"user","text":"Where?"},)"
             R"({"kind":"link","id":"l1","label":"Open )" + longLabel + R"(","path":"/review"},)"
             R"({"kind":"reminder","id":"r1","text":"Pay rent","when":"Apr 1","status":"scheduled"}]})");
    const QString item = QStringLiteral("Groceries and household supplies from the corner shop down the road, every week of the year");
    // Asked while the panel is open, unlike in a freshly opened one: the chip has to appear in a
    // composer that is already on screen.
    b.store.askAbout({assistant::AssistantFocus::Kind::Category, QStringLiteral("c1"), item});
    w.settle();

    QQuickItem *chip = w.find(QStringLiteral("intelligenceFocusChip"));
    QQuickItem *label = w.find(QStringLiteral("intelligenceFocusLabel"));
    QQuickItem *hit = w.findAny(QStringLiteral("intelligenceFocusRemoveHitArea"));
    QQuickItem *frame = w.find(QStringLiteral("intelligenceFocusRemove"));
    ASSERT_TRUE(chip && label && hit && frame);
    // Truncated and still one line: a label that wrapped would make the chip grow, and one that
    // ran on would push the remove button out.
    EXPECT_TRUE(label->property("truncated").toBool());
    EXPECT_EQ(label->property("lineCount").toInt(), 1);
    EXPECT_EQ(frame->width(), 22);
    // The frame of 22 and a margin of 11 on both sides make 22 + 2 * 11 = 44 for the area that
    // answers a click.
    EXPECT_EQ(hit->width(), 44);
    EXPECT_EQ(hit->height(), 44);
    // Asked of the hit area, since that is the part that acts as the button; its name includes the
    // whole item even though the label on screen is cut.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(hit);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->role(), QAccessible::Button);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Don't ask about ") + item);
    // Ten pixels to the right of the frame, at x = 32 from its left edge: outside what is drawn,
    // but inside the 11-pixel margin.
    const QPoint outside = frame->mapToScene(QPointF(frame->width() + 10, frame->height() / 2)).toPoint();
    QTest::mouseClick(&w.window, Qt::LeftButton, {}, outside);
    w.settle();
    EXPECT_FALSE(b.store.focus()) << "a click beside the glyph missed the button";

    QQuickItem *link = w.find(QStringLiteral("intelligenceLinkButton"));
    QQuickItem *linkLabel = w.find(QStringLiteral("intelligenceLinkLabel"));
    QQuickItem *arrow = w.find(QStringLiteral("intelligenceLinkArrow"));
    QQuickItem *transcriptRow = w.find(QStringLiteral("intelligenceRow-l1"));
    ASSERT_TRUE(link && linkLabel && arrow && transcriptRow);
    EXPECT_EQ(link->width(), transcriptRow->width());
    EXPECT_TRUE(linkLabel->property("truncated").toBool());
    EXPECT_EQ(linkLabel->property("lineCount").toInt(), 1);
    // The arrow ends 14 pixels before the button's right edge, however long the label is. The next
    // line makes sure that the label stops before the arrow and does not run under it.
    EXPECT_NEAR(arrow->x() + arrow->width(), link->width() - 14, 0.5);
    EXPECT_LE(linkLabel->x() + linkLabel->width(), arrow->x());

    QQuickItem *undo = w.find(QStringLiteral("intelligenceReminderUndo"));
    ASSERT_TRUE(undo);
    w.click(undo);
    b.s.pump();
    w.settle();
    EXPECT_FALSE(undo->isEnabled());
    // Clicks the disabled button while the first call is still waiting. The count of one below
    // shows that nothing more was sent.
    w.click(undo);
    b.s.pump();
    EXPECT_EQ(b.s.h.calls("intelligence/reminders:cancelReminder"), 1u);
    b.s.reply("intelligence/reminders:cancelReminder", "null");
    w.settle();
    EXPECT_TRUE(undo->isEnabled()) << "the chip keeps its scheduled look until the feed says otherwise";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The thinking row reads as its text; a new text fades in over the old one, which keeps its
// words while it fades out; with motion reduced the dots stand still and the text has no band.
TEST(AssistantPanelView, TheThinkingRowCrossFadesItsTextAndStandsStillWithMotionReduced)
{
    Environment::get();
    const fenlark::testing::ViewWarnings warnings;
    AssistantBench b;
    b.store.selectThread(QStringLiteral("t1"));
    PanelWindow w(b, QSize(1440, 900));
    w.openPanel(b);
    b.status("ready");
    // Sends a reply under way that has no steps yet. The activity is then the text of the thinking
    // row, whereas with steps the live steps would show instead.
    const auto live = [&](const char *activity) {
        b.s.send("intelligence/chat:getConversation",
                 std::string(R"({"threadId":"t1","items":[{"kind":"message","id":"u1","role":"user","text":"Where?"}],)")
                     + R"("live":{"steps":[],"activity":")" + activity + R"("}})");
        w.settle();
    };
    live("Reading March");
    QQuickItem *row = w.find(QStringLiteral("intelligenceThinkingRow"));
    QQuickItem *a = w.findAny(QStringLiteral("intelligenceThinkingTextA"));
    QQuickItem *bText = w.findAny(QStringLiteral("intelligenceThinkingTextB"));
    QQuickItem *dots = w.findAny(QStringLiteral("intelligenceThinkingDots"));
    ASSERT_TRUE(row && a && bText && dots);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(row);
    ASSERT_TRUE(spoken);
    // Assistive technology gets one name from the row, although there are two text items inside
    // it.
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Reading March"));
    // Of the two texts, the one shown (motion is instant here) and the other.
    QQuickItem *shown = a->opacity() == 1 ? a : bText, *other = shown == a ? bText : a;
    EXPECT_EQ(shown->property("text").toString(), QStringLiteral("Reading March"));
    // The spare text must be fully hidden, or the two would be drawn on top of each other between
    // changes.
    EXPECT_EQ(other->opacity(), 0);
    EXPECT_TRUE(shown->property("showsBand").toBool());

    {
        // Motion is on for this block alone, so the checks of the dots after it do not depend on a
        // fade still running.
        const MotionOn motion;
        live("Adding up");
        // The two texts take turns: the hidden one receives the new words and fades in. Putting
        // them into the one on screen would swap the words before the fade could begin.
        EXPECT_EQ(other->property("text").toString(), QStringLiteral("Adding up"));
        EXPECT_EQ(shown->property("text").toString(), QStringLiteral("Reading March")) << "the old text fades out as it was";
        EXPECT_LT(other->opacity(), 1) << "the new text came in without a fade";
        EXPECT_GT(shown->opacity(), 0) << "the old text went without a fade";
        // The spoken name changes at once and does not wait for the fade to end.
        EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Adding up"));
    }

    EXPECT_TRUE(dots->property("moving").toBool());
    const QPointF before = w.findAny(QStringLiteral("intelligenceThinkingDot0"))->position();
    // The property is set on each item by itself, since the dots and the two texts each decide on
    // their own motion.
    for (QQuickItem *item : {dots, a, bText})
        item->setProperty("reduceMotion", true);
    EXPECT_FALSE(dots->property("moving").toBool());
    EXPECT_FALSE(a->property("showsBand").toBool());
    // The same place as before motion was reduced: the dots are to rest where they belong and not
    // stop in the middle of a movement.
    EXPECT_EQ(w.findAny(QStringLiteral("intelligenceThinkingDot0"))->position(), before);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The user reads back with the mouse wheel over the transcript and with the page keys from the
// question field; the end of the thread is a page key away.
TEST(AssistantPanelView, TheWheelAndThePageKeysScrollTheTranscript)
{
    Environment::get();
    const fenlark::testing::ViewWarnings warnings;
    AssistantBench b;
    b.store.selectThread(QStringLiteral("t1"));
    PanelWindow w(b, QSize(1440, 900));
    w.openPanel(b);
    b.status("ready");
    b.s.send("intelligence/chat:getConversation", longThread("t1", 24));
    w.settle();
    QQuickItem *transcript = w.findAny(QStringLiteral("intelligenceTranscript"));
    ASSERT_TRUE(transcript);
    const auto at = [&] { return transcript->property("contentY").toDouble(); };
    const double bottom = bottomOf(transcript);
    // Content of more than three heights leaves room for a wheel step and a whole page upwards
    // without reaching the top, where the moves would be cut short.
    ASSERT_GT(bottom, 2 * transcript->height()) << "the thread is three pages long";
    ASSERT_DOUBLE_EQ(at(), bottom);

    const QPointF centre = transcript->mapToScene(QPointF(transcript->width() / 2, transcript->height() / 2));
    QWheelEvent wheel(centre, w.window.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&w.window, &wheel);
    // Waits for the scroll to come to rest as well as to have moved, because the place read next
    // is the base for judging the page key.
    ASSERT_TRUE(waitUntil([&] { return !transcript->property("moving").toBool() && at() < bottom - 1; })) << "the wheel did not move it";
    const double wheeled = at();

    QQuickItem *field = w.findAny(QStringLiteral("intelligenceComposerField"));
    ASSERT_TRUE(field);
    // The keys are sent while the question field has the focus, so it has to pass the page keys on
    // to the transcript and still keep the focus itself.
    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());
    QTest::keyClick(&w.window, Qt::Key_PageUp);
    w.settle();
    // At least half a page beyond where the wheel left it. This tells a page step from a line step
    // without fixing the exact distance.
    EXPECT_LT(at(), wheeled - transcript->height() / 2) << "PgUp did not move it a page";
    // Read back, new content leaves the place alone.
    const double read = at();
    b.s.send("intelligence/chat:getConversation", longThread("t1", 25));
    w.settle();
    // Here the reading back was done with real input, so it checks that the wheel and the keys
    // tell the model that the user has left the bottom.
    EXPECT_DOUBLE_EQ(at(), read) << "it went back to the bottom";
    EXPECT_TRUE(field->hasActiveFocus()) << "a reply come in took the focus from the question field";

    // More presses than the distance needs, so the last ones arrive at or near the end and must
    // stop there and not go past it.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&w.window, Qt::Key_PageDown);
    w.settle();
    EXPECT_NEAR(at(), bottomOf(transcript), 0.5) << "PgDn did not reach the end";
    EXPECT_TRUE(field->hasActiveFocus()) << "the page keys took the focus from the field";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Draws 16 states in two schemes and two sizes, 64 images in all. The images are for looking at;
// what the test itself checks is that each one can be drawn and saved and that the log stays
// quiet.
TEST(AssistantPanelView, RendersEveryStatePart)
{
    const fenlark::testing::ViewWarnings warnings;
    auto &theme = Environment::get().theme;
    for (const char *scheme : {"light", "dark"}) {
        theme.setPreference(QString::fromUtf8(scheme));
        for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
            // The tag keeps the four passes apart in the file names: the empty state in the first
            // pass is saved as assistant-panel-empty-light-1440x900.png.
            const QString tag = QStringLiteral("%1-%2x%3").arg(QString::fromUtf8(scheme)).arg(size.width()).arg(size.height());
            // Each image gets a store and window of its own, so no state can leak from one picture
            // into the next. An ASSERT in here leaves only this lambda, and the other states are
            // still drawn.
            const auto render = [&](const char *state, const std::function<void(AssistantBench &, PanelWindow &)> &setUp) {
                AssistantBench b;
                b.store.selectThread(QStringLiteral("t1"));
                PanelWindow w(b, size);
                ASSERT_TRUE(w.root());
                w.openPanel(b);
                setUp(b, w);
                w.settle();
                const QString name = QStringLiteral("assistant-panel-%1-%2.png").arg(QString::fromUtf8(state), tag);
                EXPECT_TRUE(w.save(name)) << name.toStdString();
            };
            render("empty", [](AssistantBench &b, PanelWindow &) {
                b.status("ready");
                b.s.send("intelligence/chat:getConversation", R"({"threadId":"t1","items":[]})");
            });
            render("reply", [](AssistantBench &b, PanelWindow &) {
                b.status("ready");
                b.s.send("intelligence/chat:getConversation", kReply);
            });
            render("reply-top", [](AssistantBench &b, PanelWindow &w) {
                b.status("ready");
                b.s.send("intelligence/chat:getConversation", kReply);
                // The reply has to be laid out before the transcript is moved to its top; set any
                // earlier, the place would be lost when the panel goes to the newest content.
                w.settle();
                if (QQuickItem *transcript = w.findAny(QStringLiteral("intelligenceTranscript")))
                    transcript->setProperty("contentY", 0);
            });
            render("history", [](AssistantBench &b, PanelWindow &w) {
                b.status("ready");
                w.settle();
                if (auto *panel = w.findAny(QStringLiteral("intelligencePanel"))) {
                    // Called by name, as the views do it. The list is answered after the settle,
                    // because the request for it goes out only once the history is shown.
                    QMetaObject::invokeMethod(panel->property("panel").value<QObject *>(), "toggleHistory");
                    w.settle();
                    b.s.h.answer("intelligence/chat:listThreads",
                                 R"([{"threadId":"t1","title":"Grocery spending this month","lastMessageAt":1741953600000,"preview":"You spent $412.50"},)"
                                 R"({"threadId":"t2","title":"Where could we cut back","lastMessageAt":1741000000000}])");
                }
            });
            render("live", [](AssistantBench &b, PanelWindow &w) {
                b.status("ready");
                b.s.send("intelligence/chat:getConversation",
                         R"({"threadId":"t1","items":[{"kind":"message","id":"u1","role":"user","text":"Where could we cut back?"}],)"
                         R"("live":{"steps":["Read the last 3 months","Compared categories"],"activity":"Writing"}})");
                // Runs the panel's pending timer, so that the picture has the slow note below the
                // live steps.
                w.timers.fire();
            });
            // Nothing is sent at all: without a status the panel stays in its loading state.
            render("loading", [](AssistantBench &, PanelWindow &) {});
            render("failed", [](AssistantBench &b, PanelWindow &) {
                b.status("ready");
                b.s.send("intelligence/chat:getConversation",
                         R"({"threadId":"t1","items":[{"kind":"message","id":"u1","role":"user","text":"Where could we cut back?"},)"
                         R"({"kind":"message","id":"a1","role":"assistant","text":"","failed":true}]})");
            });
            // A focus chip, the draft given back and the composer's notice after a busy refusal.
            render("busy", [](AssistantBench &b, PanelWindow &w) {
                b.status("ready");
                b.s.send("intelligence/chat:getConversation", kReply);
                w.settle();
                b.store.askAbout({assistant::AssistantFocus::Kind::Category, QStringLiteral("c1"), QStringLiteral("Groceries")});
                w.settle();
                // The question from askAbout is already in the draft, so sending needs no typing.
                // The pump lets the call go out, since there must be a request before it can be
                // refused.
                if (auto *panel = w.panelModel()) {
                    panel->sendDraft();
                    b.s.pump();
                    b.s.refuseWith("intelligence/chat:send", "INTELLIGENCE_BUSY", "Still answering.");
                }
            });
            const auto subview = [](assistant::assistantpanel::Subview which, const char *list, const char *json) {
                // Makes the set-up for one sub-view, to be run later inside render. The captures
                // are copies of an enum and of pointers to string literals, which last for the
                // whole program.
                return [which, list, json](AssistantBench &b, PanelWindow &w) {
                    b.status("ready");
                    b.s.send("intelligence/chat:getConversation", kReply);
                    w.settle();
                    if (auto *panel = w.panelModel()) {
                        panel->showSubview(which);
                        w.settle();
                        // The list is answered only after the sub-view is shown and has asked for
                        // it. About passes null, as it is drawn without an answer of its own.
                        if (list)
                            b.s.h.answer(list, json);
                    }
                };
            };
            using assistant::assistantpanel::Subview;
            render("reminders", subview(Subview::Reminders, "intelligence/reminders:listReminders",
                                        R"([{"reminderId":"r1","text":"Set up next month's budgets","when":"Apr 1, 9:00 AM"},)"
                                        R"({"reminderId":"r2","text":"Check the electricity bill","when":"Apr 15, 8:00 AM"}])"));
            render("reminders-empty", subview(Subview::Reminders, "intelligence/reminders:listReminders", "[]"));
            render("settings", subview(Subview::Settings, "intelligence/settings:getSettings", R"({"autoApply":"low","weeklyNote":true})"));
            render("about", subview(Subview::About, nullptr, nullptr));
            render("unavailable", [](AssistantBench &b, PanelWindow &) { b.status("unavailable"); });
            render("onboarding", [](AssistantBench &b, PanelWindow &) { b.status("consent_required"); });
            // The turn-on page after a failed turn-on.
            render("onboarding-last", [](AssistantBench &b, PanelWindow &w) {
                b.status("consent_required");
                w.settle();
                if (auto *panel = w.panelModel()) {
                    panel->onboarding()->skip();
                    panel->onboarding()->turnOn();
                    b.s.pump();
                    b.s.refuse("intelligence/chat:setConsent", "boom");
                }
            });
            render("limit", [](AssistantBench &b, PanelWindow &) {
                b.status("limit_reached");
                b.s.send("intelligence/chat:getConversation", R"({"threadId":"t1","items":[]})");
            });
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
    // The theme belongs to the shared environment and outlives this test, so it is put back to
    // light for the ones that follow.
    theme.setPreference(QStringLiteral("light"));
}

// Every chart kind, every card status and every reminder chip status in one reply.
const std::string kEveryPart =
    R"({"threadId":"t1","items":[)"
    R"({"kind":"message","id":"u1","role":"user","text":"Show me everything"},)"
    R"({"kind":"message","id":"a1","role":"assistant","text":"Here is every kind of part.","steps":["Read the months"]},)"
    R"({"kind":"chart","id":"c-hbar","title":"Where the money went","subtitle":"February","chartType":"hbar","series":[)"
    R"({"name":"Spent","points":[{"label":"Groceries","value":412.5},{"label":"Dining","value":220},{"label":"Gas","value":96.4}]}]},)"
    R"({"kind":"chart","id":"c-line","title":"Checking balance","subtitle":"","chartType":"line","series":[)"
    R"({"name":"This year","points":[{"label":"Jan","value":2400},{"label":"Feb","value":3100},{"label":"Mar","value":2750}]},)"
    R"({"name":"Last year","points":[{"label":"Jan","value":1900},{"label":"Feb","value":2300},{"label":"Mar","value":2600}]}]},)"
    R"({"kind":"chart","id":"c-stacked","title":"Needs and wants","subtitle":"Last 3 months","chartType":"stacked","series":[)"
    R"({"name":"Needs","points":[{"label":"Dec","value":1500},{"label":"Jan","value":1420},{"label":"Feb","value":1380}]},)"
    R"({"name":"Wants","points":[{"label":"Dec","value":620},{"label":"Jan","value":480},{"label":"Feb","value":515}]}]},)"
    R"({"kind":"chart","id":"c-bar","title":"Dining by month","subtitle":"","chartType":"bar","series":[)"
    R"({"name":"Spent","points":[{"label":"Dec","value":260},{"label":"Jan","value":198},{"label":"Feb","value":220}]}]},)"
    R"({"kind":"proposal","id":"p-pending","status":"pending","summary":"Re-file 1 transaction from Needs review",)"
    R"("rows":[{"transactionId":"x1","date":"2025-03-02","merchant":"Shell","amount":-40,"fromCategory":"Dining","toCategory":"Gas"}]},)"
    R"({"kind":"proposal","id":"p-applied","status":"applied","summary":"Re-filed 2 transactions","undoable":true,"undoableUntil":4102444800000},)"
    R"({"kind":"proposal","id":"p-auto","status":"applied","appliedVia":"auto","summary":"Named a bill"},)"
    R"({"kind":"proposal","id":"p-chat","status":"applied","appliedVia":"chat","summary":"Set the Dining budget to $250"},)"
    R"({"kind":"proposal","id":"p-undone","status":"undone","summary":"Re-filed 3 transactions","undoneAt":1741000000000},)"
    R"({"kind":"proposal","id":"p-dismissed","status":"dismissed","summary":"Re-file 4 transactions"},)"
    R"({"kind":"reminder","id":"r1","text":"Set up next month's budgets","when":"Apr 1, 9:00 AM","status":"scheduled"},)"
    R"({"kind":"reminder","id":"r2","text":"Pay the rent","when":"Mar 1","status":"sent"},)"
    R"({"kind":"reminder","id":"r3","text":"Call the bank","when":"Feb 20","status":"cancelled"})"
    R"(]})";

// The reply above drawn light and dark, the transcript a page at a time from its top, quietly.
TEST(AssistantPanelView, RendersEveryChartKindCardStatusAndReminderChip)
{
    auto &theme = Environment::get().theme;
    for (const char *scheme : {"light", "dark"}) {
        theme.setPreference(QString::fromUtf8(scheme));
        AssistantBench b;
        b.store.selectThread(QStringLiteral("t1"));
        PanelWindow w(b, QSize(1440, 900));
        ASSERT_TRUE(w.root());
        w.openPanel(b);
        // Started after the panel is open and anew for each scheme, so a warning is reported in
        // the pass that caused it and covers the drawing of the reply and not the start of the
        // window.
        const fenlark::testing::ViewWarnings warnings;
        b.status("ready");
        b.s.send("intelligence/chat:getConversation", kEveryPart);
        w.settle();
        QQuickItem *transcript = w.findAny(QStringLiteral("intelligenceTranscript"));
        ASSERT_TRUE(transcript);
        // Can be negative when the reply fits the panel. It is then treated as 0 when scrolling,
        // and the loop ends after one picture.
        const double end = transcript->property("contentHeight").toDouble() - transcript->height();
        int page = 0;
        // Moves on by 80 percent of the height, so neighbouring pictures overlap and no part is
        // seen only cut in two. With a height of 700 and an end at 1500 the places are 0, 560,
        // 1120 and then 1680, drawn at 1500: four pictures. The limit of 8 bounds the loop should
        // the content be far longer.
        for (double y = 0; page < 8; y += transcript->height() * 0.8, ++page) {
            transcript->setProperty("contentY", std::min(y, std::max(0.0, end)));
            w.settle();
            const QString name = QStringLiteral("assistant-parts-%1-%2.png").arg(QString::fromUtf8(scheme)).arg(page);
            EXPECT_TRUE(w.save(name)) << name.toStdString();
            // Tested after the picture is saved, so the last page, held at the very end of the
            // content, is still drawn.
            if (y >= end)
                break;
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
    }
    // Put back for the tests that run after this one in the same environment.
    theme.setPreference(QStringLiteral("light"));
}

} // namespace panelview
} // namespace fenlark::shell
