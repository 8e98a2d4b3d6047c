#pragma once

#include "backend/facade/RecordListModel.h"
#include "features/recurring/rules/RecurringFigures.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::recurring {

// One group of the list section.
struct RecurringListGroupRow
{
    std::string kind;
    QString groupLabel;
    QStringList seriesIds; // by next expected date
    QString totalText;     // "≈ $40.00/mo", empty without a monthly figure

    bool operator==(const RecurringListGroupRow &) const = default;
};

// One series' look in the calendar.
struct RecurringCalendarLookRow
{
    std::string seriesId;
    figures::CalendarLook look;

    bool operator==(const RecurringCalendarLookRow &) const = default;
};

// What the page hands its sections, derived from the page figures on every change: the visible,
// stale and ended series' ids, the treemap's scopes, tiles and selection, the list's groups and
// the calendar's looks. The sections read the series themselves by id from the page. List models:
// `tiles` (seriesId, name, subtitle, monthly, perMonthSuffix, categoryColor — invalid for the
// kind's tint —, tint, emoji, isStale), `listGroups` (kind, groupLabel, seriesIds, totalText) and
// `calendarLooks` (seriesId, emoji, categoryColor, tint, lucide, detail).
class RecurringSectionInputs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recurring page")
    Q_PROPERTY(QStringList visibleSeriesIds READ visibleSeriesIds NOTIFY changed FINAL)
    Q_PROPERTY(QStringList staleSeriesIds READ staleSeriesIds NOTIFY changed FINAL)
    Q_PROPERTY(QStringList endedSeriesIds READ endedSeriesIds NOTIFY changed FINAL)
    Q_PROPERTY(QStringList scopes READ scopes NOTIFY changed FINAL)
    Q_PROPERTY(QString scopeInUse READ scopeInUse NOTIFY changed FINAL)
    Q_PROPERTY(QObject *tiles READ tiles CONSTANT FINAL)
    Q_PROPERTY(double tileTotal READ tileTotal NOTIFY changed FINAL)
    Q_PROPERTY(QStringList withoutFigureNames READ withoutFigureNames NOTIFY changed FINAL)
    Q_PROPERTY(int inflowCount READ inflowCount NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedTileId READ selectedTileId NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedShareText READ selectedShareText NOTIFY changed FINAL)
    Q_PROPERTY(QObject *listGroups READ listGroups CONSTANT FINAL)
    Q_PROPERTY(QObject *calendarLooks READ calendarLooks CONSTANT FINAL)

public:
    explicit RecurringSectionInputs(QObject *parent = nullptr);

    // Everything the sections draw, from the figures; `selectedTileId` is the page's choice.
    void update(const figures::Base &base, const std::vector<records::RecurringSeriesItem> &visible, std::string_view scope,
                const std::optional<std::string> &selectedTileId, const std::vector<records::BudgetCategory> &categories);

    QStringList visibleSeriesIds() const { return m_visibleIds; }
    QStringList staleSeriesIds() const { return m_staleIds; }
    QStringList endedSeriesIds() const { return m_endedIds; }
    QStringList scopes() const { return m_scopes; }
    QString scopeInUse() const { return m_scopeInUse; }
    QObject *tiles() { return &m_tiles; }
    const backend::RecordListModel<figures::TreemapItem> &tileModel() const { return m_tiles; }
    double tileTotal() const { return m_tileTotal; }
    QStringList withoutFigureNames() const { return m_withoutFigure; }
    int inflowCount() const { return m_inflowCount; }
    QString selectedTileId() const { return m_selectedTileId; }
    QString selectedShareText() const { return m_selectedShareText; }
    QObject *listGroups() { return &m_groups; }
    const backend::RecordListModel<RecurringListGroupRow> &groupModel() const { return m_groups; }
    QObject *calendarLooks() { return &m_looks; }
    const backend::RecordListModel<RecurringCalendarLookRow> &lookModel() const { return m_looks; }

Q_SIGNALS:
    void changed();

private:
    QStringList m_visibleIds;
    QStringList m_staleIds;
    QStringList m_endedIds;
    QStringList m_scopes;
    QString m_scopeInUse;
    double m_tileTotal = 0;
    QStringList m_withoutFigure;
    int m_inflowCount = 0;
    QString m_selectedTileId;
    QString m_selectedShareText;
    backend::RecordListModel<figures::TreemapItem> m_tiles;
    backend::RecordListModel<RecurringListGroupRow> m_groups;
    backend::RecordListModel<RecurringCalendarLookRow> m_looks;
};

} // namespace fenlark::recurring
