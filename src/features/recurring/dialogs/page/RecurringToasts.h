#pragma once

#include <QString>

namespace fenlark::recurring {

// Where the recurring page's flows report how a request ended: the page's one toaster.
class RecurringToasts
{
public:
    virtual ~RecurringToasts() = default;

    // A failure is destructive; the description is never empty.
    virtual void showToast(const QString &title, const QString &description, bool destructive) = 0;
};

} // namespace fenlark::recurring
