#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

// The analytics page's own decisions, apart from its overview: its two tabs, when the content
// column holds two columns, and what its header shows and the value that tells the window header
// whether those actions changed. Pure.
namespace fenlark::insights {

namespace tab {
Q_NAMESPACE
QML_NAMED_ELEMENT(AnalyticsTab)

enum class AnalyticsTab { Overview, Trends };
Q_ENUM_NS(AnalyticsTab)
} // namespace tab

using tab::AnalyticsTab;

// The content column starts this wide, before it is measured.
inline constexpr double kInitialContentWidth = 1100;
// From this width of the content column on, its parts stand side by side.
inline constexpr double kTwoColumnWidth = 992;
bool showsTwoColumns(double contentWidth);

// The month the header says is loading: the selected month's name while the overview keeps the
// previous month's figures on screen; none on the trends tab.
std::optional<QString> headerPendingMonth(AnalyticsTab tab, bool isRefreshing, const std::string &selectedMonth);

// The header rebuilds its actions only when the tab or the pending month changed.
struct AnalyticsHeaderToken
{
    AnalyticsTab tab = AnalyticsTab::Overview;
    std::optional<QString> pendingMonth;

    bool operator==(const AnalyticsHeaderToken &) const = default;
};

} // namespace fenlark::insights

Q_DECLARE_METATYPE(fenlark::insights::AnalyticsHeaderToken)
