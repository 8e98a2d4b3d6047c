#pragma once

#include <QtGlobal>

namespace fenlark::localbackend {

// Amounts are doubles of currency units. A figure is rounded to the cent one way everywhere: as
// SQLite's round(amount * 100) rounds, half a cent away from zero, so that every figure agrees to
// the cent with plain SQL over the stored rows. A half cent is judged on the amount times 100 as a
// double: 0.125 and 2.675 land on the half and round up, 1.005 lands just below it and rounds down.

// Whole cents of an amount; none for one that is not finite or holds more cents than 64 bits do.
qint64 centsOf(double amount);
// An amount rounded to the cent, never negative zero (which would read "-0"); an amount that is
// not finite is left as it is.
double roundCents(double amount);
// The amount of a whole number of cents.
inline double amountOf(qint64 cents) { return double(cents) / 100.0; }

} // namespace fenlark::localbackend
