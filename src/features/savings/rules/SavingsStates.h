#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::savings {

// The states the savings views branch on, as QML reads them (SavingsStates.OnTrack).
namespace states {
Q_NAMESPACE
QML_NAMED_ELEMENT(SavingsStates)

// How a goal stands against its target date, tested in this order.
enum class PlanState { Complete, DateNeeded, DueToday, PastDue, NotStarted, OnTrack, NeedsAdjustment };
Q_ENUM_NS(PlanState)
// The envelope card's status chip.
enum class ChipTone { Sealed, OffPace, Almost, Plain };
Q_ENUM_NS(ChipTone)
} // namespace states

using states::ChipTone;
using states::PlanState;

} // namespace fenlark::savings
