// The contact-support form over the facade on a fake client: the argument map of each kind of
// report, when "Send" is possible, and how each reply ends the send.
#include "../../backend/facade/StoreHarness.h"

#include "features/support/page/IssueReportModel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::support {
namespace {

class IssueReportModelTest : public ::testing::Test, public backend::testing::StoreHarness
{
protected:
    IssueReportModelTest() { h.signInAndArm(); }

    QJsonObject sent() const
    {
        const auto call = h.call("issues:submitIssueReport");
        EXPECT_TRUE(call);
        return call ? QJsonDocument::fromJson(QByteArray::fromStdString(call->args)).object() : QJsonObject();
    }

    QStringList crumbs;
    IssueReportModel model{{h.facade.get(), [this] { return crumbs; }, {"Linux", "6.1.0", "Debian GNU/Linux 12"}, "0.1.0 (7)"}};
};

TEST_F(IssueReportModelTest, EachKindOfReportSendsItsOwnArguments)
{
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
        IssueReportModel form{{h.facade.get(), [&c] { return c.crumbs; }, {"Linux", "6.1.0", "Debian GNU/Linux 12"}, "0.1.0 (7)"}};
        form.setSteps(c.steps); // typed while the form starts as a bug report
        form.setReportType(c.type);
        form.setMessage(c.message);
        form.setIncludeDiagnostics(c.diagnostics);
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
    model.send();
    EXPECT_EQ(h.calls("issues:submitIssueReport"), 0u);
    model.setMessage("hello");
    EXPECT_TRUE(model.canSend());
    model.send();
    EXPECT_TRUE(model.isSending());
    EXPECT_FALSE(model.canSend());
    // Nothing changes while it is on its way, and it is not sent twice.
    model.setMessage("changed");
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
        std::function<void(IssueReportModelTest &)> answer;
        bool didSend;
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
        IssueReportModel form{{h.facade.get(), {}, {}, "0.1.0 (7)"}};
        form.setReportType(IssueReportModel::Feedback);
        form.setMessage("hello");
        form.setIncludeDiagnostics(true);
        form.send();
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
            EXPECT_EQ(form.thankYouTitle(), "Feedback sent");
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
    model.send();
    EXPECT_TRUE(model.errorMessage().isEmpty());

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
    form.setSteps("1. Open it");
    for (const auto &r : rows) {
        form.setReportType(r.type);
        EXPECT_EQ(form.showsSteps(), r.steps);
        EXPECT_EQ(form.messageLabel(), r.label);
        EXPECT_EQ(form.messagePlaceholder(), r.placeholder);
        EXPECT_EQ(form.thankYouTitle(), r.thanks);
        // Steps typed as a bug come back with the bug.
        EXPECT_EQ(form.steps(), "1. Open it");
    }
}

TEST_F(IssueReportModelTest, WithoutABackendASendFails)
{
    IssueReportModel form{{nullptr, {}, {}, {}}};
    form.setMessage("hello");
    form.send();
    EXPECT_FALSE(form.isSending());
    EXPECT_FALSE(form.didSend());
    EXPECT_EQ(form.errorMessage(), "Couldn't send your report. Please try again.");
}

} // namespace
} // namespace fenlark::support
