#include "localbackend/functions/categories/CategoryFunctions.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/transactions/TransactionEditFunctions.h"
#include "localbackend/functions/transactions/TransactionRecords.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace categories {

namespace {


} // namespace

std::optional<QDate> monthOf(const QString &key)
{
    if (key.size() != 7 || key.at(4) != u'-')
        return std::nullopt;
    const QDate day = QDate::fromString(key + u"-01"_s, u"yyyy-MM-dd"_s);
    if (!day.isValid())
        return std::nullopt;
    return day;
}

QString monthKey(const QDate &day) { return day.toString(u"yyyy-MM"_s); }

QDate currentMonth(const CallContext &ctx)
{
    const QDate now = QDateTime::fromMSecsSinceEpoch(ctx.now()).date();
    const QDate last = QDate::fromString(ctx.db.newestDay(ctx.inHousehold(kTransactions)), u"yyyy-MM-dd"_s);
    const QDate day = last.isValid() && last < now ? last : now;
    return QDate(day.year(), day.month(), 1);
}

bool isPersonal(const QJsonObject &doc) { return doc.value(u"scope"_s).toString() == u"personal"_s; }

bool isVisibleBudget(const CallContext &ctx, const QJsonObject &doc)
{
    if (!isPersonal(doc))
        return true;
    if (!ctx.identity || ctx.identity->userId.isEmpty())
        return false;
    // Made before anyone joined (the demo's): the household's first owner's, as a private account is.
    QString owner = doc.value(u"userId"_s).toString();
    if (owner.isEmpty())
        owner = AccountAccess(ctx).ownerOf(QJsonObject{{u"visibility"_s, u"private"_s}});
    return owner == ctx.identity->userId;
}

std::map<QString, double> monthlySpent(const CallContext &ctx, const QJsonObject &category, bool personal, const QString &first,
                                       const QString &last)
{
    DocumentQuery query = ctx.inHousehold(kTransactions).days(first, last.isEmpty() ? QString() : last + u"-99"_s);
    if (personal) {
        // Only the caller's private accounts: every other account is left out.
        const AccountAccess access(ctx);
        std::vector<QString> others = query.outside;
        for (const auto &a : access.accounts())
            if (access.ownerOf(a).isEmpty() || !ctx.identity || access.ownerOf(a) != ctx.identity->userId)
                others.push_back(a.value(u"_id"_s).toString());
        query.outsideAccounts(std::move(others));
    }
    // Money out is negative; an income category counts what came in.
    const double sign = category.value(u"type"_s).toString() == u"Income"_s ? 1.0 : -1.0;
    std::map<QString, double> out;
    for (const auto &total : ctx.db.categoryMonthTotals(query, category.value(u"_id"_s).toString())) {
        const double spent = std::round(sign * total.amount * 100.0) / 100.0;
        out[total.key] = std::isfinite(spent) && spent != 0 ? spent : 0.0;
    }
    return out;
}

bool isSaneAmount(const QJsonValue &value)
{
    return value.isDouble() && std::isfinite(value.toDouble()) && std::abs(value.toDouble()) <= 1e12;
}

} // namespace categories

