#pragma once

#include "features/transactionforms/shared/page/NoteTagsSection.h"
#include "features/transactionforms/shared/page/SectionValues.h"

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

// The title and amount, with their messages; the type, date and the account.
class EditorSummary : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString storedDescription READ storedDescription NOTIFY changed FINAL)
    Q_PROPERTY(bool showsDescriptionLine READ showsDescriptionLine NOTIFY changed FINAL)
    Q_PROPERTY(QVariant amount READ amount NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedType READ selectedType NOTIFY changed FINAL)
    Q_PROPERTY(QString date READ date NOTIFY changed FINAL)
    Q_PROPERTY(QString accountName READ accountName NOTIFY changed FINAL)
    Q_PROPERTY(QString titleMessage READ titleMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString amountMessage READ amountMessage NOTIFY changed FINAL)

public:
    struct Values
    {
        QString title;
        QString storedDescription;
        bool showsDescriptionLine = false;
        QVariant amount;
        QString selectedType;
        QString date; // yyyy-MM-dd
        QString accountName;
        QString titleMessage;
        QString amountMessage;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &EditorSummary::changed); }
    const Values &values() const { return m_values; }

    QString title() const { return m_values.title; }
    QString storedDescription() const { return m_values.storedDescription; }
    bool showsDescriptionLine() const { return m_values.showsDescriptionLine; }
    QVariant amount() const { return m_values.amount; }
    QString selectedType() const { return m_values.selectedType; }
    QString date() const { return m_values.date; }
    QString accountName() const { return m_values.accountName; }
    QString titleMessage() const { return m_values.titleMessage; }
    QString amountMessage() const { return m_values.amountMessage; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

// The chosen category, its inline list (a search and the rows the chosen type offers), its
// message and how it was chosen.
class EditorCategory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_MOC_INCLUDE("ui/page/KeyedRowsModel.h")
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString color READ color NOTIFY changed FINAL)
    Q_PROPERTY(QString icon READ icon NOTIFY changed FINAL)
    Q_PROPERTY(bool isListOpen READ isListOpen NOTIFY changed FINAL)
    Q_PROPERTY(QString search READ search NOTIFY changed FINAL)
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed FINAL)
    // {key, name, color, icon, chosen}, as offered for the chosen type and the search.
    Q_PROPERTY(fenlark::ui::KeyedRowsModel *rows READ rows CONSTANT FINAL)

public:
    struct Values
    {
        QString name;
        QString color;
        QString icon;
        bool isListOpen = false;
        QString search;
        bool hasRows = false;
        QString message;
        QString explanation;
        bool operator==(const Values &) const = default;
    };

    explicit EditorCategory(QObject *parent = nullptr);
    void set(Values values) { assignValues(m_values, std::move(values), this, &EditorCategory::changed); }
    const Values &values() const { return m_values; }

    QString name() const { return m_values.name; }
    QString color() const { return m_values.color; }
    QString icon() const { return m_values.icon; }
    bool isListOpen() const { return m_values.isListOpen; }
    QString search() const { return m_values.search; }
    bool hasRows() const { return m_values.hasRows; }
    QString message() const { return m_values.message; }
    QString explanation() const { return m_values.explanation; }
    ui::KeyedRowsModel *rows() const { return m_rows; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
    ui::KeyedRowsModel *m_rows = nullptr;
};

// The actions under the category: the split, the recurring series and marking a transfer.
class EditorActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(QString splitButtonTitle READ splitButtonTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool splitButtonEnabled READ splitButtonEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool showsTransferButton READ showsTransferButton NOTIFY changed FINAL)
    Q_PROPERTY(bool transferButtonEnabled READ transferButtonEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool showsRecurringButton READ showsRecurringButton NOTIFY changed FINAL)
    Q_PROPERTY(bool recurringButtonEnabled READ recurringButtonEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool recurringSelected READ recurringSelected NOTIFY changed FINAL)

