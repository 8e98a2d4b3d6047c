#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "features/ledgerkit/split/rules/CategorySplit.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::transactions {
class CategoryPickerModel;
}

namespace fenlark::inbox {

struct InboxSplitLineRow;

// The split editor under a queue row: it divides the transaction's amount across up to 20
// categories. It keeps no lines of its own: its owner hands it the current lines and stores
// every complete list it reports through linesEdited. Guides with a remaining figure, one use per
// category and an amount prefill. Main thread only.
class InboxSplitEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/ledgerkit/picker/page/CategoryPickerModel.h")
    QML_UNCREATABLE("Made by the review queue for a row's split.")
    // lineId, lineNumber, categoryName, hasCategory, categoryIcon, categoryColor, amount,
    // canRemove, amountAccessibleName, removeAccessibleName.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *lines READ lines CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString infoText READ infoText CONSTANT FINAL)
    Q_PROPERTY(QString infoAccessibleName READ infoAccessibleName CONSTANT FINAL)
    Q_PROPERTY(QString amountPrompt READ amountPrompt CONSTANT FINAL)
    Q_PROPERTY(QString addTitle READ addTitle CONSTANT FINAL)
    Q_PROPERTY(QString limitNote READ limitNote CONSTANT FINAL)
    Q_PROPERTY(bool showsRemaining READ showsRemaining NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool isBalanced READ isBalanced NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool canAddLine READ canAddLine NOTIFY figuresChanged FINAL)

public:
    explicit InboxSplitEditorModel(QObject *parent = nullptr);
    ~InboxSplitEditorModel() override;

    // What the owner draws the editor from; the lines are taken as they are, never reported back.
    void setInputs(std::vector<records::BudgetCategory> categories, std::vector<records::BudgetCategoryGroup> groups,
                   std::vector<transactions::CategoryLineDraft> lines, double transactionAmount);

    // The lines, or one blank line when there are none.
    const std::vector<transactions::CategoryLineDraft> &displayLines() const { return m_display; }
    // |transaction| less the typed amounts; absent without exact cents.
    std::optional<std::int64_t> remainingCents() const;
    // The categories line `index` may choose: its own and those no other line uses.
    std::vector<records::BudgetCategory> availableCategories(int index) const;

    listmodel::KeyedListModel *lines() const;
    QString title() const;
    QString infoText() const;
    QString infoAccessibleName() const;
    QString amountPrompt() const;
    QString addTitle() const;
    QString limitNote() const;
    bool showsRemaining() const;
    QString remainingText() const;
    bool isBalanced() const;
    bool canAddLine() const { return m_display.size() < transactions::split::kMaxLines; }

    // Each reports the whole list after the change through linesEdited.
    Q_INVOKABLE void pickCategory(int index, const QString &categoryId);
    Q_INVOKABLE void setAmount(int index, const QString &text);
    Q_INVOKABLE void removeLine(int index);
    Q_INVOKABLE void addLine();
    // The grouped picker of a line (the one picker this editor keeps).
    Q_INVOKABLE fenlark::transactions::CategoryPickerModel *makePicker(int index);

Q_SIGNALS:
    void linesEdited(const std::vector<fenlark::transactions::CategoryLineDraft> &lines);
    void newCategoryRequested(int index, const QString &prefill);
    void figuresChanged();

private:
    void refresh();
    bool validIndex(int index) const { return index >= 0 && std::size_t(index) < m_display.size(); }

    std::vector<records::BudgetCategory> m_categories;
    std::vector<records::BudgetCategoryGroup> m_groups;
    std::vector<transactions::CategoryLineDraft> m_display;
    double m_amount = 0;
    std::string m_blankId; // the blank line's, kept while there are no lines
    listmodel::KeyedList<InboxSplitLineRow> *m_rows = nullptr;
    QPointer<transactions::CategoryPickerModel> m_picker;
};

} // namespace fenlark::inbox
