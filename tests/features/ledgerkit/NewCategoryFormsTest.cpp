// The new-category forms made over what the transaction forms provide: the opener's name and
// type, the household's groups followed while the form lives, and the save sent through the
// provider's write.
#include "features/ledgerkit/category/page/NewCategoryForms.h"

#include "features/ledgerkit/category/page/NewCategoryServices.h"
#include "platform/reactive/PassthroughSubject.h"
#include "platform/realtime/ClientError.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace fenlark::transactionforms {
namespace {

// The id doubles as the name. The type is written with a capital, as in the stored records, while
// the form's own types are lower-case.
records::BudgetCategoryGroup group(const char *id, const char *type)
{
    records::BudgetCategoryGroup g;
    g.id = id;
    g.name = id;
    g.type = type;
    g.isActive = true;
    return g;
}

// Stands in for the provider: groups is what the form is offered, sent records each draft, and
// reply lets a test decide when a save is answered. Nothing is published until the test sends a
// value.
class FakeServices : public NewCategoryServices
{
public:
    std::vector<records::BudgetCategoryGroup> groups;
    std::vector<CategoryDraft> sent;
    rx::PassthroughSubject<std::string, realtime::ClientError> reply;

    std::vector<records::BudgetCategoryGroup> categoryGroups() const override { return groups; }
    rx::Publisher<std::string, realtime::ClientError> addCategory(const CategoryDraft &draft) override
    {
        sent.push_back(draft);
        return reply.publisher();
    }
};

TEST(NewCategoryForms, TheOpenersTypeIsLockedOnlyWhenItNamesOne)
{
    // Declared before the forms so that it is destroyed after them, since they take it by
    // reference.
    FakeServices services;
    NewCategoryForms forms(services);
    // The type is matched exactly. "Income" with a capital names no type, so it behaves like an
    // empty one: the form stays unlocked and starts as an expense.
    const struct
    {
        const char *lockedType;
        bool locked;
        const char *type;
    } cases[] = {{"", false, "expense"}, {"expense", true, "expense"}, {"income", true, "income"}, {"Income", false, "expense"}};
    for (const auto &c : cases) {
        std::unique_ptr<AddCategoryForm> form(forms.newCategoryForm(QStringLiteral("Pets"), QString::fromLatin1(c.lockedType)));
        EXPECT_EQ(form->name(), QStringLiteral("Pets")) << c.lockedType;
        EXPECT_EQ(form->isTypeLocked(), c.locked) << c.lockedType;
        EXPECT_EQ(form->type(), QString::fromLatin1(c.type)) << c.lockedType;
    }
}

TEST(NewCategoryForms, AFormFollowsTheHouseholdsGroupsAndSavesThroughTheProvider)
{
    FakeServices services;
    services.groups = {group("home", "Expense"), group("pay", "Income")};
    NewCategoryForms forms(services);
    // Locking to "income" has to match the group type "Income" despite the capital. That leaves
    // "pay" as the one offered group, and it is selected without a step by the user.
    std::unique_ptr<AddCategoryForm> form(forms.newCategoryForm(QStringLiteral("Pets"), QStringLiteral("income")));
    ASSERT_EQ(form->offeredGroups().size(), 1u);
    EXPECT_EQ(form->selectedGroupId(), QStringLiteral("pay"));

    services.groups.push_back(group("side", "Income"));
    // Adding to the vector tells the form nothing; the signal makes it read the groups again.
    Q_EMIT services.categoryGroupsChanged();
    EXPECT_EQ(form->offeredGroups().size(), 2u);

    QSignalSpy saved(form.get(), &AddCategoryForm::saved);
    // The draft must reach the provider by the time save returns. The saved signal is expected
    // once the reply arrives, and it carries the id from that reply.
    form->save();
    ASSERT_EQ(services.sent.size(), 1u);
    EXPECT_EQ(services.sent.front().name, "Pets");
    services.reply.send(std::string("new-id"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.front().front().toString(), QStringLiteral("new-id"));
}

} // namespace
} // namespace fenlark::transactionforms
