#include "features/assistant/exports/IntelligenceAssistant.h"

namespace fenlark::assistant {

IntelligenceAssistant::IntelligenceAssistant(QObject *parent)
    : QObject(parent)
{
}

IntelligenceAssistant::~IntelligenceAssistant() = default;

} // namespace fenlark::assistant
