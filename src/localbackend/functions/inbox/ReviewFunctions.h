#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The review inbox: counts (transfer suggestions among them), the queue page by page, the second
// look and the review rules, each limited to the caller's household; and a queued row confirmed on its own (category, split, type) or up to 100 at a
// time with their categories, every id the caller's household's (else NOT_FOUND and nothing
// written) and the caller's role one that writes.
void registerReviewFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
