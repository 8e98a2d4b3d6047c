#pragma once

#include "features/assistant/rules/ReplyTextLayout.h"

#include <QMetaType>

#include <memory>

namespace fenlark::assistant {

// A reply made ready to draw, shared by the row that holds it and the text that draws it;
// rows compare it by what it shows.
struct AssistantReplyContent
{
    std::shared_ptr<const reply::ReplyLayout> layout;
    bool muted = false;

    bool operator==(const AssistantReplyContent &other) const
    {
        return muted == other.muted && (layout == other.layout || (layout && other.layout && sameText(*layout, *other.layout)));
    }

private:
    static bool sameText(const reply::ReplyLayout &a, const reply::ReplyLayout &b)
    {
        return a.characterCount == b.characterCount && a.blocks == b.blocks;
    }
};

} // namespace fenlark::assistant

Q_DECLARE_METATYPE(fenlark::assistant::AssistantReplyContent)
