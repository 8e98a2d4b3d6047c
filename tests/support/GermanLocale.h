#pragma once

#include <QLocale>

#include <unicode/locid.h>

namespace fenlark::testing {

// A German user for the length of a scope: Qt's and ICU's default locales, put back afterwards.
class GermanLocale
{
public:
    GermanLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("de_DE"), status);
    }
    ~GermanLocale()
    {
        QLocale::setDefault(m_qt);
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(m_icu, status);
    }
    GermanLocale(const GermanLocale &) = delete;
    GermanLocale &operator=(const GermanLocale &) = delete;

private:
    QLocale m_qt;
    icu::Locale m_icu = icu::Locale::getDefault();
};

} // namespace fenlark::testing
