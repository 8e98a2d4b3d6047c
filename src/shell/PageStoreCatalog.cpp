#include "shell/PageStoreCatalog.h"

#include <algorithm>

namespace fenlark::shell {

namespace {

constexpr std::array<const char16_t *, 16> kNames{
    u"dashboardIntel", u"dashboardSavings", u"transactionsFilter", u"reviewRecurring",
    u"recurring",      u"analytics",        u"cashFlow",           u"savings",
    u"debt",           u"settings",         u"categories",         u"investments",
    u"plaidConnections", u"dashboard",      u"inbox",              u"debtPlan",
};

} // namespace

QString pageStoreName(PageStoreKey key)
{
    return QString::fromUtf16(kNames[static_cast<std::size_t>(key)]);
}

std::optional<PageStoreKey> pageStoreKeyFromName(QStringView name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == QStringView(kNames[i]))
            return static_cast<PageStoreKey>(i);
    return std::nullopt;
}

const std::array<PageStoreKey, 16> &pageStoreCreationOrder()
{
    static constexpr std::array<PageStoreKey, 16> kOrder{
        PageStoreKey::DashboardIntel, PageStoreKey::DashboardSavings, PageStoreKey::TransactionsFilter,
        PageStoreKey::ReviewRecurring, PageStoreKey::Recurring,       PageStoreKey::Analytics,
        PageStoreKey::CashFlow,       PageStoreKey::Savings,          PageStoreKey::Debt,
        PageStoreKey::Settings,       PageStoreKey::Categories,       PageStoreKey::Investments,
        PageStoreKey::PlaidConnections, PageStoreKey::Dashboard,      PageStoreKey::Inbox,
        PageStoreKey::DebtPlan,
    };
    return kOrder;
}

const std::array<PageStoreKey, 16> &pageStoreWarmUpOrder()
{
    static constexpr std::array<PageStoreKey, 16> kOrder{
        PageStoreKey::DashboardIntel, PageStoreKey::Dashboard,       PageStoreKey::PlaidConnections,
        PageStoreKey::DashboardSavings, PageStoreKey::TransactionsFilter, PageStoreKey::Categories,
        PageStoreKey::ReviewRecurring, PageStoreKey::Investments,    PageStoreKey::Recurring,
        PageStoreKey::Analytics,      PageStoreKey::CashFlow,        PageStoreKey::Savings,
        PageStoreKey::Debt,           PageStoreKey::Settings,        PageStoreKey::Inbox,
        PageStoreKey::DebtPlan,
    };
    return kOrder;
}

const std::array<PageStoreKey, 12> &pageStoreRecoveryOrder()
{
    static constexpr std::array<PageStoreKey, 12> kOrder{
        PageStoreKey::DashboardIntel, PageStoreKey::ReviewRecurring, PageStoreKey::Recurring,
        PageStoreKey::Analytics,      PageStoreKey::CashFlow,        PageStoreKey::Savings,
        PageStoreKey::Debt,           PageStoreKey::Categories,      PageStoreKey::Dashboard,
        PageStoreKey::Investments,    PageStoreKey::Inbox,           PageStoreKey::DebtPlan,
    };
    return kOrder;
}

void PageStoreCatalog::add(PageStoreDescriptor descriptor)
{
    const auto index = static_cast<std::size_t>(descriptor.key);
    m_descriptors[index] = std::move(descriptor);
}

const PageStoreDescriptor *PageStoreCatalog::find(PageStoreKey key) const
{
    const auto &slot = m_descriptors[static_cast<std::size_t>(key)];
    return slot ? &*slot : nullptr;
}

bool PageStoreCatalog::isEmpty() const
{
    return std::none_of(m_descriptors.begin(), m_descriptors.end(), [](const auto &d) { return d.has_value(); });
}

} // namespace fenlark::shell
