#pragma once

#include <QDateTime>

namespace fenlark::testing {

// The moment a test program's run is pinned to: FENLARK_TEST_NOW (ISO 8601, local time, such as
// "2026-12-31T23:40"), else a fixed ordinary weekday in mid-month. CTest runs the programs whose
// figures depend on the date again at other moments by setting it.
QDateTime testNow();

// False, with the reason, when FENLARK_TEST_NOW is set but is not a moment.
bool testNowIsValid(QString *reason);

} // namespace fenlark::testing
