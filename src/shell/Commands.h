#pragma once

#include "shell/CommandCenter.h"
#include "shell/FeatureRegistry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::shell {

class AuthenticatedShell;

// The window's menu commands: the shell's own and those the features registered. The window has
// no title bar and Linux has no global menu bar, so the commands are keyboard shortcuts of the
// signed-in window; each one only posts a request to the shell's command center.
class Commands : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_PROPERTY(fenlark::shell::AuthenticatedShell *shell READ shell WRITE setShell NOTIFY shellChanged FINAL)
    // [{title, menu, shortcut, name, section, enabled}] in menu order; shortcut "" for none.
    Q_PROPERTY(QVariantList items READ itemsForQml NOTIFY shellChanged FINAL)
    // The same, only those with a shortcut.
    Q_PROPERTY(QVariantList shortcutItems READ shortcutItemsForQml NOTIFY shellChanged FINAL)

public:
    struct Item
    {
        QString menu;  // "Fenlark", "File", "View", "Go", translated
        QString title;
        std::optional<QString> shortcut; // a QKeySequence portable text
        CommandCenter::Request request;
        bool enabled = true;
    };

    explicit Commands(QObject *parent = nullptr);

    // Every command in menu order: the features' commands of the app's menu, settings, the
    // features' commands of the File menu, the sidebar toggle, the sections of the "Go" menu in
    // sidebar order, then Refresh.
    static QList<Item> items(const std::vector<FeatureRegistry::MenuCommand> &appCommands,
                             const std::vector<FeatureRegistry::MenuCommand> &featureCommands);
    static QList<Item> items(const std::vector<FeatureRegistry::MenuCommand> &featureCommands)
    {
        return items({}, featureCommands);
    }
    QList<Item> items() const;
    // Ctrl plus the digit (position + 1) mod 10 for the first ten sections, none after.
    static std::optional<QString> goShortcut(int position);

    AuthenticatedShell *shell() const { return m_shell; }
    void setShell(AuthenticatedShell *shell);

    // Posts the request of the command at this position of items().
    Q_INVOKABLE void trigger(int index);

Q_SIGNALS:
    void shellChanged();

private:
    QVariantList itemsForQml() const;
    QVariantList shortcutItemsForQml() const;

    QPointer<AuthenticatedShell> m_shell;
};

} // namespace fenlark::shell
