#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// What an item learns from the dropdown panel it sits in, as the attached properties
// Dropdown.level (0 main panel, 1 submenu), Dropdown.hosted (inside a panel at all) and
// Dropdown.maxHeight (the tallest the panel's content may be; infinite outside panels).
class DropdownEnvironment : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Dropdown)
    QML_UNCREATABLE("Dropdown only has attached properties.")
    QML_ATTACHED(fenlark::ui::DropdownEnvironment)
    Q_PROPERTY(int level READ level NOTIFY changed FINAL)
    Q_PROPERTY(bool hosted READ hosted NOTIFY changed FINAL)
    Q_PROPERTY(qreal maxHeight READ maxHeight NOTIFY changed FINAL)

public:
    explicit DropdownEnvironment(QObject *attachee = nullptr);

    static DropdownEnvironment *qmlAttachedProperties(QObject *object);

    int level() const { return m_level; }
    bool hosted() const { return m_hosted; }
    qreal maxHeight() const { return m_maxHeight; }

Q_SIGNALS:
    void changed();

private:
    void update();

    QPointer<QQuickItem> m_item;
    int m_level = 0;
    bool m_hosted = false;
    qreal m_maxHeight;
};

} // namespace fenlark::ui
