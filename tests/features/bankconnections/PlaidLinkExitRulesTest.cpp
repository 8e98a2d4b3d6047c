// A bank-link exit: its class, what the person is told, whether the backend hears of it, and
// the report's argument map.
#include "../../backend/facade/FacadeHarness.h"

#include "features/bankconnections/store/PlaidConnectionsStore.h"
#include "features/ledgerkit/banklink/rules/PlaidLinkExitRules.h"

#include <gtest/gtest.h>

namespace fenlark::bankconnections {
namespace {

using backend::testing::FacadeHarness;
using Kind = PlaidLinkExitKind;
using Opt = std::optional<std::string>;

// Builds the input the way an exit arrives, with every text optional. Status and institution are
// taken by value so they can be moved into the result; left out, they stay absent rather than
// empty, which the log line later shows as "-" for a missing status.
PlaidLinkExitInput exitInput(Opt type, Opt code, Opt display, Opt status = std::nullopt, Opt institution = std::nullopt)
{
    PlaidLinkExitInput input;
    // Presence counts here, not content. ("", "  ", "\n") still makes an error whose texts are
    // blank, while {} three times leaves the error unset, so the table can hold both "an error of
    // blanks" and a plain close.
    if (type || code || display)
        input.error = PlaidLinkExitError{type, code, display};
    input.status = std::move(status);
    input.institutionName = std::move(institution);
    return input;
}

// Shared start of the message for Kind::Unknown. When the exit has a display text, " Details: "
// and that text without its outer spaces follow, so " Try later " ends the message as "Details:
// Try later".
const QString kSomethingWrong = QStringLiteral("Something went wrong while connecting your bank. Please try again, or add the account manually.");

TEST(PlaidLinkExitRules, ClassifyPresentAndReport)
{
    const struct
    {
        const char *name;
        PlaidLinkExitInput input;
        // No value means there is nothing to tell the person. The title, message and offerManual
        // of such a row are not compared, because the loop moves on before it reaches them.
        std::optional<Kind> kind;
        // Independent of the kind: a close with the status " Institution_Not_Found " shows nothing
        // yet is reported, while a close with "requires_credentials" is neither shown nor
        // reported.
        bool reportable;
        QString title, message;
        bool offerManual;
    } cases[] = {
        {"closed, another status", exitInput({}, {}, {}, "requires_credentials"), {}, false, {}, {}, false},
        {"closed, institution not found", exitInput({}, {}, {}, " Institution_Not_Found "), {}, true, {}, {}, false},
        {"an error of blanks", exitInput("", "  ", "\n"), {}, false, {}, {}, false},
        {"codes before the type", exitInput("INSTITUTION_ERROR", "ITEM_LOCKED", {}), Kind::BankActionRequired, true,
         "Your bank needs your attention",
         "Sign in to your bank's website or app to resolve an issue with your account, then try connecting again.", false},
        {"an unknown code with an unavailable type", exitInput("API_ERROR", "SOMETHING_NEW", {}, {}, " Harbor Bank "),
         Kind::InstitutionUnavailable, true, "Your bank isn't responding",
         "Harbor Bank is having trouble connecting right now. Please try again in a little while.", false},
        {"an unknown code with another type", exitInput("ITEM_ERROR", "SOMETHING_NEW", " Try later "), Kind::Unknown, true,
         "Couldn't connect that bank", kSomethingWrong + " Details: Try later", true},
        {"a code in lower case with spaces", exitInput("ITEM_ERROR", " invalid_credentials ", {}, {}, " "), Kind::Credentials, true,
         "Sign-in didn't work",
         "Your bank didn't accept those sign-in details. Check your username, password, or verification code and try again.",
         false},
        {"unsupported", exitInput("ITEM_ERROR", "NO_ACCOUNTS", {}), Kind::UnsupportedInstitution, true,
         "This bank can't be connected yet",
         "This bank isn't available for automatic syncing yet. You can add the account manually and keep it up to date yourself.",
         true},
        {"unavailable by code", exitInput({}, "PLANNED_MAINTENANCE", {}, {}, "Harbor"), Kind::InstitutionUnavailable, true,
         "Your bank isn't responding", "Harbor is having trouble connecting right now. Please try again in a little while.", false},
        {"unavailable by type alone", exitInput(" rate_limit_exceeded", {}, {}), Kind::InstitutionUnavailable, true,
         "Your bank isn't responding", "Your bank is having trouble connecting right now. Please try again in a little while.",
         false},
        {"the page's own exit", exitInput("INTERNAL", "LINK_OPEN_FAILED", {}), Kind::Unknown, true, "Couldn't connect that bank",
         kSomethingWrong, true},
        {"a display message alone", exitInput({}, {}, "Oops"), Kind::Unknown, true, "Couldn't connect that bank",
         kSomethingWrong + " Details: Oops", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The code decides first, and the type only when the code is not known. INSTITUTION_ERROR
        // with ITEM_LOCKED gives BankActionRequired; API_ERROR with SOMETHING_NEW falls back to
        // the type and gives InstitutionUnavailable; ITEM_ERROR with SOMETHING_NEW matches neither
        // and ends as Unknown.
        EXPECT_EQ(classify(c.input), c.kind);
        EXPECT_EQ(isReportable(c.input), c.reportable);
        const auto presentation = PlaidLinkExitPresentation::of(c.input);
        // Has to stop the test on a mismatch, since the lines below dereference both the
        // presentation and the expected kind.
        ASSERT_EQ(presentation.has_value(), c.kind.has_value());
        if (!presentation)
            continue;
        EXPECT_EQ(presentation->kind, *c.kind);
        EXPECT_EQ(presentation->title, c.title);
        EXPECT_EQ(presentation->message, c.message);
        EXPECT_EQ(presentation->offerManualAccount, c.offerManual);
        // The id joins the kind's text and the message, so two exits of one kind with different
        // wording, such as "Harbor" and "Harbor Bank" being unavailable, get different ids.
        EXPECT_EQ(presentation->id(), QString::fromStdString(kindText(*c.kind)) + c.message);
    }
    // Each kind's text must read back to the same kind. A new kind has to be added to this list by
    // hand to be covered.
    for (Kind kind : {Kind::UnsupportedInstitution, Kind::InstitutionUnavailable, Kind::Credentials, Kind::BankActionRequired, Kind::Unknown})
        EXPECT_EQ(kindFromText(kindText(kind)), kind);
    EXPECT_EQ(kindText(Kind::BankActionRequired), "bank_action_required");
    // The report writes "cancelled" for an exit that has no kind, as the next test shows, so the
    // text must not read back as one.
    EXPECT_FALSE(kindFromText("cancelled"));
}

// A store bound to a connected facade whose calls can be inspected. The harness is declared before
// the store, so the store is destroyed first, while the facade it was given still exists.
struct ReportHarness
{
    ReportHarness()
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        store.setBackend(h.facade.get());
    }
    void pump()
    {
        // Settling and draining alternate for several rounds, so that work queued by one step can
        // be handled in a later one before the calls are counted.
        for (int i = 0; i < 4; ++i) {
            h.settle();
            h.drain();
        }
    }
    // Returns the arguments of the call this report caused, or no value when the number of report
    // calls has not moved. Comparing counts lets one harness serve many reports in a row.
    std::optional<std::string> report(const PlaidLinkExitDetails &details, bool updateMode)
    {
        const auto before = h.calls(kReport);
        store.reportLinkExit(details, updateMode);
        pump();
        if (h.calls(kReport) == before)
            return std::nullopt;
        return h.call(kReport)->args;
    }

    static constexpr const char *kReport = "plaidLinkDiagnostics:reportLinkExit";
    FacadeHarness h;
    PlaidConnectionsStore store;
};

TEST(PlaidLinkExitRules, TheReportSendsWhatWasReceivedAndLeavesOutEmptyTexts)
{
    PlaidLinkExitDetails full;
    // The code keeps its outer spaces on purpose: the report must classify it as "credentials" and
    // still send " invalid_credentials " exactly as it was received.
    full.input = exitInput("ITEM_ERROR", " invalid_credentials ", "Wrong password", "requires_credentials", "Harbor Bank");
    full.errorMessage = "the provided credentials were not correct";
    full.requestId = "req-1";
    full.linkSessionId = "ls-1";
    full.institutionId = "ins_1";

    PlaidLinkExitDetails notFound;
    notFound.input = exitInput({}, {}, {}, " Institution_Not_Found ");
    // An empty text is left out of the arguments, yet the log line ends in "request=" and not
    // "request=-", because the value is present though empty.
    notFound.requestId = "";

    PlaidLinkExitDetails spaces;
    spaces.input = exitInput("INTERNAL", "LINK_OPEN_FAILED", "");
    spaces.errorMessage = "Plaid is not defined";
    // Spaces are not the same as empty: this id is sent as it stands, whereas the empty display
    // message above is dropped.
    spaces.requestId = "  ";

    PlaidLinkExitDetails closed;
    closed.input = exitInput({}, {}, {}, "requires_credentials");

    const struct
    {
        const char *name;
        PlaidLinkExitDetails details;
        // No value expects that no call was made at all.
        std::optional<std::string> args;
        const char *logLine;
    } cases[] = {
        {"every field", full,
         R"({"platform":"linux","updateMode":false,"kind":"credentials","errorType":"ITEM_ERROR","errorCode":" invalid_credentials ",)"
         R"("errorMessage":"the provided credentials were not correct","displayMessage":"Wrong password","exitStatus":"requires_credentials",)"
         R"("requestId":"req-1","linkSessionId":"ls-1","institutionId":"ins_1","institutionName":"Harbor Bank"})",
         "Plaid Link exit ITEM_ERROR/ invalid_credentials  status=requires_credentials request=req-1"},
        {"closed at an unknown institution, an empty request id", notFound,
         R"({"platform":"linux","updateMode":false,"kind":"cancelled","exitStatus":" Institution_Not_Found "})",
         "Plaid Link exit -/- status= Institution_Not_Found  request="},
        {"the page's own exit, a request id of spaces", spaces,
         R"({"platform":"linux","updateMode":false,"kind":"unknown","errorType":"INTERNAL","errorCode":"LINK_OPEN_FAILED",)"
         R"("errorMessage":"Plaid is not defined","requestId":"  "})",
         "Plaid Link exit INTERNAL/LINK_OPEN_FAILED status=- request=  "},
        {"closed: nothing sent", closed, std::nullopt, nullptr},
    };
    ReportHarness d;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(d.report(c.details, false), c.args);
        if (c.logLine) {
            EXPECT_EQ(linkExitLogLine(c.details), QString::fromUtf8(c.logLine));
        }
    }

    // From a relink only updateMode differs.
    auto relink = *d.report(full, true);
    // The map is text, so the one differing entry is found and swapped in place before the whole
    // is compared with the first case. The length 17 is that of "updateMode":true, made of 12
    // characters for the quoted name, one colon and four letters.
    const auto at = relink.find(R"("updateMode":true)");
    ASSERT_NE(at, std::string::npos);
    relink.replace(at, 17, R"("updateMode":false)");
    EXPECT_EQ(relink, *cases[0].args);

    // A failed report is forgotten; a store without a backend sends nothing.
    d.h.call(ReportHarness::kReport)->fail(realtime::ClientError::serverError("down"));
    d.pump();
    PlaidConnectionsStore unbound;
    // Counted after the failed call has been pumped through, so only calls made from here on could
    // change the number.
    const auto before = d.h.client->count();
    unbound.reportLinkExit(full, false);
    d.pump();
    EXPECT_EQ(d.h.client->count(), before);
}

} // namespace
} // namespace fenlark::bankconnections
