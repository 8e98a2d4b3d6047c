// The recurring page's edit panel beside a stand-in page, over the series store on the facade's
// fake client, and the panels' shared header and footer: rendered light and dark in 1440x900 and
// 960x640 windows (PNGs left in the build folder to be looked at) and driven: a changed amount is
// the only field saved, Escape ends an edit before it closes the panel, saving disables header
// and footer. No QML warning.
#include "../../assistant/AskedAssistant.h"
#include "support/ViewWarnings.h"
#include "../RecurringFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/recurring/store/RecurringStore.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SettingsToaster.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace fenlark::recurring::testing {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// Puts QML scenes written as strings into windows, binds C++ objects to their properties and
// drives them with clicks and keys. The fixture starts a store on the fake backend and answers its
// list before a test's body runs; showPage then makes the window, and edit names a series through
// the scene's editing property and answers its history. Results are read from three places: items
// found by name, the requests recorded by the harness, and the toaster with the scene's dismissals
// count. Between steps, settle lets the view catch up and pump moves the store's calls, so a check
// made without them can read the state before the step.
const QSize kLarge(1440, 900);
const QSize kSmall(960, 640);

// A stand-in page with the edit panel at its trailing edge and the page's toasts over it.
const QByteArray kPageScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Recurring
import Fenlark.Assistant.Exports

Rectangle {
    id: scene

    required property AuthenticatedShell shell
    required property RecurringStore store
    required property SettingsToaster toaster
    property alias editing: panel.item
    property int dismissals: 0
    // The assistant's own button in the panel's header, made as the recurring page makes it.
    property Assistant assistant: null
    property int detailCloses: 0

    color: Theme.pageBackground

    Text {
        x: 32
        y: 32
        text: "Recurring"
        color: Theme.textPrimary
        font: Theme.manrope(28, Font.Bold)
    }

    RecurringEditSidePanel {
        id: panel

        anchors.right: parent.right
        height: parent.height
        shell: scene.shell
        store: scene.store
        toaster: scene.toaster
        askAboutButton: scene.assistant ? askAbout : null
        onDismissed: scene.dismissals += 1
    }

    Component {
        id: askAbout

)" + fenlark::assistant::testing::askAboutSlot("scene", "RecurringEditPanelModel", "Recurring", "seriesId", "askAboutLabel") + R"(
    }

    SettingsToastView {
        anchors.fill: parent
        toaster: scene.toaster
        activity: scene.shell.toasts
    }
}
)";

// The header with an icon and a subtitle over a text title (as the link panel fills it), the
// header as the edit panel fills it, and the footer idle, with its primary action off and busy.
const QByteArray kBarsScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

Rectangle {
    id: scene

    color: Theme.panelBackground

    Column {
        width: 520
        spacing: 24

        RecurringPanelHeader {
            width: parent.width
            leadingLucide: "link-2"
            subtitle: "Move Streamly's 12 transactions into another series. Its history and pinned fields go with them; this cannot be undone."
            title: Component {
                Text {
                    text: "Link Streamly"
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.manrope(16, Font.DemiBold)
                }
            }
        }

        RecurringPanelHeader {
            width: parent.width
            title: Component {
                Text {
                    text: "Oak Properties Rent"
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.manrope(16, Font.DemiBold)
                }
            }
        }

        RecurringPanelFooter {
            width: parent.width
            primaryTitle: "Save Changes"
            busyTitle: "Saving..."
        }

        RecurringPanelFooter {
            width: parent.width
            primaryTitle: "Link series"
            isPrimaryDisabled: true
        }

        RecurringPanelFooter {
            width: parent.width
            primaryTitle: "Save"
            busyTitle: "Saving..."
            isBusy: true
        }
    }
}
)";

// A series of the list under its own name and amount.
std::string namedSeries(const std::string &id, const std::string &more, const std::string &name, const std::string &amount)
{
    // seriesJson uses the id as the display name and 40 as the amount, and the two replacements
    // below search for exactly those. For s1 the text "displayName":"s1" becomes
    // "displayName":"Oak Properties Rent", and 40 becomes 1850.
    std::string json = seriesJson(id, "confirmed", "2025-04-01", more);
    // If the searched text is absent, find gives npos and std::string::replace throws
    // out_of_range, so a change to seriesJson stops the run instead of leaving a series with the
    // wrong name. For kRent that happens during static initialisation, before a test starts.
    const auto replace = [&json](const std::string &from, const std::string &to) { json.replace(json.find(from), from.size(), to); };
    replace(R"("displayName":")" + id + "\"", R"("displayName":")" + name + "\"");
    // The amount goes in unquoted, so it has to be the text of a JSON number, such as 15.49.
    replace(R"("expectedAmount":40)", R"("expectedAmount":)" + amount);
    return json;
}

