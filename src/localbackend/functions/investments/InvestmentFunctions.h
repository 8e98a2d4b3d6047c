#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The investments page's and the holdings section's functions: the overview of the household's
// investment accounts with their positions, securities, allocation and checks, and the value
// history of the total and of each account. Every figure comes from stored positions and daily
// closes (there is no market feed); an account's value is the balance the accounts page shows.
void registerInvestmentFunctions(FunctionTable &table);
// One month of investment activity (money in and out, dividends, fees, trades, what the accounts
// were worth at its start and end) with its events, and the mark that the household saw one.
void registerMonthlyInvestingFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
