#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace fenlark::ui {

// Small decisions of the desktop controls that QML asks for.
class DesktopControls : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The text itself (untrimmed) when it holds more than white space and line breaks, else none.
    static std::optional<QString> nonBlank(const QString &text);
    // QML form: the text, or undefined.
    Q_INVOKABLE static QVariant nonBlankText(const QString &text);

    // The label of the first option ({value, label}) whose value equals the selection; empty
    // when none does.
    Q_INVOKABLE static QString selectLabel(const QVariantList &options, const QVariant &selection);

    // Avatars load only over https, from a host, or from a PNG or JPEG picture carried in the
    // address itself (a picture kept with the profile).
    Q_INVOKABLE static bool isLoadableAvatarUrl(const QUrl &url);

    // The text as rich-text markup showing exactly the text: escaped, line breaks kept.
    Q_INVOKABLE static QString escapedText(const QString &text);
    // A note with a lead-in as markup: `pattern` (translatable, "%1 %2") filled in one pass with
    // the escaped lead in semibold and the escaped text.
    Q_INVOKABLE static QString noteMarkup(const QString &pattern, const QString &lead, const QString &text);

    // The first item named `name` in the tree under `root` (root itself included, depth first),
    // or null: how a page finds the row or section a link asked for.
    Q_INVOKABLE static QQuickItem *namedItem(QQuickItem *root, const QString &name);

    // A lighter variant of a token: the colour with its opacity multiplied by `factor`.
    Q_INVOKABLE static QColor withOpacity(const QColor &color, qreal factor);
};

} // namespace fenlark::ui
