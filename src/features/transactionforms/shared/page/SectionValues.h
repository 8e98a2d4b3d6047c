#pragma once

#include <QObject>

#include <utility>

namespace fenlark::transactionforms {

// Takes `next` and tells `changed` only when a value differs: a form's section says `changed` for
// its own values, so a keystroke wakes only the bindings of the section it touched.
template <typename Values, typename Owner>
void assignValues(Values &current, Values next, Owner *owner, void (Owner::*changed)())
{
    if (current == next)
        return;
    current = std::move(next);
    Q_EMIT (owner->*changed)();
}

} // namespace fenlark::transactionforms
