#pragma once

#include "features/transactionforms/shared/page/NoteTagsSection.h"
#include "ui/page/SectionObject.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>


namespace fenlark::transactionforms {

// One category offered for the chosen type and the search.
struct EditorCategoryRow
{
    QString key;
    QString name;
    QString color;
    QString icon;
    bool chosen = false;

    bool operator==(const EditorCategoryRow &) const = default;
};

// One transaction the transfer can be linked with.
struct EditorTransferRow
{
    QString key;
    QString title;
    QString subtitle;
    bool chosen = false;

    bool operator==(const EditorTransferRow &) const = default;
};
// The sections of the transaction editor's view model. Each holds the values of one part of the
// form, set by the form once per change of its inputs, and says `changed` only when one of its
// own values did; the views bind to a section, not to the whole form.

struct EditorSummaryValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, storedDescription);
    FENLARK_VALUE(bool, showsDescriptionLine);
    FENLARK_VALUE(QVariant, amount);
    FENLARK_VALUE(QString, selectedType);
    FENLARK_VALUE(QString, date); // yyyy-MM-dd
    FENLARK_VALUE(QString, accountName);
    FENLARK_VALUE(QString, titleMessage);
    FENLARK_VALUE(QString, amountMessage);
    bool operator==(const EditorSummaryValues &) const = default;
};

// The title and amount, with their messages; the type, date and the account.
FENLARK_SECTION(EditorSummary, fenlark::transactionforms::EditorSummaryValues)

struct EditorCategoryValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, name);
    FENLARK_VALUE(QString, color);
    FENLARK_VALUE(QString, icon);
    FENLARK_VALUE(bool, isListOpen);
    FENLARK_VALUE(QString, search);
    FENLARK_VALUE(bool, hasRows);
    FENLARK_VALUE(QString, message);
    FENLARK_VALUE(QString, explanation);
    bool operator==(const EditorCategoryValues &) const = default;
};

// The chosen category, its inline list (a search and the rows the chosen type offers), its
// message and how it was chosen.
class EditorCategory
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<EditorCategory, EditorCategoryValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::transactionforms::EditorCategoryValues)
    // {key, name, color, icon, chosen}, as offered for the chosen type and the search.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    explicit EditorCategory(QObject *parent = nullptr);

    listmodel::KeyedList<EditorCategoryRow> *rows() const { return m_rows; }

private:
    listmodel::KeyedList<EditorCategoryRow> *m_rows = nullptr;
};

struct EditorActionsValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, splitButtonTitle);
    FENLARK_VALUE(bool, splitButtonEnabled);
    FENLARK_VALUE(bool, showsTransferButton);
    FENLARK_VALUE(bool, transferButtonEnabled);
    FENLARK_VALUE(bool, showsRecurringButton);
    FENLARK_VALUE(bool, recurringButtonEnabled);
    FENLARK_VALUE(bool, recurringSelected);
    bool operator==(const EditorActionsValues &) const = default;
};

// The actions under the category: the split, the recurring series and marking a transfer.
FENLARK_SECTION(EditorActions, fenlark::transactionforms::EditorActionsValues)

namespace transferlink {
Q_NAMESPACE
QML_NAMED_ELEMENT(TransferLinkSection)
// What the link section of an unpaired transfer shows.
enum class LinkSection { Hidden, Searching, Waiting, Pick, PickOrCreate, Create };
Q_ENUM_NS(LinkSection)
} // namespace transferlink

struct EditorTransferValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, sourceAccountId);
    FENLARK_VALUE(QString, destinationAccountId);
    FENLARK_VALUE(QString, sourceAccountName);
    FENLARK_VALUE(QString, destinationAccountName);
    // The from-and-to card, shown for a paired transfer or payment and for one waiting for its
    // other side (whose own account is then locked).
    FENLARK_VALUE(bool, showsCard);
    FENLARK_VALUE(QString, accountsMessage);
    FENLARK_VALUE(bool, showsPairingNotice);
    FENLARK_VALUE(QString, pairingTitle);
    FENLARK_VALUE(QString, pairingMessage);
    FENLARK_VALUE(fenlark::transactionforms::transferlink::LinkSection, linkSection);
    // The line over the candidates while they are looked up or none has come: empty otherwise.
    FENLARK_VALUE(QString, linkStatusText);
    FENLARK_VALUE(bool, showsCreateRow);
    FENLARK_VALUE(QString, createRowTitle);
    FENLARK_VALUE(QString, createRowSubtitle);
    FENLARK_VALUE(bool, isCreateSelected);
    FENLARK_VALUE(QString, linkButtonTitle);
    FENLARK_VALUE(bool, isLinking);
    FENLARK_VALUE(bool, isLinkButtonEnabled);
    FENLARK_VALUE(bool, showsConvertButton);
    FENLARK_VALUE(bool, canConvert);
    FENLARK_VALUE(bool, isConverting);
    FENLARK_VALUE(QString, convertMessage);
    bool operator==(const EditorTransferValues &) const = default;
};

