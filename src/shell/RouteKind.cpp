/*
 * Registers route kinds under unique, non-empty names and finds them again by a linear search;
 * each id points at its stored kind.
 */
#include "shell/RouteKind.h"

namespace fenlark::shell {

RouteKindId RouteKinds::add(RouteKind kind)
{
    if (kind.name.isEmpty() || named(kind.name).isValid())
        return {};
    m_kinds.push_back(std::move(kind));
    m_ids.push_back(RouteKindId(&m_kinds.back()));
    return m_ids.back();
}

RouteKindId RouteKinds::named(QStringView name) const
{
    for (const RouteKindId &id : m_ids)
        if (id->name == name)
            return id;
    return {};
}

} // namespace fenlark::shell
