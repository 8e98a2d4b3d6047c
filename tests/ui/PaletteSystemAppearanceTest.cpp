/*
 * Swaps the application-wide palette under a live appearance object and checks that its dark flag
 * and change signal follow. The palettes go light, dark, another dark, then back to the one found
 * at the start, so the signal count runs 0, 1, 1, 2: only a crossing between light and dark counts
 * as a change.
 */
#include "ui/PaletteSystemAppearance.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

using fenlark::ui::PaletteSystemAppearance;

namespace {

QPalette paletteWith(QColor window, QColor text)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// The platform theme reports a desktop scheme switch as a new application palette.
TEST(PaletteSystemAppearanceTest, FollowsApplicationPaletteChanges)
{
    const QPalette original = QGuiApplication::palette();
    QGuiApplication::setPalette(paletteWith(QColor(0xF0, 0xF0, 0xF0), Qt::black));

    PaletteSystemAppearance appearance;
    QSignalSpy changed(&appearance, &PaletteSystemAppearance::darkChanged);
    EXPECT_FALSE(appearance.isDark());

    QGuiApplication::setPalette(paletteWith(QColor(0x20, 0x22, 0x26), QColor(0xE8, 0xE8, 0xE8)));
    EXPECT_TRUE(appearance.isDark());
    EXPECT_EQ(changed.count(), 1);

    QGuiApplication::setPalette(paletteWith(QColor(0x24, 0x24, 0x24), Qt::white));
    EXPECT_EQ(changed.count(), 1) << "another dark palette is no change";

    // Puts the process-wide palette back for later tests and doubles as the dark-to-light step,
    // which holds only when the starting palette is a light one.
    QGuiApplication::setPalette(original);
    EXPECT_FALSE(appearance.isDark());
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