// Rent, monthly on the 1st, in the list with a paused streaming plan.
const std::string kRent = namedSeries("s1", R"(,"expectedDayOfMonth":1)", "Oak Properties Rent", "1850");

// Four rows, newest first: three payments of -1850 and a refund of 75, so the list shows both
// signs. The category changes between the second and third row.
std::string historyJson()
{
    // Merchant goes in between quotes, amount and category as raw JSON: the amount must be a
    // number and the category a whole object. None of them is escaped, so a quote inside a
    // merchant would break the document.
    const auto row = [](const char *id, const char *date, const char *amount, const char *merchant, const char *category) {
        return std::string(R"({"_id":")") + id + R"(","date":")" + date + R"(","amount":)" + amount +
               R"(,"description":"ACH OAK PROPERTIES","merchantName":")" + merchant +
               R"(","account":{"_id":"a1","name":"Everyday Checking","last4":"1234"},"category":)" + category + "}";
    };
    // One category without an icon and one with an emoji, so a single history covers both ways a
    // row's category can come.
    const char *rent = R"({"_id":"c1","name":"Rent","color":"#0EA5E9"})";
    const char *home = R"({"_id":"c2","name":"Home","color":"#F59E0B","icon":"🏠"})";
    return "[" + row("t1", "2025-03-01", "-1850", "Oak Properties", rent) + "," + row("t2", "2025-02-01", "-1850", "Oak Properties", rent) +
           "," + row("t3", "2025-01-02", "-1850", "Oak Properties", home) + "," + row("t4", "2024-12-20", "75", "Oak Properties refund", home) +
           "]";
}

// Each test gets a fixture of its own, with a new store, toaster and shell. The harness is a base
// class, so its facade exists before the store member that takes it and is still there when the
// store is destroyed. The theme is the exception: it belongs to the shared QuickViewEnvironment
// and carries over from test to test unless it is set back.
class RecurringEditPanelViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The order matters: the store starts, pump carries its list request to the fake client, and
    // only then is there a request for send to answer. When a test's body begins, the store
    // already holds s1 and s2.
    RecurringEditPanelViewTest()
    {
        QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
        store.start();
        pump();
        std::string weekly = namedSeries("s2", R"(,"lifecycle":"paused")", "Streamly", "15.49");
        // 19 is the length of "cadence":"monthly" with its quotes: 9 for the key, 1 for the colon,
        // 9 for the value. A different cadence in seriesJson needs this count changed with it.
        weekly.replace(weekly.find(R"("cadence":"monthly")"), 19, R"("cadence":"weekly")");
        send(kList, listJson({kRent, weekly}));
    }
    // Runs after the test's body, when the body's local windows are already gone, so warnings
    // raised while a scene is torn down count too. The check is an EXPECT because GoogleTest's
    // ASSERT macros return from the function, which a destructor does not allow.
    ~RecurringEditPanelViewTest() override
    {
        QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
    }

    // The window gets plain pointers to the fixture's members and to the assistant, so whatever is
    // passed has to outlive the returned view. With no assistant the scene's property is null,
    // askAboutButton is null as well, and the header gets no button.
    std::unique_ptr<QuickViewWindow> showPage(QSize size, assistant::Assistant *assistant = nullptr)
    {
        auto view = std::make_unique<QuickViewWindow>(kPageScene,
                                                      QVariantMap{{QStringLiteral("shell"), QVariant::fromValue<QObject *>(&shell)},
                                                                  {QStringLiteral("store"), QVariant::fromValue<QObject *>(&store)},
                                                                  {QStringLiteral("toaster"), QVariant::fromValue<QObject *>(&toaster)},
                                                                  {QStringLiteral("assistant"), QVariant::fromValue<QObject *>(assistant)}},
                                                      size, QStringLiteral(RECURRING_RENDER_DIR));
        QuickViewWindow::settle();
        return view;
    }

    // Opens the panel on a series and answers its history.
    void edit(QuickViewWindow &view, const char *seriesId, const std::optional<std::string> &history = historyJson())
    {
        // The editing property is an alias of the panel's item, so setting it opens the panel as
        // the page would. Settling lets the panel react and pump then sends its history request;
        // an answer given earlier would have no request to meet.
        view.root()->setProperty("editing", QString::fromLatin1(seriesId));
        QuickViewWindow::settle();
        pump();
        // Passing std::nullopt leaves the history unanswered, which keeps the panel in its waiting
        // state.
        if (history)
            send("recurring:listSeriesHistory", *history);
        QuickViewWindow::settle();
    }

    // Settles after the change so that a picture saved next has the new colours. The scheme stays
    // set for later windows until something sets it back.
    void setScheme(const char *scheme)
    {
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
        QuickViewWindow::settle();
    }

    // Declared before the store, toaster and shell, so it is already there while they are
    // constructed.
    const fenlark::testing::ViewWarnings warnings;
    // The clock is fixed at 15 March 2025, after the newest history row of 1 March, so nothing
    // worked out from today's date changes with the day the tests run.
    RecurringStore store{{h.facade.get(), [] { return backend::testing::FacadeHarness::day(2025, 3, 15); }}};
    shell::SettingsToaster toaster;
    // Empty dependencies, so this shell has no backend of its own; the scene is given the store
    // and the toaster separately.
    shell::AuthenticatedShell shell{shell::AuthenticatedShell::Dependencies{}};
};

