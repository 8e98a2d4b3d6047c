/*
 * Records what the add-account sheet asks for and leaves the answering to the test, which calls
 * the kept callbacks in whatever order it wants to try. Token requests, exchanges and account
 * writes each have their own list, so a reply can be late, repeated or never sent. Link bridges
 * and setup sheets are real objects, created here for the caller, while the fake notes what they
 * were made with.
 */
#pragma once

#include "features/accounts/add/page/AddAccountServices.h"
#include "features/ledgerkit/banklink/page/PlaidLinkBridge.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h"

#include <QObject>
#include <QUrl>

#include <string>
#include <vector>

namespace fenlark::accounts::testing {

// The add-account sheet's services in memory: each call is kept with its `done`, for the test
// to answer when it likes.
struct FakeAddAccountServices : AddAccountServices
{
    struct ExchangeCall
    {
        bankconnections::PlaidLinkSuccess success;
        bool allowDuplicateInstitution = false;
        std::function<void(Exchange)> done;
    };
    // The arguments are kept as JSON text taken at the time of the call, so a test compares
    // strings and later changes to the caller's arguments don't show.
    struct WriteCall
    {
        std::string args;
        WriteDone done;
    };

    void createLinkToken(TokenDone done) override { tokenCalls.push_back(std::move(done)); }
    void exchangePublicToken(const bankconnections::PlaidLinkSuccess &success, bool allowDuplicateInstitution,
                             std::function<void(Exchange)> done) override
    {
        exchanges.push_back({success, allowDuplicateInstitution, std::move(done)});
    }
    void reportLinkExit(const bankconnections::PlaidLinkExitDetails &details) override { reports.push_back(details); }
    bankconnections::PlaidLinkBridge *makeLinkBridge(const std::string &token, QObject *parent) override
    {
        // Noted before the `makesSheets` check, so a test can see that a bridge was asked for even
        // when it got nullptr.
        bridgeTokens.push_back(token);
        if (!makesSheets)
            return nullptr;
        return new bankconnections::PlaidLinkBridge(token, {QUrl(QStringLiteral("https://app.fenlark.test")), std::nullopt}, parent);
    }
    void announceBackfill(const bankconnections::BackfillSession &session) override { announced.push_back(session); }
    bankconnections::BankAccountSetupSheetModel *makeSetupSheet(const QString &itemId,
                                                                const std::optional<QString> &institutionName,
                                                                QObject *owner, std::function<void()> closed) override
    {
        // The sheet below isn't given `closed`, so closing it doesn't run the callback; a test
        // calls the one kept here to act out the closing.
        setupSheets.push_back({itemId, std::move(closed)});
        // No backend: the sheet reads and sends nothing.
        std::optional<std::string> institution;
        // Converts the text inside the optional while keeping "no name" as nullopt, distinct from
        // an empty name.
        if (institutionName)
            institution = institutionName->toStdString();
        return new bankconnections::BankAccountSetupSheetModel({itemId.toStdString(), institution}, {}, owner);
    }
    void addAccount(const backend::BackendArgs &args, WriteDone done) override { writes.push_back({args.toJson(), std::move(done)}); }
    bool isReadOnly() const override { return readOnly; }
    // Only counts. Nothing is torn down, so a test can also spot a sheet that closes twice.
    void close() override { ++closes; }
    struct SetupSheet
    {
        QString itemId;
        std::function<void()> closed;
    };
    std::vector<SetupSheet> setupSheets;

    bool readOnly = false;
    // Turned off, it makes `makeLinkBridge` return nullptr. `makeSetupSheet` doesn't look at it
    // and still returns a sheet.
    bool makesSheets = true;
    // Callbacks stay here after a test has called them, so indexes keep matching the order of the
    // requests.
    std::vector<TokenDone> tokenCalls;
    std::vector<std::string> bridgeTokens;
    std::vector<ExchangeCall> exchanges;
    std::vector<bankconnections::PlaidLinkExitDetails> reports;
    std::vector<bankconnections::BackfillSession> announced;
    std::vector<WriteCall> writes;
    int closes = 0;
};

} // namespace fenlark::accounts::testing
