#pragma once

#include "features/transactionforms/shared/page/NoteTagsSection.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace fenlark::ui {
class KeyedRowsModel;
}

namespace fenlark::transactionforms {

// The sections of the transaction editor's view model. Each holds the values of one part of the
// form, set by the form once per change of its inputs, and says `changed` only when one of its
// own values did; the views bind to a section, not to the whole form.

struct EditorSummaryValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString storedDescription MEMBER storedDescription)
    Q_PROPERTY(bool showsDescriptionLine MEMBER showsDescriptionLine)
    Q_PROPERTY(QVariant amount MEMBER amount)
    Q_PROPERTY(QString selectedType MEMBER selectedType)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString accountName MEMBER accountName)
    Q_PROPERTY(QString titleMessage MEMBER titleMessage)
    Q_PROPERTY(QString amountMessage MEMBER amountMessage)

public:
    QString title;
    QString storedDescription;
    bool showsDescriptionLine = false;
    QVariant amount;
    QString selectedType;
    QString date; // yyyy-MM-dd
    QString accountName;
    QString titleMessage;
    QString amountMessage;
    bool operator==(const EditorSummaryValues &) const = default;
};

// The title and amount, with their messages; the type, date and the account.
class EditorSummary : public ui::Section<EditorSummaryValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::EditorSummaryValues values READ values NOTIFY changed FINAL)

public:
    using Values = EditorSummaryValues;
    using Section::Section;
};

struct EditorCategoryValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool isListOpen MEMBER isListOpen)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(bool hasRows MEMBER hasRows)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString explanation MEMBER explanation)

public:
    QString name;
    QString color;
    QString icon;
    bool isListOpen = false;
    QString search;
    bool hasRows = false;
    QString message;
    QString explanation;
    bool operator==(const EditorCategoryValues &) const = default;
};

// The chosen category, its inline list (a search and the rows the chosen type offers), its
// message and how it was chosen.
class EditorCategory : public ui::Section<EditorCategoryValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_MOC_INCLUDE("ui/page/KeyedRowsModel.h")
    Q_PROPERTY(fenlark::transactionforms::EditorCategoryValues values READ values NOTIFY changed FINAL)
    // {key, name, color, icon, chosen}, as offered for the chosen type and the search.
    Q_PROPERTY(fenlark::ui::KeyedRowsModel *rows READ rows CONSTANT FINAL)

public:
    using Values = EditorCategoryValues;
    explicit EditorCategory(QObject *parent = nullptr);

    ui::KeyedRowsModel *rows() const { return m_rows; }

private:
    ui::KeyedRowsModel *m_rows = nullptr;
};

struct EditorActionsValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString splitButtonTitle MEMBER splitButtonTitle)
    Q_PROPERTY(bool splitButtonEnabled MEMBER splitButtonEnabled)
    Q_PROPERTY(bool showsTransferButton MEMBER showsTransferButton)
    Q_PROPERTY(bool transferButtonEnabled MEMBER transferButtonEnabled)
    Q_PROPERTY(bool showsRecurringButton MEMBER showsRecurringButton)
    Q_PROPERTY(bool recurringButtonEnabled MEMBER recurringButtonEnabled)
    Q_PROPERTY(bool recurringSelected MEMBER recurringSelected)

public:
    QString splitButtonTitle;
    bool splitButtonEnabled = false;
    bool showsTransferButton = false;
    bool transferButtonEnabled = false;
    bool showsRecurringButton = false;
    bool recurringButtonEnabled = false;
    bool recurringSelected = false;
    bool operator==(const EditorActionsValues &) const = default;
};

// The actions under the category: the split, the recurring series and marking a transfer.
class EditorActions : public ui::Section<EditorActionsValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::EditorActionsValues values READ values NOTIFY changed FINAL)

