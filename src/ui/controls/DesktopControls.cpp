/*
 * Stateless helpers for QML that test and escape text, look up options and items, check picture
 * addresses and fade colours. noteMarkup builds on escapedText, and nonBlankText turns the
 * optional result of nonBlank into a value or undefined.
 */
#include "ui/controls/DesktopControls.h"

#include "ui/kit/ColorMath.h"

#include <QQuickItem>

namespace fenlark::ui {

std::optional<QString> DesktopControls::nonBlank(const QString &text)
{
    // Trimming serves only the test; the caller gets the text with its outer white space intact.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

QVariant DesktopControls::nonBlankText(const QString &text)
{
    const std::optional<QString> kept = nonBlank(text);
    return kept ? QVariant(*kept) : QVariant();
}

QString DesktopControls::selectLabel(const QVariantList &options, const QVariant &selection)
{
    for (const QVariant &option : options) {
        const QVariantMap map = option.toMap();
        if (map.value(QStringLiteral("value")) == selection)
            return map.value(QStringLiteral("label")).toString();
    }
    return {};
}

QQuickItem *DesktopControls::namedItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        // The search returns at the first match, so with duplicate names the earlier branch in
        // childItems order wins.
        if (QQuickItem *found = namedItem(child, name))
            return found;
    }
    return nullptr;
}

bool DesktopControls::isLoadableAvatarUrl(const QUrl &url)
{
    if (url.isValid() && url.scheme() == u"data") {
        // For a data address the path is what follows "data:", so it starts with the media type.
        // The comparison is case-sensitive and needs the base64 form.
        const QString path = url.path(QUrl::FullyEncoded);
        return path.startsWith(u"image/png;base64,") || path.startsWith(u"image/jpeg;base64,");
    }
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

QString DesktopControls::escapedText(const QString &text)
{
    // Escaping comes first; done after the replacement, it would turn the inserted <br> tags into
    // visible text.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

QString DesktopControls::noteMarkup(const QString &pattern, const QString &lead, const QString &text)
{
    const QString boldLead = QStringLiteral("<span style=\"font-weight:600\">%1</span>").arg(escapedText(lead));
    // Both in one pass, so a "%2" inside the lead stays text.
    return pattern.toHtmlEscaped().arg(boldLead, escapedText(text));
}

QColor DesktopControls::withOpacity(const QColor &color, qreal factor)
{
    return kit::withOpacity(color, factor);
}

} // namespace fenlark::ui
