// The setup sheet the add-account sheet shows: one row per incoming bank account, one open picker
// at a time, a target held by one bank account taken in the others, and how it closes (once).
#include "../../backend/facade/FacadeHarness.h"

#include "backend/facade/BackendCalls.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/ledgerkit/banksetup/page/BankAccountLinkPickerModel.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <memory>

namespace fenlark::bankconnections {
namespace {

using backend::testing::FacadeHarness;
using SheetOutcome = BankAccountSetupSheetModel::Outcome;
using SheetState = BankAccountSetupSheetModel::State;
using RowKind = BankAccountLinkPickerModel::RowKind;

// Has to equal the name the model subscribes with, or send() finds no live request.
const char *kSheetSetupQuery = "plaid:getPendingAccountSetup";
const char *kSheetFinalize = "plaid:finalizeAccountSetup";

// A card that matches one existing card, a savings account with a suggestion but no match, and a
// checking account the backend suggests nothing for.
const std::string kSheetSetup = R"({"institutionName":"Harbor Bank","accounts":[)"
    R"({"externalAccountId":"ext-a","name":"Visa Signature","officialName":"Visa Signature","mask":"4821","type":"credit","candidates":[{"accountId":"card","matchedOnLast4":true}]},)"
    R"({"externalAccountId":"ext-b","name":"Share Savings","officialName":"Harbor Share Savings","type":"depository","candidates":[{"accountId":"sav","matchedOnLast4":false}]},)"
    R"({"externalAccountId":"ext-c","name":"Checking Plus","officialName":"","type":"depository","candidates":[]}],)"
    R"("linkableAccounts":[{"accountId":"card","name":"Cashback Card","type":"Credit Card","issuer":"Summit","last4":"4821"},)"
    R"({"accountId":"sav","name":"Rainy Day Savings","type":"Savings","issuer":"Harbor Bank","last4":"0042"}]})";

// Runs the model against a harness backend and records what it emits: `outcomes` collects the
// close requests and `heard` the announced sessions. The lambdas hold `this`, so the fixture has
// to stay where it was built.
struct SetupSheet
{
    // The name passed here belongs to the request. Once the setup arrives, its own institution
    // name is the one in the title, so "Harbor" gives way to "Harbor Bank".
    explicit SetupSheet(std::optional<std::string> requestName = "Harbor")
        : model({"item-1", std::move(requestName)}, {backend::callsOf(h.facade.get()), &announcements})
    {
        QObject::connect(&model, &BankAccountSetupSheetModel::closeRequested, [this](SheetOutcome o) { outcomes.push_back(o); });
        QObject::connect(&announcements, &BackfillAnnouncements::started, [this](const BackfillSession &s) { heard.push_back(s); });
        h.drain();
    }
    void send(const std::string &json)
    {
        auto request = h.live(kSheetSetupQuery, R"("itemId":"item-1")");
        // ASSERT_TRUE leaves this helper only, not the calling test, and it requires a function
        // returning void.
        ASSERT_TRUE(request);
        request->send(json);
        h.drain();
    }
    QVariant row(int at, const char *role) const { return model.rows()->value(at, role); }
    // The open picker's options as "kind:title[:selected][:disabled]".
    QStringList options() const
    {
        QStringList out;
        // With no picker open `rows` stays null and the loop condition ends at once, giving an
        // empty list.
        const listmodel::KeyedListModel *rows = model.picker() ? model.picker()->options() : nullptr;
        for (int i = 0; rows && i < rows->count(); ++i) {
            QString line = QStringLiteral("%1:%2").arg(rows->value(i, "kind").toInt()).arg(rows->value(i, "title").toString());
            if (rows->value(i, "isSelected").toBool())
                line += QStringLiteral(":selected");
            if (rows->value(i, "isDisabled").toBool())
                line += QStringLiteral(":disabled");
            out << line;
        }
        return out;
    }

    // Returns a value just so that it can initialise a member, which places the call between the
    // construction of the harness and that of the model.
    static bool connect(FacadeHarness &h)
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        return true;
    }

