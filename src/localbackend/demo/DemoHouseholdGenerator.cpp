/*
 * Fills the document store with one made-up household and returns its id. Ledger writes the base
 * first: people, categories, accounts, bills, then day after day of transactions up to today,
 * followed by fixed rows that need review or hold a question. generate() then runs the demo parts
 * over that base, giving them the household id and either today or a moment on today. Ids made in
 * one step are kept in Ledger's members for the later ones, so steps can't be swapped freely.
 * Random choices come from one seeded engine, so adding or removing a throw changes what every
 * later throw yields.
 */
#include "localbackend/demo/DemoHouseholdGenerator.h"

#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/demo/DemoSeeds.h"
#include "localbackend/demo/SteppedClock.h"
#include "localbackend/functions/SealedMonths.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <random>
#include <string_view>
#include <tuple>
#include <vector>

namespace fenlark::localbackend {

namespace {

// Deterministic on every platform: only the engine's raw output is used.
class Dice
{
public:
    // The engine's whole sequence follows from the seed, and no other source of chance is mixed
    // in.
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}
    // The shift keeps the top 53 bits of the 64, as many as a double holds exactly, and the factor
    // divides by 2 to the 53rd. The result is at least 0 and less than 1, so 1 itself never comes
    // out.
    double unit() { return double(m_engine() >> 11) * (1.0 / 9007199254740992.0); }
    // Cuts the fraction off, so the result runs from 0 to n - 1: a throw of 0.73 with n = 5 gives
    // 3.65, then 3. Callers use it as an array index, so n must match the array's length.
    int below(int n) { return int(unit() * n); }
    // True for about p of the throws. It uses up one throw whatever the answer, so a condition
    // written before it with && or || decides whether the sequence moves on.
    bool chance(double p) { return unit() < p; }
    // Spreads one throw evenly between the bounds, then rounds: a throw of 0.5 between 85 and 125
    // gives 105. The result is positive, and callers put the minus sign on spending themselves.
    double amount(double low, double high) { return roundCents(low + unit() * (high - low)); }

private:
    std::mt19937_64 m_engine;
};

// The places that pick a colour wrap with a literal 6, so a change to the number of entries here
// has to be made there too.
const char *const kColors[] = {"#4F7CAC", "#C0504D", "#9BBB59", "#8064A2", "#F79646", "#2C4D75"};
// spending() picks from this with below(4). It keeps the name as the merchant and writes it in
// capitals as the description, so "Corner Deli" becomes "CORNER DELI" on the row.
const char *const kGrocers[] = {"Fresh Market", "Green Basket Grocers", "Corner Deli", "Harvest Foods"};
// Picked with below(5). Here the description is the merchant name unchanged, unlike the grocers.
const char *const kDiners[] = {"Luigi's Trattoria", "Bean There Cafe", "Noodle Bar", "Taco Stand", "Sushi Go"};
// Picked with below(4), and used as the description only: these rows carry no merchant name.
const char *const kShops[] = {"Online Marketplace", "Book Nook", "Hardware Haven", "Style Outlet"};

// How a row's category was decided: by a rule the household made, or suggested by its history.
QJsonObject decisionRule()
{
    // Goes on salary and recurring bills, rows that addTxn() marks as reviewed by default.
    return {{QStringLiteral("version"), 1},
            {QStringLiteral("source"), QStringLiteral("explicit_rule")},
            {QStringLiteral("resolution"), QStringLiteral("automatic")}};
}
QJsonObject decisionHistory()
{
    // Wherever this is used, the row's review status is also set to pending, because a suggestion
    // still needs a person's answer.
    return {{QStringLiteral("version"), 1},
            {QStringLiteral("source"), QStringLiteral("household_history")},
            {QStringLiteral("resolution"), QStringLiteral("suggested")}};
}

// What categories() keeps of each category it inserts, stored under the category's name so that
// cat() can find the id.
struct Category {
    QString id;
    QString name;
};

// The stored account's id, with the type it was created with. Transactions point to an account by
// this id.
struct Account {
    QString id;
    QString type;
};

// A recurring bill as bills() defines it and payAndBills() pays it. The id is empty until the
// series is stored. An amount of 0 means the bill varies and each payment is thrown. The two names
// point to string literals, so nothing here owns or frees them, and the category must be spelled
// as in categories(). The unit says which set of accounts pays it.
struct Series {
    QString id;
    const char *name;
    const char *category;
    double amount;
    int day;
    bool annual;
    int unit;
};

// The household, its people, categories and accounts, and its history of everyday money: pay,
// bills, spending and transfers to savings. Each step reads what the earlier ones made, and the
// dice are thrown in the steps' order, so the order is the story's.
class Ledger
{
public:
    // The initialisers run in the order the members are declared, and several build on earlier
    // ones: the year-end flag decides the start, the start gives the creation time, and the clock
    // is set up with that. Keep the declarations in that order. A size below 1 counts as 1, so
    // there is at least one set of accounts to index.
    Ledger(LocalDocumentStore &db, const DemoHouseholdGenerator::Options &options)
        : m_db(db)
        , m_options(options)
        , m_dice(options.seed)
        , m_size(std::max(1, options.size))
        , m_today(options.today)
        // Years of history up to today. One that would begin on 1 January (made on 31 December)
        // begins the day before, with the savings' year-end interest: the history always reaches
        // into a year before today's, as the month picker pages back to.
        , m_fromYearEnd(yearsBack(options).dayOfYear() == 1)
        , m_start(m_fromYearEnd ? yearsBack(options).addDays(-1) : yearsBack(options))
        // Creation times follow the generated history, so the same options give the same documents.
        , m_created(double(QDateTime(m_start, QTime(8, 0), Qt::UTC).toMSecsSinceEpoch()))
        , m_restore(db, m_created)
    {
    }

