#include "shell/PageStoreCatalog.h"

#include <algorithm>

namespace fenlark::shell {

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

const PageStoreDescriptor *PageStoreCatalog::findNamed(QStringView name) const
{
    for (const auto &slot : m_descriptors)
        if (slot && slot->name == name)
            return &*slot;
    return nullptr;
}

bool PageStoreCatalog::isEmpty() const
{
    return std::none_of(m_descriptors.begin(), m_descriptors.end(), [](const auto &d) { return d.has_value(); });
}

QList<PageStoreKey> PageStoreCatalog::keys(Order order) const
{
    const auto place = [order](const PageStoreDescriptor &d) {
        switch (order) {
        case Order::Creation: return d.creationOrder;
        case Order::WarmUp: return d.warmUpOrder;
        case Order::Recovery: return d.recoveryOrder;
        }
        return 0;
    };
    std::vector<const PageStoreDescriptor *> registered;
    for (const auto &slot : m_descriptors)
        if (slot)
            registered.push_back(&*slot);
    std::stable_sort(registered.begin(), registered.end(),
                     [&place](const auto *a, const auto *b) { return place(*a) < place(*b); });
    QList<PageStoreKey> out;
    for (const PageStoreDescriptor *d : registered)
        out.append(d->key);
    return out;
}

} // namespace fenlark::shell
