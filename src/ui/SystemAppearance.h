#pragma once

#include <QObject>

namespace fenlark::ui {

// What the desktop asks of the app's look: a dark colour scheme, less transparency, less motion.
// The seam between the theme and however the platform reports it (palette heuristics today, the
// settings portal over D-Bus later). Linux desktops have no common switch for the last two, so
// they read false unless an implementation knows better.
class SystemAppearance : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SystemAppearance() override;

    virtual bool isDark() const = 0;
    virtual bool reducesTransparency() const { return false; }
    virtual bool reducesMotion() const { return false; }

Q_SIGNALS:
    void darkChanged();
    void reduceTransparencyChanged();
    void reduceMotionChanged();
};

} // namespace fenlark::ui
