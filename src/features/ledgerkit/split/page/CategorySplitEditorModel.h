#pragma once

#include "features/ledgerkit/split/rules/CategorySplit.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>
#include <vector>

class QAbstractItemModel;

namespace fenlark::records {
struct BudgetCategory;
}

namespace fenlark::transactions {

struct SplitLineRow;
struct SplitCategoryRow;

// The split section of a transaction form: the lines the form owns, the allocation status, the
// add and remove limits and the category picker of one line. Every edit replaces the whole list
// and is announced with linesEdited, so the owning form sees it at once. Main thread only.
class CategorySplitEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *lines READ linesObject CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *pickerCategories READ pickerObject CONSTANT FINAL)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged FINAL)
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString statusSpokenText READ statusSpokenText NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool isBalanced READ isBalanced NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool canAddLine READ canAddLine NOTIFY linesChanged FINAL)
    Q_PROPERTY(QString addLineText READ addLineText NOTIFY linesChanged FINAL)
    Q_PROPERTY(bool isPickerOpen READ isPickerOpen NOTIFY pickerChanged FINAL)
    Q_PROPERTY(QString pickerCategoryId READ pickerCategoryId NOTIFY pickerChanged FINAL)

public:
    explicit CategorySplitEditorModel(QObject *parent = nullptr);
    ~CategorySplitEditorModel() override;

    // The owner's lines, categories and amount. Setting lines does not announce linesEdited.
    const std::vector<CategoryLineDraft> &lineDrafts() const { return m_lines; }
    void setLineDrafts(std::vector<CategoryLineDraft> lines);
    void setCategories(std::vector<records::BudgetCategory> categories);
    void setTransactionAmount(double amount);
    double transactionAmount() const { return m_amount; }

    QAbstractItemModel *linesModel() const;
    QAbstractItemModel *pickerModel() const;
    listmodel::KeyedListModel *linesObject() const;
    listmodel::KeyedListModel *pickerObject() const;
    bool disabled() const { return m_disabled; }
    void setDisabled(bool disabled);
    bool hasStatus() const;
    QString statusText() const;
    QString statusSpokenText() const;
    bool isBalanced() const;
    bool canAddLine() const;
    QString addLineText() const;
    bool isPickerOpen() const { return !m_pickerLineId.empty(); }
    QString pickerCategoryId() const;

    Q_INVOKABLE void addLine();
    Q_INVOKABLE void removeLine(const QString &lineId);
    Q_INVOKABLE void setAmount(const QString &lineId, const QString &text);
    Q_INVOKABLE void openPicker(const QString &lineId);
    Q_INVOKABLE void closePicker();
    // Stores the category on the picker's line and closes the picker.
    Q_INVOKABLE void choosePickerCategory(const QString &categoryId);

Q_SIGNALS:
    void linesEdited();
    void linesChanged();
    void statusChanged();
    void disabledChanged();
    void pickerChanged();

private:
    void edited();
    void refresh();
    void refreshPicker();

    std::vector<CategoryLineDraft> m_lines;
    std::vector<records::BudgetCategory> m_categories;
    double m_amount = 0;
    bool m_disabled = false;
    std::string m_pickerLineId;
    struct Models;
    std::unique_ptr<Models> m_models;
};

} // namespace fenlark::transactions
