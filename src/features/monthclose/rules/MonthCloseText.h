#pragma once

#include <QCoreApplication>

namespace fenlark::monthclose {

// The month close's translatable texts share one context.
struct MonthCloseTr
{
    Q_DECLARE_TR_FUNCTIONS(MonthClose)
};

} // namespace fenlark::monthclose
