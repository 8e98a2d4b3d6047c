#pragma once

#include "backend/records/RecordEnum.h"

#include <QString>

#include <array>

namespace fenlark::debt {

// The kind of a debt, in the order the forms list them; any other text is Other (and is kept).
enum class DebtType { CreditCard, StudentLoan, PersonalLoan, Mortgage, Bnpl, AutoLoan, Other };

constexpr auto backendSpellings(DebtType)
{
    return records::EnumSpellings<DebtType, 7>{{{{DebtType::CreditCard, "Credit Card"},
                                                 {DebtType::StudentLoan, "Student Loan"},
                                                 {DebtType::PersonalLoan, "Personal Loan"},
                                                 {DebtType::Mortgage, "Mortgage"},
                                                 {DebtType::Bnpl, "BNPL"},
                                                 {DebtType::AutoLoan, "Auto Loan"},
                                                 {DebtType::Other, "Other"}}},
                                               DebtType::Other};
}

inline constexpr std::array kDebtTypes{DebtType::CreditCard, DebtType::StudentLoan, DebtType::PersonalLoan, DebtType::Mortgage,
                                       DebtType::Bnpl,       DebtType::AutoLoan,    DebtType::Other};

// "Student Loan", translated.
QString label(DebtType type);

// A payoff method; a saved plan with any other text (a custom order) is Other.
enum class DebtStrategy { Avalanche, Snowball, Other };

constexpr auto backendSpellings(DebtStrategy)
{
    return records::EnumSpellings<DebtStrategy, 2>{{{{DebtStrategy::Avalanche, "avalanche"}, {DebtStrategy::Snowball, "snowball"}}},
                                                   DebtStrategy::Other};
}

// "Avalanche" or "Snowball", translated; as a word inside a sentence with `inSentence`
// ("avalanche" in English). Other reads as Avalanche, the method a plan without one follows.
QString label(DebtStrategy strategy, bool inSentence = false);

} // namespace fenlark::debt
