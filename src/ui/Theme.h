#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

class SystemAppearance;

// The app-wide appearance: light or dark, from the user's theme preference or, for "system",
// from the desktop. Colour tokens read `dark`. Exposed to QML as the singleton Fenlark.Ui/Theme
// (an instance made by the composition root); it is never created from QML.
class Theme : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // Registered by the composition root as the singleton Fenlark.Ui/Theme (see src/ui/CMakeLists.txt).
    Q_PROPERTY(QString preference READ preference WRITE setPreference NOTIFY preferenceChanged FINAL)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged FINAL)
    Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY darkChanged FINAL)
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY darkChanged FINAL)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY darkChanged FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY darkChanged FINAL)

public:
    enum class Scheme { System, Light, Dark };

    // "light" and "dark" force a scheme; "system", the empty text and anything else follow
    // the desktop.
    static Scheme schemeForPreference(QStringView preference);

    explicit Theme(SystemAppearance &system, QObject *parent = nullptr);

    QString preference() const { return m_preference; }
    void setPreference(const QString &preference);

    bool dark() const { return m_dark; }

    QColor pageBackground() const;
    QColor primaryText() const;
    QColor secondaryText() const;
    QColor accent() const;

Q_SIGNALS:
    void preferenceChanged();
    void darkChanged();

private:
    void update();

    SystemAppearance &m_system;
    QString m_preference;
    bool m_dark = false;
};

} // namespace fenlark::ui
