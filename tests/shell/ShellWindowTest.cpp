/*
 * Puts scenes of the shell's QML into shown, active windows, drives them with keys, clicks,
 * property writes and direct calls on the shell's C++ objects, and checks what both sides then
 * report. A scene exposes its objects as properties of its root item, and the tests fetch them
 * from there by name. Most checks follow a settle(); those made without one expect the effect to
 * be immediate. The panel tests build the shell in C++ over a registry that has to be filled first
 * and outlive it, while the other scenes declare their own. Window and objects are new in each
 * test, but the theme is shared and has to be put back after a change.
 */
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/GlobalSidePanel.h"
#include "shell/HeaderActionsKey.h"
#include "shell/SlideOverPresenter.h"
#include "shell/NavItem.h"
#include "shell/SettingsToaster.h"
#include "shell/ScrolledUnderReader.h"
#include "support/QuickViewWindow.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace fenlark::shell {
namespace {

using Environment = fenlark::testing::QuickViewEnvironment;

// A QML scene of the shell module in a shown, active window.
class ShellWindow : public fenlark::testing::QuickViewWindow
{
public:
    // For scenes that declare all they need: the empty map leaves the root's properties as the QML
    // sets them.
    ShellWindow(const QByteArray &qml, QSize size)
        : ShellWindow(qml, {}, size)
    {
    }
    // The map carries what a scene can't make itself. kPanelsScene declares no shell, so its shell
    // arrives here. The caller keeps ownership of an object passed this way and has to keep it
    // alive longer than the window.
    ShellWindow(const QByteArray &qml, const QVariantMap &properties, QSize size)
        : QuickViewWindow(qml, properties, size, QStringLiteral(SHELL_RENDER_DIR))
    {
        // Key presses and shortcuts depend on the window being active, so a failure here explains
        // later ones. It is EXPECT because the ASSERT macros return from the function, which a
        // constructor doesn't allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        settle();
    }

    // Reads an object that the scene exposes on its root. A misspelt name or an object of another
    // type gives null, not an error, so check the result before using it. T defaults to
    // QQuickItem; name another type for plain objects and for the shell.
    template <typename T = QQuickItem>
    T *property(const char *name) const
    {
        return root()->property(name).value<T *>();
    }
};

// Follows Escape through two owners: the field takes it while there is text to clear, and only
// with the field empty does it reach the panel. Both presses go to the window, so the focus and
// the handlers decide who gets them.
TEST(PanelSearchFieldTest, TheFirstEscapeEmptiesTheSearchAndTheNextClosesThePanel)
{
    ShellWindow w(R"(
        import QtQuick
        import Fenlark.Shell
        Item {
            property alias shell: shell
            property alias panel: panel
            property alias search: search
            AuthenticatedShell { id: shell }
            PageSidePanel {
                id: panel
                shell: shell
                anchors.right: parent.right
                height: parent.height
                isPresented: true
                PanelSearchField { id: search; width: 520; prompt: "Search recurring…" }
            }
        })",
                  QSize(900, 600));
    auto *panel = w.property<QObject>("panel");
    auto *search = w.property("search");
    // The steps below dereference both, so a scene that failed to expose one ends the test here.
    ASSERT_TRUE(panel && search);
    // The panel field's 40 points, 12 above and 8 below; 16 in from each side.
    EXPECT_EQ(search->implicitHeight(), 60);
    // The field has no name to look up and is taken as the first child. value(0) gives null for an
    // empty list, where at(0) would be out of range.
    auto *field = search->childItems().value(0);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->x(), 16);
    EXPECT_EQ(field->y(), 12);
    // 16 off each side of the 520 the scene sets leaves 488.
    EXPECT_EQ(field->width(), 520 - 32);

    // focusField is called by name through the meta-object. Without the focus in the field the
    // letters typed next would go elsewhere.
    QMetaObject::invokeMethod(search, "focusField");
    for (const char key : {'r', 'e', 'n', 't'})
        QTest::keyClick(&w.window, key);
    // Has to hold before going on: if the typing never arrived, the check for an empty text after
    // Escape would pass without proving anything.
    ASSERT_EQ(search->property("text").toString(), "rent");

    QTest::keyClick(&w.window, Qt::Key_Escape);
    w.settle();
    EXPECT_EQ(search->property("text").toString(), "");
    EXPECT_TRUE(panel->property("isPresented").toBool()) << "the search took the first Escape";

    // The same key again, now with no text left to clear, so the panel takes it.
    QTest::keyClick(&w.window, Qt::Key_Escape);
    w.settle();
    EXPECT_FALSE(panel->property("isPresented").toBool());
}