    // Members are built in declaration order, and the model is given pointers to the facade and to
    // the announcements. Both therefore have to stay above it, which also makes them outlive it.
    FacadeHarness h;
    bool connected = connect(h); // before the model subscribes
    BackfillAnnouncements announcements;
    BankAccountSetupSheetModel model;
    // Checks the row model's consistency on its changes throughout a test. In Fatal mode a
    // violation aborts the test program instead of failing one expectation. It reads model.rows(),
    // so it must follow `model`.
    QAbstractItemModelTester rowsTester{model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::vector<SheetOutcome> outcomes;
    std::vector<BackfillSession> heard;
};

// Builds the same text as SetupSheet::options(), with `marks` as the literal suffix, such as
// ":selected" or ":disabled".
QString option(RowKind kind, const char *title, const char *marks = "")
{
    // The title and the marks are filled in by one arg() call, so a percent sign followed by a
    // digit in the title would not be taken for a placeholder.
    return QStringLiteral("%1:%2%3").arg(int(kind)).arg(QString::fromUtf8(title), QString::fromLatin1(marks));
}

TEST(BankAccountSetupSheetModel, RowsShowEachBankAccountAndItsChoice)
{
    SetupSheet s;
    EXPECT_EQ(s.model.state(), SheetState::Loading);
    EXPECT_EQ(s.model.rows()->count(), 0);
    s.send(kSheetSetup);
    EXPECT_EQ(s.model.state(), SheetState::Choosing);
    EXPECT_EQ(s.model.title(), QStringLiteral("Set up Harbor Bank accounts"));
    // The mask is added to the title when there is one. An official name equal to the name is left
    // out, as for the first row. Only the candidate matched on its last four digits is
    // preselected: "sav" is merely suggested for the second account, which therefore starts as a
    // new account.
    const struct
    {
        const char *title;
        const char *officialName;
        bool showsMatch;
        const char *triggerTitle;
        const char *triggerSubtitle;
    } rows[] = {
        {"Visa Signature ••4821", "", true, "Link to Cashback Card", "Credit Card · Summit #4821 · history kept"},
        {"Share Savings", "Harbor Share Savings", false, "Create a new account", "Imports the bank's transaction history"},
        {"Checking Plus", "", false, "Create a new account", "Imports the bank's transaction history"},
    };
    ASSERT_EQ(s.model.rows()->count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].title);
        EXPECT_EQ(s.row(i, "title").toString(), QString::fromUtf8(rows[i].title));
        EXPECT_EQ(s.row(i, "officialName").toString(), QString::fromUtf8(rows[i].officialName));
        EXPECT_EQ(s.row(i, "showsMatch").toBool(), rows[i].showsMatch);
        EXPECT_EQ(s.row(i, "triggerTitle").toString(), QString::fromUtf8(rows[i].triggerTitle));
        EXPECT_EQ(s.row(i, "triggerSubtitle").toString(), QString::fromUtf8(rows[i].triggerSubtitle));
    }
    // Finishing is possible without touching a row, because each one starts with a choice.
    EXPECT_TRUE(s.model.canFinish());
}