public:
    struct Values
    {
        QString splitButtonTitle;
        bool splitButtonEnabled = false;
        bool showsTransferButton = false;
        bool transferButtonEnabled = false;
        bool showsRecurringButton = false;
        bool recurringButtonEnabled = false;
        bool recurringSelected = false;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &EditorActions::changed); }
    const Values &values() const { return m_values; }

    QString splitButtonTitle() const { return m_values.splitButtonTitle; }
    bool splitButtonEnabled() const { return m_values.splitButtonEnabled; }
    bool showsTransferButton() const { return m_values.showsTransferButton; }
    bool transferButtonEnabled() const { return m_values.transferButtonEnabled; }
    bool showsRecurringButton() const { return m_values.showsRecurringButton; }
    bool recurringButtonEnabled() const { return m_values.recurringButtonEnabled; }
    bool recurringSelected() const { return m_values.recurringSelected; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

// A transfer or payment: its two accounts, the notice of an unpaired one with its link section,
// and converting it back to a regular transaction.
class EditorTransfer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_MOC_INCLUDE("ui/page/KeyedRowsModel.h")
    Q_PROPERTY(QString sourceAccountId READ sourceAccountId NOTIFY changed FINAL)
    Q_PROPERTY(QString destinationAccountId READ destinationAccountId NOTIFY changed FINAL)
    Q_PROPERTY(QString sourceAccountName READ sourceAccountName NOTIFY changed FINAL)
    Q_PROPERTY(QString destinationAccountName READ destinationAccountName NOTIFY changed FINAL)
    // The from-and-to card, shown for a paired transfer or payment and for one waiting for its
    // other side (whose own account is then locked).
    Q_PROPERTY(bool showsCard READ showsCard NOTIFY changed FINAL)
    Q_PROPERTY(QString accountsMessage READ accountsMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool showsPairingNotice READ showsPairingNotice NOTIFY changed FINAL)
    Q_PROPERTY(QString pairingTitle READ pairingTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString pairingMessage READ pairingMessage NOTIFY changed FINAL)
    Q_PROPERTY(LinkSection linkSection READ linkSection NOTIFY changed FINAL)
    // The line over the candidates while they are looked up or none has come: empty otherwise.
    Q_PROPERTY(QString linkStatusText READ linkStatusText NOTIFY changed FINAL)
    // {key, title, subtitle, chosen}.
    Q_PROPERTY(fenlark::ui::KeyedRowsModel *candidates READ candidates CONSTANT FINAL)
    Q_PROPERTY(bool showsCreateRow READ showsCreateRow NOTIFY changed FINAL)
    Q_PROPERTY(QString createRowTitle READ createRowTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString createRowSubtitle READ createRowSubtitle NOTIFY changed FINAL)
    Q_PROPERTY(bool isCreateSelected READ isCreateSelected NOTIFY changed FINAL)
    Q_PROPERTY(QString linkButtonTitle READ linkButtonTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool isLinking READ isLinking NOTIFY changed FINAL)
    Q_PROPERTY(bool isLinkButtonEnabled READ isLinkButtonEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool showsConvertButton READ showsConvertButton NOTIFY changed FINAL)
    Q_PROPERTY(bool canConvert READ canConvert NOTIFY changed FINAL)
    Q_PROPERTY(bool isConverting READ isConverting NOTIFY changed FINAL)
    Q_PROPERTY(QString convertMessage READ convertMessage NOTIFY changed FINAL)

public:
    // What the link section of an unpaired transfer shows.
    enum class LinkSection { Hidden, Searching, Waiting, Pick, PickOrCreate, Create };
    Q_ENUM(LinkSection)

    struct Values
    {
        QString sourceAccountId;
        QString destinationAccountId;
        QString sourceAccountName;
        QString destinationAccountName;
        bool showsCard = false;
        QString accountsMessage;
        bool showsPairingNotice = false;
        QString pairingTitle;
        QString pairingMessage;
        LinkSection linkSection = LinkSection::Hidden;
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
        bool operator==(const Values &) const = default;
    };

    explicit EditorTransfer(QObject *parent = nullptr);
    void set(Values values) { assignValues(m_values, std::move(values), this, &EditorTransfer::changed); }
    const Values &values() const { return m_values; }

    QString sourceAccountId() const { return m_values.sourceAccountId; }
    QString destinationAccountId() const { return m_values.destinationAccountId; }
    QString sourceAccountName() const { return m_values.sourceAccountName; }
    QString destinationAccountName() const { return m_values.destinationAccountName; }
    bool showsCard() const { return m_values.showsCard; }
    QString accountsMessage() const { return m_values.accountsMessage; }
    bool showsPairingNotice() const { return m_values.showsPairingNotice; }
    QString pairingTitle() const { return m_values.pairingTitle; }
    QString pairingMessage() const { return m_values.pairingMessage; }
    LinkSection linkSection() const { return m_values.linkSection; }
    QString linkStatusText() const { return m_values.linkStatusText; }
    ui::KeyedRowsModel *candidates() const { return m_candidates; }
    bool showsCreateRow() const { return m_values.showsCreateRow; }
    QString createRowTitle() const { return m_values.createRowTitle; }
    QString createRowSubtitle() const { return m_values.createRowSubtitle; }
    bool isCreateSelected() const { return m_values.isCreateSelected; }
    QString linkButtonTitle() const { return m_values.linkButtonTitle; }
    bool isLinking() const { return m_values.isLinking; }
    bool isLinkButtonEnabled() const { return m_values.isLinkButtonEnabled; }
    bool showsConvertButton() const { return m_values.showsConvertButton; }
    bool canConvert() const { return m_values.canConvert; }
    bool isConverting() const { return m_values.isConverting; }
    QString convertMessage() const { return m_values.convertMessage; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
    ui::KeyedRowsModel *m_candidates = nullptr;
};

// The split screen's Reset (two lines or more), its Done (while the lines add up to the amount)
// and why they do not yet, shown before any save attempt; the form's own split message.
class EditorSplit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(bool canReset READ canReset NOTIFY changed FINAL)
    Q_PROPERTY(bool isValid READ isValid NOTIFY changed FINAL)
    Q_PROPERTY(QString validationMessage READ validationMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)

public:
    struct Values
    {
        bool canReset = false;
        bool isValid = false;
        QString validationMessage;
        QString message;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &EditorSplit::changed); }
    const Values &values() const { return m_values; }

    bool canReset() const { return m_values.canReset; }
    bool isValid() const { return m_values.isValid; }
    QString validationMessage() const { return m_values.validationMessage; }
    QString message() const { return m_values.message; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

// The tip recorded on a settled expense: its summary line, and the entry to confirm, change or
// remove it.
class EditorTip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(QString hint READ hint NOTIFY changed FINAL)
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasTip READ hasTip NOTIFY changed FINAL)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)