// The panel has no open flag set by the scene: it follows item, which is bound to scene.selected.
// Null means closed, a first item opens it, another item rebuilds the content, and a dismissal is
// answered by the scene setting selected back to null.
TEST(ItemSidePanelTest, ItemsOpenRebuildAndCloseThePanelAndEscapeClearsTheItem)
{
    // Bound, as every view file is: the panel declared here is made in this file's context.
    ShellWindow w(R"(
        pragma ComponentBehavior: Bound
        import QtQuick
        import Fenlark.Shell
        Item {
            id: scene
            property alias shell: shell
            property alias panel: panel
            property var selected: null
            property int dismissals: 0
            AuthenticatedShell { id: shell }
            ItemSidePanel {
                id: panel
                shell: shell
                anchors.right: parent.right
                height: parent.height
                item: scene.selected
                onDismissed: { scene.dismissals += 1; scene.selected = null; }
                panel: Component {
                    Text { property var item; objectName: "detail"; text: item ? item.name : "" }
                }
            }
        })",
                  QSize(900, 600));
    QQuickItem *root = w.root();
    auto *panel = w.property<QObject>("panel");
    auto *shell = w.property<AuthenticatedShell>("shell");
    ASSERT_TRUE(panel && shell);
    // Declared with selected null, so it starts closed.
    EXPECT_FALSE(panel->property("isPresented").toBool());

    // QML sees the map as an object with id and name, and the Text reads item.name from it. The
    // binding carries the write on to the panel's item.
    root->setProperty("selected", QVariantMap{{"id", "a"}, {"name", "Rent"}});
    w.settle();
    EXPECT_TRUE(panel->property("isPresented").toBool());
    QQuickItem *first = w.findAny(QStringLiteral("detail"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->property("text").toString(), "Rent");
    EXPECT_EQ(shell->panels()->openPanelCount(), 1);

    // A different id and name while the panel is open. The content is looked up again afterwards
    // because the first Text may have been replaced.
    root->setProperty("selected", QVariantMap{{"id", "b"}, {"name", "Gym"}});
    w.settle();
    QQuickItem *second = w.findAny(QStringLiteral("detail"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->property("text").toString(), "Gym");
    EXPECT_EQ(root->property("dismissals").toInt(), 0) << "A to B does not close the panel";

    QTest::keyClick(&w.window, Qt::Key_Escape);
    w.settle();
    EXPECT_FALSE(panel->property("isPresented").toBool());
    // One dismissal for one Escape. Clearing selected in the handler must not set off a second
    // one.
    EXPECT_EQ(root->property("dismissals").toInt(), 1);
    // A null set in QML can reach C++ as an invalid variant or as a valid one holding null. Both
    // count as cleared; only a real value fails.
    EXPECT_FALSE(panel->property("item").isValid() && !panel->property("item").isNull());
    EXPECT_EQ(shell->panels()->openPanelCount(), 0);
    QQuickItem *closing = w.findAny(QStringLiteral("detail"));
    ASSERT_TRUE(closing) << "the closing panel keeps its content";
    // The item is null by now, and the content's own binding would give an empty text for that.
    // Seeing Gym shows that the closing content still holds the last item.
    EXPECT_EQ(closing->property("text").toString(), "Gym");
}

// A panel a page draws itself counts as open for the window while shown, closes on Escape and
// when the app-wide side panel opens.
TEST(PanelPresenceTest, APagesOwnPanelCountsAsOpenAndClosesOnEscapeOrTheAppWidePanel)
{
    // PanelPresence only asks to be closed. The scene has to answer by setting shown to false, and
    // it counts the requests in closes, so a request that is repeated or missing shows up as a
    // wrong number.
    ShellWindow w(R"(
        import QtQuick
        import Fenlark.Shell
        Item {
            property alias shell: shell
            property bool shown: false
            property int closes: 0
            AuthenticatedShell { id: shell }
            PanelPresence {
                shell: shell
                isShown: parent.shown
                onCloseRequested: { parent.closes += 1; parent.shown = false; }
            }
        })",
                  QSize(600, 400));
    auto *shell = w.property<AuthenticatedShell>("shell");
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->panels()->openPanelCount(), 0);

    w.root()->setProperty("shown", true);
    // Checked without settling: the count has to change in the same call that changes isShown.
    EXPECT_EQ(shell->panels()->openPanelCount(), 1);
    QTest::keyClick(&w.window, Qt::Key_Escape);
    // The request and the scene's answer both happen while the key is being handled, so the count
    // is back at 0 right after.
    EXPECT_EQ(w.root()->property("closes").toInt(), 1);
    EXPECT_EQ(shell->panels()->openPanelCount(), 0);

    w.root()->setProperty("shown", true);
    // Announces the app-wide panel without opening one, which tests the reaction of the page's
    // panel by itself. The scene's handler runs inside this call and takes closes from 1 to 2.
    shell->panels()->announceGlobalPanelOpened();
    EXPECT_EQ(w.root()->property("closes").toInt(), 2);
    shell->panels()->announceGlobalPanelOpened();
    EXPECT_EQ(w.root()->property("closes").toInt(), 2) << "a closed panel is not closed again";
}

