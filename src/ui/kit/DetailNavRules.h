#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui::kit {

// Which header a detail screen shows, from where it sits: the nesting depth of its side panel
// (below 1 outside any panel, 1 a panel's root), whether it was pushed inside the panel, whether
// the panel draws its own header and whether the panel offers a close action.
class DetailNavRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum BackAction { ClosePanel, Dismiss };
    Q_ENUM(BackAction)

    using QObject::QObject;

    // No bar for a panel's root screen under a panel that already draws a header.
    Q_INVOKABLE static bool showsBar(int panelDepth, bool headerProvided, bool pushed);
    // Otherwise the bar shows exactly one of back and the panel's close button.
    Q_INVOKABLE static bool showsBackButton(int panelDepth, bool pushed, bool canClosePanel);
    Q_INVOKABLE static fenlark::ui::kit::DetailNavRules::BackAction backAction(bool pushed, bool canClosePanel);
    // Outside any panel the bar sits on the page canvas, inside one on the panel background.
    Q_INVOKABLE static bool usesCanvasBackground(int panelDepth);
};

} // namespace fenlark::ui::kit
