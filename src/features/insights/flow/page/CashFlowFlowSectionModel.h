#pragma once

#include "features/insights/flow/page/SankeyChartModel.h"
#include "features/insights/records/CashFlowDashboards.h"
#include "features/insights/rules/SankeyLayout.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::insights {

// What the page hands the flow section: the month's income and spending (the dashboard's
// summary), its spending categories, whether the backend is still totalling its history, and the
// month's name.
struct CashFlowFlowSection
{
    double income = 0;
    double spend = 0;
    std::vector<CashFlowCategorySlice> categories;
    bool isEstimate = false;
    QString monthName;

    bool operator==(const CashFlowFlowSection &) const = default;
};

struct CashFlowFlowValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, accessibilityIdentifier);
    FENLARK_VALUE(bool, hasNodes);
    FENLARK_VALUE(QString, caption);
    FENLARK_VALUE(QString, emptyText);
    FENLARK_VALUE(QString, footnote);
    FENLARK_VALUE(QString, summary);
    bool operator==(const CashFlowFlowValues &) const = default;
};

// The "Where money moved" section: the month laid out as a flow (heights in whole cents), the
// chart drawn from it, the caption keying the chart's percentages, the footnote on what the chart
// leaves out or draws larger, the sentence read for the chart, or the no-movement text when no
// money moved. Main thread only.
class CashFlowFlowSectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<CashFlowFlowSectionModel, CashFlowFlowValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::insights::CashFlowFlowValues)
    Q_PROPERTY(fenlark::insights::SankeyChartModel *chart READ chart CONSTANT FINAL)

public:
    explicit CashFlowFlowSectionModel(QObject *parent = nullptr);

    // The section's settings for the layout: 250 points of bars with gaps of 8, bars at least
    // 5 tall, four categories of their own, two-line labels 36 tall.
    static SankeyLayout::Metrics layoutMetrics();

    void setSection(const CashFlowFlowSection &section);
    const CashFlowFlowSection &section() const { return m_section; }
    const SankeyLayout &layout() const { return m_layout; }

    SankeyChartModel *chart() { return &m_chart; }

private:
    void update();

    CashFlowFlowSection m_section;
    SankeyLayout m_layout;
    SankeyChartModel m_chart;
};

} // namespace fenlark::insights