    // Runs once per Ledger. The household id is needed for every later document, category ids for
    // bills and transactions, accounts for bills, and bills for the daily history. The partner's
    // questions need transaction ids from both everydayHistory() and editorRows(). Dice are thrown
    // only in everydayHistory(), so the fixed rows after it can change without moving any thrown
    // amount.
    QString write()
    {
        household();
        categories();
        tags();
        accounts();
        bills();
        everydayHistory();
        editorRows();
        rowsToReview();
        partnerQuestions();
        budgets();
        closedMonthRulesAndImport();
        return m_household;
    }

private:
    // The extra day makes the span whole years with today included: one year back from 10 May
    // begins on 11 May of the year before. Zero or negative years count as one. From 31 December
    // it lands on 1 January, the case the constructor moves back by a day.
    static QDate yearsBack(const DemoHouseholdGenerator::Options &options)
    {
        return options.today.addYears(-std::max(1, options.years)).addDays(1);
    }
    // Sets the household id on a copy of the document. The id is empty until household() has
    // stored it, so nothing may be written through this before then.
    QJsonObject inHousehold(QJsonObject doc) const { return demo::withHousehold(std::move(doc), m_household); }
    // An unknown name raises no error: the lookup returns an empty Category and so an empty id,
    // which would be written to the document as it is. When a category is renamed in categories(),
    // change each use of its name as well.
    QString cat(const char *name) const { return m_categories.value(QString::fromUtf8(name)).id; }

    // The household and its other people, who have no password to sign in with: a partner who
    // may write and a viewer who may only look. Each is made only when absent.
    void household()
    {
        // Inserted without a search for an existing one, so each run adds a new household. Its id
        // is kept at once because the settings and memberships below refer to it.
        m_household = m_db.insert(QStringLiteral("households"),
                                  {{QStringLiteral("name"), m_options.householdName}, {QStringLiteral("claimable"), true}});
        m_db.insert(QStringLiteral("householdSettings"), {{QStringLiteral("householdId"), m_household},
                                                          {QStringLiteral("accountChecksAutomatic"), false}});
        // The partner has to stay first in this list: the first user id met becomes m_partner, who
        // asks the questions later on.
        for (const auto &[email, firstName, role] : {std::tuple{"partner@demo.fenlark", "Jordan", "member"},
                                                     std::tuple{"viewer@demo.fenlark", "", "viewer"}}) {
            // Users are looked up across households, by email, so a second household in the same
            // store shares these two people and only gets new memberships for them.
            const auto users =
                m_db.select(DocumentQuery::from(QStringLiteral("users")).where(DocumentKey::Person, QString::fromLatin1(email)));
            QJsonObject user{{QStringLiteral("email"), QString::fromLatin1(email)}};
            // Tests the first character, so the viewer's empty name leaves the field out instead
            // of storing an empty string.
            if (*firstName)
                user.insert(QStringLiteral("firstName"), QString::fromLatin1(firstName));
            const QString userId =
                users.isEmpty() ? m_db.insert(QStringLiteral("users"), user) : users.first().value(QStringLiteral("_id")).toString();
            if (m_partner.isEmpty())
                m_partner = userId;
            // Counts within this household only. Someone who belongs to another household still
            // gets a membership here, and someone already in this one doesn't get a second.
            if (m_db.count(DocumentQuery::from(QStringLiteral("members")).inHousehold(m_household).where(DocumentKey::Person, userId)) == 0)
                m_db.insert(QStringLiteral("members"), {{QStringLiteral("householdId"), m_household},
                                                        {QStringLiteral("userId"), userId},
                                                        {QStringLiteral("role"), QString::fromLatin1(role)}});
        }
    }

