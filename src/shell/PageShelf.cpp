/*
 * Keeps a limited number of built pages by destination and shows one of them at a time. m_pages
 * holds the pages, m_recent their order of use with the newest first, and m_shown the destination
 * on show; drop() takes a page out of all three. A pending link to a kept page makes the shelf
 * give that page up, and a different set of stores empties it.
 */
#include "shell/PageShelf.h"

#include "navigation/SectionNavigator.h"

#include <QQuickItem>

#include <utility>

namespace fenlark::shell {

PageShelf::PageShelf(QObject *parent)
    : QObject(parent)
{
}

PageShelf::~PageShelf() = default;

void PageShelf::setNavigator(navigation::SectionNavigator *navigator)
{
    if (m_navigator == navigator)
        return;
    // The old navigator must no longer reach linkArrived(), which reads m_navigator without a null
    // check.
    disconnect(m_linkWatch);
    m_navigator = navigator;
    // Made before any page, so this hears a link before the pages' own handlers do.
    if (m_navigator)
        m_linkWatch = connect(m_navigator, &navigation::SectionNavigator::pendingLinkChanged, this, &PageShelf::linkArrived);
    Q_EMIT navigatorChanged();
}

void PageShelf::useStores(QObject *stores)
{
    // A set that went since is another set, whatever its address.
    const bool gone = m_hadStores && !m_stores;
    if (!gone && m_stores == stores)
        return;
    dropAll();
    m_stores = stores;
    // Kept apart from the pointer, so that a set that has been destroyed can be told from never
    // having had one.
    m_hadStores = stores != nullptr;
}

QQuickItem *PageShelf::page(const QString &destination)
{
    const auto found = m_pages.constFind(destination);
    // An entry can outlive its page, since the page may be destroyed elsewhere; it then counts as
    // not kept.
    if (found == m_pages.cend() || !*found)
        return nullptr;
    if (m_navigator && m_navigator->pendingLink() && m_navigator->pendingLink()->destination == destination) {
        // A hidden page is deleted at once, the one on show only from the event loop, as its own
        // code may still be running.
        drop(destination, destination != m_shown);
        return nullptr;
    }
    return *found;
}

void PageShelf::show(const QString &destination, QQuickItem *page)
{
    if (!page)
        return;
    const auto kept = m_pages.constFind(destination);
    if (kept != m_pages.cend() && *kept && *kept != page)
        drop(destination, false);
    m_pages.insert(destination, page);
    m_shown = destination;
    m_recent.removeAll(destination);
    m_recent.prepend(destination);
    while (m_recent.size() > kKept)
        drop(m_recent.last(), false);
    // The new page first: the header's actions and the scroll reader then never see none.
    page->setVisible(true);
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it)
        if (*it && *it != page)
            (*it)->setVisible(false);
}

void PageShelf::keep(const QString &destination, QQuickItem *page)
{
    if (!page)
        return;
    const auto kept = m_pages.constFind(destination);
    if (kept != m_pages.cend() && *kept && *kept != page)
        drop(destination, false);
    page->setVisible(false);
    m_pages.insert(destination, page);
    // The page was just hidden, so its destination no longer counts as shown.
    if (destination == m_shown)
        m_shown.clear();
    m_recent.removeAll(destination);
    // Goes behind the most recent page but ahead of the older ones: with A, B on the list, keeping
    // C gives A, C, B, so B is dropped before C.
    m_recent.insert(m_recent.isEmpty() ? 0 : 1, destination);
    while (m_recent.size() > kKept)
        drop(m_recent.last(), false);
}

void PageShelf::hideAll()
{
    // m_shown stays as it is, so linkArrived() still spares that page while it is hidden.
    for (const auto &page : std::as_const(m_pages))
        if (page)
            page->setVisible(false);
}

int PageShelf::keptCount() const
{
    int count = 0;
    for (const auto &page : m_pages)
        count += page ? 1 : 0;
    return count;
}

void PageShelf::linkArrived()
{
    const auto &link = m_navigator->pendingLink();
    // The page on show is left alone here. A hidden one is deleted at once, so it is gone before
    // its own handler for the same signal could run.
    if (link && link->destination != m_shown && m_pages.contains(link->destination))
        drop(link->destination, true);
}

void PageShelf::drop(const QString &destination, bool now)
{
    QPointer<QQuickItem> page = m_pages.take(destination);
    m_recent.removeAll(destination);
    if (destination == m_shown)
        m_shown.clear();
    // The page was already destroyed elsewhere, so only its entries had to go.
    if (!page)
        return;
    // Out of the window at once, so that nothing takes it for the page shown.
    page->setVisible(false);
    page->setParentItem(nullptr);
    if (now)
        delete page.data();
    else
        page->deleteLater();
}

void PageShelf::dropAll()
{
    // The keys are copied first, because drop() changes m_pages during the loop.
    const QStringList destinations = m_pages.keys();
    for (const QString &destination : destinations)
        drop(destination, false);
}

} // namespace fenlark::shell
