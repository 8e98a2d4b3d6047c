// The question card's model and its two panels over the store on a fake client: which layout
// it shows and with which texts, the withdrawal with its confirmation, the panels' seeding,
// limits, blank answer and sends, and a send that finishes after its panel closed.
#include "QuestionHarness.h"

#include "features/household/questions/page/TransactionQuestionAnswerPanelModel.h"
#include "features/household/questions/page/TransactionQuestionAskPanelModel.h"
#include "features/household/questions/page/TransactionQuestionCardModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::household::questions::testing {
namespace {

using Layout = TransactionQuestionCardModel::Layout;

// The card of transaction t1 on the shared account, with Jordan as the only other member.
struct CardHarness : QuestionHarness
{
    // The card is built with the store and the thread before either is bound, so it starts with
    // nothing and follows what the body then feeds in. The account id decides what the card may
    // show: "shared" and "open" allow it, "mine" is private, and an id outside the three given
    // below stands for an unknown account.
    explicit CardHarness(const char *accountId = "shared", bool canWrite = true,
                         std::vector<std::pair<std::string, std::string>> others = {{"user_2", " Jordan Lee "}})
        : card({store, thread}, transaction("t1", accountId))
    {
        bind();
        giveAccounts({account("shared", "shared"), account("mine", "private"), account("open", std::nullopt)});
        sendOverview(canWrite, others);
        // The subscription uses the id of the transaction the card was built for; with another id
        // the card would be tested against a different transaction's question.
        thread.subscribe(store, "t1");
        s.pump();
    }
    // Passing no question sends JSON null, which is a loaded "there is none". That differs from
    // never calling this, where the thread has no value yet and the card stays hidden.
    void show(const std::optional<QuestionJson> &question)
    {
        s.send(kForTransaction, question ? question->json() : std::string("null"));
    }
    // Flattens each history row to "title|body|date" so that one list comparison covers order,
    // texts and row count. The date is reduced to "dated" or nothing: a row with a title, a body
    // and no date reads "Your partner answered|Yes|".
    QStringList historyTitles() const
    {
        QStringList out;
        for (const QVariant &row : card.history())
            out.append(row.toMap().value(QStringLiteral("title")).toString() + QLatin1Char('|')
                       + row.toMap().value(QStringLiteral("body")).toString() + QLatin1Char('|')
                       + (row.toMap().value(QStringLiteral("date")).toString().isEmpty() ? QString() : QStringLiteral("dated")));
        return out;
    }

