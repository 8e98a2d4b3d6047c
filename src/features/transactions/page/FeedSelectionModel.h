#pragma once

#include <QIdentityProxyModel>
#include <QtQml/qqmlregistration.h>

#include <set>
#include <string>
#include <vector>

namespace fenlark::transactions {

// The feed as the ledger page draws it: each entry of the feed model with what the page adds,
// the bulk selection and the open-question markers, and a row's values gathered for its view.
// A selection change only tells the views to read the flags again.
class FeedSelectionModel : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ledger page makes its feed.")
    // Counts every change of the feed, so that bindings reading the month texts follow it.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)

public:
    enum Role {
        EntryKindRole = Qt::UserRole + 100, // "month", "day" or "row"
        SelectedRole,
        OpenQuestionRole,
        AccessibleTitleRole, // title, "pending", "open question", account
        RowValuesRole,       // what a row's view draws, in one map
        MonthKeyRole,        // the id of the month the entry belongs to, its list section
    };
    Q_ENUM(Role)

    explicit FeedSelectionModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setSourceModel(QAbstractItemModel *source) override;
    int revision() const { return m_revision; }

    // The texts of a month's header for its pinned section: label, incomeText, outflowText,
    // netText, scopeNote, and isFirst for the feed's first month.
    Q_INVOKABLE QVariantMap monthTexts(const QString &monthKey) const;

    void setSelection(const std::set<std::string> &selected);
    void setOpenQuestions(const std::set<std::string> &ids);

Q_SIGNALS:
    void revisionChanged();

private:
    int sourceRole(const char *name) const;
    QString entryId(const QModelIndex &index) const;
    void flagsChanged(int role);
    const std::vector<int> &monthRows() const;

    std::set<std::string> m_selected;
    std::set<std::string> m_openQuestions;
    // For each entry the row of its month's header; made when first asked after a change.
    mutable std::vector<int> m_monthRows;
    mutable std::vector<int> m_headerRows;
    mutable bool m_monthRowsValid = false;
    int m_revision = 0;
};

} // namespace fenlark::transactions
