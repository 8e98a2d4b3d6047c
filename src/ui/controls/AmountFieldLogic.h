#pragma once

#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::ui {

// The one text form of an amount in a form's field: up to two fraction digits with trailing zeros
// left out ("12.5", "12"), no grouping, the locale's decimal separator.
QString formatAmountInput(double amount, const QLocale &locale = QLocale());
// The amount a form's field holds, as typed (not brought to cents): white space and line breaks
// around it are ignored; otherwise only digits and at most one of the locale's decimal
// separator ("." when it has none), at least one digit; a decimal digit of another script reads
// as its ASCII digit. Where that separator is not "." a "."
// anywhere reads as nothing, so "1.234" in a comma locale is never taken for 1234. Signs, grouping,
// symbols and amounts whose cents do not fit 64 bits give none.
std::optional<double> parseAmountInput(QStringView text, const QLocale &locale = QLocale());
// What a form's amount field lets be typed: every text on the way to one `parseAmountInput`
// reads, with up to two decimals and `AmountFieldLogic::kMaxWholeDigits` whole digits; letters,
// signs, grouping and spaces never get in.
QRegularExpression amountInputPattern(const QLocale &locale = QLocale());
// Whole cents, halves away from zero: how two amounts are told equal. None for an amount that is
// not finite or whose cents do not fit 64 bits.
std::optional<long long> amountToCents(double amount);

// What the amount field decides: reading typed text as a money amount of our own rules (never
// the C library's, which takes "inf", "nan", exponents and hex), and the locale's currency text
// it shows while not being edited.
class AmountFieldLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Twelve whole digits: far above any amount a household records, far below where a double
    // stops holding cents exactly.
    static constexpr int kMaxWholeDigits = 12;

    using QObject::QObject;

    // A finite amount of at most two decimals, never negative. Accepted: digits with the locale's
    // (or a plain) decimal separator, the locale's grouping in groups of three, the locale's
    // currency symbol or "$" in front, white space around. Anything else, signs and exponents
    // among them, gives none.
    static std::optional<double> parse(QStringView text, const QLocale &locale = QLocale());
    // The amount in the locale's currency style ("$1,234.50"); empty for none.
    static QString currencyText(std::optional<double> amount);
    // What the field holds when editing starts: plain digits with the locale's decimal separator
    // and no grouping ("1234.5" reads "1234.50"); empty for none and for zero.
    static QString editingText(std::optional<double> amount, const QLocale &locale = QLocale());

    // QML forms: a number, or undefined when the text does not read.
    Q_INVOKABLE static QVariant amountFromText(const QString &text);
    Q_INVOKABLE static QString displayText(const QVariant &amount);
    Q_INVOKABLE static QString textForEditing(const QVariant &amount);
};

} // namespace fenlark::ui
