// The tag picker over the facade's live tags on a fake client: filtering and the create card,
// toggling, the name limits checked before any call, and a creation that succeeds, fails or
// comes back after the picker moved on.
#include "backend/facade/StoreHarness.h"

#include "backend/facade/FenlarkBackend.h"
#include "backend/records/BudgetTag.h"
#include "features/ledgerkit/tags/page/TagPickerModel.h"
#include "features/ledgerkit/tags/rules/TagPickerRules.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace fenlark::transactions {
namespace {

// The id is derived from the name, so "Dining" becomes "id-Dining", and the shared colour leaves
// the name as the one thing that differs.
std::vector<records::BudgetTag> tagList(std::initializer_list<const char *> names)
{
    std::vector<records::BudgetTag> out;
    for (const char *name : names)
        out.push_back({std::string("id-") + name, name, "#16A34A"});
    return out;
}

QStringList namesOf(const std::vector<records::BudgetTag> &tags, const std::vector<std::size_t> &kept)
{
    QStringList names;
    for (std::size_t i : kept)
        names << QString::fromStdString(tags[i].name);
    return names;
}

TEST(TagPickerRulesTest, FilterAndCreateCard)
{
    const auto tags = tagList({"Groceries", "Dining", " Trip "});
    // The term is trimmed and matched inside names without regard to case: "  ROC  " finds
    // "Groceries", and as no tag is called "roc" the create card is offered beside the match. "
    // dining" equals a stored name once trimmed, so nothing new may be created.
    const struct
    {
        const char *term;
        QStringList listed;
        bool canCreate;
    } cases[] = {
        {"", {"Groceries", "Dining", " Trip "}, false},
        {"   \n", {"Groceries", "Dining", " Trip "}, false},
        {"  ROC  ", {"Groceries"}, true},
        {" dining", {"Dining"}, false},
        {"Travel", {}, true},
        {"trip", {" Trip "}, true}, // stored names are not trimmed for equality
    };
    for (const auto &c : cases) {
        EXPECT_EQ(namesOf(tags, tags::filteredTags(tags, QString::fromUtf8(c.term))), c.listed) << c.term;
        EXPECT_EQ(tags::canCreateTag(tags, QString::fromUtf8(c.term)), c.canCreate) << c.term;
    }
    EXPECT_FALSE(tags::canCreateTag({}, QStringLiteral(" ")));
    EXPECT_TRUE(tags::canCreateTag({}, QStringLiteral("Travel")));

    // The limit is inclusive: 40 characters pass and 41 do not. U+00E9 takes two bytes in UTF-8,
    // so a count of bytes would see 80 and refuse the third name.
    EXPECT_FALSE(tags::tagNameProblem(QString(40, QLatin1Char('x'))).has_value());
    EXPECT_TRUE(tags::tagNameProblem(QString(41, QLatin1Char('x'))).has_value());
    EXPECT_FALSE(tags::tagNameProblem(QString(40, QChar(0x00E9))).has_value());
    // Forty emoji are forty characters, though eighty UTF-16 units.
    QString emoji;
    for (int i = 0; i < 40; ++i)
        emoji += QString::fromUtf8("\xF0\x9F\x8C\xB4");
    EXPECT_FALSE(tags::tagNameProblem(emoji).has_value());
    EXPECT_TRUE(tags::tagNameProblem(QString()).has_value());
    EXPECT_EQ(tags::colorPalette().size(), 8);
    EXPECT_EQ(tags::colorPalette().front(), QStringLiteral("#0477D9"));
}

// The picker gets a bare pointer to the facade. As a member of the derived class it is destroyed
// before the harness base that holds the facade.
class TagPickerTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Subscribes before the test body runs, so that sendTags has a subscription to answer. The
    // picker has no backend yet; the tests set it themselves.
    void SetUp() override
    {
        h.facade->subscribeTags();
        pump();
    }
    void sendTags(const std::string &json) { send("tags:getTags", json); }
    // Roles are looked up by name. QHash::key gives 0 for a name it does not hold, which is
    // Qt::DisplayRole, so a misspelt role reads the display data instead of failing.
    QVariant row(int r, const char *role) const
    {
        const QAbstractItemModel &rows = *picker.tagsModel();
        return rows.index(r, 0).data(rows.roleNames().key(role));
    }

    TagPickerModel picker;
};

