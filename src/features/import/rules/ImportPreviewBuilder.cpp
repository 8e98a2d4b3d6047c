#include "features/import/rules/ImportPreviewBuilder.h"

#include "features/import/rules/ImportHeaderSearch.h"
#include "features/import/rules/ImportSourceFormats.h"
#include "features/import/rules/ImportText.h"
#include "features/import/rules/ImportValues.h"
#include "platform/importrows/ImportRowRules.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace fenlark::imports {
namespace {

using importrows::AccountMatch;

// A value per distinct cell text, worked out once: a file names a few accounts, types and
// categories over and over. The last text is kept apart, as runs of rows often repeat it.
template<class Value>
class CellCache
{
public:
    template<class Make>
    Value &operator()(std::string_view text, Make &&make)
    {
        if (m_last && text == m_lastText)
            return *m_last;
        auto found = m_values.find(text);
        // Keys view the file's cells, which outlive the pass.
        if (found == m_values.end())
            found = m_values.emplace(text, make(text)).first;
        m_lastText = text;
        m_last = &found->second;
        return found->second;
    }

private:
    std::unordered_map<std::string_view, Value> m_values;
    std::string_view m_lastText;
    Value *m_last = nullptr;
};

// One name as it stands among the household's accounts.
struct AccountInfo
{
    std::string lower;
    AccountMatch match = AccountMatch::NotFound;
    bool card = false;
};

// The household's accounts by their lower-cased names: asset accounts apart, since a name that
// is one is refused even where another account shares it.
struct AccountNames
{
    explicit AccountNames(const std::vector<records::BudgetAccount> &accounts)
    {
        for (const records::BudgetAccount &account : accounts) {
            std::string lower = lowerImportText(account.name.view());
            if (account.type == records::AccountType::Asset) {
                assets.insert(std::move(lower));
                continue;
            }
            if (account.type == records::AccountType::CreditCard)
                cards.insert(lower);
            others.insert(std::move(lower));
            transactionAccounts.push_back(account.name.view());
        }
    }

    AccountInfo info(std::string_view text) const
    {
        AccountInfo info{lowerImportText(text)};
        info.match = assets.contains(info.lower)   ? AccountMatch::Asset
                     : others.contains(info.lower) ? AccountMatch::Found
                                                   : AccountMatch::NotFound;
        info.card = info.match == AccountMatch::Found && cards.contains(info.lower);
        return info;
    }

