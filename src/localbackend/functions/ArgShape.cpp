/*
 * Checks a call's arguments against their declared shapes and returns them as the function body
 * will read them. Checker walks value and shape together, going down through fields() and array()
 * and back into check() for each nested value, with the path growing on the way. The first
 * mismatch ends the walk: its text stays in `problem` and an empty optional travels back up to
 * checkArguments. The ArgSpec builders at the end return changed copies, so a shared shape can be
 * reused in several declarations.
 */
#include "localbackend/functions/ArgShape.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// How much of a refused value its message repeats.
constexpr qsizetype kShownChars = 80;

// Spells a shape out for the refusal message, inside out: an object with an optional number
// `amount` reads "v.object({amount: v.optional(v.float64())})". Nullable wraps the finished text,
// so it works for each kind.
QString validatorOf(const ArgSpec &spec)
{
    QString text;
    switch (spec.kind) {
    case ArgKind::String: text = u"v.string()"_s; break;
    case ArgKind::Number: text = u"v.float64()"_s; break;
    case ArgKind::Boolean: text = u"v.boolean()"_s; break;
    case ArgKind::Array: text = u"v.array(%1)"_s.arg(spec.fields.empty() ? QString() : validatorOf(spec.fields.front())); break;
    case ArgKind::Loose:
    case ArgKind::Object: {
        if (spec.kind == ArgKind::Loose && spec.fields.empty()) {
            text = u"v.union(v.string(), v.float64(), v.boolean(), v.null())"_s;
            break;
        }
        QStringList fields;
        for (const auto &field : spec.fields)
            fields.append(field.name + u": "_s + (field.optional ? u"v.optional(%1)"_s.arg(validatorOf(field)) : validatorOf(field)));
        text = u"v.object({%1})"_s.arg(fields.join(u", "_s));
        break;
    }
    }
    return spec.nullable ? u"v.union(%1, v.null())"_s.arg(text) : text;
}

QString shown(const QJsonValue &value)
{
    QString text;
    if (value.isString())
        text = u'"' + value.toString() + u'"';
    else if (value.isObject())
        text = QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    else if (value.isArray())
        text = QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    else if (value.isBool())
        text = value.toBool() ? u"true"_s : u"false"_s;
    else if (value.isNull())
        text = u"null"_s;
    else
        text = QString::number(value.toDouble());
    return text.size() > kShownChars ? text.left(kShownChars) + u"…"_s : text;
}

// The number a value encodes: a plain one, or a special float ({"$float": base64 of its eight
// bytes, little-endian}), which a standard client sends for NaN, the infinities and -0.
std::optional<double> numberOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    const QJsonObject object = value.toObject();
    if (!value.isObject() || object.size() != 1 || !object.value(u"$float"_s).isString())
        return std::nullopt;
    // Strict decoding, as the lenient default skips characters that are not base64 and could make
    // eight bytes out of a damaged value. For example "AAAAAAAA8D8=" gives six zero bytes, then F0
    // and 3F, which is 1.0.
    const auto bytes = QByteArray::fromBase64Encoding(object.value(u"$float"_s).toString().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes || bytes.decoded.size() != 8)
        return std::nullopt;
    unsigned char raw[8];
    for (int i = 0; i < 8; ++i)
        raw[i] = static_cast<unsigned char>(bytes.decoded[Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? i : 7 - i]);
    // The bytes are copied, since reading them through a double pointer would break the aliasing
    // rules.
    double number;
    std::memcpy(&number, raw, sizeof number);
    return number;
}

