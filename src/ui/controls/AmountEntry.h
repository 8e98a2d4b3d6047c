#pragma once

#include <QLocale>
#include <QStringView>

#include <optional>

namespace fenlark::ui {

// How every form reads an amount someone typed: the one grammar, with the few choices in which
// the fields differ (signs, grouping, a currency sign, the separators, how many decimals), and
// why a text is not an amount. Never the C library's reading, which takes "inf", "nan" and hex.
class AmountEntry
{
public:
    enum class Fault {
        None,
        Empty,       // nothing but white space
        Letters,     // a character that is no digit, sign or separator the field takes
        Negative,    // a sign where the field takes none
        Separator,   // a second decimal separator, a wrong one, or grouping out of threes
        Decimals,    // more fraction digits than the field keeps
        TooLarge,    // more whole digits than the field takes, or cents beyond 64 bits
    };

    // Which separators mark the fraction.
    enum class Point {
        Locale,            // the locale's only; in a comma locale a "." is refused
        LocaleOrPlain,     // the locale's, or a "." where the locale does not group with one
        PointOrComma,      // either "." or ",", whatever the locale
    };

    struct Rules
    {
        Point point = Point::Locale;
        bool signs = false;          // a leading "+" or "-"
        bool grouping = false;       // the locale's group separator, in threes
        bool currencySign = false;   // the locale's currency symbol or "$" in front
        bool exponent = false;       // "1e3"
        bool trims = true;           // white space around is passed over
        bool anyScriptDigits = false; // a decimal digit of another script reads as its ASCII digit
        int maxDecimals = -1;        // -1: any
        int maxWholeDigits = -1;     // -1: any
        bool centsFit = true;        // refuses an amount whose cents do not fit 64 bits
    };

    // A form's amount field as typed: the locale's separator, no signs, no grouping.
    static Rules typed();
    // The money field: the currency sign, the locale's grouping, two decimals, twelve whole digits.
    static Rules money();
    // A plain decimal that ignores the locale: a sign, "." or ",", an exponent.
    static Rules plainDecimal();

    static AmountEntry read(QStringView text, const QLocale &locale, const Rules &rules);

    std::optional<double> amount;
    Fault fault = Fault::None;
};

} // namespace fenlark::ui
