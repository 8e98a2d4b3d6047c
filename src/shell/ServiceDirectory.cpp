/*
 * Keeps provided services and waiting callbacks in two tables under the same type keys. Providing
 * a service fills the first and runs what waited in the second; the header's templates turn the
 * untyped pointers back into the interface the key stands for.
 */
#include "shell/ServiceDirectory.h"

#include <QQmlEngine>

namespace fenlark::shell {

bool ServiceDirectory::put(ServiceKey type, void *object, QObject *qobject)
{
    if (!object || m_provided.contains(type))
        return false;
    // Handed to QML as an initial property, which would otherwise give it to the engine.
    if (qobject)
        QQmlEngine::setObjectOwnership(qobject, QQmlEngine::CppOwnership);
    // Stored before any callback runs, so a callback that looks up this service finds it.
    m_provided.emplace(type, Entry{object, qobject});
    // Taken out first: a consumer may provide or wait in turn.
    std::vector<std::function<void(void *)>> ready;
    const auto [first, last] = m_waiting.equal_range(type);
    for (auto it = first; it != last; ++it)
        ready.push_back(std::move(it->second));
    // Ends the range's iterators, so the callbacks were moved out before it.
    m_waiting.erase(type);
    for (const auto &use : ready)
        use(object);
    return true;
}

void *ServiceDirectory::find(ServiceKey type) const
{
    const auto found = m_provided.find(type);
    return found == m_provided.end() ? nullptr : found->second.object;
}

void ServiceDirectory::wait(ServiceKey type, std::function<void(void *)> use)
{
    if (void *object = find(type)) {
        use(object);
        return;
    }
    m_waiting.emplace(type, std::move(use));
}

QVariantMap ServiceDirectory::properties(const std::vector<ServiceProperty> &taken) const
{
    QVariantMap out;
    for (const ServiceProperty &p : taken) {
        const auto found = m_provided.find(p.service);
        // A missing service still gets its entry, holding a null QObject pointer.
        out.insert(p.property, QVariant::fromValue(found == m_provided.end() ? nullptr : found->second.qobject));
    }
    return out;
}

void ServiceDirectory::clear()
{
    m_waiting.clear();
    m_provided.clear();
}

} // namespace fenlark::shell