TEST_F(RecurringEditPanelViewTest, ThePanelRendersBesideThePage)
{
    // The height goes into the file name, which keeps the 900 and 640 pictures apart. Nothing
    // compares the pictures; the check is only that each one was saved.
    for (const QSize size : {kLarge, kSmall}) {
        auto view = showPage(size);
        edit(*view, "s1");
        ASSERT_TRUE(view->find(QStringLiteral("recurring-edit-panel")));
        // The panel keeps its 520 pixels in the 960 window as well: it does not shrink with the
        // page.
        EXPECT_EQ(view->find(QStringLiteral("recurring-edit-side-panel"))->width(), 520);
        for (const char *scheme : {"light", "dark"}) {
            setScheme(scheme);
            EXPECT_TRUE(view->save(QStringLiteral("recurring-edit-panel-%1-%2.png").arg(QLatin1String(scheme)).arg(size.height())));
        }
        // Without this the second size would open its window in the dark scheme.
        setScheme("light");
    }
}

// The assistant's own button in the panel's header, in both schemes at both sizes: a click asks
// about the series after closing the panel.
TEST_F(RecurringEditPanelViewTest, TheAssistantsButtonAsksAboutTheSeriesAfterClosingThePanel)
{
    for (const QSize size : {kLarge, kSmall}) {
        // Declared before the view, so it is destroyed after it: the scene holds a pointer to it
        // for as long as the window lives.
        assistant::testing::AskedAssistant assistant;
        auto view = showPage(size, &assistant);
        edit(*view, "s1");
        QQuickItem *button = view->find(QStringLiteral("intelligenceAskAboutButton"));
        ASSERT_TRUE(button);
        for (const char *scheme : {"light", "dark"}) {
            setScheme(scheme);
            EXPECT_TRUE(view->save(QStringLiteral("recurring-edit-panel-ask-about-%1-%2.png").arg(QLatin1String(scheme)).arg(size.height())));
        }
        setScheme("light");
        // Comes after the pictures because it closes the panel. The title expected is the series'
        // display name from the list, not its id.
        assistant::testing::expectAskedAfterClosing(*view, button, assistant, {assistant::Assistant::AskAbout::Recurring, QStringLiteral("s1"), QStringLiteral("Oak Properties Rent")});
    }
}

