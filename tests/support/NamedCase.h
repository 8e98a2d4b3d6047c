#pragma once

#include <ostream>
#include <string>

namespace fenlark::testing {

// The base of a parameterised test's case: its `name` names the test instance (pass CaseName{}
// to INSTANTIATE_TEST_SUITE_P) and is what a failure prints for the parameter.
struct NamedCase
{
    const char *name = "";

    friend std::ostream &operator<<(std::ostream &out, const NamedCase &c) { return out << c.name; }
};

struct CaseName
{
    template <typename Info>
    std::string operator()(const Info &info) const
    {
        return info.param.name;
    }
};

} // namespace fenlark::testing
