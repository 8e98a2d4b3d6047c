#pragma once

#include "features/transactionforms/shared/page/NoteTagsSection.h"
#include "features/transactionforms/shared/page/SectionValues.h"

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

// The type segments of the current mode: [{value: raw type, label: short label}] and the chosen one.
class NewTransactionType : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(QVariantList options READ options NOTIFY changed FINAL)
    Q_PROPERTY(QString selected READ selected NOTIFY changed FINAL)

public:
    struct Values
    {
        QVariantList options;
        QString selected;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &NewTransactionType::changed); }
    const Values &values() const { return m_values; }

    QVariantList options() const { return m_values.options; }
    QString selected() const { return m_values.selected; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

// The amount and description with their messages.
class NewTransactionSummary : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    // A number, or undefined while no amount is entered.
    Q_PROPERTY(QVariant amount READ amount NOTIFY changed FINAL)
    Q_PROPERTY(QString description READ description NOTIFY changed FINAL)
    Q_PROPERTY(QString amountMessage READ amountMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString descriptionMessage READ descriptionMessage NOTIFY changed FINAL)

public:
    struct Values
    {
        QVariant amount;
        QString description;
        QString amountMessage;
        QString descriptionMessage;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &NewTransactionSummary::changed); }
    const Values &values() const { return m_values; }

    QVariant amount() const { return m_values.amount; }
    QString description() const { return m_values.description; }
    QString amountMessage() const { return m_values.amountMessage; }
    QString descriptionMessage() const { return m_values.descriptionMessage; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

// The date button of either card and its calendar.
class NewTransactionDate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    // "yyyy-MM-dd".
    Q_PROPERTY(QString date READ date NOTIFY changed FINAL)
    // "Mar 14, 2026" in the user's locale.
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
    Q_PROPERTY(bool isPickerExpanded READ isPickerExpanded NOTIFY changed FINAL)

public:
    struct Values
    {
        QString date;
        QString text;
        bool isPickerExpanded = false;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &NewTransactionDate::changed); }
    const Values &values() const { return m_values; }

    QString date() const { return m_values.date; }
    QString text() const { return m_values.text; }
    bool isPickerExpanded() const { return m_values.isPickerExpanded; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

// The regular card's account button and its inline chooser, and the account messages of either
// card (a transfer's destination has its own).
class NewTransactionAccount : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    // An account is chosen ("Select account" otherwise, drawn muted).
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY changed FINAL)
    Q_PROPERTY(bool isListExpanded READ isListExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QString search READ search NOTIFY changed FINAL)
    Q_PROPERTY(int listHeight READ listHeight NOTIFY changed FINAL)
    // The chooser's rows (roles choiceId, name, subtitle, color, icon, isSelected).
    Q_PROPERTY(QObject *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(QString transferMessage READ transferMessage NOTIFY changed FINAL)

public:
    struct Values
    {
        QString name;
        bool hasAccount = false;
        bool isListExpanded = false;
        QString search;
        int listHeight = 0;
        QString message;
        QString transferMessage;
        bool operator==(const Values &) const = default;
    };

    explicit NewTransactionAccount(QObject *rows, QObject *parent = nullptr)
        : QObject(parent)
        , m_rows(rows)
    {
    }
    void set(Values values) { assignValues(m_values, std::move(values), this, &NewTransactionAccount::changed); }
    const Values &values() const { return m_values; }

    QString name() const { return m_values.name; }
    bool hasAccount() const { return m_values.hasAccount; }
    bool isListExpanded() const { return m_values.isListExpanded; }
    QString search() const { return m_values.search; }
    int listHeight() const { return m_values.listHeight; }
    QObject *rows() const { return m_rows; }
    QString message() const { return m_values.message; }
    QString transferMessage() const { return m_values.transferMessage; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
    QObject *m_rows = nullptr;
};

// The chosen category, its inline chooser and its message.
class NewTransactionCategory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    // "Select category" while none is chosen.
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    // "#RRGGBB" where the category has a colour that reads as one; the accent dot otherwise.
    Q_PROPERTY(QString color READ color NOTIFY changed FINAL)
    Q_PROPERTY(bool hasColor READ hasColor NOTIFY changed FINAL)
    // An emoji where the category has one; the coloured dot otherwise.
    Q_PROPERTY(QString icon READ icon NOTIFY changed FINAL)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY changed FINAL)
    Q_PROPERTY(bool isListExpanded READ isListExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QString search READ search NOTIFY changed FINAL)
    Q_PROPERTY(int listHeight READ listHeight NOTIFY changed FINAL)
    // The chooser's rows (roles choiceId, name, subtitle, color, icon, isSelected).
    Q_PROPERTY(QObject *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)