TEST_F(RecurringEditPanelViewTest, AnOpenListAnEditAndAnEmptyHistoryRender)
{
    auto view = showPage(kLarge);
    // s2 is the weekly, paused series, and "[]" is an answered history with no rows, which is not
    // the same as one still loading.
    edit(*view, "s2", "[]");
    EXPECT_TRUE(view->find(QStringLiteral("recurring-history-empty")));
    EXPECT_FALSE(view->find(QStringLiteral("recurring-day-editor"))) << "a weekly series has no day";
    view->click(view->find(QStringLiteral("recurring-cadence-trigger")));
    QuickViewWindow::settle();
    ASSERT_TRUE(view->find(QStringLiteral("recurring-option-monthly")));
    view->click(view->find(QStringLiteral("recurring-kind-trigger")));
    QuickViewWindow::settle();
    EXPECT_FALSE(view->find(QStringLiteral("recurring-option-monthly"))) << "opening the type closes the cadence";
    ASSERT_TRUE(view->find(QStringLiteral("recurring-option-subscription")));
    // The second argument limits the search to one editor. The amount and day editors use the same
    // names for their parts, so a search of the whole window could return the other one's.
    view->click(view->find(QStringLiteral("recurring-editor-display"), view->find(QStringLiteral("recurring-amount-editor"))));
    QuickViewWindow::settle();
    EXPECT_TRUE(view->find(QStringLiteral("recurring-editor-field")));
    for (const char *scheme : {"light", "dark"}) {
        setScheme(scheme);
        EXPECT_TRUE(view->save(QStringLiteral("recurring-edit-panel-open-%1.png").arg(QLatin1String(scheme))));
    }
}

TEST_F(RecurringEditPanelViewTest, AChangedAmountIsTheOnlyFieldSaved)
{
    auto view = showPage(kLarge);
    edit(*view, "s1");
    QQuickItem *amount = view->find(QStringLiteral("recurring-amount-editor"));
    view->click(view->find(QStringLiteral("recurring-editor-display"), amount));
    QuickViewWindow::settle();
    QQuickItem *field = view->find(QStringLiteral("recurring-editor-field"), amount);
    ASSERT_TRUE(field);
    // The keys below are sent to the window and reach whichever item has the focus, so without it
    // the typing would go elsewhere.
    ASSERT_TRUE(field->hasActiveFocus());
    // Selects the old amount, so the typed text replaces 1850 instead of being added to it.
    QTest::keyClick(&view->window, Qt::Key_A, Qt::ControlModifier);
    // The comma is a decimal separator here: "1925,5" is sent as 1925.5 below.
    for (const char c : std::string("1925,5"))
        QTest::keyClick(&view->window, c);
    QTest::keyClick(&view->window, Qt::Key_Return);
    QuickViewWindow::settle();
    EXPECT_FALSE(view->find(QStringLiteral("recurring-editor-field"), amount)) << "Return commits";
    EXPECT_FALSE(h.call("recurring:updateSeries")) << "Return in the editor commits, it does not save";

    view->click(view->find(QStringLiteral("recurring-panel-primary")));
    pump();
    QuickViewWindow::settle();
    ASSERT_TRUE(h.call("recurring:updateSeries"));
    // The arguments are compared as one exact string, so a name, cadence or day sent along
    // unchanged would fail the test.
    EXPECT_EQ(h.call("recurring:updateSeries")->args, R"({"seriesId":"s1","expectedAmount":1925.5})") << "only the amount";

    // Saving: the spinner and the busy title; header and footer are off, the fields are not.
    EXPECT_TRUE(view->find(QStringLiteral("recurring-panel-primary-spinner")));
    // isEnabled gives the effective state, which includes the item's parents, so this holds
    // whether the button or the whole header was turned off. The request stays unanswered until
    // the reply below, and that keeps the panel saving for these checks and pictures.
    EXPECT_FALSE(view->find(QStringLiteral("recurring-panel-close"))->isEnabled());
    EXPECT_FALSE(view->find(QStringLiteral("recurring-panel-cancel"))->isEnabled());
    // The name field and the paused switch go off with header and footer, while the type's trigger
    // in the body stays on.
    EXPECT_FALSE(view->find(QStringLiteral("recurring-edit-name"))->isEnabled());
    EXPECT_FALSE(view->find(QStringLiteral("recurring-lifecycle-paused"))->isEnabled());
    EXPECT_TRUE(view->find(QStringLiteral("recurring-kind-trigger"))->isEnabled());
    for (const char *scheme : {"light", "dark"}) {
        setScheme(scheme);
        EXPECT_TRUE(view->save(QStringLiteral("recurring-edit-panel-saving-%1.png").arg(QLatin1String(scheme))));
    }
    setScheme("light");

    reply("recurring:updateSeries", "null");
    QuickViewWindow::settle();
    EXPECT_EQ(toaster.title(), QStringLiteral("Series updated"));
    EXPECT_EQ(view->root()->property("dismissals").toInt(), 1) << "a saved panel closes";
    // A cleared item may read back as an invalid or as a null variant, and both count as closed.
    EXPECT_FALSE(view->root()->property("editing").isValid() && !view->root()->property("editing").isNull());
    EXPECT_TRUE(view->save(QStringLiteral("recurring-edit-panel-saved-light.png")));
}

