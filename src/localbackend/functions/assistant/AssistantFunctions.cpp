#include "localbackend/functions/assistant/AssistantFunctions.h"

namespace fenlark::localbackend {

void registerAssistantFunctions(FunctionTable &t)
{
    registerChatFunctions(t);
    registerPersonalFunctions(t);
}

} // namespace fenlark::localbackend
