#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/controls/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The colours of an active item (the selected theme segment, the selected sidebar row): a
// two-stop gradient, its text and its border; and the chip fill with the attention and live
// marks of a status chip. They share their values with the matching MacWebColors tokens. Exposed to QML as the singleton Fenlark.Ui/DesktopTheme, registered by the
// composition root.
class DesktopTheme : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor activeFillStart READ activeFillStart NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeFillEnd READ activeFillEnd NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeText READ activeText NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeBorder READ activeBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor macWebChipFillColor READ macWebChipFillColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macWebAttentionColor READ macWebAttentionColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macWebLiveColor READ macWebLiveColor NOTIFY changed FINAL)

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
    QColor macWebChipFillColor() const { return resolve(Token::ChipFill); }
    QColor macWebAttentionColor() const { return resolve(Token::Attention); }
    QColor macWebLiveColor() const { return resolve(Token::Live); }

private:
    QColor resolve(Token which) const { return token(which).resolve(dark()); }
};

} // namespace fenlark::ui
