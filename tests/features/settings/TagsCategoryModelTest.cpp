// The tags category's model over fake services: the form's rules, one write at a time, the
// toasts of each outcome (the backend's refusals in the app's words), edit mode and the deletion
// confirmation, and the locks.
#include "support/FakeTimers.h"

#include "features/settings/tags/page/TagsCategoryModel.h"
#include "features/settings/tags/page/TagsCategoryServices.h"
#include "platform/realtime/ClientError.h"
#include "shell/SettingsToaster.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using realtime::ClientError;

// Tests the tags category's model with fake services that record each write together with its
// callback and finish none by themselves. A test therefore decides when a write ends, through
// succeed or fail, and can look at the model in between. The outcomes are read from a real toaster
// running on fake timers. The model takes the tags and the right to edit from the services, and
// the tests call servicesChanged after changing either.
class FakeTagServices : public TagsCategoryServices
{
public:
    struct Call
    {
        std::string name; // "create", "update", "delete"
        QString tagId;
        QString tagName;
        QString color;
        // Held until the test ends the write; it gets null for success and a pointer to the error
        // for a failure.
        Done done;
    };

    const std::vector<records::BudgetTag> &tags() const override { return list; }
    bool canEdit() const override { return editable; }
    rx::Cancellable createTag(const QString &name, const QString &color, Done done) override
    {
        calls.push_back({"create", {}, name, color, std::move(done)});
        // The handle is empty because the fake has nothing to cancel.
        return {};
    }
    rx::Cancellable updateTag(const QString &tagId, const QString &name, const QString &color, Done done) override
    {
        calls.push_back({"update", tagId, name, color, std::move(done)});
        return {};
    }
    rx::Cancellable deleteTag(const QString &tagId, Done done) override
    {
        calls.push_back({"delete", tagId, {}, {}, std::move(done)});
        return {};
    }

    // Ends the latest write, so at least one must have been recorded. The call stays in the list,
    // which means later counts include finished writes.
    void succeed() { calls.back().done(nullptr); }
    // The pointer is to the caller's error, often a temporary, so it is valid only while the
    // callback runs.
    void fail(const ClientError &error) { calls.back().done(&error); }

    // The third colour is unreadable on purpose, for the dot's fallback.
    std::vector<records::BudgetTag> list{{"t1", "Trip", "#EF4444"}, {"t2", "Wedding", "#22C55E"}, {"t3", "Tax", "not a colour"}};
    bool editable = true;
    std::vector<Call> calls;
};

// Builds the error of a function that refused: refusal("TAG_EXISTS", "exists") has the text
// "Uncaught Error: exists" and data whose code is TAG_EXISTS. The sentence goes into the JSON
// unescaped, so it must hold no quotes or backslashes.
ClientError refusal(const std::string &code, const std::string &sentence)
{
    return ClientError::functionError("Uncaught Error: " + sentence, R"({"code":")" + code + R"(","message":")" + sentence + R"("})");
}

class TagsCategoryModelTest : public ::testing::Test
{
protected:
    QString toastTitle() const { return toaster.title(); }
    QString toastText() const { return toaster.description(); }

    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    shell::SettingsToaster toaster{timers};
    FakeTagServices services;
    // Declared last because it is built from pointers to the services and the toaster; members are
    // destroyed in reverse order, so the model goes first.
    TagsCategoryModel model{{&services, &toaster}};
};

