/*
 * Judges dark or light by comparing two palette colours, once at construction and again on each
 * palette change of the application, and signals only when the answer flips.
 */
#include "ui/PaletteSystemAppearance.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace fenlark::ui {

PaletteSystemAppearance::PaletteSystemAppearance(QObject *parent)
    : SystemAppearance(parent)
{
    update();
    if (qApp)
        qApp->installEventFilter(this);
}

bool PaletteSystemAppearance::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object is offered other objects' events too, hence the check on
    // `watched`.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        update();
    return SystemAppearance::eventFilter(watched, event);
}

void PaletteSystemAppearance::update()
{
    const QPalette palette = QGuiApplication::palette();
    // Strictly darker: equal lightness reads as light.
    const bool dark = palette.color(QPalette::Window).lightnessF()
                      < palette.color(QPalette::WindowText).lightnessF();
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
}

} // namespace fenlark::ui
