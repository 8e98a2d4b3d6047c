/*
 * Carries the look of a search field to QML as one plain value. A QML singleton offers a static
 * lookup that takes the style and the field's current state and returns the measurements, colours
 * and flags together. The value has no change signals, so a new state needs a new call to the
 * lookup.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// How a search field looks for its style and state.
struct WebSearchFieldLook
{
    Q_GADGET
    QML_VALUE_TYPE(webSearchFieldLook)
    Q_PROPERTY(qreal height MEMBER height FINAL)
    Q_PROPERTY(qreal cornerRadius MEMBER cornerRadius FINAL)
    Q_PROPERTY(qreal leadingPadding MEMBER leadingPadding FINAL)
    Q_PROPERTY(qreal trailingPadding MEMBER trailingPadding FINAL)
    Q_PROPERTY(qreal iconSize MEMBER iconSize FINAL)
    Q_PROPERTY(qreal textSize MEMBER textSize FINAL)
    Q_PROPERTY(QColor fill MEMBER fill FINAL)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth FINAL)
    Q_PROPERTY(QColor borderColor MEMBER borderColor FINAL)
    Q_PROPERTY(bool ringVisible MEMBER ringVisible FINAL)
    Q_PROPERTY(qreal ringWidth MEMBER ringWidth FINAL)
    Q_PROPERTY(QColor ringColor MEMBER ringColor FINAL)
    Q_PROPERTY(QColor iconColor MEMBER iconColor FINAL)
    Q_PROPERTY(QColor promptColor MEMBER promptColor FINAL)
    Q_PROPERTY(QColor textColor MEMBER textColor FINAL)
    Q_PROPERTY(bool hasClearButton MEMBER hasClearButton FINAL)

public:
    qreal height = 0;
    qreal cornerRadius = 0;
    qreal leadingPadding = 0;
    qreal trailingPadding = 0;
    qreal iconSize = 0;
    qreal textSize = 0;
    // A default-built QColor is invalid, so the colours hold no usable value until they are set.
    QColor fill;
    qreal borderWidth = 0;
    QColor borderColor;
    // The focus ring covers the band of ringWidth just outside the field.
    bool ringVisible = false;
    qreal ringWidth = 0;
    QColor ringColor;
    QColor iconColor;
    QColor promptColor;
    QColor textColor;
    bool hasClearButton = false;
};

// Styles and the look table of WebSearchField.
class WebSearchFieldStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The values run from 0 to 4 in this order and travel as plain ints, so reordering them
    // changes what a stored number selects.
    enum Style { Toolbar, Panel, Field, Menu, Pill };
    Q_ENUM(Style)

    using QObject::QObject;

    // The return type is fully qualified because moc records type names as written.
    Q_INVOKABLE static fenlark::ui::WebSearchFieldLook look(int style, bool focused, bool hasAccessory,
                                                               bool hasText, bool dark);
};

} // namespace fenlark::ui
