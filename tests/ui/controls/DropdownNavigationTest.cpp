/*
 * Drives DropdownNavigation with key presses and hover calls and checks which row is highlighted,
 * activated or scrolled to, and when panels close. The fixture registers MenuItemHandle rows with
 * it, and FakeHost plays the surrounding presenter: the navigation calls the host to close panels,
 * read the pointer and schedule work, and the host calls back to drop the submenu level or reset.
 * Posted and delayed work is queued until a test runs it, so no event loop or real waiting is
 * involved. Level 0 is the main panel and level 1 the submenu.
 */
#include "ui/controls/DropdownNavigation.h"
#include "ui/controls/MenuItemHandle.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;
using fenlark::ui::DropdownNavigation;
using fenlark::ui::MenuItemHandle;

namespace {

// Stands in for the presenter: records what the navigation asks for and runs posted and delayed
// work only when the test says so.
class FakeHost : public DropdownNavigation::Host
{
public:
    // Must be set before a panel is dismissed, because the dismiss methods call back through it.
    DropdownNavigation *navigation = nullptr;
    bool submenuOpen = false;
    int dismissCount = 0;
    int escapeDismissCount = 0;
    // Counts requests, including those made while no submenu is open.
    int submenuDismissCount = 0;
    // Tests shift this to imitate a moving pointer; hover calls alone leave it where it is.
    QPointF pointer{100, 100};
    std::vector<std::function<void()>> posted;
    std::map<int, std::function<void()>> delayed;
    // Keeps each requested delay even after its task was cancelled or run.
    std::vector<std::chrono::milliseconds> delays;
    // The last id handed out. It is raised before use, so ids start at 1.
    int nextDelayed = 0;

    bool isSubmenuOpen() const override { return submenuOpen; }
    // With no submenu open this only counts. Otherwise the flag is cleared before the navigation
    // is called, so a query made from inside that call already sees the submenu closed.
    void dismissSubmenu() override
    {
        ++submenuDismissCount;
        if (!submenuOpen)
            return;
        submenuOpen = false;
        navigation->dropSubmenuLevel();
    }
    // Closes the submenu level first, then resets the navigation, which also forgets the
    // registered rows.
    void dismiss() override
    {
        ++dismissCount;
        dismissSubmenu();
        navigation->reset();
    }
    // Goes through dismiss(), so one Escape dismissal raises both counters.
    void dismissByEscape() override
    {
        ++escapeDismissCount;
        dismiss();
    }
    QPointF pointerLocation() const override { return pointer; }
    void post(std::function<void()> task) override { posted.push_back(std::move(task)); }
    int startDelayed(std::chrono::milliseconds delay, std::function<void()> task) override
    {
        delays.push_back(delay);
        delayed[++nextDelayed] = std::move(task);
        return nextDelayed;
    }
    // Erasing an id that has already run or been cancelled does nothing.
    void cancelDelayed(int id) override { delayed.erase(id); }

    // The queue is swapped out before it runs. A task that posts more work fills the emptied
    // queue, which waits for the next call and cannot disturb this loop.
    void runPosted()
    {
        std::vector<std::function<void()>> tasks;
        tasks.swap(posted);
        for (const auto &task : tasks)
            task();
    }
    // Runs what is pending regardless of its delay, in the order it was started, since the map is
    // sorted by rising id. Cancelling from inside one of these tasks no longer stops the others,
    // as they have left `delayed`.
    void fireDelayed()
    {
        std::map<int, std::function<void()>> tasks;
        tasks.swap(delayed);
        for (const auto &[id, task] : tasks)
            task();
    }
};

class NavigationTest : public ::testing::Test
{
protected:
    // The two objects refer to each other: the navigation takes the host on construction, and the
    // host gets its pointer back once the navigation exists.
    NavigationTest()
        : navigation(host)
    {
        host.navigation = &navigation;
    }

    // A registered row at `top`, counting its activations.
    MenuItemHandle *row(const char *name, qreal top, int level = 0, bool enabled = true)
    {
        // Position, level and enabled state are set before the row is registered. `handles` owns
        // the row, so the returned pointer is valid until that vector is cleared or the fixture
        // ends.
        auto handle = std::make_unique<MenuItemHandle>();
        handle->setObjectName(QString::fromLatin1(name));
        handle->setMinY(top);
        handle->setLevel(level);
        handle->setEnabled(enabled);
        MenuItemHandle *raw = handle.get();
        QObject::connect(raw, &MenuItemHandle::activated, [this, raw] { activations.push_back(raw); });
        navigation.registerItem(raw);
        handles.push_back(std::move(handle));
        return raw;
    }

