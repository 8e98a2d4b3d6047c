// The page's link panel, and the series form of the "editRecurringSeries" route with its link
// sheet, in a window over a live store on a fake client, light and dark, at the panel's width in
// a wide and a small window. The panel: its choices, its search, its empty texts, linking and the
// toast after a link. The form: loaded, with a list open, saving, refused, a paused series, and
// the link sheet with its confirmation and its failure. Driven: a row and the footer link from the
// panel; the form's link card, a row and "Link series" link from the form, which then closes.
// Escape closes the sheet first. No QML warning.
#include "support/ViewWarnings.h"
#include "../link/LinkFixtures.h"

#include "features/recurring/RecurringFeature.h"
#include "features/recurring/form/page/EditRecurringSeriesForm.h"
#include "features/recurring/form/page/RecurringSeriesForms.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SlideOverPresenter.h"
#include "features/recurring/link/page/RecurringLinkPanelModel.h"
#include "shell/SettingsToaster.h"
#include "shell/ToastActivity.h"
#include "shell/EscapeStack.h"
#include "support/FakeHouseholdAccess.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <memory>

namespace fenlark::recurring::testing {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// Sets up a store with answered data, puts a form or panel over it in a QML scene, and checks what
// is shown and what is sent. FormWindow and PanelWindow each own the store's fake client and lend
// pointers to their windows, so they are declared before the view in every test. Two tests work
// through tables: each entry brings the model into a state and names an item that must then be
// visible. The driven tests use clicks and keys and read the recorded merge request, the toaster
// and the close counts. As in real use, a request must be pumped out before it can be answered.
const QByteArray kFormScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Recurring

Rectangle {
    id: scene

    required property EditRecurringSeriesForm form
    required property EscapeStack escapeStack

    color: Theme.pageBackground

    EditRecurringSeriesView {
        anchors.right: parent.right
        width: 520
        height: parent.height
        form: scene.form
        escapeStack: scene.escapeStack
    }
}
)";

// Builds one transaction as JSON. Category is a whole object, inserted as it is, and no text is
// escaped.
std::string history(const std::string &id, const std::string &date, double amount, const std::string &merchant,
                    const std::string &category)
{
    // QString::number writes a dot as the decimal sign whatever the locale, and keeps six
    // significant digits: -49 stays -49 and 12.5 stays 12.5, but 1234567 would turn into
    // 1.23457e+06. An empty merchant leaves the merchantName key out altogether, so the row has
    // only its description to show.
    return R"({"_id":")" + id + R"(","date":")" + date + R"(","amount":)" + QString::number(amount).toStdString()
         + R"(,"description":"IRON TEMPLE 0042",)" + (merchant.empty() ? "" : R"("merchantName":")" + merchant + R"(",)")
         + R"("account":{"_id":"a1","name":"Everyday Checking","last4":"1234"},"category":)" + category + "}";
}

const std::string kFitness = R"({"_id":"c1","name":"Fitness","color":"#0EA5E9","icon":"🏋️"})";
// Has no icon, and its colour is a word instead of a #RRGGBB value. Row t3 uses it, so the history
// is rendered with such a category too.
const std::string kNoColour = R"({"_id":"c2","name":"Other","color":"teal"})";

// The form over a live store, with a spy on its request to close. A test may replace the form, but
// only before show, because the window keeps the pointer it was given.
struct FormWindow : LiveSeries
{
    FormWindow()
    {
        // The form edits the first series, gym; tests refer to it and to pass by id. The others
        // vary what a link target can look like: a missed one, one with a negative amount, and an
        // inflow among outflows.
        list({linkSeries("gym", "Iron Temple Gym", "outflow", "confirmed", R"(,"expectedDayOfMonth":5)", "49"),
              linkSeries("pass", "Gym Pass", "outflow", "confirmed", "", "45.5"),
              linkSeries("stream", "Streamly", "outflow", "missed", "", "15.49"),
              linkSeries("power", "City Power & Light", "outflow", "confirmed", "", "-88.12"),
              linkSeries("pay", "Harbor Payroll", "inflow", "confirmed", "", "2450")});
        form = std::make_unique<EditRecurringSeriesForm>(store, store.series()->front());
        // The spy watches this one form object, so code that replaces the form has to make a new
        // spy as well if it wants to count closes.
        closes = std::make_unique<QSignalSpy>(form.get(), &EditRecurringSeriesForm::closeRequested);
    }