    std::unordered_set<std::string> assets, others, cards;
    std::vector<std::string_view> transactionAccounts; // in list order
};

// What a type text says before a row's amount is known.
struct TypeInfo
{
    std::optional<std::string_view> synonym; // the type a known synonym names
    bool payment = false;                    // "payment", which into a card is the card's payment
    bool loanPayment = false;                // the app's own type that an import cannot make
    bool followsSign = false;                // a type the app does not know: the amount's sign decides
    bool paysCard = false;                   // names a payment of the card
    bool charge = false;                     // names spending ("Sale", "Purchase", "Debit", ...)
};

TypeInfo typeInfo(std::string_view text)
{
    const std::string lower = lowerImportText(trimImportText(text));
    TypeInfo info{importTypeSynonym(text), lower == "payment", lower == "loan payment"};
    info.followsSign = lower.empty() || (!info.synonym && !importrows::isImportableTransactionType(text) && !info.loanPayment);
    info.paysCard = info.payment || info.synonym == "Credit Card Payment";
    info.charge = !lower.empty() && (lower == "sale" || lower == "purchase" || (info.synonym == "Expense" && !info.payment));
    return info;
}

// Whether a card's file gives its charges as positive amounts and its payments as negative
// ones, the other way round from the app (and from most banks' checking exports). Told by its
// payments first, then by the rows it names as charges, else by most of the rows whose type
// follows the sign: a card's activity is mostly charges.
class CardSigns
{
public:
    void add(const TypeInfo &type, double amount)
    {
        if (amount == 0 || !std::isfinite(amount))
            return;
        Votes &votes = type.paysCard ? m_payments : type.charge ? m_charges : type.followsSign ? m_others : m_ignored;
        ++(amount > 0 ? votes.positive : votes.negative);
    }
    bool chargesPositive() const
    {
        if (m_payments.positive + m_payments.negative > 0)
            return m_payments.negative > m_payments.positive;
        if (m_charges.positive + m_charges.negative > 0)
            return m_charges.positive > m_charges.negative;
        return m_others.positive > m_others.negative;
    }

private:
    struct Votes
    {
        std::int64_t positive = 0, negative = 0;
    };
    Votes m_payments, m_charges, m_others, m_ignored;
};

// The type of a row: the one its text names; else, for a text the app does not know, the one
// the amount's sign gives (banks name their own: "Sale", "Fee", "Adjustment"). A payment into a
// card is the card's payment, not spending.
std::string_view rowType(std::string_view typeText, const TypeInfo &info, const std::optional<double> &amount, bool intoCard)
{
    if (info.payment && intoCard && amount && *amount > 0)
        return "Credit Card Payment";
    if (info.synonym)
        return *info.synonym;
    if (importrows::isImportableTransactionType(typeText) || info.loanPayment)
        return typeText;
    return amount && *amount < 0 ? "Expense" : "Income";
}

// A category the rows name, by its lower-cased name: whether the household has it, and where
// the preview proposes it, for each of the two category types.
struct CategorySlot
{
    std::array<bool, 2> exists{};
    std::array<std::size_t, 2> proposedAt{std::string::npos, std::string::npos};
};

// Day first when some date's first number cannot be a month and no date's second one can be a
// day above twelve; when every date reads either way, the first whose readings differ.
struct DateReading
{
    ImportDateOrder order = ImportDateOrder::MonthFirst;
    std::optional<std::string_view> ambiguousExample;
};

DateReading readingOf(const ImportRowMaps &rows, const ImportColumn &dates)
{
    bool firstOverTwelve = false, secondOverTwelve = false;
    std::optional<std::string_view> example;
    rows.forEach([&](const ImportRowMap &row, std::int64_t) {
        const std::string_view text = dates.valueIn(row);
        const auto numbers = importSlashedDateNumbers(text);
        if (!numbers)
            return;
        firstOverTwelve = firstOverTwelve || numbers->first > 12;
        secondOverTwelve = secondOverTwelve || numbers->second > 12;
        if (!example && numbers->first != numbers->second && numbers->first >= 1 && numbers->second >= 1)
            example = text;
    });
    if (firstOverTwelve && !secondOverTwelve)
        return {ImportDateOrder::DayFirst, std::nullopt};
    return {ImportDateOrder::MonthFirst, firstOverTwelve || secondOverTwelve ? std::nullopt : example};
}

} // namespace

ImportRowMaps::ImportRowMaps(const ImportRows &rows, std::size_t headerRow)
    : m_rows(&rows)
    , m_header(rows, headerRow)
{
    m_counted.reserve(rows.rowCount() - headerRow - 1);
    for (std::size_t row = headerRow + 1; row < rows.rowCount(); ++row)
        for (std::size_t column = 0; column < rows.fieldCount(row); ++column)
            if (!isBlankImportCell(rows.field(row, column))) {
                m_counted.push_back(std::uint32_t(row));
                break;
            }
}

Expected<ImportPreview, ImportParseError> buildImportPreview(const ImportRows &rows, ImportKind kind,
                                                             const std::vector<records::BudgetAccount> &accounts,
                                                             const std::vector<records::BudgetCategory> &categories)
{
    const std::optional<std::size_t> found = rows.empty() ? std::nullopt : findImportHeaderRow(rows, kind);
    const std::size_t headerRow = found.value_or(0);
    if (rows.empty() || rows.fieldCount(headerRow) == 0)
        return Unexpected(ImportParseError{QCoreApplication::translate("ImportFile", "The CSV does not contain a header row.")});
    // Read as one column, every row would fail on every field.
    if (!found && isSemicolonSeparated(rows, kind))
        return Unexpected(ImportParseError{QCoreApplication::translate(
            "ImportFile", "The values in this file are separated by semicolons (;), and the import reads values separated by "
                          "commas. Save the file as comma-separated values or as an Excel workbook, and choose it again.")});
    const ImportRowMaps rowMaps(rows, headerRow);
    if (rowMaps.empty())
        return Unexpected(
            ImportParseError{QCoreApplication::translate("ImportFile", "The CSV does not contain any data rows.")});
    if (kind == ImportKind::Accounts)
        return parseImportAccountRow(rowMaps, accounts);
    return parseImportTransactionRow(rowMaps, accounts, categories);
}

