#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <set>

namespace fenlark::assistant {
class Assistant;
}
namespace fenlark::listmodel {
class KeyedListModel;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::settings {

// What the assistant remembers for the member: the list, asked once each time the section shows,
// one fact deleted at a time per row, and all of them cleared after an inline confirmation. The
// list changes on screen only from a load or from this section's own answers.
class AssistantMemoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/assistant/exports/Assistant.h")
    Q_MOC_INCLUDE("platform/listmodel/KeyedListModel.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(fenlark::assistant::Assistant *assistant READ assistant WRITE setAssistant NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::settings::AssistantMemoryModel::Body body READ body NOTIFY changed FINAL)
    // Rows: key, memoryId, text, deleteLabel, isDeleting.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *memories READ memories CONSTANT FINAL)
    Q_PROPERTY(bool isConfirmingClear READ isConfirmingClear NOTIFY changed FINAL)
    Q_PROPERTY(bool isClearing READ isClearing NOTIFY changed FINAL)

public:
    enum class Body { Loading, Failed, Empty, Listed };
    Q_ENUM(Body)

    explicit AssistantMemoryModel(QObject *parent = nullptr);
    ~AssistantMemoryModel() override;

    assistant::Assistant *assistant() const;
    void setAssistant(assistant::Assistant *assistant);
    shell::SettingsToaster *toaster() const;
    void setToaster(shell::SettingsToaster *toaster);

    Body body() const;
    listmodel::KeyedListModel *memories() const;
    bool isConfirmingClear() const { return m_isConfirmingClear; }
    bool isClearing() const { return m_isClearing; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void remove(const QString &memoryId);
    Q_INVOKABLE void askClear();
    Q_INVOKABLE void keep();
    Q_INVOKABLE void clearAll();

Q_SIGNALS:
    void changed();

private:
    struct State;
    void showRows();
    void failed();

    QPointer<assistant::Assistant> m_assistant;
    QPointer<shell::SettingsToaster> m_toaster;
    std::unique_ptr<State> m_state;
    bool m_loadFailed = false;
    std::set<QString> m_deleting;
    bool m_isConfirmingClear = false;
    bool m_isClearing = false;
};

} // namespace fenlark::settings