    // A submenu row whose submenu, when asked for, opens with `rows` (name, top).
    MenuItemHandle *submenuRow(const char *name, qreal top, std::vector<std::pair<const char *, qreal>> rows)
    {
        // The row itself sits on level 0. Its submenu rows are created on level 1 inside the
        // signal handler, so they do not exist until the navigation asks for the submenu. Each
        // opening adds new handles to `submenuRows`, in the order given and not sorted by
        // position.
        MenuItemHandle *handle = row(name, top);
        handle->setHasSubmenu(true);
        QObject::connect(handle, &MenuItemHandle::submenuRequested, [this, rows] {
            ++submenuOpenings;
            host.submenuOpen = true;
            for (const auto &[rowName, rowTop] : rows)
                submenuRows.push_back(row(rowName, rowTop, 1));
        });
        return handle;
    }

    // Returns whether the navigation handled the key; false means that it is left for someone
    // else. By default no modifier is held and no text field is being edited.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool editing = false,
               bool editorTextEmpty = true)
    {
        return navigation.handleKey({key, modifiers, editing, editorTextEmpty});
    }

    // The order of these members matters. The host is built before the navigation that receives
    // it, and the handles are destroyed while the navigation still exists.
    FakeHost host;
    DropdownNavigation navigation;
    std::vector<std::unique_ptr<MenuItemHandle>> handles;
    std::vector<MenuItemHandle *> activations;
    std::vector<MenuItemHandle *> submenuRows;
    int submenuOpenings = 0;
};

TEST_F(NavigationTest, ArrowsWalkEnabledRowsTopToBottomAndWrap)
{
    // Registered out of order on purpose: the walk follows the top positions 0, 64, 96, and the
    // disabled row at 32 is skipped. The fourth Down wraps from C to A, and Up then wraps back to
    // C.
    MenuItemHandle *c = row("C", 96);
    MenuItemHandle *a = row("A", 0);
    row("disabled", 32, 0, false);
    MenuItemHandle *b = row("B", 64);

    std::vector<MenuItemHandle *> seen;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(press(Qt::Key_Down));
        seen.push_back(navigation.highlightedItem(0));
    }
    EXPECT_EQ(seen, (std::vector<MenuItemHandle *>{a, b, c, a}));
    EXPECT_TRUE(press(Qt::Key_Up));
    EXPECT_EQ(navigation.highlightedItem(0), c);
    EXPECT_TRUE(c->highlighted());
    EXPECT_FALSE(a->highlighted());
}

TEST_F(NavigationTest, UpFromNothingTakesTheLastRow)
{
    row("A", 0);
    MenuItemHandle *last = row("B", 32);
    // With no highlight, Up starts from the bottom, as Down starts from the top.
    EXPECT_TRUE(press(Qt::Key_Up));
    EXPECT_EQ(navigation.highlightedItem(0), last);
}

TEST_F(NavigationTest, ArrowsAreNotHandledWithoutEnabledRows)
{
    row("disabled", 0, 0, false);
    // A disabled row is no target, so the keys are reported as unhandled and not swallowed.
    EXPECT_FALSE(press(Qt::Key_Down));
    EXPECT_FALSE(press(Qt::Key_Up));
    EXPECT_EQ(navigation.highlightedItem(0), nullptr);
}

TEST_F(NavigationTest, KeyboardHighlightAsksForTheRowToBeScrolledIntoView)
{
    row("A", 0);
    MenuItemHandle *b = row("B", 32);
    std::vector<std::pair<MenuItemHandle *, int>> requests;
    QObject::connect(&navigation, &DropdownNavigation::scrollRequested,
                     [&requests](int, MenuItemHandle *target, int tick) { requests.emplace_back(target, tick); });
    // The highlight goes A, B, then wraps to A, and Up wraps back to B. Requests 1 and 3 therefore
    // name the same row.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].first, b);
    EXPECT_EQ(requests[3].first, b);
    // The same row twice still makes two distinct requests.
    EXPECT_NE(requests[1].second, requests[3].second);
}

TEST_F(NavigationTest, ReturnActivatesTheHighlightedRowAndClosesADismissOnSelectMenu)
{
    row("A", 0);
    MenuItemHandle *b = row("B", 32);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_TRUE(press(Qt::Key_Return));
    EXPECT_EQ(activations, std::vector<MenuItemHandle *>{b});
    // The dismissal is the navigation's default; this test never calls setDismissOnSelect.
    EXPECT_EQ(host.dismissCount, 1);
}

