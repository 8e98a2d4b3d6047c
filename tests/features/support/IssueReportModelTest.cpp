// The contact-support form over the facade on a fake client: the argument map of each kind of
// report, when "Send" is possible, and how each reply ends the send.
#include "../../backend/facade/StoreHarness.h"

#include "features/support/page/IssueReportModel.h"

#include "ui/controls/SaveDestination.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::support {
namespace {

// The harness is a public base, so the answer functions in the tables below can call reply(),
// refuse() and refuseWith() on the fixture. As a base it is also built before the model, which
// takes the facade from it.
class IssueReportModelTest : public ::testing::Test, public backend::testing::StoreHarness
{
protected:
    IssueReportModelTest() { h.signInAndArm(); }

    // The arguments of the report call as the fake client received them. Without a call it fails
    // the test and gives an empty object, so the comparison after it fails too instead of reading
    // an empty optional. Where several reports went out on one harness, the first test needs this
    // to be the latest.
    QJsonObject sent() const
    {
        const auto call = h.call("issues:submitIssueReport");
        EXPECT_TRUE(call);
        return call ? QJsonDocument::fromJson(QByteArray::fromStdString(call->args)).object() : QJsonObject();
    }

    // Empty unless a test fills it. The model asks for the crumbs through the function, so it sees
    // them as they are at that moment.
    QStringList crumbs;
    IssueReportModel model{{h.facade.get(), [this] { return crumbs; }, {"Linux", "6.1.0", "Debian GNU/Linux 12"}, "0.1.0 (7)"}};
};

TEST_F(IssueReportModelTest, EachKindOfReportSendsItsOwnArguments)
{
    // Expected objects are compared whole, so a key too many fails as well as a missing one. The
    // last crumb becomes the route, and there is no route without crumbs. Message and steps are
    // trimmed ("  1. Open it\n" is sent as "1. Open it"), and steps that are only blanks leave
    // their key out.
    const struct Case
    {
        const char *name;
        IssueReportModel::Type type;
        QString message;
        QString steps;
        bool diagnostics;
        QStringList crumbs;
        QJsonObject expected;
    } cases[] = {
        {"a bare bug, no crumbs", IssueReportModel::Bug, " \n hello \n", "", false, {},
         {{"type", "bug"}, {"message", "hello"}, {"platform", "ios"}, {"appVersion", "0.1.0 (7)"}}},
        {"a bug with steps and the newest crumb", IssueReportModel::Bug, "It broke", "  1. Open it\n", false,
         {"Dashboard", "Settings"},
         {{"type", "bug"}, {"message", "It broke"}, {"platform", "ios"}, {"appVersion", "0.1.0 (7)"}, {"route", "Settings"},
          {"stepsToReproduce", "1. Open it"}}},
        {"a bug whose steps are blanks", IssueReportModel::Bug, "It broke", " \n\t", false, {},
         {{"type", "bug"}, {"message", "It broke"}, {"platform", "ios"}, {"appVersion", "0.1.0 (7)"}}},
        {"feedback never carries steps", IssueReportModel::Feedback, "Nice", "typed as a bug", false, {},
         {{"type", "feedback"}, {"message", "Nice"}, {"platform", "ios"}, {"appVersion", "0.1.0 (7)"}}},
        {"a question with the diagnostics", IssueReportModel::Question, "How?", "", true, {"Dashboard", "Transactions"},
         {{"type", "question"}, {"message", "How?"}, {"platform", "ios"}, {"appVersion", "0.1.0 (7)"}, {"route", "Transactions"},
          {"diagnostics", "os: Linux 6.1.0\ndevice: Debian GNU/Linux 12\nappVersion: 0.1.0 (7)\nscreens: Dashboard > Transactions"}}},
    };
    for (const Case &c : cases) {
        // A new form for each case, so nothing typed carries over. The crumbs function holds a
        // reference to the case, which outlives the form.
        IssueReportModel form{{h.facade.get(), [&c] { return c.crumbs; }, {"Linux", "6.1.0", "Debian GNU/Linux 12"}, "0.1.0 (7)"}};
        // The order matters for the feedback case: its steps are accepted here and then left out
        // by the send, because the type has changed by then.
        form.setSteps(c.steps); // typed while the form starts as a bug report
        form.setReportType(c.type);
        form.setMessage(c.message);
        form.setIncludeDiagnostics(c.diagnostics);
        // Read before sending, to prove that the person was shown exactly the text that goes out.
        const QString preview = form.diagnosticsText();
        form.send();
        EXPECT_EQ(sent(), c.expected) << c.name;
        if (c.diagnostics) {
            EXPECT_EQ(sent().value("diagnostics").toString(), preview) << c.name;
        }
    }
}

TEST_F(IssueReportModelTest, SendNeedsAMessageAndOneSendAtATime)
{
    EXPECT_FALSE(model.canSend());
    model.setMessage(" \n ");
    EXPECT_FALSE(model.canSend());
    // send() has to refuse by itself; it can't count on a disabled button.
    model.send();
    EXPECT_EQ(h.calls("issues:submitIssueReport"), 0u);
    model.setMessage("hello");
    EXPECT_TRUE(model.canSend());
    // No reply is ever given in this test, so the send stays under way until its end.
    model.send();
    EXPECT_TRUE(model.isSending());
    EXPECT_FALSE(model.canSend());
    // Nothing changes while it is on its way, and it is not sent twice.
    model.setMessage("changed");
    // The setters are ignored during a send, so the form keeps showing what was really sent. All
    // three are tried, then read back.
    model.setReportType(IssueReportModel::Question);
    model.setIncludeDiagnostics(true);
    model.send();
    EXPECT_EQ(model.message(), "hello");
    EXPECT_EQ(model.reportType(), IssueReportModel::Bug);
    EXPECT_FALSE(model.includeDiagnostics());
    EXPECT_EQ(h.calls("issues:submitIssueReport"), 1u);
}

TEST_F(IssueReportModelTest, OnlyATakenReportIsSent)
{
    const struct
    {
        const char *name;
        // Plays the backend. It gets the fixture as an argument because the reply functions are
        // the fixture's members.
        std::function<void(IssueReportModelTest &)> answer;
        bool didSend;
        // The sentence the person reads. A refusal shows its own sentence and not its code, a lost
        // connection shows the client's text, and a reply that is not a clear success, even an
        // empty object, gives the general one.
        QString error;
    } cases[] = {
        {"taken", [](IssueReportModelTest &t) { t.reply("issues:submitIssueReport", R"({"success":true})"); }, true, ""},
        {"not taken", [](IssueReportModelTest &t) { t.reply("issues:submitIssueReport", R"({"success":false})"); }, false,
         "Couldn't send your report. Please try again."},
        {"a reply without success", [](IssueReportModelTest &t) { t.reply("issues:submitIssueReport", R"({})"); }, false,
         "Couldn't send your report. Please try again."},
        {"refused with a sentence", [](IssueReportModelTest &t) {
             t.refuseWith("issues:submitIssueReport", "TOO_MANY_REPORTS", "You've sent 50 reports today. Try again tomorrow.");
         },
         false, "You've sent 50 reports today. Try again tomorrow."},
        {"the connection failed", [](IssueReportModelTest &t) { t.refuse("issues:submitIssueReport", "Connection lost"); },
         false, "Connection lost"},
    };
    for (const auto &c : cases) {
        // There is neither a crumbs function nor a system description, and the diagnostics are
        // switched on below: the form has to do without both.
        IssueReportModel form{{h.facade.get(), {}, {}, "0.1.0 (7)"}};
        form.setReportType(IssueReportModel::Feedback);
        form.setMessage("hello");
        form.setIncludeDiagnostics(true);
        form.send();
        // The form must have sent before this, since the answer is for the call now waiting. The
        // results are read straight after it with no turn of the event loop between.
        c.answer(*this);
        EXPECT_FALSE(form.isSending()) << c.name;
        EXPECT_EQ(form.didSend(), c.didSend) << c.name;
        EXPECT_EQ(form.errorMessage(), c.error) << c.name;
        // A failed send leaves everything as typed, ready to send again.
        if (!c.didSend) {
            EXPECT_EQ(form.message(), "hello") << c.name;
            EXPECT_EQ(form.reportType(), IssueReportModel::Feedback) << c.name;
            EXPECT_TRUE(form.includeDiagnostics()) << c.name;
            EXPECT_TRUE(form.canSend()) << c.name;
        } else {
            // The title follows the type, which is feedback for every case here.
            EXPECT_EQ(form.thankYouTitle(), "Feedback sent");
            // A report that was taken can't be sent a second time from the same form.
            EXPECT_FALSE(form.canSend());
        }
    }
}

TEST_F(IssueReportModelTest, TheNextSendClearsTheErrorAndTheTypeChangesOnlyTheTexts)
{
    model.setMessage("hello");
    model.setSteps("1. Open it");
    model.send();
    reply("issues:submitIssueReport", R"({"success":false})");
    EXPECT_FALSE(model.errorMessage().isEmpty());
    // The error goes as the new send starts, before any reply to it; none is given here.
    model.send();
    EXPECT_TRUE(model.errorMessage().isEmpty());

    // The bug row comes last, so the form goes away from its first type, through both others, and
    // back.
    const struct
    {
        IssueReportModel::Type type;
        bool steps;
        const char *label;
        const char *placeholder;
        const char *thanks;
    } rows[] = {
        {IssueReportModel::Feedback, false, "What's on your mind?", "An idea, a pain point, something you love…", "Feedback sent"},
        {IssueReportModel::Question, false, "What can we help with?", "Ask anything about your budget or account", "Question sent"},
        {IssueReportModel::Bug, true, "What went wrong?", "What did you expect, and what happened instead?", "Report sent"},
    };
    IssueReportModel form{{h.facade.get(), {}, {}, {}}};
    // Typed while the form is still a bug report. The one form goes through all rows, so the text
    // has to survive both types that hide it.
    form.setSteps("1. Open it");
    for (const auto &r : rows) {
        form.setReportType(r.type);
        EXPECT_EQ(form.showsSteps(), r.steps);
        EXPECT_EQ(form.messageLabel(), r.label);
        EXPECT_EQ(form.messagePlaceholder(), r.placeholder);
        // Follows from the type alone, so it can be read without a send.
        EXPECT_EQ(form.thankYouTitle(), r.thanks);
        // Steps typed as a bug come back with the bug.
        EXPECT_EQ(form.steps(), "1. Open it");
    }
}

TEST_F(IssueReportModelTest, WithoutABackendASendFails)
{
    // With no facade there is nothing to wait for: the send ends at once with the same sentence as
    // a report that was not taken.
    IssueReportModel form{{nullptr, {}, {}, {}}};
    form.setMessage("hello");
    form.send();
    EXPECT_FALSE(form.isSending());
    EXPECT_FALSE(form.didSend());
    EXPECT_EQ(form.errorMessage(), "Couldn't send your report. Please try again.");
}

TEST_F(IssueReportModelTest, WhereNoOneReceivesReportsTheyAreSavedCopiedOrMailedNeverSent)
{
    QTemporaryDir dir;
    // The function below holds references to these two, so they must outlive every form here, and
    // changing mailOpens later changes what the existing form is told.
    QList<QUrl> mailed;
    bool mailOpens = true;
    // Kept as a variable because the loop at the end builds more forms from it with other
    // addresses.
    IssueReportModel::Dependencies d{h.facade.get(), [] { return QStringList{"Dashboard", "Settings"}; },
                                     {"Linux", "6.1.0", "Debian GNU/Linux 12"}, "0.1.0 (7)"};
    d.keepsReports = true;
    // The blanks around it must be gone in the note, in the mail's recipient and in the
    // confirmation.
    d.supportAddress = " help@fenlark.example ";
    // A fixed day makes the file name predictable; month and day are written with two digits, as
    // in 2025-03-15.
    d.today = [] { return QDate(2025, 3, 15); };
    // The result tells the form whether an app took the address.
    d.openUrl = [&](const QUrl &url) {
        mailed << url;
        return mailOpens;
    };
    IssueReportModel form{d};
    EXPECT_EQ(form.keepingNote(), "Fenlark is running on this computer alone, so a report sent from here would reach no one. Save it as a "
                                  "file, copy it, or put it in an e-mail to help@fenlark.example.");
    // The promise of follow-ups by notification would be untrue where no one reads the report.
    EXPECT_FALSE(form.subtitle().contains("notification"));
    EXPECT_EQ(form.diagnosticsPreviewLabel(), "Exactly what's added");
    EXPECT_TRUE(form.canMail());
    EXPECT_EQ(form.reportFileName(), "fenlark-report-2025-03-15.txt");

    form.setMessage(" It broke \n");
    form.setSteps("1. Open a goal");
    form.setIncludeDiagnostics(true);
    // One text for the file, the clipboard and the mail. The page is the last crumb, message and
    // steps stand under their own headings with a blank line between the parts, and the whole ends
    // with a line break.
    const QString text = "Fenlark bug report\nApp version: 0.1.0 (7)\nPage: Settings\n\nWhat went wrong?\nIt broke\n\n"
                         "Steps to reproduce\n1. Open a goal\n\nBasic diagnostics\nos: Linux 6.1.0\ndevice: Debian GNU/Linux 12\n"
                         "appVersion: 0.1.0 (7)\nscreens: Dashboard > Settings\n";
    // The facade is there and signed in, so it is keepsReports alone that holds the call back.
    form.send();
    EXPECT_EQ(h.calls("issues:submitIssueReport"), 0u) << "nothing goes to a backend no one reads";
    EXPECT_FALSE(form.didSend());

    // A folder takes the suggested name; the file holds the report whole.
    EXPECT_TRUE(form.saveTo(QUrl::fromLocalFile(dir.path())));
    QFile saved(dir.filePath("fenlark-report-2025-03-15.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), text);
    EXPECT_EQ(form.keptText(), ui::SaveDestination::savedText(saved.fileName()));
    EXPECT_TRUE(form.errorMessage().isEmpty());
    // Only a local file or folder will do. The refusal leaves an error behind, which the copy
    // below has to clear.
    EXPECT_FALSE(form.saveTo(QUrl("https://example.com/report.txt")));
    EXPECT_EQ(form.errorMessage(), ui::SaveDestination::notLocalText());

    form.copyReport();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    EXPECT_EQ(form.keptText(), "The report is on the clipboard.");
    EXPECT_TRUE(form.errorMessage().isEmpty());

    form.mailReport();
    // Has to stop the test on failure, because the lines below index the list.
    ASSERT_EQ(mailed.size(), 1);
    EXPECT_EQ(mailed[0].scheme(), "mailto");
    EXPECT_EQ(mailed[0].path(), "help@fenlark.example");
    const QUrlQuery query(mailed[0]);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Fenlark bug report");
    // The body is percent-encoded in the address; decoded fully, it must be the same text again,
    // line breaks included.
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), text);
    EXPECT_EQ(form.keptText(), "Your mail app has the report in a new message to help@fenlark.example.");
    // The same form now meets a computer where nothing opens the address.
    mailOpens = false;
    form.mailReport();
    EXPECT_EQ(form.errorMessage(), "No mail app could open the message. Save or copy the report instead.");

    // Without an address (or with one that is not an address) there is no mail, and the note says so.
    for (const char *address : {"", "help@fenlark.example?cc=someone@else.example", "not an address"}) {
        d.supportAddress = address;
        IssueReportModel bare{d};
        EXPECT_FALSE(bare.canMail()) << address;
        EXPECT_EQ(bare.keepingNote(), "Fenlark is running on this computer alone, so a report sent from here would reach no one. Save it "
                                      "as a file or copy it to pass it on yourself.") << address;
        bare.setMessage("hello");
        // Drops the two mails of the form above, so the list shows only what this form does.
        mailed.clear();
        // Called although canMail() is false: the method has to hold back by itself.
        bare.mailReport();
        EXPECT_TRUE(mailed.isEmpty()) << address;
    }
    // Where reports are sent, the form says nothing of keeping them.
    EXPECT_TRUE(model.keepingNote().isEmpty());
    // The fixture's model leaves keepsReports at its default.
    EXPECT_EQ(model.subtitle(), "Follow-ups arrive in your notification bell");
}

} // namespace
} // namespace fenlark::support