public:
    using Values = EditorActionsValues;
    using Section::Section;
};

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
    Q_PROPERTY(QString sourceAccountId MEMBER sourceAccountId)
    Q_PROPERTY(QString destinationAccountId MEMBER destinationAccountId)
    Q_PROPERTY(QString sourceAccountName MEMBER sourceAccountName)
    Q_PROPERTY(QString destinationAccountName MEMBER destinationAccountName)
    // The from-and-to card, shown for a paired transfer or payment and for one waiting for its
    // other side (whose own account is then locked).
    Q_PROPERTY(bool showsCard MEMBER showsCard)
    Q_PROPERTY(QString accountsMessage MEMBER accountsMessage)
    Q_PROPERTY(bool showsPairingNotice MEMBER showsPairingNotice)
    Q_PROPERTY(QString pairingTitle MEMBER pairingTitle)
    Q_PROPERTY(QString pairingMessage MEMBER pairingMessage)
    Q_PROPERTY(fenlark::transactionforms::transferlink::LinkSection linkSection MEMBER linkSection)
    // The line over the candidates while they are looked up or none has come: empty otherwise.
    Q_PROPERTY(QString linkStatusText MEMBER linkStatusText)
    Q_PROPERTY(bool showsCreateRow MEMBER showsCreateRow)
    Q_PROPERTY(QString createRowTitle MEMBER createRowTitle)
    Q_PROPERTY(QString createRowSubtitle MEMBER createRowSubtitle)
    Q_PROPERTY(bool isCreateSelected MEMBER isCreateSelected)
    Q_PROPERTY(QString linkButtonTitle MEMBER linkButtonTitle)
    Q_PROPERTY(bool isLinking MEMBER isLinking)
    Q_PROPERTY(bool isLinkButtonEnabled MEMBER isLinkButtonEnabled)
    Q_PROPERTY(bool showsConvertButton MEMBER showsConvertButton)
    Q_PROPERTY(bool canConvert MEMBER canConvert)
    Q_PROPERTY(bool isConverting MEMBER isConverting)
    Q_PROPERTY(QString convertMessage MEMBER convertMessage)

public:
    QString sourceAccountId;
    QString destinationAccountId;
    QString sourceAccountName;
    QString destinationAccountName;
    bool showsCard = false;
    QString accountsMessage;
    bool showsPairingNotice = false;
    QString pairingTitle;
    QString pairingMessage;
    transferlink::LinkSection linkSection = transferlink::LinkSection::Hidden;
    QString linkStatusText;
    bool showsCreateRow = false;
    QString createRowTitle;
    QString createRowSubtitle;
    bool isCreateSelected = false;
    QString linkButtonTitle;
    bool isLinking = false;
    bool isLinkButtonEnabled = false;
    bool showsConvertButton = false;
    bool canConvert = false;
    bool isConverting = false;
    QString convertMessage;
    bool operator==(const EditorTransferValues &) const = default;
};

// A transfer or payment: its two accounts, the notice of an unpaired one with its link section,
// and converting it back to a regular transaction.
class EditorTransfer : public ui::Section<EditorTransferValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_MOC_INCLUDE("ui/page/KeyedRowsModel.h")
    Q_PROPERTY(fenlark::transactionforms::EditorTransferValues values READ values NOTIFY changed FINAL)
    // {key, title, subtitle, chosen}.
    Q_PROPERTY(fenlark::ui::KeyedRowsModel *candidates READ candidates CONSTANT FINAL)

public:
    using LinkSection = transferlink::LinkSection;
    using Values = EditorTransferValues;
    explicit EditorTransfer(QObject *parent = nullptr);

    ui::KeyedRowsModel *candidates() const { return m_candidates; }

private:
    ui::KeyedRowsModel *m_candidates = nullptr;
};

struct EditorSplitValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool canReset MEMBER canReset)
    Q_PROPERTY(bool isValid MEMBER isValid)
    Q_PROPERTY(QString validationMessage MEMBER validationMessage)
    Q_PROPERTY(QString message MEMBER message)

public:
    bool canReset = false;
    bool isValid = false;
    QString validationMessage;
    QString message;
    bool operator==(const EditorSplitValues &) const = default;
};

