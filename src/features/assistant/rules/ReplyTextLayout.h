#pragma once

#include "features/assistant/records/AssistantReplyParts.h"

#include <QColor>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

namespace fenlark::assistant::reply {

// Positions and counts are in user-perceived characters (grapheme clusters).

// A paragraph, or a bulleted or numbered list, as the reply's text marks them.
struct ParsedBlock
{
    bool isList = false;
    bool ordered = false;
    // The paragraph's text, or one text per item.
    std::vector<QString> texts;
    bool operator==(const ParsedBlock &) const = default;
};

// A chip as a run shows it: its half-open range (the narrow spaces included), the part that
// links, and the dot of a category without an emoji.
struct ChipSpan
{
    int index = 0;
    std::int64_t begin = 0;
    std::int64_t end = 0;
    std::int64_t linkBegin = 0;
    std::int64_t linkEnd = 0;
    std::optional<std::int64_t> dot;
    std::optional<QColor> dotColor;
    bool operator==(const ChipSpan &) const = default;
};

// One paragraph or list item with the chips written into it.
struct Run
{
    QString text;
    // Where the run starts in the whole reply.
    std::int64_t start = 0;
    std::vector<ChipSpan> chips;
    // The UTF-16 offset of each character of `text`, and its end last.
    std::vector<int> offsets;

    std::int64_t length() const { return static_cast<std::int64_t>(offsets.size()) - 1; }
    bool operator==(const Run &) const = default;
};

struct Block
{
    bool isList = false;
    bool ordered = false;
    std::vector<Run> runs;
    bool operator==(const Block &) const = default;
};

// A reply made ready to draw: built once, then only styled.
struct ReplyLayout
{
    std::vector<Block> blocks;
    std::int64_t characterCount = 0;
    std::vector<AssistantEntityChip> chips;
};

// The text the blocks are read from: `text`, or the segments with each chip as a placeholder.
QString sourceText(const std::string &text, const std::optional<std::vector<AssistantSegment>> &segments,
                   std::vector<AssistantEntityChip> &chips);
std::vector<ParsedBlock> parseBlocks(const QString &source);
// Emphasis markers removed, spaces and tabs trimmed.
QString cleanInline(const QString &text);
// A run of one string from `start`; chips that cannot be read show nothing.
Run makeRun(const QString &text, std::int64_t start, const std::vector<AssistantEntityChip> &chips);
ReplyLayout layoutReply(const std::string &text, const std::optional<std::vector<AssistantSegment>> &segments);

// The link a chip carries, and the path of the chip a link names; none for any other link.
QUrl chipLink(int index);
std::optional<QString> chipPath(const QUrl &link, const std::vector<AssistantEntityChip> &chips);

// The reveal: its front runs this many characters past what is fully shown.
inline constexpr std::int64_t kFadeBand = 18;
// How long a reveal of `characterCount` characters takes, in seconds.
double revealDuration(std::int64_t characterCount);
// The front after `elapsedSeconds` on a monotonic clock; none once the reveal is over.
std::optional<std::int64_t> revealFront(double elapsedSeconds, std::int64_t characterCount);
// The opacity of the character at `position` while the front stands at `shown`.
double revealAlpha(std::int64_t shown, std::int64_t position);

} // namespace fenlark::assistant::reply
