#pragma once

#include "features/transactionforms/add/page/AddTransactionSections.h"
#include "features/transactionforms/shared/records/ChoiceRow.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace fenlark::backend {
class AppDataSets;
}
namespace fenlark::listmodel {
template<typename Row>
class KeyedList;
}
namespace fenlark::transactions {
class CategorySplitEditorModel;
class TagPickerModel;
}

namespace fenlark::transactionforms {

class AddTransactionModel;
class TransferAccountChooser;

// What the new-transaction view draws, read from the form's model, and the actions it offers.
// Texts, what shows and what is enabled are decided here; the views only draw. The values sit in
// sections that say `changed` only when one of their own did, all worked out once per change of
// the form's inputs; the form's own `changed` is for its shape (the mode, the dimming, the lock).
// Main thread only.
class AddTransactionForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the transaction forms")
    Q_MOC_INCLUDE("features/ledgerkit/tags/page/TagPickerModel.h")
    Q_MOC_INCLUDE("features/ledgerkit/split/page/CategorySplitEditorModel.h")
    Q_MOC_INCLUDE("features/transactionforms/shared/page/TransferAccountChooser.h")

    // A transfer or payment (the transfer card) rather than a regular transaction.
    Q_PROPERTY(bool isTransferMode READ isTransferMode NOTIFY changed FINAL)
    // While the category list shows, the cards around it are dimmed and take no clicks.
    Q_PROPERTY(bool dimsOtherCards READ dimsOtherCards NOTIFY changed FINAL)
    // The regular card's rim takes the accent while one of its lists is open.
    Q_PROPERTY(bool isCardHighlighted READ isCardHighlighted NOTIFY changed FINAL)
    // The send runs: every field and button is locked.
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    // Whether the member may write: a viewer may open and cancel the form, not save it.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)

    Q_PROPERTY(fenlark::transactionforms::NewTransactionType *typeSection READ typeSection CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::NewTransactionSummary *summary READ summary CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::NewTransactionDate *date READ date CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::NewTransactionAccount *account READ account CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::NewTransactionCategory *category READ category CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::NewTransactionSplit *split READ split CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::NoteTagsSection *details READ details CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::NewTransactionFooter *footer READ footer CONSTANT FINAL)

    // The split screen: the shared split editor over the form's lines, the categories of the
    // type and the signed amount (read-only while saving).
    Q_PROPERTY(fenlark::transactions::CategorySplitEditorModel *splitEditor READ splitEditorObject CONSTANT FINAL)
    // The tag screen's picker, its choice kept equal to the form's tags.
    Q_PROPERTY(fenlark::transactions::TagPickerModel *tagPicker READ tagPickerObject CONSTANT FINAL)
    // The transfer card: the source is the form's account, the destination its transfer account.
    Q_PROPERTY(fenlark::transactionforms::TransferAccountChooser *transferCard READ transferCard CONSTANT FINAL)

public:
    // The fields whose focus the form follows: its card is revealed, and a press that stopped at
    // one gives it the keyboard.
    enum class Field {
        NoField,
        AmountField,
        DescriptionField,
        NoteField,
        CategorySearchField,
        AccountSearchField,
        // either side's search in the transfer card
        TransferSearchField,
    };
    Q_ENUM(Field)

    // `tags` lists the household's tags and creates new ones; none leaves the picker and the
    // chips empty.
    AddTransactionForm(std::unique_ptr<AddTransactionModel> model, backend::AppDataSets *tags, QObject *parent = nullptr);
    ~AddTransactionForm() override;

    AddTransactionModel &model() { return *m_model; }

    bool isTransferMode() const { return m_shape.transferMode; }
    bool dimsOtherCards() const { return m_shape.dims; }
    bool isCardHighlighted() const { return m_shape.highlighted; }
    bool isSaving() const { return m_shape.saving; }
    bool canEdit() const { return m_canEdit; }
    // Follows the household's access; a viewer's Save stays off and a send is refused.
    void setCanEdit(bool canEdit);

    NewTransactionType *typeSection() const { return m_type; }
    NewTransactionSummary *summary() const { return m_summary; }
    NewTransactionDate *date() const { return m_date; }
    NewTransactionAccount *account() const { return m_account; }
    NewTransactionCategory *category() const { return m_category; }
    NewTransactionSplit *split() const { return m_split; }
    NoteTagsSection *details() const { return m_details; }
    NewTransactionFooter *footer() const { return m_footer; }

