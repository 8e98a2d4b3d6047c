#include "localbackend/functions/settings/SettingsFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/debt/HouseholdDebts.h"
#include "localbackend/functions/savings/SavingsGoals.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>
#include <QHash>
#include <QSet>

#include <simdjson.h>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

constexpr int kExportPageSize = 1'000;

// What the backup holds besides the paged tables: the household's own records, as every page
// reads them. Sessions, tokens, devices, members and invitations stay out: they are nobody's data
// to take along, and some hold secrets' digests. A parent's table comes before its children's.
const QStringList kBaseTables{kAccounts,   kAccountValues,      kAccruals,        kBudgets,     kBudgetRolloverPolicies,
                              kCategories, kCategoryGroups,     kDebts,           kDebtPayments, kInvestmentHoldings,
                              kLoanBalanceHistory, kRecurringSeries, kReviewRules, kSavingsGoals, kSavingsContributions,
                              kTags};

const QString kCategoryLines = u"transactionCategoryLines"_s;

// Every row goes out as it is kept, so that a backup holds what the store does, with the few
// figures the file shows besides.
QJsonArray documentList(const QList<QJsonObject> &docs)
{
    QJsonArray out;
    for (const auto &d : docs)
        out.append(d);
    return out;
}
const QString kBankRevisions = u"bankTransactionRevisions"_s;

// A goal's contributions and a debt's payments go with their parent: those of a goal or debt on
// another member's private account stay out with it.
const QHash<QString, std::pair<QString, QString>> kChildTables{{kSavingsContributions, {u"goalId"_s, kSavingsGoals}},
                                                              {kDebtPayments, {u"debtId"_s, kDebts}}};

// The figures the file shows beside the kept fields, each as the app's pages show it: an
// account's balance, what a goal holds, what a debt owes, and a contribution's goal under the
// name the file gives it.
void addFigures(const CallContext &ctx, const QString &table, QList<QJsonObject> &docs)
{
    if (table == kAccounts) {
        const auto balances = accountBalances(ctx, docs);
        for (auto &a : docs)
            a.insert(u"currentBalance"_s, roundCents(balances.value(savings::docId(a))));
    } else if (table == kSavingsGoals) {
        const auto progress = savings::progressOf(ctx, docs);
        for (auto &g : docs)
            g.insert(u"currentAmount"_s, progress.value(savings::docId(g)).current);
    } else if (table == kDebts) {
        // A debt on an account owes what the account does; the stored figure may lag behind it.
        const auto withAccounts = debts::withAccounts(ctx, docs);
        for (qsizetype i = 0; i < docs.size(); ++i)
            docs[i].insert(u"currentBalance"_s, withAccounts[i].value(u"currentBalance"_s));
    } else if (table == kSavingsContributions) {
        for (auto &c : docs)
            c.insert(u"savingsGoalId"_s, c.value(u"goalId"_s));
    }
}

FunctionResult exportUserDataBase(CallContext &ctx, const QJsonObject &)
{
    QJsonObject out;
    for (const QString &table : kBaseTables) {
        QList<QJsonObject> docs = ctx.householdDocs(table);
        // Another member's personal budgets are theirs, as on the categories page.
        if (table == kBudgets || table == kBudgetRolloverPolicies)
            docs.removeIf([&](const QJsonObject &d) { return !categories::isVisibleBudget(ctx, d); });
        if (const auto child = kChildTables.constFind(table); child != kChildTables.constEnd()) {
            QSet<QString> parents;
            for (const auto &p : out.value(child->second).toArray())
                parents.insert(p.toObject().value(u"_id"_s).toString());
            docs.removeIf([&](const QJsonObject &d) { return !parents.contains(d.value(child->first).toString()); });
        }
        addFigures(ctx, table, docs);
        out.insert(table, documentList(docs));
    }
    const QString me = ctx.identity->userId;
    // The caller's own: their preferences, and the notices meant for them or for every member.
    out.insert(kNotificationPreferences, documentList(ctx.db.select(ctx.inHousehold(kNotificationPreferences).where(DocumentKey::Person, me))));
    QJsonArray notices;
    for (const auto &n : ctx.householdDocs(kNotifications))
        if (const QString to = n.value(u"userId"_s).toString(); to.isEmpty() || to == me)
            notices.append(n);
    out.insert(kNotifications, notices);
    return QJsonValue(out);
}