// The signed-in window whose dashboard scrolls and publishes header actions whose width
// depends on their density: 400 regular, 250 compact, 160 tight.
const QByteArray kShellScene = R"(
    import QtQuick
    import Fenlark.Ui
    import Fenlark.Shell
    Item {
        id: scene
        property alias shell: shell
        property bool withActions: false
        property real scrolledTo: 0
        property int pagesBuilt: 0
        AuthenticatedShell { id: shell }
        WindowShellView {
            anchors.fill: parent
            shell: shell
            animates: false
            pageComponents: ({dashboard: samplePage})
        }
        Component {
            id: samplePage
            Item {
                id: page
                property AuthenticatedShell shell
                property var stores
                Component.onCompleted: scene.pagesBuilt += 1
                HeaderActions {
                    key: scene.withActions ? page.shell.headerActions : null
                    adaptsToWidth: true
                    token: "sample"
                    view: Component {
                        Rectangle {
                            property int density: -1
                            objectName: "sample-actions"
                            implicitWidth: density === HeaderDensity.Regular ? 400
                                : density === HeaderDensity.Compact ? 250 : 160
                            implicitHeight: 32
                            radius: 16
                            color: Theme.surface
                        }
                    }
                }
                Flickable {
                    objectName: "sample-scroller"
                    anchors.fill: parent
                    contentHeight: 3000
                    contentY: scene.scrolledTo
                    Column {
                        x: 24; y: 16; spacing: 16
                        Repeater {
                            model: 30
                            Rectangle {
                                id: rowCard
                                required property int index
                                width: page.width - 48; height: 72; radius: 16
                                color: Theme.surface
                                Text {
                                    x: 20; anchors.verticalCenter: parent.verticalCenter
                                    text: "Row " + (rowCard.index + 1)
                                    color: Theme.textPrimary
                                    font: Theme.manrope(15, Font.Medium)
                                }
                            }
                        }
                    }
                }
            }
        }
    })";

// The window's side panels with stand-ins of the features' kinds: two of the global slot and the
// new transaction's, which has a slot of its own; each opens from its quick-add entry.
struct PanelKinds
{
    // The order matters: kinds first, then the actions that use them, then the shell.
    PanelKinds()
    {
        // Widths differ by kind so that a test can tell from the width which panel opened.
        const struct
        {
            const char *action;
            const char *kind;
            int width;
            // False puts the kind in the shared slot, true gives it one to itself, where it can be
            // collapsed and resumed.
            bool ownSlot;
        } rows[] = {{"account", "addAccount", 520, false}, {"category", "addCategory", 550, false},
                    {"transaction", "addTransaction", 504, true}};
        for (const auto &r : rows) {
            // The kind string serves as name, id prefix and title alike. The tests look panels up
            // by it, as in shell-panel-addAccount, so renaming a row means changing those lookups
            // too.
            const RouteKindId kind = features.addRouteKind({.name = QString::fromLatin1(r.kind),
                                                            .idPrefix = QString::fromLatin1(r.kind),
                                                            .title = QString::fromLatin1(r.kind),
                                                            .panelWidth = r.width,
                                                            .ownSlot = r.ownSlot,
                                                            .resumeLabel = QStringLiteral("Resume")});
            // kind is captured by value because the action runs long after this loop has ended.
            // Each row presents through slideOver(), the transaction as well, though
            // ACollapsedOwnSlotPanelResumes then finds that route in the presenter of its own
            // slot.
            features.addQuickAdd({QString::fromLatin1(r.action), QString::fromLatin1(r.action), {}, 0,
                                  [kind](AuthenticatedShell &s) { s.slideOver()->present(SlideOverRoute::fixed(kind)); }});
        }
        // The menu command a feature registers for the new transaction, by its shortcut.
        features.addMenuCommand({QStringLiteral("newTransaction"), QStringLiteral("New Transaction"), QStringLiteral("Ctrl+N"), 0,
                                 [](AuthenticatedShell &s) { s.quickAddNamed(QStringLiteral("transaction")); }});
        // The window takes its own slots from the kinds registered before it.
        AuthenticatedShell::Dependencies d;
        // Only a pointer to the member is handed over, so the registry has to stay where it is for
        // as long as the shell lives.
        d.features = &features;
        shell = std::make_unique<AuthenticatedShell>(std::move(d));
    }

    // Keep this before shell. Members are destroyed in reverse order, so the shell goes first
    // while the registry it points to still exists.
    FeatureRegistry features;
    std::unique_ptr<AuthenticatedShell> shell;
};

// The root is the window's view itself and its shell comes in from C++. The Loader starts inactive
// so that a test can create its EscapeHandler after a panel has opened, which puts the handler
// later in the escape stack. Both escapes and dismissals are counted, to show who took a key.
const QByteArray kPanelsScene = R"(
    import QtQuick
    import Fenlark.Shell
    WindowShellView {
        id: view
        animates: false
        property alias extraHandler: extra
        property alias pagePanel: pagePanel
        // Something shown after the panel that also closes on Escape, like a nested panel.
        Loader {
            id: extra
            active: false
            property int escapes: 0
            sourceComponent: EscapeHandler {
                stack: view.shell.escapeStack
                onEscaped: extra.escapes += 1
            }
        }
        PageSidePanel {
            id: pagePanel
            property int dismissals: 0
            shell: view.shell
            height: 400
            onDismissed: dismissals += 1
        }
    })";

