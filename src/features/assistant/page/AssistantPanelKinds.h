#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The states the assistant panel's views tell apart, read in QML as AssistantPanel.Loading.
namespace fenlark::assistant::assistantpanel {
Q_NAMESPACE
QML_NAMED_ELEMENT(AssistantPanel)

// What the panel's body shows.
enum class Content { Loading, Onboarding, Unavailable, Conversation };
Q_ENUM_NS(Content)
// The sub-view shown in place of the conversation.
enum class Subview { NoSubview, Reminders, Settings, History, About };
Q_ENUM_NS(Subview)
// What a transcript row draws.
enum class RowKind { UserBubble, Reply, FailedReply, Card, Reminder, Link, Chart, Table };
Q_ENUM_NS(RowKind)
// The row under the items while a reply is on its way.
enum class LiveRow { NoLiveRow, LiveSteps, ThinkingRow };
Q_ENUM_NS(LiveRow)
// The foot of a proposal card, its rows and their outcome marks.
enum class CardFooter { Actions, ViewOnlyNote, StatusLine };
Q_ENUM_NS(CardFooter)
enum class CardRowKind { TransactionRow, BudgetRow, ChangeRow };
Q_ENUM_NS(CardRowKind)
enum class OutcomeMark { NoMark, AppliedMark, WordMark };
Q_ENUM_NS(OutcomeMark)
// How a reply chart is drawn.
enum class ChartKind { BarList, LineChart, StackedBars, GroupedBars };
Q_ENUM_NS(ChartKind)
// A chart series' colour role.
enum class SeriesColour { Accent, Secondary, Amber, Palette1, Palette2, Palette3, Palette4, Other };
Q_ENUM_NS(SeriesColour)

} // namespace fenlark::assistant::assistantpanel