TEST(BankAccountSetupSheetModel, OnePickerOpenAndATakenTargetCannotBeChosenTwice)
{
    SetupSheet s;
    s.send(kSheetSetup);
    s.model.togglePicker(QStringLiteral("ext-a"));
    ASSERT_TRUE(s.model.picker());
    // Made here and not in the fixture because there are options to check only while a picker is
    // open.
    QAbstractItemModelTester optionsTester(s.model.picker()->options(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // "card" is a candidate of this bank account and is listed under the suggestions. "sav" is a
    // candidate of another one, so here it falls under the other accounts.
    EXPECT_EQ(s.options(), (QStringList{option(RowKind::Create, "Create a new account"), option(RowKind::Header, "Suggested matches"),
                                        option(RowKind::Account, "Cashback Card", ":selected"),
                                        option(RowKind::Header, "Other existing accounts"),
                                        option(RowKind::Account, "Rainy Day Savings")}));
    // The search trims line breaks too, and finds by last four digits.
    s.model.picker()->setSearch(QStringLiteral("\n0042 "));
    // While a search is active the create row goes away, and so does the heading of a section with
    // no hits.
    EXPECT_EQ(s.options(), (QStringList{option(RowKind::Header, "Other existing accounts"), option(RowKind::Account, "Rainy Day Savings")}));
    s.model.picker()->setSearch(QStringLiteral("zzz"));
    // An empty result still has one row, which carries the message.
    EXPECT_EQ(s.options(), (QStringList{option(RowKind::NothingFound, "No accounts found")}));

    // Opening another closes the first; the card the first holds is taken there.
    s.model.togglePicker(QStringLiteral("ext-c"));
    EXPECT_EQ(s.model.openRow(), std::optional<std::string>("ext-c"));
    EXPECT_FALSE(s.row(0, "isOpen").toBool());
    EXPECT_TRUE(s.row(2, "isOpen").toBool());
    EXPECT_TRUE(s.options().contains(option(RowKind::Account, "Cashback Card", ":disabled")));
    // The refusal has to hold in choose() itself, not just in the disabled look of the row. It
    // also leaves the picker open, which the next choice relies on.
    s.model.picker()->choose(QStringLiteral("card"));
    EXPECT_EQ(s.row(2, "triggerTitle").toString(), QStringLiteral("Create a new account")) << "a taken target is refused";
    s.model.picker()->choose(QStringLiteral("sav"));
    EXPECT_FALSE(s.model.picker()) << "a choice closes the picker";
    // "sav" was free to take: the second bank account has it as a suggestion but did not start on
    // it.
    EXPECT_EQ(s.row(2, "triggerTitle").toString(), QStringLiteral("Link to Rainy Day Savings"));

    // Freeing the card in the first row lets the third take it.
    s.model.togglePicker(QStringLiteral("ext-a"));
    // Creating a new account is a choice with its own reserved value, and making it releases the
    // target held so far.
    s.model.picker()->choose(QString::fromLatin1(setupchoices::kCreateNew.data()));
    s.model.togglePicker(QStringLiteral("ext-c"));
    s.model.picker()->choose(QStringLiteral("card"));
    // The third row gives up "sav" by taking the card, since a bank account holds one target at a
    // time.
    EXPECT_EQ(s.row(2, "triggerTitle").toString(), QStringLiteral("Link to Cashback Card"));

    s.model.finish();
    // The decisions follow the order of the bank accounts in the setup. A new account is expressed
    // by leaving out "linkToAccountId", and the second row is sent although its picker was never
    // opened.
    EXPECT_EQ(s.h.call(kSheetFinalize)->args,
              R"({"itemId":"item-1","decisions":[{"externalAccountId":"ext-a"},{"externalAccountId":"ext-b"},)"
              R"({"externalAccountId":"ext-c","linkToAccountId":"card"}]})");
}

TEST(BankAccountSetupSheetModel, ClosesOnceWithItsOutcome)
{
    // `outcomes` is the complete list of close requests expected, so a second close fails the
    // comparison as much as a missing one. An empty list means that the sheet stays open.
    const struct
    {
        const char *name;
        std::function<void(SetupSheet &)> run;
        std::vector<SheetOutcome> outcomes;
        bool announced;
    } cases[] = {
        {"nothing pending at first", [](SetupSheet &s) { s.send("null"); }, {SheetOutcome::Resolved}, false},
        {"finish later, twice", [](SetupSheet &s) {
             s.send(kSheetSetup);
             s.model.finishLater();
             // Repeats the call on a closed sheet, which must not add a second Later.
             s.model.finishLater();
         }, {SheetOutcome::Later}, false},
        {"finished, with a null while it ran", [](SetupSheet &s) {
             s.send(kSheetSetup);
             s.model.togglePicker(QStringLiteral("ext-b"));
             s.model.finish();
             EXPECT_EQ(s.model.state(), SheetState::Submitting);
             EXPECT_FALSE(s.model.picker()) << "pickers close and stay shut while it runs";
             s.model.togglePicker(QStringLiteral("ext-b"));
             EXPECT_FALSE(s.model.picker());
             // Outside a running finish, a null answer means that nothing is pending and closes
             // the sheet as Resolved. Here it must be ignored, so that the answer to the call
             // below decides the outcome.
             s.send("null");
             s.h.call(kSheetFinalize)->answer("null");
             s.h.drain();
         }, {SheetOutcome::Finished}, true},
        {"a failed finish stays open", [](SetupSheet &s) {
             s.send(kSheetSetup);
             s.model.finish();
             // The data "{}" holds no text for the user, so the general line is expected.
             s.h.call(kSheetFinalize)->fail(realtime::ClientError::functionError("Server Error", "{}"));
             s.h.drain();
             EXPECT_EQ(s.model.errorLine(), QStringLiteral("Couldn't finish setup. Please try again."));
             EXPECT_EQ(s.model.state(), SheetState::Choosing);
         }, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new sheet for each case, since a closed one does not open again within these steps.
        SetupSheet s;
        c.run(s);
        EXPECT_EQ(s.outcomes, c.outcomes);
        // A session is announced for a completed finish, and not for a sheet that was put off,
        // failed or had nothing to set up.
        EXPECT_EQ(s.heard.size(), c.announced ? 1u : 0u);
        if (!c.outcomes.empty()) {
            EXPECT_EQ(s.model.state(), SheetState::Closed);
        }
    }
}

} // namespace
} // namespace fenlark::bankconnections
