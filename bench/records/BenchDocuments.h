#pragma once

#include <string>

namespace fenlark::bench {

// A "transactions:getTransactions" result of `rows` transactions with realistic values.
std::string transactionPageJson(int rows);

// An "accounts:getAccounts" result of `count` accounts of every kind.
std::string accountListJson(int count);

} // namespace fenlark::bench
