/*
 * Gives the account panel its data from public fields and sorts its calls into one list per kind,
 * so order can be checked within a list but not between lists. Detail models are made on first
 * request and kept for the life of the fake. Category changes stay open: their callbacks wait in
 * `pending` until a test runs them.
 */
#pragma once

#include "backend/facade/AccountDetailModel.h"
#include "features/accounts/panel/page/AccountPanelServices.h"
#include "shell/SlideOverRoute.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fenlark::accounts::testing {

// The account panel's world in memory: accounts, categories and detail models as the tests set
// them, and every call the panel makes, recorded.
class FakePanelServices : public AccountPanelServices
{
public:
    const std::vector<records::BudgetAccount> &accounts() const override { return accountList; }
    const std::vector<records::BudgetCategory> &categories() const override { return categoryList; }
    QDate today() const override { return todayDate; }
    bool isReadOnly() const override { return readOnly; }
    backend::AccountDetailModel *detailModel(const std::string &accountId) override
    {
        // Indexing the map adds an empty slot for an unknown id, and the null test below fills it.
        // Later requests for that id get the same model.
        auto &model = models[accountId];
        if (!model) {
            model = std::make_unique<backend::AccountDetailModel>(accountId);
            // Counts models and not requests: asking for "a", "a" and "b" leaves 2.
            ++modelsMade;
        }
        // The fake keeps ownership, so the pointer is good only while the fake lives and its
        // `models` entry stays.
        return model.get();
    }
    void presentDetail(const std::string &accountId) override { presented.push_back(accountId); }
    void dismissDetail(const std::string &accountId) override { dismissed.push_back(accountId); }
    // Only the range is kept; the account id is dropped, so a test can't tell from here which
    // account it was for.
    void setTrendRange(const std::string &range, const std::string &) override { ranges.push_back(range); }
    void loadMore(const std::string &, const std::optional<std::string> &transactionId) override
    {
        loads.push_back(transactionId.value_or("footer"));
    }
    void bindValues(AccountValuesStore &, const std::string &accountId) override { valueCalls.push_back("bind " + accountId); }
    void stopValues(AccountValuesStore &) override { valueCalls.push_back("stop"); }
    std::optional<shell::SlideOverRoute> editRoute(const records::BudgetTransaction &transaction) const override
    {
        return shell::SlideOverRoute::withRecord({}, QString::fromStdString(transaction.id.str()), {});
    }
    void openInvestments(const std::string &accountId) override { investments.push_back(accountId); }
    // `changes` and `pending` grow together, so the callback at an index belongs to the change at
    // that index, as long as a test removes from neither or both.
    void changeCategory(const std::string &transactionId, const std::string &categoryId, std::function<void(bool)> done) override
    {
        changes.push_back(transactionId + " " + categoryId);
        pending.push_back(std::move(done));
    }

    std::vector<records::BudgetAccount> accountList;
    std::vector<records::BudgetCategory> categoryList;
    bool readOnly = false;
    // A fixed day keeps date-dependent results the same on every run.
    QDate todayDate{2026, 2, 10};
    std::map<std::string, std::unique_ptr<backend::AccountDetailModel>> models;
    int modelsMade = 0;
    std::vector<std::string> presented, dismissed, ranges, loads, valueCalls, investments, changes;
    std::vector<std::function<void(bool)>> pending;
};

} // namespace fenlark::accounts::testing
