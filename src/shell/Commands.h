#pragma once

#include "shell/CommandCenter.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::shell {

// The window's menu commands. The window has no title bar and Linux has no global menu bar, so
// the commands are keyboard shortcuts of the signed-in window; each one only posts a request.
class Commands : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::shell::CommandCenter *commandCenter READ commandCenter WRITE setCommandCenter NOTIFY commandCenterChanged FINAL)
    // [{title, menu, shortcut, name, section}] in menu order; shortcut "" for none.
    Q_PROPERTY(QVariantList items READ itemsForQml CONSTANT FINAL)
    // The same, only those with a shortcut.
    Q_PROPERTY(QVariantList shortcutItems READ shortcutItemsForQml CONSTANT FINAL)

public:
    struct Item
    {
        QString menu;  // "Fenlark", "File", "View", "Go"
        QString title;
        std::optional<QString> shortcut; // a QKeySequence portable text
        CommandCenter::Request request;
    };

    explicit Commands(QObject *parent = nullptr);

    // Every command in menu order: settings, the new items, the sidebar toggle, the sections of
    // the "Go" menu in sidebar order, then Refresh.
    static QList<Item> items();
    // Ctrl plus the digit (position + 1) mod 10 for the first ten sections, none after.
    static std::optional<QString> goShortcut(int position);

    CommandCenter *commandCenter() const { return m_commandCenter; }
    void setCommandCenter(CommandCenter *center);

    // Posts the request of the command at this position of items().
    Q_INVOKABLE void trigger(int index);

Q_SIGNALS:
    void commandCenterChanged();

private:
    QVariantList itemsForQml() const;
    QVariantList shortcutItemsForQml() const;

    QPointer<CommandCenter> m_commandCenter;
};

} // namespace fenlark::shell
