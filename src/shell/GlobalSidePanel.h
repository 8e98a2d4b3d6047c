#pragma once

#include "shell/RouteKind.h"
#include "shell/SlideOverPresenter.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::shell {

class SidePanelActivity;

// The app-wide side panel's slots: every route opens in the global slot except those of kinds
// registered with a slot of their own, which can be collapsed (their panel kept alive with its
// typed values) and resumed. At most one slot is shown. While this object exists the app-wide
// presenter hands those routes to their slots. Main thread only.
class GlobalSidePanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window shell makes the global side panel.")
    Q_PROPERTY(fenlark::shell::SlideOverPresenter *globalPresenter READ globalPresenter CONSTANT FINAL)
    // The own slots in registration order: [{slot, kind, presenter, resumeLabel}].
    Q_PROPERTY(QVariantList ownSlots READ ownSlots CONSTANT FINAL)
    // The columns left to right: the own slots, then the global one ({slot, presenter}).
    Q_PROPERTY(QVariantList columns READ columns CONSTANT FINAL)
    // Slot, or -1 when no slot is shown.
    Q_PROPERTY(int expandedSlot READ expandedSlotIndex NOTIFY expandedChanged FINAL)
    // The own slots that hold a route but are not shown: their resume buttons show.
    Q_PROPERTY(QVariantList resumableSlots READ resumableSlots NOTIFY slotsChanged FINAL)

public:
    enum Slot { Global = 0 };
    Q_ENUM(Slot)

    // `ownSlotKinds`: the kinds with a slot of their own, slots 1, 2, ... in this order.
    GlobalSidePanel(SlideOverPresenter &shared, SidePanelActivity &activity, std::vector<RouteKindId> ownSlotKinds = {},
                    QObject *parent = nullptr);
    ~GlobalSidePanel() override;

    SlideOverPresenter *globalPresenter() const { return m_shared; }
    // None for a slot that does not exist.
    SlideOverPresenter *presenter(int slot) const;
    // The own slot of a kind; -1 for the kinds of the global slot.
    int slotOf(RouteKindId kind) const;
    Q_INVOKABLE int slotNamed(const QString &kindName) const;
    QVariantList ownSlots() const;
    QVariantList columns() const;

    std::optional<int> expanded() const { return m_expanded; }
    int expandedSlotIndex() const { return m_expanded.value_or(-1); }
    bool showsResume(int slot) const;
    QVariantList resumableSlots() const;

    // Brings a slot forward: a shown own slot collapses, the global slot closes when an own
    // slot comes forward, and open page panels are told to close.
    Q_INVOKABLE void expand(int slot);
    // Hides the shown own slot and keeps its route.
    Q_INVOKABLE void collapse();
    // Closes a slot: its route goes, the slot empties.
    Q_INVOKABLE void close(int slot);

Q_SIGNALS:
    void expandedChanged();
    void slotsChanged();
    // Text editing should end before another slot comes forward.
    void endEditingRequested();

private:
    struct OwnSlot
    {
        RouteKindId kind;
        SlideOverPresenter *presenter;
    };

    bool isSlot(int slot) const { return slot >= Global && slot <= int(m_own.size()); }
    void routeChanged(int slot);
    void setExpanded(std::optional<int> slot);
    void syncFlags();

    QPointer<SlideOverPresenter> m_shared;
    std::vector<OwnSlot> m_own; // slot i + 1
    SidePanelActivity &m_activity;
    std::optional<int> m_expanded;
};

} // namespace fenlark::shell
