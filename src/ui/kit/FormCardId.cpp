/*
 * Maps a form's focus field to the identifier of its card, where several fields can share one
 * card.
 */
#include "ui/kit/FormCardId.h"

namespace fenlark::ui::kit {

QString cardId(AddTransactionField field)
{
    switch (field) {
    case AddTransactionField::Amount:
    case AddTransactionField::Description: return QStringLiteral("txn-card-summary");
    case AddTransactionField::Note: return QStringLiteral("txn-card-note");
    case AddTransactionField::CategorySearch: return QStringLiteral("txn-card-category");
    case AddTransactionField::AccountSearch:
    case AddTransactionField::SourceAccountSearch:
    case AddTransactionField::DestinationAccountSearch: return QStringLiteral("txn-card-account");
    }
    // The switch names all the enumerators and has no default; a value cast from outside them ends
    // here with a null string.
    return {};
}

} // namespace fenlark::ui::kit
