/*
 * Keeps a household's choice to count investment money as income, and the flag on transaction rows
 * that carries it. mark sets the flag on a row in memory, while setCounted stores the choice and
 * then brings the existing rows into line. Both rest on applies, so the two paths agree on which
 * rows qualify.
 */
#include "localbackend/functions/ledger/InvestmentIncome.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::investmentIncome {

namespace {

const QString kSettings = u"householdSettings"_s;
const QString kFlag = u"countsAsIncome"_s;
const QString kChoice = u"countInvestmentIncome"_s;

} // namespace

bool isCounted(const LocalDocumentStore &db, const QString &household)
{
    const auto settings = db.select(DocumentQuery::from(kSettings).inHousehold(household));
    // A household with no settings row yet does not count such money.
    return !settings.isEmpty() && settings.first().value(kChoice).toBool();
}

bool applies(const QJsonObject &row)
{
    // An amount that is absent or not a number reads as 0 and does not qualify.
    return row.value(u"type"_s).toString() == u"Investment"_s && row.value(u"amount"_s).toDouble() > 0;
}

void mark(QJsonObject &row, bool counted)
{
    // The flag is also taken off, so a row edited from a gain to a loss does not keep an old one.
    if (counted && applies(row))
        row.insert(kFlag, true);
    else
        row.remove(kFlag);
}

qint64 setCounted(CallContext &ctx, bool counted)
{
    const auto settings = ctx.db.select(DocumentQuery::from(kSettings).inHousehold(ctx.householdId));
    if (settings.isEmpty())
        ctx.db.insert(kSettings, {{u"householdId"_s, ctx.householdId}, {kChoice, counted}});
    else
        ctx.db.patch(kSettings, settings.first().value(u"_id"_s).toString(), {{kChoice, counted}});

    // Every investment account of the household, private ones too: the choice is the
    // household's, and each owner's figures follow it. Their rows are read through the account index.
    const SealedMonths closed = ctx.sealedMonths();
    // Rows left alone, those of closed months among them, are not in this number.
    qint64 changed = 0;
    for (const auto &account : ctx.db.select(DocumentQuery::from(kAccounts).inHousehold(ctx.householdId))) {
        if (account.value(u"type"_s).toString() != u"Investment"_s)
            continue;
        const auto rows = ctx.db.select(DocumentQuery::from(kTransactions).inHousehold(ctx.householdId)
                                            .where(DocumentKey::Account, account.value(u"_id"_s).toString()));
        for (const auto &row : rows) {
            const bool marked = row.value(kFlag).toBool();
            // Only rows whose flag differs from what the choice asks are written. With the choice
            // on, an unmarked purchase of -50 already agrees and is skipped; with it off, a marked
            // dividend of 50 is patched.
            if (marked == (counted && applies(row)) || closed.contains(row))
                continue;
            // Null reads as false through toBool, so a cleared row counts as unmarked on the next
            // run.
            ctx.db.patch(kTransactions, row.value(u"_id"_s).toString(), {{kFlag, marked ? QJsonValue(QJsonValue::Null) : QJsonValue(true)}});
            ++changed;
        }
    }
    return changed;
}

} // namespace fenlark::localbackend::investmentIncome