    // Category groups and categories.
    void categories()
    {
        struct GroupSpec {
            const char *name;
            const char *type;
            std::vector<std::pair<const char *, const char *>> categories; // name, icon
        };
        // The order matters: a group's position becomes its sort order, and the colours follow the
        // flat order of the categories. Each category takes its type from its group. The names are
        // also the keys that cat() looks up.
        const std::vector<GroupSpec> groups = {
            {"Income", "Income", {{"Salary", "💼"}, {"Interest", "🏦"}, {"Other Income", "💵"}}},
            {"Housing", "Expense", {{"Rent", "🏠"}, {"Utilities", "💡"}, {"Internet & Phone", "📶"}}},
            {"Everyday", "Expense", {{"Groceries", "🛒"}, {"Dining Out", "🍽️"}, {"Household", "🧺"}}},
            {"Transport", "Expense", {{"Fuel", "⛽"}, {"Transit", "🚆"}, {"Car Insurance", "🚗"}}},
            {"Lifestyle", "Expense", {{"Subscriptions", "📺"}, {"Shopping", "🛍️"}, {"Travel", "✈️"}}},
            {"Other", "Expense", {{"Uncategorized", "❔"}, {"Fees", "🧾"}}},
        };
        // Runs on across the groups instead of starting again in each. The first six categories,
        // Salary to Internet & Phone, take the six colours in turn, and Groceries, the seventh,
        // starts over with the first.
        int colorIndex = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto &spec = groups[g];
            const QString groupId = m_db.insert(QStringLiteral("categoryGroups"),
                                                inHousehold({{QStringLiteral("name"), QString::fromUtf8(spec.name)},
                                                             {QStringLiteral("type"), QString::fromUtf8(spec.type)},
                                                             {QStringLiteral("sortOrder"), double(g)},
                                                             {QStringLiteral("isDefault"), true},
                                                             {QStringLiteral("isActive"), true}}));
            for (const auto &[name, icon] : spec.categories) {
                const QString id = m_db.insert(QStringLiteral("categories"),
                                               inHousehold({{QStringLiteral("name"), QString::fromUtf8(name)},
                                                            {QStringLiteral("type"), QString::fromUtf8(spec.type)},
                                                            {QStringLiteral("isActive"), true},
                                                            {QStringLiteral("isDefault"), true},
                                                            {QStringLiteral("categoryGroupId"), groupId},
                                                            {QStringLiteral("color"), QString::fromLatin1(kColors[colorIndex++ % 6])},
                                                            {QStringLiteral("icon"), QString::fromUtf8(icon)}}));
                // Keyed by name alone, so names have to be unique across all groups: a repeat
                // would replace the earlier id, and later rows would go to the wrong category.
                m_categories.insert(QString::fromUtf8(name), {id, QString::fromUtf8(name)});
            }
        }
    }

    // The three named tags are made whatever the options say, because spending() puts their ids on
    // rows. The loop starts at 4, so a tag count of 3 or less adds nothing, while 10 adds "Tag 4"
    // to "Tag 10" for ten in all.
    void tags()
    {
        m_tagVacation = m_db.insert(QStringLiteral("tags"), inHousehold({{QStringLiteral("name"), QStringLiteral("Vacation")},
                                                                         {QStringLiteral("color"), QStringLiteral("#F79646")}}));
        m_tagWork = m_db.insert(QStringLiteral("tags"), inHousehold({{QStringLiteral("name"), QStringLiteral("Work")},
                                                                     {QStringLiteral("color"), QStringLiteral("#4F7CAC")}}));
        m_tagGift = m_db.insert(QStringLiteral("tags"), inHousehold({{QStringLiteral("name"), QStringLiteral("Gift")},
                                                                     {QStringLiteral("color"), QStringLiteral("#9BBB59")}}));
        // More, on no row, up to the count asked for.
        for (int n = 4; n <= m_options.tagCount; ++n)
            m_db.insert(QStringLiteral("tags"), inHousehold({{QStringLiteral("name"), QStringLiteral("Tag %1").arg(n)},
                                                             {QStringLiteral("color"), QString::fromLatin1(kColors[n % 6])}}));
    }

    // Stores a shared, active account whose opening balance is dated to the first day of the
    // history, so the transactions that follow build on it. The common fields are written over the
    // extra ones, so a caller can add fields but can't change these. What the household owes opens
    // below zero, as with the card and the loan.
    Account addAccount(const QString &name, const QString &type, const QString &issuer, const QString &last4, double opening,
                       QJsonObject extra = {})
    {
        extra.insert(QStringLiteral("name"), name);
        extra.insert(QStringLiteral("type"), type);
        extra.insert(QStringLiteral("issuer"), issuer);
        extra.insert(QStringLiteral("last4"), last4);
        extra.insert(QStringLiteral("openingBalance"), opening);
        extra.insert(QStringLiteral("openingBalanceDate"), dayKey(m_start));
        extra.insert(QStringLiteral("isActive"), true);
        extra.insert(QStringLiteral("visibility"), QStringLiteral("shared"));
        return Account{m_db.insert(QStringLiteral("accounts"), inHousehold(extra)), type};
    }

    // Per size unit a checking, savings, credit card; once a loan, an investment and a home.
    void accounts()
    {
        // One pass adds one account to each of the three lists, so the same index gives the
        // checking, savings and card that belong together. The rest of the class relies on this
        // when it indexes them by unit.
        for (int unit = 0; unit < m_size; ++unit) {
            const QString suffix = m_size > 1 ? QStringLiteral(" %1").arg(unit + 1) : QString();
            // Starting from 1000 and keeping three digits pads the number with zeros: unit 0 gives
            // "000" and unit 1 gives "007". With the leading digit added below, unit 1 has 4007,
            // 7007 and 9007.
            const QString n = QString::number(1000 + unit * 7).right(3);
            m_checking.push_back(addAccount(QStringLiteral("Everyday Checking") + suffix, QStringLiteral("Checking"),
                                            QStringLiteral("Harbor Bank"), QLatin1Char('4') + n, 3200));
            m_savings.push_back(addAccount(QStringLiteral("Rainy Day Savings") + suffix, QStringLiteral("Savings"),
                                           QStringLiteral("Harbor Bank"), QLatin1Char('7') + n, 8500,
                                           {{QStringLiteral("syncProvider"), QStringLiteral("plaid")}}));
            m_cards.push_back(addAccount(QStringLiteral("Cashback Card") + suffix, QStringLiteral("Credit Card"),
                                         QStringLiteral("Northwind Card Services"), QLatin1Char('9') + n, -640,
                                         {{QStringLiteral("creditLimit"), 6000.0}}));
        }
        addAccount(QStringLiteral("Car Loan"), QStringLiteral("Loan"), QStringLiteral("Summit Auto Finance"),
                   QStringLiteral("2231"), -14200, {{QStringLiteral("loanBalanceSource"), QStringLiteral("statement")}});
        // The one account of the three single ones that is kept, because editorRows() books a row
        // in it.
        m_brokerage = addAccount(QStringLiteral("Index Fund Brokerage"), QStringLiteral("Investment"),
                                 QStringLiteral("Evergreen Invest"), QStringLiteral("5510"), 23800);
        addAccount(QStringLiteral("Home"), QStringLiteral("Asset"), QStringLiteral("Manual"), QStringLiteral("0000"), 315000,
                   {{QStringLiteral("subtype"), QStringLiteral("home")}});
    }