    // Declared before the card, which is built with it: members are constructed in this order and
    // destroyed in reverse, so the thread outlives the card.
    TransactionQuestionThread thread;
    TransactionQuestionCardModel card;
};

// A question asked by the signed-in user_1, where a plain QuestionJson is Jordan's. Without a note
// the key is missing from the JSON altogether.
QuestionJson mine(std::optional<std::string> note = std::nullopt)
{
    QuestionJson q;
    q.askedBy = "user_1";
    q.askedByName = "Alex";
    q.note = std::move(note);
    return q;
}

// The cases combine the account's visibility, write access, whether a value has arrived, and who
// asked. Visibility outranks the question, while read-only access takes away the ask button but
// not an existing question.
TEST(TransactionQuestionCard, ShowsNothingTheAskButtonOrOneOfThreeLayouts)
{
    QuestionJson answered = mine(" Dinner? ");
    answered.status = "answered";
    answered.answer = "  Yes ";
    answered.answeredBy = "user_2";
    // One day, 86,400,000 ms, after the default creation time.
    answered.resolvedAt = 1741521600000;
    QuestionJson pending; // Jordan's, with a status the app does not know
    pending.status = "needs_review";
    struct Case {
        const char *name;
        const char *accountId;
        bool canWrite;
        // When false, show() is never called, so the thread stays without a value instead of
        // holding null.
        bool loaded;
        std::optional<QuestionJson> question;
        Layout expected;
    } cases[] = {
        {"before the first value", "shared", true, false, std::nullopt, Layout::Hidden},
        {"no question, may ask", "shared", true, true, std::nullopt, Layout::AskButton},
        {"no visibility counts as shared", "open", true, true, std::nullopt, Layout::AskButton},
        {"no question, read-only", "shared", false, true, std::nullopt, Layout::Hidden},
        {"a private account hides even a question", "mine", true, true, mine(), Layout::Hidden},
        {"an account not among the facade's", "gone", true, true, mine(), Layout::Hidden},
        {"answered", "shared", true, true, answered, Layout::Answered},
        {"my open question", "shared", true, true, mine(), Layout::Waiting},
        {"another's question, whatever its status", "shared", true, true, pending, Layout::AnswerRequested},
        {"read-only still shows the question", "shared", false, true, mine(), Layout::Waiting},
    };
    for (const Case &c : cases) {
        // A new harness for each case, so no question or error from the previous row can influence
        // the layout.
        CardHarness h(c.accountId, c.canWrite);
        if (c.loaded)
            h.show(c.question);
        EXPECT_EQ(h.card.layout(), c.expected) << c.name;
    }
}

TEST(TransactionQuestionCard, TextsOfEachLayout)
{
    {
        CardHarness h;
        h.show(std::nullopt);
        // The only other member is named " Jordan Lee "; the title uses the trimmed first name.
        EXPECT_EQ(h.card.askTitle(), QStringLiteral("Ask Jordan"));
    }
    {
        // With two other members there is no single name to use, so the texts of the user's own
        // question say "your partner" instead.
        CardHarness h("shared", true, {{"user_2", "Jordan"}, {"user_3", "Sam"}});
        h.show(mine("   "));
        EXPECT_EQ(h.card.headline(), QStringLiteral("Waiting on your partner"));
        EXPECT_EQ(h.card.noteLine(), QStringLiteral("No note added.")) << "a blank note is no note";
        EXPECT_EQ(h.card.dateLine(), QStringLiteral("You asked Mar 8"));
        EXPECT_EQ(h.card.withdrawalMessage(), QStringLiteral("Your partner won't be asked about this transaction anymore."));
        EXPECT_EQ(h.card.headerWord(), QStringLiteral("Question"));
        EXPECT_TRUE(h.card.showsOwnActions());
    }
    {
        CardHarness h;
        QuestionJson theirs;
        theirs.note = "\n Was this the dinner? ";
        h.show(theirs);
        EXPECT_EQ(h.card.headline(), QStringLiteral("Jordan asked"));
        // The note is trimmed, line break included, before the curly quotes go around it; a blank
        // note gets the plain "No note added." without quotes.
        EXPECT_EQ(h.card.noteLine(), QStringLiteral("“Was this the dinner?”"));
        // The headline already names the asker here, so the date stands alone, unlike "You asked
        // Mar 8" on the user's own question.
        EXPECT_EQ(h.card.dateLine(), QStringLiteral("Mar 8"));
        EXPECT_TRUE(h.card.showsAnswer());
        EXPECT_FALSE(h.card.showsOwnActions());
        EXPECT_EQ(h.card.withdrawalMessage(), QStringLiteral("Jordan won't be asked about this transaction anymore."));
    }
    {
        CardHarness h;
        QuestionJson answered = mine(" Dinner? ");
        answered.status = "answered";
        answered.answer = "  Yes ";
        // The answerer's id is set but not the name. The history title then falls back to "Your
        // partner", although the overview lists user_2 as Jordan: the name comes from the
        // question, not from the member list.
        answered.answeredBy = "user_2";
        h.show(answered);
        EXPECT_EQ(h.card.headerWord(), QStringLiteral("Answered"));
        EXPECT_EQ(h.historyTitles(), (QStringList{QStringLiteral("You asked|Dinner?|dated"), QStringLiteral("Your partner answered|Yes|")}))
            << "no name of the answerer, and no date without a resolution time";
        EXPECT_TRUE(h.card.showsAskAgain());
    }
    {
        CardHarness h("shared", false);
        QuestionJson answered; // Jordan asked, I answered
        answered.status = "answered";
        // A blank answer still gives a history row, with an empty body. The answerer's id equals
        // the signed-in user's, so the title says "You" and the name Alex is not used.
        answered.answer = " ";
        answered.answeredBy = "user_1";
        answered.answeredByName = "Alex";
        answered.resolvedAt = 1741521600000;
        h.show(answered);
        EXPECT_EQ(h.historyTitles(), (QStringList{QStringLiteral("Jordan asked||dated"), QStringLiteral("You answered||dated")}));
        EXPECT_FALSE(h.card.showsAskAgain()) << "read-only";
    }
}

TEST(TransactionQuestionCard, WithdrawsAfterConfirmingAndShowsAFailure)
{
    CardHarness h;
    h.show(mine("Dinner?"));
    // Asking for the withdrawal just opens the confirmation; the backend call is made by
    // confirmWithdrawal().
    h.card.requestWithdrawal();
    EXPECT_TRUE(h.card.isConfirmingWithdrawal());
    h.card.cancelWithdrawal();
    EXPECT_FALSE(h.card.isConfirmingWithdrawal());
    EXPECT_FALSE(h.s.h.call(kWithdraw)) << "cancelling sends nothing";

    h.card.requestWithdrawal();
    // The id is taken while the confirmation is open and handed back afterwards, so the confirm
    // still knows its question once the cancel has closed the confirmation. Reading it after the
    // cancel would test a different order from the sheet's.
    const QString id = h.card.pendingWithdrawalId();
    h.card.cancelWithdrawal(); // the sheet closes before it runs its action
    h.card.confirmWithdrawal(id);
    h.s.pump();
    EXPECT_TRUE(h.card.isWithdrawing());
    EXPECT_EQ(h.argsOf(kWithdraw), (QJsonObject{{"questionId", "q1"}}));
    // The backend's text is not shown for this kind of failure; the card replaces it with its own
    // sentence and leaves the withdrawing state, so the user can try again.
    h.s.refuse(kWithdraw, "Server error: InternalError");
    EXPECT_FALSE(h.card.isWithdrawing());
    EXPECT_EQ(h.card.errorMessage(), QStringLiteral("Couldn't withdraw the question. Try again."));
    EXPECT_EQ(h.card.layout(), Layout::Waiting) << "the question stays";

    h.card.requestWithdrawal();
    h.card.cancelWithdrawal();
    EXPECT_TRUE(h.card.hasError()) << "opening and cancelling the confirmation keeps the error";
    h.card.editQuestion();
    EXPECT_FALSE(h.card.hasError()) << "opening a panel clears it";

    // The id from the first round is used again without reopening the confirmation, which shows
    // that confirming depends on the id passed in and not on the confirmation being open.
    h.card.confirmWithdrawal(id);
    h.s.pump();
    // The reply ends the sending state. The layout is checked after the thread itself receives
    // null, because the question shown comes from the thread and not from the call's result.
    h.s.reply(kWithdraw, "null");
    EXPECT_FALSE(h.card.isWithdrawing());
    EXPECT_FALSE(h.card.hasError());
    h.show(std::nullopt);
    EXPECT_EQ(h.card.layout(), Layout::AskButton) << "the live thread brings the new state";
}

TEST(TransactionQuestionCard, EachOpeningIsANewPanelSeededOnce)
{
    CardHarness h;
    h.show(mine(" Was it dinner? "));
    h.card.editQuestion();
    TransactionQuestionAskPanelModel *first = h.card.askPanel();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title(), QStringLiteral("Edit question"));
    EXPECT_EQ(first->primaryTitle(), QStringLiteral("Update question"));
    // The text is empty until appear() runs; seeding belongs to the first appearance, not to
    // construction.
    EXPECT_TRUE(first->text().isEmpty());
    first->appear();
    EXPECT_EQ(first->text(), QStringLiteral("Was it dinner?")) << "seeded with the trimmed note";
    first->setText(QStringLiteral("Or lunch?"));
    first->appear();
    EXPECT_EQ(first->text(), QStringLiteral("Or lunch?")) << "a later appearance keeps what was typed";