public:
    struct Values
    {
        QString summary;
        QString hint;
        bool isExpanded = false;
        QString amountText;
        bool hasTip = false;
        bool isBusy = false;
        bool canConfirm = false;
        QString error;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &EditorTip::changed); }
    const Values &values() const { return m_values; }

    QString summary() const { return m_values.summary; }
    QString hint() const { return m_values.hint; }
    bool isExpanded() const { return m_values.isExpanded; }
    QString amountText() const { return m_values.amountText; }
    bool hasTip() const { return m_values.hasTip; }
    bool isBusy() const { return m_values.isBusy; }
    bool canConfirm() const { return m_values.canConfirm; }
    QString error() const { return m_values.error; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

// A transaction inside an investment account: why it stays out of the budget, and its action.
class EditorInvestment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool isCountingInBudget READ isCountingInBudget NOTIFY changed FINAL)

public:
    struct Values
    {
        QString subtitle;
        QString buttonTitle;
        bool isCountingInBudget = false;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &EditorInvestment::changed); }
    const Values &values() const { return m_values; }

    QString subtitle() const { return m_values.subtitle; }
    QString buttonTitle() const { return m_values.buttonTitle; }
    bool isCountingInBudget() const { return m_values.isCountingInBudget; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

// The footer and the form-wide state around it: the primary action, the failed save's message,
// deleting and the confirmations that ask first.
class EditorFooter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of EditTransactionForm")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(bool showsPrimary READ showsPrimary NOTIFY changed FINAL)
    Q_PROPERTY(bool isPrimaryEnabled READ isPrimaryEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY changed FINAL)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed FINAL)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed FINAL)
    // The header's More options menu, which holds Delete.
    Q_PROPERTY(bool showsMoreOptions READ showsMoreOptions NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    // A destructive confirmation stands between the menu's "Delete" and the call.
    Q_PROPERTY(bool isConfirmingDelete READ isConfirmingDelete NOTIFY changed FINAL)
    Q_PROPERTY(bool isConfirmingConvert READ isConfirmingConvert NOTIFY changed FINAL)

public:
    struct Values
    {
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
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &EditorFooter::changed); }
    const Values &values() const { return m_values; }

    QString title() const { return m_values.title; }
    bool showsPrimary() const { return m_values.showsPrimary; }
    bool isPrimaryEnabled() const { return m_values.isPrimaryEnabled; }
    bool isSaving() const { return m_values.isSaving; }
    bool isDeleting() const { return m_values.isDeleting; }
    bool isBusy() const { return m_values.isSaving || m_values.isDeleting; }
    bool canDelete() const { return m_values.canDelete; }
    bool showsMoreOptions() const { return m_values.showsMoreOptions; }
    QString errorMessage() const { return m_values.errorMessage; }
    bool isConfirmingDelete() const { return m_values.isConfirmingDelete; }
    bool isConfirmingConvert() const { return m_values.isConfirmingConvert; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

} // namespace fenlark::transactionforms