TEST_F(TagsCategoryModelTest, ListsTheTagsInTheFacadesOrderWithTheirDots)
{
    FakeTagServices empty;
    empty.list.clear();
    TagsCategoryModel fresh({&empty, &toaster});
    // The tester follows the row model through the changes below and aborts at the first
    // inconsistent signal or index.
    QAbstractItemModelTester tester(fresh.rowsObject(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(fresh.hasTags());
    // Without tags the count is an empty text, not "0".
    EXPECT_EQ(fresh.countText(), QString());

    empty.list = services.list;
    fresh.servicesChanged();
    const auto *rows = fresh.rowsObject();
    ASSERT_EQ(rows->rowCount(), 3);
    EXPECT_EQ(fresh.countText(), QStringLiteral("3"));
    // Finds a role by its name, as a QML delegate does, so renaming a role breaks these checks.
    const auto role = [&](int row, const char *name) {
        return rows->data(rows->index(row), rows->roleNames().key(name)).toString();
    };
    EXPECT_EQ(role(0, "name"), QStringLiteral("Trip"));
    // The colour is parsed and written out again, which turns the stored #EF4444 into lower case.
    EXPECT_EQ(role(0, "dotColor"), QStringLiteral("#ef4444"));
    EXPECT_EQ(role(0, "editLabel"), QStringLiteral("Edit Trip"));
    EXPECT_EQ(role(1, "deleteLabel"), QStringLiteral("Delete Wedding"));
    // A colour that does not read draws in the secondary colour.
    EXPECT_EQ(role(2, "dotColor"), QString());

    // While a row is edited, its dot previews the colour being chosen.
    fresh.startEditing(QStringLiteral("t2"));
    // Only the edit's draft changes; the tag in the services keeps its #22C55E.
    fresh.setEditingColor(QStringLiteral("#000000"));
    EXPECT_EQ(role(1, "dotColor"), QStringLiteral("#000000"));
    EXPECT_EQ(role(1, "renameLabel"), QStringLiteral("Rename Wedding"));
}

TEST_F(TagsCategoryModelTest, AddsATrimmedTagAndEndsInOneToast)
{
    model.setNewName(QStringLiteral("  Road trip \n"));
    model.setNewColor(QStringLiteral("#A855F7"));
    ASSERT_TRUE(model.canAdd());
    model.addTag();
    ASSERT_EQ(services.calls.size(), 1u);
    // The outer spaces and the line break are removed on sending, while the space inside the name
    // stays.
    EXPECT_EQ(services.calls[0].tagName, QStringLiteral("Road trip"));
    EXPECT_EQ(services.calls[0].color, QStringLiteral("#A855F7"));
    // One write at a time: everything is off until it ends.
    EXPECT_TRUE(model.isSubmitting());
    EXPECT_FALSE(model.controlsEnabled());
    // The second add is dropped, not queued, so the count stays at 1.
    model.addTag();
    EXPECT_EQ(services.calls.size(), 1u);

    services.succeed();
    EXPECT_FALSE(model.isSubmitting());
    EXPECT_EQ(model.newName(), QString());
    // The form falls back to its default colour instead of keeping the #A855F7 just used.
    EXPECT_EQ(model.newColor(), QStringLiteral("#3B82F6"));
    EXPECT_EQ(toastTitle(), QStringLiteral("Tag created"));
    EXPECT_EQ(toastText(), QStringLiteral("The tag is available for transactions."));
    EXPECT_FALSE(toaster.destructive());
}

TEST_F(TagsCategoryModelTest, TheBackendsRefusalsAreTheFailureToastsAndKeepWhatWasTyped)
{
    // The toast's text depends on the error's code: INVALID_COLOR and TAG_EXISTS, for example,
    // replace the backend's sentence with the app's own. A server fault without a code ends in a
    // general sentence for the action.
    const struct
    {
        const char *what;
        ClientError error;
        const char *text;
    } cases[] = {
        {"a 41-character name", refusal("INVALID_TAG_NAME", "A tag name has 1 to 40 characters on one line."),
         "A tag name has 1 to 40 characters on one line."},
        {"a colour that is no hex", refusal("INVALID_COLOR", "A tag colour is # and six hexadecimal digits."),
         "Choose a colour of \"#\" and six hexadecimal digits."},
        {"a duplicate", refusal("TAG_EXISTS", "A tag named Trip already exists."), "A tag with this name already exists."},
        {"the 501st tag", refusal("TOO_MANY_TAGS", "A household keeps at most 500 tags."), "A household can keep up to 500 tags."},
        {"a viewer", refusal("FORBIDDEN", "Viewers can't write."), "Your role can't change this household."},
        {"a fault of the service", ClientError::serverError("[Request ID: 1] InternalError"), "Failed to create tag."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The model checks neither duplicates nor the colour's form: "trip" beside "Trip" and
        // "#zzzzzz" both go to the services, and refusing them is left to the backend.
        model.setNewName(QStringLiteral("trip"));
        model.setNewColor(QStringLiteral("#zzzzzz"));
        model.addTag();
        services.fail(c.error);
        EXPECT_EQ(toastTitle(), QStringLiteral("Tag not created"));
        EXPECT_EQ(toastText(), QString::fromUtf8(c.text));
        EXPECT_TRUE(toaster.destructive());
        EXPECT_EQ(model.newName(), QStringLiteral("trip"));
        EXPECT_EQ(model.newColor(), QStringLiteral("#zzzzzz"));
        // The flag must clear after a failure, or the next case on this same model could not send.
        EXPECT_FALSE(model.isSubmitting());
    }
}

TEST_F(TagsCategoryModelTest, NothingIsSentForABlankNameALockedPageOrAViewer)
{
    const struct
    {
        const char *what;
        QString name;
        bool locked;
        bool editable;
    } cases[] = {
        {"spaces and line breaks", QStringLiteral(" \n\t "), false, true},
        {"deletion scheduled", QStringLiteral("Trip"), true, true},
        {"a viewer", QStringLiteral("Trip"), false, false},
    };
    // Only a blank name leaves the rows usable.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        services.editable = c.editable;
        model.setLocked(c.locked);
        // The fake sends no notice of its own when editable changes, so the model is told here.
        model.servicesChanged();
        model.setNewName(c.name);
        EXPECT_FALSE(model.canAdd());
        model.addTag();
        model.startEditing(QStringLiteral("t1"));
        model.setEditingName(QStringLiteral("Renamed"));
        // The new name and the rename are separate: in the blank-name case the rename "Renamed"
        // can be saved although nothing can be added.
        EXPECT_EQ(model.canSave(), !c.locked && c.editable);
        model.cancelEdit();
        // The blank-name case is left out because its page is usable, and asking to delete would
        // open the sheet.
        if (c.locked || !c.editable) {
            model.askToDelete(QStringLiteral("t1"));
            EXPECT_FALSE(model.isDeleteSheetShown());
            // Confirming without an open sheet must do nothing either; the check below would show
            // a delete call.
            model.confirmDelete();
        }
        // The list is never emptied between cases, so this covers every case so far.
        EXPECT_TRUE(services.calls.empty());
        EXPECT_EQ(model.controlsEnabled(), !c.locked && c.editable);
    }
}

TEST_F(TagsCategoryModelTest, EditModeSavesBothFieldsAndSurvivesAFailure)
{
    // Starting an edit copies the tag's name and colour into the draft.
    model.startEditing(QStringLiteral("t1"));
    EXPECT_EQ(model.editingId(), QStringLiteral("t1"));
    EXPECT_EQ(model.editingName(), QStringLiteral("Trip"));
    EXPECT_EQ(model.editingColor(), QStringLiteral("#EF4444"));

    // A blank rename cannot be saved.
    model.setEditingName(QStringLiteral("   "));
    EXPECT_FALSE(model.canSave());
    // Saving checks the rule again by itself, so calling it while canSave is false sends nothing.
    model.saveEdit();
    EXPECT_TRUE(services.calls.empty());

    model.setEditingName(QStringLiteral(" Holiday "));
    model.saveEdit();
    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(services.calls[0].tagId, QStringLiteral("t1"));
    EXPECT_EQ(services.calls[0].tagName, QStringLiteral("Holiday"));
    // The colour was not touched, yet it is sent with the name: a save always carries both fields.
    EXPECT_EQ(services.calls[0].color, QStringLiteral("#EF4444"));
    // An edit cannot be left while its save is pending.
    EXPECT_FALSE(model.canCancelEdit());
    services.fail(refusal("TAG_EXISTS", "exists"));
    EXPECT_EQ(toastTitle(), QStringLiteral("Tag not updated"));
    EXPECT_EQ(model.editingId(), QStringLiteral("t1"));
    // The draft keeps the text as typed, spaces included; trimming applies only to what is sent.
    // The next save can thus repeat the write unchanged.
    EXPECT_EQ(model.editingName(), QStringLiteral(" Holiday "));

    model.saveEdit();
    services.succeed();
    EXPECT_EQ(toastTitle(), QStringLiteral("Tag updated"));
    EXPECT_EQ(toastText(), QStringLiteral("Transactions using this tag have been updated."));
    EXPECT_EQ(model.editingId(), QString());
    EXPECT_EQ(model.editingName(), QString());
    EXPECT_EQ(model.editingColor(), QStringLiteral("#3B82F6"));

    // Cancelling stays possible while the page is locked.
    model.startEditing(QStringLiteral("t2"));
    // The lock comes after the edit began: it blocks saving but must not trap the user in edit
    // mode.
    model.setLocked(true);
    EXPECT_FALSE(model.canSave());
    EXPECT_TRUE(model.canCancelEdit());
    model.cancelEdit();
    EXPECT_EQ(model.editingId(), QString());
}

TEST_F(TagsCategoryModelTest, DeletionRunsForTheConfirmedTagAfterTheSheetCloses)
{
    const struct
    {
        const char *what;
        QString deleted;
        bool endsEdit;
    } cases[] = {
        {"the tag being edited", QStringLiteral("t1"), true},
        {"another tag", QStringLiteral("t2"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Started again for each case, since the first deletion ends the edit and the second case
        // cancels it.
        model.startEditing(QStringLiteral("t1"));
        model.askToDelete(c.deleted);
        ASSERT_TRUE(model.isDeleteSheetShown());
        // The sheet closes before its action runs.
        model.deleteSheetClosed();
        EXPECT_FALSE(model.isDeleteSheetShown());
        // Closing the sheet hides it but keeps the tag it asked about, so the confirmation that
        // follows still knows what to delete. Forgetting the tag on closing would make this call
        // send nothing.
        model.confirmDelete();
        ASSERT_EQ(services.calls.back().name, "delete");
        EXPECT_EQ(services.calls.back().tagId, c.deleted);
        services.succeed();
        EXPECT_EQ(toastTitle(), QStringLiteral("Tag deleted"));
        // Deleting t1 ends its edit, as the row is gone; deleting t2 leaves the edit of t1 open.
        EXPECT_EQ(model.editingId(), c.endsEdit ? QString() : QStringLiteral("t1"));
        model.cancelEdit();
    }
    EXPECT_EQ(services.calls.size(), 2u);

    // A cancelled sheet deletes nothing; a failure says so.
    model.askToDelete(QStringLiteral("t2"));
    EXPECT_EQ(model.deleteMessage(), QStringLiteral("This removes \"Wedding\" from every transaction using it."));
    // Closing without a confirmation is how a cancel looks to the model, so the count stays at 2.
    model.deleteSheetClosed();
    EXPECT_EQ(services.calls.size(), 2u);
    model.askToDelete(QStringLiteral("t2"));
    // This time the confirmation comes without deleteSheetClosed before it, and the delete is sent
    // all the same.
    model.confirmDelete();
    // A server error with a plain text shows that text, unlike the "[Request ID: 1] InternalError"
    // above, which gave way to a general sentence.
    services.fail(ClientError::serverError("gone"));
    EXPECT_EQ(toastTitle(), QStringLiteral("Tag not deleted"));
    EXPECT_EQ(toastText(), QStringLiteral("gone"));
}

} // namespace
} // namespace fenlark::settings
