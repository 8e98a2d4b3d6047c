#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::assistant {
class Assistant;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::settings {

// The assistant's two behaviour switches: low-risk changes applied at once and the weekly note.
// The settings are followed live only while the block shows. A flipped switch holds its new value
// while its save runs (further flips ignored) and shows the stored one again after; a failed save
// is one toast.
class AssistantBehaviourModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/assistant/exports/Assistant.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(fenlark::assistant::Assistant *assistant READ assistant WRITE setAssistant NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY changed FINAL)
    Q_PROPERTY(bool canApplyChanges READ canApplyChanges WRITE setCanApplyChanges NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSettings READ hasSettings NOTIFY changed FINAL)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed FINAL)
    Q_PROPERTY(bool autoApplyOn READ autoApplyOn NOTIFY changed FINAL)
    Q_PROPERTY(bool autoApplyDisabled READ autoApplyDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool weeklyNoteOn READ weeklyNoteOn NOTIFY changed FINAL)
    Q_PROPERTY(bool weeklyNoteDisabled READ weeklyNoteDisabled NOTIFY changed FINAL)

public:
    explicit AssistantBehaviourModel(QObject *parent = nullptr);
    ~AssistantBehaviourModel() override;

    assistant::Assistant *assistant() const;
    void setAssistant(assistant::Assistant *assistant);
    shell::SettingsToaster *toaster() const;
    void setToaster(shell::SettingsToaster *toaster);
    bool canApplyChanges() const { return m_canApplyChanges; }
    void setCanApplyChanges(bool can);

    bool hasSettings() const;
    bool loadFailed() const;
    bool autoApplyOn() const;
    bool autoApplyDisabled() const { return !m_canApplyChanges || m_pendingAutoApply.has_value(); }
    bool weeklyNoteOn() const;
    bool weeklyNoteDisabled() const { return m_pendingWeeklyNote.has_value(); }

    // The block came on screen or went: the live settings run only in between.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();
    Q_INVOKABLE void retry() { appeared(); }
    Q_INVOKABLE void saveAutoApply(bool on);
    Q_INVOKABLE void saveWeeklyNote(bool on);

Q_SIGNALS:
    void changed();

private:
    QPointer<assistant::Assistant> m_assistant;
    QPointer<shell::SettingsToaster> m_toaster;
    QMetaObject::Connection m_behaviour;
    bool m_canApplyChanges = false;
    bool m_follows = false;
    std::optional<bool> m_pendingAutoApply;
    std::optional<bool> m_pendingWeeklyNote;
};

} // namespace fenlark::settings
