#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::savings {

// The states the savings views branch on, as QML reads them.
class SavingsStates
{
    Q_GADGET
    QML_ELEMENT
    QML_UNCREATABLE("States only")

public:
    // How a goal stands against its target date, tested in this order.
    enum class PlanState { Complete, DateNeeded, DueToday, PastDue, NotStarted, OnTrack, NeedsAdjustment };
    Q_ENUM(PlanState)
    // The envelope card's status chip.
    enum class ChipTone { Sealed, OffPace, Almost, Plain };
    Q_ENUM(ChipTone)
};

using PlanState = SavingsStates::PlanState;
using ChipTone = SavingsStates::ChipTone;

} // namespace fenlark::savings
