/*
 * Turns a laid-out reply into formatted text in a QTextDocument and plays its reveal. A changed
 * target, content, colour or font queues one deferred write, which rebuilds the whole document and
 * fills tables of characters, list markers and chips. The reveal works from those tables: start
 * begins the timing, advance moves m_front forward and restyles what that touched, and finish
 * clears the front and shows the rest. A set m_front means a reveal is waiting or running. The
 * tables hold document positions, so an edit made elsewhere would put them out of step.
 */
#include "features/assistant/page/AssistantReplyDocument.h"

#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>

namespace fenlark::assistant {

namespace {
// Bottom margins: the larger closes a block, the smaller separates the items inside it.
constexpr qreal kBlockSpacing = 10;
constexpr qreal kItemSpacing = 6;
// A fixed distance added between lines, because the block format uses LineDistanceHeight and not a
// proportional height.
constexpr qreal kLineSpacing = 3;
constexpr qreal kDotPointSize = 9;
// A factor on the accent colour's own alpha: an opaque accent at half reveal gives 0.12 * 0.5 =
// 0.06.
constexpr qreal kChipBackground = 0.12;
} // namespace

AssistantReplyDocument::AssistantReplyDocument(QObject *parent)
    : QObject(parent)
{
}

AssistantReplyDocument::~AssistantReplyDocument() = default;

void AssistantReplyDocument::setTarget(QQuickTextDocument *target)
{
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
    scheduleWrite();
}

void AssistantReplyDocument::setContent(const QVariant &content)
{
    // A variant that holds no reply content yields a default one without a layout, and the next
    // write then leaves the document empty.
    const auto value = content.value<AssistantReplyContent>();
    if (value == m_content)
        return;
    m_content = value;
    Q_EMIT contentChanged();
    scheduleWrite();
}

void AssistantReplyDocument::setReveals(bool reveals)
{
    if (m_reveals == reveals)
        return;
    // No write is queued here. The next write and start read the flag, so it has to be set before
    // the reply is written for the text to begin hidden.
    m_reveals = reveals;
    Q_EMIT revealsChanged();
    // A reply that stops revealing mid-way shows in full.
    if (!reveals && m_front)
        finish();
}

void AssistantReplyDocument::setTextColor(const QColor &color)
{
    if (m_textColor == color)
        return;
    m_textColor = color;
    Q_EMIT styleChanged();
    scheduleWrite();
}

void AssistantReplyDocument::setMutedColor(const QColor &color)
{
    if (m_mutedColor == color)
        return;
    m_mutedColor = color;
    Q_EMIT styleChanged();
    scheduleWrite();
}

void AssistantReplyDocument::setAccentColor(const QColor &color)
{
    if (m_accentColor == color)
        return;
    m_accentColor = color;
    Q_EMIT styleChanged();
    scheduleWrite();
}

void AssistantReplyDocument::setFont(const QFont &font)
{
    if (m_font == font)
        return;
    m_font = font;
    Q_EMIT styleChanged();
    scheduleWrite();
}

// The target's document wins; without a target, restyling goes to whatever document writeInto last
// filled. Both are held by QPointer, so the result can be null and callers check it.
QTextDocument *AssistantReplyDocument::document() const
{
    if (m_target)
        return m_target->textDocument();
    return m_written;
}

void AssistantReplyDocument::scheduleWrite()
{
    // After the TextEdit has finished setting itself up, and once for a burst of changes.
    if (m_writePending)
        return;
    // The call is queued with this object as its context, so it is dropped if the object goes
    // first. The flag is lowered before write runs, so a change made during the write queues
    // another.
    m_writePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_writePending = false;
            write();
        },
        Qt::QueuedConnection);
}

void AssistantReplyDocument::write()
{
    if (QTextDocument *doc = document())
        writeInto(*doc);
}