    // A question with a note is still loaded here, yet ask() opens a panel with the asking texts
    // and no seed. Just the address of the first panel is compared from here on; the object itself
    // is no longer used.
    h.card.ask();
    TransactionQuestionAskPanelModel *second = h.card.askPanel();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->title(), QStringLiteral("Ask Jordan"));
    EXPECT_EQ(second->footnote(), QStringLiteral("Jordan gets a notification and can answer from this transaction."));
    // The transaction's amount is -4.5; the subtitle shows it without the sign and with two
    // decimals.
    EXPECT_EQ(second->subtitle(), QStringLiteral("Corner Bistro · $4.50"));
    EXPECT_EQ(second->primaryTitle(), QStringLiteral("Send"));
    second->appear();
    EXPECT_TRUE(second->text().isEmpty()) << "a new question starts empty";
}

TEST(TransactionQuestionAskPanel, SeedsWithinTheLimitAndSendsTheNote)
{
    // No card, accounts or overview are needed: the panel takes the store, the transaction and the
    // other member's name directly.
    QuestionHarness q;
    q.bind();
    const auto t = transaction();
    // The seed of 300 characters exceeds the limit of 280, so the first appearance must cut it
    // just as typing would.
    TransactionQuestionAskPanelModel panel(q.store, {t, QStringLiteral("your partner"), QString(300, u'a'), false});
    panel.appear();
    EXPECT_EQ(panel.text().size(), 280);
    EXPECT_EQ(panel.counterText(), QStringLiteral("280/280"));
    EXPECT_TRUE(panel.counterWarns());
    EXPECT_EQ(panel.title(), QStringLiteral("Ask your partner"));
    EXPECT_EQ(panel.footnote(), QStringLiteral("Your partner gets a notification and can answer from this transaction."));

    // The warning starts with 20 characters left: 259 of 280 is still quiet and 260 warns.
    panel.setText(QString(259, u'b'));
    EXPECT_FALSE(panel.counterWarns());
    panel.setText(QString(260, u'b'));
    EXPECT_TRUE(panel.counterWarns());
    // The emoji takes two UTF-16 units, so the text would be 281 long. Cutting at exactly 280
    // would leave half a surrogate pair, an invalid character, so the cut falls back to 279.
    panel.setText(QString(279, u'b') + QString::fromUtf8("😀"));
    EXPECT_EQ(panel.text(), QString(279, u'b')) << "a pasted emoji across the limit goes whole";

    QSignalSpy dismissed(&panel, &QuestionPanelModel::dismissed);
    panel.setText(QStringLiteral("  "));
    panel.submit();
    q.s.pump();
    EXPECT_TRUE(panel.isSending());
    // The blank text is trimmed to nothing and the note key is then left out, not sent as an empty
    // string.
    EXPECT_EQ(q.argsOf(kAsk), (QJsonObject{{"transactionId", "t1"}})) << "an empty note may be sent";
    // The refusal has the form prefix, code, sentence. The sentence is meant for the user and is
    // shown, in contrast to the server and validation errors in the other tests, which give the
    // app's own text.
    q.s.refuse(kAsk, "Uncaught Error: NO_OTHER_MEMBER: There's no one else in your household to ask.");
    EXPECT_FALSE(panel.isSending());
    EXPECT_EQ(panel.errorMessage(), QStringLiteral("There's no one else in your household to ask.")) << "without the backend's code";
    // A refused send must leave the panel open, so the user keeps the text and can send again.
    EXPECT_EQ(dismissed.count(), 0);

    panel.setText(QStringLiteral("Dinner?"));
    panel.submit();
    // Checked before the pump, so the error has to go within submit() itself and not when the
    // reply arrives.
    EXPECT_FALSE(panel.hasError()) << "a new send hides the old error first";
    q.s.pump();
    q.s.reply(kAsk, "\"q1\"");
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_FALSE(panel.isSending());
}

