#pragma once

#include "features/ledgerkit/tags/store/TagWrites.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>

class QAbstractItemModel;

namespace fenlark::backend {
class AppDataSets;
}

namespace fenlark::transactions {

// The tag picker of a transaction form: the facade's live tags filtered by the search text, the
// form's chosen ids (every tap writes them at once; there is no save step) and the creation of a
// new tag, which is chosen as soon as the backend has created it. Main thread only.
class TagPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Tags to list while no backend is set ({id, name, color} each), for forms that hold their
    // own list and for previews.
    Q_PROPERTY(QVariantList tagList READ tagList WRITE setTagList NOTIFY tagListChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *tags READ tagsObject CONSTANT FINAL)
    Q_PROPERTY(QString searchTerm READ searchTerm WRITE setSearchTerm NOTIFY searchTermChanged FINAL)
    Q_PROPERTY(QStringList selectedTagIds READ selectedTagIds WRITE setSelectedTagIds NOTIFY selectedTagIdsChanged FINAL)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectedTagIdsChanged FINAL)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectedTagIdsChanged FINAL)
    Q_PROPERTY(bool canCreateTag READ canCreateTag NOTIFY listChanged FINAL)
    Q_PROPERTY(QString createLabel READ createLabel NOTIFY listChanged FINAL)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY listChanged FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY listChanged FINAL)
    Q_PROPERTY(bool isSavingTag READ isSavingTag NOTIFY isSavingTagChanged FINAL)
    Q_PROPERTY(QString newTagColorHex READ newTagColorHex NOTIFY newTagColorHexChanged FINAL)
    Q_PROPERTY(QStringList palette READ palette CONSTANT FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged FINAL)

public:
    explicit TagPickerModel(QObject *parent = nullptr);
    ~TagPickerModel() override;

    // The session facade whose tags are listed and through which tags are created.
    void setBackend(backend::AppDataSets *backend);
    // What a new tag is sent through; none sends it as it is.
    void setWrites(TagWrites writes) { m_writes = std::move(writes); }

    QVariantList tagList() const { return m_tagList; }
    void setTagList(const QVariantList &tags);
    QAbstractItemModel *tagsModel() const;
    listmodel::KeyedListModel *tagsObject() const;
    QString searchTerm() const { return m_searchTerm; }
    void setSearchTerm(const QString &term);
    QStringList selectedTagIds() const { return m_selected; }
    void setSelectedTagIds(const QStringList &ids);
    bool hasSelection() const { return !m_selected.isEmpty(); }
    QString selectionText() const;
    bool canCreateTag() const;
    QString createLabel() const;
    bool showsEmptyState() const;
    QString emptyTitle() const;
    bool isSavingTag() const { return m_isSavingTag; }
    QString newTagColorHex() const { return m_newTagColorHex; }
    static QStringList palette();
    QString errorMessage() const { return m_errorMessage; }

    Q_INVOKABLE void toggleTag(const QString &tagId);
    Q_INVOKABLE void chooseColor(const QString &hex);
    Q_INVOKABLE void createTag();

Q_SIGNALS:
    void tagListChanged();
    void searchTermChanged();
    void selectedTagIdsChanged();
    void listChanged();
    void isSavingTagChanged();
    void newTagColorHexChanged();
    void errorMessageChanged();

private:
    void refresh();
    void setIsSavingTag(bool saving);
    void setErrorMessage(const QString &message);

    QPointer<backend::AppDataSets> m_backend;
    TagWrites m_writes;
    QMetaObject::Connection m_tagsConnection;
    QVariantList m_tagList;
    QString m_searchTerm;
    QStringList m_selected;
    bool m_isSavingTag = false;
    QString m_newTagColorHex;
    QString m_errorMessage;
    std::uint64_t m_generation = 0;
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace fenlark::transactions
