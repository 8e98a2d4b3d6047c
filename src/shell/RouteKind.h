#pragma once

#include "shell/ServiceDirectory.h"

#include <QString>
#include <QStringView>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

namespace fenlark::shell {

// How a route's identity takes its record: not at all, always, or "new" while it has none.
enum class RouteIdentity { Fixed, Record, RecordOrNew };

// A kind of side panel route, as the feature that owns the panel registers it.
struct RouteKind
{
    // Every member has an initializer, so a registration names only what it sets.
    QString name{};     // "addDebt": how QML chooses the panel view and tests find it
    QString idPrefix{}; // "editDebt:", or the whole identity of a fixed kind
    RouteIdentity identity = RouteIdentity::Fixed;
    QString title{};    // the panel's name, for its header and the stand-in of a panel not built yet
    QString newTitle{}; // the title while the route has no record; empty: the title
    int panelWidth = 520;
    // A slot of its own beside the app-wide one: another panel collapses it, its typed values
    // kept, and a button at the page's corner resumes it.
    bool ownSlot = false;
    QString resumeLabel{};
    QUrl panel{}; // none: the stand-in
    std::vector<ServiceProperty> panelServices{};
};

// A registered route kind. Small and copyable; it points into the table that made it, which
// outlives every route.
class RouteKindId
{
public:
    RouteKindId() = default;

    bool isValid() const { return m_kind != nullptr; }
    // Only for a valid id.
    const RouteKind &operator*() const { return *m_kind; }
    const RouteKind *operator->() const { return m_kind; }

    friend bool operator==(RouteKindId a, RouteKindId b) { return a.m_kind == b.m_kind; }
    friend bool operator<(RouteKindId a, RouteKindId b) { return std::less<const RouteKind *>()(a.m_kind, b.m_kind); }

private:
    friend class RouteKinds;
    explicit RouteKindId(const RouteKind *kind)
        : m_kind(kind)
    {
    }

    const RouteKind *m_kind = nullptr;
};

// The registered route kinds, in registration order. Names are unique: a second kind of a
// registered name is refused (an invalid id).
class RouteKinds
{
public:
    RouteKindId add(RouteKind kind);
    // None for an unknown name.
    RouteKindId named(QStringView name) const;
    const std::vector<RouteKindId> &all() const { return m_ids; }

private:
    std::deque<RouteKind> m_kinds; // stable addresses
    std::vector<RouteKindId> m_ids;
};

} // namespace fenlark::shell
