#pragma once

#include "backend/records/BudgetCategoryGroup.h"
#include "features/ledgerkit/category/page/CategoryDraft.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::rx {
template<typename T, typename E>
class Publisher;
}
namespace fenlark::realtime {
struct ClientError;
}

namespace fenlark::transactionforms {

// The new-category form: name, type (expense or income, or fixed by the opener), a group that
// fits the type, a colour and an optional emoji; its save and what it tells the view. The view
// closes the panel on `saved` and `cancelled` unless its opener handles them. Main thread only.
class AddCategoryForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the transaction forms")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    // "expense" or "income".
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged FINAL)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool isTypeLocked READ isTypeLocked CONSTANT FINAL)
    // [{value, label}] in menu order.
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT FINAL)
    // The groups offered for the type: [{value: id, label: name}] in display order.
    Q_PROPERTY(QVariantList groups READ groupList NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY groupsChanged FINAL)
    Q_PROPERTY(QString selectedGroupId READ selectedGroupId WRITE setSelectedGroupId NOTIFY selectedGroupIdChanged FINAL)
    Q_PROPERTY(QString groupLabel READ groupLabel NOTIFY selectedGroupIdChanged FINAL)
    Q_PROPERTY(QString selectedColor READ selectedColor WRITE setSelectedColor NOTIFY selectedColorChanged FINAL)
    // Empty for no icon.
    Q_PROPERTY(QString selectedIcon READ selectedIcon WRITE setSelectedIcon NOTIFY selectedIconChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged FINAL)

public:
    using AddCategory = std::function<rx::Publisher<std::string, realtime::ClientError>(const CategoryDraft &)>;

    enum class Type { Expense, Income };

    static constexpr const char *kDefaultColor = "EF4444";

    struct Dependencies
    {
        AddCategory addCategory;
    };

    AddCategoryForm(Dependencies dependencies, QString name, std::optional<Type> lockedType, QObject *parent = nullptr);
    ~AddCategoryForm() override;

    static QString labelOf(Type type);
    // Active, not system, of `type` (ignoring case); by sort order, then name ignoring case.
    static std::vector<records::BudgetCategoryGroup> compatibleGroups(const std::vector<records::BudgetCategoryGroup> &groups,
                                                                      Type type);

    // The household's groups as last published; the choice is kept valid.
    void setGroups(std::vector<records::BudgetCategoryGroup> groups);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString type() const;
    void setType(const QString &type);
    Type typeValue() const { return m_type; }
    QString typeLabel() const { return labelOf(m_type); }
    bool isTypeLocked() const { return m_isTypeLocked; }
    static QVariantList typeOptions();
    const std::vector<records::BudgetCategoryGroup> &offeredGroups() const { return m_offered; }
    QVariantList groupList() const;
    bool hasGroups() const { return !m_offered.empty(); }
    QString selectedGroupId() const { return m_selectedGroupId; }
    void setSelectedGroupId(const QString &id);
    QString groupLabel() const;
    QString selectedColor() const { return m_selectedColor; }
    void setSelectedColor(const QString &color);
    QString selectedIcon() const { return m_selectedIcon; }
    void setSelectedIcon(const QString &icon);
    QString errorMessage() const { return m_errorMessage; }
    bool isSaving() const { return m_isSaving; }
    bool canSave() const;

    // What a save sends now.
    CategoryDraft draft() const;
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void nameChanged();
    void typeChanged();
    void groupsChanged();
    void selectedGroupIdChanged();
    void selectedColorChanged();
    void selectedIconChanged();
    void errorMessageChanged();
    void isSavingChanged();
    void canSaveChanged();
    // The new category's id.
    void saved(const QString &categoryId);
    void cancelled();

private:
    void ensureValidGroupSelection();
    void setSaving(bool saving);
    void setErrorMessage(const QString &message);
    void updateCanSave();

    Dependencies m_dependencies;
    std::vector<records::BudgetCategoryGroup> m_allGroups;
    std::vector<records::BudgetCategoryGroup> m_offered;
    QString m_name;
    Type m_type = Type::Expense;
    bool m_isTypeLocked = false;
    QString m_selectedGroupId;
    QString m_selectedColor = QString::fromLatin1(kDefaultColor);
    QString m_selectedIcon;
    QString m_errorMessage;
    bool m_isSaving = false;
    bool m_canSave = false;
    rx::Cancellable m_save;
    std::uint64_t m_saveGeneration = 0;
};

} // namespace fenlark::transactionforms
