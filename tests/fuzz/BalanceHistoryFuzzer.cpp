// Pasted balance histories through the backend's reader: it must never fail, and what it
// accepts must keep its limits.
#include "localbackend/functions/accounts/BalanceHistoryImport.h"

#include <QSet>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Aborts instead of using assert, which disappears when NDEBUG is defined; the abort is what the
// fuzzer sees as a failure.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto rows = fenlark::localbackend::parseBalanceHistory(text);
    if (!rows) {
        check(!rows.error().isEmpty());
        return 0;
    }
    // The limit is measured on the decoded text, not on size: an invalid byte becomes U+FFFD,
    // which takes three bytes in UTF-8.
    check(!rows->empty() && rows->size() <= 120 && text.toUtf8().size() <= 16 * 1024);
    QSet<QDate> dates;
    int line = 0;
    for (const auto &row : *rows) {
        check(row.date.isValid() && !dates.contains(row.date));
        dates.insert(row.date);
        check(std::isfinite(row.amount) && std::abs(row.amount) <= 1e12);
        // Starting from 0, this demands a first line of at least 1 and then strictly rising
        // numbers; gaps are allowed.
        check(row.line > line);
        line = row.line;
    }
    return 0;
}