    // The window is built directly in the caller's variable, as C++17 guarantees for a returned
    // temporary, so it is neither copied nor moved. It borrows the form and the escape stack.
    QuickViewWindow show(QSize size) const
    {
        return QuickViewWindow(kFormScene,
                               {{QStringLiteral("form"), QVariant::fromValue<QObject *>(form.get())},
                                {QStringLiteral("escapeStack"), QVariant::fromValue<QObject *>(&escapes)}},
                               size, QStringLiteral(RECURRING_RENDER_DIR));
    }

    // Call it once the thing that asks for the history exists, which in these tests means after
    // show. The first pump sends the request, the answer meets it, and the second pump delivers
    // the rows.
    void loadHistory()
    {
        pump();
        // Row t3 is the odd one: no merchant, a positive amount and the category without a usable
        // hex colour. The other three are alike apart from their dates.
        h.answer("recurring:listSeriesHistory",
                 "[" + history("t1", "2025-03-05", -49, "Iron Temple", kFitness) + ","
                     + history("t2", "2025-02-05", -49, "Iron Temple", kFitness) + ","
                     + history("t3", "2025-01-06", 12.5, "", kNoColour) + ","
                     + history("t4", "2024-12-05", -49, "Iron Temple", kFitness) + "]");
        pump();
    }

    // The form over the paused copy of the series.
    void pausedForm()
    {
        // Works on a copy, so the store's own gym series stays as it was listed and only the form
        // sees the paused one.
        auto series = store.series()->front();
        series.lifecycle = "paused";
        // Frees the previous form. A window already shown would be left holding a pointer to it,
        // so this has to come before show.
        form = std::make_unique<EditRecurringSeriesForm>(store, series);
        // The old spy watched the form just freed; closes must count those of the new one.
        closes = std::make_unique<QSignalSpy>(form.get(), &EditRecurringSeriesForm::closeRequested);
    }

    // Destroyed after the spy and before the base class with its store, so neither the spy nor the
    // form outlives what it refers to.
    std::unique_ptr<EditRecurringSeriesForm> form;
    std::unique_ptr<QSignalSpy> closes;
    // The render shows the end of the form's scroll.
    bool scrollsToEnd = false;
    // Mutable because show is const and still has to hand the scene a pointer it can change the
    // stack through.
    mutable shell::EscapeStack escapes;
};

