#include "localbackend/functions/bankconnections/SandboxBanks.h"

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

const QList<SandboxBank> &sandboxBanks()
{
    static const QList<SandboxBank> banks{
        // The car loan the demo household keeps by hand ends in 2231.
        {u"ins_summit"_s, u"Summit Auto Finance"_s, {{u"auto-loan"_s, u"SUMMIT AUTO LOAN"_s, u"2231"_s, u"Loan"_s, -13980.0}}},
        {u"ins_lakeside"_s,
         u"Lakeside Bank"_s,
         {{u"checking"_s, u"LAKESIDE PREMIER CHECKING"_s, u"4410"_s, u"Checking"_s, 2860.45},
          {u"savings"_s, u"LAKESIDE HIGH YIELD SAVINGS"_s, u"4411"_s, u"Savings"_s, 10412.9},
          {u"card"_s, u"LAKESIDE REWARDS VISA"_s, u"4412"_s, u"Credit Card"_s, -735.2}}},
        // Linked already by the demo household.
        {u"ins_harbor"_s, u"Harbor Bank"_s, {{u"checking"_s, u"HARBOR EVERYDAY CHECKING"_s, u"4000"_s, u"Checking"_s, 3310.0}}},
        // Signs in through a window of its own.
        {u"ins_ridgeline"_s, u"Ridgeline Bank"_s, {{u"checking"_s, u"RIDGELINE CHECKING"_s, u"8120"_s, u"Checking"_s, 1540.75}}},
    };
    return banks;
}

const SandboxBank *sandboxBank(const QString &institutionId)
{
    for (const auto &bank : sandboxBanks())
        if (bank.institutionId == institutionId)
            return &bank;
    return nullptr;
}

} // namespace fenlark::localbackend
