#include "shell/EquatableToken.h"

namespace fenlark::shell {

bool EquatableToken::equal(const QVariant &first, const QVariant &second)
{
    if (!isToken(first) || !isToken(second))
        return false;
    // QVariant would compare across numeric types and texts; a token is its type too.
    if (first.metaType() != second.metaType())
        return false;
    return first == second;
}

} // namespace fenlark::shell
