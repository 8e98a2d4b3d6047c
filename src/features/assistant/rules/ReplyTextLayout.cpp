/*
 * Turns a reply's text or segments into blocks of runs that can be drawn, linked and revealed
 * character by character. layoutReply drives it: sourceText replaces each chip with a placeholder,
 * parseBlocks splits the text into paragraphs and lists, and makeRun writes the chips back in
 * while it tracks positions. The placeholders keep chip labels out of the line and emphasis
 * parsing. The reveal functions count in the same grapheme clusters as the layout.
 */
#include "features/assistant/rules/ReplyTextLayout.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace fenlark::assistant::reply {

namespace {

// These private use characters bracket a chip's index in the source text: the third chip is
// U+E000, "2", U+E001.
constexpr QChar kOpen(0xE000);
constexpr QChar kClose(0xE001);
constexpr QChar kNarrowSpace(0x202F);
const QString kDot = QStringLiteral("\u25CF");
const QString kScheme = QStringLiteral("fenlark-intelligence-chip");

bool isSpaceOrTab(QChar c)
{
    // The category takes in no-break and narrow spaces, but not line breaks.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

QString trimSpacesAndTabs(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text[begin]))
        ++begin;
    while (end > begin && isSpaceOrTab(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

std::vector<int> graphemeOffsets(const QString &text)
{
    std::vector<int> offsets;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // An empty text gives just {0}, so its length, the number of offsets minus one, is 0.
    offsets.push_back(0);
    while (finder.toNextBoundary() != -1)
        offsets.push_back(static_cast<int>(finder.position()));
    if (offsets.back() != text.size())
        offsets.push_back(static_cast<int>(text.size()));
    return offsets;
}

std::int64_t characters(const QString &text)
{
    return static_cast<std::int64_t>(graphemeOffsets(text).size()) - 1;
}

// An optional sign, then ASCII digits.
std::optional<std::int64_t> decimal(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Tested before the multiplication, so the value stays at or below 10'000'000'009 and
        // cannot overflow 64 bits.
        if (value > 1'000'000'000)
            return std::nullopt; // beyond any chip count
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

} // namespace

QString sourceText(const std::string &text, const std::optional<std::vector<AssistantSegment>> &segments,
                   std::vector<AssistantEntityChip> &chips)
{
    chips.clear();
    // Without segments chips stays empty, which makes makeRun copy the text without looking for
    // placeholders.
    if (!segments)
        return QString::fromStdString(text);
    QString source;
    for (const AssistantSegment &segment : *segments) {
        if (const auto *piece = std::get_if<std::string>(&segment)) {
            QString part = QString::fromStdString(*piece);
            // Markers already in a text piece are removed, so that only the placeholders added
            // below can name a chip.
            part.remove(kOpen);
            part.remove(kClose);
            source += part;
        } else {
            // The size is read before push_back, so it is the index the chip is about to get.
            source += kOpen + QString::number(chips.size()) + kClose;
            chips.push_back(std::get<AssistantEntityChip>(segment));
        }
    }
    return source;
}

QString cleanInline(const QString &text)
{
    // The lazy match pairs an opening marker with the nearest closing one: "**a** and **b**"
    // becomes "a and b". The dot does not match a line feed, so markers that span two joined lines
    // stay.
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    static const QRegularExpression underline(QStringLiteral("__(.+?)__"));
    QString cleaned = text;
    cleaned.replace(bold, QStringLiteral("\\1"));
    cleaned.replace(underline, QStringLiteral("\\1"));
    return trimSpacesAndTabs(cleaned);
}

std::vector<ParsedBlock> parseBlocks(const QString &source)
{
    // Space after the marker is required, so a line starting with "**Total**" or "-5" stays
    // paragraph text.
    static const QRegularExpression bullet(QStringLiteral("\\A\\s*[-\u2022*]\\s+(.*)\\z"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression numbered(QStringLiteral("\\A\\s*\\d+[.)]\\s+(.*)\\z"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    std::vector<ParsedBlock> blocks;
    QStringList pending;
    // Closes the paragraph being gathered as one block with its line breaks kept. It must run
    // before a list item is added, or the paragraph would land after the list.
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        const QString paragraph = cleanInline(pending.join(QLatin1Char('\n')));
        pending.clear();
        if (!paragraph.isEmpty())
            blocks.push_back({false, false, {paragraph}});
    };
    QString text = source;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        std::optional<bool> ordered;
        QRegularExpressionMatch match = bullet.match(line);
        if (match.hasMatch()) {
            ordered = false;
        } else if (match = numbered.match(line); match.hasMatch()) {
            ordered = true;
        }
        if (ordered) {
            flush();
            const QString item = cleanInline(match.captured(1));
            // Blank lines add no block, so items of one kind separated by them still share a list.
            // A change from bullets to numbers starts a new one.
            if (!blocks.empty() && blocks.back().isList && blocks.back().ordered == *ordered)
                blocks.back().texts.push_back(item);
            else
                blocks.push_back({true, *ordered, {item}});
            continue;
        }
        const QString trimmed = trimSpacesAndTabs(line);
        if (trimmed.isEmpty()) {
            flush();
        } else if (pending.isEmpty() && !line.isEmpty() && line[0].isSpace() && !blocks.empty() && blocks.back().isList) {
            // An indented line after a list item continues that item. The joined text is cleaned
            // again, so emphasis opened on the item's line can close on this one.
            QString &last = blocks.back().texts.back();
            last = cleanInline(last + QLatin1Char(' ') + trimmed);
        } else {
            pending.append(trimmed);
        }
    }
    flush();
    return blocks;
}

Run makeRun(const QString &text, std::int64_t start, const std::vector<AssistantEntityChip> &chips)
{
    Run run;
    run.start = start;
    if (chips.empty() || !text.contains(kOpen)) {
        run.text = text;
        run.offsets = graphemeOffsets(text);
        return run;
    }
    qsizetype i = 0;
    // Counts from the start of this run, so chip spans are relative to the run and not to the
    // whole reply.
    std::int64_t position = 0;
    const auto copy = [&](const QString &part) {
        run.text += part;
        position += characters(part);
    };
    while (i < text.size()) {
        const qsizetype open = text.indexOf(kOpen, i);
        if (open < 0) {
            copy(text.mid(i));
            break;
        }
        copy(text.mid(i, open - i));
        const qsizetype close = text.indexOf(kClose, open + 1);
        if (close < 0) {
            // An opening marker without a closing one is dropped and the rest of the text kept.
            copy(text.mid(open + 1));
            break;
        }
        i = close + 1;
        // A placeholder whose index cannot be read or is out of range vanishes; i already stands
        // past it, so the loop goes on.
        const std::optional<std::int64_t> index = decimal(QStringView(text).mid(open + 1, close - open - 1));
        if (!index || *index < 0 || *index >= static_cast<std::int64_t>(chips.size()))
            continue;
        const AssistantEntityChip &chip = chips[static_cast<std::size_t>(*index)];
        ChipSpan span;
        span.index = static_cast<int>(*index);
        span.begin = position;
        QString shown(kNarrowSpace);
        // For a category "Food" without an emoji at position 10, the narrow space is at 10, the
        // dot at 11, a space at 12 and the label at 13 to 16. That gives linkBegin 13, linkEnd 17
        // and end 18. An emoji, unlike the dot, is part of the link, which then begins at 11.
        std::int64_t linkBegin = position + 1;
        if (chip.entity == "category") {
            const QString emoji = chip.emoji ? QString::fromStdString(*chip.emoji).trimmed() : QString();
            if (!emoji.isEmpty()) {
                shown += emoji + QLatin1Char(' ');
            } else {
                shown += kDot + QLatin1Char(' ');
                span.dot = position + 1;
                linkBegin = position + 3;
            }
        }
        shown += QString::fromStdString(chip.label);
        const std::int64_t labelEnd = position + characters(shown);
        shown += kNarrowSpace;
        span.end = position + characters(shown);
        span.linkBegin = linkBegin;
        // The maximum keeps the link range from ending before it begins.
        span.linkEnd = std::max(labelEnd, linkBegin);
        if (chip.color) {
            const QColor color(QString::fromStdString(*chip.color));
            if (color.isValid())
                span.dotColor = color;
        }
        copy(shown);
        run.chips.push_back(span);
    }
    run.offsets = graphemeOffsets(run.text);
    return run;
}

ReplyLayout layoutReply(const std::string &text, const std::optional<std::vector<AssistantSegment>> &segments)
{
    ReplyLayout layout;
    const QString source = sourceText(text, segments, layout.chips);
    std::int64_t position = 0;
    for (const ParsedBlock &parsed : parseBlocks(source)) {
        Block block{parsed.isList, parsed.ordered, {}};
        for (const QString &piece : parsed.texts) {
            block.runs.push_back(makeRun(piece, position, layout.chips));
            // Runs follow each other without gaps, as block breaks take no position: runs of 12
            // and 8 characters start at 0 and 12 and give a count of 20.
            position += block.runs.back().length();
        }
        layout.blocks.push_back(std::move(block));
    }
    layout.characterCount = position;
    return layout;
}

QUrl chipLink(int index)
{
    return QUrl(kScheme + QStringLiteral("://chip/") + QString::number(index));
}

std::optional<QString> chipPath(const QUrl &link, const std::vector<AssistantEntityChip> &chips)
{
    // Only the reply's own chip links open, and only to the in-app path the chip names.
    if (!link.isValid() || link.scheme() != kScheme)
        return std::nullopt;
    // The index is the last path segment, where chipLink puts it.
    const QString last = link.path().section(QLatin1Char('/'), -1);
    const std::optional<std::int64_t> index = decimal(last);
    if (!index || *index < 0 || *index >= static_cast<std::int64_t>(chips.size()))
        return std::nullopt;
    return QString::fromStdString(chips[static_cast<std::size_t>(*index)].path);
}

double revealDuration(std::int64_t characterCount)
{
    // The pace is 380 characters a second within limits: 100 characters take 0.5 seconds, 570 take
    // 1.5 and 2000 take 2.4.
    return std::clamp(static_cast<double>(characterCount) / 380.0, 0.5, 2.4);
}

std::optional<std::int64_t> revealFront(double elapsedSeconds, std::int64_t characterCount)
{
    const double p = std::min(std::max(elapsedSeconds, 0.0) / revealDuration(characterCount), 1.0);
    if (p >= 1)
        return std::nullopt;
    // The front must travel kFadeBand past the end for the last character to become opaque. It
    // starts fast and slows down: with 570 characters at 0.75 seconds, p is 0.5, the eased share
    // is about 0.646, and the front stands at 380 of 588.
    const double total = static_cast<double>(characterCount + kFadeBand);
    return static_cast<std::int64_t>((1 - std::pow(1 - p, 1.5)) * total);
}

double revealAlpha(std::int64_t shown, std::int64_t position)
{
    // With the front at 40, position 40 and later ones are invisible, 31 is half opaque, and 22
    // and earlier ones are fully opaque.
    return std::clamp(static_cast<double>(shown - position) / static_cast<double>(kFadeBand), 0.0, 1.0);
}

} // namespace fenlark::assistant::reply
