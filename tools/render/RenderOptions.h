#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace fenlark::render {

// What one render run draws, parsed from the command line.
struct RenderOptions
{
    QUrl source;
    QSize size;
    QString theme; // "light" or "dark"
    QVariantMap inputs;
    QString out;

    // Parses the arguments (without the program name). On failure returns nothing and sets
    // error to a message for the user.
    static std::optional<RenderOptions> parse(const QStringList &arguments, QString *error);

    // "Fenlark.Ui.SomeView" -> qrc:/qt/qml/Fenlark/Ui/SomeView.qml; empty when not a type name.
    static QUrl urlForType(const QString &type);

    static QString usage();
};

} // namespace fenlark::render
