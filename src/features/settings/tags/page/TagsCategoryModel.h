#pragma once

#include "platform/listmodel/KeyedListModel.h"
#include "platform/reactive/Cancellable.h"
#include "ui/page/ConfirmTarget.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace fenlark::realtime {
struct ClientError;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::settings {

class TagsCategoryServices;

// The tags category of the settings page: the household's tags as the facade holds them, the
// new-tag form, one row in edit mode at a time and the deletion awaiting its confirmation. One
// write runs at a time; each ends in one toast. The client leaves the rules on names and colours
// to the backend, whose refusals are the failure toasts. Nothing changes while the page is
// locked or for a member who may not edit. Main thread only.
class TagsCategoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tags category makes its model.")
    // Rows: tagId, name, dotColor ("#rrggbb", empty for the secondary colour), isEditing,
    // editLabel, deleteLabel, renameLabel.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rowsObject CONSTANT FINAL)
    Q_PROPERTY(bool isLocked READ isLocked WRITE setLocked NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(bool hasTags READ hasTags NOTIFY changed FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(QString newName READ newName WRITE setNewName NOTIFY changed FINAL)
    Q_PROPERTY(QString newColor READ newColor WRITE setNewColor NOTIFY changed FINAL)
    Q_PROPERTY(QString editingId READ editingId NOTIFY changed FINAL)
    Q_PROPERTY(QString editingName READ editingName WRITE setEditingName NOTIFY changed FINAL)
    Q_PROPERTY(QString editingColor READ editingColor WRITE setEditingColor NOTIFY changed FINAL)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed FINAL)
    // The fields, the pencil and trash buttons.
    Q_PROPERTY(bool controlsEnabled READ controlsEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool canCancelEdit READ canCancelEdit NOTIFY changed FINAL)
    Q_PROPERTY(bool isDeleteSheetShown READ isDeleteSheetShown NOTIFY changed FINAL)
    Q_PROPERTY(QString deleteMessage READ deleteMessage NOTIFY changed FINAL)

public:
    static constexpr const char *kDefaultColor = "#3B82F6";

    struct Dependencies
    {
        TagsCategoryServices *services = nullptr; // outlives the model
        shell::SettingsToaster *toaster = nullptr;
    };

    explicit TagsCategoryModel(Dependencies dependencies, QObject *parent = nullptr);
    ~TagsCategoryModel() override;

    listmodel::KeyedListModel *rowsObject() const;
    bool isLocked() const { return m_isLocked; }
    void setLocked(bool locked);
    bool canEdit() const;
    bool hasTags() const;
    QString countText() const;
    QString newName() const { return m_newName; }
    void setNewName(const QString &name);
    QString newColor() const { return m_newColor; }
    void setNewColor(const QString &color);
    QString editingId() const { return m_editingId.value_or(QString()); }
    QString editingName() const { return m_editingName; }
    void setEditingName(const QString &name);
    QString editingColor() const { return m_editingColor; }
    void setEditingColor(const QString &color);
    bool isSubmitting() const { return m_isSubmitting; }
    bool controlsEnabled() const;
    bool canAdd() const;
    bool canSave() const;
    bool canCancelEdit() const { return !m_isSubmitting; }
    bool isDeleteSheetShown() const { return m_deleting.isShown(); }
    QString deleteMessage() const;

    Q_INVOKABLE void addTag();
    Q_INVOKABLE void startEditing(const QString &tagId);
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void saveEdit();
    // The trash button: the confirmation opens for the tag.
    Q_INVOKABLE void askToDelete(const QString &tagId);
    // The sheet closed, by its cancel, by Escape or after its action.
    Q_INVOKABLE void deleteSheetClosed();
    // The sheet's action, for the tag it was opened for.
    Q_INVOKABLE void confirmDelete();

    // The tags or the member's access changed.
    void servicesChanged();

Q_SIGNALS:
    void changed();

private:
    struct Deleting
    {
        QString id;
        QString name;
    };
    struct State;

    bool writesAllowed() const;
    void beginWrite();
    void endWrite();
    void toastFailure(const char *title, const char *fallback, const realtime::ClientError &error);
    void refreshRows();
    void change();

    Dependencies m_deps;
    std::unique_ptr<State> m_state;
    bool m_isLocked = false;
    QString m_newName;
    QString m_newColor;
    std::optional<QString> m_editingId;
    QString m_editingName;
    QString m_editingColor;
    ui::ConfirmTarget<Deleting> m_deleting;
    bool m_isSubmitting = false;
    std::uint64_t m_generation = 0;
};

} // namespace fenlark::settings
