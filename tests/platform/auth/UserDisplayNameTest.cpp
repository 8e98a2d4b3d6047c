/*
 * Runs a table of names and e-mail addresses through the function that picks the name to show:
 * trimmed first and last name, else the address exactly as given, else a fixed fallback.
 */
#include "platform/auth/UserDisplayName.h"

#include <gtest/gtest.h>

using fenlark::auth::userDisplayName;
using fenlark::auth::AuthUser;

namespace {

struct NameCase
{
    const char *first;
    const char *last;
    const char *email;
    const char *expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NameCase; without it, failures print the parameter as raw bytes.
void PrintTo(const NameCase &c, std::ostream *os) { *os << '"' << c.first << "\" \"" << c.last << '"'; }

class DisplayNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(DisplayNames, NamesThenEmailThenFallback)
{
    const NameCase &c = GetParam();
    const AuthUser user{QStringLiteral("u1"), QString::fromUtf8(c.first), QString::fromUtf8(c.last), QString::fromUtf8(c.email)};
    EXPECT_EQ(userDisplayName(user), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Names, DisplayNames,
                         ::testing::Values(NameCase{"  Robin ", "Lee ", "r@example.com", "Robin Lee"},
                                           NameCase{"   ", "Lee", "r@example.com", "Lee"},
                                           NameCase{"Robin", "", "", "Robin"},
                                           NameCase{" ", "\n", " r@example.com", " r@example.com"},
                                           NameCase{"", "", "", "Fenlark User"}));

} // namespace