// Holds the message of one failed walk. Each method returns nothing as soon as a nested check
// does, so the message set deepest down is the one that reaches the caller.
class Checker
{
public:
    // The value as the body sees it, else nothing with `problem` set.
    std::optional<QJsonValue> check(const QJsonValue &value, const ArgSpec &spec, const QString &path)
    {
        // Null is settled before the kinds, so the branches below can take it that a value is
        // there.
        if (value.isNull()) {
            if (spec.nullable || spec.kind == ArgKind::Loose)
                return value;
            return mismatch(value, spec, path);
        }
        switch (spec.kind) {
        case ArgKind::String:
            if (!value.isString())
                return mismatch(value, spec, path);
            if (exceedsCharacters(value.toString(), spec.effectiveCap()))
                return refuse(u"Value is longer than %1 characters.\nPath: %2"_s.arg(spec.effectiveCap()).arg(path));
            return value;
        case ArgKind::Number: {
            const auto number = numberOf(value);
            if (!number)
                return mismatch(value, spec, path);
            // JSON has no plain way to write NaN or an infinity, so these come from the special
            // float form.
            if (!std::isfinite(*number))
                return refuse(u"Value is not a finite number.\nPath: %1\nValue: %2"_s.arg(path, QString::number(*number)));
            return QJsonValue(*number);
        }
        case ArgKind::Boolean:
            if (!value.isBool())
                return mismatch(value, spec, path);
            return value;
        case ArgKind::Array: return array(value, spec, path);
        case ArgKind::Loose:
            // Checked again as the one kind it turned out to be, so that a loose string still
            // meets its length cap. Null was answered above.
            if (value.isString() || value.isDouble() || value.isBool())
                return check(value, ArgSpec{spec.name, value.isString() ? ArgKind::String : value.isDouble() ? ArgKind::Number : ArgKind::Boolean,
                                            false, false, {}, spec.cap},
                             path);
            // A special float is an object too, so it has to be recognised before the object
            // branch, which would refuse "$float" as an undeclared field.
            if (numberOf(value))
                return check(value, ArgSpec{spec.name, ArgKind::Number}, path);
            if (!value.isObject() || spec.fields.empty())
                return mismatch(value, spec, path);
            if (auto object = fields(value.toObject(), spec.fields, path))
                return QJsonValue(*object);
            return std::nullopt;
        case ArgKind::Object:
            if (!value.isObject())
                return mismatch(value, spec, path);
            if (auto object = fields(value.toObject(), spec.fields, path))
                return QJsonValue(*object);
            return std::nullopt;
        }
        return mismatch(value, spec, path);
    }

    std::optional<QJsonObject> fields(const QJsonObject &object, const std::vector<ArgSpec> &declared, const QString &path)
    {
        // Undeclared fields are looked for before the declared ones are checked, so an object that
        // has both an extra field and a wrong value is refused for the extra one.
        for (auto it = object.begin(); it != object.end(); ++it) {
            const bool known = std::any_of(declared.begin(), declared.end(), [&](const ArgSpec &f) { return f.name == it.key(); });
            if (!known) {
                refuse(u"Object contains extra field `%1` that is not in the validator."_s.arg(it.key().left(kShownChars))
                       + (path.isEmpty() ? QString() : u"\nPath: "_s + path));
                return std::nullopt;
            }
        }
        // Every field it holds is declared: it is its own answer but for the values the check
        // changes (a number given as text), which a batch of thousands of rows rarely has.
        QJsonObject out = object;
        for (const auto &field : declared) {
            const QString at = path + u'.' + field.name;
            const auto it = object.constFind(field.name);
            if (it == object.constEnd()) {
                // An absent optional field stays absent, with no default put in. Optional does not
                // cover null: a field sent as null still needs a nullable or loose shape.
                if (field.optional)
                    continue;
                refuse(u"Object is missing the required field `%1`."_s.arg(field.name)
                       + (path.isEmpty() ? QString() : u"\nPath: "_s + path));
                return std::nullopt;
            }
            auto value = check(*it, field, at);
            if (!value)
                return std::nullopt;
            // Writing only what changed leaves the object sharing its data with the original, as
            // Qt copies it at the first insert. A special float differs from the number it became,
            // so it is replaced here.
            if (*value != *it)
                out.insert(field.name, *value);
        }
        return out;
    }