    // Recurring series: monthly bills and one annual bill.
    void bills()
    {
        // Each unit gets its own five series, tied to its own accounts. With a size of 2 there are
        // ten, and payAndBills() tells them apart by the unit.
        for (int unit = 0; unit < m_size; ++unit) {
            const std::vector<Series> bills = {
                {{}, "Maple Street Rent", "Rent", 1650, 1, false, unit},
                {{}, "City Power & Water", "Utilities", 0, 12, false, unit},
                {{}, "Fibrenet Internet", "Internet & Phone", 59.99, 18, false, unit},
                {{}, "Streamly", "Subscriptions", 15.49, 7, false, unit},
                {{}, "SafeDrive Insurance", "Car Insurance", 1140, 3, true, unit},
            };
            // Works on a copy, since the list is const. The copy gets its stored id and then goes
            // into m_series, so the daily history can link each payment to its series.
            for (auto s : bills) {
                // Comparing with a string_view compares the text; two plain char pointers would
                // compare addresses. A bill of fixed amount allows a tenth either way, rounded to
                // cents: 59.99 allows 6.00. The varying bill is stored as 120 with 40 either way,
                // 80 to 160, which covers the 95 to 145 its payments are thrown between.
                s.id = m_db.insert(QStringLiteral("recurringSeries"),
                                   inHousehold({{QStringLiteral("name"), QString::fromUtf8(s.name)},
                                                {QStringLiteral("categoryId"), cat(s.category)},
                                                {QStringLiteral("accountId"), s.category == std::string_view("Subscriptions")
                                                                                  ? m_cards[std::size_t(unit)].id
                                                                                  : m_checking[std::size_t(unit)].id},
                                                {QStringLiteral("amount"), s.amount > 0 ? s.amount : 120.0},
                                                {QStringLiteral("cadence"), s.annual ? QStringLiteral("annual") : QStringLiteral("monthly")},
                                                {QStringLiteral("dayOfMonth"), s.day},
                                                {QStringLiteral("kind"), s.category == std::string_view("Subscriptions")
                                                                             ? QStringLiteral("subscription")
                                                                             : QStringLiteral("bill")},
                                                {QStringLiteral("direction"), QStringLiteral("outflow")},
                                                // The power bill varies with the season.
                                                {QStringLiteral("amountTolerance"), s.amount > 0 ? std::round(s.amount * 10.0) / 100.0 : 40.0},
                                                {QStringLiteral("status"), QStringLiteral("confirmed")}}));
                m_series.push_back(s);
            }
        }
    }

    // Every transaction of the ledger goes through here. Money in is positive and money out
    // negative, and the caller sets the sign. The month is taken from the same date as the day, so
    // the two can't disagree. Fields in extra with the names set here are overwritten, apart from
    // the two defaults below.
    QString addTxn(const QString &accountId, const QString &type, double amount, const QString &description, const QDate &date,
                   const QString &categoryId, QJsonObject extra = {})
    {
        extra.insert(QStringLiteral("accountId"), accountId);
        extra.insert(QStringLiteral("type"), type);
        extra.insert(QStringLiteral("amount"), amount);
        extra.insert(QStringLiteral("description"), description);
        extra.insert(QStringLiteral("date"), dayKey(date));
        extra.insert(QStringLiteral("month"), monthKey(date));
        extra.insert(QStringLiteral("categoryId"), categoryId);
        // This and the review status are filled in only when the caller left them out, so a plain
        // row counts as posted and reviewed.
        if (!extra.contains(QStringLiteral("isPending")))
            extra.insert(QStringLiteral("isPending"), false);
        if (!extra.contains(QStringLiteral("reviewStatus")))
            extra.insert(QStringLiteral("reviewStatus"), QStringLiteral("reviewed"));
        return m_db.insert(QStringLiteral("transactions"), inHousehold(extra));
    }

    // Every day of the history, per size unit: pay, bills, spending and the transfer to savings.
    void everydayHistory()
    {
        // The unit is the outer loop, so one unit's whole history is thrown before the next
        // begins. A larger size therefore adds units without changing the throws of the earlier
        // ones. Within a unit the days rise, which payAndBills() needs to end up with the newest
        // yearly bill.
        for (int unit = 0; unit < m_size; ++unit)
            for (QDate d = m_start; d <= m_today; d = d.addDays(1)) {
                payAndBills(unit, d);
                spending(unit, d);
                transferToSavings(unit, d);
            }
    }

