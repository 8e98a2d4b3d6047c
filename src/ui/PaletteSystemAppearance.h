#pragma once

#include "ui/SystemAppearance.h"

namespace fenlark::ui {

// Reads the system scheme from the application palette: dark when the window background is
// darker than the window text. Qt 6.4 has no colour-scheme hint, but platform themes that
// follow the desktop (GTK, KDE) hand over a palette that says as much.
class PaletteSystemAppearance : public SystemAppearance
{
    Q_OBJECT
public:
    explicit PaletteSystemAppearance(QObject *parent = nullptr);

    bool isDark() const override { return m_dark; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    bool m_dark = false;
};

} // namespace fenlark::ui
