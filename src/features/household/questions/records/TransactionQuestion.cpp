/*
 * Turns a question's optional UTF-8 texts into trimmed strings, so that callers meet absent and
 * blank text as the same empty optional.
 */
#include "features/household/questions/records/TransactionQuestion.h"

namespace fenlark::household::questions {

namespace {

std::optional<QString> trimmed(const std::optional<records::Text> &text)
{
    if (!text)
        return std::nullopt;
    QString out = QString::fromUtf8(text->data(), qsizetype(text->size())).trimmed();
    // " ok " comes back as "ok"; three spaces come back as none.
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

} // namespace

std::optional<QString> TransactionQuestion::trimmedNote() const { return trimmed(note); }

std::optional<QString> TransactionQuestion::trimmedAnswer() const { return trimmed(answer); }

} // namespace fenlark::household::questions
