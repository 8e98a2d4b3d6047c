// The question card and its panels in shown windows over the store on a fake client: each
// layout of the card, the withdrawal's confirmation, and the ask and answer panels with a
// typed text, in light and dark; PNGs are left in the build folder to be looked at.
#include "QuestionHarness.h"

#include "features/household/questions/page/TransactionQuestionAnswerPanelModel.h"
#include "features/household/questions/page/TransactionQuestionAskPanelModel.h"
#include "features/household/questions/page/TransactionQuestionCardModel.h"
#include "support/QuickViewWindow.h"

#include <QQuickItem>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace fenlark::household::questions::testing {
namespace {

using Environment = fenlark::testing::QuickViewEnvironment;
using Layout = TransactionQuestionCardModel::Layout;

// Renders the question card and its panels from small QML documents built in C++, each given a
// real view model over the harness's store. A test first brings the store or thread into a state,
// then creates the model, then the window, and looks items up by object name. Between an action
// and a check the window has to settle, and a backend reply has to be pumped or refused first, or
// the items still show the earlier state. The theme is shared by all the windows, so each test
// sets it before drawing. Saved images are for the eye; the checks rest on items and model values.
class SceneWindow : public fenlark::testing::QuickViewWindow
{
public:
    // The card is placed in an outer Item that holds the model as a required property and leaves a
    // margin of 20 on each side, hence the width less 40.
    SceneWindow(const char *type, QObject *model, QSize size)
        : QuickViewWindow(QByteArray("import QtQuick\nimport Fenlark.Household.Questions\nItem {\n"
                                     "    id: scene\n    required property QtObject model\n    ")
                              + type + " {\n        x: 20; y: 20; width: scene.width - 40\n"
                                       "        model: scene.model\n    }\n}\n",
                          {{QStringLiteral("model"), QVariant::fromValue(model)}}, size,
                          QStringLiteral(HOUSEHOLD_RENDER_DIR))
    {
        settle();
    }
    // Hides the base version to add the wait for polishing. Layouts take their final sizes there,
    // so a click or a saved image before it could use old positions.
    void settle()
    {
        QuickViewWindow::settle();
        EXPECT_TRUE(QQuickTest::qWaitForPolish(&window));
    }
};

// Here the panel is the root itself. It already has a model property, so the object comes in under
// another name and is bound to it.
class PanelWindow : public fenlark::testing::QuickViewWindow
{
public:
    PanelWindow(const char *type, QObject *model)
        : QuickViewWindow(QByteArray("import QtQuick\nimport Fenlark.Household.Questions\n") + type
                              + " {\n    required property QtObject panelModel\n    model: panelModel\n}\n",
                          {{QStringLiteral("panelModel"), QVariant::fromValue(model)}}, QSize(520, 560),
                          QStringLiteral(HOUSEHOLD_RENDER_DIR))
    {
        settle();
        EXPECT_TRUE(QQuickTest::qWaitForPolish(&window));
    }
};

// For example, "question-card-ask" and "dark" give "question-card-ask-dark.png", so the two
// schemes don't overwrite each other.
QString scheme(const char *name, const char *theme) { return QStringLiteral("%1-%2.png").arg(QLatin1String(name), QLatin1String(theme)); }

// One state of the card with the object names that must and must not be found. Without a question
// the backend's null is sent, which leads to the ask button.
struct Shown
{
    const char *name;
    std::optional<QuestionJson> question;
    Layout layout;
    std::vector<const char *> present;
    std::vector<const char *> absent;
};

std::vector<Shown> layouts()
{
    QuestionJson waiting;
    waiting.askedBy = "user_1";
    waiting.askedByName = "Alex";
    waiting.note = "Was this the birthday dinner, or the work lunch on Friday?";
    // Keeps the default asker, who is not the current user; that alone turns the card from waiting
    // into a request for an answer.
    QuestionJson asked;
    // The tags are there to show that a note is drawn as typed.
    asked.note = "<b>Was</b> this the dinner?";
    // Copied after the note is set, so the answered card has both a question and an answer to show
    // as its two history rows.
    QuestionJson answered = waiting;
    answered.status = "answered";
    answered.answer = "The birthday dinner — I paid the whole table and Sam sent me his share.";
    answered.answeredBy = "user_2";
    answered.answeredByName = "Jordan Lee";
    answered.resolvedAt = 1741521600000;
    return {
        {"question-card-ask", std::nullopt, Layout::AskButton, {"questionAskButton"}, {"questionCard"}},
        {"question-card-waiting", waiting, Layout::Waiting, {"questionCard", "questionEdit", "questionWithdraw"}, {"questionAnswer"}},
        {"question-card-answer-requested", asked, Layout::AnswerRequested, {"questionCard", "questionAnswer"}, {"questionEdit"}},
        {"question-card-answered", answered, Layout::Answered, {"questionHistoryRow0", "questionHistoryRow1", "questionAskAgain"}, {}},
    };
}

TEST(TransactionQuestionCardView, DrawsEachLayoutInBothSchemes)
{
    for (const char *theme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(theme));
        for (const Shown &shown : layouts()) {
            QuestionHarness q;
            q.bind();
            // The ask button needs all that canAsk requires: a shared account here, and write
            // access and another member from the overview below.
            q.giveAccounts({account("shared", "shared")});
            q.sendOverview(true, {{"user_2", "Jordan Lee"}});
            // Declared before the card and the window because both work on it; they are destroyed
            // in reverse order, the window first.
            TransactionQuestionThread thread;
            thread.subscribe(q.store, "t1");
            q.s.pump();
            q.s.send(kForTransaction, shown.question ? shown.question->json() : std::string("null"));
            TransactionQuestionCardModel card({q.store, thread}, transaction());
            // Stops here if the model chose another layout, since the item checks below would then
            // only repeat that failure under many names.
            ASSERT_EQ(card.layout(), shown.layout) << shown.name;
            SceneWindow w("TransactionQuestionCard", &card, QSize(460, 300));
            for (const char *name : shown.present)
                EXPECT_TRUE(w.find(QString::fromLatin1(name))) << shown.name << ": " << name;
            for (const char *name : shown.absent)
                EXPECT_FALSE(w.find(QString::fromLatin1(name))) << shown.name << ": " << name;
            // The layout without a question has no note, so the format is checked only where one
            // is drawn.
            if (QQuickItem *note = w.find(QStringLiteral("questionNote"))) {
                EXPECT_EQ(note->property("textFormat").toInt(), int(Qt::PlainText)) << "outside text is never markup";
            }
            EXPECT_TRUE(w.save(scheme(shown.name, theme)));
        }
    }
}