TEST(RecurringSeriesFormView, RendersTheFormAndItsLinkSheet)
{
    // Made before the first window and read after the last one is gone, so it covers all the
    // renders of the table.
    fenlark::testing::ViewWarnings warnings;
    struct Scene
    {
        // The name becomes part of the picture's file name, so it must be unique within the table;
        // shown is the item that proves the state was reached.
        const char *name;
        std::function<void(FormWindow &)> reach;
        const char *shown;
    };
    // Ten states in two schemes and two sizes make 40 pictures. Each reach runs with the window
    // already open, so the view goes through the change and is not just built in its final state.
    const Scene scenes[] = {
        {"loaded", [](FormWindow &w) { w.loadHistory(); }, "recurring-form-history-rows"},
        {"loading", [](FormWindow &) {}, "recurring-form-history-loading"},
        {"paused-failed",
         [](FormWindow &w) {
             w.loadHistory();
             // For a paused series this is the first of its lifecycle buttons. The change has to
             // be pumped out before the refusal below can answer it.
             w.form->lifecycle()->tapFirst();
             w.pump();
             w.refuseWith("recurring:setSeriesLifecycle", "FORBIDDEN", "Viewers can't change series.");
             // The lifecycle error is near the end of the form, outside what a short window shows
             // at first.
             w.scrollsToEnd = true;
         },
         "recurring-form-lifecycle-error"},
        {"kinds", [](FormWindow &w) { w.loadHistory(); w.form->toggle(EditRecurringSeriesForm::Field::Kind); },
         "recurring-form-kind-options"},
        {"saving",
         [](FormWindow &w) {
             // The history is answered empty here, so this state also shows the form without rows.
             w.pump();
             w.h.answer("recurring:listSeriesHistory", "[]");
             w.pump();
             w.form->selectCadence(QStringLiteral("weekly"));
             w.form->setAmountText(QStringLiteral("52,00"));
             // Nothing answers the save, so the form stays in its saving state and the spinner is
             // there to be found. The amount's comma is accepted as a decimal sign.
             w.form->save();
         },
         "recurring-form-save-spinner"},
        {"refused",
         [](FormWindow &w) {
             w.loadHistory();
             // The currency sign makes the form refuse the amount itself: the error appears
             // without an answer from the backend.
             w.form->setAmountText(QStringLiteral("$49"));
             w.form->save();
         },
         "recurring-form-error"},
        {"sheet", [](FormWindow &w) { w.loadHistory(); w.form->openLinkPicker(); }, "recurring-link-sheet"},
        {"sheet-searched",
         [](FormWindow &w) {
             w.loadHistory();
             w.form->openLinkPicker();
             // None of the listed names contains this text, so the sheet shows its empty text and
             // no rows.
             w.form->linkSheet()->setSearchText(QStringLiteral("zumba"));
         },
         "recurring-link-sheet-empty"},
        {"sheet-linking",
         [](FormWindow &w) {
             w.loadHistory();
             w.form->openLinkPicker();
             // The steps are choose, then confirm; the merge is only asked for after the
             // confirmation.
             w.form->linkSheet()->choose(QStringLiteral("pass"));
             w.form->linkSheet()->confirm();
             // No dialog is clicked through here, so the test itself reports that the confirmation
             // has closed. The merge is left unanswered to keep the spinner.
             w.form->linkSheet()->confirmationClosed();
         },
         "recurring-link-sheet-spinner"},
        {"sheet-failed",
         [](FormWindow &w) {
             w.loadHistory();
             w.form->openLinkPicker();
             w.form->linkSheet()->choose(QStringLiteral("pass"));
             w.form->linkSheet()->confirm();
             // Sends the merge so that there is a request to refuse. The refusal is plain error
             // text, without the separate code that refuseWith takes.
             w.pump();
             w.refuse(kMerge, "Uncaught Error: The target series belongs to another account");
         },
         "recurring-link-sheet-alert"},
    };
    for (const Scene &scene : scenes)
        for (const char *theme : {"light", "dark"})
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                // Set before the window is made, so the scene is built in the scheme it is saved
                // in.
                QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
                // A new store and form for every picture: an open list, a chosen target or an
                // error cannot carry over into the next one.
                FormWindow w;
                // The paused scene's form is over a paused series from the start.
                if (std::string(scene.name) == "paused-failed")
                    w.pausedForm();
                // Declared after w and therefore destroyed first, while the form and the escape
                // stack it points to still exist.
                QuickViewWindow view = w.show(size);
                scene.reach(w);
                QuickViewWindow::settle();
                // What a closed confirmation leaves goes, as it does once the window's loop runs.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                if (w.scrollsToEnd) {
                    QQuickItem *scroller = view.find(QStringLiteral("recurring-form-scroller"));
                    ASSERT_TRUE(scroller);
                    // The largest useful contentY is the content's height less the visible height:
                    // content of 1000 in a view of 600 ends at 400. It is read after settling, as
                    // the history's rows add to the height.
                    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
                    QuickViewWindow::settle();
                }
                EXPECT_TRUE(view.find(QString::fromLatin1(scene.shown))) << scene.name << " " << theme;
                EXPECT_TRUE(view.save(QStringLiteral("recurring-form-%1-%2-%3.png")
                                          .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                          .arg(size.height())));
            }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// A read-only member's form over a store of the member's access: the series and its history are
