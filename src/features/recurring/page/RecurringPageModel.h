#pragma once

#include "features/recurring/page/RecurringHeroModel.h"
#include "features/recurring/rules/RecurringFigures.h"
#include "features/recurring/treemap/page/RecurringListSectionModel.h"
#include "features/recurring/treemap/page/RecurringSeriesRowsModel.h"
#include "features/recurring/treemap/page/RecurringTreemapSectionModel.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSettings;

namespace fenlark::platform {
class DayClock;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::recurring {

class RecurringCalendarModel;
class RecurringConfirmations;
class RecurringPageServices;
class RecurringStore;
class RecurringToasts;

// One filter pill: its filter, label, count (-1 for none), tone, whether it is chosen, and the
// name tests and the accessibility tree find it by.
struct RecurringPillRow
{
    int filter = 0;
    QString label;
    int count = -1;
    int tone = 0;
    bool isSelected = false;
    QString name;

    bool operator==(const RecurringPillRow &) const = default;
};

// What the recurring page draws, derived again on every change of the series, the categories,
// the day and the page's own choices (filter, main view, treemap scope and tile, ended section,
// side panel): its state, the hero, the detections pointer, the pills, the main area, and its
// sections fed from the figures (treemap, list, the ended rows, the calendar on the store's
// calendar). The rows' actions come back here: edit and link open the side panel, stop and a
// category pick open the confirmations. It starts the store when shown, takes a link's request
// for the calendar, keeps the main view in the settings ("fenlark.recurring.view") and owns the
// page's toaster, which its panels and confirmations report through. Main thread only.
class RecurringPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recurring page")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_MOC_INCLUDE("features/recurring/calendar/page/RecurringCalendarModel.h")
    Q_MOC_INCLUDE("features/recurring/dialogs/page/RecurringConfirmations.h")
    Q_MOC_INCLUDE("features/recurring/store/RecurringStore.h")
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    // Whether the member may change the series: a viewer gets no link, stop or category pick,
    // and the edit panel only shows the series.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(QString loadErrorMessage READ loadErrorMessage NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringHeroModel *hero READ hero CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::treemap::RecurringTreemapSectionModel *treemapSection READ treemapSection CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::treemap::RecurringListSectionModel *listSection READ listSection CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::treemap::RecurringSeriesRowsModel *endedRows READ endedRows CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringCalendarModel *calendar READ calendar CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringConfirmations *confirmations READ confirmations CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringStore *store READ store CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *pills READ pills CONSTANT FINAL)
    Q_PROPERTY(bool showsDetections READ showsDetections NOTIFY changed FINAL)
    Q_PROPERTY(QString detectionsTitle READ detectionsTitle NOTIFY changed FINAL)
    Q_PROPERTY(int filter READ filter NOTIFY changed FINAL)
    Q_PROPERTY(int effectiveFilter READ effectiveFilter NOTIFY changed FINAL)
    Q_PROPERTY(MainArea mainArea READ mainArea NOTIFY changed FINAL)
    Q_PROPERTY(bool showsViewToggle READ showsViewToggle NOTIFY changed FINAL)
    Q_PROPERTY(ViewChoice viewChoice READ viewChoice WRITE setViewChoice NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsEnded READ showsEnded NOTIFY changed FINAL)
    Q_PROPERTY(int endedCount READ endedCount NOTIFY changed FINAL)
    Q_PROPERTY(bool isEndedExpanded READ isEndedExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QString endedTitle READ endedTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString scope READ scope NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedTileId READ selectedTileId NOTIFY changed FINAL)
    Q_PROPERTY(QString todayKey READ todayKey NOTIFY changed FINAL)
    Q_PROPERTY(PanelMode panelMode READ panelMode NOTIFY panelChanged FINAL)
    Q_PROPERTY(QString panelSeriesId READ panelSeriesId NOTIFY panelChanged FINAL)
    Q_PROPERTY(QString panelKey READ panelKey NOTIFY panelChanged FINAL)
    // What the side panel shows: {id: panelKey, mode, seriesId}; undefined without a panel.
    Q_PROPERTY(QVariant panelItem READ panelItem NOTIFY panelChanged FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster CONSTANT FINAL)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged FINAL)

public:
    enum class State { Loading, Failed, Loaded };
    Q_ENUM(State)
    // What fills the page under the filter bar.
    enum class MainArea { Treemap, List, Calendar, Empty };
    Q_ENUM(MainArea)
    // The main view the member chose; kept in the settings as "treemap" or "list".
    enum class ViewChoice { TreemapChoice, ListChoice };
    Q_ENUM(ViewChoice)
    enum class PanelMode { None, Edit, Link };
    Q_ENUM(PanelMode)
    // The filter's values, as QML passes them.
    enum Filter { All = int(RecurringFilter::All), Stale = int(RecurringFilter::Stale), Calendar = int(RecurringFilter::Calendar) };
    Q_ENUM(Filter)

