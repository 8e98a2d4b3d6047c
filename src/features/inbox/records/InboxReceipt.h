#pragma once

#include <QMetaType>

#include <string>

namespace fenlark::inbox {

// One item cleared during the current visit of the inbox, listed under "Cleared this visit".
// Never stored or sent.
struct InboxReceipt
{
    enum class Kind { Confirmed, Transfer }; // approved with a category, or marked as a transfer

    std::string id;
    Kind kind = Kind::Confirmed;
    std::string name;
    std::string note;
    double amount = 0; // signed, in currency units

    bool operator==(const InboxReceipt &) const = default;
};

} // namespace fenlark::inbox

// Carried by the lanes' and the queue's signals to the page.
Q_DECLARE_METATYPE(fenlark::inbox::InboxReceipt)
