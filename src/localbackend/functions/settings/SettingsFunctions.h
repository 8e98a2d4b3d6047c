#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The signed-in user's own settings: the profile (name, e-mail, pictures, appearance choice,
// deletion dates and the admin flags), the appearance choice, the profile picture set and
// removed, and the scheduling and cancelling of the account's deletion (AccountDeletion.h carries
// it out). Registers the two below as well.
void registerSettingsFunctions(FunctionTable &table);

// The data export: the household's records in one answer and its large tables page by page
// (transactions, their split lines, questions; bank revisions, which this backend keeps none of),
// each read as the caller sees the household.
void registerExportFunctions(FunctionTable &table);

// The household's choice whether investment income counts as income (InvestmentIncome.h).
void registerInvestmentIncomeFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