    void payAndBills(int unit, const QDate &d)
    {
        // Paydays are counted in weeks from the start of the history: a Friday 0 to 6 days in
        // pays, one 7 to 13 days in doesn't, and one 14 to 20 days in pays again. The first Friday
        // of the history is thus always a payday.
        const QString check = m_checking[std::size_t(unit)].id;
        const QString save = m_savings[std::size_t(unit)].id;
        const QString card = m_cards[std::size_t(unit)].id;
        // Salary every other Friday.
        if (d.dayOfWeek() == 5 && (m_start.daysTo(d) / 7) % 2 == 0)
            addTxn(check, QStringLiteral("Income"), 2450, QStringLiteral("ACME CORP PAYROLL"), d, cat("Salary"),
                   {{QStringLiteral("categorizationDecision"), decisionRule()}});
        // Every month has a 28th, so no month goes without its interest.
        if (d.day() == 28)
            addTxn(save, QStringLiteral("Income"), m_dice.amount(4, 9), QStringLiteral("Interest payment"), d, cat("Interest"));
        // Only for a history that was moved back to begin on 31 December. The amount is fixed, so
        // this row uses no throw.
        if (m_fromYearEnd && d == m_start)
            addTxn(save, QStringLiteral("Income"), 3.2, QStringLiteral("Year-end interest"), d, cat("Interest"));
        // m_series holds the bills of all units, hence the check on the unit. The yearly bill also
        // needs the month to be March, so with its day it falls due on 3 March.
        for (const auto &s : m_series) {
            if (s.unit != unit || d.day() != s.day || (s.annual && d.month() != 3))
                continue;
            // Only the varying bill uses a throw; the fixed ones leave the dice alone.
            const double amount = s.amount > 0 ? s.amount : m_dice.amount(95, 145);
            const bool onCard = s.category == std::string_view("Subscriptions");
            const QString bill = addTxn(onCard ? card : check, QStringLiteral("Expense"), -amount, QString::fromUtf8(s.name), d,
                                        cat(s.category),
                                        {{QStringLiteral("recurringSeriesId"), s.id}, {QStringLiteral("categorizationDecision"), decisionRule()}});
            // Each later year overwrites the one before, so the newest payment remains. Only the
            // first unit counts, so the question stays with one bill whatever the size.
            if (s.annual && unit == 0) {
                m_yearlyBill = bill;
                m_yearlyBillDay = d;
            }
        }
    }

    // Everyday spending, mostly on the card: a weekly shop and a few top-ups, meals out, fuel and
    // some shopping, each about what its budget allows.
    void spending(int unit, const QDate &d)
    {
        const QString card = m_cards[std::size_t(unit)].id;
        // Today and the three days before it.
        const bool recent = d.daysTo(m_today) < 4;
        const bool weeklyShop = d.dayOfWeek() == 7;
        // On a Sunday the first test already holds and no throw is made. On any other day one is
        // made, with a 12 in 100 chance of a small top-up.
        if (weeklyShop || m_dice.chance(0.12)) {
            const bool split = m_dice.chance(0.08);
            const double amount = weeklyShop ? m_dice.amount(85, 125) : m_dice.amount(12, 45);
            QJsonObject extra{{QStringLiteral("merchantName"), QString::fromUtf8(kGrocers[m_dice.below(4)])}};
            if (split) {
                // Three tenths of the amount, rounded to cents: a shop of 40.10 gives 12.03 to
                // Household and leaves 28.07 for Groceries. The second part is found by
                // subtraction, so both lines add up to the row's amount. The row itself keeps
                // Groceries as its category.
                const double householdPart = std::round(amount * 30) / 100;
                extra.insert(QStringLiteral("isCategorySplit"), true);
                extra.insert(QStringLiteral("categoryLines"),
                             QJsonArray{QJsonObject{{QStringLiteral("categoryId"), cat("Groceries")},
                                                    {QStringLiteral("amount"), -roundCents(amount - householdPart)}},
                                        QJsonObject{{QStringLiteral("categoryId"), cat("Household")},
                                                    {QStringLiteral("amount"), -householdPart}}});
            }
            // The extra fields are copied into the call, not moved, because another argument of
            // the same call still reads the merchant name from them.
            addTxn(card, QStringLiteral("Expense"), -amount, extra.value(QStringLiteral("merchantName")).toString().toUpper(), d,
                   cat("Groceries"), extra);
        }
        // The pending throw is made only for recent meals, so the number of throws on a day
        // depends on how near it is to today.
        if (m_dice.chance(0.3)) {
            // The last few days' meals are still to review, with the category history suggests.
            QJsonObject extra{{QStringLiteral("merchantName"), QString::fromUtf8(kDiners[m_dice.below(5)])},
                              {QStringLiteral("isPending"), recent && m_dice.chance(0.5)}};
            if (recent) {
                extra.insert(QStringLiteral("reviewStatus"), QStringLiteral("pending"));
                extra.insert(QStringLiteral("categorizationDecision"), decisionHistory());
            }
            if (m_dice.chance(0.05))
                extra.insert(QStringLiteral("tagIds"), QJsonArray{m_tagWork});
            addTxn(card, QStringLiteral("Expense"), -m_dice.amount(6, 62), extra.value(QStringLiteral("merchantName")).toString(), d,
                   cat("Dining Out"), extra);
        }
        // The midweek commute, which the employer's commuter benefit pays back.
        if (d.dayOfWeek() == 3)
            addTxn(card, QStringLiteral("Expense"), -2.9, QStringLiteral("CITY METRO"), d, cat("Transit"),
                   {{QStringLiteral("merchantName"), QStringLiteral("City Metro")}});
        // The day is tested first, so the throw is made on Saturdays only.
        if (d.dayOfWeek() == 6 && m_dice.chance(0.8))
            addTxn(card, QStringLiteral("Expense"), -m_dice.amount(35, 70), QStringLiteral("Quickfill Gas"), d, cat("Fuel"));
        // Inside, the throw comes before the date check, so it is used up on older days as well.
        // About one purchase in ten of the last 14 days, today included, is left uncategorized and
        // pending.
        if (m_dice.chance(0.1)) {
            // A purchase of the last two weeks that no rule knew waits uncategorized for review.
            const bool unknown = m_dice.chance(0.1) && d.daysTo(m_today) < 14;
            addTxn(card, QStringLiteral("Expense"), -m_dice.amount(12, 130), QString::fromUtf8(kShops[m_dice.below(4)]), d,
                   unknown ? cat("Uncategorized") : cat("Shopping"),
                   unknown ? QJsonObject{{QStringLiteral("reviewStatus"), QStringLiteral("pending")}} : QJsonObject{});
        }
        // One week in July, with a stay on about seven days in ten. Even days carry both tags and
        // odd days only the vacation tag, which gives rows with several tags as well as rows with
        // one.
        if (d.month() == 7 && d.day() >= 10 && d.day() <= 16 && m_dice.chance(0.7))
            addTxn(card, QStringLiteral("Expense"), -m_dice.amount(60, 240), QStringLiteral("Seaside Hotel"), d, cat("Travel"),
                   {{QStringLiteral("tagIds"), d.day() % 2 == 0 ? QJsonArray{m_tagVacation, m_tagGift} : QJsonArray{m_tagVacation}}});
    }