// The split screen's Reset (two lines or more), its Done (while the lines add up to the amount)
// and why they do not yet, shown before any save attempt; the form's own split message.
class EditorSplit : public ui::Section<EditorSplitValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::EditorSplitValues values READ values NOTIFY changed FINAL)

public:
    using Values = EditorSplitValues;
    using Section::Section;
};

struct EditorTipValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString summary MEMBER summary)
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(bool isExpanded MEMBER isExpanded)
    Q_PROPERTY(QString amountText MEMBER amountText)
    Q_PROPERTY(bool hasTip MEMBER hasTip)
    Q_PROPERTY(bool isBusy MEMBER isBusy)
    Q_PROPERTY(bool canConfirm MEMBER canConfirm)
    Q_PROPERTY(QString error MEMBER error)

public:
    QString summary;
    QString hint;
    bool isExpanded = false;
    QString amountText;
    bool hasTip = false;
    bool isBusy = false;
    bool canConfirm = false;
    QString error;
    bool operator==(const EditorTipValues &) const = default;
};

// The tip recorded on a settled expense: its summary line, and the entry to confirm, change or
// remove it.
class EditorTip : public ui::Section<EditorTipValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::EditorTipValues values READ values NOTIFY changed FINAL)

public:
    using Values = EditorTipValues;
    using Section::Section;
};

struct EditorInvestmentValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString buttonTitle MEMBER buttonTitle)
    Q_PROPERTY(bool isCountingInBudget MEMBER isCountingInBudget)

public:
    QString subtitle;
    QString buttonTitle;
    bool isCountingInBudget = false;
    bool operator==(const EditorInvestmentValues &) const = default;
};

// A transaction inside an investment account: why it stays out of the budget, and its action.
class EditorInvestment : public ui::Section<EditorInvestmentValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::EditorInvestmentValues values READ values NOTIFY changed FINAL)

public:
    using Values = EditorInvestmentValues;
    using Section::Section;
};

struct EditorFooterValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool showsPrimary MEMBER showsPrimary)
    Q_PROPERTY(bool isPrimaryEnabled MEMBER isPrimaryEnabled)
    Q_PROPERTY(bool isSaving MEMBER isSaving)
    Q_PROPERTY(bool isDeleting MEMBER isDeleting)
    Q_PROPERTY(bool isBusy READ isBusy)
    Q_PROPERTY(bool canDelete MEMBER canDelete)
    // The header's More options menu, which holds Delete.
    Q_PROPERTY(bool showsMoreOptions MEMBER showsMoreOptions)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)
    // A destructive confirmation stands between the menu's "Delete" and the call.
    Q_PROPERTY(bool isConfirmingDelete MEMBER isConfirmingDelete)
    Q_PROPERTY(bool isConfirmingConvert MEMBER isConfirmingConvert)
    // The second button: "Cancel" under a save, "Close" when there is nothing to save.
    Q_PROPERTY(QString cancelTitle MEMBER cancelTitle)
    Q_PROPERTY(bool isCancelEnabled MEMBER isCancelEnabled)
    // A change the editor wrote at once (a link, a transfer marked or undone), said so that
    // Cancel is not taken for its undo; empty otherwise.
    Q_PROPERTY(QString savedNotice MEMBER savedNotice)

public:
    QString title;
    bool showsPrimary = false;
    bool isPrimaryEnabled = false;
    bool isSaving = false;
    bool isDeleting = false;
    bool canDelete = false;
    bool showsMoreOptions = false;
    QString errorMessage;
    bool isConfirmingDelete = false;
    bool isConfirmingConvert = false;
    QString cancelTitle;
    bool isCancelEnabled = false;
    QString savedNotice;
    bool isBusy() const { return isSaving || isDeleting; }
    bool operator==(const EditorFooterValues &) const = default;
};

// The footer and the form-wide state around it: the primary action, the failed save's message,
// deleting and the confirmations that ask first.
class EditorFooter : public ui::Section<EditorFooterValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::EditorFooterValues values READ values NOTIFY changed FINAL)

public:
    using Values = EditorFooterValues;
    using Section::Section;
};

} // namespace fenlark::transactionforms