TEST_F(NavigationTest, ActivatingInAMenuThatStaysOpenKeepsItOpen)
{
    navigation.setDismissOnSelect(false);
    MenuItemHandle *a = row("A", 0);
    press(Qt::Key_Down);
    // Activation leaves the highlight in place, so Enter acts on the same row again and `a` is
    // recorded twice.
    EXPECT_TRUE(press(Qt::Key_Space));
    EXPECT_TRUE(press(Qt::Key_Enter));
    EXPECT_EQ(activations, (std::vector<MenuItemHandle *>{a, a}));
    EXPECT_EQ(host.dismissCount, 0);
}

TEST_F(NavigationTest, ReturnAndSpaceWithNothingHighlighted)
{
    row("A", 0);
    // Return is swallowed, Space goes on; nothing is activated.
    EXPECT_TRUE(press(Qt::Key_Return));
    EXPECT_FALSE(press(Qt::Key_Space));
    EXPECT_TRUE(activations.empty());
    EXPECT_EQ(host.dismissCount, 0);
}

TEST_F(NavigationTest, RightOpensASubmenuAndHighlightsItsFirstRowOnceRegistered)
{
    // Listed bottom row first, so submenuRows[1] is "First" at 8, the topmost row. Taking the
    // first registered row instead of the topmost would fail below.
    MenuItemHandle *parent = submenuRow("Move to", 0, {{"Second", 40}, {"First", 8}});
    press(Qt::Key_Down);
    ASSERT_EQ(navigation.highlightedItem(0), parent);

    EXPECT_TRUE(press(Qt::Key_Right));
    EXPECT_EQ(submenuOpenings, 1);
    // Keys belong to the submenu at once, but its highlight is set by posted work, so it is still
    // empty until runPosted().
    EXPECT_EQ(navigation.keyLevel(), 1);
    EXPECT_EQ(navigation.highlightedItem(1), nullptr);
    host.runPosted();
    ASSERT_EQ(submenuRows.size(), 2u);
    EXPECT_EQ(navigation.highlightedItem(1), submenuRows[1]);

    // Down and Return now work in the submenu; its rows' choices leave both panels open.
    press(Qt::Key_Down);
    // From "First" at 8 down to "Second" at 40, which was registered first and has index 0.
    EXPECT_EQ(navigation.highlightedItem(1), submenuRows[0]);
    press(Qt::Key_Return);
    EXPECT_EQ(activations, std::vector<MenuItemHandle *>{submenuRows[0]});
    EXPECT_EQ(host.dismissCount, 0);
    EXPECT_TRUE(host.submenuOpen);

    // Left closes the submenu and leaves its row highlighted on the main panel.
    EXPECT_TRUE(press(Qt::Key_Left));
    EXPECT_FALSE(host.submenuOpen);
    EXPECT_EQ(navigation.keyLevel(), 0);
    EXPECT_EQ(navigation.highlightedItem(0), parent);
    EXPECT_TRUE(parent->highlighted());
}

TEST_F(NavigationTest, ReturnOnASubmenuRowOpensItInsteadOfActing)
{
    MenuItemHandle *parent = submenuRow("Move to", 0, {{"Only", 8}});
    press(Qt::Key_Down);
    // Return takes the same path as Right on such a row: it requests the submenu and neither
    // activates the row nor closes the menu.
    EXPECT_TRUE(press(Qt::Key_Return));
    EXPECT_EQ(submenuOpenings, 1);
    EXPECT_TRUE(activations.empty());
    EXPECT_EQ(host.dismissCount, 0);
    EXPECT_EQ(navigation.highlightedItem(0), parent);
}

TEST_F(NavigationTest, RightOnAPlainRowDoesNothingButIsSwallowed)
{
    row("A", 0);
    press(Qt::Key_Down);
    EXPECT_TRUE(press(Qt::Key_Right));
    EXPECT_EQ(submenuOpenings, 0);
    EXPECT_TRUE(activations.empty());
}

TEST_F(NavigationTest, DownOnTheMainPanelClosesASubmenuOpenedByHover)
{
    MenuItemHandle *parent = submenuRow("Move to", 0, {{"Only", 8}});
    MenuItemHandle *next = row("Next", 32);
    host.pointer = QPointF(10, 10);
    navigation.hoverSubmenuRow(parent, true, false);
    // The opening is a delayed task, so the submenu does not exist before this call.
    host.fireDelayed();
    ASSERT_TRUE(host.submenuOpen);
    // Opening by hover leaves the keys on the main panel, unlike Right. Down therefore moves from
    // the parent row to the next one, and the submenu of the row it left has to close.
    EXPECT_EQ(navigation.keyLevel(), 0);

    EXPECT_TRUE(press(Qt::Key_Down));
    EXPECT_FALSE(host.submenuOpen);
    EXPECT_EQ(navigation.highlightedItem(0), next);
}

