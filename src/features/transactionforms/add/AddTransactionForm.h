#pragma once

#include "features/transactionforms/shared/ChoiceRow.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace fenlark::backend {
class AppDataSets;
template<class T>
class RecordListModel;
}
namespace fenlark::transactions {
class CategorySplitEditorModel;
class TagPickerModel;
}

namespace fenlark::transactionforms {

class AddTransactionModel;
class TransferAccountChooser;

// What the new-transaction view draws, read from the form's model: the type chips of the mode,
// the fields, the inline choosers with their searches, the transfer slots, the field messages,
// the setup guard and the footer. Every change of the form is one `changed`. Main thread only.
class AddTransactionForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the transaction forms")
    Q_MOC_INCLUDE("features/transactionforms/shared/TransferAccountChooser.h")
    // The chips of the current mode: [{value: raw type, label: short label}].
    Q_PROPERTY(QVariantList typeOptions READ typeOptions NOTIFY changed FINAL)
    Q_PROPERTY(QString type READ type NOTIFY changed FINAL)
    Q_PROPERTY(bool isTransferMode READ isTransferMode NOTIFY changed FINAL)
    Q_PROPERTY(QString splitButtonTitle READ splitButtonTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool canSplit READ canSplit NOTIFY changed FINAL)
    Q_PROPERTY(bool isSplitEnabled READ isSplitEnabled NOTIFY changed FINAL)
    // The split screen: the shared split editor over the form's lines, the categories of the
    // type and the signed amount (read-only while saving); Reset with two lines or more; Done
    // while the lines add up.
    Q_PROPERTY(QObject *splitEditor READ splitEditorObject CONSTANT FINAL)
    Q_PROPERTY(bool canResetSplit READ canResetSplit NOTIFY changed FINAL)
    Q_PROPERTY(bool isSplitValid READ isSplitValid NOTIFY changed FINAL)
    // Why the lines do not add up yet; empty once they do.
    Q_PROPERTY(QString splitValidationMessage READ splitValidationMessage NOTIFY changed FINAL)
    // The tag screen's picker, its choice kept equal to the form's tags.
    Q_PROPERTY(QObject *tagPicker READ tagPickerObject CONSTANT FINAL)
    // A number, or undefined while no amount is entered.
    Q_PROPERTY(QVariant amount READ amount NOTIFY changed FINAL)
    Q_PROPERTY(QString description READ description NOTIFY changed FINAL)
    // "yyyy-MM-dd".
    Q_PROPERTY(QString date READ date NOTIFY changed FINAL)
    // The date button: "Mar 14, 2026" in the user's locale, and its calendar under it.
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed FINAL)
    Q_PROPERTY(bool isDatePickerExpanded READ isDatePickerExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note NOTIFY changed FINAL)
    Q_PROPERTY(QStringList tagIds READ tagIds NOTIFY changed FINAL)
    // The note-and-tags group: expanded or not, and one chip per chosen tag ({id, name, color}).
    Q_PROPERTY(bool isDetailsExpanded READ isDetailsExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList tagChips READ tagChips NOTIFY changed FINAL)

    Q_PROPERTY(QString accountName READ accountName NOTIFY changed FINAL)
    // An account is chosen ("Select account" otherwise, drawn muted).
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY changed FINAL)
    // The regular card's rim takes the accent while one of its lists is open; its upper rows dim
    // while the category list is open.
    Q_PROPERTY(bool isCardHighlighted READ isCardHighlighted NOTIFY changed FINAL)
    Q_PROPERTY(bool isAccountListExpanded READ isAccountListExpanded NOTIFY changed FINAL)
    // The choosers' rows (roles choiceId, name, subtitle, color, icon, isSelected).
    Q_PROPERTY(QObject *accounts READ accountsModel CONSTANT FINAL)
    Q_PROPERTY(QString accountSearch READ accountSearch WRITE setAccountSearch NOTIFY changed FINAL)
    Q_PROPERTY(int accountListHeight READ accountListHeight NOTIFY changed FINAL)

    Q_PROPERTY(QString categoryName READ categoryName NOTIFY changed FINAL)
    Q_PROPERTY(QString categoryColor READ categoryColor NOTIFY changed FINAL)
    Q_PROPERTY(QString categoryIcon READ categoryIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY changed FINAL)
    Q_PROPERTY(bool isCategoryListExpanded READ isCategoryListExpanded NOTIFY changed FINAL)
    // While the category list shows, the cards around it are dimmed and take no clicks.
    Q_PROPERTY(bool dimsOtherCards READ dimsOtherCards NOTIFY changed FINAL)
    Q_PROPERTY(QObject *categories READ categoriesModel CONSTANT FINAL)
    Q_PROPERTY(QString categorySearch READ categorySearch WRITE setCategorySearch NOTIFY changed FINAL)
    Q_PROPERTY(int categoryListHeight READ categoryListHeight NOTIFY changed FINAL)

    // The transfer card: the source is the form's account, the destination its transfer account.
    Q_PROPERTY(fenlark::transactionforms::TransferAccountChooser *transferCard READ transferCard CONSTANT FINAL)

    Q_PROPERTY(QString descriptionMessage READ descriptionMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString amountMessage READ amountMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString accountMessage READ accountMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString categoryMessage READ categoryMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString splitMessage READ splitMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString transferAccountMessage READ transferAccountMessage NOTIFY changed FINAL)
    // Where the last press put the focus; NoField when none.
    Q_PROPERTY(Field focusedField READ focusedField NOTIFY changed FINAL)

    Q_PROPERTY(bool hasRequiredSetup READ hasRequiredSetup NOTIFY changed FINAL)
    Q_PROPERTY(QString setupGuardMessage READ setupGuardMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool isPrimaryEnabled READ isPrimaryEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)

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

    QVariantList typeOptions() const;
    QString type() const;
    bool isTransferMode() const;
    QString splitButtonTitle() const;
    bool canSplit() const;
    bool isSplitEnabled() const;
    transactions::CategorySplitEditorModel &splitEditor() { return *m_splitEditor; }
    QObject *splitEditorObject() const;
    bool canResetSplit() const;
    bool isSplitValid() const;
    QString splitValidationMessage() const;
    transactions::TagPickerModel &tagPicker() { return *m_tagPicker; }
    QObject *tagPickerObject() const;
    QVariant amount() const;
    QString description() const;
    QString date() const;
    QString dateText() const;
    bool isDatePickerExpanded() const;
    QString note() const;
    QStringList tagIds() const;
    bool isDetailsExpanded() const;
    QVariantList tagChips() const;

    QString accountName() const;
    bool hasAccount() const;
    bool isCardHighlighted() const;
    bool isAccountListExpanded() const;
    std::vector<ChoiceRow> accounts() const;
    QObject *accountsModel() const;
    QString accountSearch() const { return m_accountSearch; }
    void setAccountSearch(const QString &term);
    int accountListHeight() const;

    QString categoryName() const;
    QString categoryColor() const;
    QString categoryIcon() const;
    bool hasCategory() const;
    bool isCategoryListExpanded() const;
    bool dimsOtherCards() const;
    std::vector<ChoiceRow> categories() const;
    QObject *categoriesModel() const;
    QString categorySearch() const { return m_categorySearch; }
    void setCategorySearch(const QString &term);
    int categoryListHeight() const;

    TransferAccountChooser *transferCard() const { return m_transferCard.get(); }

    QString descriptionMessage() const;
    QString amountMessage() const;
    QString accountMessage() const;
    QString categoryMessage() const;
    QString splitMessage() const;
    QString transferAccountMessage() const;
    Field focusedField() const;

    bool hasRequiredSetup() const;
    QString setupGuardMessage() const;
    QString primaryTitle() const;
    bool isPrimaryEnabled() const;
    bool isSaving() const;
    QString errorMessage() const;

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
    Q_INVOKABLE void chooseAccount(const QString &accountId);
    Q_INVOKABLE void toggleCategoryList();
    Q_INVOKABLE void chooseCategory(const QString &categoryId);
    // Starts the split with the chosen category holding the whole amount, unless it is on.
    Q_INVOKABLE void startSplit();
    // One line of the chosen category holding the whole amount; the split stays on.
    Q_INVOKABLE void resetSplit();
    // A field took the keyboard focus: its card is revealed.
    Q_INVOKABLE void fieldFocused(fenlark::transactionforms::AddTransactionForm::Field field);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    void closeRequested();
    // A press that stopped at a field: "amount" or "description" takes the keyboard focus.
    void focusRequested(fenlark::transactionforms::AddTransactionForm::Field field);
    // A chooser opened or a field took the focus: the view scrolls that card to the top.
    void revealCard(const QString &cardId);

private:
    void refreshChoices();
    void refreshSubforms();

    std::unique_ptr<AddTransactionModel> m_model;
    std::unique_ptr<backend::RecordListModel<ChoiceRow>> m_accounts;
    std::unique_ptr<backend::RecordListModel<ChoiceRow>> m_categories;
    std::unique_ptr<TransferAccountChooser> m_transferCard;
    std::unique_ptr<transactions::CategorySplitEditorModel> m_splitEditor;
    std::unique_ptr<transactions::TagPickerModel> m_tagPicker;
    QString m_accountSearch;
    QString m_categorySearch;
    backend::AppDataSets *m_tags = nullptr;
};

} // namespace fenlark::transactionforms
