/*
 * Declares the model behind the settings view and the row type of its memory list. The scalar
 * properties share the one signal changed, so a change to any of them makes bindings read them all
 * again. The rows go through their own list model, whose pointer stays the same for the model's
 * life. Pending, failure and confirmation flags live here; the settings themselves stay in the
 * store.
 */
#pragma once

#include "features/assistant/records/AssistantLists.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace fenlark::assistant {

class AssistantStore;

// One remembered item as the view shows it. Equality covers all fields, so a row that only became
// undeletable counts as changed.
struct AssistantMemoryRow
{
    QString key;
    QString text;
    QString deleteLabel;
    bool deletable = true;
    bool dividerAbove = false;
    bool operator==(const AssistantMemoryRow &) const = default;
};

// The assistant's settings sub-view: turning it off, the month's usage, low-risk changes applied
// by themselves, the Monday note, and what it remembers.
class AssistantSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed FINAL)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed FINAL)
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed FINAL)
    Q_PROPERTY(bool confirmingTurnOff READ confirmingTurnOff NOTIFY changed FINAL)
    Q_PROPERTY(QString usageText READ usageText NOTIFY changed FINAL)
    Q_PROPERTY(bool autoApply READ autoApply NOTIFY changed FINAL)
    Q_PROPERTY(bool autoApplyEnabled READ autoApplyEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString autoApplyText READ autoApplyText NOTIFY changed FINAL)
    Q_PROPERTY(bool autoApplyFailed READ autoApplyFailed NOTIFY changed FINAL)
    Q_PROPERTY(bool weeklyNote READ weeklyNote NOTIFY changed FINAL)
    Q_PROPERTY(bool weeklyNoteFailed READ weeklyNoteFailed NOTIFY changed FINAL)
    Q_PROPERTY(bool memoriesLoading READ memoriesLoading NOTIFY changed FINAL)
    Q_PROPERTY(bool memoriesFailed READ memoriesFailed NOTIFY changed FINAL)
    Q_PROPERTY(bool memoriesEmpty READ memoriesEmpty NOTIFY changed FINAL)
    Q_PROPERTY(QString clearLabel READ clearLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool confirmingClear READ confirmingClear NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *memories READ memories CONSTANT FINAL)

public:
    // Made as its view comes on screen: the store's settings feed runs from then on.
    explicit AssistantSettingsModel(AssistantStore &store, QObject *parent = nullptr);
    // Calls leave, which uses m_store, so the store has to outlive the model.
    ~AssistantSettingsModel() override;

    // Its view has left the screen: the settings feed stops unless another view shows them.
    // Called once its view is gone, at the latest as the model goes.
    void leave();

    bool isLoading() const;
    bool loadFailed() const;
    bool isOn() const { return !m_turningOff; }
    bool confirmingTurnOff() const { return m_confirmingTurnOff; }
    QString usageText() const;
    bool autoApply() const;
    bool autoApplyEnabled() const;
    QString autoApplyText() const;
    bool autoApplyFailed() const { return m_autoApplyFailed; }
    bool weeklyNote() const;
    bool weeklyNoteFailed() const { return m_weeklyNoteFailed; }
    // Loading, failed and empty exclude one another: no list and no failure, no list but a
    // failure, or a list without items.
    bool memoriesLoading() const { return !m_memories && !m_memoriesFailed; }
    bool memoriesFailed() const { return !m_memories && m_memoriesFailed; }
    bool memoriesEmpty() const { return m_memories && m_memories->empty(); }
    QString clearLabel() const;
    bool confirmingClear() const { return m_confirmingClear; }
    listmodel::KeyedListModel *memories() const { return m_memoryRows.get(); }

    Q_INVOKABLE void retry();
    // Asking only raises the confirmation flag; turnOff itself does not check that it was asked
    // first.
    Q_INVOKABLE void askToTurnOff();
    Q_INVOKABLE void cancelTurnOff();
    Q_INVOKABLE void turnOff();
    Q_INVOKABLE void setAutoApply(bool on);
    Q_INVOKABLE void setWeeklyNote(bool on);
    Q_INVOKABLE void loadMemories();
    Q_INVOKABLE void deleteMemory(const QString &memoryId);
    Q_INVOKABLE void askToClear();
    // Lowers the confirmation only; a clearing already sent to the store goes on.
    Q_INVOKABLE void cancelClear();
    Q_INVOKABLE void clearMemories();

Q_SIGNALS:
    void changed();

private:
    void refreshMemories();

    // A reference, not owned.
    AssistantStore &m_store;
    // True from the start because the constructor follows the settings feed; leave sets it to
    // false for good.
    bool m_following = true;
    bool m_confirmingTurnOff = false;
    bool m_turningOff = false;
    // Holds the requested value while its request is under way and is empty otherwise, so it
    // doubles as the busy flag.
    std::optional<bool> m_pendingAutoApply;
    std::optional<bool> m_pendingWeeklyNote;
    bool m_autoApplyFailed = false;
    bool m_weeklyNoteFailed = false;
    // Empty until a load succeeds; a list with no items means there is nothing remembered.
    std::optional<std::vector<AssistantMemory>> m_memories;
    bool m_memoriesFailed = false;
    // Ids whose deletion is awaiting an answer; several can be under way together.
    QSet<QString> m_deleting;
    bool m_clearing = false;
    bool m_confirmingClear = false;
    std::unique_ptr<listmodel::KeyedList<AssistantMemoryRow>> m_memoryRows;
};

} // namespace fenlark::assistant