TEST(TransactionQuestionAnswerPanel, RefusesABlankAnswerAndSendsItTrimmed)
{
    QuestionHarness q;
    q.bind();
    TransactionQuestion question;
    question.id = "q1";
    question.askedByName = "Jordan";
    // A note of white space counts as none, so the panel shows its standard request, without
    // quotes, in place of the question.
    question.note = records::Text(" \n ");
    TransactionQuestionAnswerPanelModel panel(q.store, question, transaction());
    EXPECT_EQ(panel.title(), QStringLiteral("Answer Jordan"));
    EXPECT_EQ(panel.questionLabel(), QStringLiteral("Jordan asked"));
    EXPECT_EQ(panel.questionText(), QStringLiteral("Can you add details for this transaction?"));
    question.note = records::Text("  Dinner? ");
    // A second, temporary panel is built from the changed question; the first one goes on being
    // used below.
    EXPECT_EQ(TransactionQuestionAnswerPanelModel(q.store, question, transaction()).questionText(), QStringLiteral("“Dinner?”"));

    panel.setText(QStringLiteral(" \n "));
    EXPECT_FALSE(panel.canSubmit());
    // submit() is called although canSubmit() is false, because it has to refuse by itself and say
    // why, not rely on a disabled button.
    panel.submit();
    EXPECT_EQ(panel.errorMessage(), QStringLiteral("Write an answer."));
    EXPECT_FALSE(panel.isSending());
    EXPECT_FALSE(q.s.h.call(kAnswer)) << "nothing is sent";

    panel.setText(QStringLiteral("  It was dinner. "));
    EXPECT_TRUE(panel.canSubmit());
    panel.submit();
    q.s.pump();
    // Trimming applies to the argument that is sent. The field is left alone, so after the failure
    // below the user finds the text exactly as typed.
    EXPECT_EQ(q.argsOf(kAnswer), (QJsonObject{{"questionId", "q1"}, {"answer", "It was dinner."}}));
    EXPECT_EQ(panel.text(), QStringLiteral("  It was dinner. ")) << "the field keeps what was typed";
    q.s.refuse(kAnswer, "ArgumentValidationError: Value does not match validator.");
    EXPECT_EQ(panel.errorMessage(), QStringLiteral("Couldn't send your answer. Try again."));
}

