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
    Q_PROPERTY(QVariantList options MEMBER options)
    Q_PROPERTY(QString selected MEMBER selected)

public:
    QVariantList options;
    QString selected;
    bool operator==(const NewTransactionTypeValues &) const = default;
};

// The type segments of the current mode: [{value: raw type, label: short label}] and the chosen one.
class NewTransactionType : public ui::Section<NewTransactionTypeValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::NewTransactionTypeValues values READ values NOTIFY changed FINAL)

public:
    using Values = NewTransactionTypeValues;
    using Section::Section;
};

struct NewTransactionSummaryValues
{
    Q_GADGET
    QML_ANONYMOUS
    // A number, or undefined while no amount is entered.
    Q_PROPERTY(QVariant amount MEMBER amount)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString amountMessage MEMBER amountMessage)
    Q_PROPERTY(QString descriptionMessage MEMBER descriptionMessage)

public:
    QVariant amount;
    QString description;
    QString amountMessage;
    QString descriptionMessage;
    bool operator==(const NewTransactionSummaryValues &) const = default;
};

// The amount and description with their messages.
class NewTransactionSummary : public ui::Section<NewTransactionSummaryValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::NewTransactionSummaryValues values READ values NOTIFY changed FINAL)

public:
    using Values = NewTransactionSummaryValues;
    using Section::Section;
};

struct NewTransactionDateValues
{
    Q_GADGET
    QML_ANONYMOUS
    // "yyyy-MM-dd".
    Q_PROPERTY(QString date MEMBER date)
    // "Mar 14, 2026" in the user's locale.
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool isPickerExpanded MEMBER isPickerExpanded)

public:
    QString date;
    QString text;
    bool isPickerExpanded = false;
    bool operator==(const NewTransactionDateValues &) const = default;
};

// The date button of either card and its calendar.
class NewTransactionDate : public ui::Section<NewTransactionDateValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::NewTransactionDateValues values READ values NOTIFY changed FINAL)

public:
    using Values = NewTransactionDateValues;
    using Section::Section;
};

struct NewTransactionAccountValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    // An account is chosen ("Select account" otherwise, drawn muted).
    Q_PROPERTY(bool hasAccount MEMBER hasAccount)
    Q_PROPERTY(bool isListExpanded MEMBER isListExpanded)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(int listHeight MEMBER listHeight)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString transferMessage MEMBER transferMessage)

public:
    QString name;
    bool hasAccount = false;
    bool isListExpanded = false;
    QString search;
    int listHeight = 0;
    QString message;
    QString transferMessage;
    bool operator==(const NewTransactionAccountValues &) const = default;
};

// The regular card's account button and its inline chooser, and the account messages of either
// card (a transfer's destination has its own).
class NewTransactionAccount : public ui::Section<NewTransactionAccountValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::NewTransactionAccountValues values READ values NOTIFY changed FINAL)
    // The chooser's rows (roles choiceId, name, subtitle, color, icon, isSelected).
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    using Values = NewTransactionAccountValues;

    explicit NewTransactionAccount(listmodel::KeyedListModel *rows, QObject *parent = nullptr)
        : Section(parent)
        , m_rows(rows)
    {
    }

    listmodel::KeyedListModel *rows() const { return m_rows; }

private:
    listmodel::KeyedListModel *m_rows = nullptr;
};

struct NewTransactionCategoryValues
{
    Q_GADGET
    QML_ANONYMOUS
    // "Select category" while none is chosen.
    Q_PROPERTY(QString name MEMBER name)
    // "#RRGGBB" where the category has a colour that reads as one; the accent dot otherwise.
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(bool hasColor READ hasColor)
    // An emoji where the category has one; the coloured dot otherwise.
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool hasIcon READ hasIcon)
    Q_PROPERTY(bool hasCategory MEMBER hasCategory)
    Q_PROPERTY(bool isListExpanded MEMBER isListExpanded)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(int listHeight MEMBER listHeight)
    Q_PROPERTY(QString message MEMBER message)

public:
    QString name;
    QString color;
    QString icon;
    bool hasCategory = false;
    bool isListExpanded = false;
    QString search;
    int listHeight = 0;
    QString message;
    bool hasColor() const { return !color.isEmpty(); }
    bool hasIcon() const { return !icon.isEmpty(); }
    bool operator==(const NewTransactionCategoryValues &) const = default;
};

// The chosen category, its inline chooser and its message.
class NewTransactionCategory : public ui::Section<NewTransactionCategoryValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::NewTransactionCategoryValues values READ values NOTIFY changed FINAL)
    // The chooser's rows (roles choiceId, name, subtitle, color, icon, isSelected).
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    using Values = NewTransactionCategoryValues;

    explicit NewTransactionCategory(listmodel::KeyedListModel *rows, QObject *parent = nullptr)
        : Section(parent)
        , m_rows(rows)
    {
    }

    listmodel::KeyedListModel *rows() const { return m_rows; }

private:
    listmodel::KeyedListModel *m_rows = nullptr;
};

struct NewTransactionSplitValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString buttonTitle MEMBER buttonTitle)
    Q_PROPERTY(bool canStart MEMBER canStart)
    Q_PROPERTY(bool isEnabled MEMBER isEnabled)
    Q_PROPERTY(bool canReset MEMBER canReset)
    Q_PROPERTY(bool isValid MEMBER isValid)
    // Empty once the lines add up.
    Q_PROPERTY(QString validationMessage MEMBER validationMessage)
    Q_PROPERTY(QString message MEMBER message)

public:
    QString buttonTitle;
    bool canStart = false;
    bool isEnabled = false;
    bool canReset = false;
    bool isValid = false;
    QString validationMessage;
    QString message;
    bool operator==(const NewTransactionSplitValues &) const = default;
};

// The split: its button, whether it is on, the split screen's Reset (two lines or more) and Done
// (while the lines add up), why they do not add up yet, and the form's own split message.
class NewTransactionSplit : public ui::Section<NewTransactionSplitValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::NewTransactionSplitValues values READ values NOTIFY changed FINAL)

public:
    using Values = NewTransactionSplitValues;
    using Section::Section;
};

struct NewTransactionFooterValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool hasRequiredSetup MEMBER hasRequiredSetup)
    Q_PROPERTY(QString setupGuardMessage MEMBER setupGuardMessage)
    Q_PROPERTY(QString primaryTitle MEMBER primaryTitle)
    // Off for a viewer, whatever the fields hold.
    Q_PROPERTY(bool isPrimaryEnabled MEMBER isPrimaryEnabled)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)

public:
    bool hasRequiredSetup = false;
    QString setupGuardMessage;
    QString primaryTitle;
    bool isPrimaryEnabled = false;
    QString errorMessage;
    bool operator==(const NewTransactionFooterValues &) const = default;
};

// The setup guard over the form, the failed send's message and the footer's primary action.
class NewTransactionFooter : public ui::Section<NewTransactionFooterValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(fenlark::transactionforms::NewTransactionFooterValues values READ values NOTIFY changed FINAL)

public:
    using Values = NewTransactionFooterValues;
    using Section::Section;
};

} // namespace fenlark::transactionforms
