#pragma once

#include <QObject>

namespace fenlark::ui {

// Whether the desktop asks for a dark colour scheme. The seam between the theme and however the
// platform reports it (palette heuristics today, the settings portal over D-Bus later).
class SystemAppearance : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SystemAppearance() override;

    virtual bool isDark() const = 0;

Q_SIGNALS:
    void darkChanged();
};

} // namespace fenlark::ui