// Builds the complete format of one character from its glyph, the current style and an opacity
// from 0 to 1. styleRange replaces the old format with it, so font, colour, chip background and
// link must all be set here each time.
QTextCharFormat AssistantReplyDocument::formatFor(const Glyph &glyph, double alpha) const
{
    QTextCharFormat format;
    QFont font = m_font;
    const ChipPlace *chip = glyph.chip >= 0 ? &m_chips[static_cast<std::size_t>(glyph.chip)] : nullptr;
    if (chip)
        font.setWeight(QFont::DemiBold);
    if (glyph.dot)
        font.setPointSizeF(kDotPointSize);
    format.setFont(font);
    if (glyph.dot)
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    // A hidden character gets neither background nor link, so a chip does not show or open early.
    // Its font is already set, so it takes up its room from the start.
    if (alpha <= 0) {
        format.setForeground(QColor(Qt::transparent));
        return format;
    }
    QColor colour = m_content.muted ? m_mutedColor : m_textColor;
    // Chip text takes the accent colour even in a muted reply; the dot uses its own colour, or the
    // muted one if it has none.
    if (chip) {
        colour = glyph.dot ? chip->span->dotColor.value_or(m_mutedColor) : m_accentColor;
        QColor background = m_accentColor;
        background.setAlphaF(static_cast<float>(kChipBackground * alpha * m_accentColor.alphaF()));
        format.setBackground(background);
        if (chip->linked && glyph.inLink) {
            format.setAnchor(true);
            format.setAnchorHref(reply::chipLink(chip->span->index).toString());
        }
    }
    // Multiplying keeps a translucent colour translucent: alpha 0.8 at half reveal becomes 0.4.
    colour.setAlphaF(static_cast<float>(colour.alphaF() * alpha));
    format.setForeground(colour);
    return format;
}

// Rebuilds the document and its tables from scratch. Character k of a run must land at
// m_glyphs[run.start + k], so the layout has to number its runs from 0, without gaps, in block
// order.
void AssistantReplyDocument::writeInto(QTextDocument &document)
{
    m_written = &document;
    document.clear();
    m_glyphs.clear();
    m_markers.clear();
    m_chips.clear();
    if (!m_content.layout)
        return;
    const reply::ReplyLayout &layout = *m_content.layout;
    // A reply still to reveal is written invisible: the reveal shows it.
    const bool hidden = m_reveals && (!m_started || m_front);
    // Only a write before start puts the front at 0. Once a reveal has ended the front stays
    // empty, and later writes show the text in full.
    if (m_reveals && !m_started)
        m_front = 0;
    // How far a hidden reply is shown; a hidden reply always has a front (set just above).
    const std::int64_t shown = hidden ? m_front.value_or(0) : 0;
    QTextCursor cursor(&document);
    bool first = true;
    for (const reply::Block &block : layout.blocks) {
        for (std::size_t item = 0; item < block.runs.size(); ++item) {
            const reply::Run &run = block.runs[item];
            QTextBlockFormat blockFormat;
            blockFormat.setLineHeight(kLineSpacing, QTextBlockFormat::LineDistanceHeight);
            const bool lastOfBlock = item + 1 == block.runs.size();
            blockFormat.setBottomMargin(lastOfBlock ? kBlockSpacing : kItemSpacing);
            // A cleared document still holds one empty block, so the first item formats that one;
            // inserting there would leave a blank line on top.
            if (first)
                cursor.setBlockFormat(blockFormat);
            else
                cursor.insertBlock(blockFormat);
            first = false;
            if (block.isList) {
                const QString marker = block.ordered ? QString::number(item + 1) + QStringLiteral(".\u2002") : QStringLiteral("\u2022\u2002");
                QTextCharFormat markerFormat;
                markerFormat.setFont(m_font);
                QColor colour = m_mutedColor;
                colour.setAlphaF(static_cast<float>(colour.alphaF() * (hidden ? reply::revealAlpha(shown, run.start) : 1.0)));
                markerFormat.setForeground(colour);
                // A marker is no character of the reply and has no glyph, so its place is kept
                // separately, read before the insertion moves the cursor.
                m_markers.push_back({cursor.position(), static_cast<int>(marker.size()), run.start});
                cursor.insertText(marker, markerFormat);
            }
            const int runDocStart = cursor.position();
            const std::size_t firstChip = m_chips.size();
            // These entries point into the layout, so they are valid only while it lives.
            // firstChip limits the lookup below to this run's own chips.
            for (const reply::ChipSpan &span : run.chips)
                m_chips.push_back({&span, run.start, runDocStart, &run, !hidden});
            for (std::int64_t k = 0; k < run.length(); ++k) {
                Glyph glyph;
                // The offsets hold one entry more than the run has characters. With offsets 0, 1,
                // 3 the second character starts at 1 and is two QString units long.
                glyph.position = runDocStart + run.offsets[static_cast<std::size_t>(k)];
                glyph.length = run.offsets[static_cast<std::size_t>(k + 1)] - run.offsets[static_cast<std::size_t>(k)];
                glyph.global = run.start + k;
                for (std::size_t c = firstChip; c < m_chips.size(); ++c) {
                    const reply::ChipSpan &span = *m_chips[c].span;
                    if (k >= span.begin && k < span.end) {
                        glyph.chip = static_cast<int>(c);
                        glyph.dot = span.dot == k;
                        glyph.inLink = k >= span.linkBegin && k < span.linkEnd;
                        break;
                    }
                }
                m_glyphs.push_back(glyph);
            }
            // Runs of characters with one format go in as one piece of plain text.
            std::int64_t k = 0;
            // A run of 10 characters with a chip over 3 to 6, its dot at 3 and its link from 4,
            // goes in as four pieces: 0-2, 3, 4-6 and 7-9.
            while (k < run.length()) {
                const Glyph &head = m_glyphs[static_cast<std::size_t>(run.start + k)];
                std::int64_t end = k + 1;
                while (end < run.length()) {
                    const Glyph &next = m_glyphs[static_cast<std::size_t>(run.start + end)];
                    if (next.chip != head.chip || next.dot != head.dot || next.inLink != head.inLink)
                        break;
                    ++end;
                }
                const int from = run.offsets[static_cast<std::size_t>(k)];
                const int to = run.offsets[static_cast<std::size_t>(end)];
                cursor.insertText(run.text.mid(from, to - from), formatFor(head, hidden ? 0.0 : 1.0));
                k = end;
            }
        }
    }
    m_styledTo = 0;
}

