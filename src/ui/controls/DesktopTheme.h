#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/controls/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The colours of an active item (the selected theme segment, the selected sidebar row): a
// two-stop gradient, its text and its border; and the chip fill with the attention and live
// marks of a status chip. They share their values with the matching WebColors tokens. Exposed to QML as the singleton Fenlark.Ui/DesktopTheme, registered by the
// composition root.
class DesktopTheme : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor activeFillStart READ activeFillStart NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeFillEnd READ activeFillEnd NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeText READ activeText NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeBorder READ activeBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor webChipFillColor READ webChipFillColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor webAttentionColor READ webAttentionColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor webLiveColor READ webLiveColor NOTIFY changed FINAL)

public:
    enum class Token {
        ActiveFillStart,
        ActiveFillEnd,
        ActiveText,
        ActiveBorder,
        ChipFill,
        Attention,
        Live,
        Count
    };

    static ColorToken token(Token token);

    explicit DesktopTheme(const Theme &theme, QObject *parent = nullptr)
        : ThemeColorSet(theme, Follows::Appearance, parent)
    {
    }

    QColor activeFillStart() const { return resolve(Token::ActiveFillStart); }
    QColor activeFillEnd() const { return resolve(Token::ActiveFillEnd); }
    QColor activeText() const { return resolve(Token::ActiveText); }
    QColor activeBorder() const { return resolve(Token::ActiveBorder); }
    QColor webChipFillColor() const { return resolve(Token::ChipFill); }
    QColor webAttentionColor() const { return resolve(Token::Attention); }
    QColor webLiveColor() const { return resolve(Token::Live); }

private:
    QColor resolve(Token which) const { return token(which).resolve(dark()); }
};

} // namespace fenlark::ui
