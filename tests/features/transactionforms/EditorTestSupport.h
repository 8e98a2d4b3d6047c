#pragma once

#include "platform/listmodel/KeyedListModel.h"

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/RecordType.h"
#include "platform/realtime/ClientError.h"

#include <QStringList>
#include <QVariantList>

#include <optional>
#include <string>
#include <string_view>

namespace fenlark::transactionforms::testing {

// One key of every row a view model lists as maps ({key: …}), as the view reads them.
inline QStringList values(const QVariantList &rows, const char *key)
{
    QStringList out;
    for (const QVariant &row : rows)
        out.append(row.toMap().value(QString::fromLatin1(key)).toString());
    return out;
}

// One role of every row of a form's list model, as the view reads them.
inline QStringList values(const listmodel::KeyedListModel &rows, const char *role)
{
    QStringList out;
    for (int row = 0; row < rows.rowCount(); ++row)
        out.append(rows.value(row, role).toString());
    return out;
}

inline records::BudgetTransaction transaction(const char *type, double amount)
{
    records::BudgetTransaction t;
    t.id = "t1";
    t.accountId = "acc-a";
    t.type = type;
    t.amount = amount;
    t.description = "Corner Market";
    t.date = "2026-03-14";
    t.month = "2026-03";
    t.category.edit().id = "groceries";
    t.category.edit().name = "Groceries";
    t.category.edit().type = "Expense";
    return t;
}

inline records::BudgetCategory category(const char *id, const char *type, bool active = true,
                                        std::optional<bool> system = std::nullopt)
{
    records::BudgetCategory c;
    c.id = id;
    c.name = id;
    c.type = type;
    c.isActive = active;
    c.isSystem = system;
    return c;
}

inline records::BudgetAccount account(const char *id, const char *name, const char *type = "Checking")
{
    records::BudgetAccount a;
    a.id = id;
    a.name = name;
    a.type = records::Spelled<records::AccountType>::read(type);
    return a;
}

template<class T>
std::optional<T> decoded(std::string_view json)
{
    std::string error;
    const records::AnyValue value = records::recordType<T>().decode(json, false, error);
    if (!value)
        return std::nullopt;
    return records::takeValue<T>(value);
}

// A refusal as the backend throws it: a code and a sentence.
inline realtime::ClientError refusal(const std::string &code, const std::string &sentence)
{
    return realtime::ClientError::functionError("Uncaught Error: " + sentence,
                                                R"({"code":")" + code + R"(","message":")" + sentence + R"("})");
}

// One series of "recurring:listRecurringSeries" with the keys the link sheet reads; the rest of
// the record's required keys hold plain values.
inline std::string seriesJson(std::string_view id, std::string_view name, std::string_view direction, std::string_view status,
                              std::string_view cadenceLabel = "Monthly", double expectedAmount = 45)
{
    std::string json = R"({"_id":")";
    json.append(id).append(R"(","matchKind":"merchant","matchValue":")").append(id);
    json.append(R"(","displayName":")").append(name).append(R"(","direction":")").append(direction);
    json.append(R"(","kind":"bill","cadence":"monthly","cadenceLabel":")").append(cadenceLabel);
    json.append(R"(","expectedAmount":)").append(std::to_string(expectedAmount));
    json.append(R"(,"amountTolerance":0,"lastSeenDate":"2026-11-01","nextExpectedDate":"2026-12-01","occurrenceCount":3,)");
    json.append(R"("confidence":0.9,"status":")").append(status).append(R"("})");
    return json;
}

} // namespace fenlark::transactionforms::testing
