/*
 * Builds one flat list of menu commands and turns a position in it into a request on the shell's
 * command center. QML reads the list as maps and hands an index back to trigger, which builds the
 * list again instead of keeping one. An index therefore fits only the full list, and only while
 * the registered commands stay the same.
 */
#include "shell/Commands.h"

#include "shell/AuthenticatedShell.h"
#include "shell/NavItem.h"

#include <QVariantMap>

namespace fenlark::shell {

namespace {

using Kind = CommandCenter::Request::Kind;
using Request = CommandCenter::Request;

// Gives the texts that CommandCenter::postNamed accepts, so the names here and there must change
// together.
QString requestName(const Request &request)
{
    switch (request.kind) {
    case Kind::Show: return QStringLiteral("show");
    case Kind::ShowSettings: return QStringLiteral("showSettings");
    case Kind::Feature: return request.command;
    case Kind::Refresh: return QStringLiteral("refresh");
    case Kind::ToggleSidebar: return QStringLiteral("toggleSidebar");
    }
    // Reached only by a value outside the enum; without a default label a compiler can still warn
    // about a kind that has no case.
    return {};
}

} // namespace

Commands::Commands(QObject *parent)
    : QObject(parent)
{
}

std::optional<QString> Commands::goShortcut(int position)
{
    if (position < 0 || position > 9)
        return std::nullopt;
    // Position 0 gives Ctrl+1 and position 8 gives Ctrl+9; position 9 gives (9 + 1) % 10 = 0, so
    // Ctrl+0.
    return QStringLiteral("Ctrl+%1").arg((position + 1) % 10);
}

QList<Commands::Item> Commands::items(const std::vector<FeatureRegistry::MenuCommand> &appCommands,
                                     const std::vector<FeatureRegistry::MenuCommand> &featureCommands)
{
    QList<Item> out;
    // A command with no isEnabled callback counts as enabled. One that has it is asked here, so
    // the answer is a snapshot from the moment the list is built.
    for (const FeatureRegistry::MenuCommand &command : appCommands)
        out.append({QStringLiteral("Fenlark"), command.title, command.shortcut, Request::feature(command.name),
                    !command.isEnabled || command.isEnabled()});
    out.append({QStringLiteral("Fenlark"), tr("Settings…"), QStringLiteral("Ctrl+,"), Request::of(Kind::ShowSettings)});
    for (const FeatureRegistry::MenuCommand &command : featureCommands)
        out.append({tr("File", "a menu"), command.title, command.shortcut, Request::feature(command.name)});
    // Ctrl+Meta+S for the Control-Command-S of the Mac.
    out.append({tr("View", "a menu"), tr("Toggle Sidebar"), QStringLiteral("Ctrl+Meta+S"), Request::of(Kind::ToggleSidebar)});
    const QList<NavItem> &sections = NavItem::all();
    // The shortcut follows from the position, so moving a section in the sidebar also changes its
    // key. The section is dereferenced unchecked: NavItem::all() must hold sections only, not
    // settings, whose section is empty.
    for (int i = 0; i < sections.size(); ++i) {
        const NavItem &item = sections.at(i);
        out.append({tr("Go", "a menu"), item.name, goShortcut(i), Request::show(*item.destination.section)});
    }
    out.append({tr("Go", "a menu"), tr("Refresh"), QStringLiteral("Ctrl+R"), Request::of(Kind::Refresh)});
    return out;
}

QList<Commands::Item> Commands::items() const
{
    // Without a shell there are no features to ask, but the fixed commands are still listed.
    if (!m_shell)
        return items({}, {});
    return items(m_shell->features().appMenuCommands(), m_shell->features().menuCommands());
}

void Commands::setShell(AuthenticatedShell *shell)
{
    if (m_shell == shell)
        return;
    m_shell = shell;
    Q_EMIT shellChanged();
}

void Commands::trigger(int index)
{
    // Building the list afresh asks isEnabled again, so an app menu command that was disabled
    // after QML read its map is ignored.
    const QList<Item> all = items();
    if (!m_shell || index < 0 || index >= all.size() || !all.at(index).enabled)
        return;
    m_shell->commandCenter()->post(all.at(index).request);
}

QVariantList Commands::itemsForQml() const
{
    QVariantList out;
    for (const Item &item : items()) {
        out.append(QVariantMap{
            {QStringLiteral("menu"), item.menu},
            {QStringLiteral("title"), item.title},
            {QStringLiteral("shortcut"), item.shortcut.value_or(QString())},
            {QStringLiteral("name"), requestName(item.request)},
            {QStringLiteral("section"), item.request.section ? navigation::rawValue(*item.request.section) : QString()},
            {QStringLiteral("enabled"), item.enabled},
        });
    }
    return out;
}

// Positions here drift from those of items() once a command without a shortcut is left out, so
// they are not valid arguments for trigger.
QVariantList Commands::shortcutItemsForQml() const
{
    QVariantList out;
    for (const QVariant &item : itemsForQml())
        if (!item.toMap().value(QStringLiteral("shortcut")).toString().isEmpty())
            out.append(item);
    return out;
}

} // namespace fenlark::shell
