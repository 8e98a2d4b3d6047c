// The category edit form over the facade on a fake client: what a save sends against the stored
// category, when it may save, the group it keeps while the groups load, and a failed and a good
// save.
#include "../../backend/facade/FacadeHarness.h"

#include "features/categories/store/CategoryCalls.h"
#include "features/categories/edit/page/EditCategoryForm.h"

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::categories {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;

// The default g2 is an active expense group in groups(), so a form on this category can save with
// nothing changed. A null groupId leaves categoryGroupId unset.
records::BudgetCategory category(const char *groupId = "g2")
{
    records::BudgetCategory c;
    c.id = "c";
    c.name = "Pets";
    c.type = "Expense";
    c.isActive = true;
    if (groupId)
        c.categoryGroupId = records::Text(groupId);
    c.color = "22C55E";
    c.icon = "🐶";
    return c;
}

records::BudgetCategoryGroup editFormGroup(const char *id, const char *name, const char *type, double sortOrder, bool active = true)
{
    records::BudgetCategoryGroup g;
    g.id = id;
    g.name = name;
    g.type = type;
    g.sortOrder = sortOrder;
    g.isActive = active;
    return g;
}

// g1 sorts first; g2 is the stored group.
std::vector<records::BudgetCategoryGroup> groups()
{
    // Listed out of order on purpose. For an expense category the offer has to come out as g1, g2.
    // g3 (wrong type) and g4 (inactive) both have sortOrder 0, so a filter that let either through
    // would put it ahead of g1. g2 spells its type in lower case, so matching must ignore case.
    return {editFormGroup("g2", "Pets & kids", "expense", 2), editFormGroup("g1", "Everyday", "Expense", 1), editFormGroup("g3", "Salary", "Income", 0),
            editFormGroup("g4", "Old", "Expense", 0, false)};
}

struct Form
{
    explicit Form(records::BudgetCategory c)
        : form([this](const CategoryUpdate &update) { return CategoryCalls(*h.facade, {}).updateCategory(update); },
               std::move(c))
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        // No context object is given, so the connection lasts as long as its sender, form, which
        // lives in the same struct as the counter.
        QObject::connect(&form, &EditCategoryForm::dismissed, [this] { ++dismissals; });
    }
    // Gives the raw JSON arguments of the update call, or an empty string when none was sent, so a
    // save that sent nothing shows up as a failed comparison.
    std::string sent() const
    {
        const auto call = h.call("categories:updateCategory");
        return call ? call->args : std::string();
    }

    // Declared before form because the form's save callback reaches into h: members are built in
    // this order and destroyed in reverse.
    FacadeHarness h;
    EditCategoryForm form;
    int dismissals = 0;
};

