#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace fenlark::localbackend {

class FunctionTable;
struct CallContext;
struct FunctionFailure;

// The functions of the transaction editor and the new-transaction and new-category forms: the
// transfer save and the transfer pairing (mark, link options, link or create the other side,
// convert back), adding a transaction or a transfer pair, the recurring link and new tracker,
// counting investment activity in the budget, the tip record and the new category.
void registerTransactionEditFunctions(FunctionTable &table);

// What an edit of a stored transaction (`stored`) with `args` must pass before anything is
// written: every id in the caller's household, amounts finite, not zero and signed as the type
// says, a valid date, a split that adds up, texts and lists within their caps, and no change of
// a paired transfer's money fields (its own save does that). None when it passes.
std::optional<FunctionFailure> checkTransactionEdit(const CallContext &ctx, const QJsonObject &stored, const QJsonObject &args);

// The fields of a category in `args` that a new category and a change of one share: a name of
// 1 to 40 characters, a group of the household of the category's `type`, a colour of six
// hexadecimal digits, an icon of one emoji (for an existing category "" takes it away). The
// checked values go into `fields` (an icon taken away as null); a new category must name
// itself and be of a known type. None when it passes.
std::optional<FunctionFailure> checkCategoryFields(const CallContext &ctx, const QJsonObject &args, const QString &type,
                                                   bool isNew, QJsonObject &fields);

} // namespace fenlark::localbackend