ImportPreview parseImportAccountRow(const ImportRowMaps &rows, const std::vector<records::BudgetAccount> &accounts)
{
    const ImportHeader &header = rows.header();
    const ImportAccountAliases &aliases = importAccountAliases();
    const ImportColumn nameColumn(header, aliases.name), typeColumn(header, aliases.type),
        issuerColumn(header, aliases.issuer), last4Column(header, aliases.last4),
        openingColumn(header, aliases.openingBalance), limitColumn(header, aliases.creditLimit);
    ImportPreview preview;
    preview.accounts.reserve(rows.rowCapacity());
    preview.lines.reserve(rows.rowCapacity());
    std::unordered_set<std::string> names;
    for (const records::BudgetAccount &account : accounts)
        names.insert(lowerImportText(trimImportText(account.name.view())));
    rows.forEach([&](const ImportRowMap &row, std::int64_t line) {
        ++preview.totalRows;
        importrows::AccountRowFacts facts;
        facts.name = nameColumn.valueIn(row);
        facts.type = typeColumn.valueIn(row);
        facts.issuer = issuerColumn.valueIn(row);
        facts.last4 = last4Column.valueIn(row);
        const std::string_view openingText = openingColumn.valueIn(row);
        const std::string_view limitText = limitColumn.valueIn(row);
        facts.openingBalance = openingText.empty() ? std::nullopt : parseImportAmount(openingText);
        facts.creditLimit = limitText.empty() ? std::nullopt : parseImportAmount(limitText);
        // Every name is recorded, also on rows that fail otherwise: only later rows are duplicates.
        facts.nameTaken = !facts.name.empty() && !names.insert(lowerImportText(facts.name)).second;
        const QStringList problems = importrows::accountRowProblems(facts);
        if (!problems.isEmpty()) {
            preview.errors << importrows::importRowError(line, problems);
            return;
        }
        preview.accounts.push_back({records::Text(facts.name), records::Text(facts.type), records::Text(facts.issuer),
                                    records::Text(facts.last4), *facts.openingBalance, facts.creditLimit});
        preview.lines.push_back(line);
    });
    return preview;
}

