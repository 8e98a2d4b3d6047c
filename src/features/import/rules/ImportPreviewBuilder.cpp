#include "features/import/rules/ImportPreviewBuilder.h"

#include "features/import/rules/ImportHeaderSearch.h"
#include "features/import/rules/ImportSourceFormats.h"
#include "features/import/rules/ImportText.h"
#include "features/import/rules/ImportValues.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

namespace fenlark::imports {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ImportRowCheck", text);
}

QString quoted(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "Row 7: date is invalid, amount is invalid". One pass, so file text holding "%1" stays as is.
QString rowError(std::int64_t number, const QStringList &messages)
{
    return QCoreApplication::translate("ImportRowCheck", "Row %1: %2")
        .arg(QString::number(number), messages.join(QStringLiteral(", ")));
}

bool isFourDigits(std::string_view text)
{
    return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::array<std::string_view, 6> kAccountTypes{"Checking", "Savings", "Credit Card", "Investment", "Cash", "Other"};

// Lower-cased texts met more than once (account names, categories) are worked out once.
class LowerCache
{
public:
    const std::string &operator()(std::string_view text)
    {
        auto found = m_lower.find(text);
        if (found == m_lower.end())
            found = m_lower.emplace(text, lowerImportText(text)).first;
        return found->second;
    }

private:
    // Keys view the file's cells, which outlive the pass.
    std::unordered_map<std::string_view, std::string> m_lower;
};

std::unordered_set<std::string> lowerSet(const std::vector<std::string_view> &names)
{
    std::unordered_set<std::string> set;
    for (std::string_view name : names)
        set.insert(lowerImportText(name));
    return set;
}

std::string categoryKey(std::string_view type, std::string_view lowerName)
{
    std::string key(type);
    key += "::";
    key += lowerName;
    return key;
}

} // namespace

ImportRowMaps::ImportRowMaps(const ImportRows &rows, std::size_t headerRow)
    : m_rows(&rows)
    , m_headerRow(headerRow)
    , m_header(rows, headerRow)
{
}

std::size_t ImportRowMaps::nextCounted(std::size_t row) const
{
    for (; row < m_rows->rowCount(); ++row)
        for (std::size_t column = 0; column < m_rows->fieldCount(row); ++column)
            if (!isBlankImportCell(m_rows->field(row, column)))
                return row;
    return m_rows->rowCount();
}

Expected<ImportPreview, ImportParseError> buildImportPreview(const ImportRows &rows, ImportKind kind,
                                                             const std::vector<records::BudgetAccount> &accounts,
                                                             const std::vector<records::BudgetCategory> &categories)
{
    const std::size_t headerRow = rows.empty() ? 0 : findImportHeaderRow(rows, kind);
    if (rows.empty() || rows.fieldCount(headerRow) == 0)
        return Unexpected(ImportParseError{QCoreApplication::translate("ImportFile", "The CSV does not contain a header row.")});
    const ImportRowMaps rowMaps(rows, headerRow);
    if (rowMaps.empty())
        return Unexpected(
            ImportParseError{QCoreApplication::translate("ImportFile", "The CSV does not contain any data rows.")});
    if (kind == ImportKind::Accounts)
        return parseImportAccountRow(rowMaps);
    std::vector<std::string_view> transactionAccounts;
    std::vector<std::string_view> assetAccounts;
    for (const records::BudgetAccount &account : accounts)
        (account.type == "Asset" ? assetAccounts : transactionAccounts).push_back(account.name.view());
    return parseImportTransactionRow(rowMaps, transactionAccounts, assetAccounts, categories);
}

ImportPreview parseImportAccountRow(const ImportRowMaps &rows)
{
    const ImportHeader &header = rows.header();
    const ImportAccountAliases &aliases = importAccountAliases();
    const ImportColumn nameColumn(header, aliases.name), typeColumn(header, aliases.type),
        issuerColumn(header, aliases.issuer), last4Column(header, aliases.last4),
        openingColumn(header, aliases.openingBalance), limitColumn(header, aliases.creditLimit);
    ImportPreview preview;
    preview.accounts.reserve(rows.rowCapacity());
    std::unordered_set<std::string> names;
    rows.forEach([&](const ImportRowMap &row, std::int64_t number) {
        ++preview.totalRows;
        const std::string_view name = nameColumn.valueIn(row);
        const std::string_view type = typeColumn.valueIn(row);
        const std::string_view issuer = issuerColumn.valueIn(row);
        const std::string_view last4 = last4Column.valueIn(row);
        const std::string_view openingText = openingColumn.valueIn(row);
        const std::string_view limitText = limitColumn.valueIn(row);
        const std::optional<double> opening = openingText.empty() ? std::nullopt : parseImportAmount(openingText);
        const std::optional<double> limit = limitText.empty() ? std::nullopt : parseImportAmount(limitText);
        QStringList messages;
        if (name.empty())
            messages << tr("account name is required");
        if (std::find(kAccountTypes.begin(), kAccountTypes.end(), type) == kAccountTypes.end())
            messages << tr("invalid account type");
        if (issuer.empty())
            messages << tr("issuer is required");
        if (!isFourDigits(last4))
            messages << tr("last4 must be four digits");
        if (!opening)
            messages << tr("opening balance is invalid");
        if (type == "Credit Card" && !(limit && *limit > 0))
            messages << tr("credit cards require a credit limit");
        // Every name is recorded, also on rows that fail otherwise: only later rows are duplicates.
        if (!name.empty() && !names.insert(lowerImportText(name)).second)
            messages << tr("duplicate account name");
        if (!messages.isEmpty()) {
            preview.errors << rowError(number, messages);
            return;
        }
        preview.accounts.push_back({records::Text(name), records::Text(type), records::Text(issuer), records::Text(last4),
                                    *opening, limit});
    });
    return preview;
}

ImportPreview parseImportTransactionRow(const ImportRowMaps &rows, const std::vector<std::string_view> &transactionAccounts,
                                        const std::vector<std::string_view> &assetAccounts,
                                        const std::vector<records::BudgetCategory> &categories)
{
    const std::unordered_set<std::string> assetNames = lowerSet(assetAccounts);
    const std::unordered_set<std::string> accountNames = lowerSet(transactionAccounts);
    std::unordered_set<std::string> categoryKeys;
    for (const records::BudgetCategory &category : categories)
        if (category.type == "Income" || category.type == "Expense")
            categoryKeys.insert(categoryKey(category.type.view(), lowerImportText(category.name.view())));

    const ImportHeader &header = rows.header();
    const ImportTransactionAliases &aliases = importTransactionAliases(detectImportSourceFormat(header));
    const ImportColumn dateColumn(header, aliases.date), descriptionColumn(header, aliases.description),
        categoryColumn(header, aliases.category), typeColumn(header, aliases.type), noteColumn(header, aliases.note),
        accountColumn(header, aliases.account), transferColumn(header, aliases.transferAccount),
        amountColumn(header, {"amount"}), inflowColumn(header, {"inflow"}), outflowColumn(header, {"outflow"});

    ImportPreview preview;
    preview.transactions.reserve(rows.rowCapacity());
    LowerCache lower;
    std::unordered_map<std::string, std::size_t> newCategoryAt;
    rows.forEach([&](const ImportRowMap &row, std::int64_t number) {
        ++preview.totalRows;
        std::string_view account = accountColumn.valueIn(row);
        const std::string_view note = noteColumn.valueIn(row);
        const std::string_view transferAccount = transferColumn.valueIn(row);
        std::string_view category = categoryColumn.valueIn(row);
        if (category.empty())
            category = "Uncategorized";
        const std::string_view description = descriptionColumn.valueIn(row);
        std::optional<double> amount;
        if (aliases.inflowOutflow)
            amount = parseImportAmount(inflowColumn.valueIn(row)).value_or(0)
                - parseImportAmount(outflowColumn.valueIn(row)).value_or(0);
        else
            amount = parseImportAmount(amountColumn.valueIn(row));
        // A row without a type follows its amount's sign, in every format.
        std::string_view typeText = typeColumn.valueIn(row);
        if (typeText.empty())
            typeText = amount && *amount < 0 ? "Expense" : "Income";
        const std::string type = normalizeImportTransactionType(typeText);
        if (amount)
            amount = signedImportAmount(type, *amount);
        const std::optional<std::string> date = normalizeImportDate(dateColumn.valueIn(row));
        if (account.empty() && transactionAccounts.size() == 1)
            account = transactionAccounts.front();

        QStringList messages;
        if (!date)
            messages << tr("date is invalid");
        if (account.empty()) {
            messages << tr("account is required");
        } else if (assetNames.contains(lower(account))) {
            messages << tr("\"%1\" is an asset; update its value instead of importing transactions").arg(quoted(account));
        } else if (!accountNames.contains(lower(account))) {
            messages << tr("account \"%1\" was not found").arg(quoted(account));
        }
        if (!isImportableTransactionType(type))
            messages << tr("invalid transaction type");
        if (!amount)
            messages << tr("amount is invalid");
        if (description.empty())
            messages << tr("description is required");
        if (type == "Transfer" && transferAccount.empty())
            messages << tr("transfer account is required");
        if (!transferAccount.empty()) {
            if (assetNames.contains(lower(transferAccount)))
                messages << tr("transfer account is an asset");
            else if (!accountNames.contains(lower(transferAccount)))
                messages << tr("transfer account was not found");
        }
        if (!messages.isEmpty()) {
            preview.errors << rowError(number, messages);
            return;
        }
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
        const std::string_view categoryType = type == "Income" ? "Income" : "Expense";
        std::string key = categoryKey(categoryType, lower(category));
        if (categoryKeys.contains(key))
            return;
        const auto [at, created] = newCategoryAt.try_emplace(std::move(key), preview.newCategories.size());
        if (created)
            preview.newCategories.push_back({records::Text(category), records::Text(categoryType), 1});
        else
            ++preview.newCategories[at->second].rowCount;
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
