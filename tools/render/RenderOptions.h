#pragma once

#include <QDateTime>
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
    // A page of the whole app instead of a view: a destination or an in-app link.
    QString page;
    QSize size;
    QString theme; // "light" or "dark"
    QVariantMap inputs;
    QString out;
    // The time the rendered views take for now; the system's when not given.
    std::optional<QDateTime> now;

    // Parses the arguments (without the program name). On failure returns nothing and sets
    // error to a message for the user.
    static std::optional<RenderOptions> parse(const QStringList &arguments, QString *error);

    // "Fenlark.Ui.SomeView" -> qrc:/qt/qml/Fenlark/Ui/SomeView.qml; empty when not a type name.
    static QUrl urlForType(const QString &type);

    static QString usage();
};

} // namespace fenlark::render
