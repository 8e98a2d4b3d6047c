#pragma once

#include <QColor>
#include <QString>

#include <string>

namespace fenlark::savings {

// One filter pill: its mode, label, count (-1 for none), whether chosen, and the name tests and
// the accessibility tree find it by.
struct SavingsPillRow
{
    int mode = 0;
    QString label;
    int count = -1;
    bool isSelected = false;
    QString name;

    bool operator==(const SavingsPillRow &) const = default;
};

// One envelope card as it is drawn.
struct SavingsEnvelopeRow
{
    enum Footer { AddMoney, Tracking, NoFooter };

    std::string id;
    QString name;
    QString icon; // empty: none
    QString chipText;
    int chipTone = 0;
    QString amountText;
    QString ofTargetText; // "of $1,000.00"
    QString caption;
    bool isOffPace = false;
    QString remainingText;
    double pocketFraction = 0;
    QColor goalColor; // invalid: the accent
    bool isFunded = false;
    bool isActive = true;
    int footer = AddMoney;
    QString trackingText;
    QString openLabel;
    bool canAddMoney = false;

    bool operator==(const SavingsEnvelopeRow &) const = default;
};

// One row of the recent contributions.
struct SavingsActivityRow
{
    std::string id;
    QString goalName;
    QString subtitle;
    QString amountText;
    bool isPositive = false;
    QColor goalColor; // invalid: the accent
    bool canEditRow = false;
    bool canDeleteRow = false;
    QString editLabel;
    QString deleteLabel;
    bool showsDivider = false;

    bool operator==(const SavingsActivityRow &) const = default;
};

} // namespace fenlark::savings
