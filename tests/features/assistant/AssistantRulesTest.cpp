// The assistant's view rules by tables: history grouping, reply text, transcript, composer,
// panel and card.
#include "features/assistant/records/AssistantConversationCodec.h"
#include "features/assistant/rules/HistoryGrouping.h"
#include "features/assistant/rules/PanelRules.h"
#include "features/assistant/rules/ProposalCardRules.h"
#include "features/assistant/rules/ReplyChartRules.h"
#include "features/assistant/rules/ReplyTableRules.h"
#include "features/assistant/rules/ReplyTextLayout.h"
#include "features/assistant/rules/ThinkingMotion.h"
#include "features/assistant/rules/TranscriptRules.h"

#include <QTimeZone>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace fenlark::assistant {
namespace rules {

// A fixed zone, used both for building times and as the argument to the grouping functions, so the
// results don't depend on where the tests run.
const QTimeZone kZone("America/New_York");

// Returns a double because lastMessageAt is one. Millisecond timestamps of this size are far below
// 2^53, so no precision is lost.
double msAt(const QDate &date, const QTime &time)
{
    return static_cast<double>(QDateTime(date, time, kZone).toMSecsSinceEpoch());
}

// Builds a thread row where only the id and time vary, which are what the grouping tests compare.
AssistantThreadRow row(const char *id, double at)
{
    AssistantThreadRow r;
    r.threadId = id;
    r.title = "T";
    r.lastMessageAt = at;
    return r;
}

// Sections and labels measure differently. Sections compare calendar days in the zone, labels
// mostly use the time elapsed, and one message can therefore be "Yesterday" and "2m ago" at once.
TEST(HistoryGrouping, HeadingsCountCalendarDaysAndLabelsCountElapsedTime)
{
    // One minute past midnight, chosen so that a message two minutes old already belongs to the
    // previous day.
    const QDateTime now(QDate(2025, 3, 20), QTime(0, 1), kZone);
    const double nowMs = static_cast<double>(now.toMSecsSinceEpoch());
    // The rows sit on the boundaries. A time in the future reads as "Just now"; 59.9 seconds does
    // too, and 60 seconds becomes a minute. 23.9 hours is cut to 23, and beyond a day the label is
    // a date. Six days back is still in the 7-day section, seven moves to the 30-day one, 29 stays
    // there, and 30 gets its month's name. The year appears once it isn't the current one.
    const std::tuple<const char *, double, const char *, const char *> cases[] = {
        {"skew", nowMs + 5000, "Today", "Just now"},
        {"justUnderAMinute", nowMs - 59900, "Today", "Just now"},
        {"aMinute", nowMs - 60000, "Today", "1m ago"},
        {"lateYesterday", msAt(QDate(2025, 3, 19), QTime(23, 59)), "Yesterday", "2m ago"},
        {"hours", nowMs - 3600 * 1000.0 * 23.9, "Yesterday", "23h ago"},
        {"twentySixHours", nowMs - 93600 * 1000.0, "Previous 7 days", "Mar 18"},
        {"sixDays", msAt(QDate(2025, 3, 14), QTime(12, 0)), "Previous 7 days", "Mar 14"},
        {"sevenDays", msAt(QDate(2025, 3, 13), QTime(12, 0)), "Previous 30 days", "Mar 13"},
        {"twentyNineDays", msAt(QDate(2025, 2, 19), QTime(12, 0)), "Previous 30 days", "Feb 19"},
        {"thirtyDays", msAt(QDate(2025, 2, 18), QTime(12, 0)), "February", "Feb 18"},
        {"lastYear", msAt(QDate(2024, 12, 5), QTime(12, 0)), "December 2024", "Dec 5, 2024"},
    };
    for (const auto &[name, at, title, label] : cases) {
        EXPECT_EQ(history::sectionTitle(at, now, kZone), QString::fromUtf8(title)) << name;
        EXPECT_EQ(history::relativeTime(at, now, kZone), QString::fromUtf8(label)) << name;
    }
}

// Two separate steps: uniqueRows removes repeated ids, groupSections then sorts rows into sections
// without reordering them.
TEST(HistoryGrouping, RowsKeepTheirOrderAndJoinTheirTitlesSection)
{
    const QDateTime now(QDate(2025, 3, 20), QTime(12, 0), kZone);
    const double today = msAt(QDate(2025, 3, 20), QTime(9, 0));
    const double march = msAt(QDate(2024, 3, 1), QTime(9, 0));
    const double march2023 = msAt(QDate(2023, 3, 1), QTime(9, 0));
    // The second "b" has a different time, which shows which of the two was kept: the one from
    // today, still in second place.
    const auto unique = history::uniqueRows({row("a", today), row("b", today), row("c", march), row("d", today), row("b", march)});
    ASSERT_EQ(unique.size(), 4u);
    EXPECT_EQ(unique[1].threadId, "b");
    EXPECT_EQ(unique[1].lastMessageAt, today) << "the first occurrence wins";
    // Row d comes after two older rows and still joins a in "Today", so a section is found by its
    // title and not just by comparing with the previous row. Sections stand in order of first
    // appearance. The year in the title keeps the two Marches apart.
    const auto sections = history::groupSections({row("a", today), row("c", march), row("x", march2023), row("d", today)}, now, kZone);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].title, "Today");
    EXPECT_EQ(sections[0].rows.size(), 2u);
    EXPECT_EQ(sections[1].title, "March 2024");
    EXPECT_EQ(sections[2].title, "March 2023");
    EXPECT_TRUE(history::groupSections({}, now, kZone).empty());
}

