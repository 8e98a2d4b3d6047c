// The questions' texts and the store's decision reads: the length limit by whole characters, the
// counter, the transaction summary, the partner's name, and who may be asked about what.
#include "QuestionHarness.h"

#include "features/household/questions/rules/QuestionTexts.h"

#include <gtest/gtest.h>

namespace fenlark::household::questions::testing {
namespace {

// Checks the pure text helpers first, then the decisions the question store reads from its state.
// The text cases call the functions directly with literal input, while the store cases build a
// harness, bind it, feed it an overview with a write flag and other members, and read the answer.
// The order matters there: before binding there is no current user, and before the first overview
// there are no members, and both states are pinned down too.
QString letters(int count) { return QString(count, u'a'); }

// The limit is 280 UTF-16 code units, but the cut may not fall inside a character as a reader sees
// it. A result can therefore be shorter than the limit: 279 letters and a two-unit emoji make 281
// units, and the whole emoji goes, leaving 279.
TEST(QuestionTexts, TheLimitCutsWholeCharactersFromTheEnd)
{
    const QString emoji = QString::fromUtf8("😀");         // two code units
    const QString flag = QString::fromUtf8("🇫🇷");         // four code units, one character
    // Three emoji of two units each plus two joiners give the eight. After 275 letters that makes
    // 283 units, so the cut goes back to 275 instead of keeping some of the people.
    const QString family = QString::fromUtf8("👨‍👩‍👧"); // eight code units, one character
    struct Case {
        const char *name;
        QString text;
        QString expected;
    } cases[] = {
        {"within the limit", letters(280), letters(280)},
        {"281 letters", letters(281), letters(280)},
        {"an emoji across the limit", letters(279) + emoji, letters(279)},
        {"an emoji ending at the limit", letters(278) + emoji, letters(278) + emoji},
        {"an emoji past the limit", letters(278) + emoji + QStringLiteral("b"), letters(278) + emoji},
        {"a flag across the limit", letters(278) + flag, letters(278)},
        {"a joined family across the limit", letters(275) + family, letters(275)},
        {"empty", QString(), QString()},
    };
    for (const Case &c : cases) {
        const QString limited = limitQuestionText(c.text);
        EXPECT_EQ(limited, c.expected) << c.name;
        // Checked apart from the expected text, so that a wrong expectation in the table can't
        // hide a result over the limit.
        EXPECT_LE(limited.size(), kQuestionTextLimit) << c.name;
    }
}

// The warning begins at 260 itself: 259 is still quiet. The short text and the spoken-out label
// must carry the same count.
TEST(QuestionTexts, TheCounterWarnsFrom260)
{
    struct Case {
        int count;
        const char *text;
        const char *label;
        bool warns;
    } cases[] = {
        {0, "0/280", "0 of 280 characters", false},
        {37, "37/280", "37 of 280 characters", false},
        {259, "259/280", "259 of 280 characters", false},
        {260, "260/280", "260 of 280 characters", true},
        {280, "280/280", "280 of 280 characters", true},
    };
    for (const Case &c : cases) {
        // Each letter is one code unit, so the case's count is also the size the counter sees.
        const QuestionCounter counter = questionCharacterCounter(letters(c.count));
        EXPECT_EQ(counter, (QuestionCounter{QLatin1String(c.text), QLatin1String(c.label), c.warns})) << c.count;
    }
    // One visible character counts as 2 because the counter must agree with the limit, which is
    // also measured in code units.
    EXPECT_EQ(questionCharacterCounter(QString::fromUtf8("😀")).text, QStringLiteral("2/280")) << "code units, not characters";
}

TEST(QuestionTexts, TheSummaryShowsTheTitleAndTheAmountWithoutSign)
{
    auto t = transaction("t1", "shared", -4.5);
    EXPECT_EQ(questionTransactionSummary(t), QStringLiteral("Corner Bistro · $4.50"));
    // Only a blank check looks past the spaces; the name itself is not trimmed, which is why two
    // spaces stand before the dot in the expected text.
    t.displayName = records::Text("  Dinner with Sam ");
    // Less than half a cent rounds down to zero and still shows two decimals.
    t.amount = 0.004;
    EXPECT_EQ(questionTransactionSummary(t), QStringLiteral("  Dinner with Sam  · $0.00")) << "a named one, as stored";
    t.displayName = records::Text(" \n ");
    t.amount = 1200;
    EXPECT_EQ(questionTransactionSummary(t), QStringLiteral("Corner Bistro · $1,200.00")) << "a blank name reads the description";
}

TEST(QuestionTexts, ThePartnerIsNamedOrCalledYourPartner)
{
    EXPECT_EQ(partnerName(std::nullopt), QStringLiteral("your partner"));
    EXPECT_EQ(partnerName(QStringLiteral("Jordan")), QStringLiteral("Jordan"));
    EXPECT_EQ(capitalizedFirst(QStringLiteral("your partner")), QStringLiteral("Your partner"));
    // The first letter is outside ASCII, so changing only a to z would leave it small.
    EXPECT_EQ(capitalizedFirst(QStringLiteral("émile")), QStringLiteral("Émile"));
    EXPECT_EQ(capitalizedFirst(QString()), QString());
}

TEST(QuestionStoreReads, PartnerLabelIsTheOnlyOtherMembersFirstName)
{
    // A label exists only when one other member has a usable name. With two others no single name
    // would be right, and callers get nullopt, which partnerName turns into "your partner".
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, std::string>> others;
        std::optional<QString> expected;
    } cases[] = {
        {"one other, two words with blanks around", {{"user_2", "  Jordan   Lee \n"}}, QStringLiteral("Jordan")},
        {"two others", {{"user_2", "Jordan"}, {"user_3", "Sam"}}, std::nullopt},
        {"no other", {}, std::nullopt},
        {"one other without a name", {{"user_2", ""}}, std::nullopt},
        {"one other with a blank name", {{"user_2", "  \n "}}, std::nullopt},
    };
    for (const Case &c : cases) {
        // A harness for each case keeps the members of one overview from reaching the next.
        QuestionHarness q;
        q.bind();
        q.sendOverview(true, c.others);
        EXPECT_EQ(q.store.partnerLabel(), c.expected) << c.name;
    }
}

TEST(QuestionStoreReads, AskingNeedsWriteAccessAnotherMemberAndASharedAccount)
{
    // Only the exact value "private" closes an account. A missing visibility and "Private" with a
    // capital both count as shared.
    const std::vector<records::BudgetAccount> accounts{account("shared", "shared"), account("open", std::nullopt),
                                                       account("mine", "private"), account("odd", "Private")};
    struct Case {
        const char *name;
        bool canWrite;
        std::vector<std::pair<std::string, std::string>> others;
        const char *accountId;
        // The accounts are handed to canAsk with the transaction, so a case can leave them out
        // without touching the store.
        std::vector<records::BudgetAccount> accounts;
        bool expected;
    } cases[] = {
        {"a shared account", true, {{"user_2", "Jordan"}}, "shared", accounts, true},
        {"no visibility counts as shared", true, {{"user_2", "Jordan"}}, "open", accounts, true},
        {"a private account", true, {{"user_2", "Jordan"}}, "mine", accounts, false},
        {"visibility is compared exactly", true, {{"user_2", "Jordan"}}, "odd", accounts, true},
        {"an account not in the list", true, {{"user_2", "Jordan"}}, "gone", accounts, false},
        {"no accounts", true, {{"user_2", "Jordan"}}, "shared", {}, false},
        {"only the current user", true, {}, "shared", accounts, false},
        {"read-only", false, {{"user_2", "Jordan"}}, "shared", accounts, false},
    };
    for (const Case &c : cases) {
        QuestionHarness q;
        q.bind();
        q.sendOverview(c.canWrite, c.others);
        EXPECT_EQ(q.store.canAsk(transaction("t1", c.accountId), c.accounts), c.expected) << c.name;
    }
    QuestionHarness before;
    before.bind();
    // Writing is assumed allowed until an overview denies it, so here it is the empty member list
    // alone that prevents asking.
    EXPECT_TRUE(before.store.canWrite());
    EXPECT_FALSE(before.store.canAsk(transaction(), accounts)) << "no members before the first overview";
}

TEST(QuestionStoreReads, WhoAskedAndWhoAnswered)
{
    QuestionHarness q;
    TransactionQuestion mine;
    mine.askedByUserId = "user_1";
    mine.answeredByUserId = records::Text("user_1");
    // The ids already match what bind will set; the answer is false only because the store has no
    // user to compare with.
    EXPECT_FALSE(q.store.isAskedByCurrentUser(mine)) << "no user before binding";
    EXPECT_FALSE(q.store.isAnsweredByCurrentUser(mine));
    q.bind();
    EXPECT_TRUE(q.store.isAskedByCurrentUser(mine));
    EXPECT_TRUE(q.store.isAnsweredByCurrentUser(mine));
    // A question without an answerer belongs to nobody, so the missing id must not match the
    // current user.
    mine.answeredByUserId.reset();
    EXPECT_FALSE(q.store.isAnsweredByCurrentUser(mine));
}

} // namespace
} // namespace fenlark::household::questions::testing
