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

namespace fenlark::recurring {

class RecurringStore;

// The series form's link sheet: merges the series being edited (the source) into another one.
// A tap on a row asks for confirmation, the confirmation merges, and the sheet goes once the
// merge went through; a failure shows in an alert and leaves the list as it was. The form hands
// it the candidates and gives it new ones as the store's list changes. Main thread only.
class RecurringLinkSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the series form")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged FINAL)
    // seriesId, name, detail, isSelected (unused here), isLinking.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rowsChanged FINAL)
    Q_PROPERTY(bool isLinking READ isLinking NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isConfirming READ isConfirming NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString confirmationTitle READ confirmationTitle NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged FINAL)

public:
    enum class State { Browsing, Confirming, Linking, Failed, Done };
    Q_ENUM(State)

    RecurringLinkSheetModel(RecurringStore &store, records::RecurringSeriesItem source,
                            std::vector<records::RecurringSeriesItem> candidates, QObject *parent = nullptr);
    ~RecurringLinkSheetModel() override;

    QString title() const;
    QString searchText() const { return m_searchText; }
    RecurringLinkRows *rows() const { return m_rows; }
    bool isEmpty() const { return m_rows->rowCount() == 0; }
    bool isLinking() const { return m_linkingId.has_value(); }
    bool isConfirming() const { return m_pendingTarget.has_value(); }
    QString confirmationTitle() const;
    bool hasError() const { return m_errorMessage.has_value(); }
    QString errorMessage() const;
    State state() const;

    // The form's candidates as the store's list changes.
    void setCandidates(std::vector<records::RecurringSeriesItem> candidates);

    Q_INVOKABLE void setSearchText(const QString &text);
    // A row's tap: the confirmation shows for it.
    Q_INVOKABLE void choose(const QString &seriesId);
    // "Link series": the merge starts.
    Q_INVOKABLE void confirm();
    // The confirmation closed: the choice is let go a turn later, after an action that has
    // taken it.
    Q_INVOKABLE void confirmationClosed();
    // The failure's alert closed.
    Q_INVOKABLE void dismissError();
    // "Cancel"; nothing while a merge runs.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void searchTextChanged();
    void rowsChanged();
    void stateChanged();
    // The merge went through (the form notes it), just before the sheet asks to go.
    void linked();
    void dismissRequested();

private:
    void updateRows();
    void finished(const QString &failure, bool succeeded);

    QPointer<RecurringStore> m_store;
    records::RecurringSeriesItem m_source;
    std::vector<records::RecurringSeriesItem> m_candidates;
    QString m_searchText;
    std::optional<records::RecurringSeriesItem> m_pendingTarget;
    std::optional<std::string> m_linkingId;
    std::optional<QString> m_errorMessage;
    RecurringLinkRows *m_rows = nullptr;
};

} // namespace fenlark::recurring
