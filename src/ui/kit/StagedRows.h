#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui::kit {

// Models as QML sees them, for the properties below.
struct ItemModelForeign
{
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

// The first `limit` rows of a model, in its order, with its roles.
class FirstRowsModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    int limit() const { return m_limit; }
    void setLimit(int limit);
    // Takes `count` more rows about to come into a model whose rows it all shows: they are
    // shown as they come, and no row already there changes.
    void widen(int count) { m_limit += count; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_limit = 0;
};

// The rows of a long list that a Repeater draws (its model is `rows`), made as the page reaches
// them: in the frame the list comes, the rows down to the bottom of the page's view (the nearest
// Flickable around, else the window); after each frame drawn, `rowsPerFrame` more, until all
// are made. A few rows added to a list made in full are made at once. While the list's parent is
// hidden (a page being made out of sight, a folded group) no more rows are made; they come once it
// shows. The rows stay the Repeater's, each its parent's own child. Place it beside the Repeater;
// it is never drawn and takes no place in a layout.
class StagedRows : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QQuickItem *repeater READ repeater WRITE setRepeater NOTIFY repeaterChanged FINAL)
    Q_PROPERTY(int rowsPerFrame READ rowsPerFrame WRITE setRowsPerFrame NOTIFY rowsPerFrameChanged FINAL)

public:
    explicit StagedRows(QQuickItem *parent = nullptr);

    QAbstractItemModel *source() const { return m_source; }
    void setSource(QAbstractItemModel *source);
    QAbstractItemModel *rows() const { return const_cast<FirstRowsModel *>(&m_rows); }
    QQuickItem *repeater() const { return m_repeater; }
    void setRepeater(QQuickItem *repeater);
    int rowsPerFrame() const { return m_rowsPerFrame; }
    void setRowsPerFrame(int rowsPerFrame);

Q_SIGNALS:
    void sourceChanged();
    void repeaterChanged();
    void rowsPerFrameChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    bool isComplete() const;
    bool isShown() const;
    void watchParent(QQuickItem *parent);
    QQuickItem *madeAt(int index) const;
    QQuickItem *lastMade() const;
    void placeAncestors() const;
    qreal viewBottom() const;
    void watchLastMade();
    void watchWindow(QQuickWindow *window);
    void madeFrame();

    FirstRowsModel m_rows;
    QPointer<QAbstractItemModel> m_source;
    QPointer<QQuickItem> m_repeater;
    QPointer<QQuickItem> m_watched;
    QMetaObject::Connection m_parentShown;
    QMetaObject::Connection m_frames;
    int m_rowsPerFrame = 8;
    bool m_stepDue = false;
};

} // namespace fenlark::ui::kit
