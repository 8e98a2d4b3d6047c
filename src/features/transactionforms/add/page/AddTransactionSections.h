#pragma once

#include "features/transactionforms/shared/page/NoteTagsSection.h"
#include "platform/listmodel/KeyedListModel.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace fenlark::transactionforms {

// The sections of the new-transaction form's view model. Each holds the values of one part of
// the form, set by the form once per change of its inputs, and says `changed` only when one of
// its own values did; the views bind to a section, not to the whole form.

struct NewTransactionTypeValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QVariantList, options);
    FENLARK_VALUE(QString, selected);
    bool operator==(const NewTransactionTypeValues &) const = default;
};

// The type segments of the current mode: [{value: raw type, label: short label}] and the chosen one.
FENLARK_SECTION(NewTransactionType, fenlark::transactionforms::NewTransactionTypeValues)

struct NewTransactionSummaryValues
{
    Q_GADGET
    QML_ANONYMOUS
    // A number, or undefined while no amount is entered.
    FENLARK_VALUE(QVariant, amount);
    FENLARK_VALUE(QString, description);
    FENLARK_VALUE(QString, amountMessage);
    FENLARK_VALUE(QString, descriptionMessage);
    bool operator==(const NewTransactionSummaryValues &) const = default;
};

// The amount and description with their messages.
FENLARK_SECTION(NewTransactionSummary, fenlark::transactionforms::NewTransactionSummaryValues)

struct NewTransactionDateValues
{
    Q_GADGET
    QML_ANONYMOUS
    // "yyyy-MM-dd".
    FENLARK_VALUE(QString, date);
    // "Mar 14, 2026" in the user's locale.
    FENLARK_VALUE(QString, text);
    FENLARK_VALUE(bool, isPickerExpanded);
    bool operator==(const NewTransactionDateValues &) const = default;
};

// The date button of either card and its calendar.
FENLARK_SECTION(NewTransactionDate, fenlark::transactionforms::NewTransactionDateValues)

struct NewTransactionAccountValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, name);
    // An account is chosen ("Select account" otherwise, drawn muted).
    FENLARK_VALUE(bool, hasAccount);
    FENLARK_VALUE(bool, isListExpanded);
    FENLARK_VALUE(QString, search);
    FENLARK_VALUE(int, listHeight);
    FENLARK_VALUE(QString, message);
    FENLARK_VALUE(QString, transferMessage);
    bool operator==(const NewTransactionAccountValues &) const = default;
};

// A section with an inline chooser: the chooser's rows (roles choiceId, name, subtitle, color,
// icon, isSelected) beside the section's values.
class NewTransactionChooser : public fenlark::ui::SectionObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    explicit NewTransactionChooser(listmodel::KeyedListModel *rows, QObject *parent = nullptr)
        : SectionObject(parent)
        , m_rows(rows)
    {
    }

    listmodel::KeyedListModel *rows() const { return m_rows; }

private:
    listmodel::KeyedListModel *m_rows = nullptr;
};

// The regular card's account button and its inline chooser, and the account messages of either
// card (a transfer's destination has its own).
class NewTransactionAccount
    : public fenlark::transactionforms::NewTransactionChooser
    , public ui::SectionValues<NewTransactionAccount, NewTransactionAccountValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::transactionforms::NewTransactionAccountValues)

public:
    using NewTransactionChooser::NewTransactionChooser;
};

struct NewTransactionCategoryValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool hasColor READ hasColor)
    Q_PROPERTY(bool hasIcon READ hasIcon)

    // "Select category" while none is chosen.
    FENLARK_VALUE(QString, name);
    // "#RRGGBB" where the category has a colour that reads as one; the accent dot otherwise.
    FENLARK_VALUE(QString, color);
    // An emoji where the category has one; the coloured dot otherwise.
    FENLARK_VALUE(QString, icon);
    FENLARK_VALUE(bool, hasCategory);
    FENLARK_VALUE(bool, isListExpanded);
    FENLARK_VALUE(QString, search);
    FENLARK_VALUE(int, listHeight);
    FENLARK_VALUE(QString, message);
    bool hasColor() const { return !color.isEmpty(); }
    bool hasIcon() const { return !icon.isEmpty(); }
    bool operator==(const NewTransactionCategoryValues &) const = default;
};

// The chosen category, its inline chooser and its message.
class NewTransactionCategory
    : public fenlark::transactionforms::NewTransactionChooser
    , public ui::SectionValues<NewTransactionCategory, NewTransactionCategoryValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::transactionforms::NewTransactionCategoryValues)

public:
    using NewTransactionChooser::NewTransactionChooser;
};

struct NewTransactionSplitValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, buttonTitle);
    FENLARK_VALUE(bool, canStart);
    FENLARK_VALUE(bool, isEnabled);
    FENLARK_VALUE(bool, canReset);
    FENLARK_VALUE(bool, isValid);
    // Empty once the lines add up.
    FENLARK_VALUE(QString, validationMessage);
    FENLARK_VALUE(QString, message);
    bool operator==(const NewTransactionSplitValues &) const = default;
};

// The split: its button, whether it is on, the split screen's Reset (two lines or more) and Done
// (while the lines add up), why they do not add up yet, and the form's own split message.
FENLARK_SECTION(NewTransactionSplit, fenlark::transactionforms::NewTransactionSplitValues)

struct NewTransactionFooterValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, hasRequiredSetup);
    FENLARK_VALUE(QString, setupGuardMessage);
    FENLARK_VALUE(QString, primaryTitle);
    // Off for a viewer, whatever the fields hold.
    FENLARK_VALUE(bool, isPrimaryEnabled);
    FENLARK_VALUE(QString, errorMessage);
    bool operator==(const NewTransactionFooterValues &) const = default;
};

// The setup guard over the form, the failed send's message and the footer's primary action.
FENLARK_SECTION(NewTransactionFooter, fenlark::transactionforms::NewTransactionFooterValues)

} // namespace fenlark::transactionforms
