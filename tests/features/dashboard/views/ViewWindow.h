#pragma once

#include "support/QuickViewEnvironment.h"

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

inline bool waitFor(const std::function<bool()> &condition, int ms = 15000) { return QTest::qWaitFor(condition, ms); }

using ViewEnvironment = fenlark::testing::QuickViewEnvironment;

// One view of the dashboard module in a shown window of a given size.
class ViewWindow
{
public:
    ViewWindow(const QString &type, const QVariantMap &properties, QSize size)
    {
        auto &env = ViewEnvironment::get();
        QQmlComponent component(env.engine);
        component.setData(("import Fenlark.Dashboard\n" + type + " {}\n").toUtf8(), QUrl());
        QObject *created = component.createWithInitialProperties(properties);
        EXPECT_TRUE(created) << component.errorString().toStdString();
        m_root.reset(qobject_cast<QQuickItem *>(created));
        window.resize(size);
        window.setColor(env.theme.color(ui::kit::ColorToken::BrandShellBase));
        if (m_root) {
            m_root->setParentItem(window.contentItem());
            m_root->setSize(QSizeF(size));
        }
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QQuickItem *root() const { return m_root.get(); }

    // The first visible item with the name, depth first.
    QQuickItem *find(const QString &objectName, QQuickItem *from = nullptr) const
    {
        QQuickItem *item = from ? from : window.contentItem();
        if (item->objectName() == objectName && item->isVisible())
            return item;
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            if (QQuickItem *found = find(objectName, child))
                return found;
        return nullptr;
    }

    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    bool save(const QString &name)
    {
        const QImage image = window.grabWindow();
        return !image.isNull() && image.save(QStringLiteral(DASHBOARD_RENDER_DIR "/") + name, "PNG");
    }

    mutable QQuickWindow window;

private:
    std::unique_ptr<QQuickItem> m_root;
};

} // namespace fenlark::dashboard::testing