// Restyles the characters from `from` up to but not including `to`, counted over the whole reply.
// Both ends are clamped to the table, so callers may pass a negative start. Without `shown`, the
// range becomes fully opaque.
void AssistantReplyDocument::styleRange(QTextDocument &document, std::int64_t from, std::int64_t to,
                                           std::optional<std::int64_t> shown)
{
    from = std::max<std::int64_t>(from, 0);
    to = std::min<std::int64_t>(to, static_cast<std::int64_t>(m_glyphs.size()));
    QTextCursor cursor(&document);
    std::int64_t g = from;
    while (g < to) {
        const Glyph &head = m_glyphs[static_cast<std::size_t>(g)];
        const double alpha = shown ? reply::revealAlpha(*shown, head.global) : 1.0;
        std::int64_t end = g + 1;
        // Characters fully shown, or not yet shown, take one format together.
        while (end < to && (alpha >= 1 || alpha <= 0)) {
            // The position check stops a piece where a block break or list marker lies between two
            // runs; otherwise the selection would cover the marker and give it the text's format.
            const Glyph &next = m_glyphs[static_cast<std::size_t>(end)];
            const double nextAlpha = shown ? reply::revealAlpha(*shown, next.global) : 1.0;
            if (next.chip != head.chip || next.dot != head.dot || next.inLink != head.inLink || nextAlpha != alpha
                || next.position != m_glyphs[static_cast<std::size_t>(end - 1)].position + m_glyphs[static_cast<std::size_t>(end - 1)].length)
                break;
            ++end;
        }
        const Glyph &last = m_glyphs[static_cast<std::size_t>(end - 1)];
        cursor.setPosition(head.position);
        cursor.setPosition(last.position + last.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(formatFor(head, alpha));
        g = end;
    }
}

void AssistantReplyDocument::styleMarkers(QTextDocument &document, std::int64_t from, std::int64_t to,
                                             std::optional<std::int64_t> shown)
{
    QTextCursor cursor(&document);
    // A marker fades together with the first character of its item, so that character decides
    // whether it is in range.
    for (const Marker &marker : m_markers) {
        if (marker.start < from || marker.start >= to)
            continue;
        QTextCharFormat format;
        format.setFont(m_font);
        QColor colour = m_mutedColor;
        colour.setAlphaF(static_cast<float>(colour.alphaF() * (shown ? reply::revealAlpha(*shown, marker.start) : 1.0)));
        format.setForeground(colour);
        cursor.setPosition(marker.position);
        cursor.setPosition(marker.position + marker.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

void AssistantReplyDocument::linkChips(QTextDocument &document, std::optional<std::int64_t> shown)
{
    for (std::size_t c = 0; c < m_chips.size(); ++c) {
        ChipPlace &chip = m_chips[c];
        // Spans count from the run's start. For a run starting at 100 and a chip ending at 12, the
        // link appears once the front reaches 112 + kFadeBand.
        const std::int64_t end = chip.runStart + chip.span->end;
        // Only a chip fully on screen opens.
        if (chip.linked || (shown && *shown - reply::kFadeBand < end))
            continue;
        // Set before restyling, because formatFor reads it to decide on the anchor. It also keeps
        // later frames from linking the chip again.
        chip.linked = true;
        styleRange(document, chip.runStart + chip.span->linkBegin, chip.runStart + chip.span->linkEnd, std::nullopt);
    }
}

void AssistantReplyDocument::start(bool reduceMotion)
{
    // The front comes from writeInto, so a write has to come before start for anything to play.
    // Without a front, revealed is sent at once; a second call during a reveal changes nothing.
    if (m_started || !m_reveals || !m_front) {
        m_started = true;
        if (!m_front)
            Q_EMIT revealed();
        return;
    }
    m_started = true;
    if (reduceMotion) {
        finish();
        return;
    }
    // The built-in timer starts here, so time spent waiting after the write does not count towards
    // the reveal.
    m_elapsed.start();
    Q_EMIT revealingChanged();
}

bool AssistantReplyDocument::advance()
{
    if (!m_front)
        return false;
    const double elapsed = m_clock ? m_clock() : static_cast<double>(m_elapsed.nsecsElapsed()) / 1e9;
    return advanceTo(elapsed);
}

bool AssistantReplyDocument::advanceTo(double elapsedSeconds)
{
    if (!m_front || !m_content.layout)
        return false;
    const std::optional<std::int64_t> next = reply::revealFront(elapsedSeconds, m_content.layout->characterCount);
    if (!next) {
        finish();
        return false;
    }
    QTextDocument *doc = document();
    const std::int64_t previous = *m_front;
    // The front never moves back, even if a clock passed in does: holding 40 and computing 36
    // leaves it at 40.
    m_front = std::max(previous, *next);
    if (doc) {
        // Only what changed its opacity: the band behind the old front up to the new one, as one
        // edit, so the document lays the block out once for the frame.
        QTextCursor edit(doc);
        edit.beginEditBlock();
        // With the front going from 40 to 46, this covers 40 - kFadeBand up to 45.
        styleRange(*doc, previous - reply::kFadeBand, *m_front, m_front);
        styleMarkers(*doc, previous - reply::kFadeBand, *m_front, m_front);
        linkChips(*doc, m_front);
        edit.endEditBlock();
    }
    return true;
}

void AssistantReplyDocument::finish()
{
    // Copied before the reset, because the old front tells where the restyling has to begin.
    const std::optional<std::int64_t> previous = m_front;
    m_front.reset();
    if (QTextDocument *doc = document(); doc && previous) {
        QTextCursor edit(doc);
        edit.beginEditBlock();
        styleRange(*doc, *previous - reply::kFadeBand, static_cast<std::int64_t>(m_glyphs.size()), std::nullopt);
        styleMarkers(*doc, *previous - reply::kFadeBand, std::numeric_limits<std::int64_t>::max(), std::nullopt);
        linkChips(*doc, std::nullopt);
        edit.endEditBlock();
    }
    // Sent after the front is cleared, so a listener reading isRevealing gets false.
    Q_EMIT revealingChanged();
    Q_EMIT revealed();
}

QString AssistantReplyDocument::chipPath(const QString &link) const
{
    if (!m_content.layout)
        return {};
    return reply::chipPath(QUrl(link), m_content.layout->chips).value_or(QString());
}

} // namespace fenlark::assistant