ImportPreview parseImportTransactionRow(const ImportRowMaps &rows, const std::vector<records::BudgetAccount> &accounts,
                                        const std::vector<records::BudgetCategory> &categories)
{
    const AccountNames names(accounts);
    // Income first, then expense, as the slots hold them.
    std::unordered_map<std::string, CategorySlot> slots;
    for (const records::BudgetCategory &category : categories)
        if (category.type == "Income" || category.type == "Expense")
            slots[lowerImportText(category.name.view())].exists[category.type == "Income" ? 0 : 1] = true;

    const ImportHeader &header = rows.header();
    const ImportTransactionAliases &aliases = importTransactionAliases(detectImportSourceFormat(header));
    const ImportColumn listedDateColumn(header, aliases.date);
    const ImportColumn dateColumn = listedDateColumn.present() ? listedDateColumn : ImportColumn(header, importPostedDateAliases());
    const ImportColumn descriptionColumn(header, aliases.description), categoryColumn(header, aliases.category),
        typeColumn(header, aliases.type), noteColumn(header, aliases.note), accountColumn(header, aliases.account),
        transferColumn(header, aliases.transferAccount), amountColumn(header, {"amount"}), inflowColumn(header, {"inflow"}),
        outflowColumn(header, {"outflow"});

    const auto amountIn = [&](const ImportRowMap &row) -> std::optional<double> {
        if (aliases.inflowOutflow)
            return parseImportAmount(inflowColumn.valueIn(row)).value_or(0) - parseImportAmount(outflowColumn.valueIn(row)).value_or(0);
        return parseImportAmount(amountColumn.valueIn(row));
    };
    const auto accountIn = [&](const ImportRowMap &row) {
        const std::string_view account = accountColumn.valueIn(row);
        return account.empty() && names.transactionAccounts.size() == 1 ? names.transactionAccounts.front() : account;
    };
    CellCache<AccountInfo> accountInfo, transferInfo;
    CellCache<TypeInfo> typeInfos;
    const auto makeAccount = [&](std::string_view text) { return names.info(text); };

    // A card's rows take the card's side: a charge is spending, a payment the card's payment,
    // whichever way round the file signs them.
    const bool cardLayout = isCardImportLayout(header);
    bool chargesPositive = false;
    if (cardLayout || !names.cards.empty()) {
        CardSigns signs;
        rows.forEach([&](const ImportRowMap &row, std::int64_t) {
            if (!cardLayout && !accountInfo(accountIn(row), makeAccount).card)
                return;
            if (const auto amount = amountIn(row))
                signs.add(typeInfos(typeColumn.valueIn(row), typeInfo), *amount);
        });
        chargesPositive = signs.chargesPositive();
    }

    const DateReading reading = readingOf(rows, dateColumn);
    ImportPreview preview;
    if (reading.ambiguousExample)
        if (auto day = normalizeImportDate(*reading.ambiguousExample, reading.order))
            preview.ambiguousDates = ImportDateReading{records::Text(*reading.ambiguousExample), records::Text(*day)};
    preview.transactions.reserve(rows.rowCapacity());
    preview.lines.reserve(rows.rowCapacity());
    CellCache<CategorySlot *> categorySlots;
    const auto makeSlot = [&](std::string_view text) { return &slots[lowerImportText(text)]; };
    rows.forEach([&](const ImportRowMap &row, std::int64_t line) {
        ++preview.totalRows;
        const std::string_view account = accountIn(row);
        const std::string_view note = noteColumn.valueIn(row);
        const std::string_view transferAccount = transferColumn.valueIn(row);
        std::string_view category = categoryColumn.valueIn(row);
        if (category.empty())
            category = "Uncategorized";
        const std::string_view description = descriptionColumn.valueIn(row);
        std::optional<double> amount = amountIn(row);
        const AccountInfo &accountIs = accountInfo(account, makeAccount);
        const bool intoCard = cardLayout || accountIs.card;
        std::string_view typeText = typeColumn.valueIn(row);
        const TypeInfo &typeIs = typeInfos(typeText, typeInfo);
        // Only what the sign decides turns round: a type that sets the sign itself keeps it, and
        // a transfer keeps the file's own.
        if (amount && intoCard && chargesPositive && (typeIs.followsSign || typeIs.payment))
            amount = -*amount;
        // A row without a type follows its amount's sign, in every format.
        if (typeText.empty())
            typeText = amount && *amount < 0 ? "Expense" : "Income";
        const std::string_view type = rowType(typeText, typeInfos(typeText, typeInfo), amount, intoCard);
        if (amount)
            amount = signedImportAmount(type, *amount);
        const std::optional<std::string> date = normalizeImportDate(dateColumn.valueIn(row), reading.order);

        importrows::TransactionRowFacts facts;
        facts.hasDate = date.has_value();
        facts.account = account;
        facts.accountMatch = accountIs.match;
        facts.type = type;
        facts.amount = amount;
        facts.description = description;
        facts.note = note;
        facts.category = category;
        facts.transferAccount = transferAccount;
        if (!transferAccount.empty()) {
            const AccountInfo &transferIs = transferInfo(transferAccount, makeAccount);
            facts.transferMatch = transferIs.match;
            facts.transferIsOwnAccount = transferIs.lower == accountIs.lower;
        }
        const QStringList problems = importrows::transactionRowProblems(facts);
        if (!problems.isEmpty()) {
            preview.errors << importrows::importRowError(line, problems);
            return;
        }
        preview.lines.push_back(line);
        ImportTransactionRow &added = preview.transactions.emplace_back();
        added.date = *date;
        added.account = account;
        added.type = type;
        added.amount = *amount;
        added.category = category;
        added.description = description;
        if (!note.empty())
            added.note = records::Text(note);
        if (!transferAccount.empty())
            added.transferAccount = records::Text(transferAccount);

        if (type == "Transfer" || type == "Credit Card Payment")
            return;
        const bool income = type == "Income";
        CategorySlot &slot = *categorySlots(category, makeSlot);
        if (slot.exists[income ? 0 : 1])
            return;
        std::size_t &at = slot.proposedAt[income ? 0 : 1];
        if (at == std::string::npos) {
            at = preview.newCategories.size();
            preview.newCategories.push_back({records::Text(category), records::Text(income ? "Income" : "Expense"), 1});
        } else {
            ++preview.newCategories[at].rowCount;
        }
    });

    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(preview.newCategories.begin(), preview.newCategories.end(),
                     [&](const ImportNewCategory &a, const ImportNewCategory &b) {
                         return collator.compare(QString::fromUtf8(a.name.data(), qsizetype(a.name.size())),
                                                 QString::fromUtf8(b.name.data(), qsizetype(b.name.size())))
                             < 0;
                     });
    return preview;
}

} // namespace fenlark::imports