    QString problem;

private:
    std::optional<QJsonValue> array(const QJsonValue &value, const ArgSpec &spec, const QString &path)
    {
        if (!value.isArray())
            return mismatch(value, spec, path);
        const QJsonArray items = value.toArray();
        // Counted before any item is looked at, so an overlong array costs no walk.
        if (items.size() > spec.effectiveCap())
            return refuse(u"Array has more than %1 items.\nPath: %2"_s.arg(spec.effectiveCap()).arg(path));
        QJsonArray out;
        for (qsizetype i = 0; i < items.size(); ++i) {
            // The item shape has to exist here. FunctionTable::add refuses arrays declared without
            // one; checkArguments does not look for it itself.
            auto item = check(items.at(i), spec.fields.front(), path + u"[%1]"_s.arg(i));
            if (!item)
                return std::nullopt;
            out.append(*item);
        }
        return QJsonValue(out);
    }

    // Returns nullopt_t, which lets one return statement serve callers with different optional
    // types.
    std::nullopt_t mismatch(const QJsonValue &value, const ArgSpec &spec, const QString &path)
    {
        return refuse(u"Value does not match validator.\nPath: %1\nValue: %2\nValidator: %3"_s.arg(path, shown(value), validatorOf(spec)));
    }

    std::nullopt_t refuse(const QString &text)
    {
        problem = text;
        return std::nullopt;
    }
};

} // namespace

ArgSpec ArgSpec::with(std::vector<ArgSpec> objectFields) const
{
    ArgSpec out = *this;
    if (out.kind != ArgKind::Loose)
        out.kind = ArgKind::Object;
    out.fields = std::move(objectFields);
    return out;
}

// Name, optional, nullable and cap stay with the array, so the cap now counts items; `item` brings
// its own cap for each string or list inside.
ArgSpec ArgSpec::of(ArgSpec item) const
{
    ArgSpec out = *this;
    out.kind = ArgKind::Array;
    out.fields = {std::move(item)};
    return out;
}

ArgSpec ArgSpec::upTo(int most) const
{
    ArgSpec out = *this;
    out.cap = most;
    return out;
}

// The default is picked from the kind at the time of asking, so upTo() and of() may come in either
// order. Zero or less means no cap of its own.
int ArgSpec::effectiveCap() const
{
    if (cap > 0)
        return cap;
    return kind == ArgKind::Array ? kItemCap : kTextCap;
}

// Goes down into nested shapes and reports the first problem. An object without fields counts as
// whole: it takes only {}.
QString ArgSpec::declarationProblem() const
{
    const QString what = name.isEmpty() ? u"an item"_s : u"`%1`"_s.arg(name);
    if (kind == ArgKind::Array && fields.size() != 1)
        return u"%1 is an array without the shape of its items"_s.arg(what);
    if (kind != ArgKind::Array && kind != ArgKind::Object && kind != ArgKind::Loose && !fields.empty())
        return u"%1 has fields but is not an object"_s.arg(what);
    for (const auto &field : fields)
        if (const QString problem = field.declarationProblem(); !problem.isEmpty())
            return problem;
    return {};
}

ArgSpec stringShape(int cap) { return ArgSpec{{}, ArgKind::String}.upTo(cap); }

ArgSpec objectShape(std::vector<ArgSpec> fields) { return ArgSpec{}.with(std::move(fields)); }

Expected<QJsonObject, QString> checkArguments(const QJsonObject &args, const std::vector<ArgSpec> &shape)
{
    Checker checker;
    // The walk starts with an empty path, so a missing or extra top-level argument is named
    // without a "Path:" line.
    if (auto out = checker.fields(args, shape, {}))
        return std::move(*out);
    return Unexpected(checker.problem);
}

bool exceedsCharacters(const QString &text, qsizetype cap)
{
    // A code point takes one or two units, so a text with no more units than the cap cannot exceed
    // it, and the count is needed only beyond that.
    if (text.size() <= cap)
        return false;
    qsizetype count = 0;
    // The second half of a surrogate pair adds nothing, while a lone half counts as one. Three
    // emoji of two units each under a cap of 4 have 6 units, are counted as 3 and pass.
    for (qsizetype i = 0; i < text.size(); ++i)
        count += !(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate());
    return count > cap;
}

} // namespace fenlark::localbackend