TEST_F(RecurringEditPanelViewTest, RefusalsAndFailuresToastAndKeepThePanelOpen)
{
    auto view = showPage(kLarge);
    edit(*view, "s1");
    QQuickItem *name = view->find(QStringLiteral("recurring-edit-name"));
    view->click(name);
    // Select all and Backspace leave the name empty, which is refused with a toast of its own
    // before anything has been answered by the backend.
    QTest::keyClick(&view->window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view->window, Qt::Key_Backspace);
    view->click(view->find(QStringLiteral("recurring-panel-primary")));
    QuickViewWindow::settle();
    EXPECT_EQ(toaster.title(), QStringLiteral("Enter a name"));
    EXPECT_TRUE(toaster.destructive());
    EXPECT_TRUE(view->save(QStringLiteral("recurring-edit-panel-refused-light.png")));

    // The refused name is still empty, so typing "Rent" gives exactly that, with nothing to select
    // first.
    view->click(name);
    for (const char c : std::string("Rent"))
        QTest::keyClick(&view->window, c);
    view->click(view->find(QStringLiteral("recurring-panel-primary")));
    pump();
    ASSERT_TRUE(h.call("recurring:updateSeries"));
    EXPECT_EQ(h.call("recurring:updateSeries")->args, R"({"seriesId":"s1","customName":"Rent"})");
    // The backend refuses with a code and a message; the toast's title is the general one either
    // way.
    refuseWith("recurring:updateSeries", "INVALID_NAME", "A name is 1 to 80 characters.");
    QuickViewWindow::settle();
    EXPECT_EQ(toaster.title(), QStringLiteral("Couldn't save"));
    EXPECT_EQ(view->root()->property("dismissals").toInt(), 0) << "a failed save stays open";
    // Cancel works again, so the refusal has ended the saving state and the user can correct the
    // name or leave.
    EXPECT_TRUE(view->find(QStringLiteral("recurring-panel-cancel"))->isEnabled());
    setScheme("dark");
    EXPECT_TRUE(view->save(QStringLiteral("recurring-edit-panel-failed-dark.png")));
}

TEST_F(RecurringEditPanelViewTest, EscapeEndsAnEditBeforeItClosesThePanel)
{
    auto view = showPage(kSmall);
    edit(*view, "s1");
    // s1 is monthly with day 1, so it has a day editor, unlike the weekly s2.
    QQuickItem *day = view->find(QStringLiteral("recurring-day-editor"));
    ASSERT_TRUE(day);
    view->click(view->find(QStringLiteral("recurring-editor-display"), day));
    QuickViewWindow::settle();
    // Types 9 over the 1 and then leaves with Escape, which has to drop the 9 and keep the panel
    // open.
    QTest::keyClick(&view->window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view->window, '9');
    QTest::keyClick(&view->window, Qt::Key_Escape);
    QuickViewWindow::settle();
    EXPECT_FALSE(view->find(QStringLiteral("recurring-editor-field"), day));
    EXPECT_EQ(view->root()->property("dismissals").toInt(), 0);

    // Return in the name field saves: nothing changed, so the panel just closes.
    view->click(view->find(QStringLiteral("recurring-edit-name")));
    // Return does more here than in the amount's editor: there it ends the edit, here it saves.
    // Had the 9 been kept, this save would have sent a changed day.
    QTest::keyClick(&view->window, Qt::Key_Return);
    QuickViewWindow::settle();
    EXPECT_FALSE(h.call("recurring:updateSeries")) << "the day went back to 1";
    EXPECT_EQ(view->root()->property("dismissals").toInt(), 1);
}

TEST_F(RecurringEditPanelViewTest, HeaderAndFooterRender)
{
    // This scene needs no C++ objects, so its property map is empty. The window is as wide as the
    // scene's 520 pixel column.
    QuickViewWindow view(kBarsScene, {}, QSize(520, 640), QStringLiteral(RECURRING_RENDER_DIR));
    QuickViewWindow::settle();
    for (const char *scheme : {"light", "dark"}) {
        setScheme(scheme);
        EXPECT_TRUE(view.save(QStringLiteral("recurring-panel-bars-%1.png").arg(QLatin1String(scheme))));
    }
}

} // namespace
} // namespace fenlark::recurring::testing