// In the expected blocks the first flag marks a list, the second a numbered one, followed by the
// paragraph's text or the list's items.
TEST(ReplyText, ParsesParagraphsAndListsAndCleansEmphasis)
{
    using reply::ParsedBlock;
    // A marker needs a space after it, so "-a" is plain text. A blank line between two numbered
    // items doesn't end the list, but a change from bullets to numbers starts another. An indented
    // line is joined to the item above with one space. Windows line ends become single line
    // breaks. Emphasis marks vanish only when the pair closes on the same line; otherwise they
    // stay as typed.
    const std::tuple<const char *, const char *, std::vector<ParsedBlock>> cases[] = {
        {"paragraphs", "**Dining** is up\r\nby a lot\n\nNext __one__", {{false, false, {"Dining is up\nby a lot"}}, {false, false, {"Next one"}}}},
        {"bullets", "- a\n* b\n\u2022 c", {{true, false, {"a", "b", "c"}}}},
        {"blankLineKeepsTheList", "1. a\n\n2) b", {{true, true, {"a", "b"}}}},
        {"kindChangeStartsAList", "- a\n1. b", {{true, false, {"a"}}, {true, true, {"b"}}}},
        {"indentedLineContinuesTheItem", "- a\n   more **here**", {{true, false, {"a more here"}}}},
        {"emptyItem", "-  \n- b", {{true, false, {"", "b"}}}},
        {"markerWithoutSpaceIsText", "-a\n1.b", {{false, false, {"-a\n1.b"}}}},
        {"emphasisAcrossLinesStays", "**a\nb**", {{false, false, {"**a\nb**"}}}},
        {"arabicIndicDigits", "\u0661. a", {{true, true, {"a"}}}},
    };
    for (const auto &[name, source, blocks] : cases)
        EXPECT_EQ(reply::parseBlocks(QString::fromUtf8(source)), blocks) << name;
}

// Gives chips the same id and a path ending in the label, whatever the entity. A path returned by
// a test therefore tells which chip was picked.
AssistantEntityChip chip(const char *entity, const char *label, std::optional<std::string> emoji = std::nullopt,
                            std::optional<std::string> color = std::nullopt)
{
    return {entity, "id", label, std::string("/categories/") + label, std::move(emoji), std::move(color)};
}

// The segments are flattened into one text, and each chip remembers which span of it is its own.
// The first text segment contains the private character U+E000, which marks placeholders
// internally; it must be removed, leaving the two spaces around it.
TEST(ReplyText, ChipsAreWrittenIntoTheRunWithTheirSpans)
{
    const std::vector<AssistantSegment> segments = {
        std::string("You spent \xEE\x80\x80 on "), chip("category", "Groceries", std::nullopt, "#22C55E"),
        std::string(" and "), chip("category", "Coffee", "\xE2\x98\x95"), std::string(" at "), chip("merchant", "Acme")};
    // The plain text is passed as "ignored" and doesn't show up in the result: given segments
    // replace it.
    const reply::ReplyLayout layout = reply::layoutReply("ignored", segments);
    ASSERT_EQ(layout.blocks.size(), 1u);
    const reply::Run &run = layout.blocks[0].runs[0];
    // A narrow no-break space stands on both sides of each chip. A colour without an emoji gives a
    // dot, an emoji is written itself, and the merchant chip, having neither, is just its label.
    EXPECT_EQ(run.text, QStringLiteral("You spent  on \u202F\u25CF Groceries\u202F and \u202F\u2615 Coffee\u202F at \u202FAcme\u202F"));
    ASSERT_EQ(run.chips.size(), 3u);
    // "You spent  on " is 14 characters: the dot chip stands at 14.
    EXPECT_EQ(run.chips[0].begin, 14);
    // Ends are exclusive. From 14 come the narrow space, the dot at 15, a gap at 16, the nine
    // letters of "Groceries" from 17 to 25, and the closing narrow space at 26, so the link ends
    // at 26 and the chip at 27.
    EXPECT_EQ(run.chips[0].end, 27);
    EXPECT_EQ(run.chips[0].dot, 15);
    EXPECT_EQ(run.chips[0].linkBegin, 17);
    EXPECT_EQ(run.chips[0].linkEnd, 26);
    EXPECT_EQ(run.chips[0].dotColor, QColor(QStringLiteral("#22C55E")));
    EXPECT_FALSE(run.chips[1].dot);
    // Without a dot the link starts right after the narrow space. An emoji is thus part of the
    // link, while a dot stays outside it.
    EXPECT_EQ(run.chips[1].linkBegin, run.chips[1].begin + 1);
    EXPECT_EQ(run.chips[2].linkBegin, run.chips[2].begin + 1);
    EXPECT_EQ(layout.characterCount, run.length());
    // The link carries the chip's index, counted from zero, so 1 leads to the second chip.
    EXPECT_EQ(reply::chipPath(reply::chipLink(1), layout.chips), QStringLiteral("/categories/Coffee"));
}

