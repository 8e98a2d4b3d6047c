#pragma once

#include "backend/calls/LocalizedNameCollator.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/BudgetTransaction.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The fixed orders of the facade's published lists. Every sort is stable: elements neither
// of which comes before the other keep their delivered order.

namespace fenlark::backend {

// Plain text order: Unicode scalar values after canonical normalization, case-sensitive.
bool plainTextLess(std::string_view a, std::string_view b);

// Newest first: date descending, then id descending, both in plain text order.
bool transactionsOrder(const records::BudgetTransaction &a, const records::BudgetTransaction &b);
void sortByTransactionsOrder(std::vector<records::BudgetTransaction> &rows);

// A group named "other" in any letter case goes after every other group.
bool isCatchAllGroupName(std::string_view name);

// Type in plain text order, then name in localized case-insensitive order.
void sortByCategoriesOrder(std::vector<records::BudgetCategory> &categories,
                           const std::string &localeId = records::defaultLocaleId());
// Catch-all groups last, then name in localized case-insensitive order.
void sortByCategoryGroupsOrder(std::vector<records::BudgetCategoryGroup> &groups,
                               const std::string &localeId = records::defaultLocaleId());

// Name in localized case-insensitive order; for any account record with a text `name`.
template<class Account>
void sortByAccountsOrder(std::vector<Account> &accounts, const std::string &localeId = records::defaultLocaleId())
{
    const LocalizedNameCollator collator(localeId);
    std::vector<std::pair<std::string, Account>> keyed;
    keyed.reserve(accounts.size());
    for (Account &account : accounts) {
        std::string key = collator.sortKey(account.name);
        keyed.emplace_back(std::move(key), std::move(account));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        accounts[i] = std::move(keyed[i].second);
}

// Most recently presented first; `lastPresentedAt` gives an ordered point in time.
template<class Model, class LastPresentedAt>
void sortByAccountDetailRecency(std::vector<Model> &models, LastPresentedAt lastPresentedAt)
{
    std::stable_sort(models.begin(), models.end(),
                     [&](const Model &a, const Model &b) { return lastPresentedAt(a) > lastPresentedAt(b); });
}

} // namespace fenlark::backend