namespace {

namespace categoryfns {

using namespace categories;

constexpr int kCategoryPageLimit = 200;
// Every month of a category's history, capped: forty years of months.
constexpr int kTrendMonthLimit = 480;
constexpr int kRecentTrendMonths = 12;

bool isProtected(const QJsonObject &category)
{
    return category.value(u"isDefault"_s).toBool() || category.value(u"isSystem"_s).toBool();
}

// The category that takes the rows of a hidden one: the household's system category.
std::optional<QJsonObject> fallbackCategory(const CallContext &ctx)
{
    for (const auto &c : ctx.householdDocs(kCategories))
        if (c.value(u"isSystem"_s).toBool() && c.value(u"isActive"_s).toBool())
            return c;
    return std::nullopt;
}

FunctionResult getCategories(CallContext &ctx, const QJsonObject &args)
{
    const bool includeInactive = args.value(u"includeInactive"_s).toBool();
    QList<QJsonObject> list = ctx.householdDocs(kCategories);
    if (!includeInactive)
        list.removeIf([](const QJsonObject &c) { return !c.value(u"isActive"_s).toBool(true); });
    return QJsonValue(publicList(list));
}

FunctionResult updateCategory(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.ownedForWrite(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(category.error());
    const QString id = category->value(u"_id"_s).toString();
    if (args.contains(u"categoryGroupId"_s) && isProtected(*category)
        && args.value(u"categoryGroupId"_s).toString() != category->value(u"categoryGroupId"_s).toString())
        return Unexpected(refuse(u"PROTECTED_CATEGORY"_s, u"A built-in category stays in its group."_s));
    if (args.contains(u"isActive"_s) && !args.value(u"isActive"_s).toBool() && category->value(u"isSystem"_s).toBool())
        return Unexpected(refuse(u"SYSTEM_CATEGORY"_s, u"This category holds whatever has no other category; it can't be hidden."_s));
    QJsonObject fields;
    if (const auto refused = checkCategoryFields(ctx, args, category->value(u"type"_s).toString(), false, fields))
        return Unexpected(*refused);
    if (args.contains(u"isActive"_s))
        fields.insert(u"isActive"_s, args.value(u"isActive"_s).toBool());
    if (!fields.isEmpty())
        ctx.db.patch(kCategories, id, fields);
    return QJsonValue(QJsonValue::Null);
}

qint64 movableCount(const CallContext &ctx, const QString &categoryId, const QSet<QString> &sealed)
{
    qint64 count = ctx.db.countInCategory(ctx.inHousehold(kTransactions), categoryId);
    for (const auto &month : sealed)
        count -= ctx.db.countInCategory(ctx.inHousehold(kTransactions).inMonth(month), categoryId);
    return std::max<qint64>(0, count);
}

FunctionResult getCategoryDeletionImpact(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.owned(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(FunctionFailure::notFound(u"This category does not exist."_s));
    const auto fallback = fallbackCategory(ctx);
    const QString id = category->value(u"_id"_s).toString();
    return QJsonValue(QJsonObject{{u"transactionCount"_s, double(movableCount(ctx, id, ctx.sealedMonths()))},
                                  {u"fallbackName"_s, fallback ? fallback->value(u"name"_s).toString() : u"Uncategorized"_s}});
}

FunctionResult deleteCategory(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.ownedForWrite(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(category.error());
    if (category->value(u"isSystem"_s).toBool())
        return Unexpected(refuse(u"SYSTEM_CATEGORY"_s, u"This category holds whatever has no other category; it can't be deleted."_s));
    const auto fallback = fallbackCategory(ctx);
    if (!fallback)
        return Unexpected(refuse(u"NO_FALLBACK_CATEGORY"_s, u"There is no category to move these transactions to."_s));
    const QString id = category->value(u"_id"_s).toString();
    const QString to = fallback->value(u"_id"_s).toString();
    // Rows of closed months stay as they were: they keep the hidden category, which can come back.
    const QSet<QString> sealed = ctx.sealedMonths();
    // Rows without split lines move in bulk; those with them are rewritten one by one below.
    ctx.db.moveCategory(ctx.inHousehold(kTransactions), id, to, std::vector<QString>(sealed.begin(), sealed.end()));
    for (const auto &key : ctx.db.categoryRowKeys(ctx.inHousehold(kTransactions), id)) {
        if (sealed.contains(key.day.left(7)))
            continue;
        const auto t = ctx.db.get(kTransactions, key.id);
        if (!t)
            continue;
        QJsonObject fields;
        if (t->value(u"categoryId"_s).toString() == id)
            fields.insert(u"categoryId"_s, to);
        QJsonArray lines = t->value(u"categoryLines"_s).toArray();
        bool linesMoved = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonObject l = lines.at(i).toObject();
            if (l.value(u"categoryId"_s).toString() != id)
                continue;
            l.insert(u"categoryId"_s, to);
            lines.replace(i, l);
            linesMoved = true;
        }
        if (linesMoved)
            fields.insert(u"categoryLines"_s, lines);
        if (!fields.isEmpty())
            ctx.db.patch(kTransactions, key.id, fields);
    }
    ctx.db.patch(kCategories, id, {{u"isActive"_s, false}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult getTransactionsByCategory(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.owned(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(FunctionFailure::notFound(u"This category does not exist."_s));
    const QJsonObject opts = args.value(u"paginationOpts"_s).toObject();
    const QJsonValue numItems = opts.value(u"numItems"_s);
    const QJsonValue cursor = opts.value(u"cursor"_s);
    if (!numItems.isDouble() || !(numItems.toDouble() >= 0) || !(cursor.isString() || cursor.isNull() || cursor.isUndefined()))
        return Unexpected(FunctionFailure::invalidArguments(
            u"Value does not match validator.\nPath: .paginationOpts\n"
            "Validator: v.object({numItems: v.float64(), cursor: v.union(v.string(), v.null())})"_s));
    std::optional<PagePosition> after;
    if (cursor.isString()) {
        after = cursorPosition(cursor.toString());
        if (!after)
            return Unexpected(FunctionFailure{u"InvalidCursor: the cursor does not belong to this query."_s, std::nullopt});
    }
    const int size = int(std::min(numItems.toDouble(), double(kCategoryPageLimit)));
    const auto page = ctx.db.categoryPage(ctx.inHousehold(kTransactions).continueAfter(after),
                                          category->value(u"_id"_s).toString(), size);
    const RowRecord record = transactionRecords(ctx);
    QJsonArray rows;
    for (const auto &t : page.rows)
        rows.append(record(t));
    const PagePosition end = page.rows.isEmpty()
        ? after.value_or(PagePosition{})
        : PagePosition{DocumentKeys::of(kTransactions, page.rows.last()).day, page.rows.last().value(u"_id"_s).toString()};
    return QJsonValue(QJsonObject{{u"page"_s, rows}, {u"isDone"_s, !page.hasMore}, {u"continueCursor"_s, pageCursor(end)}});
}

FunctionResult getCategoryMonthlyTrends(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.owned(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(FunctionFailure::notFound(u"This category does not exist."_s));
    const QString id = category->value(u"_id"_s).toString();
    const QDate current = currentMonth(ctx);
    const bool allMonths = args.value(u"allMonths"_s).toBool();
    const QString first = allMonths ? QString() : monthKey(current.addMonths(-(kRecentTrendMonths - 1)));
    const auto spent = monthlySpent(ctx, *category, false, first, monthKey(current));
    std::map<QString, double> budgets;
    for (const auto &b : ctx.db.select(ctx.inHousehold(u"budgets"_s).where(DocumentKey::Category, id).days(first, monthKey(current))))
        if (!isPersonal(b) && isSaneAmount(b.value(u"amount"_s)))
            budgets[b.value(u"month"_s).toString()] += b.value(u"amount"_s).toDouble();
    QDate from = current.addMonths(-(kRecentTrendMonths - 1));
    if (allMonths) {
        from = current;
        for (const std::map<QString, double> *months : {&spent, &std::as_const(budgets)})
            if (!months->empty())
                if (const auto earliest = monthOf(months->begin()->first); earliest && *earliest < from)
                    from = *earliest;
        from = std::max(from, current.addMonths(-(kTrendMonthLimit - 1)));
    }
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QJsonArray out;
    for (QDate m = from; m <= current; m = m.addMonths(1)) {
        const QString key = monthKey(m);
        const auto s = spent.find(key);
        const auto b = budgets.find(key);
        out.append(QJsonObject{{u"month"_s, key},
                               {u"monthName"_s, english.toString(m, u"MMM"_s)},
                               {u"spent"_s, s == spent.end() ? 0.0 : s->second},
                               {u"budget"_s, b == budgets.end() ? 0.0 : std::round(b->second * 100.0) / 100.0}});
    }
    return QJsonValue(out);
}

} // namespace categoryfns

} // namespace

void seedCategoriesDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    using categories::monthKey;
    const auto inHousehold = [&](QJsonObject doc) {
        doc.insert(u"householdId"_s, householdId);
        return doc;
    };
    const auto byName = [&](const QString &table, const QString &name) {
        for (const auto &d : db.select(DocumentQuery::from(table).inHousehold(householdId)))
            if (d.value(u"name"_s).toString() == name)
                return d;
        return QJsonObject();
    };
    const auto idOf = [](const QJsonObject &d) { return d.value(u"_id"_s).toString(); };
    const QString uncategorized = idOf(byName(u"categories"_s, u"Uncategorized"_s));
    db.patch(u"categories"_s, uncategorized, {{u"isSystem"_s, true}});
    const QString everyday = idOf(byName(u"categoryGroups"_s, u"Everyday"_s));
    const QString lifestyle = idOf(byName(u"categoryGroups"_s, u"Lifestyle"_s));
    const QString dining = idOf(byName(u"categories"_s, u"Dining Out"_s));
    const auto addCategory = [&](const QString &name, const QString &icon, const QString &color, const QString &group, QJsonObject extra) {
        extra.insert(u"name"_s, name);
        extra.insert(u"icon"_s, icon);
        extra.insert(u"color"_s, color);
        extra.insert(u"categoryGroupId"_s, group);
        extra.insert(u"type"_s, u"Expense"_s);
        extra.insert(u"isDefault"_s, false);
        if (!extra.contains(u"isActive"_s))
            extra.insert(u"isActive"_s, true);
        return db.insert(u"categories"_s, inHousehold(extra));
    };
    const QString pets = addCategory(u"Pets"_s, u"🐾"_s, u"D97706"_s, everyday, {});
    const QString coffee = addCategory(u"Coffee"_s, u"☕"_s, u"92400E"_s, everyday, {{u"parentCategoryId"_s, dining}});
    const QString gym = addCategory(u"Gym"_s, u"🏋️"_s, u"0EA5E9"_s, lifestyle, {{u"isActive"_s, false}});
    const QString gifts = addCategory(u"Gifts"_s, u"🎁"_s, u"DB2777"_s, lifestyle, {});

    // Their spending over the last year, on the first card; the hidden category's ended before.
    const QJsonObject card = byName(u"accounts"_s, u"Cashback Card"_s);
    const QJsonObject personal = byName(u"accounts"_s, u"Personal Savings"_s);
    std::mt19937_64 dice(20251201);
    const auto cents = [&](double low, double high) {
        return std::round((low + double(dice() >> 11) * (1.0 / 9007199254740992.0) * (high - low)) * 100.0) / 100.0;
    };
    const auto spend = [&](const QJsonObject &account, const QString &categoryId, const QString &what, const QDate &day, double amount) {
        if (account.isEmpty() || day > today)
            return;
        db.insert(u"transactions"_s, inHousehold({{u"accountId"_s, idOf(account)}, {u"type"_s, u"Expense"_s}, {u"amount"_s, -amount},
                                                  {u"description"_s, what}, {u"merchantName"_s, what},
                                                  {u"date"_s, day.toString(u"yyyy-MM-dd"_s)}, {u"month"_s, monthKey(day)},
                                                  {u"categoryId"_s, categoryId}, {u"isPending"_s, false},
                                                  {u"reviewStatus"_s, u"reviewed"_s}}));
    };
    const QDate thisMonth(today.year(), today.month(), 1);
    for (int back = 11; back >= 0; --back) {
        const QDate month = thisMonth.addMonths(-back);
        spend(card, pets, u"Paws & Claws"_s, month.addDays(4), cents(30, 90));
        for (int week = 0; week < 4; ++week)
            spend(card, coffee, u"Bean There Cafe"_s, month.addDays(2 + 7 * week), cents(4, 9));
        spend(personal, gifts, u"Book Nook"_s, month.addDays(9), cents(20, 60));
        if (back >= 8)
            spend(card, gym, u"Iron Works Gym"_s, month.addDays(1), 45);
    }

    // A year of budgets: the months the generator left out get the current month's amounts.
    const auto budgetsOf = [&](const QDate &month) {
        return db.select(DocumentQuery::from(u"budgets"_s).inHousehold(householdId).inMonth(monthKey(month)));
    };
    const auto current = budgetsOf(thisMonth);
    const auto budget = [&](const QString &categoryId, const QDate &month, double amount, QJsonObject extra = {}) {
        extra.insert(u"categoryId"_s, categoryId);
        extra.insert(u"month"_s, monthKey(month));
        extra.insert(u"amount"_s, amount);
        db.insert(u"budgets"_s, inHousehold(extra));
    };
    for (int back = 11; back >= 2; --back)
        for (const auto &b : current)
            budget(b.value(u"categoryId"_s).toString(), thisMonth.addMonths(-back), b.value(u"amount"_s).toDouble());
    const auto partners = db.select(DocumentQuery::from(u"users"_s).where(DocumentKey::Person, u"partner@demo.fenlark"_s));
    const QString partner = partners.isEmpty() ? QString() : idOf(partners.first());
    for (int back = 11; back >= 0; --back) {
        const QDate month = thisMonth.addMonths(-back);
        budget(pets, month, 60);
        budget(coffee, month, 25);
        // The owner's own budget, kept for whoever takes the household over (no member yet).
        budget(gifts, month, 100, {{u"scope"_s, u"personal"_s}});
        if (!partner.isEmpty())
            budget(dining, month, 120, {{u"scope"_s, u"personal"_s}, {u"userId"_s, partner}});
    }

    // Groceries carries what is left over from month to month, since three months ago. The
    // generator's grocery spending often runs past its budget, so the opening balance is chosen
    // to bring a small surplus into this month: a carry-in that wiped the whole budget out would
    // read as a category without budget.
    const QString groceries = idOf(byName(u"categories"_s, u"Groceries"_s));
    double carried = 0;
    for (int back = 3; back >= 1; --back)
        for (const auto &b : budgetsOf(thisMonth.addMonths(-back)))
            if (b.value(u"categoryId"_s).toString() == groceries && b.value(u"scope"_s).toString() != u"personal"_s)
                carried += b.value(u"amount"_s).toDouble();
    // The month totals the carry-over itself reads: money out is negative.
    const auto spentQuery = DocumentQuery::from(u"transactions"_s)
                                .inHousehold(householdId)
                                .days(monthKey(thisMonth.addMonths(-3)), monthKey(thisMonth.addMonths(-1)) + u"-99"_s);
    for (const auto &total : db.categoryMonthTotals(spentQuery, groceries))
        carried += total.amount;
    db.insert(u"budgetRolloverPolicies"_s, inHousehold({{u"categoryId"_s, groceries},
                                                        {u"enabled"_s, true},
                                                        {u"effectiveMonth"_s, monthKey(thisMonth.addMonths(-3))},
                                                        {u"openingBalance"_s, std::round((45.0 - carried) * 100.0) / 100.0}}));

    // A yearly bill due this month, set aside for month by month (its set-aside: AccrualFunctions).
    const QJsonObject checking = byName(u"accounts"_s, u"Everyday Checking"_s);
    db.insert(u"recurringSeries"_s, inHousehold({{u"name"_s, u"Harbor Home Insurance"_s},
                                                 {u"categoryId"_s, idOf(byName(u"categories"_s, u"Household"_s))},
                                                 {u"accountId"_s, idOf(checking)},
                                                 {u"amount"_s, 960.0},
                                                 {u"cadence"_s, u"annual"_s},
                                                 {u"dayOfMonth"_s, 24},
                                                 {u"monthOfYear"_s, today.month()},
                                                 {u"kind"_s, u"bill"_s},
                                                 {u"direction"_s, u"outflow"_s},
                                                 {u"status"_s, u"confirmed"_s}}));
}

void registerCategoryFunctions(FunctionTable &t)
{
    using namespace categoryfns;
    const ArgSpec categoryId{u"categoryId"_s, ArgKind::String};
    t.add(u"categories:getCategories"_s, query({{u"includeInactive"_s, ArgKind::Boolean, true}}, getCategories));
    t.add(u"categories:updateCategory"_s,
          writeMutation({categoryId,
                         {u"name"_s, ArgKind::String, true},
                         {u"isActive"_s, ArgKind::Boolean, true},
                         {u"categoryGroupId"_s, ArgKind::String, true},
                         {u"color"_s, ArgKind::String, true},
                         {u"icon"_s, ArgKind::String, true}},
                        updateCategory));
    t.add(u"categories:getCategoryDeletionImpact"_s, query({categoryId}, getCategoryDeletionImpact));
    t.add(u"categories:deleteCategory"_s, writeMutation({categoryId}, deleteCategory));
    t.add(u"transactions:getTransactionsByCategory"_s,
          query({categoryId, {u"paginationOpts"_s, ArgKind::Object}}, getTransactionsByCategory));
    t.add(u"analytics:getCategoryMonthlyTrends"_s,
          query({categoryId, {u"allMonths"_s, ArgKind::Boolean, true}}, getCategoryMonthlyTrends));
}

} // namespace fenlark::localbackend
