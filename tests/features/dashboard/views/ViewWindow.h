/*
 * Lets the dashboard tests show one QML type of the Fenlark.Dashboard module by name, with its
 * initial properties, and wait for a condition on it.
 */
#pragma once

#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <functional>
#include <memory>

namespace fenlark::dashboard::testing {

// Keeps the event loop running while it waits and returns false once ms milliseconds have passed
// without the condition holding.
inline bool waitFor(const std::function<bool()> &condition, int ms = 15000) { return QTest::qWaitFor(condition, ms); }

using ViewEnvironment = fenlark::testing::QuickViewEnvironment;

// One view of the dashboard module in a shown window of a given size.
class ViewWindow : public fenlark::testing::QuickViewWindow
{
public:
    ViewWindow(const QString &type, const QVariantMap &properties, QSize size)
        : QuickViewWindow(("import Fenlark.Dashboard\n" + type + " {}\n").toUtf8(), properties, size,
                          QStringLiteral(DASHBOARD_RENDER_DIR))
    {
    }
};

} // namespace fenlark::dashboard::testing
