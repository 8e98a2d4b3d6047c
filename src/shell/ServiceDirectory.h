#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace fenlark::shell {

// An interface's key: the address of a variable made once per type in the program. Unlike its
// type_info it needs no definition of the type, so a consumer may name a provider's class it
// only declares.
using ServiceKey = const void *;

template<class Interface>
struct ServiceTag
{
    // Writable, so that no linker folds the tags of two types into one.
    static inline char tag = 0;
};

template<class Interface>
ServiceKey serviceKey()
{
    return &ServiceTag<Interface>::tag;
}

// A property of a registered view (page, panel, overlay) that takes a provided service: the
// shell passes the provider's object when it makes the view, so the view declares it as a
// required property. The provider must be a QObject for that.
struct ServiceProperty
{
    QString property;
    ServiceKey service;
};

template<class Interface>
ServiceProperty takes(QString property)
{
    return {std::move(property), serviceKey<Interface>()};
}

// What features provide to each other, looked up by the interface's type. A consumer that asks
// before the provider came is handed the service when it comes, so the order in which features
// register does not matter. One provider per interface; a second is refused. Main thread only.
class ServiceDirectory
{
public:
    ServiceDirectory() = default;
    ServiceDirectory(const ServiceDirectory &) = delete;
    ServiceDirectory &operator=(const ServiceDirectory &) = delete;

    // `object` stays its provider's and must outlive the directory's use of it.
    template<class Interface>
    bool provide(Interface &object)
    {
        return put(serviceKey<Interface>(), static_cast<void *>(&object), asQObject(object));
    }

    // None until provided.
    template<class Interface>
    Interface *get() const
    {
        return static_cast<Interface *>(find(serviceKey<Interface>()));
    }

    // `use` runs once with the service: at once when it is provided already, else when it is.
    template<class Interface>
    void whenProvided(std::function<void(Interface &)> use)
    {
        wait(serviceKey<Interface>(), [use = std::move(use)](void *object) { use(*static_cast<Interface *>(object)); });
    }

    // The view's initial properties for the services it takes; null for those not provided (or
    // not QObjects), so a view's required property is always set.
    QVariantMap properties(const std::vector<ServiceProperty> &taken) const;

    // Forgets every service and every waiting consumer.
    void clear();

private:
    struct Entry
    {
        void *object = nullptr;
        QObject *qobject = nullptr;
    };

    template<class T>
    static QObject *asQObject(T &object)
    {
        if constexpr (std::is_base_of_v<QObject, T>)
            return &object;
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<QObject *>(&object);
        else
            return nullptr;
    }

    bool put(ServiceKey type, void *object, QObject *qobject);
    void *find(ServiceKey type) const;
    void wait(ServiceKey type, std::function<void(void *)> use);

    std::unordered_map<ServiceKey, Entry> m_provided;
    std::unordered_multimap<ServiceKey, std::function<void(void *)>> m_waiting;
};

} // namespace fenlark::shell
