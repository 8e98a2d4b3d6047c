/*
 * Holds the rules for linking pending bank accounts, as free functions that keep no state between
 * calls. Selections map a bank account's external id to an existing account's id or to kCreateNew.
 * They start from the suggested defaults, decide what each other bank account may still pick, and
 * end as the list of decisions, which is also what the check for doubled targets reads. Since
 * nothing is cached, callers ask again after each change.
 */
#include "features/ledgerkit/banksetup/rules/AccountSetupChoices.h"

#include "backend/calls/BackendErrorText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>

namespace fenlark::bankconnections::setupchoices {

namespace {

// Gives the free functions below a tr() with the context "AccountSetupChoices", under which
// translations are looked up.
struct AccountSetupChoicesTr
{
    Q_DECLARE_TR_FUNCTIONS(AccountSetupChoices)
};

std::string lower(std::string_view text)
{
    std::string out(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // bytes beyond ASCII can be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string_view trimmed(std::string_view text, bool lineBreaks)
{
    const std::string_view blanks = lineBreaks ? std::string_view(" \t\r\n\v\f") : std::string_view(" \t");
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // For "  visa " the first kept index is 2 and the last is 5, so 5 - 2 + 1 = 4 characters
    // remain. The result points into the given text and must not outlive it.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool contains(std::string_view haystack, std::string_view needle) { return haystack.find(needle) != std::string_view::npos; }

// Expects the query in lower case already, since only the account's side is lowered here. An empty
// query matches every account.
bool matches(const Linkable &account, const std::string &query)
{
    return query.empty() || contains(lower(account.name), query) || contains(lower(account.issuer), query)
        || contains(lower(records::label(account.type).toStdString()), query) || contains(account.last4, query);
}

std::vector<Linkable> matching(const std::vector<Linkable> &accounts, const std::string &query)
{
    std::vector<Linkable> out;
    std::copy_if(accounts.begin(), accounts.end(), std::back_inserter(out), [&](const Linkable &a) { return matches(a, query); });
    return out;
}

} // namespace

// Gives each bank account its first last-four match that no earlier one has claimed. If x1 and x2
// both match a1 and x2 also matches a2, x1 gets a1 and x2 gets a2; without a2, x2 falls back to
// creating a new account.
Selections defaultSelections(const PendingAccountSetup &setup)
{
    Selections out;
    std::set<std::string> claimed;
    for (const auto &account : setup.accounts) {
        std::string choice(kCreateNew);
        for (const auto &candidate : account.candidates) {
            if (candidate.matchedOnLast4 && !claimed.contains(candidate.accountId)) {
                choice = candidate.accountId;
                claimed.insert(choice);
                break;
            }
        }
        out[account.externalAccountId] = choice;
    }
    return out;
}

// Looks up without inserting. A bank account with no entry counts as creating a new account.
std::string selectionOf(const Selections &selections, const std::string &externalAccountId)
{
    const auto it = selections.find(externalAccountId);
    return it == selections.end() ? std::string(kCreateNew) : it->second;
}

LinkChoices linkChoices(const PendingAccountSetup &setup, const PendingAccountSetup::IncomingAccount &account,
                        const Selections &selections)
{
    // Points into the setup's own list, so it is used only within this call.
    std::map<std::string, const Linkable *> byId;
    for (const auto &l : setup.linkableAccounts)
        byId.try_emplace(l.accountId, &l); // the first of a shared id counts
    std::set<std::string> candidateIds;
    LinkChoices out;
    // Suggestions keep the candidates' order, and a candidate that is not among the linkable
    // accounts is left out.
    for (const auto &c : account.candidates) {
        candidateIds.insert(c.accountId);
        if (const auto it = byId.find(c.accountId); it != byId.end())
            out.suggested.push_back(*it->second);
    }
    for (const auto &l : setup.linkableAccounts)
        if (!candidateIds.contains(l.accountId))
            out.others.push_back(l);
    // This account's own choice is skipped so that it stays choosable. With x1 on a1, x2 on a2 and
    // x3 on create, x1 sees only a2 as taken.
    for (const auto &[externalId, choice] : selections)
        if (externalId != account.externalAccountId && choice != kCreateNew)
            out.taken.insert(choice);
    return out;
}

// Returns a copy, or nothing for an id in neither list, as with kCreateNew.
std::optional<Linkable> selectedAccount(const LinkChoices &choices, const std::string &selection)
{
    for (const auto *list : {&choices.suggested, &choices.others})
        for (const auto &a : *list)
            if (a.accountId == selection)
                return a;
    return std::nullopt;
}

VisibleChoices visibleChoices(const LinkChoices &choices, std::string_view search, const Options &options)
{
    // Trimmed and lowered once here, as matches() requires.
    const std::string query = lower(trimmed(search, options.trimsLineBreaks));
    VisibleChoices out;
    // A part of the phrase is enough: "new" keeps the create option, "visa" hides it.
    out.showsCreate = query.empty() || contains("create a new account", query);
    // A section without matches is not added, so no header stands above an empty list.
    if (auto suggested = matching(choices.suggested, query); !suggested.empty())
        out.sections.push_back({AccountSetupChoicesTr::tr("Suggested matches"), std::move(suggested)});
    if (auto others = matching(choices.others, query); !others.empty())
        out.sections.push_back({AccountSetupChoicesTr::tr("Other existing accounts"), std::move(others)});
    return out;
}

// Follows the setup's accounts, so selections for other ids are ignored and an account without one
// is sent as a new account.
std::vector<Decision> decisions(const PendingAccountSetup &setup, const Selections &selections)
{
    std::vector<Decision> out;
    for (const auto &account : setup.accounts) {
        const std::string choice = selectionOf(selections, account.externalAccountId);
        out.push_back({account.externalAccountId, choice == kCreateNew ? std::nullopt : std::optional<std::string>(choice)});
    }
    return out;
}

std::optional<QString> finishRefusal(const PendingAccountSetup &setup, const Selections &selections)
{
    std::set<std::string> seen;
    for (const auto &d : decisions(setup, selections)) {
        // Only a repeated target gets past this line, as insert() reports false for an id already
        // seen. With x1 and x2 both on a1, x2 triggers the refusal; any number may create new
        // accounts.
        if (!d.linkToAccountId || seen.insert(*d.linkToAccountId).second)
            continue;
        // The id stands in for the name if the linkable accounts don't hold it.
        QString name = QString::fromStdString(*d.linkToAccountId);
        for (const auto &l : setup.linkableAccounts)
            if (l.accountId == *d.linkToAccountId) {
                name = QString::fromStdString(l.name);
                break;
            }
        return AccountSetupChoicesTr::tr("Two bank accounts are set to link to %1. Choose another account for one of them.").arg(name);
    }
    return std::nullopt;
}

QString finishErrorText(const realtime::ClientError &error, const Options &options)
{
    // The options supply the source text, so each screen can have its own fallback.
    const std::string fallback = AccountSetupChoicesTr::tr(options.finishFallback).toStdString();
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback));
}

QString setupTitle(const std::optional<std::string> &institutionName)
{
    // A missing name and a blank one both end up empty and get the general title.
    const std::string name = institutionName ? std::string(trimmed(*institutionName, true)) : std::string();
    return name.empty() ? AccountSetupChoicesTr::tr("Set up bank accounts") : AccountSetupChoicesTr::tr("Set up %1 accounts").arg(QString::fromStdString(name));
}

} // namespace fenlark::bankconnections::setupchoices