    transactions::CategorySplitEditorModel &splitEditor() { return *m_splitEditor; }
    transactions::CategorySplitEditorModel *splitEditorObject() const;
    transactions::TagPickerModel &tagPicker() { return *m_tagPicker; }
    transactions::TagPickerModel *tagPickerObject() const;
    TransferAccountChooser *transferCard() const { return m_transferCard.get(); }
    const std::vector<ChoiceRow> &accounts() const;
    const std::vector<ChoiceRow> &categories() const;
    QStringList tagIds() const;
    // Where the last press put the focus; NoField when none.
    Field focusedField() const;

    // A raw type of the current mode's chips.
    Q_INVOKABLE void setType(const QString &rawType);
    Q_INVOKABLE void switchToTransfer();
    Q_INVOKABLE void switchToRegular();
    // What the amount field announces: a number, or undefined for none.
    Q_INVOKABLE void setAmount(const QVariant &amount);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void setDate(const QString &isoDay);
    Q_INVOKABLE void setNote(const QString &text);
    Q_INVOKABLE void setTagIds(const QStringList &ids);
    Q_INVOKABLE void toggleDetails();
    // Each of the date, account and category buttons closes the other two before it toggles.
    Q_INVOKABLE void toggleDatePicker();
    Q_INVOKABLE void toggleAccountList();
    Q_INVOKABLE void setAccountSearch(const QString &term);
    Q_INVOKABLE void chooseAccount(const QString &accountId);
    // The form is on screen: the keyboard goes to where a new transaction starts.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void toggleCategoryList();
    Q_INVOKABLE void setCategorySearch(const QString &term);
    Q_INVOKABLE void chooseCategory(const QString &categoryId);
    // Return in the category search: the one category it matches is chosen; with more or none,
    // nothing happens.
    Q_INVOKABLE void submitCategorySearch();
    // Starts the split with the chosen category holding the whole amount, unless it is on.
    Q_INVOKABLE void startSplit();
    // One line of the chosen category holding the whole amount; the split stays on.
    Q_INVOKABLE void resetSplit();
    // A field took the keyboard focus: its card is revealed.
    Q_INVOKABLE void fieldFocused(fenlark::transactionforms::AddTransactionForm::Field field);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    // The form's shape changed; each section tells its own changes.
    void changed();
    void closeRequested();
    // A press that stopped at a field: "amount" or "description" takes the keyboard focus.
    void focusRequested(fenlark::transactionforms::AddTransactionForm::Field field);
    // A chooser opened or a field took the focus: the view scrolls that card to the top.
    void revealCard(const QString &cardId);

private:
    // Works the sections out from the model's state, once, and tells what changed.
    void refresh();
    void syncSubforms();

    std::unique_ptr<AddTransactionModel> m_model;
    std::unique_ptr<listmodel::KeyedList<ChoiceRow>> m_accounts;
    std::unique_ptr<listmodel::KeyedList<ChoiceRow>> m_categories;
    std::unique_ptr<TransferAccountChooser> m_transferCard;
    std::unique_ptr<transactions::CategorySplitEditorModel> m_splitEditor;
    std::unique_ptr<transactions::TagPickerModel> m_tagPicker;
    NewTransactionType *m_type = nullptr;
    NewTransactionSummary *m_summary = nullptr;
    NewTransactionDate *m_date = nullptr;
    NewTransactionAccount *m_account = nullptr;
    NewTransactionCategory *m_category = nullptr;
    NewTransactionSplit *m_split = nullptr;
    NoteTagsSection *m_details = nullptr;
    NewTransactionFooter *m_footer = nullptr;
    QString m_accountSearch;
    QString m_categorySearch;
    backend::AppDataSets *m_tags = nullptr;
    bool m_canEdit = true;
    struct Shape
    {
        bool transferMode = false;
        bool dims = false;
        bool highlighted = false;
        bool saving = false;
        bool canEdit = true;
        bool operator==(const Shape &) const = default;
    };
    Shape m_shape;
};

} // namespace fenlark::transactionforms
