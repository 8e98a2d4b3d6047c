#pragma once

#include "features/inbox/lanes/page/LaneModel.h"
#include "features/inbox/records/AccrualItem.h"
#include "features/inbox/store/InboxWrites.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace fenlark::backend {
class BackendArgs;
class BackendCalls;
}
namespace fenlark::inbox {
class InboxStore;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::inbox::lanes {

// A bill the reserve can cover, or a series worth smoothing.
struct SetAsideSuggestionRow
{
    QString key;
    QString title;
    QString detailText;
    QString amountText;
    bool busy = false;
    bool showsDivider = false;

    bool operator==(const SetAsideSuggestionRow &) const = default;
};

// A tracked set-aside.
struct TrackedSetAsideRow
{
    QString key;
    QString title;
    bool paused = false;
    QString detailText;
    bool hasFunding = false;
    double fundedFraction = 0;
    QString monthlyText;
    QString reservedText;
    QString editName;
    bool showsDivider = false;

    bool operator==(const TrackedSetAsideRow &) const = default;
};

// The set-asides lane over the inbox store's feeds: bills a reserve can pay (paid from the
// reserve or turned down), set-asides inferred from the history (started, or dismissed here
// only) and the tracked set-asides, each with its edit button. An item acted on is hidden at
// once and the next live value drops it; nothing is reloaded. A viewer sees them only.
// The base is named in full: the QML type registration reads it as written. Main thread only.
class SetAsidesLaneModel : public fenlark::inbox::lanes::LaneModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the inbox page")
    Q_PROPERTY(Display display READ display NOTIFY displayChanged FINAL)
    // Roles: key, title, detailText, amountText, busy, showsDivider.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *releases READ releases CONSTANT FINAL)
    // Roles: key, title, detailText, amountText, busy, showsDivider.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *inferred READ inferred CONSTANT FINAL)
    // Roles: key, title, paused, detailText, hasFunding, fundedFraction, monthlyText, reservedText,
    // editName, showsDivider.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *tracked READ tracked CONSTANT FINAL)
    Q_PROPERTY(QString releasesTitle READ releasesTitle NOTIFY countsChanged FINAL)
    Q_PROPERTY(QString inferredTitle READ inferredTitle NOTIFY countsChanged FINAL)
    Q_PROPERTY(QString trackedTitle READ trackedTitle NOTIFY countsChanged FINAL)
    Q_PROPERTY(QString releasesNote READ releasesNote CONSTANT FINAL)
    Q_PROPERTY(QString inferredNote READ inferredNote CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT FINAL)
    Q_PROPERTY(QString emptyMessage READ emptyMessage CONSTANT FINAL)

public:
    // Nothing at all until the three feeds have delivered; the empty state; the sections.
    enum class Display { Blank, Empty, Sections };
    Q_ENUM(Display)

    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        inbox::InboxStore *store = nullptr;
        // Where the toasts go; it also keeps a running call to its end once the lane has gone.
        shell::SettingsToaster *toaster = nullptr;
        // The clock of the day labels' current year; none: the system clock.
        Clock now = {};
        household::HouseholdWrites writes = {};
    };

    explicit SetAsidesLaneModel(Dependencies dependencies, QObject *parent = nullptr);
    ~SetAsidesLaneModel() override;

    Display display() const { return m_display; }
    listmodel::KeyedListModel *releases() { return &m_releases; }
    listmodel::KeyedListModel *inferred() { return &m_inferred; }
    listmodel::KeyedListModel *tracked() { return &m_tracked; }
    QString releasesTitle() const;
    QString inferredTitle() const;
    QString trackedTitle() const;
    QString releasesNote() const;
    QString inferredNote() const;
    QString emptyTitle() const;
    QString emptyMessage() const;

    // "Pay from reserve" (`confirm`) or "Not this one" on the release of that key.
    void resolveRelease(const QString &key, bool confirm);
    Q_INVOKABLE void confirmRelease(const QString &key) { resolveRelease(key, true); }
    Q_INVOKABLE void dismissRelease(const QString &key) { resolveRelease(key, false); }
    // "Start set-aside" on the inferred set-aside of that series.
    Q_INVOKABLE void startSetAside(const QString &seriesId);
    // Hides the inferred set-aside for as long as this lane lasts; the backend is not told.
    Q_INVOKABLE void dismissInferred(const QString &seriesId);
    // Asks the page to edit the tracked set-aside of that id.
    Q_INVOKABLE void editSetAside(const QString &id);

Q_SIGNALS:
    void displayChanged();
    void countsChanged();
    void edit(const fenlark::inbox::AccrualItem &accrual);

private:
    void refresh() override;

    QPointer<backend::BackendCalls> m_backend;
    InboxWrites m_writes;
    QPointer<inbox::InboxStore> m_store;
    std::set<std::string> m_handledReleaseIds;
    std::set<std::string> m_handledSeriesIds;
    Display m_display = Display::Blank;
    listmodel::KeyedList<SetAsideSuggestionRow> m_releases;
    listmodel::KeyedList<SetAsideSuggestionRow> m_inferred;
    listmodel::KeyedList<TrackedSetAsideRow> m_tracked;
};

} // namespace fenlark::inbox::lanes