// A send goes on after its panel closes; when it finishes, the closed panel neither shows the
// outcome nor asks to be dismissed, and the newer panel the card opened meanwhile stays open.
TEST(TransactionQuestionAskPanel, ASendThatFinishesAfterItsPanelClosedTouchesNothing)
{
    CardHarness h;
    h.show(std::nullopt);
    h.card.ask();
    // A QPointer becomes null if the panel is destroyed, so comparing it after the card has closed
    // the panel never reads a dangling pointer.
    QPointer<TransactionQuestionAskPanelModel> first = h.card.askPanel();
    first->setText(QStringLiteral("Dinner?"));
    first->submit();
    h.s.pump();
    // The request is kept so that it can be answered at the very end, after another ask call has
    // been made and a newer panel is open.
    const auto firstSend = h.s.h.call(kAsk);
    ASSERT_TRUE(firstSend);

    // Closed by the side panel while the send is in flight, on its own: nothing else holds it.
    TransactionQuestionAskPanelModel standalone(h.store, {transaction(), QStringLiteral("Jordan"), std::nullopt, false});
    QSignalSpy dismissed(&standalone, &QuestionPanelModel::dismissed);
    standalone.submit();
    h.s.pump();
    const auto standaloneSend = h.s.h.call(kAsk);
    standalone.close();
    // The failure goes straight to the kept request after close(), so the panel's callback runs on
    // an object that still exists but must ignore it. That is why isSending() stays true: the late
    // result is not applied at all.
    standaloneSend->fail(realtime::ClientError::serverError("boom"));
    h.s.pump();
    EXPECT_FALSE(standalone.hasError()) << "a closed panel shows no outcome";
    EXPECT_TRUE(standalone.isSending()) << "nor changes its state";
    EXPECT_EQ(dismissed.count(), 0);

    h.card.closeAskPanel();
    h.card.ask();
    TransactionQuestionAskPanelModel *second = h.card.askPanel();
    ASSERT_NE(second, first.data());
    // The first panel's send succeeds only now, with the second one open. A success normally
    // dismisses its panel; reaching the card here, it would close the wrong one.
    firstSend->answer("\"q1\"");
    h.s.pump();
    EXPECT_EQ(h.card.askPanel(), second) << "the late send did not close the newer panel";
}

} // namespace
} // namespace fenlark::household::questions::testing
