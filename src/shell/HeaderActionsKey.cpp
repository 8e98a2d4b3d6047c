/*
 * Merges the values of the attached publishers into the one the header shows. Attaching, detaching
 * and publishing lead to republish, which folds the values in attachment order through combine and
 * lets counted decide whether the revision rises and actionsChanged is emitted.
 */
#include "shell/HeaderActionsKey.h"

#include "shell/EquatableToken.h"
#include "shell/HeaderActions.h"

namespace fenlark::shell {

HeaderActionsKey::HeaderActionsKey(QObject *parent)
    : QObject(parent)
{
}

HeaderActionsKey::~HeaderActionsKey()
{
    const auto publishers = m_publishers;
    m_publishers.clear();
    for (const QPointer<HeaderActions> &publisher : publishers)
        if (publisher)
            publisher->keyGone(this);
}

std::optional<HeaderActionsKey::Value> HeaderActionsKey::combine(std::optional<Value> sofar,
                                                                      std::optional<Value> next)
{
    return next ? next : sofar;
}

bool HeaderActionsKey::counted(const std::optional<Value> &before, const std::optional<Value> &after)
{
    if (!before && !after)
        return false;
    if (!before || !after)
        return true;
    // A view made by another component (a new page publishing the same token) must be built
    // again: the built view lives in its component's context, which goes with the old page.
    if (before->view != after->view)
        return true;
    return !EquatableToken::equal(before->token, after->token);
}

void HeaderActionsKey::attach(HeaderActions *publisher)
{
    if (!publisher || m_publishers.contains(publisher))
        return;
    m_publishers.append(publisher);
    republish();
}

void HeaderActionsKey::detach(HeaderActions *publisher)
{
    // A publisher that is not in the list triggers no republish, so a repeated detach has no
    // effect.
    if (m_publishers.removeAll(publisher) > 0)
        republish();
}

void HeaderActionsKey::republish()
{
    // Publishers destroyed meanwhile leave null entries, which must go before the loop
    // dereferences them.
    m_publishers.removeAll(nullptr);
    std::optional<Value> combined;
    // When a page with view B hides over one with view A, the result falls back to A; the views
    // differ, so the revision rises by one.
    for (const QPointer<HeaderActions> &publisher : std::as_const(m_publishers))
        combined = combine(std::move(combined), publisher->value());
    if (!counted(m_current, combined)) {
        m_current = std::move(combined);
        return;
    }
    m_current = std::move(combined);
    ++m_revision;
    Q_EMIT actionsChanged();
}

} // namespace fenlark::shell