TEST_F(NavigationTest, EscapeClosesTheSubmenuFirstThenTheDropdown)
{
    submenuRow("Move to", 0, {{"Only", 8}});
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    host.runPosted();

    EXPECT_TRUE(press(Qt::Key_Escape));
    EXPECT_FALSE(host.submenuOpen);
    // The first Escape stops at the submenu and never reaches dismissByEscape().
    EXPECT_EQ(host.escapeDismissCount, 0);
    EXPECT_TRUE(press(Qt::Key_Escape));
    EXPECT_EQ(host.escapeDismissCount, 1);
    // The second Escape ends in the host's dismiss(), whose reset clears the highlight.
    EXPECT_EQ(navigation.highlightedItem(0), nullptr);
}

// One key press while a text field is being edited. The initialisers run name, key, arrowedFirst,
// editorTextEmpty, handled; the last three are all bool, so swapping two of them still compiles.
struct EditingCase : NamedCase
{
    int key;
    // Down is pressed before the tested key, which highlights the row and marks the keyboard as
    // used on the menu.
    bool arrowedFirst;
    bool editorTextEmpty;
    // The expected result of handleKey: false leaves the key to the field.
    bool handled;
};

// Adds only the parameter interface, because NavigationTest already derives from ::testing::Test
// and TestWithParam would bring in a second copy of that base.
class EditingTest : public NavigationTest, public ::testing::WithParamInterface<EditingCase>
{
};

// A search field in the panel is being edited.
TEST_P(EditingTest, KeysGoToTheFieldUnlessTheMenuNeedsThem)
{
    const EditingCase &c = GetParam();
    row("A", 0);
    if (c.arrowedFirst) {
        ASSERT_TRUE(press(Qt::Key_Down, Qt::NoModifier, true));
    }
    EXPECT_EQ(press(c.key, Qt::NoModifier, true, c.editorTextEmpty), c.handled);
}

// The Return cases differ only in the arrow pressed before, and the Escape cases only in whether
// the field is empty, so each pair isolates the condition that decides who gets the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditingTest,
    ::testing::Values(EditingCase{"spaceTypes", Qt::Key_Space, true, false, false},
                      EditingCase{"leftMovesTheCaret", Qt::Key_Left, true, false, false},
                      EditingCase{"rightMovesTheCaret", Qt::Key_Right, true, false, false},
                      EditingCase{"downMovesTheHighlight", Qt::Key_Down, false, false, true},
                      EditingCase{"returnSubmitsTheField", Qt::Key_Return, false, false, false},
                      EditingCase{"returnAfterAnArrowActivates", Qt::Key_Return, true, false, true},
                      EditingCase{"escapeClearsTheField", Qt::Key_Escape, false, false, false},
                      EditingCase{"escapeWithEmptyFieldCloses", Qt::Key_Escape, false, true, true}),
    CaseName{});

TEST_F(NavigationTest, ReturnWhileEditingIsTheFieldsAgainOnceThePointerMoved)
{
    MenuItemHandle *a = row("A", 0);
    press(Qt::Key_Down, Qt::NoModifier, true);
    // One point of movement is enough. The row is still hovered, but the arrow key's claim on
    // Return has ended.
    host.pointer += QPointF(1, 0);
    navigation.hoverPlainRow(a, true);
    EXPECT_FALSE(press(Qt::Key_Return, Qt::NoModifier, true));
    EXPECT_TRUE(activations.empty());
}

TEST_F(NavigationTest, ModifiedKeysAndOtherKeysAreLeftAlone)
{
    row("A", 0);
    EXPECT_FALSE(press(Qt::Key_Down, Qt::AltModifier));
    EXPECT_FALSE(press(Qt::Key_Escape, Qt::ControlModifier));
    EXPECT_FALSE(press(Qt::Key_Return, Qt::MetaModifier));
    // No type-ahead search.
    EXPECT_FALSE(press(Qt::Key_A));
    EXPECT_FALSE(press(Qt::Key_Tab));
    EXPECT_EQ(navigation.highlightedItem(0), nullptr);
    EXPECT_EQ(host.escapeDismissCount, 0);
    // Shift does not count as a modifier that turns the menu's keys off.
    EXPECT_TRUE(press(Qt::Key_Down, Qt::ShiftModifier));
}

