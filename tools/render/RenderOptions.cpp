/*
 * Turns the command line into a RenderOptions value, or into one message about the first problem
 * met. Rules on which options go together are checked first, then the source or page, then the
 * remaining values. Files and types named by --qml are looked up here, so a wrong name is reported
 * before anything is rendered. Nothing is returned half filled: the options come back only when
 * every check has passed.
 */
#include "RenderOptions.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

namespace fenlark::render {

namespace {

// Largest width or height accepted; the range check and the --size message both use it.
constexpr int kMaxSide = 8192;

// "1280x820" gives 1280 by 820. "0x820" and "9000x100" fit the pattern but fail the range check,
// while "123456x10" already fails the pattern. At most five digits are let through, so toInt
// cannot overflow.
std::optional<QSize> parseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxSide || size.height() > kMaxSide)
        return std::nullopt;
    return size;
}

// The first character that is not a space decides: a brace or bracket means inline JSON, anything
// else is a file name. On failure the error is set and nothing is returned.
std::optional<QVariantMap> parseInputs(const QString &text, QString *error)
{
    QByteArray json;
    const QString trimmed = text.trimmed();
    // A bracket counts as inline too, so [1,2] is told that an object is needed instead of being
    // looked for as a file.
    if (trimmed.startsWith(QLatin1Char('{')) || trimmed.startsWith(QLatin1Char('['))) {
        json = text.toUtf8();
    } else {
        QFile file(text);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read inputs file %1: %2").arg(text, file.errorString());
            return std::nullopt;
        }
        json = file.readAll();
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("inputs are not valid JSON: %1 at offset %2")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("inputs must be a JSON object of property values");
        return std::nullopt;
    }
    return document.object().toVariantMap();
}

} // namespace

// Needs at least one module part, so a bare "SomeView" gives an empty URL. Whether the file exists
// is left to parse.
QUrl RenderOptions::urlForType(const QString &type)
{
    static const QRegularExpression pattern(
        QStringLiteral("^((?:[A-Z][A-Za-z0-9]*\\.)+)([A-Z][A-Za-z0-9_]*)$"));
    const QRegularExpressionMatch match = pattern.match(type);
    if (!match.hasMatch())
        return {};
    // The first group keeps its last dot: "Fenlark.Ui." becomes "Fenlark/Ui/", which already ends
    // in the slash the file name needs.
    QString path = match.captured(1);
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    return QUrl(QStringLiteral("qrc:/qt/qml/") + path + match.captured(2) + QStringLiteral(".qml"));
}

QString RenderOptions::usage()
{
    return QStringLiteral(
        "usage: render --qml FILE.qml|Module.Type|--page PAGE --size WxH --theme light|dark [--inputs JSON|FILE]\n"
        "              [--now DATETIME] --out PNG\n"
        "  --qml     a QML file, or a type of a project module (Fenlark.Ui.SomeView)\n"
        "  --page    a page of the whole app, on its embedded backend's demo household: a destination\n"
        "            (dashboard, analytics, settings) or an in-app link (/analytics?tab=trends)\n"
        "  --size    output size in pixels, e.g. 1280x820\n"
        "  --theme   light or dark\n"
        "  --inputs  a JSON object, or a file holding one, set as initial properties of the root\n"
        "  --now     what time it is for the views (and the page's backend), an ISO date-time in local\n"
        "            time or with an offset\n"
        "            (2026-12-31T23:40)\n"
        "  --out     the PNG file to write\n");
}