    // The monthly transfer to savings, both sides linked (the card is paid by its statements).
    void transferToSavings(int unit, const QDate &d)
    {
        // Once a month, and every month has a 2nd.
        if (d.day() != 2)
            return;
        const QString check = m_checking[std::size_t(unit)].id;
        const QString save = m_savings[std::size_t(unit)].id;
        const QString type = QStringLiteral("Transfer");
        // Neither side can name the other until both exist. The outgoing row is stored first
        // without a link, the incoming one is stored with the outgoing id, and the patch then
        // completes the first. The amounts, -400 and 400, cancel out across the two accounts.
        const QString out = addTxn(check, type, -400, QStringLiteral("Transfer to savings"), d, cat("Uncategorized"),
                                   {{QStringLiteral("isTransfer"), true}, {QStringLiteral("transferAccountId"), save}});
        const QString in = addTxn(save, type, 400, QStringLiteral("Transfer from checking"), d, cat("Uncategorized"),
                                  {{QStringLiteral("isTransfer"), true},
                                   {QStringLiteral("transferAccountId"), check},
                                   {QStringLiteral("linkedTransactionId"), out}});
        m_db.patch(QStringLiteral("transactions"), out, {{QStringLiteral("linkedTransactionId"), in}});
    }

    // For the transaction editor: activity inside the brokerage, a dining charge whose tip the
    // backend estimated, and transfers awaiting their other side: in the synced savings (which
    // holds a match) and on the card kept by hand (which does not).
    void editorRows()
    {
        addTxn(m_brokerage.id, QStringLiteral("Investment"), -500, QStringLiteral("Dividend reinvestment"), m_today.addDays(-6),
               cat("Uncategorized"));
        // The total already includes the tip: 68.40 with a tip of 10.40 means 58.00 for the meal.
        // The id is kept for the partner's open question.
        m_dinner = addTxn(
            m_cards[0].id, QStringLiteral("Expense"), -68.4, QStringLiteral("Harbor Grill"), m_today.addDays(-5), cat("Dining Out"),
            {{QStringLiteral("merchantName"), QStringLiteral("Harbor Grill")},
             {QStringLiteral("tip"), QJsonObject{{QStringLiteral("amount"), 10.4}, {QStringLiteral("status"), QStringLiteral("estimated")},
                                                 {QStringLiteral("total"), 68.4}}}});
        // This row and the next match in day and size, with opposite signs, but carry no transfer
        // mark and no link, unlike the pairs transferToSavings() writes.
        addTxn(m_checking[0].id, QStringLiteral("Transfer"), -300, QStringLiteral("Online transfer to savings"), m_today.addDays(-3),
               cat("Uncategorized"));
        addTxn(m_savings[0].id, QStringLiteral("Transfer"), 300, QStringLiteral("Online transfer from checking"), m_today.addDays(-3),
               cat("Uncategorized"));
        // Only the checking side is written here; no matching 250 is booked on the card.
        addTxn(m_checking[0].id, QStringLiteral("Credit Card Payment"), -250, QStringLiteral("Card payment"), m_today.addDays(-2),
               cat("Uncategorized"));
    }

    // A few rows waiting for review: a meal out still pending at the bank and a grocery run, each
    // with the category the household's history suggests, and a purchase no rule knows.
    void rowsToReview()
    {
        // Fixed rows, not thrown ones, so there is something to review in each state whatever the
        // dice gave for the last few days.
        addTxn(m_cards[0].id, QStringLiteral("Expense"), -23.8, QStringLiteral("Noodle Bar"), m_today.addDays(-1), cat("Dining Out"),
               {{QStringLiteral("merchantName"), QStringLiteral("Noodle Bar")}, {QStringLiteral("isPending"), true},
                {QStringLiteral("reviewStatus"), QStringLiteral("pending")}, {QStringLiteral("categorizationDecision"), decisionHistory()}});
        addTxn(m_cards[0].id, QStringLiteral("Expense"), -38.12, QStringLiteral("GREEN BASKET GROCERS"), m_today.addDays(-2),
               cat("Groceries"),
               {{QStringLiteral("merchantName"), QStringLiteral("Green Basket Grocers")},
                {QStringLiteral("reviewStatus"), QStringLiteral("pending")}, {QStringLiteral("categorizationDecision"), decisionHistory()}});
        addTxn(m_cards[0].id, QStringLiteral("Expense"), -46.99, QStringLiteral("Online Marketplace"), m_today.addDays(-3),
               cat("Uncategorized"), {{QStringLiteral("reviewStatus"), QStringLiteral("pending")}});
    }

