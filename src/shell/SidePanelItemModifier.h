#pragma once

#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace fenlark::shell {

// A side panel shown while an item is set and built from that item. When the item goes, the
// panel closes at once but keeps showing the last item for 0.45 s while it animates out; setting
// an item again in that time keeps it. Going from one item straight to another rebuilds the
// content without closing, and the dismiss signal comes only when the item goes. Main thread.
class SidePanelItemModifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The page's item; undefined or null for none.
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged FINAL)
    // The item the panel last showed; outlives `item` by 0.45 s.
    Q_PROPERTY(QVariant shown READ shown NOTIFY shownChanged FINAL)
    // What the panel draws: `item` while set, else `shown`.
    Q_PROPERTY(QVariant displayed READ displayed NOTIFY displayedChanged FINAL)
    // The identity of what it draws: a new one builds the panel content afresh.
    Q_PROPERTY(QVariant displayedIdentity READ displayedIdentity NOTIFY displayedChanged FINAL)
    // True while the item is set; writing false clears the item, writing true does nothing.
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY isPresentedChanged FINAL)

public:
    static constexpr std::chrono::milliseconds kShownOutlives{450};

    explicit SidePanelItemModifier(QObject *parent = nullptr);
    explicit SidePanelItemModifier(std::shared_ptr<realtime::TimerSource> timers, QObject *parent = nullptr);
    ~SidePanelItemModifier() override;

    // An item's identity: its "id" (property of an object or gadget, key of a map), else itself.
    static QVariant identityOf(const QVariant &item);
    static bool isNone(const QVariant &item) { return !item.isValid() || item.isNull(); }

    QVariant item() const { return m_item; }
    void setItem(const QVariant &item);
    QVariant shown() const { return m_shown; }
    QVariant displayed() const { return isNone(m_item) ? m_shown : m_item; }
    QVariant displayedIdentity() const { return identityOf(displayed()); }
    bool isPresented() const { return !isNone(m_item); }
    void setPresented(bool presented);

Q_SIGNALS:
    void itemChanged();
    void shownChanged();
    void displayedChanged();
    void isPresentedChanged();
    // The panel closed: the item went from set to none, however that came about.
    void dismissed();

private:
    void setShown(const QVariant &shown);
    void restartRelease();

    std::shared_ptr<realtime::TimerSource> m_timers;
    std::unique_ptr<realtime::TimerSource::Handle> m_release;
    QVariant m_item;
    QVariant m_shown;
};

} // namespace fenlark::shell
