#pragma once

#include <QIdentityProxyModel>
#include <QtQml/qqmlregistration.h>

#include <set>
#include <string>

namespace fenlark::transactions {

// The feed as the ledger page draws it: each entry of the feed model with what the page adds,
// the bulk selection and the open-question markers, and a row's values gathered for its view.
// A selection change only tells the views to read the flags again.
class FeedSelectionModel : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ledger page makes its feed.")

public:
    enum Role {
        EntryKindRole = Qt::UserRole + 100, // "month", "day" or "row"
        SelectedRole,
        OpenQuestionRole,
        AccessibleTitleRole, // title, "pending", "open question", account
        RowValuesRole,       // what a row's view draws, in one map
    };
    Q_ENUM(Role)

    explicit FeedSelectionModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setSelection(const std::set<std::string> &selected);
    void setOpenQuestions(const std::set<std::string> &ids);

private:
    int sourceRole(const char *name) const;
    QString entryId(const QModelIndex &index) const;
    void flagsChanged(int role);

    std::set<std::string> m_selected;
    std::set<std::string> m_openQuestions;
};

} // namespace fenlark::transactions