TEST_F(NavigationTest, HoverDoesNotStealTheKeyboardHighlightUntilThePointerMoves)
{
    MenuItemHandle *a = row("A", 0);
    MenuItemHandle *b = row("B", 32);
    // Down is pressed with the pointer at (100, 100). A hover reported at that same position is
    // refused, because the rows moved and not the pointer.
    press(Qt::Key_Down);
    // Rows scrolled under a resting pointer.
    EXPECT_FALSE(navigation.hover(b, true));
    EXPECT_EQ(navigation.highlightedItem(0), a);

    host.pointer += QPointF(0, 1);
    EXPECT_TRUE(navigation.hover(b, true));
    EXPECT_EQ(navigation.highlightedItem(0), b);
    // Once the pointer is in charge, leaving the row clears the highlight.
    EXPECT_TRUE(navigation.hover(b, false));
    EXPECT_EQ(navigation.highlightedItem(0), nullptr);
}

TEST_F(NavigationTest, DisabledRowsIgnoreHover)
{
    MenuItemHandle *off = row("off", 0, 0, false);
    navigation.hoverPlainRow(off, true);
    EXPECT_EQ(navigation.highlightedItem(0), nullptr);
}

TEST_F(NavigationTest, ASubmenuOpensOnlyAfterThePointerRestsOnItsRow)
{
    MenuItemHandle *parent = submenuRow("Move to", 0, {{"Only", 8}});
    navigation.hoverSubmenuRow(parent, true, false);
    // Entering the row asks for exactly one delay and opens nothing yet.
    ASSERT_EQ(host.delays, std::vector<std::chrono::milliseconds>{DropdownNavigation::kHoverDelay});
    EXPECT_EQ(host.delays.front().count(), 120);
    EXPECT_EQ(submenuOpenings, 0);

    // Leaving before the delay drops the opening.
    navigation.hoverSubmenuRow(parent, false, false);
    // The row was left, so running what remains must not open the submenu; the second stay below
    // gets a delay of its own.
    host.fireDelayed();
    EXPECT_EQ(submenuOpenings, 0);

    navigation.hoverSubmenuRow(parent, true, false);
    host.fireDelayed();
    EXPECT_EQ(submenuOpenings, 1);
}

TEST_F(NavigationTest, CrossingAMainRowOnTheWayIntoTheSubmenuKeepsItOpen)
{
    MenuItemHandle *parent = submenuRow("Move to", 0, {{"Only", 8}});
    MenuItemHandle *other = row("Other", 32);
    navigation.hoverSubmenuRow(parent, true, false);
    host.fireDelayed();
    ASSERT_TRUE(host.submenuOpen);

    // The pointer leaves the parent row while its submenu is open, then touches another main row,
    // which schedules a close.
    navigation.hoverSubmenuRow(parent, false, true);
    navigation.hoverPlainRow(other, true);
    // The pointer reaches the submenu panel before the pending close runs.
    navigation.cancelPendingHover();
    host.fireDelayed();
    EXPECT_TRUE(host.submenuOpen);

    // Resting on the other row closes it.
    navigation.hoverPlainRow(other, false);
    // Entering again starts a new delayed close, and this time nothing cancels it.
    navigation.hoverPlainRow(other, true);
    host.fireDelayed();
    EXPECT_FALSE(host.submenuOpen);
}

TEST_F(NavigationTest, AnUnregisteredRowLosesTheHighlight)
{
    MenuItemHandle *a = row("A", 0);
    MenuItemHandle *b = row("B", 32);
    press(Qt::Key_Down);
    navigation.unregisterItem(a);
    EXPECT_EQ(navigation.highlightedItem(0), nullptr);
    EXPECT_FALSE(a->highlighted());
    // With its highlight gone, the walk starts from the top of the rows that remain, which is B.
    EXPECT_TRUE(press(Qt::Key_Down));
    EXPECT_EQ(navigation.highlightedItem(0), b);
}

TEST_F(NavigationTest, ADestroyedRowIsForgotten)
{
    row("A", 0);
    press(Qt::Key_Down);
    // Deletes the handle without unregisterItem(), so the navigation has to notice the destruction
    // itself. A kept pointer would dangle here.
    handles.clear();
    EXPECT_EQ(navigation.highlightedItem(0), nullptr);
    EXPECT_FALSE(press(Qt::Key_Down));
}

TEST_F(NavigationTest, ResetForgetsEverything)
{
    MenuItemHandle *a = row("A", 0);
    press(Qt::Key_Down);
    navigation.reset();
    EXPECT_FALSE(a->highlighted());
    EXPECT_FALSE(navigation.keyboardPointer().has_value());
    // The handle still exists and is enabled, but reset() dropped its registration, so there is no
    // row to move to.
    EXPECT_FALSE(press(Qt::Key_Down));
}

} // namespace
