/*
 * Passes the one function table to the assistant's four registration functions, in turn.
 */
#include "localbackend/functions/assistant/AssistantFunctions.h"

namespace fenlark::localbackend {

void registerAssistantFunctions(FunctionTable &t)
{
    registerChatFunctions(t);
    registerPersonalFunctions(t);
    registerSendFunction(t);
    registerProposalFunctions(t);
}

} // namespace fenlark::localbackend