TEST_F(TagPickerTest, ListsTheLiveTagsAndTogglesTheChosenIds)
{
    // Attached before the backend is set, so that the first listing is checked too; a broken model
    // signal aborts the run.
    QAbstractItemModelTester tester(picker.tagsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    picker.setBackend(h.facade.get());
    EXPECT_TRUE(picker.showsEmptyState());
    EXPECT_EQ(picker.emptyTitle(), QStringLiteral("No tags yet"));

    sendTags(R"([{"_id":"t1","name":"Groceries","color":"#16A34A"},{"_id":"t2","name":"Dining","color":"#12345"}])");
    ASSERT_EQ(picker.tagsModel()->rowCount(), 2);
    EXPECT_EQ(row(0, "dotColor").toString(), QStringLiteral("#16a34a"));
    EXPECT_EQ(row(1, "dotColor").toString(), QString()) << "five digits: the secondary colour";
    EXPECT_TRUE(row(0, "showsDivider").toBool());
    EXPECT_FALSE(row(1, "showsDivider").toBool());

    picker.setSelectedTagIds({QStringLiteral("elsewhere")});
    EXPECT_EQ(picker.selectionText(), QStringLiteral("1 selected")) << "ids outside the list count too";
    // Two toggles of t2 must lead back to the start, with the id that no listed tag has still in
    // the selection.
    picker.toggleTag(QStringLiteral("t2"));
    EXPECT_TRUE(row(1, "isChosen").toBool());
    picker.toggleTag(QStringLiteral("t2"));
    EXPECT_FALSE(row(1, "isChosen").toBool());
    EXPECT_EQ(picker.selectedTagIds(), QStringList{QStringLiteral("elsewhere")});

    picker.setSearchTerm(QStringLiteral("zzz"));
    EXPECT_EQ(picker.tagsModel()->rowCount(), 0);
    EXPECT_TRUE(picker.canCreateTag());
    EXPECT_FALSE(picker.showsEmptyState()) << "the create card instead of the empty state";
    EXPECT_EQ(picker.createLabel(), QStringLiteral("Create \"zzz\""));
}

TEST_F(TagPickerTest, ACreatedTagIsChosenAtOnceAndAFailureKeepsTheTerm)
{
    picker.setBackend(h.facade.get());
    sendTags("[]");
    picker.chooseColor(QStringLiteral("#DC2626"));
    // The spaces are trimmed from the name that is sent but stay in the search term, which a
    // refusal must leave as typed so that createTag() can simply be called again.
    picker.setSearchTerm(QStringLiteral("  Travel "));
    picker.createTag();
    EXPECT_TRUE(picker.isSavingTag());
    const auto call = h.call("tags:createTag");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, R"({"name":"Travel","color":"#DC2626"})");

    refuse("tags:createTag", "A tag with that name already exists");
    EXPECT_FALSE(picker.isSavingTag());
    EXPECT_FALSE(picker.errorMessage().isEmpty());
    EXPECT_EQ(picker.searchTerm(), QStringLiteral("  Travel "));
    EXPECT_TRUE(picker.canCreateTag());

    picker.createTag();
    // The live list was last sent as empty, so the id "new" can come from this reply alone.
    reply("tags:createTag", R"({"_id":"new","name":"Travel","color":"#DC2626"})");
    EXPECT_EQ(picker.selectedTagIds(), QStringList{QStringLiteral("new")}) << "chosen before the live list has it";
    EXPECT_EQ(picker.searchTerm(), QString());
    EXPECT_EQ(picker.errorMessage(), QString());
    EXPECT_EQ(picker.newTagColorHex(), QStringLiteral("#DC2626")) << "the colour stays";
}

TEST_F(TagPickerTest, NamesOutsideTheLimitsAreRefusedBeforeAnyCall)
{
    picker.setBackend(h.facade.get());
    sendTags("[]");
    // One character over the limit. The check comes before the saving state is entered, so there
    // is no request to wait for, and the message names the limit.
    picker.setSearchTerm(QString(41, QLatin1Char('a')));
    picker.createTag();
    EXPECT_FALSE(h.call("tags:createTag"));
    EXPECT_FALSE(picker.isSavingTag());
    EXPECT_TRUE(picker.errorMessage().contains(QStringLiteral("40")));
}

TEST_F(TagPickerTest, AReplyAfterTheBackendChangedIsDropped)
{
    picker.setBackend(h.facade.get());
    sendTags("[]");
    picker.setSearchTerm(QStringLiteral("Late"));
    picker.createTag();
    // The backend goes while the call is in flight. Saving ends at once, and the reply below must
    // neither choose the tag nor clear the term, as a creation that succeeds would.
    picker.setBackend(nullptr);
    EXPECT_FALSE(picker.isSavingTag());
    reply("tags:createTag", R"({"_id":"late","name":"Late","color":"#0477D9"})");
    EXPECT_TRUE(picker.selectedTagIds().isEmpty());
    EXPECT_EQ(picker.searchTerm(), QStringLiteral("Late"));
}

} // namespace
} // namespace fenlark::transactions
