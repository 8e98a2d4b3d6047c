#pragma once

#include <QVariant>

namespace fenlark::shell {

// Decides whether a page's header actions count as the same as before: a token is a value of any
// comparable type, kept with its type, so 1 and "1" are different tokens.
class EquatableToken
{
public:
    // An invalid variant is no token.
    static bool isToken(const QVariant &value) { return value.isValid() && !value.isNull(); }
    // Equal when the second holds a value of the first's type and the two values are equal.
    static bool equal(const QVariant &first, const QVariant &second);
};

} // namespace fenlark::shell
