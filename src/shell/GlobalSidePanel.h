#pragma once

#include "shell/SlideOverPresenter.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::shell {

class SidePanelActivity;

// The app-wide side panel's slots: every route opens in the global slot except the two
// transaction routes, which have slots of their own that can be collapsed (their panel kept
// alive with its typed values) and resumed. At most one slot is shown. While this object exists
// the app-wide presenter hands the transaction routes to their slots. Main thread only.
class GlobalSidePanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window shell makes the global side panel.")
    Q_PROPERTY(fenlark::shell::SlideOverPresenter *globalPresenter READ globalPresenter CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SlideOverPresenter *newTransactionPresenter READ newTransactionPresenter CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SlideOverPresenter *transactionEditPresenter READ transactionEditPresenter CONSTANT FINAL)
    // Slot, or -1 when no slot is shown.
    Q_PROPERTY(int expandedSlot READ expandedSlotIndex NOTIFY expandedChanged FINAL)
    Q_PROPERTY(bool showsResumeTransactionEdit READ showsResumeTransactionEdit NOTIFY slotsChanged FINAL)
    Q_PROPERTY(bool showsResumeNewTransaction READ showsResumeNewTransaction NOTIFY slotsChanged FINAL)

public:
    enum Slot { Global, NewTransaction, TransactionEdit };
    Q_ENUM(Slot)

    GlobalSidePanel(SlideOverPresenter &shared, SidePanelActivity &activity, QObject *parent = nullptr);
    ~GlobalSidePanel() override;

    SlideOverPresenter *globalPresenter() const { return m_shared; }
    SlideOverPresenter *newTransactionPresenter() const { return m_newTransaction; }
    SlideOverPresenter *transactionEditPresenter() const { return m_transactionEdit; }
    SlideOverPresenter *presenter(Slot slot) const;

    std::optional<Slot> expanded() const { return m_expanded; }
    int expandedSlotIndex() const { return m_expanded ? int(*m_expanded) : -1; }
    bool showsResumeTransactionEdit() const;
    bool showsResumeNewTransaction() const;

    // Brings a slot forward: a shown transaction slot collapses, the global slot closes when a
    // transaction slot comes forward, and open page panels are told to close.
    Q_INVOKABLE void expand(int slot);
    // Hides the shown transaction slot and keeps its route.
    Q_INVOKABLE void collapse();
    // Closes a slot: its route goes, the slot empties.
    Q_INVOKABLE void close(int slot);

Q_SIGNALS:
    void expandedChanged();
    void slotsChanged();
    // Text editing should end before another slot comes forward.
    void endEditingRequested();

private:
    void routeChanged(Slot slot);
    void setExpanded(std::optional<Slot> slot);
    void syncFlags();

    QPointer<SlideOverPresenter> m_shared;
    SlideOverPresenter *m_newTransaction;
    SlideOverPresenter *m_transactionEdit;
    SidePanelActivity &m_activity;
    std::optional<Slot> m_expanded;
};

} // namespace fenlark::shell
