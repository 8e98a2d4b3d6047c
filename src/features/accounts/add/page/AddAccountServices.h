#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/bankconnections/exports/ExchangeResult.h"
#include "features/ledgerkit/banklink/records/PlaidLinkExitDetails.h"
#include "features/ledgerkit/banklink/records/PlaidLinkSuccess.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QObject;

namespace fenlark::bankconnections {
class BankAccountSetupSheetModel;
class PlaidLinkBridge;
}

namespace fenlark::accounts {

// What the add-account sheet needs of the app: the bank links' calls, the link sheet, the
// announcement of a link's history import, the new account's write, the household's access and
// the side panel that holds the sheet. One adapter implements it over the window; tests fake it.
// Every `done` runs on the main thread, at most once.
class AddAccountServices
{
public:
    virtual ~AddAccountServices() = default;

    // The link token; none when it could not be had.
    using TokenDone = std::function<void(std::optional<std::string> token)>;
    virtual void createLinkToken(TokenDone done) = 0;

    // An exchange ends with its result, or refused because the household links that bank
    // already (its name), or failed otherwise (neither).
    struct Exchange
    {
        std::optional<bankconnections::ExchangeResult> result;
        std::optional<std::string> duplicateInstitution;
    };
    virtual void exchangePublicToken(const bankconnections::PlaidLinkSuccess &success, bool allowDuplicateInstitution,
                                     std::function<void(Exchange)> done) = 0;
    // Reports an exit worth diagnosing; returns at once.
    virtual void reportLinkExit(const bankconnections::PlaidLinkExitDetails &details) = 0;
    // The bridge of one link sheet for `token`, owned by `parent`; none when no sheet can show.
    virtual bankconnections::PlaidLinkBridge *makeLinkBridge(const std::string &token, QObject *parent) = 0;
    virtual void announceBackfill(const bankconnections::BackfillSession &session) = 0;
    // The setup sheet's model of a new link whose accounts need review, owned by `owner`;
    // `closed` runs when the sheet is done, finished or left for later. None when no sheet can
    // show.
    virtual bankconnections::BankAccountSetupSheetModel *makeSetupSheet(const QString &itemId,
                                                                        const std::optional<QString> &institutionName,
                                                                        QObject *owner, std::function<void()> closed) = 0;

    // The sentence to show on failure, none on success.
    using WriteDone = std::function<void(std::optional<QString> failure)>;
    virtual void addAccount(const backend::BackendArgs &args, WriteDone done) = 0;

    virtual bool isReadOnly() const = 0;
    // Closes the side panel that holds the sheet.
    virtual void close() = 0;
};

} // namespace fenlark::accounts