TEST(ShellPanelsTest, EscapeClosesTheNewestPanelFirstAndPagePanelsGiveWayToTheAppWideOne)
{
    // Declared before the window so that it is destroyed after it: the scene keeps using the shell
    // until the window is gone.
    PanelKinds k;
    ShellWindow w(kPanelsScene, {{QStringLiteral("shell"), QVariant::fromValue(k.shell.get())}}, QSize(1280, 820));
    AuthenticatedShell &shell = *k.shell;
    shell.quickAddNamed(QStringLiteral("account"));
    w.settle();
    QQuickItem *panel = w.find(QStringLiteral("shell-panel-addAccount"));
    ASSERT_TRUE(panel);
    // The width belongs to the item around the named one; 520 is the account row's.
    EXPECT_EQ(panel->parentItem()->width(), 520);
    EXPECT_TRUE(shell.panels()->isGlobalPanelOpen());

    // Shown after the panel: the first Escape is its, the panel stays.
    auto *extra = w.property<QQuickItem>("extraHandler");
    // Creates the handler now, after the panel, so it is the newest in the stack.
    extra->setProperty("active", true);
    w.settle();
    QTest::keyClick(&w.window, Qt::Key_Escape);
    EXPECT_EQ(extra->property("escapes").toInt(), 1);
    // The panel's route is what shows that it is still open: the key stopped at the handler.
    EXPECT_TRUE(shell.slideOver()->hasRoute());
    // Removes the handler again. Left active it would take the next Escape as well, and the panel
    // would never see it.
    extra->setProperty("active", false);
    w.settle();
    QTest::keyClick(&w.window, Qt::Key_Escape);
    w.settle();
    EXPECT_FALSE(shell.slideOver()->hasRoute());
    EXPECT_FALSE(shell.panels()->isGlobalPanelOpen());

    // A page's own panel closes with Escape, and when the app-wide panel comes forward.
    auto *pagePanel = w.property<QQuickItem>("pagePanel");
    // The app-wide panel is closed at this point, so the page's own is the only one counted.
    pagePanel->setProperty("isPresented", true);
    EXPECT_EQ(shell.panels()->openPanelCount(), 1);
    QTest::keyClick(&w.window, Qt::Key_Escape);
    EXPECT_FALSE(pagePanel->property("isPresented").toBool());
    EXPECT_EQ(pagePanel->property("dismissals").toInt(), 1);
    pagePanel->setProperty("isPresented", true);
    // Opening the category panel has to dismiss the page's panel within this call, without a key
    // and before the window settles. The dismissals go from 1 to 2.
    shell.quickAddNamed(QStringLiteral("category"));
    EXPECT_FALSE(pagePanel->property("isPresented").toBool());
    EXPECT_EQ(pagePanel->property("dismissals").toInt(), 2);
    w.settle();
    // The page's panel is already closed, so this Escape goes to the app-wide one.
    QTest::keyClick(&w.window, Qt::Key_Escape);
    EXPECT_FALSE(shell.slideOver()->hasRoute());
}

