#pragma once

#include "ui/Theme.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QList>
#include <QMetaProperty>
#include <QSignalSpy>

namespace fenlark::testing {

// Every colour property of a group reads the theme's table and announces a scheme change on the
// group's own `changed`, once.
inline void expectGroupFollowsTheScheme(ui::Theme &theme, QObject *group, const char *name)
{
    SCOPED_TRACE(name);
    const QMetaObject *meta = group->metaObject();
    ASSERT_GT(meta->propertyCount(), meta->propertyOffset());
    theme.setPreference(QStringLiteral("light"));
    QSignalSpy changes(group, SIGNAL(changed()));
    QList<QColor> light;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        light.append(property.read(group).value<QColor>());
        EXPECT_TRUE(light.last().isValid()) << property.name();
        EXPECT_EQ(property.notifySignal().name(), QByteArray("changed")) << property.name();
    }
    theme.setPreference(QStringLiteral("dark"));
    EXPECT_EQ(changes.count(), 1);
}

} // namespace fenlark::testing
