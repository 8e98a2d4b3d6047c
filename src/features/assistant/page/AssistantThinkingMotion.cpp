#include "features/assistant/page/IntelligenceThinkingMotion.h"

#include "features/assistant/rules/ThinkingMotion.h"

namespace fenlark::assistant {

void IntelligenceThinkingMotion::setSeconds(double seconds)
{
    if (seconds == m_seconds)
        return;
    m_seconds = seconds;
    Q_EMIT changed();
}

QVariantList IntelligenceThinkingMotion::dots() const
{
    QVariantList out;
    for (const thinking::Dot &dot : thinking::kDots) {
        const thinking::DotFrame frame = thinking::dotAt(dot, m_seconds);
        out.append(QVariant::fromValue(IntelligenceThinkingDot{dot.size, frame.scale, frame.opacity, frame.x, frame.y}));
    }
    return out;
}

double IntelligenceThinkingMotion::shimmerStart() const
{
    return thinking::shimmerStart(m_seconds);
}

double IntelligenceThinkingMotion::cycle() const
{
    return thinking::cycleSeconds();
}

} // namespace fenlark::assistant
