#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "features/recurring/link/rules/RecurringLinkRows.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::recurring {

class RecurringStore;

// The page's link panel: merges one tracked series (the source) into another of the same
// direction. The candidates follow the store's live list; a search narrows them once there are
// enough to need one; a row or an arrow key picks the target, and the footer's button merges.
// The outcome is a toast on the page's toaster: success closes the panel, a failure keeps it
// as it was. Main thread only.
class RecurringLinkPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page for the series it links")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT FINAL)
    Q_PROPERTY(QString explanation READ explanation CONSTANT FINAL)
    Q_PROPERTY(bool showsSearch READ showsSearch NOTIFY candidatesChanged FINAL)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged FINAL)
    Q_PROPERTY(ListState listState READ listState NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY shownChanged FINAL)
    // seriesId, name, detail, isSelected, isLinking.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *choices READ choices CONSTANT FINAL)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString busyTitle READ busyTitle CONSTANT FINAL)
    Q_PROPERTY(bool isPrimaryDisabled READ isPrimaryDisabled NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool isLinking READ isLinking NOTIFY linkingChanged FINAL)

public:
    enum class ListState { NoCandidates, NoMatch, Choices };
    Q_ENUM(ListState)

    // A search field shows from this many candidates on.
    static constexpr std::size_t kSearchFrom = 7;

    RecurringLinkPanelModel(RecurringStore &store, records::RecurringSeriesItem source, shell::SettingsToaster *toaster,
                            QObject *parent = nullptr);
    ~RecurringLinkPanelModel() override;

    QString title() const;
    QString subtitle() const;
    QString explanation() const;
    bool showsSearch() const { return m_candidates.size() >= kSearchFrom; }
    QString query() const { return m_query; }
    ListState listState() const;
    QString emptyText() const;
    RecurringLinkRows *choices() const { return m_rows; }
    QString primaryTitle() const;
    QString busyTitle() const;
    bool isPrimaryDisabled() const { return !selectedTarget(); }
    bool isLinking() const { return m_isLinking; }

    const std::vector<records::RecurringSeriesItem> &candidates() const { return m_candidates; }
    const std::optional<std::string> &targetId() const { return m_targetId; }

    Q_INVOKABLE void setQuery(const QString &query);
    Q_INVOKABLE void choose(const QString &seriesId);
    // Down and Right step +1, Up and Left -1, over the shown rows; false when there are none.
    Q_INVOKABLE bool moveSelection(int step);
    // The footer's primary action: merges the source into the chosen target.
    Q_INVOKABLE void link();

Q_SIGNALS:
    void candidatesChanged();
    void queryChanged();
    void shownChanged();
    void targetChanged();
    void linkingChanged();
    // The panel is done (Cancel, or a merge went through).
    void closeRequested();

private:
    void updateCandidates();
    void updateShown();
    std::vector<records::RecurringSeriesItem> shown() const;
    const records::RecurringSeriesItem *selectedTarget() const;
    void finished(bool succeeded);

    QPointer<RecurringStore> m_store;
    records::RecurringSeriesItem m_source;
    QPointer<shell::SettingsToaster> m_toaster;
    std::vector<records::RecurringSeriesItem> m_candidates;
    QString m_query;
    std::optional<std::string> m_targetId;
    bool m_isLinking = false;
    RecurringLinkRows *m_rows = nullptr;
};

} // namespace fenlark::recurring
