#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// How a web-styled button looks for its variant, size and state.
struct WebButtonLook
{
    Q_GADGET
    QML_VALUE_TYPE(webButtonLook)
    Q_PROPERTY(qreal height MEMBER height FINAL)
    Q_PROPERTY(qreal cornerRadius MEMBER cornerRadius FINAL)
    Q_PROPERTY(qreal spacing MEMBER spacing FINAL)
    Q_PROPERTY(qreal horizontalPadding MEMBER horizontalPadding FINAL)
    Q_PROPERTY(QColor label MEMBER label FINAL)
    Q_PROPERTY(QColor fill MEMBER fill FINAL)

public:
    qreal height = 0;
    qreal cornerRadius = 0;
    // Between the spinner or icon and the title.
    qreal spacing = 0;
    qreal horizontalPadding = 0;
    QColor label;
    QColor fill;
};

// Variants, sizes and the look table of WebButton.
class WebButtonStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Variant { Primary, Outline, Ghost, DestructiveOutline, Link };
    Q_ENUM(Variant)
    enum Size { Sm, Regular, Hero };
    Q_ENUM(Size)

    using QObject::QObject;

    // A busy button shows its spinner where the icon goes, so it takes the icon padding.
    Q_INVOKABLE static fenlark::ui::WebButtonLook look(int variant, int size, bool hovered, bool busy,
                                                          bool hasIcon, bool dark);
};

} // namespace fenlark::ui