public:
    struct Values
    {
        QString name;
        QString color;
        QString icon;
        bool hasCategory = false;
        bool isListExpanded = false;
        QString search;
        int listHeight = 0;
        QString message;
        bool operator==(const Values &) const = default;
    };

    explicit NewTransactionCategory(QObject *rows, QObject *parent = nullptr)
        : QObject(parent)
        , m_rows(rows)
    {
    }
    void set(Values values) { assignValues(m_values, std::move(values), this, &NewTransactionCategory::changed); }
    const Values &values() const { return m_values; }

    QString name() const { return m_values.name; }
    QString color() const { return m_values.color; }
    bool hasColor() const { return !m_values.color.isEmpty(); }
    QString icon() const { return m_values.icon; }
    bool hasIcon() const { return !m_values.icon.isEmpty(); }
    bool hasCategory() const { return m_values.hasCategory; }
    bool isListExpanded() const { return m_values.isListExpanded; }
    QString search() const { return m_values.search; }
    int listHeight() const { return m_values.listHeight; }
    QObject *rows() const { return m_rows; }
    QString message() const { return m_values.message; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
    QObject *m_rows = nullptr;
};

// The split: its button, whether it is on, the split screen's Reset (two lines or more) and Done
// (while the lines add up), why they do not add up yet, and the form's own split message.
class NewTransactionSplit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed FINAL)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool canReset READ canReset NOTIFY changed FINAL)
    Q_PROPERTY(bool isValid READ isValid NOTIFY changed FINAL)
    // Empty once the lines add up.
    Q_PROPERTY(QString validationMessage READ validationMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)

public:
    struct Values
    {
        QString buttonTitle;
        bool canStart = false;
        bool isEnabled = false;
        bool canReset = false;
        bool isValid = false;
        QString validationMessage;
        QString message;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &NewTransactionSplit::changed); }
    const Values &values() const { return m_values; }

    QString buttonTitle() const { return m_values.buttonTitle; }
    bool canStart() const { return m_values.canStart; }
    bool isEnabled() const { return m_values.isEnabled; }
    bool canReset() const { return m_values.canReset; }
    bool isValid() const { return m_values.isValid; }
    QString validationMessage() const { return m_values.validationMessage; }
    QString message() const { return m_values.message; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

// The setup guard over the form, the failed send's message and the footer's primary action.
class NewTransactionFooter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of AddTransactionForm")
    Q_PROPERTY(bool hasRequiredSetup READ hasRequiredSetup NOTIFY changed FINAL)
    Q_PROPERTY(QString setupGuardMessage READ setupGuardMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed FINAL)
    // Off for a viewer, whatever the fields hold.
    Q_PROPERTY(bool isPrimaryEnabled READ isPrimaryEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)

public:
    struct Values
    {
        bool hasRequiredSetup = false;
        QString setupGuardMessage;
        QString primaryTitle;
        bool isPrimaryEnabled = false;
        QString errorMessage;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &NewTransactionFooter::changed); }
    const Values &values() const { return m_values; }

    bool hasRequiredSetup() const { return m_values.hasRequiredSetup; }
    QString setupGuardMessage() const { return m_values.setupGuardMessage; }
    QString primaryTitle() const { return m_values.primaryTitle; }
    bool isPrimaryEnabled() const { return m_values.isPrimaryEnabled; }
    QString errorMessage() const { return m_values.errorMessage; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

} // namespace fenlark::transactionforms
