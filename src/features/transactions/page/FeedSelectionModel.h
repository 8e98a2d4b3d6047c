#pragma once

#include "features/ledgerkit/feed/page/TransactionRowLook.h"

#include <QIdentityProxyModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <set>
#include <string>

namespace fenlark::transactions {

class TransactionsFeedModel;

// The feed as the ledger page draws it: every entry of the feed model with its roles as they
// are, and what the page adds: the bulk selection, the open-question markers and the row's
// accessible title, with the rows' ledger density and their selection mark in bulk mode. A
// selection change tells only the rows that flipped.
class FeedSelectionModel : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ledger page makes its feed.")
    // Counts every change of the feed, so that bindings reading the month texts follow it.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)
    Q_PROPERTY(fenlark::transactions::rowlook::Density density READ density CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactions::rowlook::Selection selection READ selection NOTIFY selectionChanged FINAL)

public:
    enum Role {
        SelectedRole = Qt::UserRole + 100,
        OpenQuestionRole,
        AccessibleTitleRole, // title, pending, open question, account
    };
    Q_ENUM(Role)

    explicit FeedSelectionModel(QObject *parent = nullptr);

    void setFeed(TransactionsFeedModel *feed);
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int revision() const { return m_revision; }
    Density density() const { return Density::Ledger; }
    Selection selection() const { return rowSelection(density(), m_isBulkMode); }
    void setBulkMode(bool on);

    // The texts of a month's header for its pinned section: label, incomeText, outflowText,
    // netText, scopeNote, and isFirst for the feed's first month.
    Q_INVOKABLE QVariantMap monthTexts(const QString &monthKey) const;

    void setSelection(const std::set<std::string> &selected);
    void setOpenQuestions(const std::set<std::string> &ids);

Q_SIGNALS:
    void revisionChanged();
    void selectionChanged();

private:
    bool isRow(const QModelIndex &index) const;
    std::string rowId(const QModelIndex &index) const;
    // Tells the rows of the ids in one set and not the other.
    void flagsChanged(const std::set<std::string> &before, const std::set<std::string> &after, const QList<int> &roles);

    TransactionsFeedModel *m_source = nullptr;
    std::set<std::string> m_selected;
    std::set<std::string> m_openQuestions;
    int m_revision = 0;
    bool m_isBulkMode = false;
};

} // namespace fenlark::transactions