    static constexpr const char *viewSettingKey = "fenlark.recurring.view";

    // The side panel on screen: the mode and a copy of the series it opened on.
    struct PanelRoute
    {
        PanelMode mode = PanelMode::Edit;
        records::RecurringSeriesItem series;

        bool operator==(const PanelRoute &) const = default;
    };

    struct Dependencies
    {
        RecurringPageServices *services = nullptr;
        RecurringStore *store = nullptr;
        // Where the main view is kept; none: the app's own settings.
        QSettings *settings = nullptr;
        // Today, moving on at midnight; none: one of the page's own on the system clock.
        platform::DayClock *dayClock = nullptr;
        // Now, for the calendar's today; none: the system clock.
        std::function<std::chrono::system_clock::time_point()> now;
        // The toaster's timers; none: Qt's.
        std::shared_ptr<realtime::TimerSource> timers;
        // The page owns its store: it reloads a failed list and retries failed months when the
        // connection comes back (the session's stores recover by themselves).
        bool recoversOnReconnect = false;
    };

    explicit RecurringPageModel(Dependencies dependencies, QObject *parent = nullptr);
    ~RecurringPageModel() override;

    // The adapter calls it when anything the services give changed.
    void servicesChanged();

    State state() const { return m_state; }
    bool canEdit() const;
    QString loadErrorMessage() const;
    RecurringHeroModel *hero() { return &m_hero; }
    const RecurringHeroModel &heroModel() const { return m_hero; }
    treemap::RecurringTreemapSectionModel *treemapSection() { return &m_treemap; }
    treemap::RecurringListSectionModel *listSection() { return &m_list; }
    treemap::RecurringSeriesRowsModel *endedRows() { return &m_endedRows; }
    RecurringCalendarModel *calendar() const { return m_calendar; }
    // None without a store.
    RecurringConfirmations *confirmations() const { return m_confirmations; }
    listmodel::KeyedListModel *pills() { return &m_pills; }
    const listmodel::KeyedList<RecurringPillRow> &pillModel() const { return m_pills; }
    bool showsDetections() const { return m_state == State::Loaded && m_base.detectedCount >= 1; }
    QString detectionsTitle() const;
    int filter() const { return int(m_filter); }
    int effectiveFilter() const { return int(m_effectiveFilter); }
    MainArea mainArea() const { return m_mainArea; }
    bool showsViewToggle() const;
    // "list" or "treemap": only the exact stored text "list" picks the list.
    ViewChoice viewChoice() const;
    void setViewChoice(ViewChoice choice);
    QString emptyText() const;
    bool showsEnded() const;
    int endedCount() const { return int(m_base.ended.size()); }
    bool isEndedExpanded() const { return m_showEnded; }
    QString endedTitle() const;
    QString scope() const { return QString::fromStdString(m_scope); }
    QString selectedTileId() const { return QString::fromStdString(m_selectedTileId.value_or(std::string())); }
    QString todayKey() const { return QString::fromStdString(m_todayKey); }
    PanelMode panelMode() const { return m_panel ? m_panel->mode : PanelMode::None; }
    QString panelSeriesId() const;
    // "edit-" or "link-" and the series id; empty without a panel.
    QString panelKey() const;
    QVariant panelItem() const;
    shell::SettingsToaster *toaster() const { return m_toaster; }
    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);

    // For the sections, panels and dialogs the page places.
    const figures::Base &figures() const { return m_base; }
    const std::vector<records::RecurringSeriesItem> &visibleSeries() const { return m_visible; }
    const std::optional<PanelRoute> &panel() const { return m_panel; }
    // The link panel's candidates for the series it shows; empty without a link panel.
    std::vector<records::RecurringSeriesItem> linkCandidates() const;
    // The series with the id among all the store's series, of every status; none when absent.
    const records::RecurringSeriesItem *findSeries(const std::string &id) const;
    RecurringStore *store() const { return m_store; }

    // The page came on screen (starts the store, takes a request for the calendar) or went.
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void retry();
    // A pill: All and Stale choose their filter; Calendar opens the calendar, or goes back to
    // all while it shows.
    Q_INVOKABLE void activatePill(int filter);
    Q_INVOKABLE void openInbox();
    Q_INVOKABLE void setScope(const QString &scope);
    Q_INVOKABLE void selectTile(const QString &seriesId);
    Q_INVOKABLE void toggleEnded();
    Q_INVOKABLE void openEditPanel(const QString &seriesId);
    Q_INVOKABLE void openLinkPanel(const QString &seriesId);
    // A row's stop action: the stop confirmation for the series.
    Q_INVOKABLE void askToStop(const QString &seriesId);
    // A row's category pick: the category confirmation, with what it would change.
    Q_INVOKABLE void pickCategory(const QString &seriesId, const QString &categoryId);
    // A calendar event: the series' edit panel, or no panel when the id names none.
    Q_INVOKABLE void selectCalendarSeries(const QString &seriesId);
    // The panel's own close, the shell's (Escape, its close button), or a stop of its series.
    Q_INVOKABLE void closePanel();

