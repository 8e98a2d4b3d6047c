/*
 * Holds one debt's stored terms, its payments and two paid totals, and ties each to its JSON key.
 * The field lists nest: DebtDetail names `debt` and `payments`, while Core and DebtPaymentRecord
 * describe what stands inside them. It is plain data, with no figure computed or checked here.
 */
#pragma once

#include "backend/records/RecordFields.h"
#include "features/debt/exports/DebtKinds.h"
#include "features/debt/records/DebtPaymentRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::debt {

// One debt with its recorded payments.
struct DebtDetail
{
    // The debt without the derived figures.
    struct Core
    {
        records::Text id;
        records::Text name;
        records::Spelled<DebtType> type;
        std::optional<records::Text> accountId;
        double originalBalance = 0;
        double currentBalance = 0;
        double interestRate = 0;
        double minimumPayment = 0;
        // None means no day was given, which is not the same as 0. No range is checked here.
        std::optional<std::int64_t> paymentDueDay;
        // The default serves a Core built in code; a decoded one takes the value from the required
        // key.
        bool isActive = true;
        records::Text startDate;
        std::optional<records::Text> notes;

        template<class R = Core>
        static constexpr auto jsonFields()
        {
            using namespace records;
            // The quoted keys are the wire names, so `id` travels as "_id". Renaming a member is
            // local, but changing a key changes what is read and written.
            return fieldList(required("_id", &R::id), required("name", &R::name), required("type", &R::type),
                             optional("accountId", &R::accountId), required("originalBalance", &R::originalBalance),
                             required("currentBalance", &R::currentBalance), required("interestRate", &R::interestRate),
                             required("minimumPayment", &R::minimumPayment), optional("paymentDueDay", &R::paymentDueDay),
                             required("isActive", &R::isActive), required("startDate", &R::startDate),
                             optional("notes", &R::notes));
        }
    };

    Core debt;
    std::vector<DebtPaymentRecord> payments;
    // Both totals come from the reply, so adding to `payments` leaves them as they were.
    double totalPaid = 0;
    double totalInterestPaid = 0;

    template<class R = DebtDetail>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("debt", &R::debt), required("payments", &R::payments), required("totalPaid", &R::totalPaid),
                         required("totalInterestPaid", &R::totalInterestPaid));
    }
};

} // namespace fenlark::debt
