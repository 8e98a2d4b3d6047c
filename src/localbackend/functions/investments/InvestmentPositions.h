#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace fenlark::localbackend {

struct CallContext;

namespace investments {

// One stored position priced at the latest close on or before its day.
struct PricedPosition {
    QString id;
    QString accountId;
    QString securityId;
    QJsonObject security;
    double quantity = 0;
    std::optional<double> price;
    QString priceAsOf; // "" without a close
    qint64 cents = 0;  // quantity × price, rounded once; 0 unpriced
    std::optional<qint64> costCents;
};

// A security's label key: its ticker, else its name (positions of one security in several
// accounts, and securities the bank names twice, combine under it).
QString securityKey(const QJsonObject &security);
// The caller's active investment accounts (another member's private ones left out).
QList<QJsonObject> investmentAccounts(const CallContext &ctx);
// The household's securities by id.
QHash<QString, QJsonObject> securities(const CallContext &ctx);
// Each security's newest close, by security id.
struct Close {
    QString day;
    double close = 0;
};
QHash<QString, Close> newestCloses(const CallContext &ctx, const QHash<QString, QJsonObject> &securities);
// The positions the caller sees, by account, in id order: read at once, as one read of the
// household's positions costs less than one per account.
QHash<QString, QList<QJsonObject>> positionsByAccount(const CallContext &ctx);
// `positions` (of one account) priced on `day` ("yyyy-MM-dd"): at the newest close when it is no
// later, else at the latest one on or before the day. A position the bank priced up to a day of
// its own ("pricedThrough") takes no close after it.
std::vector<PricedPosition> pricedPositions(const CallContext &ctx, const QList<QJsonObject> &positions, const QString &day,
                                            const QHash<QString, QJsonObject> &securities, const QHash<QString, Close> &newest);
// Amounts in whole cents: non-finite and absurd values count 0.
qint64 centsOf(double amount);
// Whether prices of `priceDay` are out of date on `today`: more than 8 days, or 4 weekdays after it.
bool isStalePriceDay(const QString &priceDay, const QString &today);
// The holdings status of an investment account: "manual" for one kept by hand, else what its
// bank link last said of it ("needs_consent" until the link shares holdings).
QString holdingsStatus(const QJsonObject &account);

} // namespace investments

} // namespace fenlark::localbackend