// A split transaction's category lines as the export's rows, each field as a decoded row would
// give it (a key given twice counts by its last), keys in their sorted order.
template<class Comma>
void appendCategoryLines(simdjson::dom::parser &parser, QByteArrayView body, const Comma &comma, std::string &out)
{
    simdjson::dom::object row;
    if (parser.parse(body.data(), std::size_t(body.size())).get_object().get(row))
        return;
    bool split = false;
    std::optional<std::string_view> id;
    simdjson::dom::array lines;
    bool hasLines = false;
    for (const auto field : row) {
        if (field.key == "isCategorySplit") {
            bool flag = false;
            split = !field.value.get_bool().get(flag) && flag;
        } else if (field.key == "_id") {
            std::string_view text;
            id = field.value.get_string().get(text) ? std::nullopt : std::optional(text);
        } else if (field.key == "categoryLines") {
            hasLines = !field.value.get_array().get(lines);
        }
    }
    if (!split || !hasLines)
        return;
    double position = 0;
    for (const simdjson::dom::element line : lines) {
        double amount = 0;
        std::optional<std::string_view> category;
        simdjson::dom::object fields;
        if (!line.get_object().get(fields)) {
            for (const auto field : fields) {
                if (field.key == "amount") {
                    amount = field.value.is_number() ? double(field.value.get_double()) : 0.0;
                } else if (field.key == "categoryId") {
                    std::string_view text;
                    category = field.value.get_string().get(text) ? std::nullopt : std::optional(text);
                }
            }
        }
        comma();
        JsonObjectText exported(out);
        appendJsonDouble(exported.field("amountCents"), double(centsOf(amount)));
        if (category)
            exported.utf8("categoryId", *category);
        exported.number("position", position++);
        if (id)
            exported.utf8("transactionId", *id);
    }
}

// One page of a paged table, newest first, 1,000 rows at most: its rows, whether it is the last,
// and where the next begins. The cursor only positions the read, which stays inside the caller's
// household and leaves out what the caller may not see, whatever cursor comes in.
TextResult exportUserDataPage(CallContext &ctx, const QJsonObject &args)
{
    const QString table = args.value(u"table"_s).toString();
    if (table != kTransactions && table != kCategoryLines && table != kBankRevisions && table != kTransactionQuestions)
        return Unexpected(refuse(u"UNKNOWN_EXPORT_TABLE"_s, u"This table is not part of the export."_s));
    std::optional<PagePosition> after;
    if (const QJsonValue cursor = args.value(u"cursor"_s); cursor.isString()) {
        after = cursorPosition(cursor.toString());
        if (!after)
            return Unexpected(refuse(u"INVALID_CURSOR"_s, u"This export page does not exist. Start the export again."_s));
    }
    std::string out;
    {
        JsonObjectText reply(out);
        reply.field("rows") += '[';
        bool hasMore = false;
        PagePosition end = after.value_or(PagePosition{});
        bool first = true;
        const auto comma = [&] {
            if (!first)
                out += ',';
            first = false;
        };
        if (table == kTransactions) {
            // The rows as they are kept, passed on without being decoded and written again.
            const auto page = ctx.db.pageText(ctx.inHousehold(kTransactions).continueAfter(after), kExportPageSize, [&](QByteArrayView body) {
                comma();
                out.append(body.data(), std::size_t(body.size()));
            });
            hasMore = page.hasMore;
            if (page.rows > 0)
                end = page.last;
        } else if (table == kCategoryLines) {
            // The category lines of the transactions' splits, a page of transactions at a time. Most
            // rows are no split: the stored text (compact, as every write leaves it) says so without
            // decoding the row; a split one, or a text that only mentions it, is read, and its lines
            // written straight out.
            simdjson::dom::parser parser;
            const auto page = ctx.db.pageText(ctx.inHousehold(kTransactions).continueAfter(after), kExportPageSize, [&](QByteArrayView body) {
                if (body.contains(QByteArrayView("\"isCategorySplit\":true")))
                    appendCategoryLines(parser, body, comma, out);
            });
            hasMore = page.hasMore;
            if (page.rows > 0)
                end = page.last;
        } else if (table != kBankRevisions) {
            const auto page = ctx.db.page(ctx.inHousehold(table).continueAfter(after), kExportPageSize);
            hasMore = page.hasMore;
            if (!page.rows.isEmpty())
                end = {DocumentKeys::of(table, page.rows.last()).day, page.rows.last().value(u"_id"_s).toString()};
            for (const auto &row : page.rows) {
                // A question about a row the caller may not see stays out with the row.
                if (ctx.owned(kTransactions, row.value(u"transactionId"_s).toString())) {
                    comma();
                    appendJsonText(out, QJsonValue(row));
                }
            }
        }
        out += ']';
        reply.field("isDone") += hasMore ? "false" : "true";
        if (hasMore)
            reply.text("continueCursor", pageCursor(end));
    }
    return out;
}

} // namespace

void registerExportFunctions(FunctionTable &table)
{
    table.add(u"users:exportUserDataBase"_s, query({}, exportUserDataBase));
    table.add(u"users:exportUserDataPage"_s,
              textQuery({ArgSpec{u"table"_s, ArgKind::String}.upTo(64), ArgSpec{u"cursor"_s, ArgKind::String, true, true}.upTo(512)},
                        exportUserDataPage));
}

} // namespace fenlark::localbackend