// Collapsing hides the panel but keeps its route, so it can be brought back by the resume button.
// Escape closes an expanded panel only, and the test presses it once in each state.
TEST(ShellPanelsTest, ACollapsedOwnSlotPanelResumes)
{
    PanelKinds k;
    ShellWindow w(kPanelsScene, {{QStringLiteral("shell"), QVariant::fromValue(k.shell.get())}}, QSize(1280, 820));
    GlobalSidePanel &panels = *k.shell->globalPanel();
    const int slot = panels.slotNamed(QStringLiteral("addTransaction"));
    // The slot is used as an index from here on, so a kind that wasn't found must end the test.
    ASSERT_GT(slot, 0);
    // Goes the whole way round: the shortcut runs the registered menu command, which calls
    // quickAddNamed, which runs the transaction's quick-add action.
    QTest::keyClick(&w.window, Qt::Key_N, Qt::ControlModifier);
    w.settle();
    QQuickItem *panel = w.find(QStringLiteral("shell-panel-addTransaction"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parentItem()->width(), 504);
    w.click(w.find(QStringLiteral("shell-collapse-panel")));
    w.settle();
    QQuickItem *resume = w.find(QStringLiteral("shell-resume-addTransaction"));
    ASSERT_TRUE(resume) << "shown";
    // Escape has nothing to close while the panel is collapsed.
    QTest::keyClick(&w.window, Qt::Key_Escape);
    // The route is still there, which is what lets the panel resume.
    EXPECT_TRUE(panels.presenter(slot)->hasRoute());
    w.click(resume);
    // Expanded as soon as the click is handled; settling is needed only for the Escape after it.
    EXPECT_EQ(panels.expandedSlotIndex(), slot);
    w.settle();
    QTest::keyClick(&w.window, Qt::Key_Escape);
    // The same key that did nothing while collapsed now removes the route.
    EXPECT_FALSE(panels.presenter(slot)->hasRoute());
}

// Moves the dashboard through the scene's scrolledTo, to which the Flickable's contentY is bound,
// and reads the opacity of the glass.
TEST(ShellHeaderTest, TheGlassShowsOnlyWhileThePageIsScrolledUnderTheHeader)
{
    ShellWindow w(kShellScene, QSize(1280, 820));
    QQuickItem *glass = w.findAny(QStringLiteral("shell-header-glass"));
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->height(), 98);
    EXPECT_EQ(glass->opacity(), 0);

    // findAny returns a plain item, and the cast gives null if the name belongs to another type.
    auto *reader = qobject_cast<ScrolledUnderReader *>(w.findAny(QStringLiteral("shell-scrolled-under")));
    ASSERT_TRUE(reader);
    // The reader has to find the page's Flickable by itself. Were it to choose another item, the
    // scroll positions below would never reach the glass.
    EXPECT_EQ(reader->chosen(), w.findAny(QStringLiteral("sample-scroller")));
    w.root()->setProperty("scrolledTo", 1);
    w.settle();
    EXPECT_EQ(glass->opacity(), 0) << "one point is not under the header yet";
    // Stays set for the rest of the test, so the dashboard is scrolled when the selection comes
    // back to it. The values tried are 1, which is too little, and 240, which is enough; the exact
    // limit isn't pinned down.
    w.root()->setProperty("scrolledTo", 240);
    w.settle();
    EXPECT_EQ(glass->opacity(), 1);

    // Another page hides it at once; it shows there only once that page scrolls.
    w.property<AuthenticatedShell>("shell")->selectText(QStringLiteral("debt"));
    w.settle();
    EXPECT_EQ(glass->opacity(), 0);
    w.property<AuthenticatedShell>("shell")->selectText(QStringLiteral("dashboard"));
    w.settle();
    EXPECT_EQ(glass->opacity(), 1) << "the rebuilt dashboard is scrolled again by its binding";
}

// Uses two measures of whether a page was kept: pagesBuilt, which grows each time a dashboard
// completes, and a guarded pointer to its scroller.
TEST(ShellPageTest, ThePageIsBuiltOncePerDestinationAndKeptWhileTheWindowShowsAnother)
{
    ShellWindow w(kShellScene, QSize(1280, 820));
    auto *shell = w.property<AuthenticatedShell>("shell");
    ASSERT_TRUE(shell);
    const auto built = [&w] { return w.root()->property("pagesBuilt").toInt(); };
    EXPECT_EQ(built(), 1);
    // A QPointer turns null when the item is deleted, so it tells a hidden page from a destroyed
    // one, and it can be tested where a plain pointer would dangle.
    QPointer<QQuickItem> scroller = w.findAny(QStringLiteral("sample-scroller"));
    ASSERT_TRUE(scroller);

    // Sends both signals though neither the stores nor the selection changed. A view that rebuilt
    // its page on every signal would raise the count to 2.
    Q_EMIT shell->storesChanged();
    Q_EMIT shell->selectionChanged();
    w.settle();
    EXPECT_EQ(built(), 1) << "the same destination and stores keep the page";
    EXPECT_EQ(w.findAny(QStringLiteral("sample-scroller")), scroller);

    // Scrolled by hand, which breaks the scene's binding: only a kept page still has it.
    scroller->setProperty("contentY", 300);
    shell->selectText(QStringLiteral("debt"));
    w.settle();
    // Checked again before each use, since a page that was thrown away would leave this null.
    ASSERT_TRUE(scroller);
    EXPECT_FALSE(scroller->isVisible()) << "hidden while another page shows";
    EXPECT_TRUE(w.find(QStringLiteral("shell-placeholder-page")));
    shell->selectText(QStringLiteral("dashboard"));
    w.settle();
    EXPECT_EQ(built(), 1) << "coming back shows the kept page";
    ASSERT_TRUE(scroller);
    EXPECT_TRUE(scroller->isVisible());
    // A page built anew would start at scrolledTo, which is 0 here, so 300 can come only from the
    // same page.
    EXPECT_EQ(scroller->property("contentY").toReal(), 300) << "where it was left";

    // A link for the hidden page is read by a page built anew.
    shell->selectText(QStringLiteral("debt"));
    w.settle();
    shell->followLink(QStringLiteral("/dashboard"));
    w.settle();
    EXPECT_EQ(shell->selectionText(), QStringLiteral("dashboard"));
    // The first build at the start and one more for the link. Plain selection never raised the
    // count.
    EXPECT_EQ(built(), 2);
    EXPECT_FALSE(scroller) << "the kept page went";
}

