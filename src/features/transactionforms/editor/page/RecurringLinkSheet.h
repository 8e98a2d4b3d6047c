#pragma once

#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::transactionforms {

class EditTransactionModel;

// One series the transaction may join, keyed by the series id.
struct RecurringLinkRow
{
    std::string key;
    QString title;
    QString detail;
    // The series the transaction belongs to: shown, not offered.
    bool isCurrent = false;
    bool isLinking = false;
    bool isEnabled = false;
    bool operator==(const RecurringLinkRow &) const = default;
};

// The editor's sheet that links its transaction to a recurring series by hand, or starts a new
// one from it: a searchable list of the series it may join, a confirmation before linking, and
// a small form of kind and cadence. Its state starts afresh each time it opens. Main thread only.
class RecurringLinkSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the editor")
    Q_MOC_INCLUDE("platform/listmodel/KeyedListModel.h")

    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed FINAL)
    // Roles: seriesId, title, detail, isCurrent, isLinking, isEnabled.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rowsModel CONSTANT FINAL)
    Q_PROPERTY(bool isCreatingNew READ isCreatingNew NOTIFY changed FINAL)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed FINAL)
    Q_PROPERTY(bool isConfirming READ isConfirming NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmationTitle READ confirmationTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    Q_PROPERTY(QString errorTitle READ errorTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    // "<title>: <message>" while a link failed, empty otherwise.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList kindOptions READ kindOptions CONSTANT FINAL)
    Q_PROPERTY(QString kind READ kind NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList cadenceOptions READ cadenceOptions CONSTANT FINAL)
    Q_PROPERTY(QString cadence READ cadence NOTIFY changed FINAL)

public:
    RecurringLinkSheet(EditTransactionModel &model, QObject *parent = nullptr);

    QString title() const;
    QString searchText() const { return m_searchText; }
    listmodel::KeyedListModel *rowsModel() const { return m_rows; }
    const std::vector<RecurringLinkRow> &rows() const { return m_rows->rows(); }
    bool isCreatingNew() const { return m_isCreatingNew; }
    bool isBusy() const { return m_linkingId.has_value() || m_isCreating; }
    bool isConfirming() const { return m_isConfirming; }
    QString confirmationTitle() const;
    bool hasError() const { return m_errorMessage.has_value(); }
    QString errorTitle() const;
    QString errorMessage() const;
    QString errorText() const;
    QVariantList kindOptions() const;
    QString kind() const { return m_kind; }
    QVariantList cadenceOptions() const;
    QString cadence() const { return m_cadence; }

    Q_INVOKABLE void setSearchText(const QString &text);
    // A row was chosen: its link waits for the confirmation. Closing it (cancelConfirmation)
    // lets the chosen row go a turn later, after an action that has taken it.
    Q_INVOKABLE void choose(const QString &seriesId);
    Q_INVOKABLE void confirmLink();
    Q_INVOKABLE void cancelConfirmation();
    Q_INVOKABLE void startCreating();
    Q_INVOKABLE void back();
    Q_INVOKABLE void setKind(const QString &kind);
    Q_INVOKABLE void setCadence(const QString &cadence);
    Q_INVOKABLE void create();
    Q_INVOKABLE void dismissError();
    Q_INVOKABLE void done();

Q_SIGNALS:
    void changed();
    void dismissed();

private:
    bool isIncome() const;
    void finish(const std::optional<QString> &failure);
    // The rows for the state, the search and the link underway, then the view is told.
    void update();

    EditTransactionModel &m_model;
    listmodel::KeyedList<RecurringLinkRow> *m_rows;
    QString m_searchText;
    std::optional<std::string> m_pendingId;
    bool m_isConfirming = false;
    std::optional<std::string> m_linkingId;
    bool m_isCreatingNew = false;
    bool m_isCreating = false;
    QString m_kind;
    QString m_cadence = QStringLiteral("monthly");
    std::optional<QString> m_errorMessage;
};

} // namespace fenlark::transactionforms
