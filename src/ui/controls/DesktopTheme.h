#pragma once

#include "ui/controls/ColorToken.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

class Theme;

// The colours of an active item (the selected theme segment, the selected sidebar row): a
// two-stop gradient, its text and its border. They share their values with the matching
// MacWebColors tokens. Exposed to QML as the singleton Fenlark.Ui/DesktopTheme, registered by the
// composition root.
class DesktopTheme : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor activeFillStart READ activeFillStart NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeFillEnd READ activeFillEnd NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeText READ activeText NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeBorder READ activeBorder NOTIFY changed FINAL)

public:
    enum class Token {
        ActiveFillStart,
        ActiveFillEnd,
        ActiveText,
        ActiveBorder,
        Count
    };

    static ColorToken token(Token token);

    explicit DesktopTheme(const Theme &theme, QObject *parent = nullptr);

    QColor activeFillStart() const { return resolve(Token::ActiveFillStart); }
    QColor activeFillEnd() const { return resolve(Token::ActiveFillEnd); }
    QColor activeText() const { return resolve(Token::ActiveText); }
    QColor activeBorder() const { return resolve(Token::ActiveBorder); }

Q_SIGNALS:
    void changed();

private:
    QColor resolve(Token token) const;

    const Theme &m_theme;
};

} // namespace fenlark::ui