TEST(ShellPageTest, APageBeingMadeIsShownWhenDoneOrKeptForLaterWhenThePersonMovedOn)
{
    ShellWindow w(kShellScene, QSize(1280, 820));
    auto *shell = w.property<AuthenticatedShell>("shell");
    ASSERT_TRUE(shell);
    // The stand-in pages (shown and hidden) the window holds.
    const auto standIns = [&w] {
        QList<QQuickItem *> found;
        // A std::function because the walk calls itself, and a lambda held in an auto variable
        // can't refer to itself that way. Hidden children are in childItems() too, so kept pages
        // are counted along with the shown one.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == QLatin1String("shell-placeholder-page"))
                found << item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(w.window.contentItem());
        return found;
    };

    // Back to a page before it was made: the one being made shows, none other is made.
    shell->selectText(QStringLiteral("debt"));
    shell->selectText(QStringLiteral("dashboard"));
    shell->selectText(QStringLiteral("debt"));
    w.settle();
    // Debt was chosen twice but may exist once only.
    ASSERT_EQ(standIns().size(), 1);
    QPointer<QQuickItem> debt = standIns().front();
    EXPECT_TRUE(debt->isVisible());
    // The dashboard is still there, just hidden; findAny returns hidden items too.
    EXPECT_FALSE(w.findAny(QStringLiteral("sample-scroller"))->isVisible());

    // Moved on before it was made: it is kept hidden, and shown when they come to it.
    shell->selectText(QStringLiteral("savings"));
    shell->selectText(QStringLiteral("debt"));
    w.settle();
    ASSERT_EQ(standIns().size(), 2);
    EXPECT_TRUE(debt->isVisible());
    // Picks whichever isn't debt, so the test doesn't rest on the order of the pages in the item
    // tree.
    QQuickItem *savings = standIns().front() == debt ? standIns().back() : standIns().front();
    EXPECT_FALSE(savings->isVisible());
    shell->selectText(QStringLiteral("savings"));
    w.settle();
    // Still two: savings was finished in the background and is shown now, not made again.
    EXPECT_EQ(standIns().size(), 2) << "the kept page shows";
    EXPECT_TRUE(savings->isVisible());
    EXPECT_FALSE(debt->isVisible());
}

// withActions gives the dashboard's HeaderActions a key to publish to; with null it has none. The
// kept page stays alive while hidden, so its actions have to be withdrawn on hiding and published
// again on return.
TEST(ShellHeaderTest, AHiddenPageLeavesTheHeaderToThePageShown)
{
    ShellWindow w(kShellScene, QSize(1280, 820));
    auto *shell = w.property<AuthenticatedShell>("shell");
    ASSERT_TRUE(shell);
    w.root()->setProperty("withActions", true);
    w.settle();
    EXPECT_TRUE(shell->headerActions()->hasActions());
    shell->selectText(QStringLiteral("debt"));
    w.settle();
    EXPECT_FALSE(shell->headerActions()->hasActions()) << "the kept dashboard publishes nothing while hidden";
    EXPECT_FALSE(w.find(QStringLiteral("sample-actions")));
    shell->selectText(QStringLiteral("dashboard"));
    w.settle();
    EXPECT_TRUE(shell->headerActions()->hasActions());
    EXPECT_TRUE(w.find(QStringLiteral("sample-actions")));
}

// The scene's actions ask for 400, 250 or 160 depending on density. As the window goes from 1280
// to 900 to 700 the expected density rises from 0 to 2, meaning ever narrower actions.
TEST(ShellHeaderTest, AdaptingActionsFallBackToCompactAndTightAsTheWindowNarrows)
{
    const struct
    {
        int width;
        int density;
    } rows[] = {{1280, 0}, {900, 1}, {700, 2}};
    for (const auto &r : rows) {
        // A new window for each width, so no density is carried over from the row before.
        ShellWindow w(kShellScene, QSize(r.width, 700));
        w.root()->setProperty("withActions", true);
        w.settle();
        w.window.grabWindow(); // lays the row out again
        QQuickItem *actions = w.findAny(QStringLiteral("shell-header-actions"));
        ASSERT_TRUE(actions);
        EXPECT_TRUE(actions->isVisible());
        EXPECT_EQ(actions->property("density").toInt(), r.density) << r.width;
        QQuickItem *title = w.findAny(QStringLiteral("shell-title"));
        ASSERT_TRUE(title);
        // Both edges are mapped to the scene, which makes them comparable whatever the items'
        // parents are. The title's right edge plus 12 may at most touch the actions' left edge: a
        // title ending at 300 needs actions starting at 312 or later.
        EXPECT_LE(title->mapToScene(QPointF(title->width(), 0)).x() + 12, actions->mapToScene(QPointF()).x())
            << "the actions never cover the title at " << r.width;
    }
}

