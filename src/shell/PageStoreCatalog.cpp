/*
 * Keeps the registered descriptors in one list and hands out positions in it as ids. Lookups by id
 * index the list directly, lookups by name search it, and the ordered lists sort ids without
 * moving a descriptor.
 */
#include "shell/PageStoreCatalog.h"

#include <algorithm>

namespace fenlark::shell {

PageStoreId PageStoreCatalog::add(PageStoreDescriptor descriptor)
{
    if (const PageStoreId known = idNamed(descriptor.name); known.isValid()) {
        // Replaced in place, so ids given out earlier now lead to the new descriptor.
        m_descriptors[std::size_t(known.m_index)] = std::move(descriptor);
        return known;
    }
    m_descriptors.push_back(std::move(descriptor));
    return PageStoreId(int(m_descriptors.size()) - 1);
}

const PageStoreDescriptor *PageStoreCatalog::find(PageStoreId id) const
{
    if (!id.isValid() || id.m_index >= size())
        return nullptr;
    return &m_descriptors[std::size_t(id.m_index)];
}

PageStoreId PageStoreCatalog::idNamed(QStringView name) const
{
    for (std::size_t i = 0; i < m_descriptors.size(); ++i)
        if (m_descriptors[i].name == name)
            return PageStoreId(int(i));
    return {};
}

QList<PageStoreId> PageStoreCatalog::ids(Order order) const
{
    const auto place = [order](const PageStoreDescriptor &d) {
        switch (order) {
        case Order::Creation: return d.creationOrder;
        case Order::WarmUp: return d.warmUpOrder;
        case Order::Recovery: return d.recoveryOrder;
        }
        return 0;
    };
    QList<PageStoreId> out;
    for (int i = 0; i < size(); ++i)
        out.append(PageStoreId(i));
    // Ids start in registration order and the sort is stable: places 2, 1, 1 give the ids 1, 2, 0.
    std::stable_sort(out.begin(), out.end(), [&](PageStoreId a, PageStoreId b) {
        return place(m_descriptors[std::size_t(a.m_index)]) < place(m_descriptors[std::size_t(b.m_index)]);
    });
    return out;
}

} // namespace fenlark::shell