// shown, nothing takes input, and neither Save, the stop menu nor the lifecycle buttons are there.
TEST(RecurringSeriesFormView, AViewerReadsTheSeriesWithoutItsWrites)
{
    fenlark::testing::ViewWarnings warnings;
    // The argument makes this access a read-only one.
    fenlark::testing::FakeHouseholdAccess access(true);
    FormWindow w;
    // A second store on the same facade, with the same fixed date; the difference is the access it
    // is given. FormWindow's own store remains beside it.
    RecurringStore viewers{{w.h.facade.get(), [] { return backend::testing::FacadeHarness::day(2025, 3, 15); }, &access}};
    viewers.start();
    w.pump();
    // Sent only after the second store has started and its request has been pumped, so the list
    // reaches it too; the assertion below depends on that.
    w.list({linkSeries("gym", "Iron Temple Gym", "outflow", "confirmed", R"(,"expectedDayOfMonth":5)", "49"),
            linkSeries("pass", "Gym Pass", "outflow", "confirmed", "", "45.5")});
    ASSERT_TRUE(viewers.series());
    // Replaces the form made by FormWindow with one over the viewer's store. The close spy is not
    // remade, as no close is counted here.
    w.form = std::make_unique<EditRecurringSeriesForm>(viewers, viewers.series()->front());
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    QuickViewWindow view = w.show(QSize(1440, 900));
    w.loadHistory();
    QuickViewWindow::settle();
    EXPECT_TRUE(view.find(QStringLiteral("recurring-form-history-rows")));
    // These two stay visible but take no input, whereas the controls in the next loop must not be
    // there at all.
    for (const char *off : {"recurring-form-link-card", "recurring-form-name"}) {
        QQuickItem *item = view.find(QString::fromLatin1(off));
        ASSERT_TRUE(item) << off;
        EXPECT_FALSE(item->isEnabled()) << off;
    }
    // The names cover all the places a write can start from: Save, the menu and both lifecycle
    // buttons. Cancel has to remain, or the viewer could not leave the form.
    for (const char *gone : {"recurring-form-save", "recurring-form-menu", "recurring-form-lifecycle-first", "recurring-form-lifecycle-archive"})
        EXPECT_FALSE(view.find(QString::fromLatin1(gone))) << gone;
    EXPECT_TRUE(view.find(QStringLiteral("recurring-form-cancel")));
    // The render shows the end of the form, where the lifecycle buttons would be.
    for (int pass = 0; pass < 2; ++pass) {
        // Goes to the end twice because rows are made as they come near the screen: the first
        // scroll can change the content's height, and the second pass reads it again.
        QQuickItem *scroller = view.find(QStringLiteral("recurring-form-scroller"));
        ASSERT_TRUE(scroller);
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        QuickViewWindow::settle();
    }
    EXPECT_TRUE(view.save(QStringLiteral("recurring-form-viewer-light-900.png")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(RecurringSeriesFormView, PickingATargetAndConfirmingLinksAndClosesTheForm)
{
    fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    FormWindow w;
    QuickViewWindow view = w.show({1440, 900});
    w.loadHistory();
    QuickViewWindow::settle();

    // From here on the mouse does what the table above does through the model: open the sheet,
    // pick a row, confirm.
    view.click(view.find(QStringLiteral("recurring-form-link-card")));
    QuickViewWindow::settle();
    ASSERT_TRUE(view.find(QStringLiteral("recurring-link-sheet")));
    EXPECT_FALSE(view.find(QStringLiteral("recurring-form-scroller"))) << "the sheet lies over the form";

    view.click(view.find(QStringLiteral("recurring-link-sheet-row-pass")));
    QuickViewWindow::settle();
    // The row alone links nothing: it brings up a confirmation, and the merge follows from its
    // button.
    QQuickItem *confirm = view.find(QStringLiteral("confirmAction"));
    ASSERT_TRUE(confirm);
    view.click(confirm);
    QuickViewWindow::settle();
    // The confirmation has to settle away before pump, so that the merge has been asked for by the
    // time calls are sent.
    w.pump();
    ASSERT_TRUE(w.h.call(kMerge));
    // The direction matters: the edited series, gym, is the source that is merged away, and the
    // picked one is the target that stays.
    EXPECT_EQ(w.h.call(kMerge)->args, R"({"sourceSeriesId":"gym","targetSeriesId":"pass"})");
    // Visible only between the request and its reply, so this check and the picture have to come
    // before the reply.
    ASSERT_TRUE(view.find(QStringLiteral("recurring-link-sheet-spinner")));
    EXPECT_TRUE(view.save(QStringLiteral("recurring-form-driven-linking.png")));

    // The successful reply closes the sheet first and then the form, and the form asks to close
    // exactly once.
    w.reply(kMerge, R"({"movedCount":4})");
    QuickViewWindow::settle();
    EXPECT_EQ(w.closes->count(), 1) << "a link closes the form once its sheet has gone";
    EXPECT_FALSE(view.find(QStringLiteral("recurring-link-sheet")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// A series' history holds up to a thousand transactions: only the rows near what the form
// shows are made, and scrolling makes the others.
TEST(RecurringSeriesFormView, ALongHistoryMakesOnlyTheRowsNearTheScreen)
{
    FormWindow w;
    QuickViewWindow view = w.show({960, 640});
    w.pump();
    std::string json = "[";
    // Ids run from t0 to t999 and everything else is the same, so a row can be looked up by its
    // number. The comma goes before every entry but the first.
    for (int i = 0; i < 1000; ++i)
        json += (i ? "," : "") + history("t" + std::to_string(i), "2025-03-05", -49, "Iron Temple", kFitness);
    w.h.answer("recurring:listSeriesHistory", json + "]");
    w.pump();
    QuickViewWindow::settle();
    // Looks up all thousand names with findAny, so rows that are made but scrolled out of sight
    // are counted too.
    const auto madeRows = [&] {
        int made = 0;
        for (int i = 0; i < 1000; ++i)
            made += view.findAny(QStringLiteral("recurring-form-history-row-t%1").arg(i)) ? 1 : 0;
        return made;
    };
    // Guards the limit below: with no rows at all, fewer than 100 would hold as well.
    EXPECT_GT(madeRows(), 0);
    EXPECT_LT(madeRows(), 100);
    EXPECT_FALSE(view.findAny(QStringLiteral("recurring-form-history-row-t999")));

    QQuickItem *scroller = view.find(QStringLiteral("recurring-form-scroller"));
    ASSERT_TRUE(scroller);
    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
    QuickViewWindow::settle();
    EXPECT_TRUE(view.find(QStringLiteral("recurring-form-history-row-t999"))) << "the last row once scrolled to";
    // Still under the limit after the jump, so getting to the last row has not made all those in
    // between.
    EXPECT_LT(madeRows(), 100);
    EXPECT_TRUE(view.save(QStringLiteral("recurring-form-long-history-end.png")));
}

TEST(RecurringSeriesFormView, EscapeClosesTheSheetBeforeThePanel)
{
    FormWindow w;
    QuickViewWindow view = w.show({960, 640});
    w.loadHistory();
    w.form->openLinkPicker();
    QuickViewWindow::settle();
    ASSERT_TRUE(view.find(QStringLiteral("recurring-link-sheet")));
    // One key press may close only the topmost thing. The sheet and the form share the scene's
    // escape stack, and the form must be visible again with no close requested.
    QTest::keyClick(&view.window, Qt::Key_Escape);
    QuickViewWindow::settle();
    EXPECT_FALSE(w.form->isLinkPickerPresented());
    EXPECT_TRUE(view.find(QStringLiteral("recurring-form-scroller")));
    EXPECT_EQ(w.closes->count(), 0) << "a sheet closed without a link leaves the form open";
}

// Loads the panel by its address at run time, so a renamed QML file or a missing required property
// shows up when the test runs, not when it is built. Width and height are passed as Qt.binding so
// that they follow the host; plain values would be read once. The shell's panelServices supply the
// remaining properties for the route.
const QByteArray kRouteScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Shell

Rectangle {
    id: scene

    required property AuthenticatedShell shell

    color: Theme.pageBackground

    // As the window's side panel makes a route's panel.
    Item {
        id: host

        anchors.right: parent.right
        width: 520
        height: parent.height

        Component.onCompleted: {
            const panel = Qt.createComponent("qrc:/qt/qml/Fenlark/Recurring/EditRecurringSeriesPanel.qml");
            panel.createObject(host, Object.assign({
                shell: scene.shell,
                presenter: scene.shell.slideOver,
                width: Qt.binding(() => host.width),
                height: Qt.binding(() => host.height)
            }, scene.shell.panelServices("editRecurringSeries")));
        }
    }
}
)";

TEST(RecurringSeriesFormView, TheRoutesPanelShowsTheFormAndCancelClosesTheRoute)
{
    fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    FormWindow w;
    // Declared before the shell, which keeps a pointer to it. Registering the feature is what
    // provides the RecurringSeriesForms asked for below.
    shell::FeatureRegistry features;
    registerRecurring(features);
    shell::AuthenticatedShell::Dependencies d;
    d.backend = w.h.facade.get();
    d.features = &features;
    shell::AuthenticatedShell shell(std::move(d));
    // The registry hands out a pointer, null if nothing of that type was registered, hence the
    // assertion before it is used.
    const auto *forms = features.provided().get<RecurringSeriesForms>();
    ASSERT_TRUE(forms);
    // The route is set before the window exists, because the scene makes its panel once, on
    // completion. That panel has a form of its own; the one owned by FormWindow is not on screen
    // here.
    shell.slideOver()->setRoute(forms->route(w.store, w.store.series()->front()));

    QuickViewWindow view(kRouteScene, {{QStringLiteral("shell"), QVariant::fromValue<QObject *>(&shell)}}, {1440, 900},
                         QStringLiteral(RECURRING_RENDER_DIR));
    // Answers the request of the route's panel, which could only be made once the window was
    // there.
    w.loadHistory();
    QuickViewWindow::settle();
    ASSERT_TRUE(view.find(QStringLiteral("recurring-form-view")));
    EXPECT_TRUE(view.find(QStringLiteral("recurring-form-history-rows"))) << "it loaded the series' history";
    EXPECT_TRUE(view.save(QStringLiteral("recurring-form-route.png")));

    view.click(view.find(QStringLiteral("recurring-form-cancel")));
    QuickViewWindow::settle();
    // The scene does not react to a cancelled form, so the cleared route in the presenter is the
    // evidence that Cancel got through.
    EXPECT_FALSE(shell.slideOver()->hasRoute()) << "the form closes by clearing its route";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The toasts get the space left of the 520 pixel panel, 920 pixels in the wide window and 440 in
// the small one, so the two do not overlap. A close request is only counted: the panel stays on
// screen and can still be saved to a picture afterwards.
const QByteArray kPanelScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Recurring

Rectangle {
    id: scene

    required property RecurringLinkPanelModel model
    required property SettingsToaster toaster
    required property ToastActivity activity
    property int closes: 0

    color: Theme.pageBackground

    RecurringLinkPanel {
        anchors.right: parent.right
        width: 520
        height: parent.height
        model: scene.model
        onCloseRequested: scene.closes += 1
    }

    SettingsToastView {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: parent.width - 520
        height: parent.height
        toaster: scene.toaster
        activity: scene.activity
    }
}
)";

// The link panel's counterpart to FormWindow: it owns the store's data and the toaster, while the
// panel model is made by open and belongs to the test.
struct PanelWindow : LiveSeries
{
    // The page's series with seven more to link to when `many`.
    explicit PanelWindow(bool many = false)
    {
        // Tests choose the source by its position, 0 for gym and 4 for pay, so a new series goes
        // at the end or those numbers change. The last one is archived.
        std::string json = "[" + linkSeries("gym", "Iron Temple Gym", "outflow", "confirmed", "", "49") + ","
                         + linkSeries("pass", "Gym Pass", "outflow", "confirmed", "", "45.5") + ","
                         + linkSeries("stream", "Streamly", "outflow", "missed", "", "15.49") + ","
                         + linkSeries("power", "City Power & Light", "outflow", "confirmed", "", "-88.12") + ","
                         + linkSeries("pay", "Harbor Payroll", "inflow", "confirmed", "", "2450") + ","
                         + linkSeries("old", "Old Gym", "outflow", "confirmed", R"(,"lifecycle":"archived")", "30");
        // Adds four more outflows, which gives the search something to narrow down.
        if (many)
            for (const char *name : {"Aqua Swim Club", "Bloom Florist", "Cloud Drive", "Daily Paper"})
                json += "," + linkSeries(std::string("x") + name, name, "outflow", "confirmed", "", "9.99");
        send(kList, json + "]");
    }

    // Hands the model this window's toaster, so the result of a link can be read from w. The model
    // must be destroyed before w.
    std::unique_ptr<RecurringLinkPanelModel> open(std::size_t index = 0)
    {
        return std::make_unique<RecurringLinkPanelModel>(store, store.series()->at(index), &toaster);
    }

    // Takes the panel by reference and passes on its address; the window does not own it.
    QuickViewWindow show(RecurringLinkPanelModel &panel, QSize size)
    {
        return QuickViewWindow(kPanelScene,
                               {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&panel)},
                                {QStringLiteral("toaster"), QVariant::fromValue<QObject *>(&toaster)},
                                {QStringLiteral("activity"), QVariant::fromValue<QObject *>(&activity)}},
                               size, QStringLiteral(RECURRING_RENDER_DIR));
    }

    // Shared by the model, which writes the toasts, and the scene, which shows them.
    shell::SettingsToaster toaster;
    shell::ToastActivity activity;
};

TEST(RecurringLinkPanelView, RendersItsChoicesSearchEmptyTextsAndALink)
{
    fenlark::testing::ViewWarnings warnings;
    struct Scene
    {
        const char *name;
        // Chooses the longer list, and source below is the position of the series whose panel is
        // opened.
        bool many;
        std::size_t source;
        std::function<void(PanelWindow &, RecurringLinkPanelModel &)> reach;
        const char *shown;
    };
    // Six states in two schemes and two sizes make 24 pictures. With case ignored, "cl" occurs in
    // Aqua Swim Club and Cloud Drive. The query with spaces around Zumba matches nothing, and
    // source 4, the only inflow, has no target to offer, so both end in the empty text.
    const Scene scenes[] = {
        {"chosen", false, 0, [](PanelWindow &, RecurringLinkPanelModel &p) { p.choose(QStringLiteral("pass")); },
         "recurring-link-target"},
        {"search", true, 0, [](PanelWindow &, RecurringLinkPanelModel &p) { p.setQuery(QStringLiteral("cl")); },
         "recurring-link-panel-search"},
        {"no-match", true, 0, [](PanelWindow &, RecurringLinkPanelModel &p) { p.setQuery(QStringLiteral("  Zumba ")); },
         "recurring-link-panel-empty"},
        {"none", false, 4, [](PanelWindow &, RecurringLinkPanelModel &) {}, "recurring-link-panel-empty"},
        {"linking", false, 0,
         [](PanelWindow &w, RecurringLinkPanelModel &p) {
             p.choose(QStringLiteral("stream"));
             // The merge is sent but never answered, so the footer's button keeps its spinner.
             p.link();
             w.pump();
         },
         "recurring-panel-primary-spinner"},
        {"failed", false, 0,
         [](PanelWindow &w, RecurringLinkPanelModel &p) {
             p.choose(QStringLiteral("stream"));
             p.link();
             w.pump();
             // After a refusal the panel must still list its targets, so that another try is
             // possible.
             w.refuseWith(kMerge, "FORBIDDEN", "Viewers can't merge series.");
         },
         "recurring-link-target"},
    };
    for (const Scene &scene : scenes)
        for (const char *theme : {"light", "dark"})
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
                PanelWindow w(scene.many);
                // Created after w and before the view: destruction runs the other way, so the
                // window goes first, then the model, then the store and toaster.
                auto panel = w.open(scene.source);
                QuickViewWindow view = w.show(*panel, size);
                scene.reach(w, *panel);
                QuickViewWindow::settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(scene.shown))) << scene.name << " " << theme;
                EXPECT_TRUE(view.save(QStringLiteral("recurring-link-panel-%1-%2-%3.png")
                                          .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                          .arg(size.height())));
            }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(RecurringLinkPanelView, PickingATargetAndLinkingToastsAndCloses)
{
    fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    PanelWindow w;
    auto panel = w.open();
    QuickViewWindow view = w.show(*panel, {1440, 900});
    QuickViewWindow::settle();

    // Looked up once and used again after a target is chosen: the button stays the same item while
    // its title and enabled state change.
    QQuickItem *primary = view.find(QStringLiteral("recurring-panel-primary"));
    ASSERT_TRUE(primary);
    EXPECT_FALSE(primary->isEnabled()) << "no target yet";
    // All target rows share this name and the search returns the first. Rows are sorted by name,
    // so that is City Power & Light, although pass comes earlier in the list sent.
    view.click(view.find(QStringLiteral("recurring-link-target")));
    QuickViewWindow::settle();
    EXPECT_EQ(panel->targetId(), std::optional<std::string>("power")) << "the first row, by name";
    // The key is sent to the window, not to a row, so it moves the choice only if the click gave
    // the list the focus. Gym Pass is next by name.
    QTest::keyClick(&view.window, Qt::Key_Down);
    QuickViewWindow::settle();
    EXPECT_EQ(panel->targetId(), std::optional<std::string>("pass")) << "the list took the focus";
    EXPECT_EQ(panel->primaryTitle().toStdString(), "Link to Gym Pass");

    view.click(primary);
    QuickViewWindow::settle();
    w.pump();
    ASSERT_TRUE(w.h.call(kMerge));
    EXPECT_EQ(w.h.call(kMerge)->args, R"({"sourceSeriesId":"gym","targetSeriesId":"pass"})");
    // A count of 1 brings out the singular, "1 transaction moved", in the toast's description.
    w.reply(kMerge, R"({"movedCount":1})");
    QuickViewWindow::settle();
    EXPECT_EQ(view.root()->property("closes").toInt(), 1);
    EXPECT_EQ(w.toaster.title().toStdString(), "Linked to Gym Pass");
    EXPECT_EQ(w.toaster.description().toStdString(), "1 transaction moved. Future matches will join it automatically.");
    // The scene has only counted the close, so the picture shows the panel together with its
    // toast.
    EXPECT_TRUE(view.save(QStringLiteral("recurring-link-panel-driven-linked.png")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Here the side panel is given the store and makes the inner panel from a series id by itself,
// where the scene above was handed a finished model. The object name lets the test reach the side
// panel to set its item.
const QByteArray kSidePanelScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Recurring

Rectangle {
    id: scene

    required property AuthenticatedShell shell
    required property RecurringStore store
    required property SettingsToaster toaster
    property int dismissals: 0

    color: Theme.pageBackground

    RecurringLinkSidePanel {
        objectName: "side-panel"
        anchors.right: parent.right
        height: parent.height
        shell: scene.shell
        store: scene.store
        toaster: scene.toaster
        onDismissed: scene.dismissals += 1
    }
}
)";

// As the page shows it: beside the page while it holds a series' id, closed by Cancel.
TEST(RecurringLinkPanelView, TheSidePanelShowsTheSeriesPanelAndCancelClosesIt)
{
    fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    PanelWindow w;
    // Stays empty: the side panel gets its store and toaster from the scene and needs no
    // registered feature for this test.
    shell::FeatureRegistry features;
    shell::AuthenticatedShell::Dependencies d;
    d.backend = w.h.facade.get();
    d.features = &features;
    shell::AuthenticatedShell shell(std::move(d));
    QuickViewWindow view(kSidePanelScene,
                         {{QStringLiteral("shell"), QVariant::fromValue<QObject *>(&shell)},
                          {QStringLiteral("store"), QVariant::fromValue<QObject *>(&w.store)},
                          {QStringLiteral("toaster"), QVariant::fromValue<QObject *>(&w.toaster)}},
                         {1440, 900}, QStringLiteral(RECURRING_RENDER_DIR));
    // Uses findAny because the column is still closed and not visible before it has an item.
    QQuickItem *side = view.findAny(QStringLiteral("side-panel"));
    ASSERT_TRUE(side);
    // The id alone opens the panel; the side panel has to find the series in the store's list.
    side->setProperty("item", QStringLiteral("gym"));
    QuickViewWindow::settle();
    // The column opens over 0.3 s: what it shows is there at once.
    ASSERT_TRUE(view.findAny(QStringLiteral("recurring-link-panel")));
    EXPECT_TRUE(view.findAny(QStringLiteral("recurring-link-target")));

    QQuickItem *cancel = view.findAny(QStringLiteral("recurring-panel-cancel"));
    ASSERT_TRUE(cancel);
    // Emits the button's signal directly. A mouse click needs a position, and the column is still
    // sliding open.
    QMetaObject::invokeMethod(cancel, "clicked");
    QuickViewWindow::settle();
    EXPECT_EQ(view.root()->property("dismissals").toInt(), 1);
    // The cleared item may read back as an invalid variant, a null one or an empty string, and
    // each of them counts as closed.
    EXPECT_FALSE(side->property("item").isValid() && !side->property("item").isNull()
                 && !side->property("item").toString().isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::recurring::testing
