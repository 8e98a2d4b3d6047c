#pragma once

#include <QString>
#include <QStringList>

namespace fenlark::shell {

// The one list of navigation crumbs a problem report carries: the places the person went, newest
// last. The app makes one and hands it to whoever records or reads crumbs. Main thread only.
class IssueBreadcrumbs
{
public:
    static constexpr int kLimit = 20;

    // Appends the crumb unless it equals the last one; keeps the newest kLimit.
    void record(const QString &crumb);
    const QStringList &crumbs() const { return m_crumbs; }

private:
    QStringList m_crumbs;
};

} // namespace fenlark::shell
