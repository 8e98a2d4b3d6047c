#pragma once

#include "support/QuickItemSearch.h"
#include "support/QuickViewEnvironment.h"
#include "support/RenderFile.h"
#include "support/WindowLayout.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace fenlark::testing {

// One QML scene in a shown window of a given size, over the shared view environment; renders
// go to `renderDir` to be looked at.
class QuickViewWindow
{
    // Made before the window below: the first window of a program fixes its renderer.
    QuickViewEnvironment &m_environment = QuickViewEnvironment::get();

public:
    QuickViewWindow(const QByteArray &qml, const QVariantMap &properties, QSize size, QString renderDir)
        : m_renderDir(std::move(renderDir))
    {
        auto &env = m_environment;
        QQmlComponent component(env.engine);
        component.setData(qml, QUrl());
        QObject *created = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
        EXPECT_TRUE(created) << component.errorString().toStdString();
        m_root.reset(qobject_cast<QQuickItem *>(created));
        window.resize(size);
        window.setColor(env.theme.color(ui::kit::ColorToken::BrandShellBase));
        if (m_root) {
            m_root->setParentItem(window.contentItem());
            m_root->setSize(QSizeF(size));
        }
        window.show();
        window.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QQuickItem *root() const { return m_root.get(); }

    // The first visible item with the name, depth first.
    QQuickItem *find(const QString &objectName, QQuickItem *from = nullptr) const
    {
        return findItem(from ? from : window.contentItem(), objectName, ItemSearch::Shown);
    }
    // The first item with the name, shown or hidden, depth first.
    QQuickItem *findAny(const QString &objectName, QQuickItem *from = nullptr) const
    {
        return findItem(from ? from : window.contentItem(), objectName);
    }

    // Queued steps (a reader that reports a turn after it decides, a model fed a turn later) run.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The centre is mapped once the window is laid out and the item has stopped moving: until the
    // window's next polish pass an item just made may still sit at its positioner's corner, and
    // the click would land on whatever is there.
    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        QQuickWindow *shown = item->window() ? item->window() : &window;
        ASSERT_TRUE(waitForLayout(*shown, item)) << "the window did not lay out, or the item went away";
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(shown, Qt::LeftButton, {}, centre.toPoint());
    }

    bool save(const QString &name) { return save(window, m_renderDir + QLatin1Char('/') + name); }
    static bool save(QWindow &shown, const QString &path)
    {
        auto *quick = qobject_cast<QQuickWindow *>(&shown);
        const QImage image = quick ? quick->grabWindow() : QImage();
        return !image.isNull() && saveRender(image, path);
    }

    mutable QQuickWindow window;

private:
    QString m_renderDir;
    std::unique_ptr<QQuickItem> m_root;
};

} // namespace fenlark::testing
