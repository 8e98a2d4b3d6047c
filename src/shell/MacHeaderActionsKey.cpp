/*
 * Combines the values of the attached publishers into one current value and signals when the
 * change counts. Attaching, detaching and the publishers' own setters all end in republish(),
 * which folds the values in the order of attachment, so the last publisher that has a view wins.
 */
#include "shell/MacHeaderActionsKey.h"

#include "shell/MacEquatableToken.h"
#include "shell/MacHeaderActions.h"

namespace fenlark::shell {

MacHeaderActionsKey::MacHeaderActionsKey(QObject *parent)
    : QObject(parent)
{
}

MacHeaderActionsKey::~MacHeaderActionsKey()
{
    // The member is emptied before the calls, so a detach during the walk would find nothing to
    // remove and would not republish.
    const auto publishers = m_publishers;
    m_publishers.clear();
    for (const QPointer<MacHeaderActions> &publisher : publishers)
        if (publisher)
            publisher->keyGone(this);
}

std::optional<MacHeaderActionsKey::Value> MacHeaderActionsKey::combine(std::optional<Value> sofar,
                                                                      std::optional<Value> next)
{
    // A publisher without a value does not erase an earlier one: A then none gives A, A then B
    // gives B.
    return next ? next : sofar;
}

bool MacHeaderActionsKey::counted(const std::optional<Value> &before, const std::optional<Value> &after)
{
    if (!before && !after)
        return false;
    if (!before || !after)
        return true;
    // A view made by another component (a new page publishing the same token) must be built
    // again: the built view lives in its component's context, which goes with the old page.
    if (before->view != after->view)
        return true;
    return !MacEquatableToken::equal(before->token, after->token);
}

void MacHeaderActionsKey::attach(MacHeaderActions *publisher)
{
    if (!publisher || m_publishers.contains(publisher))
        return;
    m_publishers.append(publisher);
    republish();
}

void MacHeaderActionsKey::detach(MacHeaderActions *publisher)
{
    if (m_publishers.removeAll(publisher) > 0)
        republish();
}

void MacHeaderActionsKey::republish()
{
    // Publishers destroyed since the last pass leave null pointers, which must go before value()
    // is called on the rest.
    m_publishers.removeAll(nullptr);
    std::optional<Value> combined;
    for (const QPointer<MacHeaderActions> &publisher : std::as_const(m_publishers))
        combined = combine(std::move(combined), publisher->value());
    if (!counted(m_current, combined)) {
        m_current = std::move(combined);
        return;
    }
    m_current = std::move(combined);
    // Raised before the signal, so handlers already read the new number.
    ++m_revision;
    Q_EMIT actionsChanged();
}

} // namespace fenlark::shell
