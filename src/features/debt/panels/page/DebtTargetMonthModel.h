#pragma once

#include "platform/listmodel/KeyedList.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::debt {

// One cell of the month or year grid.
struct DebtMonthCell
{
    QString key;
    QString label;
    bool isSelected = false;
    bool isHighlighted = false;
    bool isEnabled = true;

    bool operator==(const DebtMonthCell &) const = default;
};

// The plan sheet's target month picker: the row's text, the open panel's year paging, its grid of
// twelve months (past months of this year disabled) or twelve years, and the footer. The value is
// the first day of the chosen month, or none; picking a month or clearing reports the change.
// Main thread only.
class DebtTargetMonthModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the plan settings form")
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed FINAL)
    Q_PROPERTY(QString rowText READ rowText NOTIFY changed FINAL)
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY changed FINAL)
    Q_PROPERTY(bool selectingYear READ selectingYear NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed FINAL)
    Q_PROPERTY(QString backLabel READ backLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString forwardLabel READ forwardLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString footerText READ footerText NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *cells READ cells CONSTANT FINAL)

public:
    using Today = std::function<QDate()>;

    explicit DebtTargetMonthModel(Today today = {}, QObject *parent = nullptr);

    const std::optional<QDate> &selection() const { return m_selection; }
    // The form's value, set without reporting a change.
    void setSelection(const std::optional<QDate> &month);
    // Called after a pick or a clear changed the value.
    void onSelectionChange(std::function<void()> changed) { m_changed = std::move(changed); }

    bool hasSelection() const { return m_selection.has_value(); }
    QString rowText() const;
    bool isExpanded() const { return m_isExpanded; }
    bool selectingYear() const { return m_selectingYear; }
    int displayYear() const { return m_displayYear; }
    int yearPageStart() const { return m_yearPageStart; }
    QString title() const;
    bool canGoBack() const;
    QString backLabel() const;
    QString forwardLabel() const;
    QString footerText() const;
    listmodel::KeyedListModel *cells() { return &m_cells; }
    const listmodel::KeyedList<DebtMonthCell> &cellModel() const { return m_cells; }

    // The row: opens on the selection's year (else this one), the year page up to five years
    // before it but not before this year; or closes.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void toggleYearMode();
    Q_INVOKABLE void back();
    Q_INVOKABLE void forward();
    // A cell of the grid, 0 to 11: a month (when enabled) picks it and closes; a year shows its months.
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    Today m_today;
    std::function<void()> m_changed;
    std::optional<QDate> m_selection;
    bool m_isExpanded = false;
    bool m_selectingYear = false;
    int m_displayYear = 0;
    int m_yearPageStart = 0;
    listmodel::KeyedList<DebtMonthCell> m_cells;
};

} // namespace fenlark::debt
