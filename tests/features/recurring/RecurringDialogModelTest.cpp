// The recurring dialog's model: clicks run the caller's actions a turn later and never for a
// disabled button, Escape takes the cancel-style button and the close button, the close button
// needs both the flag and an action, and the button rows update in place.
#include "RecurringDialogTestSupport.h"

#include "features/ledgerkit/recurring/page/RecurringDialogModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

namespace fenlark::recurring::testing {
namespace {

using Style = RecurringDialogButtons::Style;
using Spec = RecurringDialogButtons::Spec;

// Runs the actions that presses put off to a later turn. Several rounds are made so that events
// posted while one round runs are handled as well.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Button and close actions write their names into ran, so a test sees which actions ran, how often
// and in what order.
class RecurringDialogModelTest : public ::testing::Test
{
protected:
    // The action keeps the title pointer and not a copy, so pass string literals, which outlive
    // the queued call.
    Spec button(const QUuid &id, const char *title, Style style, bool disabled = false)
    {
        return {id, QString::fromLatin1(title), style, disabled, false, [this, title] { ran.push_back(title); }};
    }

    // The key and both button ids are the same on each call, so showing this content twice is an
    // update of one sheet. disabled applies to the first button; the second is enabled throughout.
    RecurringDialogModel::Content content(Style first, bool disabled, bool showsClose, bool withClose)
    {
        RecurringDialogModel::Content c{QStringLiteral("k"), QStringLiteral("dialog"), QStringLiteral("Title"),
                                        QStringLiteral("Message"), 448, showsClose, {}, {}};
        if (withClose)
            c.onClose = [this] { ran.push_back("close"); };
        c.buttons = {button(a, "first", first, disabled), button(b, "second", Style::Primary)};
        return c;
    }

    QUuid a = QUuid::createUuid();
    QUuid b = QUuid::createUuid();
    std::vector<std::string> ran;
    RecurringDialogModel dialog;
    // Checks the button model's signals and indexes during every test and ends the run on a
    // breach. It is declared after dialog because it watches a model that dialog provides.
    QAbstractItemModelTester tester{dialog.buttons(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(RecurringDialogModelTest, AClickRunsItsActionOnTheNextTurnAndNotWhileDisabled)
{
    dialog.show(content(Style::Cancel, true, false, false));
    // Row 0 is disabled and row 7 does not exist; both presses must be ignored, leaving "second"
    // from row 1 as the single action.
    dialog.press(0);
    dialog.press(1);
    dialog.press(7);
    EXPECT_TRUE(ran.empty()) << "not under the click";
    settle();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});

    dialog.hide();
    dialog.press(1);
    settle();
    EXPECT_EQ(ran, std::vector<std::string>{"second"}) << "a hidden dialog runs nothing";
}

TEST_F(RecurringDialogModelTest, EscapeTakesTheEnabledCancelButtonAndTheShownCloseButton)
{
    // disabled and first describe the first button, and ran lists what one Escape should run. The
    // close button counts only with showsClose and withClose together, and in the last row Escape
    // runs both actions, the cancel button's first.
    const struct
    {
        const char *name;
        Style first;
        bool disabled;
        bool showsClose;
        bool withClose;
        bool hasCloseButton;
        std::vector<std::string> ran;
    } cases[] = {
        {"a cancel button", Style::Cancel, false, false, false, false, {"first"}},
        {"a disabled cancel button", Style::Cancel, true, false, false, false, {}},
        {"a ghost button and the close button", Style::Ghost, false, true, true, true, {"close"}},
        {"the flag without an action", Style::Ghost, false, true, false, false, {}},
        {"an action without the flag", Style::Outline, false, false, true, false, {}},
        {"both, which no caller combines", Style::Cancel, false, true, true, true, {"first", "close"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        dialog.show(content(c.first, c.disabled, c.showsClose, c.withClose));
        EXPECT_EQ(dialog.values().hasCloseButton, c.hasCloseButton);
        EXPECT_EQ(dialog.values().showsClose, c.showsClose) << "the title keeps its room either way";
        dialog.escape();
        settle();
        EXPECT_EQ(ran, c.ran);
        // Closing adds one more "close" where the button exists: the ghost case goes from 1 entry
        // to 2, while the case with the flag but no action stays at 0.
        dialog.close();
        settle();
        EXPECT_EQ(ran.size(), c.ran.size() + (c.hasCloseButton ? 1 : 0)) << "the close button only where it is shown";
    }
}

TEST_F(RecurringDialogModelTest, NewStatesUpdateTheRowsInPlaceAndANewKeyIsANewSheet)
{
    dialog.show(content(Style::Cancel, false, false, false));
    // The spies start after the first show, so that opening is not in their counts.
    QSignalSpy opened(&dialog, &RecurringDialogModel::openChanged);
    QSignalSpy contents(&dialog, &RecurringDialogModel::changed);
    QSignalSpy rowChanges(dialog.buttons(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(dialog.buttons(), &QAbstractItemModel::modelReset);

    // Same key and ids as before. The first button turns disabled and the second busy, one change
    // in each row.
    auto busy = content(Style::Cancel, true, false, false);
    busy.buttons[1].isBusy = true;
    dialog.show(std::move(busy));
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(contents.count(), 0) << "the texts did not change";
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(rowChanges.count(), 2);
    // Argument 2 of dataChanged is the list of roles. Each row must name just the role that
    // changed, so a view does not refresh the rest.
    EXPECT_EQ(rowChanges.at(0).at(2).value<QList<int>>(), QList<int>{RecurringDialogButtons::IsDisabledRole});
    EXPECT_EQ(rowChanges.at(1).at(2).value<QList<int>>(), QList<int>{RecurringDialogButtons::IsBusyRole});
    EXPECT_EQ(looks(dialog), (std::vector<ButtonLook>{{"first", Style::Cancel, true, false}, {"second", Style::Primary, false, true}}));

    auto other = content(Style::Cancel, false, false, false);
    other.key = QStringLiteral("k2");
    other.title = QStringLiteral("Another");
    // One new id is enough: the second button keeps its id, but the rows are still reset as a
    // whole.
    other.buttons[0].id = QUuid::createUuid();
    dialog.show(std::move(other));
    // The dialog was open all along, yet a new key sends openChanged, which marks the change to
    // another sheet.
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(dialog.key(), QStringLiteral("k2"));
    EXPECT_EQ(contents.count(), 1);
    EXPECT_EQ(resets.count(), 1) << "other ids are another row";

    dialog.hide();
    dialog.hide();
    // One for the new key and one for the first hide; hiding a hidden dialog sends nothing.
    EXPECT_EQ(opened.count(), 2);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(dialog.key(), QString());
}

} // namespace
} // namespace fenlark::recurring::testing
