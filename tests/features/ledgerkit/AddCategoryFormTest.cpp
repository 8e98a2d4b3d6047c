/*
 * Checks how the add-category form offers groups, keeps its chosen group valid, builds the draft
 * it sends and reacts to the reply, and how static rules classify the colour and icon texts of the
 * pickers. The form tests pass in a save function that records each draft and hands back a reply
 * the test answers later, so the state between a save and its answer can be examined. Groups have
 * to be published with setGroups before a save can go out, because a form with no chosen group
 * refuses it. The picker tests call static functions and need no form.
 */
#include "features/ledgerkit/category/page/AddCategoryForm.h"
#include "features/ledgerkit/category/rules/CategoryPickerRules.h"

#include "platform/reactive/PassthroughSubject.h"
#include "platform/realtime/ClientError.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::transactionforms {
namespace {

using records::BudgetCategoryGroup;

// Leaving `system` out gives a group with no system flag at all, which the form must treat as an
// ordinary one: "groceries" has none and is still offered.
BudgetCategoryGroup group(const char *id, const char *name, const char *type, double sortOrder, bool active = true,
                          std::optional<bool> system = std::nullopt)
{
    BudgetCategoryGroup g;
    g.id = id;
    g.name = name;
    g.type = type;
    g.sortOrder = sortOrder;
    g.isActive = active;
    g.isSystem = system;
    return g;
}

// Comparing ids in sequence checks which groups are offered and their order in one step.
std::vector<std::string> ids(const std::vector<BudgetCategoryGroup> &groups)
{
    std::vector<std::string> out;
    for (const auto &g : groups)
        out.push_back(g.id.str());
    return out;
}

// The household's groups: two expense groups tied on sort order whose names differ in case,
// inactive and system ones that never show, and income groups.
std::vector<BudgetCategoryGroup> household()
{
    // The type is spelled "Expense", "expense" and "EXPENSE" so that a case-sensitive match would
    // lose groups. "old" and "system" have sort order 0, so either would come first if the filter
    // let it through.
    return {group("groceries", "Groceries", "Expense", 2), group("bills", "bills", "expense", 2),
            group("home", "Home", "EXPENSE", 1),           group("old", "Old", "Expense", 0, false),
            group("system", "Transfers", "Expense", 0, true, true), group("pay", "Paychecks", "Income", 5),
            group("side", "Side income", "income", 3)};
}

// A form whose saves go to `calls`, each answered through its own reply.
struct FormFixture
{
    using Reply = rx::PassthroughSubject<std::string, realtime::ClientError>;

