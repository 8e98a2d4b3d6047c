#pragma once

#include <string>

namespace fenlark::bench {

// A "transactions:getTransactions" result of `rows` transactions with realistic values.
std::string transactionPageJson(int rows);

} // namespace fenlark::bench
