#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace fenlark::categories {

struct CategoryUpdate;

// The form that edits one category: name, group (one that fits its type), colour, icon and
// whether it is active; its type is shown only. A save sends the id and what differs from the
// category the form opened with. A failed save keeps the form and its error; a saved one and
// Cancel end in `dismissed`. Main thread only.
class EditCategoryForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The category edit panel makes its form.")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QString typeText READ typeText CONSTANT FINAL)
    // Default and system categories keep their group.
    Q_PROPERTY(bool isProtected READ isProtected CONSTANT FINAL)
    Q_PROPERTY(QString currentGroupName READ currentGroupName NOTIFY groupsChanged FINAL)
    // The groups offered: [{value: id, label: name}] in display order.
    Q_PROPERTY(QVariantList groups READ groupList NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY groupsChanged FINAL)
    Q_PROPERTY(QString selectedGroupId READ selectedGroupId WRITE setSelectedGroupId NOTIFY selectedGroupIdChanged FINAL)
    Q_PROPERTY(QString selectedColor READ selectedColor WRITE setSelectedColor NOTIFY selectedColorChanged FINAL)
    // Empty for no icon.
    Q_PROPERTY(QString selectedIcon READ selectedIcon WRITE setSelectedIcon NOTIFY selectedIconChanged FINAL)
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY isActiveChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY stateChanged FINAL)

public:
    using UpdateCategory = std::function<rx::Publisher<std::string, realtime::ClientError>(const CategoryUpdate &)>;

    EditCategoryForm(UpdateCategory updateCategory, records::BudgetCategory category, QObject *parent = nullptr);
    ~EditCategoryForm() override;

    // Active, not system, of the category's type (ignoring case); by sort order, then name.
    static std::vector<records::BudgetCategoryGroup> compatibleGroups(const std::vector<records::BudgetCategoryGroup> &groups,
                                                                      const std::string &categoryType);

    // The household's groups as last published; the selection is checked against them.
    void setGroups(std::vector<records::BudgetCategoryGroup> groups);
    // Viewers cannot save.
    void setCanEdit(bool canEdit);

    const records::BudgetCategory &category() const { return m_category; }
    const QString &name() const { return m_name; }
    void setName(const QString &name);
    QString typeText() const;
    bool isProtected() const;
    QString currentGroupName() const;
    QVariantList groupList() const;
    bool hasGroups() const { return !m_offered.empty(); }
    const QString &selectedGroupId() const { return m_selectedGroupId; }
    void setSelectedGroupId(const QString &id);
    const QString &selectedColor() const { return m_selectedColor; }
    void setSelectedColor(const QString &color);
    const QString &selectedIcon() const { return m_selectedIcon; }
    void setSelectedIcon(const QString &icon);
    bool isActive() const { return m_isActive; }
    void setActive(bool active);
    const QString &errorMessage() const { return m_errorMessage; }
    bool isSaving() const { return m_isSaving; }
    bool canSave() const;

    // What a save sends now.
    CategoryUpdate update() const;
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void nameChanged();
    void groupsChanged();
    void selectedGroupIdChanged();
    void selectedColorChanged();
    void selectedIconChanged();
    void isActiveChanged();
    void stateChanged();
    // Cancelled or saved: the opener takes the form away.
    void dismissed();

private:
    void ensureGroupSelection();
    void setState(bool saving, const QString &error);

    UpdateCategory m_updateCategory;
    const records::BudgetCategory m_category;
    std::vector<records::BudgetCategoryGroup> m_allGroups;
    std::vector<records::BudgetCategoryGroup> m_offered;
    QString m_name;
    QString m_selectedGroupId;
    QString m_selectedColor;
    QString m_selectedIcon;
    bool m_isActive = false;
    QString m_errorMessage;
    bool m_isSaving = false;
    bool m_canEdit = true;
    rx::Cancellable m_save;
    std::uint64_t m_saveGeneration = 0;
};

} // namespace fenlark::categories
