#pragma once

#include "localbackend/store/projections/Projection.h"

#include <QHash>

#include <optional>
#include <vector>

namespace fenlark::localbackend {

class LocalDocumentStore;

// What each investment account's positions were worth at the end of each day (investment_values),
// kept as positions and daily closes are written: a value history costs one row per account and
// day however many positions the account holds. A position's quantity holds from the day the
// bank reported it ("asOf"; none: from the start) and its document keeps the ones it held before
// ("earlier": [{asOf, quantity}]), so each day is worth the quantities it had; they are kept
// beside the values (investment_spans) for the closes that arrive late. A day without a row has
// the value of the row before it. Follows the positions' household, account, security, day and
// quantity (their earlier quantities and "pricedThrough" are read when one of those changes, as
// a bank's report changes them together), and the closes' household, security, day and close.
class InvestmentValues final : public Projection
{
public:
    struct Point {
        qint64 day = 0; // a Julian day number; 0 for a key that names no day
        qint64 cents = 0;
    };
    // The stored values of `account` on the days up to `through` ("yyyy-MM-dd", inclusive),
    // ascending; none when its positions never had a price.
    static std::vector<Point> read(const LocalDocumentStore &store, const QString &household, const QString &account,
                                   const QString &through);
    // What the positions of `account` were worth at the end of `day`: none before their first price.
    static std::optional<qint64> valueOn(const LocalDocumentStore &store, const QString &household, const QString &account,
                                         const QString &day);
    // The same for each of `accounts` that holds positions, in one read: each such account is
    // there, none (no value yet) when its positions had no price by then.
    static QHash<QString, std::optional<qint64>> valuesOn(const LocalDocumentStore &store, const QString &household,
                                                         const std::vector<QString> &accounts, const QString &day);
    // A position's value in whole cents, rounded once: a non-finite or absurd one counts 0.
    static qint64 positionCents(double quantity, double close);

    bool follows(const QString &table) const override;
    KeyColumns columns() const override;
    std::vector<const char *> schema() const override;
    std::vector<const char *> tables() const override;
    std::optional<SqliteError> update(SqliteConnection &db, const DocumentChange &change) override;
    std::optional<SqliteError> rebuild(SqliteConnection &db) override;
};

} // namespace fenlark::localbackend
