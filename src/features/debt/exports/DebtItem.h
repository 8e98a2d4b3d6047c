/*
 * Holds one debt as a plain value, together with the table that ties each backend key to its
 * member. The keys marked optional are exactly the members held in std::optional, so a value that
 * was not sent stays distinct from a zero or an empty text. The debt page filters and copies these
 * records and shows derived figures such as progressPercent as they came.
 */
#pragma once

#include "backend/records/RecordFields.h"
#include "features/debt/exports/DebtKinds.h"
#include "features/debt/exports/DebtFieldSources.h"
#include "features/debt/exports/DebtLinkedAccountContext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::debt {

// One debt as the debt list returns it, with the backend's derived figures. Identity: `id`.
struct DebtItem
{
    // Sent under the key "_id", the one key here that differs from its member's name. The page
    // matches debts by this text.
    records::Text id;
    records::Text name;
    records::Spelled<DebtType> type;
    std::optional<records::Text> accountId;
    double originalBalance = 0;
    double currentBalance = 0;
    double interestRate = 0; // annual, in percent
    // Has three states: not sent, false and true. Testing the optional itself only tells whether
    // the flag was sent.
    std::optional<bool> hasEstimatedRate;
    double minimumPayment = 0;
    std::optional<std::int64_t> paymentDueDay;
    bool isActive = true;
    records::Text startDate;
    std::optional<records::Text> notes;
    std::optional<std::int64_t> termMonths;
    std::optional<records::Text> maturityDate;
    std::optional<double> promoApr;
    std::optional<records::Text> promoAprEndDate;
    std::optional<records::Text> sourceType;
    std::optional<DebtFieldSources> fieldSources;
    std::optional<DebtLinkedAccountContext> linkedAccount;
    double totalPaid = 0;
    double remainingPrincipal = 0;
    double progressPercent = 0;
    std::int64_t estimatedPayoffMonths = 0;
    // An absent list and an empty list are different values here, and the equality below tells
    // them apart.
    std::optional<std::vector<records::Text>> missingFields;
    std::optional<std::vector<records::Text>> estimatedFields;
    // The rate charged now, as every page shows it, and whether that is the promotional one: the
    // backend's one reading of the promotion.
    std::optional<double> currentApr;
    std::optional<bool> promoAprApplies;

    // Compares every member, so two readings of the same debt differ as soon as one figure
    // changes. Compare `id` to ask whether they are the same debt.
    bool operator==(const DebtItem &) const = default;

    // The member pointers are formed through R, so the table is instantiated only where it is
    // used.
    template<class R = DebtItem>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // A member added above is not mapped until it has an entry here. Keep optional() for
        // std::optional members and required() for plain ones, or an absent value can no longer be
        // told from a default.
        return fieldList(required("_id", &R::id), required("name", &R::name), required("type", &R::type),
                         optional("accountId", &R::accountId), required("originalBalance", &R::originalBalance),
                         required("currentBalance", &R::currentBalance), required("interestRate", &R::interestRate),
                         optional("hasEstimatedRate", &R::hasEstimatedRate), required("minimumPayment", &R::minimumPayment),
                         optional("paymentDueDay", &R::paymentDueDay), required("isActive", &R::isActive),
                         required("startDate", &R::startDate), optional("notes", &R::notes), optional("termMonths", &R::termMonths),
                         optional("maturityDate", &R::maturityDate), optional("promoApr", &R::promoApr),
                         optional("promoAprEndDate", &R::promoAprEndDate), optional("sourceType", &R::sourceType),
                         optional("fieldSources", &R::fieldSources), optional("linkedAccount", &R::linkedAccount),
                         required("totalPaid", &R::totalPaid), required("remainingPrincipal", &R::remainingPrincipal),
                         required("progressPercent", &R::progressPercent),
                         required("estimatedPayoffMonths", &R::estimatedPayoffMonths),
                         optional("missingFields", &R::missingFields), optional("estimatedFields", &R::estimatedFields),
                         optional("currentApr", &R::currentApr), optional("promoAprApplies", &R::promoAprApplies));
    }
};

} // namespace fenlark::debt
