#pragma once

#include "features/investments/records/InvestmentsOverview.h"

#include <QString>

#include <optional>
#include <vector>

namespace fenlark::investments {

// One account holding a position: its matching holdings summed.
struct InvestmentPlacement
{
    QString id; // the account's id
    QString accountName;
    std::optional<QString> accountDetail; // "Harbor Bank · ••4821"
    double quantity = 0;
    double value = 0;
    bool isCurrent = false; // the account the detail was opened from

    bool operator==(const InvestmentPlacement &) const = default;
};

// What the position sheet shows of one security: in one account, or across the household's.
struct InvestmentPositionDetail
{
    QString id;
    std::optional<QString> ticker;
    std::optional<QString> name;
    records::InvestmentAssetClass assetClass = records::InvestmentAssetClass::Other;
    double quantity = 0;
    std::optional<double> price;
    std::optional<QString> priceAsOf;
    double value = 0;
    double weight = 0;
    QString weightCaption; // "of your holdings", "of this account"
    std::optional<double> costBasis;
    std::optional<double> gain;
    std::optional<double> gainPercent;
    std::vector<InvestmentPlacement> placements; // largest value first
    bool isCombined = false;

    bool operator==(const InvestmentPositionDetail &) const = default;

    static InvestmentPositionDetail fromSecurity(const InvestmentSecurity &security,
                                                 const std::vector<InvestmentAccountSummary> &accounts);
    static InvestmentPositionDetail fromHolding(const InvestmentHolding &holding, const InvestmentAccountSummary &account,
                                                const std::vector<InvestmentAccountSummary> &accounts);
    // The accounts holding the security of ticker `ticker` (case-sensitive), else of no ticker
    // and name `name`; summed per account, largest value first, ties in account order.
    static std::vector<InvestmentPlacement> buildPlacements(const std::optional<records::SharedText> &ticker,
                                                            const std::optional<records::SharedText> &name,
                                                            const std::vector<InvestmentAccountSummary> &accounts,
                                                            const std::optional<std::string_view> &currentAccountId);
};

} // namespace fenlark::investments