// Withdrawing takes two steps, and nothing may be sent after the first. The pending state lives in
// the model and the sheet follows it, so closing the sheet has to clear it there.
TEST(TransactionQuestionCardView, WithdrawingConfirmsFirstAndShowsItsError)
{
    Environment::get().theme.setPreference(QStringLiteral("light"));
    QuestionHarness q;
    q.bind();
    q.giveAccounts({account("shared", "shared")});
    q.sendOverview(true, {{"user_2", "Jordan"}});
    TransactionQuestionThread thread;
    thread.subscribe(q.store, "t1");
    q.s.pump();
    QuestionJson waiting;
    waiting.askedBy = "user_1";
    q.s.send(kForTransaction, waiting.json());
    TransactionQuestionCardModel card({q.store, thread}, transaction());
    SceneWindow w("TransactionQuestionCard", &card, QSize(460, 420));
    w.click(w.find(QStringLiteral("questionWithdraw")));
    w.settle();
    EXPECT_TRUE(card.isConfirmingWithdrawal());
    EXPECT_TRUE(w.save(QStringLiteral("question-card-confirm-light.png")));
    QObject *sheet = w.root()->findChild<QObject *>(QStringLiteral("questionWithdrawConfirmation"));
    ASSERT_TRUE(sheet);
    // Closed by method name, since the sheet is a QML type that C++ knows only as a QObject.
    QMetaObject::invokeMethod(sheet, "close");
    w.settle();
    EXPECT_FALSE(card.isConfirmingWithdrawal()) << "closing the sheet any way stops it pending";
    EXPECT_FALSE(q.s.h.call(kWithdraw));

    card.requestWithdrawal();
    // The id comes from the request just made, so the confirmation names the question that was
    // pending when it was asked for.
    card.confirmWithdrawal(card.pendingWithdrawalId());
    q.s.pump();
    // The refusal needs a call already under way, which is why the pump comes before it.
    q.s.refuse(kWithdraw, "Uncaught Error: FORBIDDEN: Your role can't change this household.");
    w.settle();
    QQuickItem *error = w.find(QStringLiteral("questionError"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(w.save(QStringLiteral("question-card-error-light.png")));
}

TEST(TransactionQuestionPanelViews, DrawTheAskAndAnswerPanelsInBothSchemes)
{
    for (const char *theme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(theme));
        QuestionHarness q;
        q.bind();
        const auto t = transaction();
        TransactionQuestionAskPanelModel ask(q.store, {t, QStringLiteral("Jordan"), QStringLiteral("Was this the dinner?"), true});
        PanelWindow askWindow("TransactionQuestionAskPanel", &ask);
        // Read after the window exists, because showing the panel is what puts the earlier draft
        // into the model.
        EXPECT_EQ(ask.text(), QStringLiteral("Was this the dinner?")) << "seeded when shown";
        QQuickItem *editor = askWindow.find(QStringLiteral("questionTextEditor"));
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->property("text").toString(), ask.text());
        // Set on the field, as typing would, to test both directions: the model cuts 300 letters
        // to 280, and the field must then take the shortened text back.
        editor->setProperty("text", QString(300, u'a'));
        askWindow.settle();
        EXPECT_EQ(ask.text().size(), 280);
        EXPECT_EQ(editor->property("text").toString().size(), 280) << "the field shows what the model kept";
        editor->setProperty("text", QStringLiteral("Was this the birthday dinner?"));
        askWindow.settle();
        EXPECT_TRUE(askWindow.save(scheme("question-ask-panel", theme)));

        // Built by hand, since the answer panel takes a question directly and needs no thread.
        TransactionQuestion question;
        question.id = "q1";
        question.askedByName = "Jordan";
        question.note = records::Text("Was this the <i>birthday</i> dinner?");
        TransactionQuestionAnswerPanelModel answer(q.store, question, t);
        PanelWindow answerWindow("TransactionQuestionAnswerPanel", &answer);
        QQuickItem *primary = answerWindow.find(QStringLiteral("formFooterPrimary"));
        ASSERT_TRUE(primary);
        EXPECT_FALSE(primary->isEnabled()) << "blank answer";
        // Set on the model this time; the button has to follow through its binding.
        answer.setText(QStringLiteral("Yes, Sam sent me his share."));
        answerWindow.settle();
        EXPECT_TRUE(primary->isEnabled());
        answer.submit();
        q.s.pump();
        // The refusal puts a prefix and a code before the sentence. The panel must show the
        // sentence alone.
        q.s.refuse(kAnswer, "Uncaught Error: QUESTION_CLOSED: This question was already answered or withdrawn.");
        answerWindow.settle();
        QQuickItem *error = answerWindow.find(QStringLiteral("answerPanelError"));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->property("message").toString(), QStringLiteral("This question was already answered or withdrawn."))
            << "in the app's words, without the backend's code";
        EXPECT_TRUE(answerWindow.save(scheme("question-answer-panel", theme)));
    }
}

} // namespace
} // namespace fenlark::household::questions::testing