    // The partner's questions, each about the charge its text names: an open one about last
    // week's dinner out, and one about the yearly car insurance, answered the next morning.
    void partnerQuestions()
    {
        // Milliseconds since the epoch in UTC, as a double because JSON numbers are doubles. The
        // machine's time zone doesn't change the result.
        const auto at = [](const QDate &day, int hour) { return double(QDateTime(day, QTime(hour, 0), Qt::UTC).toMSecsSinceEpoch()); };
        // Every question starts out open. The answered one below is built from the same fields and
        // then changed.
        const auto question = [&](const QString &transactionId, const QString &note, double askedAt) {
            return inHousehold({{QStringLiteral("transactionId"), transactionId},
                                {QStringLiteral("askedByUserId"), m_partner},
                                {QStringLiteral("askedByName"), QStringLiteral("Jordan")},
                                {QStringLiteral("note"), note},
                                {QStringLiteral("status"), QStringLiteral("open")},
                                {QStringLiteral("createdAt"), askedAt}});
        };
        m_db.insert(QStringLiteral("transactionQuestions"),
                    question(m_dinner, QStringLiteral("Was this the birthday dinner? I can't place it."), at(m_today.addDays(-1), 9)));
        // The id is set only once payAndBills() has booked a yearly bill for the first unit.
        // Without one there is no charge to ask about, and the question would point to nothing.
        if (m_yearlyBill.isEmpty())
            return;
        QJsonObject answered = question(m_yearlyBill, QStringLiteral("Is this the new annual plan for the car insurance?"),
                                        at(m_yearlyBillDay, 18));
        // Replaces the open status, since inserting an existing key overwrites it. Asked at 18:00
        // on the day of the bill and resolved at 8:00 the next day, it took 14 hours.
        answered.insert(QStringLiteral("status"), QStringLiteral("answered"));
        answered.insert(QStringLiteral("answer"), QStringLiteral("Yes, paid for the year, so no monthly charge from now on."));
        answered.insert(QStringLiteral("resolvedAt"), at(m_yearlyBillDay.addDays(1), 8));
        m_db.insert(QStringLiteral("transactionQuestions"), answered);
    }

    // Budgets for the current month and the one before.
    void budgets()
    {
        // addMonths() falls back to the last day of a shorter month, so from 31 March it gives the
        // end of February and not a second March.
        for (const QDate &month : {m_today, m_today.addMonths(-1)}) {
            // Scaled by size because each unit spends on its own. For one unit, about 4.3 weekly
            // shops averaging 105 and some three top-ups averaging 28.50 come to roughly 545 a
            // month, under the 600 for Groceries. Keep these in step with the chances and ranges
            // in spending().
            const std::vector<std::pair<const char *, double>> budgets = {
                {"Rent", 1650.0 * m_size}, {"Utilities", 150.0 * m_size}, {"Internet & Phone", 60.0 * m_size},
                {"Groceries", 600.0 * m_size}, {"Dining Out", 350.0 * m_size}, {"Fuel", 220.0 * m_size},
                {"Subscriptions", 30.0 * m_size}, {"Shopping", 250.0 * m_size}};
            for (const auto &[name, amount] : budgets)
                m_db.insert(QStringLiteral("budgets"), inHousehold({{QStringLiteral("categoryId"), cat(name)},
                                                                    {QStringLiteral("month"), monthKey(month)},
                                                                    {QStringLiteral("amount"), amount}}));
        }
    }

