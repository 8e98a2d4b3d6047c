#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

class Theme;

// Font calls for QML views: Manrope comes from the theme's brand-font builder (the kit's one
// cache), with optional letter spacing; the system's monospaced face, for codes, keys and hex
// values, is the one face outside the brand type. Registered by the composition root as the
// singleton Fenlark.Ui/TextFont. QML: `font: TextFont.manrope(14, Font.Medium)`.
class TextFont : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit TextFont(Theme &theme, QObject *parent = nullptr);

    // Manrope drawn at exactly `size`; `tracking` adds that many pixels between letters.
    Q_INVOKABLE QFont manrope(qreal size, int weight, qreal tracking = 0) const;
    // The system's monospaced face at a size in logical pixels; a fixed-pitch face in its place
    // when the system's is not one Qt can tell is fixed-pitch.
    Q_INVOKABLE static QFont monospaced(qreal size);
    // `font` when it is fixed-pitch, else the same font in an installed fixed-pitch face.
    static QFont withFixedPitch(QFont font);

private:
    Theme &m_theme;
};

} // namespace fenlark::ui