// The error pointer is written without a check, so it must not be null. It is left alone on
// success.
std::optional<RenderOptions> RenderOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    // The third argument names a value, which is what makes the parser expect one; without it the
    // option would be a plain switch.
    const QCommandLineOption qml(QStringLiteral("qml"), {}, QStringLiteral("source"));
    const QCommandLineOption size(QStringLiteral("size"), {}, QStringLiteral("WxH"));
    const QCommandLineOption theme(QStringLiteral("theme"), {}, QStringLiteral("scheme"));
    const QCommandLineOption inputs(QStringLiteral("inputs"), {}, QStringLiteral("json"));
    const QCommandLineOption out(QStringLiteral("out"), {}, QStringLiteral("png"));
    const QCommandLineOption now(QStringLiteral("now"), {}, QStringLiteral("datetime"));
    const QCommandLineOption page(QStringLiteral("page"), {}, QStringLiteral("page"));
    parser.addOptions({qml, size, theme, inputs, out, now, page});
    // The parser skips the first entry as the program name, so one is put in front. Unlike
    // process(), parse() returns on bad input instead of ending the program, which lets the caller
    // show the usage.
    if (!parser.parse(QStringList{QStringLiteral("render")} + arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }
    // The two are equal when both options are given and also when neither is, so one test covers
    // both mistakes.
    if (parser.isSet(qml) == parser.isSet(page)) {
        *error = QStringLiteral("give one of --qml and --page");
        return std::nullopt;
    }
    if (parser.isSet(page) && parser.isSet(inputs)) {
        *error = QStringLiteral("--inputs is for --qml; a page reads its backend");
        return std::nullopt;
    }
    for (const QCommandLineOption *required : {&size, &theme, &out}) {
        if (!parser.isSet(*required)) {
            *error = QStringLiteral("--%1 is required").arg(required->names().constFirst());
            return std::nullopt;
        }
    }

    RenderOptions options;
    // Empty when --page was given; the page branch comes first, so the empty text is not taken for
    // a type name.
    const QString source = parser.value(qml);
    if (parser.isSet(page)) {
        options.page = parser.value(page).trimmed();
        if (options.page.isEmpty()) {
            *error = QStringLiteral("--page needs a destination or a link");
            return std::nullopt;
        }
    } else if (source.endsWith(QStringLiteral(".qml")) || source.contains(QLatin1Char('/'))) {
        // An ending of .qml or any slash marks a path, so "Fenlark.Ui.SomeView" goes to the type
        // branch instead. A folder is refused as well.
        const QFileInfo file(source);
        if (!file.isFile()) {
            *error = QStringLiteral("no QML file %1").arg(source);
            return std::nullopt;
        }
        // A relative path is resolved against the current folder, since the engine needs a full
        // URL.
        options.source = QUrl::fromLocalFile(file.absoluteFilePath());
    } else {
        options.source = urlForType(source);
        if (options.source.isEmpty()) {
            *error = QStringLiteral("%1 is neither a .qml file nor a type like Fenlark.Ui.SomeView").arg(source);
            return std::nullopt;
        }
        // QFile does not read qrc URLs but knows resources by a leading colon, so the path becomes
        // ":/qt/qml/Fenlark/Ui/SomeView.qml".
        if (!QFile::exists(QLatin1Char(':') + options.source.path())) {
            *error = QStringLiteral("no QML type %1 (looked for %2)").arg(source, options.source.toString());
            return std::nullopt;
        }
    }

    const std::optional<QSize> parsedSize = parseSize(parser.value(size));
    if (!parsedSize) {
        *error = QStringLiteral("--size must be WxH with sides from 1 to %1").arg(kMaxSide);
        return std::nullopt;
    }
    options.size = *parsedSize;

    options.theme = parser.value(theme);
    // The comparison is exact, so "Dark" is refused.
    if (options.theme != u"light" && options.theme != u"dark") {
        *error = QStringLiteral("--theme must be light or dark");
        return std::nullopt;
    }

    if (parser.isSet(inputs)) {
        // parseInputs has already set the message when it returns nothing.
        std::optional<QVariantMap> parsedInputs = parseInputs(parser.value(inputs), error);
        if (!parsedInputs)
            return std::nullopt;
        options.inputs = std::move(*parsedInputs);
    }

    if (parser.isSet(now)) {
        const QDateTime at = QDateTime::fromString(parser.value(now), Qt::ISODate);
        if (!at.isValid()) {
            *error = QStringLiteral("--now must be an ISO date-time, e.g. 2026-12-31T23:40");
            return std::nullopt;
        }
        options.now = at;
    }

    options.out = parser.value(out);
    // An option given with an empty value counts as set and gets past the required check, so it is
    // caught here.
    if (options.out.isEmpty()) {
        *error = QStringLiteral("--out needs a file name");
        return std::nullopt;
    }
    return options;
}

} // namespace fenlark::render
