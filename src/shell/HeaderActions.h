#pragma once

#include "shell/HeaderActionsKey.h"

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

#include <optional>

namespace fenlark::shell {

// What a page puts into the header band while it is on screen:
//   HeaderActions {
//       key: page.shell.headerActions
//       adaptsToWidth: true          // offered as regular, compact and tight; the first that fits
//       token: "sync"                // same token, no rebuild; none: rebuilt on every publish
//       view: Component { MyPill { property int density } }
//   }
// The header builds `view` itself; a root that declares `density` gets the HeaderDensity it
// is shown in. With no view nothing is published. Declared in an item, it publishes only while
// that item is visible: a page kept hidden by the window leaves the header to the page shown.
class HeaderActions : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(fenlark::shell::HeaderActionsKey *key READ key WRITE setKey NOTIFY keyChanged FINAL)
    Q_PROPERTY(QQmlComponent *view READ view WRITE setView NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool adaptsToWidth READ adaptsToWidth WRITE setAdaptsToWidth NOTIFY adaptsToWidthChanged FINAL)
    Q_PROPERTY(QVariant token READ token WRITE setToken NOTIFY tokenChanged FINAL)

public:
    explicit HeaderActions(QObject *parent = nullptr);
    ~HeaderActions() override;

    HeaderActionsKey *key() const { return m_key; }
    void setKey(HeaderActionsKey *key);
    QQmlComponent *view() const { return m_view; }
    void setView(QQmlComponent *view);
    bool adaptsToWidth() const { return m_adaptsToWidth; }
    void setAdaptsToWidth(bool adapts);
    QVariant token() const { return m_token; }
    void setToken(const QVariant &token);

    // None without a view.
    std::optional<HeaderActionsKey::Value> value() const;
    // Hands the value in again, as a page does when it redraws.
    Q_INVOKABLE void publish();

    void classBegin() override;
    void componentComplete() override;

    // The key went away first.
    void keyGone(HeaderActionsKey *key);

Q_SIGNALS:
    void keyChanged();
    void viewChanged();
    void adaptsToWidthChanged();
    void tokenChanged();

private:
    // Attached exactly while there is a key, the component is complete and its item is visible.
    void sync();
    bool isOnScreen() const;

    QPointer<HeaderActionsKey> m_key;
    QPointer<QQuickItem> m_host;
    bool m_attached = false;
    QPointer<QQmlComponent> m_view;
    bool m_adaptsToWidth = false;
    QVariant m_token;
    // Made in C++ it publishes at once; from QML once all its properties are set.
    bool m_complete = true;
};

} // namespace fenlark::shell