Q_SIGNALS:
    void changed();
    void panelChanged();
    void windowWidthChanged();

private:
    void rebuild();
    void rebuildSections(const std::vector<records::BudgetCategory> &categories);
    void seriesChanged();
    void consumeCalendarRequest();
    void openPanel(PanelMode mode, const QString &seriesId);
    void setFilter(RecurringFilter filter);

    RecurringPageServices *m_services = nullptr;
    QPointer<RecurringStore> m_store;
    std::unique_ptr<QSettings> m_ownSettings;
    QSettings *m_settings = nullptr;
    platform::DayClock *m_dayClock = nullptr;
    shell::SettingsToaster *m_toaster = nullptr;
    std::unique_ptr<RecurringToasts> m_toasts;
    bool m_recoversOnReconnect = false;

    bool m_shown = false;
    bool m_wasConnected = false;
    RecurringFilter m_filter = RecurringFilter::All;
    QString m_storedView;
    std::string m_scope = "all";
    std::optional<std::string> m_selectedTileId;
    bool m_showEnded = false;
    std::optional<PanelRoute> m_panel;
    qreal m_windowWidth = 1440;

    State m_state = State::Loading;
    RecurringFilter m_effectiveFilter = RecurringFilter::All;
    MainArea m_mainArea = MainArea::Empty;
    std::string m_todayKey;
    figures::Base m_base;
    std::vector<records::RecurringSeriesItem> m_visible;
    RecurringHeroModel m_hero;
    treemap::RecurringTreemapSectionModel m_treemap;
    treemap::RecurringListSectionModel m_list;
    treemap::RecurringSeriesRowsModel m_endedRows;
    RecurringCalendarModel *m_calendar = nullptr;
    RecurringConfirmations *m_confirmations = nullptr;
    listmodel::KeyedList<RecurringPillRow> m_pills;
};

} // namespace fenlark::recurring
