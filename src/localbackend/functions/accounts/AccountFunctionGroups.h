#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The account functions, each group in its own file, registered by registerAccountFunctions.
namespace accounts {

// One account's worth: its trend over a range, its count of rows, and the values recorded for it.
void registerAccountValueFunctions(FunctionTable &table);
// A card's latest statement: what it asked for, what has been paid since and what is left.
void registerCardStatementFunctions(FunctionTable &table);
// Whether an account a bank calls cash management holds investments: the open questions and their answers.
void registerInvestmentQuestionFunctions(FunctionTable &table);
// How far each account's balance can be trusted, and the account checks' mode and issues.
void registerAccountTrustFunctions(FunctionTable &table);
// The institutions the household's accounts and links name, with their colours and logos.
void registerInstitutionBranding(FunctionTable &table);
// Deleting an account with its history, and stopping an account's sync.
void registerAccountRemovalFunctions(FunctionTable &table);

} // namespace accounts

} // namespace fenlark::localbackend
