/*
 * Works out the thinking indicator from one stored time: setSeconds() keeps it and signals, and
 * the dots and shimmer are computed afresh from it on each read.
 */
#include "features/assistant/page/AssistantThinkingMotion.h"

#include "features/assistant/rules/ThinkingMotion.h"

namespace fenlark::assistant {

void AssistantThinkingMotion::setSeconds(double seconds)
{
    if (seconds == m_seconds)
        return;
    m_seconds = seconds;
    Q_EMIT changed();
}

QVariantList AssistantThinkingMotion::dots() const
{
    QVariantList out;
    for (const thinking::Dot &dot : thinking::kDots) {
        const thinking::DotFrame frame = thinking::dotAt(dot, m_seconds);
        // The size is fixed per dot; scale, opacity and position come from its frame at this time.
        out.append(QVariant::fromValue(AssistantThinkingDot{dot.size, frame.scale, frame.opacity, frame.x, frame.y}));
    }
    return out;
}

double AssistantThinkingMotion::shimmerStart() const
{
    return thinking::shimmerStart(m_seconds);
}

double AssistantThinkingMotion::cycle() const
{
    return thinking::cycleSeconds();
}

} // namespace fenlark::assistant