// The layout hands out whole pixels; a title whose natural width has a fraction must still show
// whole, on every page, with the room the header has.
TEST(ShellHeaderTest, EveryPageTitleShowsWhole)
{
    ShellWindow w(kShellScene, QSize(1280, 820));
    auto *shell = w.property<AuthenticatedShell>("shell");
    QQuickItem *title = w.findAny(QStringLiteral("shell-title"));
    ASSERT_TRUE(shell && title);
    // Settings is put in by hand, ahead of the destinations taken from the navigation items.
    QList<Destination> destinations{Destination::settings()};
    for (const NavItem &item : NavItem::all())
        destinations.append(item.destination);
    for (const Destination &destination : destinations) {
        shell->select(destination);
        w.settle();
        w.window.grabWindow(); // lays the row out again
        // Text reports truncated when it had to elide. The same title item is read for each page,
        // and the text in the message names the page that failed.
        EXPECT_FALSE(title->property("truncated").toBool()) << title->property("text").toString().toStdString();
    }
}

// At 960 × 640 the sections do not all fit: the list fades where rows go on, keeps the active
// section in view when it changes, and keeps it in view as the sidebar collapses and expands.
TEST(SidebarTest, AShortWindowShowsThatTheListScrollsAndKeepsTheActiveSectionInView)
{
    ShellWindow w(kShellScene, QSize(960, 640));
    auto *shell = w.property<AuthenticatedShell>("shell");
    QQuickItem *list = w.findAny(QStringLiteral("sidebar-list"));
    ASSERT_TRUE(shell && list);
    // A fade that can't be found counts as not shown, the same as a hidden one.
    const auto fade = [&](const char *edge) {
        QQuickItem *item = w.findAny(QStringLiteral("sidebar-fade-%1").arg(QLatin1String(edge)));
        return item && item->isVisible();
    };
    // True only for a row that is wholly visible; one cut off at either end doesn't count, nor
    // does one that isn't found.
    const auto inView = [&](const char *section) {
        QQuickItem *row = w.findAny(QStringLiteral("sidebar-row-%1").arg(QLatin1String(section)));
        if (!row)
            return false;
        // In the list's own coordinates, so a row scrolled off the top has a negative value and
        // one below the end reaches past the list's height.
        const qreal top = row->mapToItem(list, QPointF()).y();
        return top >= 0 && top + row->height() <= list->height();
    };
    EXPECT_TRUE(fade("bottom"));
    EXPECT_FALSE(fade("top"));
    QQuickItem *bar = w.findAny(QStringLiteral("sidebar-scroll-bar"));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    // Without this the later checks would hold even if the list never scrolled.
    EXPECT_FALSE(inView("analytics")) << "the window is short enough to hide the last section";

    // Written by property name, the way a binding would do it, not through select() or
    // selectText().
    shell->setProperty("selection", QStringLiteral("analytics"));
    w.settle();
    EXPECT_TRUE(inView("analytics"));
    EXPECT_TRUE(fade("top"));

    // Collapsed first, then expanded again, each from the state the step before left behind.
    for (const bool collapsed : {true, false}) {
        shell->setSidebarCollapsed(collapsed);
        w.settle();
        EXPECT_TRUE(inView("analytics")) << (collapsed ? "collapsed" : "expanded");
        // The list may not end up scrolled past its content. With 700 of content in a list 500
        // high the limit is 200; content that fits would give a negative limit, so that is raised
        // to 0.
        EXPECT_LE(list->property("contentY").toReal(),
                  std::max(0.0, list->property("contentHeight").toReal() - list->height()));
    }
}

