#include "shell/Commands.h"

#include "shell/NavItem.h"

#include <QVariantMap>

namespace fenlark::shell {

namespace {

using Kind = CommandCenter::Request::Kind;
using Request = CommandCenter::Request;

QString requestName(const Request &request)
{
    switch (request.kind) {
    case Kind::Show: return QStringLiteral("show");
    case Kind::ShowSettings: return QStringLiteral("showSettings");
    case Kind::NewTransaction: return QStringLiteral("newTransaction");
    case Kind::NewAccount: return QStringLiteral("newAccount");
    case Kind::NewCategory: return QStringLiteral("newCategory");
    case Kind::NewSavingsGoal: return QStringLiteral("newSavingsGoal");
    case Kind::Refresh: return QStringLiteral("refresh");
    case Kind::ToggleSidebar: return QStringLiteral("toggleSidebar");
    }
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
    return QStringLiteral("Ctrl+%1").arg((position + 1) % 10);
}

QList<Commands::Item> Commands::items()
{
    QList<Item> out{
        {QStringLiteral("Fenlark"), tr("Settings…"), QStringLiteral("Ctrl+,"), Request::of(Kind::ShowSettings)},
        {QStringLiteral("File"), tr("New Transaction"), QStringLiteral("Ctrl+N"), Request::of(Kind::NewTransaction)},
        {QStringLiteral("File"), tr("New Account"), QStringLiteral("Ctrl+Shift+N"), Request::of(Kind::NewAccount)},
        {QStringLiteral("File"), tr("New Category"), QStringLiteral("Ctrl+Alt+N"), Request::of(Kind::NewCategory)},
        {QStringLiteral("File"), tr("New Savings Goal"), std::nullopt, Request::of(Kind::NewSavingsGoal)},
        // Ctrl+Meta+S where the Parts say Control-Command-S.
        {QStringLiteral("View"), tr("Toggle Sidebar"), QStringLiteral("Ctrl+Meta+S"), Request::of(Kind::ToggleSidebar)},
    };
    const QList<NavItem> &sections = NavItem::all();
    for (int i = 0; i < sections.size(); ++i) {
        const NavItem &item = sections.at(i);
        out.append({QStringLiteral("Go"), item.name, goShortcut(i), Request::show(*item.destination.section)});
    }
    out.append({QStringLiteral("Go"), tr("Refresh"), QStringLiteral("Ctrl+R"), Request::of(Kind::Refresh)});
    return out;
}

void Commands::setCommandCenter(CommandCenter *center)
{
    if (m_commandCenter == center)
        return;
    m_commandCenter = center;
    Q_EMIT commandCenterChanged();
}

void Commands::trigger(int index)
{
    const QList<Item> all = items();
    if (!m_commandCenter || index < 0 || index >= all.size())
        return;
    m_commandCenter->post(all.at(index).request);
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
        });
    }
    return out;
}

QVariantList Commands::shortcutItemsForQml() const
{
    QVariantList out;
    for (const QVariant &item : itemsForQml())
        if (!item.toMap().value(QStringLiteral("shortcut")).toString().isEmpty())
            out.append(item);
    return out;
}

} // namespace fenlark::shell