// A transfer or payment: its two accounts, the notice of an unpaired one with its link section,
// and converting it back to a regular transaction.
class EditorTransfer
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<EditorTransfer, EditorTransferValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::transactionforms::EditorTransferValues)
    // {key, title, subtitle, chosen}.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *candidates READ candidates CONSTANT FINAL)

public:
    using LinkSection = transferlink::LinkSection;
    explicit EditorTransfer(QObject *parent = nullptr);

    listmodel::KeyedList<EditorTransferRow> *candidates() const { return m_candidates; }

private:
    listmodel::KeyedList<EditorTransferRow> *m_candidates = nullptr;
};

struct EditorSplitValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, canReset);
    FENLARK_VALUE(bool, isValid);
    FENLARK_VALUE(QString, validationMessage);
    FENLARK_VALUE(QString, message);
    bool operator==(const EditorSplitValues &) const = default;
};

// The split screen's Reset (two lines or more), its Done (while the lines add up to the amount)
// and why they do not yet, shown before any save attempt; the form's own split message.
FENLARK_SECTION(EditorSplit, fenlark::transactionforms::EditorSplitValues)

struct EditorTipValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, summary);
    FENLARK_VALUE(QString, hint);
    FENLARK_VALUE(bool, isExpanded);
    FENLARK_VALUE(QString, amountText);
    FENLARK_VALUE(bool, hasTip);
    FENLARK_VALUE(bool, isBusy);
    FENLARK_VALUE(bool, canConfirm);
    FENLARK_VALUE(bool, canRemove);
    FENLARK_VALUE(QString, error);
    bool operator==(const EditorTipValues &) const = default;
};

// The tip recorded on a settled expense: its summary line, and the entry to confirm, change or
// remove it.
FENLARK_SECTION(EditorTip, fenlark::transactionforms::EditorTipValues)

struct EditorInvestmentValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, subtitle);
    FENLARK_VALUE(QString, buttonTitle);
    FENLARK_VALUE(bool, isCountingInBudget);
    FENLARK_VALUE(bool, canCountInBudget);
    bool operator==(const EditorInvestmentValues &) const = default;
};

// A transaction inside an investment account: why it stays out of the budget, and its action.
FENLARK_SECTION(EditorInvestment, fenlark::transactionforms::EditorInvestmentValues)

struct EditorFooterValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool isBusy READ isBusy)

    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(bool, showsPrimary);
    FENLARK_VALUE(bool, isPrimaryEnabled);
    FENLARK_VALUE(bool, isSaving);
    FENLARK_VALUE(bool, isDeleting);
    FENLARK_VALUE(bool, canDelete);
    // The header's More options menu, which holds Delete.
    FENLARK_VALUE(bool, showsMoreOptions);
    FENLARK_VALUE(QString, errorMessage);
    // A destructive confirmation stands between the menu's "Delete" and the call.
    FENLARK_VALUE(bool, isConfirmingDelete);
    FENLARK_VALUE(bool, isConfirmingConvert);
    // The second button: "Cancel" under a save, "Close" when there is nothing to save.
    FENLARK_VALUE(QString, cancelTitle);
    FENLARK_VALUE(bool, isCancelEnabled);
    // A change the editor wrote at once (a link, a transfer marked or undone), said so that
    // Cancel is not taken for its undo; empty otherwise.
    FENLARK_VALUE(QString, savedNotice);
    bool isBusy() const { return isSaving || isDeleting; }
    bool operator==(const EditorFooterValues &) const = default;
};

// The footer and the form-wide state around it: the primary action, the failed save's message,
// deleting and the confirmations that ask first.
FENLARK_SECTION(EditorFooter, fenlark::transactionforms::EditorFooterValues)

} // namespace fenlark::transactionforms
