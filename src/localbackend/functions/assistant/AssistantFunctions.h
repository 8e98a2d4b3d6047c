#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The assistant: status and unread replies, conversations, settings, reminders and memories.
// Every conversation is its asker's own; replies come from a fixed responder over the
// household's figures, no language model.
void registerAssistantFunctions(FunctionTable &table);
void registerChatFunctions(FunctionTable &table);
void registerPersonalFunctions(FunctionTable &table);
void registerSendFunction(FunctionTable &table);
void registerProposalFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
