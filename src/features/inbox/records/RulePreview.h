#pragma once

#include "backend/records/RecordFields.h"

#include <vector>

namespace fenlark::inbox {

// The reply of "review:previewRule": what a rule would do to the household's transactions.
struct RulePreview
{
    // The matches counted by what saving would do to them.
    struct Outcomes
    {
        double refile = 0;    // would move to the rule's target
        double confirmed = 0; // confirmed by someone; they stay unless confirmed ones are updated too
        double same = 0;      // already filed this way
        double sealed = 0;    // in a sealed month
        double direction = 0; // money flowing the other way
        double split = 0;
        double transfer = 0;
        double outranked = 0; // another rule catches them first
        double other = 0;

        bool operator==(const Outcomes &) const = default;

        template<class R = Outcomes>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("refile", &R::refile), required("confirmed", &R::confirmed),
                                       required("same", &R::same), required("sealed", &R::sealed),
                                       required("direction", &R::direction), required("split", &R::split),
                                       required("transfer", &R::transfer), required("outranked", &R::outranked),
                                       required("other", &R::other));
        }
    };

    // One matched transaction; identity `id`.
    struct Sample
    {
        records::Text id;
        records::Text date; // "yyyy-MM-dd"
        double amount = 0;
        records::Text type;
        records::Text displayName;
        records::Text categoryId;
        records::Text categoryName;
        records::Text outcome; // named like the fields of Outcomes, or another text

        bool operator==(const Sample &) const = default;

        template<class R = Sample>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("_id", &R::id), required("date", &R::date), required("amount", &R::amount),
                                       required("type", &R::type), required("displayName", &R::displayName),
                                       required("categoryId", &R::categoryId), required("categoryName", &R::categoryName),
                                       required("outcome", &R::outcome));
        }
    };

    bool valid = false;
    double matches = 0;
    bool capped = false;     // only the most recent transactions were checked
    bool incomplete = false; // the check stopped early; counts are partial
    double merchantCount = 0;
    Outcomes outcomes;
    std::vector<Sample> samples;

    bool operator==(const RulePreview &) const = default;

    template<class R = RulePreview>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("valid", &R::valid), required("matches", &R::matches), required("capped", &R::capped),
                                   required("incomplete", &R::incomplete), required("merchantCount", &R::merchantCount),
                                   required("outcomes", &R::outcomes), required("samples", &R::samples));
    }
};

} // namespace fenlark::inbox