// There is one chip, so 0 is the sole valid index. Other schemes are refused, and so are the
// indices 1, -1, "x" and "0x".
TEST(ReplyText, OnlyTheReplysOwnChipLinksOpen)
{
    const std::vector<AssistantEntityChip> chips = {chip("category", "Rent")};
    for (const char *link : {"https://example.com/chip/0", "file:///etc/passwd", "fenlark-intelligence-chip://chip/1",
                             "fenlark-intelligence-chip://chip/-1", "fenlark-intelligence-chip://chip/x", "FENLARK-intelligence-chip://chip/0x"})
        EXPECT_FALSE(reply::chipPath(QUrl(QString::fromLatin1(link)), chips)) << link;
    // The host part isn't compared, and "+0" is read as the number 0, so this link still finds the
    // first chip.
    EXPECT_EQ(reply::chipPath(QUrl(QStringLiteral("fenlark-intelligence-chip://other/+0")), chips), QStringLiteral("/categories/Rent"));
}

TEST(ReplyText, BadPlaceholdersShowNothingAndCountsAreGraphemes)
{
    const std::vector<AssistantEntityChip> chips = {chip("category", "A")};
    // A closed placeholder that leads to no chip disappears with its content. An unclosed one
    // loses just its opening mark, so the digit after it remains visible.
    const std::tuple<const char *, QString, QString> cases[] = {
        {"unknownIndex", QStringLiteral("a\uE0007\uE001b"), QStringLiteral("ab")},
        {"notANumber", QStringLiteral("a\uE000x\uE001b"), QStringLiteral("ab")},
        {"unclosed", QStringLiteral("a\uE0000b"), QStringLiteral("a0b")},
    };
    for (const auto &[name, text, shown] : cases)
        EXPECT_EQ(reply::makeRun(text, 0, chips).text, shown) << name;
    // A flag and an accented letter written as two code points are one character each.
    const reply::Run run = reply::makeRun(QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 e\xCC\x81"), 5, {});
    // Flag, space and accented letter make 3, although the text has more code units. Positions for
    // chips and the reveal count in this unit, not in QString indices.
    EXPECT_EQ(run.length(), 3);
    // The start is the offset given by the caller and isn't included in the length.
    EXPECT_EQ(run.start, 5);
}

// Follows the reveal from its duration, through the front's position, to the opacity of a
// character behind it.
TEST(ReplyText, TheRevealRunsOnElapsedTimeAndFadesItsBand)
{
    // Duration doesn't grow in proportion to length: 12000 characters are 1200 times as many as
    // 10, yet take less than five times as long.
    EXPECT_DOUBLE_EQ(reply::revealDuration(10), 0.5);
    EXPECT_DOUBLE_EQ(reply::revealDuration(12000), 2.4);
    EXPECT_EQ(reply::revealFront(0, 100), 0);
    // An empty result means that the reveal is over, which callers must tell apart from a front at
    // position 0.
    EXPECT_FALSE(reply::revealFront(0.5, 100));
    EXPECT_EQ(reply::revealFront(-3, 100), 0) << "never before its start";
    const auto middle = reply::revealFront(0.25, 100);
    ASSERT_TRUE(middle);
    // The front travels 118 for 100 characters, so that the last one finishes fading. Halfway
    // through the time an even pace would give 59; the eased one gives about 0.646 × 118, or 76.
    EXPECT_GT(*middle, 59); // 1 - 0.5^1.5 of 118
    EXPECT_DOUBLE_EQ(reply::revealAlpha(40, 40), 0);
    // Opacity depends on the distance behind the front: none at the front, half at 9 characters
    // behind, and full from there on at 30.
    EXPECT_DOUBLE_EQ(reply::revealAlpha(40, 31), 0.5);
    EXPECT_DOUBLE_EQ(reply::revealAlpha(40, 10), 1);
}

// Decodes through the real codec so that the rules see genuine items. The result is dereferenced
// unchecked, and an unreadable item would silently be left out, so the JSON passed in must be well
// formed.
std::vector<AssistantItem> items(const std::string &json)
{
    const std::string text = R"({"threadId":"t","items":[)" + json + "]}";
    return records::decode<AssistantConversation>(std::string_view(text))->items;
}
// Writes the failed key only when it is true, leaving the decoder's default to cover the normal
// case.
std::string message(const char *id, bool user, bool failed = false)
{
    return std::string(R"({"kind":"message","id":")") + id + R"(","role":")" + (user ? "user" : "assistant") + R"(","text":"x")"
         + (failed ? R"(,"failed":true)" : "") + "}";
}
const std::string kCard = R"({"kind":"proposal","id":"card","status":"pending","summary":"s"})";

// The list holds two turns: u1, a1, a2 and a card, then u2, a3 and a card.
TEST(TranscriptRules, TurnsTargetsAndKeys)
{
    const auto list = items(message("u1", true) + "," + message("a1", false) + "," + message("a2", false) + "," + kCard + ","
                            + message("u2", true) + "," + message("a3", false) + "," + kCard);
    // The last reply of each turn counts, so a1 is left out because a2 follows it, and the cards
    // don't hide the replies before them.
    EXPECT_EQ(transcript::turnEndReplyIds(list), (std::set<std::string>{"a2", "a3"}));
    EXPECT_EQ(transcript::scrollTargetId(list, {}, {}), "a3") << "cards after the reply are skipped";
    // An id in either of the two sets rules the reply out, and no earlier reply is chosen in its
    // place.
    EXPECT_FALSE(transcript::scrollTargetId(list, {"a3"}, {}));
    EXPECT_FALSE(transcript::scrollTargetId(list, {}, {"a3"}));
    // A user message after the reply means there is nothing to scroll to, and a failed reply is no
    // target either.
    EXPECT_FALSE(transcript::scrollTargetId(items(message("a1", false) + "," + message("u1", true)), {}, {}));
    EXPECT_FALSE(transcript::scrollTargetId(items(message("a1", false, true)), {}, {}));

    AssistantConversation c;
    c.items = list;
    // The key starts with the item count and a number for the live reply, where -1 means none,
    // followed by the three flags. No conversation reads like one with zero items.
    EXPECT_EQ(transcript::transcriptKey(std::nullopt, false, false, false), "0|-1|false|false|false");
    EXPECT_EQ(transcript::transcriptKey(c, true, false, true), "7|-1|true|false|true");
    c.live = AssistantConversation::Live{};
    EXPECT_EQ(transcript::transcriptKey(c, false, true, false), "7|0|false|true|false");
    // The live text must stay out of the key: it grows while streaming, and each addition would
    // otherwise count as a change of the transcript.
    c.live->text = "streaming more text";
    EXPECT_EQ(transcript::transcriptKey(c, false, true, false), "7|0|false|true|false") << "streaming moves nothing";

    // The empty state needs no items, both flags false and no live reply. Each check turns one of
    // these around, and a Live with no content is already enough to hide it.
    AssistantConversation empty;
    EXPECT_TRUE(transcript::showsEmptyState(empty, false, false));
    EXPECT_FALSE(transcript::showsEmptyState(empty, false, true));
    EXPECT_FALSE(transcript::showsEmptyState(empty, true, false));
    empty.live = AssistantConversation::Live{};
    EXPECT_FALSE(transcript::showsEmptyState(empty, false, false));
}

// Being away from the bottom isn't by itself a reason to stop: content that grows does that too.
// Following ends in the second row, where the user moved, and starts again once the bottom is
// near.
TEST(TranscriptRules, TheTranscriptStopsFollowingOnlyWhenTheUserMovesAway)
{
    // following, near bottom, user moved -> follows
    const std::tuple<bool, bool, bool, bool> cases[] = {
        {true, false, false, true}, {true, false, true, false}, {false, true, false, true}, {false, false, false, false}};
    for (const auto &[following, near, moved, result] : cases)
        EXPECT_EQ(transcript::followsBottom(following, near, moved), result) << following << near << moved;
}

// The fields are filled in order, so 0 and 100 are the messages used and the limit; the panel
// tests vary the state.
AssistantStatus status(const char *state, bool canApply = true)
{
    return {records::Text(state), canApply, 0, 100};
}

// A status that hasn't arrived shows loading. A state the app doesn't know still shows the
// conversation, but without its controls and without the second presence flag, so a new backend
// state doesn't blank the panel. Reaching the limit keeps both, since existing conversations can
// still be read.
TEST(PanelRules, ContentPresenceAndControlsByStatus)
{
    using panel::Content;
    const std::tuple<std::optional<AssistantStatus>, Content, panel::Presence, bool> cases[] = {
        {std::nullopt, Content::Loading, {false, false}, false},
        {status("consent_required"), Content::Onboarding, {true, false}, false},
        {status("unavailable"), Content::Unavailable, {false, false}, false},
        {status("ready"), Content::Conversation, {true, true}, true},
        {status("limit_reached"), Content::Conversation, {true, true}, true},
        {status("something_new"), Content::Conversation, {true, false}, false},
    };
    for (const auto &[s, content, presence, controls] : cases) {
        EXPECT_EQ(panel::content(s), content);
        EXPECT_EQ(panel::presence(true, s, false), presence);
        EXPECT_EQ(panel::showsConversationControls(s), controls);
        // The first argument overrides the status: when it is false, no row reports any presence.
        EXPECT_EQ(panel::presence(false, s, false), panel::Presence{}) << "in the background";
    }
    // The third argument clears just the second flag, even for a ready status.
    EXPECT_EQ(panel::presence(true, status("ready"), true), (panel::Presence{true, false}));
}

// The limit notice wins over the rest. A response in progress is mentioned only if it isn't
// visible otherwise: while sending, or with a live reply on screen, the notice would repeat what
// the user already sees.
TEST(PanelRules, TheComposerShowsOneNoticeAndSendsOnlyWhatItMay)
{
    using panel::Notice;
    // limit, busy notice, responding, sending, live reply
    const std::tuple<bool, bool, bool, bool, bool, Notice> notices[] = {
        {true, true, true, false, false, Notice::Limit},
        {false, true, false, false, false, Notice::StillFinishing},
        {false, false, true, false, false, Notice::StillFinishing},
        {false, false, true, true, false, Notice::None},
        {false, false, true, false, true, Notice::None},
        {false, false, false, false, false, Notice::None},
    };
    for (const auto &[limit, busy, responding, sending, live, expected] : notices)
        EXPECT_EQ(panel::notice(limit, busy, responding, sending, live), expected);
    // A draft of blanks and line breaks counts as empty. Each of the two flags then blocks sending
    // a valid draft by itself.
    EXPECT_FALSE(panel::canSend(QStringLiteral(" \n "), false, false));
    EXPECT_FALSE(panel::canSend(QStringLiteral("Hi"), true, false));
    EXPECT_FALSE(panel::canSend(QStringLiteral("Hi"), false, true));
    EXPECT_TRUE(panel::canSend(QStringLiteral("Hi"), false, false));
    EXPECT_FALSE(panel::showsFocusChip(true, true));
}

TEST(PanelRules, TheUsageLineHoldsOnlyCountsThatAreNumbers)
{
    const QString forget = QStringLiteral("Turning it off forgets what it remembers and cancels your reminders; your conversations "
                                          "stay until you delete them.");
    const std::tuple<double, double, QString> cases[] = {
        {3.7, 50, QStringLiteral("3 of 50 messages used this month. ") + forget},
        {3, 0, forget},
        {3, 0.5, forget},
        {1e300, 100, QStringLiteral("0 of 100 messages used this month. ") + forget},
        {5, std::numeric_limits<double>::infinity(), forget},
        {5, 1e19, forget},
    };
    for (const auto &[used, limit, text] : cases)
        EXPECT_EQ(panel::usageText(used, limit), text) << used << " " << limit;
}

// Builds a card with just the fields that the footer and status rules look at; appliedVia stays
// absent unless it is given.
AssistantCard cardWith(const char *status, std::optional<std::string> via = std::nullopt)
{
    AssistantCard c;
    c.id = "c";
    c.status = status;
    c.appliedVia = std::move(via);
    return c;
}

// A pending card offers its actions, or a note when changes can't be applied. For the other
// statuses the footer is the status text, whatever canApply says.
TEST(CardRules, FooterStatusAndUndo)
{
    // "Dismissed" is the text for a status without words of its own, so it also comes back for a
    // pending card, where the footer doesn't show it, and for an unknown one.
    const std::tuple<AssistantCard, bool, card::Footer, const char *> cases[] = {
        {cardWith("pending"), true, card::Footer::Actions, "Dismissed"},
        {cardWith("pending"), false, card::Footer::ViewOnlyNote, "Dismissed"},
        {cardWith("applied", "auto"), true, card::Footer::Status, "Applied automatically"},
        {cardWith("applied", "chat"), false, card::Footer::Status, "Applied when you approved it in chat"},
        {cardWith("applied"), true, card::Footer::Status, "Applied"},
        {cardWith("undone"), true, card::Footer::Status, "Undone"},
        {cardWith("never_seen"), true, card::Footer::Status, "Dismissed"},
    };
    for (const auto &[c, canApply, footer, text] : cases) {
        EXPECT_EQ(card::footer(c, canApply), footer) << c.status;
        EXPECT_EQ(card::statusText(c), QString::fromUtf8(text)) << c.status;
    }
    AssistantCard applied = cardWith("applied");
    applied.undoable = true;
    applied.undoableUntil = 1000;
    // The card's own undo window is necessary but not enough: the second argument must be true and
    // the third false. The last check shows that the exclusive end at 1000 still holds here.
    EXPECT_TRUE(card::offersUndo(applied, true, false, 999));
    EXPECT_FALSE(card::offersUndo(applied, false, false, 999));
    EXPECT_FALSE(card::offersUndo(applied, true, true, 999));
    EXPECT_FALSE(card::offersUndo(applied, true, false, 1000));
}

// Checks the wording for results first, then for buttons, rows, budgets and outcomes.
TEST(CardRules, ResultsLabelsAndRows)
{
    // The pairs are changes made and changes skipped. The skipped part is added only when there
    // are some, 1 takes the singular, and a number too large to convert reads as 0.
    const std::pair<AssistantApplyResult, const char *> applied[] = {
        {{3, 0}, "Applied 3 changes"}, {{1, 2}, "Applied 1 change \u00B7 2 skipped because they changed since"}, {{0, 0}, "Applied 0 changes"},
        {{1e300, 0}, "Applied 0 changes"}};
    for (const auto &[result, text] : applied)
        EXPECT_EQ(card::applyResultText(result), QString::fromUtf8(text));
    // With nothing undone the text says so instead of counting to zero, unlike the apply text.
    // Fractions are cut, so 2.7 gives 2.
    const std::pair<AssistantUndoResult, const char *> undone[] = {
        {{0, 1}, "Nothing to undo \u00B7 1 left as they are because they changed since"}, {{1, 0}, "Undid 1 change"}, {{2.7, 0}, "Undid 2 changes"}};
    for (const auto &[result, text] : undone)
        EXPECT_EQ(card::undoResultText(result), QString::fromUtf8(text));

    AssistantCard c = cardWith("pending");
    // The card has no rows, so the 5 in the label comes from the count sent.
    c.changeCount = 5;
    EXPECT_EQ(card::applyLabel(c, false), "Apply 5");
    EXPECT_EQ(card::applyLabel(c, true), QStringLiteral("Applying\u2026"));

    AssistantProposalRow row;
    row.date = "2024-03-05";
    row.fromCategory = "Groceries";
    row.toCategory = "Groceries";
    // Equal categories mean that the change confirms the present one, so an arrow between two
    // identical names is avoided.
    EXPECT_EQ(card::proposalDetail(row), QStringLiteral("Mar 5 \u00B7 Confirm Groceries"));
    row.fromCategory = "Dining";
    EXPECT_EQ(card::proposalDetail(row), QStringLiteral("Mar 5 \u00B7 Dining \u2192 Groceries"));
    // A date that can't be read is shown as it came, so the row doesn't lose it.
    row.date = "last week";
    EXPECT_EQ(card::proposalDetail(row), QStringLiteral("last week \u00B7 Dining \u2192 Groceries"));
    // The right shape isn't enough: 30 February doesn't exist, so the text is returned unchanged
    // instead of moving on to March.
    EXPECT_EQ(card::dateLabel(QStringLiteral("2024-02-30")), "2024-02-30");

    AssistantBudgetRow budget;
    budget.category = "Dining";
    budget.scope = "personal";
    EXPECT_EQ(card::budgetTitle(budget), QStringLiteral("Dining \u00B7 just you"));
    // No earlier amount and an earlier amount of zero are different: the first is "no budget", the
    // second "was $0.00". The optional must therefore be tested for presence, not for its value.
    EXPECT_EQ(card::budgetWasText(budget), "no budget");
    budget.from = 0;
    budget.scope = "household";
    EXPECT_EQ(card::budgetTitle(budget), "Dining");
    EXPECT_EQ(card::budgetWasText(budget), "was $0.00");

    // An "undone" row is worded by the second argument: "Skipped" when it is false, "Undone" when
    // it is true. An absent outcome has no mark.
    EXPECT_EQ(card::outcomeMark(std::string("undone"), false).word, "Skipped");
    EXPECT_EQ(card::outcomeMark(std::string("undone"), true).word, "Undone");
    EXPECT_EQ(card::outcomeMark(std::string("applied"), true).kind, card::Outcome::Applied);
    EXPECT_EQ(card::outcomeMark(std::nullopt, true).kind, card::Outcome::None);
}

// Builds a chart from nested lists of series names and their points, bypassing the codec, so a
// test can also use a chart without series or points.
AssistantChart chartOf(const char *type, std::vector<std::pair<const char *, std::vector<std::pair<const char *, double>>>> series)
{
    AssistantChart c;
    c.id = "ch";
    c.chartType = type;
    for (const auto &[name, points] : series) {
        AssistantChart::Series s{name, {}};
        for (const auto &[label, value] : points)
            s.points.push_back({label, value});
        c.series.push_back(std::move(s));
    }
    return c;
}

TEST(ChartRules, KindsAndColours)
{
    using chart::Colour;
    using chart::Kind;
    // Type names are matched whole and by case. "HBAR" and "stack" aren't recognised and are drawn
    // as grouped bars, like "bar" itself.
    const std::pair<const char *, Kind> kinds[] = {
        {"hbar", Kind::BarList}, {"HBAR", Kind::Grouped}, {"line", Kind::Line}, {"stacked", Kind::Stacked}, {"stack", Kind::Grouped}, {"bar", Kind::Grouped}};
    for (const auto &[type, kind] : kinds)
        EXPECT_EQ(chart::kindOf(chartOf(type, {})), kind) << type;
    // In a stacked chart of six series the first four take palette colours and the rest share
    // Other, including "e", whose name doesn't suggest it.
    const auto six = chartOf("stacked", {{"a", {}}, {"b", {}}, {"c", {}}, {"d", {}}, {"e", {}}, {"Other spending", {}}});
    const std::vector<Colour> stacked = {Colour::Palette1, Colour::Palette2, Colour::Palette3, Colour::Palette4, Colour::Other, Colour::Other};
    for (std::size_t i = 0; i < stacked.size(); ++i)
        EXPECT_EQ(chart::seriesColour(six, i), stacked[i]) << i;
    // With three series the third takes its palette colour although it is called "other", so the
    // name doesn't decide here.
    EXPECT_EQ(chart::seriesColour(chartOf("stacked", {{"a", {}}, {"b", {}}, {"other", {}}}), 2), Colour::Palette3);
    // Grouped charts use a different set of colours, beginning with the accent.
    const auto grouped = chartOf("bar", {{"a", {}}, {"b", {}}, {"c", {}}});
    EXPECT_EQ(chart::seriesColour(grouped, 0), Colour::Accent);
    EXPECT_EQ(chart::seriesColour(grouped, 1), Colour::Secondary);
    EXPECT_EQ(chart::seriesColour(grouped, 2), Colour::Amber);
}

TEST(ChartRules, AxisLabelsSummaryBarsAndCompactDollars)
{
    // The step is the number of points divided by six and rounded up, which never leaves more than
    // six labels: 12 points give a step of 2 and six labels, 13 give a step of 3 and five.
    const std::pair<int, std::vector<int>> axes[] = {{6, {0, 1, 2, 3, 4, 5}}, {7, {0, 2, 4, 6}}, {12, {0, 2, 4, 6, 8, 10}}, {13, {0, 3, 6, 9, 12}}, {0, {}}};
    for (const auto &[n, indices] : axes)
        EXPECT_EQ(chart::axisLabelIndices(n), indices) << n;

    // The spoken labels come from the first series, and the others are matched by label, not by
    // position. Rent's first point is December, so January has "no figure" for it, and December
    // itself isn't spoken.
    const auto two = chartOf("hbar", {{"Food", {{"Jan", 120}, {"Feb", 95.5}}}, {"Rent", {{"Dec", 1400}, {"Feb", 1400}}}});
    EXPECT_EQ(chart::spokenSummary(two), "Jan: Food $120.00, Rent no figure. Feb: Food $95.50, Rent $1,400.00");
    // With one series the name would add nothing and is left out.
    EXPECT_EQ(chart::spokenSummary(chartOf("bar", {{"Food", {{"Jan", 120}}}})), "Jan: $120.00");
    EXPECT_EQ(chart::spokenSummary(chartOf("bar", {})), "");

    // Lengths are shares of the chart's largest value, 100 here, so 50 gives 0.5. A negative
    // amount keeps its text but gets no bar, and a label that the second series lacks shows a dash
    // and also no bar.
    const auto bars = chart::barListRows(chartOf("hbar", {{"A", {{"x", 50}, {"y", -5}}}, {"B", {{"x", 100}}}}));
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].values, QStringLiteral("$50.00 · $100.00"));
    EXPECT_EQ(bars[0].fractions, (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(bars[1].values, QStringLiteral("($5.00) · —"));
    EXPECT_EQ(bars[1].fractions, (std::vector<double>{0.0, 0.0}));
    // The largest value never drops below zero, so a chart with only negative amounts has no
    // negative scale.
    EXPECT_EQ(chart::largestValue(chartOf("hbar", {{"A", {{"x", -3}}}})), 0);

    const std::pair<double, const char *> axis[] = {{1500, "$1.5K"}, {0, "$0"}, {950, "$950"}, {1200000, "$1.2M"}};
    for (const auto &[value, text] : axis)
        EXPECT_EQ(chart::axisValueText(value), QString::fromLatin1(text)) << value;
}

// The columns are deliberately out of display order, so a cell's place in the line must come from
// its column's role and not its position.
TEST(TableRules, OneLinePerRowWhateverTheColumns)
{
    AssistantTable t;
    t.columns = {{"Category", "detail"}, {"Spent", "value"}, {"Name", "primary"}, {"Budget", "value"}, {"Note", "detail"}, {"Id", "other"}};
    // Value cells are joined by a middle dot, even if one is empty, while empty detail cells are
    // skipped, and without any the detail is absent. The role "other" reaches only the accessible
    // name, which reads the columns in their own order. The second row has two cells for six
    // columns: the ones it lacks count as empty and must not be read past the end.
    const std::tuple<std::vector<std::string>, const char *, const char *, std::optional<QString>, const char *> cases[] = {
        {{"Food", "$120", "Groceries", "$200", "", "x"}, "Groceries", "$120 \u00B7 $200", QStringLiteral("Food"),
         "Category Food, Spent $120, Name Groceries, Budget $200, Note , Id x"},
        {{"", "$5"}, "", "$5 \u00B7 ", std::nullopt, "Category , Spent $5, Name , Budget , Note , Id "},
    };
    for (const auto &[cells, primary, value, detail, spoken] : cases) {
        const table::RowTexts texts = table::rowTexts(t, {cells, std::nullopt});
        EXPECT_EQ(texts.primary, QString::fromUtf8(primary));
        EXPECT_EQ(texts.value, QString::fromUtf8(value));
        EXPECT_EQ(texts.detail, detail);
        EXPECT_EQ(texts.accessibleName, QString::fromUtf8(spoken));
    }
    AssistantTable noPrimary;
    noPrimary.columns = {{"A", "detail"}, {"B", "value"}};
    EXPECT_EQ(table::rowTexts(noPrimary, {{"first", "2"}, std::nullopt}).primary, "first") << "the first cell stands in";
}


// The dots pulse within their ranges, at their largest exactly when fully opaque, and come round
// after the shared clock's cycle; the band starts left of the text and is centred on it halfway.
TEST(ThinkingMotion, TheDotsPulseWithinTheirRangesAndTheBandSweepsAcrossTheText)
{
    // Remembers whether a sample came near the peak. Without it a pulse that stayed small would
    // pass the range checks.
    bool sawLargest = false;
    // The fine step covers 20 seconds of motion. The checks inside are ASSERTs, so a broken
    // formula stops at its first bad sample and doesn't print thousands of failures.
    for (double t = 0; t < 20; t += 0.013)
        for (const thinking::Dot &dot : thinking::kDots) {
            const thinking::DotFrame f = thinking::dotAt(dot, t);
            ASSERT_GE(f.scale, 0.7 - 1e-12);
            ASSERT_LE(f.scale, 1.2 + 1e-12);
            ASSERT_GE(f.opacity, 0.35 - 1e-12);
            ASSERT_LE(f.opacity, 1 + 1e-12);
            // Both values are brought to a range of 0 to 1 before comparing: scale runs over 0.5
            // from 0.7, opacity over 0.65 from 0.35. Separate pulses would drift apart here.
            ASSERT_NEAR((f.scale - 0.7) / 0.5, (f.opacity - 0.35) / 0.65, 1e-12) << "scale and opacity follow one pulse";
            ASSERT_LE(std::abs(f.x), dot.radiusX + 1e-12);
            ASSERT_LE(std::abs(f.y), dot.radiusY + 1e-12);
            // The tolerance is wider than in the range checks because the samples rarely hit the
            // exact peak.
            sawLargest = sawLargest || f.scale > 1.2 - 1e-4;
        }
    EXPECT_TRUE(sawLargest);
    const thinking::DotFrame first = thinking::dotAt(thinking::kDots[0], 0);
    EXPECT_DOUBLE_EQ(first.x, 6) << "the first dot starts at its widest, level with the centre";
    EXPECT_DOUBLE_EQ(first.y, 0);
    // After one shared cycle each dot must be back where it was, or the animation would jump when
    // the clock starts over. The check begins at 3.3 seconds, away from the start, where special
    // values could hide a mismatch.
    for (const thinking::Dot &dot : thinking::kDots) {
        const thinking::DotFrame at = thinking::dotAt(dot, 3.3), later = thinking::dotAt(dot, 3.3 + thinking::cycleSeconds());
        EXPECT_NEAR(at.x, later.x, 1e-9);
        EXPECT_NEAR(at.y, later.y, 1e-9);
        EXPECT_NEAR(at.scale, later.scale, 1e-9);
    }

    // The sweep takes 1.8 seconds: it starts at -1.3, is at 0 halfway and begins again at 1.8. The
    // last row is a quarter of the way into a later sweep, -1.3 + 2.6 × 0.25 = -0.65, and shows
    // that the position stays exact after a thousand repeats.
    const std::pair<double, double> band[] = {{0, -1.3}, {0.9, 0}, {1.8, -1.3}, {1.8 * 1000 + 0.45, -0.65}};
    for (const auto &[t, start] : band)
        EXPECT_NEAR(thinking::shimmerStart(t), start, 1e-9) << t;
}

} // namespace rules
} // namespace fenlark::assistant
