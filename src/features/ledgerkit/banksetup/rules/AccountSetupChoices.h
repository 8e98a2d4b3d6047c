#pragma once

#include "features/ledgerkit/banksetup/records/PendingAccountSetup.h"
#include "platform/realtime/ClientError.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::bankconnections {

// The choices of a new bank link's setup: which existing account, if any, each incoming bank
// account joins. The accounts page's side panel and the add-account sheet share these rules;
// what differs between them is an option below.
namespace setupchoices {

// The choice of a bank account that becomes a new account; an account without an entry counts
// as this everywhere.
inline constexpr std::string_view kCreateNew = "__create_new__";

// Choice per incoming account, keyed by its externalAccountId.
using Selections = std::map<std::string, std::string>;
using Linkable = PendingAccountSetup::LinkableAccount;

struct Options
{
    // The sheet also trims line breaks from the search; the panel only spaces and tabs.
    bool trimsLineBreaks = false;
    // Shown, translated, for a failed finish when the error has no text of its own.
    const char *finishFallback = "";
};

inline constexpr Options kPanel{false, QT_TRANSLATE_NOOP("AccountSetupChoices", "Please try again later.")};
inline constexpr Options kSheet{true, QT_TRANSLATE_NOOP("AccountSetupChoices", "Please try again.")};

// The first last-four match of each incoming account, unless an earlier account already took
// that target: two bank accounts never start out joined to the same account.
Selections defaultSelections(const PendingAccountSetup &setup);

std::string selectionOf(const Selections &selections, const std::string &externalAccountId);

// What one incoming account's picker offers.
struct LinkChoices
{
    std::vector<Linkable> suggested; // its candidates, in their order, that can be linked
    std::vector<Linkable> others;    // every other linkable account, in the setup's order
    std::set<std::string> taken;     // targets the other incoming accounts are set to
};
LinkChoices linkChoices(const PendingAccountSetup &setup, const PendingAccountSetup::IncomingAccount &account,
                        const Selections &selections);

// The account the choice names among the offered ones; none for a new account or an unknown id.
std::optional<Linkable> selectedAccount(const LinkChoices &choices, const std::string &selection);

struct Section
{
    QString title;
    std::vector<Linkable> accounts;
};
struct VisibleChoices
{
    bool showsCreate = true;
    std::vector<Section> sections; // a section left without accounts is dropped
    bool showsNothingFound() const { return !showsCreate && sections.empty(); }
};
VisibleChoices visibleChoices(const LinkChoices &choices, std::string_view search, const Options &options);

struct Decision
{
    std::string externalAccountId;
    std::optional<std::string> linkToAccountId; // none: a new account

    bool operator==(const Decision &) const = default;
};
// One decision per incoming account, in the setup's order.
std::vector<Decision> decisions(const PendingAccountSetup &setup, const Selections &selections);

// Why Finish must not send these decisions: two bank accounts set to join the same account.
std::optional<QString> finishRefusal(const PendingAccountSetup &setup, const Selections &selections);

// The line shown under a failed finish.
QString finishErrorText(const realtime::ClientError &error, const Options &options);

// "Set up Harbor Bank accounts", or with "bank" when the name is unknown or blank.
QString setupTitle(const std::optional<std::string> &institutionName);

} // namespace setupchoices
} // namespace fenlark::bankconnections
