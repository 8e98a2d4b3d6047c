#include <gtest/gtest.h>

#include <QLocale>

#include <unicode/locid.h>

namespace {

// Money and date texts checked as a US English user sees them; the shared formatters take the
// locale on first use, so it is set before any test runs.
class UsEnglishLocale : public ::testing::Environment
{
public:
    void SetUp() override
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

[[maybe_unused]] const auto *const environment = ::testing::AddGlobalTestEnvironment(new UsEnglishLocale);

} // namespace
