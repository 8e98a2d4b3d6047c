#pragma once

#include <QString>

#include <optional>

namespace fenlark::records {
struct BudgetTransaction;
}

namespace fenlark::household::questions {

// Notes and answers hold at most this many UTF-16 code units; the counter warns from
// kQuestionTextWarning on.
inline constexpr int kQuestionTextLimit = 280;
inline constexpr int kQuestionTextWarning = 260;

// The text cut back by whole user-perceived characters from its end until it fits the limit;
// a text within the limit as it is.
QString limitQuestionText(const QString &text);

// "Dinner · $4.50": the transaction's title and its amount without sign.
QString questionTransactionSummary(const records::BudgetTransaction &transaction);

// The counter under a note or an answer: "37/280", read out as "37 of 280 characters".
struct QuestionCounter
{
    QString text;
    QString accessibleLabel;
    bool warns = false; // drawn in the alert colour

    bool operator==(const QuestionCounter &) const = default;
};
QuestionCounter questionCharacterCounter(const QString &text);

// How the other member is named: the first name the store gives, else "your partner".
QString partnerName(const std::optional<QString> &partnerLabel);
// The text with its first character upper-cased: "Your partner", "Jordan".
QString capitalizedFirst(const QString &text);

// The short date of a question time (ms since 1970): month and day in the locale's order.
QString questionDateText(double milliseconds);

} // namespace fenlark::household::questions
