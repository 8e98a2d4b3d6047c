#pragma once

#include "platform/core/Expected.h"

#include <QJsonObject>
#include <QString>

#include <vector>

namespace fenlark::localbackend {

// `Loose`: a plain value the body judges itself and words its own refusal for (a string, a number,
// a boolean or null, of any of these kinds); with fields, also an object of those fields only.
enum class ArgKind { String, Number, Boolean, Object, Array, Loose };

// The declared shape of an argument, nested values included. An object takes only its declared
// fields, an array only items of its one declared shape; numbers are finite; strings and arrays
// are capped. A nested declaration reads
//     {u"categoryLines"_s, ArgKind::Array, true}.of(kSplitLine)
// where `kSplitLine` is an unnamed object shape (objectShape).
struct ArgSpec {
    // Caps for a string (characters) and an array (items) that declare none.
    static constexpr int kTextCap = 2'000;
    static constexpr int kItemCap = 2'000;

    QString name; // empty for an array's items
    ArgKind kind = ArgKind::String;
    bool optional = false;
    bool nullable = false;
    std::vector<ArgSpec> fields = {}; // an object's fields, or an array's one item shape
    int cap = 0; // characters or items; 0 takes the default

    // The same shape as an object of `objectFields` (a loose one stays loose).
    ArgSpec with(std::vector<ArgSpec> objectFields) const;
    // The same shape as an array of `item`s.
    ArgSpec of(ArgSpec item) const;
    // At most `most` characters or items.
    ArgSpec upTo(int most) const;

    int effectiveCap() const;
    // What the declaration itself lacks ("" when it is whole): an array without its item shape,
    // fields on a shape that takes none.
    QString declarationProblem() const;
};

// Whether the text has more than `cap` characters as a person counts them (code points, not
// UTF-16 units): how the string caps count.
bool exceedsCharacters(const QString &text, qsizetype cap);

// Unnamed shapes for items.
ArgSpec stringShape(int cap = 0);
ArgSpec objectShape(std::vector<ArgSpec> fields);

// The call's argument object checked against `shape` (the function's arguments) as the wire's
// value encoding gives it: a special float ({"$float": base64}) is read as its number, so a
// finite one is taken as that number and NaN or an infinity is refused. The arguments as the
// function body sees them, else what the validator says of the first value that does not match,
// with its path (".categoryLines[0].amount").
Expected<QJsonObject, QString> checkArguments(const QJsonObject &args, const std::vector<ArgSpec> &shape);

} // namespace fenlark::localbackend