// The toaster holds the toast, the view shows it, and the activity counts what is on screen. The
// test follows all three through showing, replacing, closing and losing the view.
TEST(SettingsToastViewTest, ANewToastReplacesTheCardAndTheRecordFollowsTheView)
{
    // The toaster's id differs from the view's property on purpose: inside SettingsToastView the
    // name toaster means the view's own property, so toaster: toaster would bind it to itself.
    ShellWindow w(R"(
        import QtQuick
        import Fenlark.Shell
        Item {
            property alias shell: shell
            property alias toaster: pageToaster
            property bool shown: true
            AuthenticatedShell { id: shell }
            SettingsToaster { id: pageToaster }
            Loader {
                anchors.fill: parent
                active: parent.shown
                sourceComponent: SettingsToastView { toaster: pageToaster; activity: shell.toasts }
            }
        })",
                  QSize(700, 400));
    auto *shell = w.property<AuthenticatedShell>("shell");
    auto *toaster = w.property<SettingsToaster>("toaster");
    ASSERT_TRUE(shell && toaster);
    ToastActivity *activity = shell->toasts();
    EXPECT_FALSE(activity->isShowingAny());

    toaster->show(QStringLiteral("Export Failed"), QStringLiteral("Try again."), true);
    w.settle();
    QQuickItem *first = w.find(QStringLiteral("settings-toast"));
    ASSERT_TRUE(first);
    // Showing a toast has to be recorded with the shell's activity, not just drawn.
    EXPECT_EQ(activity->showingCount(), 1);
    // In the bottom-trailing corner, 12 in.
    EXPECT_EQ(first->x() + first->width(), 700 - 12);
    // With the window at 700 by 400, the card's right edge is at 688 and its bottom at 388.
    EXPECT_EQ(first->y() + first->height(), 400 - 12);
    EXPECT_TRUE(w.find(QStringLiteral("toast-description"), first));

    toaster->show(QStringLiteral("Data Exported"), QString(), false);
    w.settle();
    QQuickItem *second = w.find(QStringLiteral("settings-toast"));
    ASSERT_TRUE(second);
    EXPECT_EQ(w.find(QStringLiteral("toast-title"), second)->property("text").toString(), QStringLiteral("Data Exported"));
    EXPECT_FALSE(w.find(QStringLiteral("toast-description"), second)) << "a title alone";
    // Still one, not two: the new card takes the place of the old one in the record as well.
    EXPECT_EQ(activity->showingCount(), 1);

    // Searched for inside the second card. Closing has to clear the toaster, the card and the
    // record together.
    w.click(w.find(QStringLiteral("toast-close"), second));
    w.settle();
    EXPECT_FALSE(toaster->hasToast());
    EXPECT_FALSE(w.find(QStringLiteral("settings-toast")));
    EXPECT_FALSE(activity->isShowingAny());

    // A view that goes while its toast is on screen takes its token with it.
    toaster->show(QStringLiteral("Saved"), QString(), false);
    w.settle();
    EXPECT_EQ(activity->showingCount(), 1);
    // Turns the Loader off, which removes the view while the toaster still has its toast. Nobody
    // closed that toast, so the count can only drop if the view gives it up as it goes.
    w.root()->setProperty("shown", false);
    // The loader's item goes by a deferred delete, which the event loop would run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.settle();
    EXPECT_FALSE(activity->isShowingAny());
}

// The issuer makes a full circle: the chooser model reads it from the scene, the list reports a
// choice by signal, and the scene writes it back, which updates the model. Selection is a separate
// signal, counted on its own.
TEST(InstitutionInlineListTest, ChoosingAPresetWritesItsNameAndSelects)
{
    ShellWindow w(R"(
        import QtQuick
        import Fenlark.Shell
        Item {
            id: scene
            property string issuer: "jpmorgan chase"
            property int selections: 0
            InstitutionChooserModel { id: institutions; issuer: scene.issuer }
            InstitutionInlineList {
                width: 340
                catalog: null
                chooser: institutions
                accountType: AccountKind.CreditCard
                onIssuerChosen: (issuer) => scene.issuer = issuer
                onSelected: scene.selections += 1
            }
        })",
                  QSize(400, 420));
    QQuickItem *root = w.root();
    QQuickItem *chase = w.find(QStringLiteral("institution-row-chase"));
    ASSERT_TRUE(chase);
    // The scene starts with the name in lower case, and the row is selected all the same.
    EXPECT_TRUE(chase->property("selected").toBool());

    w.click(w.find(QStringLiteral("institution-row-bank-of-america")));
    w.settle();
    EXPECT_EQ(root->property("issuer").toString(), QStringLiteral("Bank of America"));
    EXPECT_EQ(root->property("selections").toInt(), 1);

    w.click(w.find(QStringLiteral("institution-other")));
    w.settle();
    // The other row clears the issuer so that a name can be given freely.
    EXPECT_EQ(root->property("issuer").toString(), QString());
    EXPECT_EQ(root->property("selections").toInt(), 1) << "the other row does not select";
}

// Saves a picture for each mix of 2 schemes, 2 sizes and 2 scroll positions, 8 in all. It checks
// that each was saved and leaves how they look to whoever opens them.
TEST(ShellHeaderTest, RendersWithAndWithoutTheGlass)
{
    auto &theme = Environment::get().theme;
    for (const char *scheme : {"light", "dark"}) {
        // Set before the windows are made, so each is built in the scheme it is saved under.
        theme.setPreference(QString::fromUtf8(scheme));
        for (const QSize size : {QSize(1280, 820), QSize(960, 640)}) {
            for (const bool scrolled : {false, true}) {
                ShellWindow w(kShellScene, size);
                w.root()->setProperty("scrolledTo", scrolled ? 200 : 0);
                w.settle();
                // One name per combination, so no picture overwrites another:
                // shell-dark-960x640-scrolled.png, for example.
                const QString name = QStringLiteral("shell-%1-%2x%3-%4.png")
                                         .arg(QString::fromUtf8(scheme))
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(scrolled ? QStringLiteral("scrolled") : QStringLiteral("top"));
                EXPECT_TRUE(w.save(name)) << name.toStdString();
            }
        }
    }
    // The theme belongs to the shared environment and would stay dark for tests that run later.
    // The loops use EXPECT, which carries on after a failure, so this line is still reached.
    theme.setPreference(QStringLiteral("light"));
}

} // namespace
} // namespace fenlark::shell