TEST(EditCategoryForm, ASaveSendsTheIdAndWhatDiffersFromTheStoredCategory)
{
    auto bare = category();
    bare.color.reset();
    // An empty icon is stored here, and the expected payload has no icon key, so showing no icon
    // counts as unchanged. In the "every field" case the stored icon is a dog, and clearing it
    // does send an empty icon.
    bare.icon = "";
    // g9 is in none of the groups offered. An ordinary category in that position is moved to g1,
    // as the g3 case shows; a protected one must not be.
    auto system = category("g9");
    system.isSystem = true;
    struct Case
    {
        const char *name;
        records::BudgetCategory stored;
        // Left empty when the case makes no edit. The loop tests it first, since calling an empty
        // std::function throws.
        std::function<void(EditCategoryForm &)> edit;
        // Compared as text with the whole payload, so both the key order and the absence of
        // unchanged fields are pinned.
        const char *expected;
    };
    const Case cases[] = {
        {"nothing changed", category(), {}, R"({"categoryId":"c"})"},
        {"same name once trimmed", category(), [](EditCategoryForm &f) { f.setName(QStringLiteral(" Pets\n")); }, R"({"categoryId":"c"})"},
        {"every field",
         category(),
         [](EditCategoryForm &f) {
             f.setName(QStringLiteral("  Animals "));
             f.setActive(false);
             f.setSelectedGroupId(QStringLiteral("g1"));
             f.setSelectedColor(QStringLiteral("3B82F6"));
             f.setSelectedIcon(QString());
         },
         R"({"categoryId":"c","name":"Animals","isActive":false,"categoryGroupId":"g1","color":"3B82F6","icon":""})"},
        {"no stored colour, empty icon", bare, {}, R"({"categoryId":"c","color":"EF4444"})"},
        {"protected keeps its group", system, [](EditCategoryForm &f) { f.setSelectedGroupId(QStringLiteral("g1")); },
         R"({"categoryId":"c"})"},
        {"stored group not offered", category("g3"), {}, R"({"categoryId":"c","categoryGroupId":"g1"})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form d(c.stored);
        // Groups go in before the edit, so each edit acts on a settled selection. In the g3 case
        // this call alone moves the selection to g1.
        d.form.setGroups(groups());
        if (c.edit)
            c.edit(d.form);
        // Holds for the untouched form too: saving without changes is allowed and sends just the
        // id.
        ASSERT_TRUE(d.form.canSave());
        d.form.save();
        EXPECT_EQ(d.sent(), c.expected);
    }
}

TEST(EditCategoryForm, TheStoredGroupStaysChosenWhileTheGroupsLoad)
{
    Form d(category());
    EXPECT_TRUE(d.form.selectedGroupId().isEmpty()) << "no group is known yet";
    EXPECT_FALSE(d.form.canSave());
    d.form.setName(QStringLiteral("Pet care"));
    // An empty list must not make the form forget g2. If it did, the real list would select g1 and
    // the payload below would carry a categoryGroupId.
    d.form.setGroups({});
    d.form.setGroups(groups());
    EXPECT_EQ(d.form.selectedGroupId(), QStringLiteral("g2")) << "a rename must not move the category";
    d.form.save();
    EXPECT_EQ(d.sent(), R"({"categoryId":"c","name":"Pet care"})");

    Form moved(category("g3"));
    moved.form.setGroups(groups());
    EXPECT_EQ(moved.form.selectedGroupId(), QStringLiteral("g1")) << "another type's group gives way to the first offered";
    moved.form.setSelectedGroupId(QStringLiteral("g2"));
    // The same list again reruns the choice. g1 is first in the offer, so falling back to the
    // first would show here.
    moved.form.setGroups(groups());
    EXPECT_EQ(moved.form.selectedGroupId(), QStringLiteral("g2")) << "a chosen group that is offered stays";
}

TEST(EditCategoryForm, GroupsOfferedAndTheProtectedGroupName)
{
    auto system = category("g9");
    // The earlier test marks its category with isSystem; isDefault has to protect the group in the
    // same way.
    system.isDefault = true;
    Form d(system);
    d.form.setGroups(groups());
    // The list has no g9, so this text cannot be the name of a listed group.
    EXPECT_EQ(d.form.currentGroupName(), QStringLiteral("Default group"));
    EXPECT_TRUE(d.form.selectedGroupId() == QStringLiteral("g9")) << "protected: left as stored";
    d.form.setName(QStringLiteral(" "));
    EXPECT_FALSE(d.form.canSave());

    std::vector<std::string> ids;
    // Upper case in the query matches both "Expense" and "expense". The result is ordered by
    // sortOrder, 1 then 2, not by position in the input.
    for (const auto &g : EditCategoryForm::compatibleGroups(groups(), "EXPENSE"))
        ids.push_back(g.id.str());
    EXPECT_EQ(ids, (std::vector<std::string>{"g1", "g2"}));
    // A type that is neither expense nor income is still matched by name, again whatever its case.
    EXPECT_TRUE(EditCategoryForm::compatibleGroups({editFormGroup("t", "Moves", "transfer", 0)}, "Transfer").size() == 1);
}

TEST(EditCategoryForm, AFailedSaveKeepsTheFormAndAGoodOneDismissesIt)
{
    Form d(category());
    d.form.setGroups(groups());
    d.form.setName(QStringLiteral("Animals"));
    d.form.save();
    EXPECT_TRUE(d.form.isSaving());
    // The second argument is JSON, hence the inner quotes. The form shows the decoded string
    // without them.
    d.h.call("categories:updateCategory")->fail(ClientError::functionError("refused", "\"A category by that name exists.\""));
    d.h.deliver();
    EXPECT_FALSE(d.form.isSaving());
    EXPECT_EQ(d.form.errorMessage(), QStringLiteral("A category by that name exists."));
    EXPECT_EQ(d.form.name(), QStringLiteral("Animals"));
    EXPECT_EQ(d.dismissals, 0);

    // No field is touched between the two saves: after a failure the kept draft can be sent again
    // as it stands.
    d.form.save();
    d.h.call("categories:updateCategory")->answer("null");
    d.h.deliver();
    EXPECT_EQ(d.dismissals, 1);

    // Same category and groups as the form that saved above, so the withdrawn edit right is what
    // blocks this one.
    Form viewer(category());
    viewer.form.setGroups(groups());
    viewer.form.setCanEdit(false);
    EXPECT_FALSE(viewer.form.canSave());
}

} // namespace
} // namespace fenlark::categories
