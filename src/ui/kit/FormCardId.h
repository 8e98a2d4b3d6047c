#pragma once

#include <QString>

namespace fenlark::ui::kit {

// The focus fields of the transaction forms, in order.
enum class AddTransactionField {
    Amount,
    Description,
    Note,
    CategorySearch,
    AccountSearch,
    SourceAccountSearch,
    DestinationAccountSearch,
};

// The identifier of the card that holds a field; the forms scroll to it when the field gets focus.
QString cardId(AddTransactionField field);

} // namespace fenlark::ui::kit
