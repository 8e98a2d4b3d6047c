#pragma once

#include <QJsonObject>

#include <vector>

namespace fenlark::localbackend {

class FunctionTable;
struct CallContext;

// Two transactions that look like the sides of one transfer between the household's accounts.
struct TransferPair {
    QJsonObject outflow, inflow;
};

// The transfer suggestions of the caller's household, newest outflow first: an outflow and an
// inflow of the same size to the cent, on two of its accounts, dated at most five days apart,
// within the last month of its activity; neither linked to another row nor in a closed month,
// each a transfer or still waiting for review, and the pair never turned down. Each row is in
// one pair at most. Read through the day index: the cost follows the window, not the history.
std::vector<TransferPair> transferPairs(const CallContext &ctx);

// The suggestions, a pair linked as one transfer, and a pair turned down for good.
void registerTransferMatchFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
