/*
 * Splits a panel's state into the item the page sets and the item last shown, so that content
 * stays on screen while the panel closes. Writes to the item meet in setItem(), which compares the
 * state before and after, moves the shown item along, starts or cancels the release timer, and
 * then sends the item's own signals. When the timer fires with no item set, it clears the shown
 * one.
 */
#include "shell/SidePanelItemModifier.h"

#include "platform/realtime/QtTimerSource.h"

#include <QMetaProperty>

namespace fenlark::shell {

SidePanelItemModifier::SidePanelItemModifier(QObject *parent)
    : SidePanelItemModifier(nullptr, parent)
{
}

SidePanelItemModifier::SidePanelItemModifier(std::shared_ptr<realtime::TimerSource> timers, QObject *parent)
    : QObject(parent)
    , m_timers(timers ? std::move(timers) : std::make_shared<realtime::QtTimerSource>())
{
}

// Members are destroyed in reverse order of declaration, so a pending release handle goes before
// the timer source it came from.
SidePanelItemModifier::~SidePanelItemModifier() = default;

QVariant SidePanelItemModifier::identityOf(const QVariant &item)
{
    if (isNone(item))
        return {};
    if (item.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        const QObject *object = item.value<QObject *>();
        const QVariant id = object ? object->property("id") : QVariant();
        // An object without an "id" property gives an invalid variant here, so the object itself
        // serves as its identity.
        return id.isValid() ? id : item;
    }
    if (item.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap map = item.toMap();
        return map.contains(QStringLiteral("id")) ? map.value(QStringLiteral("id")) : item;
    }
    if (const QMetaObject *gadget = item.metaType().metaObject();
        gadget && item.metaType().flags().testFlag(QMetaType::IsGadget)) {
        const int index = gadget->indexOfProperty("id");
        if (index >= 0)
            return gadget->property(index).readOnGadget(item.constData());
    }
    return item;
}

void SidePanelItemModifier::setItem(const QVariant &item)
{
    // The old values must be read before m_item is replaced, because all of them are computed from
    // it.
    const bool wasPresented = isPresented();
    const QVariant oldIdentity = identityOf(m_item);
    const QVariant oldDisplayed = displayed();
    m_item = item;
    const bool presented = isPresented();

    // A new item (by identity) becomes the one shown, and stays shown while the panel closes.
    if (presented && !(identityOf(m_item) == oldIdentity && wasPresented))
        setShown(m_item);
    // Only a change between set and none touches the timer: none to A cancels a waiting release, A
    // to none starts one, and A to B leaves it alone.
    if (wasPresented != presented)
        restartRelease();

    Q_EMIT itemChanged();
    if (displayed() != oldDisplayed)
        Q_EMIT displayedChanged();
    if (wasPresented != presented) {
        Q_EMIT isPresentedChanged();
        if (!presented)
            Q_EMIT dismissed();
    }
}

void SidePanelItemModifier::setPresented(bool presented)
{
    // setItem() sends itemChanged on every call, so a panel that is closed already is left alone.
    if (!presented && isPresented())
        setItem(QVariant());
}

void SidePanelItemModifier::setShown(const QVariant &shown)
{
    // Variants of different numeric types can compare equal, such as an int 1 and a double 1.0, so
    // the types are compared too.
    if (m_shown == shown && m_shown.metaType() == shown.metaType())
        return;
    const QVariant oldDisplayed = displayed();
    m_shown = shown;
    Q_EMIT shownChanged();
    // While an item is set, displayed() ignores m_shown, so this fires only when the release
    // empties a closed panel.
    if (displayed() != oldDisplayed)
        Q_EMIT displayedChanged();
}

void SidePanelItemModifier::restartRelease()
{
    // Any release still waiting belongs to the previous state of the item: cancel it.
    m_release.reset();
    if (isPresented() || isNone(m_shown))
        return;
    m_release = m_timers->start(kShownOutlives, [this] {
        if (!isPresented())
            setShown(QVariant());
    });
}

} // namespace fenlark::shell