    // The month before last is closed: its transactions stay as they are. Review rules and one
    // past import.
    void closedMonthRulesAndImport()
    {
        m_db.insert(QStringLiteral("monthlyCloses"), inHousehold({{QStringLiteral("month"), monthKey(m_today.addMonths(-2))},
                                                                  {QStringLiteral("status"), QStringLiteral("sealed")},
                                                                  {QStringLiteral("sealedAt"), m_created}}));
        // The value to match is the description spending() gives its fuel rows. The hit count is a
        // set figure, not one counted from those rows.
        m_db.insert(QStringLiteral("reviewRules"), inHousehold({{QStringLiteral("matchType"), QStringLiteral("merchant")},
                                                                {QStringLiteral("matchValue"), QStringLiteral("Quickfill Gas")},
                                                                {QStringLiteral("priority"), 1.0},
                                                                {QStringLiteral("source"), QStringLiteral("user")},
                                                                {QStringLiteral("action"), QStringLiteral("category")},
                                                                {QStringLiteral("hitCount"), 40.0},
                                                                {QStringLiteral("createdAt"), m_created},
                                                                {QStringLiteral("categoryId"), cat("Fuel")}}));
        // Matches part of the text, the last word of the salary's description, "ACME CORP
        // PAYROLL", where the rule above names a whole merchant.
        m_db.insert(QStringLiteral("reviewRules"), inHousehold({{QStringLiteral("matchType"), QStringLiteral("keyword")},
                                                                {QStringLiteral("matchValue"), QStringLiteral("PAYROLL")},
                                                                {QStringLiteral("priority"), 2.0},
                                                                {QStringLiteral("source"), QStringLiteral("user")},
                                                                {QStringLiteral("inflowKind"), QStringLiteral("income")},
                                                                {QStringLiteral("action"), QStringLiteral("category")},
                                                                {QStringLiteral("hitCount"), 26.0},
                                                                {QStringLiteral("createdAt"), m_created},
                                                                {QStringLiteral("categoryId"), cat("Salary")}}));
        // The successful and failed rows add up to the total, 210 and 2 to 212. This is only the
        // record of an import: no transactions are written for it here.
        m_db.insert(QStringLiteral("imports"), inHousehold({{QStringLiteral("importType"), QStringLiteral("transactions")},
                                                            {QStringLiteral("fileName"), QStringLiteral("harbor-bank-export.csv")},
                                                            {QStringLiteral("status"), QStringLiteral("completed")},
                                                            {QStringLiteral("totalRows"), 212.0},
                                                            {QStringLiteral("successfulRows"), 210.0},
                                                            {QStringLiteral("failedRows"), 2.0}}));
    }

    LocalDocumentStore &m_db;
    // Held by reference, so the options have to outlive the Ledger.
    const DemoHouseholdGenerator::Options &m_options;
    Dice m_dice;
    const int m_size;
    const QDate m_today;
    // From here to m_restore each member is initialised from the one before it or from the
    // options, so these lines can't be reordered.
    const bool m_fromYearEnd;
    const QDate m_start;
    double m_created;
    const demo::SteppedClock m_restore;

    QString m_household;
    QString m_partner;
    // Filled by categories() and only read after that, through cat().
    QHash<QString, Category> m_categories;
    QString m_tagVacation;
    QString m_tagWork;
    QString m_tagGift;
    // Three lists of equal length, indexed by unit. Index 0 exists as soon as accounts() has run,
    // which the fixed rows rely on.
    std::vector<Account> m_checking, m_savings, m_cards;
    Account m_brokerage;
    std::vector<Series> m_series;
    // The newest payment of the yearly bill, which the partner asks about, and the dinner out.
    QString m_yearlyBill;
    QDate m_yearlyBillDay;
    QString m_dinner;
};

QString ledger(LocalDocumentStore &db, const DemoHouseholdGenerator::Options &options)
{
    // The Ledger is a temporary that ends with this statement, and its clock object with it,
    // before generate() sets up a clock of its own.
    return Ledger(db, options).write();
}

} // namespace

// Expects a valid date for today, which the assertion checks in debug builds only. The given
// moment is used only when it falls on that day; otherwise noon stands in, so parts that take a
// moment and parts that take a date agree on the day.
QString DemoHouseholdGenerator::generate(LocalDocumentStore &db, const Options &options)
{
    Q_ASSERT(options.today.isValid());
    const QString household = ledger(db, options);
    const QDate &today = options.today;
    const QDateTime now = options.now.isValid() && options.now.date() == today ? options.now : QDateTime(today, QTime(12, 0));
    // The parts' documents are made early on the household's today (never after the clock's now
    // when that is today), so the same options give the same documents.
    double created = double(QDateTime(today, QTime(0, 0)).toMSecsSinceEpoch());
    // Lives until the function returns, so all the parts below run under it.
    const demo::SteppedClock restore(db, created);
    // Each part reads what the earlier ones made, so the order is the story's.
    demo::seedBankConnectionsDemo(db, household, now);
    demo::seedAccountsDemo(db, household, now);
    demo::seedCategoriesDemo(db, household, today);
    demo::seedRecurringDemo(db, household, today);
    demo::seedAccrualsDemo(db, household, today);
    demo::seedAccountChecksDemo(db, household, today);
    demo::seedImportsDemo(db, household, today);
    demo::seedCashFlowDemo(db, household, today);
    demo::seedInsightsDemo(db, household, today);
    // After every charge on the cards: their statements and the payments of them.
    demo::seedCardStatementsDemo(db, household, now);
    demo::seedSavingsDemo(db, household, today);
    demo::seedDebtDemo(db, household, today);
    // Reads the cash flow the backend computes; no one signs in with these tokens.
    TokenAuthority tokens;
    // Takes a token authority that exists only for this call of generate() and goes away when it
    // returns.
    demo::seedThinCheckingDemo(db, tokens, household, today);
    // Its answers read the figures of everything above.
    demo::seedAssistantDemo(db, tokens, household, today, options.assistant);
    // Last of all: the notices tell the story of the whole demo.
    demo::seedNotificationsDemo(db, household, now);
    demo::seedSavingsPlansDemo(db, household, today);
    demo::seedInvestmentsDemo(db, household, now);
    demo::seedMonthCloseDemo(db, household, today);
    // Optional, and unlike the demo parts above it gets no household id, only the store and the
    // day.
    if (options.otherHouseholds)
        demo::seedOtherHouseholdsDemo(db, today);
    // The closed months keep the figures of the story as it stands.
    SealedMonths::keepMissingFigures(db, qint64(db.clock()()));
    // The id from the ledger step, whether or not other households were added.
    return household;
}

} // namespace fenlark::localbackend
