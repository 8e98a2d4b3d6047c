/*
 * Small stateless helpers for QML controls: text checks, option labels, avatar URL checks, rich
 * text and colour opacity.
 */
#include "ui/controls/MacControls.h"

#include "ui/kit/ColorMath.h"

namespace fenlark::ui {

std::optional<QString> MacControls::nonBlank(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Only the test trims; the text is returned with its surrounding spaces.
    return text;
}

QVariant MacControls::nonBlankText(const QString &text)
{
    const std::optional<QString> kept = nonBlank(text);
    // An invalid QVariant reaches QML as undefined, which keeps "no text" apart from an empty
    // string.
    return kept ? QVariant(*kept) : QVariant();
}

QString MacControls::selectLabel(const QVariantList &options, const QVariant &selection)
{
    for (const QVariant &option : options) {
        const QVariantMap map = option.toMap();
        if (map.value(QStringLiteral("value")) == selection)
            return map.value(QStringLiteral("label")).toString();
    }
    return {};
}

bool MacControls::isLoadableAvatarUrl(const QUrl &url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

QString MacControls::escapedText(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    // Line breaks are added after escaping, or the tag itself would be shown as text.
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

QString MacControls::noteMarkup(const QString &pattern, const QString &lead, const QString &text)
{
    // The pattern is escaped before the span goes in; escaping leaves "%1" and "%2" intact.
    const QString boldLead = QStringLiteral("<span style=\"font-weight:600\">%1</span>").arg(escapedText(lead));
    // Both in one pass, so a "%2" inside the lead stays text.
    return pattern.toHtmlEscaped().arg(boldLead, escapedText(text));
}

QColor MacControls::withOpacity(const QColor &color, qreal factor)
{
    return kit::withOpacity(color, factor);
}

} // namespace fenlark::ui
