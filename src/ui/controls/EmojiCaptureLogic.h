#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::ui {

// What the one-character emoji field decides: which character of its text becomes the icon, and
// the emoji the in-app picker offers in place of the system's character palette.
class EmojiCaptureLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList gridEmoji READ gridEmoji CONSTANT FINAL)
    // The colour emoji face the picker and the field draw in.
    Q_PROPERTY(QString emojiFamily READ emojiFamily CONSTANT FINAL)

public:
    // What a stored icon may take at most, in UTF-8 bytes.
    static constexpr qsizetype kMaxIconBytes = 32;

    using QObject::QObject;

    // The last user-perceived character of `text` (joined, modified and flag emoji stay whole);
    // none when it is blank, holds a control, format (but the joiner) or unpaired surrogate character, or is longer than
    // an icon may be.
    static std::optional<QString> lastGrapheme(QStringView text);
    static QStringList gridEmoji();
    static QString emojiFamily() { return QStringLiteral("Noto Color Emoji"); }

    // QML forms: the captured character, or an empty text when nothing is taken.
    Q_INVOKABLE static QString capture(const QString &text);
};

} // namespace fenlark::ui
