/*
 * Reduces typed text to one emoji icon and holds the fixed list the picker shows. capture is a
 * thin form of lastGrapheme that turns a refusal into an empty string, so the acceptance checks
 * sit in one place.
 */
#include "ui/controls/EmojiCaptureLogic.h"

#include <QTextBoundaryFinder>

namespace fenlark::ui {

std::optional<QString> EmojiCaptureLogic::lastGrapheme(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Positions count UTF-16 units: in "a👍" the end is 3 and the previous boundary is 1, so the
    // result is the two-unit emoji.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    finder.toEnd();
    const qsizetype end = text.size();
    const qsizetype start = finder.toPreviousBoundary();
    if (start < 0)
        return std::nullopt;
    const QString grapheme = text.mid(start, end - start).toString();
    bool blank = true;
    for (qsizetype i = 0; i < grapheme.size(); ++i) {
        const QChar c = grapheme[i];
        // Format characters steer text direction and hide text; the joiner of joined emoji is
        // the one an icon needs.
        const bool isJoiner = c.unicode() == 0x200D;
        if (c.category() == QChar::Other_Control || (c.category() == QChar::Other_Format && !isJoiner))
            return std::nullopt;
        // A valid pair counts as visible and is stepped over whole; otherwise its low half would
        // reach the unpaired-surrogate test below and the emoji would be refused.
        if (c.isHighSurrogate() && i + 1 < grapheme.size() && grapheme[i + 1].isLowSurrogate()) {
            blank = false;
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return std::nullopt;
        if (!c.isSpace())
            blank = false;
    }
    // The limit is on UTF-8 bytes, not characters, so a long joined sequence can be refused though
    // it is one grapheme.
    if (blank || grapheme.toUtf8().size() > kMaxIconBytes)
        return std::nullopt;
    return grapheme;
}

QStringList EmojiCaptureLogic::gridEmoji()
{
    static const QStringList emoji = QString::fromUtf8(
        "😀 😍 🤑 😎 🥳 😴 🤒 🙏 👍 👶 👪 🧑‍🍳 🏋️ 💇 🐶 🐱 🌱 🌞 ☔ ❄️ 🍎 🥑 🍕 🍔 🍣 ☕ 🍺 🍷 🛒 🧺 🏠 🛋️ "
        "🔧 💡 🔥 💧 📶 📱 💻 🎮 🎬 🎵 📚 🎓 ✏️ 🎨 ⚽ 🎾 🚗 ⛽ 🚌 🚲 ✈️ 🏨 🏖️ 🎁 🎉 💍 👕 👟 💄 🏥 💊 🦷 "
        "💼 💰 💳 🏦 📈 🧾 🏛️ 🤝 ❤️ ⭐ 📦 🔑")
                                          .split(u' ', Qt::SkipEmptyParts);
    return emoji;
}

QString EmojiCaptureLogic::capture(const QString &text)
{
    return lastGrapheme(text).value_or(QString());
}

} // namespace fenlark::ui
