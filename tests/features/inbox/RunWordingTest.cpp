// The wording of refile runs and rules: counts with their nouns in the plural form they take, why a run stopped, a refund
// run's message, the preview's sentences, the line after a save and a finished run's summary,
// with the worked examples.
#include "features/inbox/records/RefileRun.h"
#include "features/inbox/rules/RefileRunTexts.h"
#include "features/inbox/rules/RuleResultTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fenlark::inbox::testing {
namespace {

// Sets the status and the three counts; the other fields keep their defaults, which the wording
// reads as not reported.
RefileRun run(const char *status, double refiled, double sealed = 0, double other = 0)
{
    RefileRun r;
    r.status = status;
    r.refiled = refiled;
    r.skippedSealed = sealed;
    r.skippedOther = other;
    return r;
}

TEST(RunWording, CountsAreCutClampedAndGroupedInUsEnglish)
{
    // A count is cut towards zero and held between 0 and 2147483647, and NaN becomes 0. The noun
    // follows the cut number and not the raw one: 1.999 gives "1 deposit" and 0.5 gives "0
    // deposits".
    const struct
    {
        double count;
        std::int64_t whole;
        const char *text;
    } cases[] = {
        {0, 0, "0 deposits"},
        {1, 1, "1 deposit"},
        {1000, 1000, "1,000 deposits"},
        {2.9, 2, "2 deposits"},
        {0.5, 0, "0 deposits"},
        {1.999, 1, "1 deposit"},
        {-3, 0, "0 deposits"},
        {std::nan(""), 0, "0 deposits"},
        {1e300, 2147483647, "2,147,483,647 deposits"},
        {std::numeric_limits<double>::infinity(), 2147483647, "2,147,483,647 deposits"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(wholeCount(c.count), c.whole);
        // The running message is the shortest text that holds a count with its noun, so it serves
        // to check grouping and plural together with the whole number above.
        EXPECT_EQ(refundRunMessage(run("running", c.count)), QStringLiteral("Updating deposits\u2026 %1 so far.").arg(c.text));
    }
}

// A missing reason and an unknown one share the same sentence, so a reason that is new to the
// client still reads as a full text. The differently capitalised one counts as unknown.
TEST(RunWording, StopReasons)
{
    EXPECT_EQ(refileStopReasonText("rule_deleted"), "the rule was deleted");
    EXPECT_EQ(refileStopReasonText("series_changed"), "the recurring item changed");
    EXPECT_EQ(refileStopReasonText("access_revoked"), "your access to this household changed");
    EXPECT_EQ(refileStopReasonText(std::nullopt), "the rule was changed again and the newer version took over");
    EXPECT_EQ(refileStopReasonText("Rule_Deleted"), refileStopReasonText(std::nullopt)) << "exact comparisons";
}

TEST(RunWording, RefundRunMessages)
{
    // Takes the run by value and returns the changed copy, so a table row can set the rarer fields
    // inline.
    const auto with = [](RefileRun r, auto change) {
        change(r);
        return r;
    };
    // The sentences after the count depend on several fields at once. The failed run says its
    // deposits are still linked, while the stopped one with unlinked set to 2 does not. For
    // finished runs, a result rule or the outcome "saved" promises refunds for new deposits, but
    // "kept_newer_rule" wins over a result rule that is also set.
    const struct
    {
        RefileRun run;
        // Counts are cut before they are worded: 2.9 reads as 2, and a sealed count of 0.5 becomes
        // 0 and loses its sentence. The status "finished" is not a known one and is worded like
        // "done".
        const char *text;
    } cases[] = {
        {run("running", 0), "Updating deposits… 0 deposits so far."},
        {with(run("stopped", 1), [](RefileRun &r) { r.stopReason = "rule_deleted"; r.seriesTracked = true; }),
         "Stopped after 1 deposit because the rule was deleted. It’s still tracked as income."},
        {with(run("stopped", 2), [](RefileRun &r) { r.seriesTracked = false; r.unlinked = 2; }),
         "Stopped after 2 deposits because the recurring item changed. It’s no longer tracked as income."},
        {with(run("failed", 1234), [](RefileRun &r) { r.seriesTracked = false; }),
         "Couldn’t finish after 1,234 deposits. It’s no longer tracked as income, but its deposits are still linked to it. "
         "Try again."},
        {with(run("done", 3, 1), [](RefileRun &r) { r.resultRuleId = "rule_1"; }),
         "3 deposits are now refunds. 1 in a sealed month stayed as it was. New deposits will be refunds too."},
        {run("done", 0), "No deposits needed changing. It’s no longer tracked as income."},
        {with(run("done", 1), [](RefileRun &r) { r.ruleOutcome = "saved"; r.seriesTracked = true; }),
         "1 deposit is now a refund. New deposits will be refunds too."},
        {with(run("done", 2.9, 0.5), [](RefileRun &r) { r.ruleOutcome = "kept_newer_rule"; r.resultRuleId = "rule_1"; }),
         "2 deposits are now refunds. It’s no longer tracked as income. A newer rule for it was saved meanwhile, so new "
         "deposits follow that rule."},
        {run("finished", 5, 1200), "5 deposits are now refunds. 1200 in sealed months stayed as they were. It’s no longer "
                                   "tracked as income."},
    };
    // The expected texts hold curly quotes and ellipses in UTF-8, so they are decoded explicitly
    // before the comparison.
    for (const auto &c : cases)
        EXPECT_EQ(refundRunMessage(c.run), QString::fromUtf8(c.text)) << c.text;
}

TEST(RuleWording, PreviewHeadlines)
{
    const struct
    {
        double count;
        // Set when there are matches beyond the counted ones. It adds a plus sign and forces the
        // plural, so one match reads "1 transaction" but "1+ transactions".
        bool more;
        const char *text;
    } cases[] = {
        {1, false, "Matches 1 transaction"}, {1, true, "Matches 1+ transactions"}, {0, false, "Matches 0 transactions"},
        {1234, false, "Matches 1,234 transactions"}, {7.9, true, "Matches 7+ transactions"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rulePreviewMatchesText(c.count, c.more), c.text);
}

TEST(RuleWording, PreviewOutcomeSentences)
{
    using Outcomes = RulePreview::Outcomes;
    // Starts from default outcomes and applies the change, so each row names just the counts that
    // matter to it.
    const auto outcomes = [](auto change) {
        Outcomes o;
        change(o);
        return o;
    };
    // Leaves all outcomes at their defaults, for the rows where nothing would change.
    const auto none = [](Outcomes &) {};
    // The headline sentence comes first, then one sentence for each reason a match stays as it is,
    // with its verb in the singular or plural by its own count. A reason with a count of zero gets
    // no sentence.
    const struct
    {
        Outcomes outcomes;
        // For a refund the direction sentence speaks of charges whatever the category's type is;
        // for a category action it depends on the type.
        const char *action;
        // Moves the confirmed matches into the changed ones: with 2 to refile and 3 confirmed, the
        // text says 2 and explains the 3 when this is false, and says 5 with no explanation when
        // it is true.
        bool includeConfirmed;
        // Decides which direction the category does not fit: "Income" says the matches are
        // spending, and a missing type is worded as an expense category.
        std::optional<std::string_view> type;
        // True when the preview did not check all transactions. The text must then not promise
        // that nothing changes: with zero changes it says that saving checks the rest, otherwise
        // it adds that others may change.
        bool more;
        const char *text;
    } cases[] = {
        {outcomes(none), "category", false, "Expense", false, "Saving doesn’t change any of these now."},
        {outcomes(none), "category", false, "Expense", true,
         "None of the transactions checked would change, but saving also checks the rest and may change some of them."},
        {outcomes([](Outcomes &o) { o.refile = 2; o.confirmed = 3; }), "category", false, "Expense", false,
         "Saving changes 2 of these now. 3 were confirmed by someone and stay as is unless you also update confirmed "
         "transactions."},
        {outcomes([](Outcomes &o) { o.refile = 2; o.confirmed = 3; }), "category", true, "Expense", false,
         "Saving changes 5 of these now."},
        {outcomes([](Outcomes &o) { o.refile = 1; o.confirmed = 1; }), "category", false, "Expense", true,
         "Saving changes 1 of these now, and possibly others it didn’t check. 1 was confirmed by someone and stays as is "
         "unless you also update confirmed transactions."},
        {outcomes([](Outcomes &o) { o.direction = 1; }), "category", false, "Income", false,
         "Saving doesn’t change any of these now. 1 is spending, so this income category doesn’t apply."},
        {outcomes([](Outcomes &o) { o.direction = 1; }), "category", false, std::nullopt, false,
         "Saving doesn’t change any of these now. 1 is income, so this expense category doesn’t apply."},
        {outcomes([](Outcomes &o) { o.direction = 2; }), "refund", false, "Income", false,
         "Saving doesn’t change any of these now. 2 are charges, and a refund rule only changes money coming in."},
        {outcomes([](Outcomes &o) {
             // Each reason is filled in one run to fix the order of the sentences. The fraction is
             // cut, so 2.7 reads as 2.
             o.refile = 2.7;
             o.same = 1;
             o.outranked = 2;
             o.sealed = 1;
             o.split = 3;
             o.transfer = 1;
             // Matches left alone for other reasons have no sentence of their own; the 9 must not
             // appear in the expected text.
             o.other = 9;
         }),
         "transfer", false, "Expense", false,
         "Saving changes 2 of these now. 1 is already filed this way. 2 are caught by another of your rules first. 1 is in a "
         "sealed month and won’t change. 3 split transactions are left alone. 1 transfer is left alone."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rulePreviewOutcomeText(c.outcomes, c.action, c.includeConfirmed, c.type, c.more), QString::fromUtf8(c.text))
            << c.text;
}

TEST(RuleWording, TheLineAfterASaveFollowsTheRunsStatus)
{
    // Built before the table because the run helper takes no stop reason.
    RefileRun stopped = run("stopped", 1);
    stopped.stopReason = "rule_deleted";
    // An unknown status is treated as a failure here, as the row with the capitalised "Done"
    // shows. That differs from the refund message, where an unknown status is worded as finished.
    const struct
    {
        RefileRun run;
        // The tone is compared along with the text, so a right sentence in the wrong tone fails
        // the test.
        SavedRunTone tone;
        const char *text;
    } cases[] = {
        {run("done", 0), SavedRunTone::Done, "Rule saved. No existing transactions needed changing."},
        {run("done", 3), SavedRunTone::Done, "Rule saved. Changed 3 transactions."},
        {run("running", 40), SavedRunTone::Running, "Rule saved. Changed 40 transactions so far; still checking older transactions…"},
        {stopped, SavedRunTone::Stopped,
         "Rule saved, but updating existing transactions stopped after 1 transaction because the rule was deleted. New "
         "transactions follow the rule."},
        {run("failed", 2), SavedRunTone::Failed,
         "Rule saved, but updating existing transactions failed after 2 transactions. New transactions follow the rule; save it "
         "again to retry."},
        {run("Done", 2), SavedRunTone::Failed,
         "Rule saved, but updating existing transactions failed after 2 transactions. New transactions follow the rule; save it "
         "again to retry."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(savedRuleRunMessage(c.run), (SavedRunMessage{c.tone, QString::fromUtf8(c.text)})) << c.text;
}

TEST(RuleWording, RefileSummaries)
{
    // The noun for the other skipped ones depends on the sealed count: alone they are "1 match" or
    // "3 matches", but after a sealed part they become "1 other" or "2 others". The verb follows
    // the total, so 1 sealed reads "it was" and 2 plus 1 read "they were". A count of 0.4 is cut
    // to zero and drops out.
    const struct
    {
        double refiled, sealed, other;
        const char *text;
    } cases[] = {
        {3, 0, 0, "Changed 3 transactions."},
        {3, 2, 1, "Changed 3 transactions. 2 in sealed months and 1 other stayed as they were."},
        {0, 0, 1, "No existing transactions needed changing. 1 match stayed as it was."},
        {1, 1, 0, "Changed 1 transaction. 1 in a sealed month stayed as it was."},
        {1, 2, 2, "Changed 1 transaction. 2 in sealed months and 2 others stayed as they were."},
        {0, 0, 3, "No existing transactions needed changing. 3 matches stayed as they were."},
        {1500, 1200, 0.4, "Changed 1,500 transactions. 1,200 in sealed months stayed as they were."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(refileSummaryText(run("done", c.refiled, c.sealed, c.other)), c.text);
}

} // namespace
} // namespace fenlark::inbox::testing
