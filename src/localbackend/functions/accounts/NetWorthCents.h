#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fenlark::localbackend {

struct DocumentQuery;
class LocalDocumentStore;

// What each account's transactions come to between the days of `ends` (a rising list of
// "yyyy-MM-dd" keys), in whole cents, from the kept sums alone: slot 0 holds everything through
// the first end, slot k the days after end k-1 through end k; what has no day or comes after the
// last end is in none. Row i of the answer (`ends.size()` slots) is the account `accounts` maps to
// i; accounts it does not name are passed over. No answer when an amount of a named account is
// not whole cents (only its documents round it) or an end is not a day.
std::optional<std::vector<qint64>> centsBetweenEnds(const LocalDocumentStore &store, const DocumentQuery &transactions,
                                                    const QHash<QString, std::size_t> &accounts, std::size_t accountCount,
                                                    const QStringList &ends);

} // namespace fenlark::localbackend
