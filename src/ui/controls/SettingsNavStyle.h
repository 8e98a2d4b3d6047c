#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// How one entry of the settings navigation list looks.
struct SettingsNavRowLook
{
    Q_GADGET
    QML_VALUE_TYPE(settingsNavRowLook)
    Q_PROPERTY(QColor text MEMBER text FINAL)
    Q_PROPERTY(qreal textOpacity MEMBER textOpacity FINAL)
    Q_PROPERTY(int weight MEMBER weight FINAL)
    Q_PROPERTY(QColor marker MEMBER marker FINAL)

public:
    QColor text;
    qreal textOpacity = 1;
    int weight = 0;
    // The 2-point bar on the rail; transparent when not shown.
    QColor marker;
};

// The look rules of the settings navigation: a dangerous entry keeps its negative colour, the
// current entry its accent marker, a hovered one a muted marker.
class SettingsNavStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static fenlark::ui::SettingsNavRowLook rowLook(bool danger, bool current, bool hovered,
                                                                  bool dark);
};

} // namespace fenlark::ui