    // Entry i of `calls` belongs to entry i of `replies`. Both are declared before `form`, whose
    // save function writes to them through `this`, so they exist before the form and outlive it.
    std::vector<CategoryDraft> calls;
    std::vector<Reply> replies;
    // Needs a save that reached the save function, since back() on an empty vector is undefined.
    const Reply &lastReply() const { return replies.back(); }
    // The name starts with blanks around it to show that trimming happens in the draft and not in
    // the field. The empty last argument leaves the type unlocked, and such a form starts on
    // expense.
    AddCategoryForm form{{[this](const CategoryDraft &draft) {
                             calls.push_back(draft);
                             replies.emplace_back();
                             return replies.back().publisher();
                         }},
                         QStringLiteral("  Coffee \n"),
                         std::nullopt};
};

TEST(AddCategoryGroups, OfferActiveNonSystemGroupsOfTheTypeBySortOrderThenName)
{
    // Home has order 1. The other two tie at 2, and "bills" precedes "Groceries" only when case is
    // ignored; by character code the capital G would come first.
    EXPECT_EQ(ids(AddCategoryForm::compatibleGroups(household(), AddCategoryForm::Type::Expense)),
              (std::vector<std::string>{"home", "bills", "groceries"}));
    EXPECT_EQ(ids(AddCategoryForm::compatibleGroups(household(), AddCategoryForm::Type::Income)),
              (std::vector<std::string>{"side", "pay"}));
}

TEST(AddCategoryGroups, TheChoiceIsRepairedOnPublishAndOnTypeChange)
{
    FormFixture f;
    EXPECT_FALSE(f.form.hasGroups());
    EXPECT_EQ(f.form.selectedGroupId(), QString());
    EXPECT_FALSE(f.form.canSave()) << "no group yet";

    f.form.setGroups(household());
    // With nothing chosen before, publishing groups picks the first one offered.
    EXPECT_EQ(f.form.selectedGroupId(), QStringLiteral("home"));
    // A choice other than the first offered lets the next publish tell a kept choice from a reset
    // one.
    f.form.setSelectedGroupId(QStringLiteral("groceries"));
    EXPECT_EQ(f.form.groupLabel(), QStringLiteral("Groceries"));

    // A still-offered choice stays; a removed one gives way to the first offered.
    f.form.setGroups(household());
    EXPECT_EQ(f.form.selectedGroupId(), QStringLiteral("groceries"));
    auto without = household();
    // Relies on "groceries", the current choice, being the first entry of household().
    without.erase(without.begin());
    f.form.setGroups(without);
    EXPECT_EQ(f.form.selectedGroupId(), QStringLiteral("home"));

    f.form.setType(QStringLiteral("income"));
    EXPECT_EQ(f.form.typeLabel(), QStringLiteral("Income"));
    // The expense choice "home" is not offered for income, so the repair takes the first income
    // group: order 3 before order 5.
    EXPECT_EQ(f.form.selectedGroupId(), QStringLiteral("side"));

    // No group of the type: none chosen and no save.
    f.form.setGroups({group("home", "Home", "Expense", 1)});
    // The form is still on income, so the one expense group published does not count.
    EXPECT_FALSE(f.form.hasGroups());
    EXPECT_EQ(f.form.selectedGroupId(), QString());
    EXPECT_EQ(f.form.groupLabel(), QStringLiteral("Select group"));
    EXPECT_FALSE(f.form.canSave());
}

TEST(AddCategoryGroups, ALockedTypeDoesNotChange)
{
    // The save function is left empty because this test does not save.
    AddCategoryForm form({}, QString(), AddCategoryForm::Type::Income);
    form.setGroups(household());
    form.setType(QStringLiteral("expense"));
    EXPECT_TRUE(form.isTypeLocked());
    EXPECT_EQ(form.type(), QStringLiteral("income"));
    // The refused type change must leave the group alone too; a repair for expense would have
    // moved it to "home".
    EXPECT_EQ(form.selectedGroupId(), QStringLiteral("side"));
}

TEST(AddCategorySave, SendsTheTrimmedNameTheTypeLabelAndOnlyTheTextsThatAreSet)
{
    FormFixture f;
    f.form.setGroups(household());
    f.form.setName(QStringLiteral(" \n "));
    EXPECT_FALSE(f.form.canSave()) << "a blank name";
    // save() has to check for itself, because it can be called while canSave() is false. A group
    // is set here, so the blank name is the sole reason for the refusal.
    f.form.save();
    EXPECT_TRUE(f.calls.empty());

    f.form.setName(QStringLiteral("  Coffee \n"));
    // The reply stays unanswered until the test sends to it, which holds the form in its saving
    // state for the checks below.
    f.form.save();
    ASSERT_EQ(f.calls.size(), 1u);
    // The colour the form starts with is sent; no icon, no key.
    EXPECT_EQ(f.calls[0], (CategoryDraft{"Coffee", "Expense", "home", "EF4444", std::nullopt}));
    EXPECT_TRUE(f.form.isSaving());
    f.form.save();
    EXPECT_EQ(f.calls.size(), 1u) << "one save at a time";

    // A spy records signals emitted after its construction, so it has to exist before the reply is
    // sent.
    QSignalSpy saved(&f.form, &AddCategoryForm::saved);
    // The id alone ends the saving state; no completion follows it.
    f.lastReply().send(std::string("cat-new"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0][0].toString(), QStringLiteral("cat-new"));
    EXPECT_FALSE(f.form.isSaving());

    f.form.setType(QStringLiteral("income"));
    f.form.setSelectedColor(QString());
    f.form.setSelectedIcon(QStringLiteral("☕"));
    // The draft is built from the current values: the type change moved the group to "side", and
    // the empty colour text becomes an absent value instead of an empty string.
    EXPECT_EQ(f.form.draft(), (CategoryDraft{"Coffee", "Income", "side", std::nullopt, "☕"}));
}

TEST(AddCategorySave, AFailureShowsAUserTextAndKeepsTheValues)
{
    // Each error is paired with the text expected in the form. A quoted string in the error's data
    // is shown without its quotes. Otherwise the message loses its "Uncaught Error: " prefix and
    // its stack lines, and an internal or empty message gives way to "Try again."
    const struct
    {
        realtime::ClientError error;
        const char *shown;
    } cases[] = {
        // Internal server text never reaches the form.
        {realtime::ClientError::serverError("[Request ID: 1] Server Error\nUncaught ServerError: InternalError at db.insert"),
         "Try again."},
        {realtime::ClientError::serverError(""), "Try again."},
        {realtime::ClientError::functionError("Uncaught ConvexError", "\"Category name must be 1 to 40 characters\""),
         "Category name must be 1 to 40 characters"},
        {realtime::ClientError::serverError("Uncaught Error: Category group not found\n    at handler"), "Category group not found"},
    };
    for (const auto &c : cases) {
        FormFixture f;
        f.form.setGroups(household());
        f.form.setSelectedIcon(QStringLiteral("🛒"));
        f.form.save();
        f.lastReply().send(rx::Completion<realtime::ClientError>::failure(c.error));
        EXPECT_EQ(f.form.errorMessage(), QString::fromUtf8(c.shown)) << c.error.message;
        EXPECT_FALSE(f.form.isSaving());
        EXPECT_EQ(f.form.name(), QStringLiteral("  Coffee \n"));
        EXPECT_EQ(f.form.selectedIcon(), QStringLiteral("🛒"));
        // The next save clears the message first.
        f.form.save();
        // The second save has no reply yet, so the message was cleared by starting the save and
        // not by its result.
        EXPECT_EQ(f.form.errorMessage(), QString());
    }
}

TEST(AddCategorySave, CancelIsRefusedWhileSaving)
{
    FormFixture f;
    f.form.setGroups(household());
    QSignalSpy cancelled(&f.form, &AddCategoryForm::cancelled);
    f.form.save();
    f.form.cancel();
    EXPECT_EQ(cancelled.size(), 0);
    // The failure ends the saving state, after which the same cancel() call goes through.
    f.lastReply().send(rx::Completion<realtime::ClientError>::failure(realtime::ClientError::serverError("down")));
    f.form.cancel();
    EXPECT_EQ(cancelled.size(), 1);
}

TEST(CategoryColorPicker, TheSwatchOfTheTextIsSelectedElseTheCustomWell)
{
    EXPECT_EQ(CategoryPickerRules::palette().size(), 11);
    EXPECT_EQ(CategoryPickerRules::palette().front(), QStringLiteral("EF4444"));
    EXPECT_EQ(CategoryPickerRules::palette().back(), QStringLiteral("808080"));
    // An unreadable text yields the fallback colour. Asking the rules for it keeps the table
    // independent of its actual value.
    const QColor accent = CategoryPickerRules::displayColor(QStringLiteral("nope"), false);

    const struct
    {
        const char *text;
        const char *selectedSwatch; // none: the custom well
        QColor shown;
        // The preview is "#" followed by the text in upper case, with no check of the text: "zz"
        // gives "#ZZ" and an empty text gives a bare "#".
        const char *preview;
    } cases[] = {
        {"EF4444", "EF4444", QColor(0xEF, 0x44, 0x44), "#EF4444"},
        {"ef4444", "EF4444", QColor(0xEF, 0x44, 0x44), "#EF4444"},
        {"123456", nullptr, QColor(0x12, 0x34, 0x56), "#123456"},
        {"", nullptr, accent, "#"},
        {"zz", nullptr, accent, "#ZZ"},
        // The comparison takes the text as it is, the reader trims the "#".
        {"#EF4444", nullptr, QColor(0xEF, 0x44, 0x44), "##EF4444"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // Going through the whole palette proves that no second swatch is selected along with the
        // expected one. The null test comes first because the custom rows name no swatch.
        for (const QString &entry : CategoryPickerRules::palette())
            EXPECT_EQ(CategoryPickerRules::isSwatchSelected(text, entry), c.selectedSwatch && entry == QLatin1String(c.selectedSwatch))
                << c.text << " " << qPrintable(entry);
        EXPECT_EQ(CategoryPickerRules::isCustomColor(text), c.selectedSwatch == nullptr) << c.text;
        EXPECT_EQ(CategoryPickerRules::displayColor(text, false), c.shown) << c.text;
        EXPECT_EQ(CategoryPickerRules::previewText(text), QString::fromUtf8(c.preview)) << c.text;
    }
    // The well stores the digits of the chosen colour, opaque, and black selects its swatch.
    EXPECT_EQ(CategoryPickerRules::storedColor(QColor(0, 0, 0, 80)), QStringLiteral("000000"));
    EXPECT_FALSE(CategoryPickerRules::isCustomColor(CategoryPickerRules::storedColor(Qt::black)));
}

TEST(CategoryIconPicker, PresetsToggleAndAnyOtherIconIsCustom)
{
    EXPECT_EQ(CategoryPickerRules::presetIcons().size(), 16);
    // This preset is two code points, the plane and a presentation selector, which matters for the
    // last check of this test.
    EXPECT_EQ(CategoryPickerRules::presetIcons()[9], QString::fromUtf8("\u2708\uFE0F"));
    const QString cart = QString::fromUtf8("🛒");
    EXPECT_TRUE(CategoryPickerRules::isPresetIconSelected(cart, cart));
    EXPECT_EQ(CategoryPickerRules::toggledIcon(cart, cart), QString()) << "a second press clears";
    EXPECT_EQ(CategoryPickerRules::toggledIcon(QString(), cart), cart);
    EXPECT_FALSE(CategoryPickerRules::isCustomIcon(cart));
    // No icon at all counts as neither preset nor custom.
    EXPECT_FALSE(CategoryPickerRules::isCustomIcon(QString()));
    EXPECT_TRUE(CategoryPickerRules::isCustomIcon(QString::fromUtf8("🦄")));
    // The plane without its presentation selector is not the preset.
    EXPECT_TRUE(CategoryPickerRules::isCustomIcon(QString::fromUtf8("\u2708")));
}

} // namespace
} // namespace fenlark::transactionforms
