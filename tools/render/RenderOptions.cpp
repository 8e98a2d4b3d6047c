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

constexpr int kMaxSide = 8192;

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

std::optional<QVariantMap> parseInputs(const QString &text, QString *error)
{
    QByteArray json;
    const QString trimmed = text.trimmed();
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

QUrl RenderOptions::urlForType(const QString &type)
{
    static const QRegularExpression pattern(
        QStringLiteral("^((?:[A-Z][A-Za-z0-9]*\\.)+)([A-Z][A-Za-z0-9_]*)$"));
    const QRegularExpressionMatch match = pattern.match(type);
    if (!match.hasMatch())
        return {};
    QString path = match.captured(1);
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    return QUrl(QStringLiteral("qrc:/qt/qml/") + path + match.captured(2) + QStringLiteral(".qml"));
}

QString RenderOptions::usage()
{
    return QStringLiteral(
        "usage: render --qml FILE.qml|Module.Type --size WxH --theme light|dark [--inputs JSON|FILE] --out PNG\n"
        "  --qml     a QML file, or a type of a project module (Fenlark.Ui.SomeView)\n"
        "  --size    output size in pixels, e.g. 1280x820\n"
        "  --theme   light or dark\n"
        "  --inputs  a JSON object, or a file holding one, set as initial properties of the root\n"
        "  --out     the PNG file to write\n");
}

std::optional<RenderOptions> RenderOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    const QCommandLineOption qml(QStringLiteral("qml"), {}, QStringLiteral("source"));
    const QCommandLineOption size(QStringLiteral("size"), {}, QStringLiteral("WxH"));
    const QCommandLineOption theme(QStringLiteral("theme"), {}, QStringLiteral("scheme"));
    const QCommandLineOption inputs(QStringLiteral("inputs"), {}, QStringLiteral("json"));
    const QCommandLineOption out(QStringLiteral("out"), {}, QStringLiteral("png"));
    parser.addOptions({qml, size, theme, inputs, out});
    if (!parser.parse(QStringList{QStringLiteral("render")} + arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }
    for (const QCommandLineOption *required : {&qml, &size, &theme, &out}) {
        if (!parser.isSet(*required)) {
            *error = QStringLiteral("--%1 is required").arg(required->names().constFirst());
            return std::nullopt;
        }
    }

    RenderOptions options;
    const QString source = parser.value(qml);
    if (source.endsWith(QStringLiteral(".qml")) || source.contains(QLatin1Char('/'))) {
        const QFileInfo file(source);
        if (!file.isFile()) {
            *error = QStringLiteral("no QML file %1").arg(source);
            return std::nullopt;
        }
        options.source = QUrl::fromLocalFile(file.absoluteFilePath());
    } else {
        options.source = urlForType(source);
        if (options.source.isEmpty()) {
            *error = QStringLiteral("%1 is neither a .qml file nor a type like Fenlark.Ui.SomeView").arg(source);
            return std::nullopt;
        }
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
    if (options.theme != u"light" && options.theme != u"dark") {
        *error = QStringLiteral("--theme must be light or dark");
        return std::nullopt;
    }

    if (parser.isSet(inputs)) {
        std::optional<QVariantMap> parsedInputs = parseInputs(parser.value(inputs), error);
        if (!parsedInputs)
            return std::nullopt;
        options.inputs = std::move(*parsedInputs);
    }

    options.out = parser.value(out);
    if (options.out.isEmpty()) {
        *error = QStringLiteral("--out needs a file name");
        return std::nullopt;
    }
    return options;
}

} // namespace fenlark::render
