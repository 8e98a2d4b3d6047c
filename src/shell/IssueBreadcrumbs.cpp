/*
 * Appends navigation crumbs, skipping immediate repeats and dropping the oldest beyond the limit.
 */
#include "shell/IssueBreadcrumbs.h"

namespace fenlark::shell {

void IssueBreadcrumbs::record(const QString &crumb)
{
    if (!m_crumbs.isEmpty() && m_crumbs.last() == crumb)
        return;
    m_crumbs.append(crumb);
    if (m_crumbs.size() > kLimit)
        m_crumbs.remove(0, m_crumbs.size() - kLimit);
}

} // namespace fenlark::shell
