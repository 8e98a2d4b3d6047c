#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace fenlark::shell {

// Placed behind the area that holds the page under the header (its rectangle includes the header
// band), it finds the page's main scroll view (a Flickable) and reports whether its content has
// moved under the header, so the header glass shows only then. A new reset token reports false at
// once and looks for the page's scroll view again on the next turn; every report is delivered a
// turn later and only if the value still holds. It draws nothing and takes no input.
class ScrolledUnderReader : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY headerHeightChanged FINAL)
    // Any value; a different one (the page, the rules view, the household's stores) starts over.
    Q_PROPERTY(QVariant resetToken READ resetToken WRITE setResetToken NOTIFY resetTokenChanged FINAL)
    Q_PROPERTY(bool isScrolledUnder READ isScrolledUnder NOTIFY isScrolledUnderChanged FINAL)

public:
    explicit ScrolledUnderReader(QQuickItem *parent = nullptr);
    ~ScrolledUnderReader() override;

    qreal headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(qreal height);
    QVariant resetToken() const { return m_resetToken; }
    void setResetToken(const QVariant &token);
    // The last state reported.
    bool isScrolledUnder() const { return m_reported; }

    // The scroll view followed now, if any (for tests).
    QQuickItem *chosen() const { return m_chosen; }

    void reset();

Q_SIGNALS:
    void headerHeightChanged();
    void resetTokenChanged();
    void isScrolledUnderChanged();

private Q_SLOTS:
    void followChosen();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QQuickItem *findScrollView();
    bool isCandidate(QQuickItem *scrollView) const;
    void collect(QQuickItem *item, QList<QQuickItem *> &scrollViews, QList<QRectF> &regions) const;
    QList<QRectF> sidePanelRegions() const;
    void choose(QQuickItem *scrollView);
    void scheduleCheck();
    void setScrolledUnder(bool value);
    void watchWindow(QQuickWindow *window);

    qreal m_headerHeight = 80;
    QVariant m_resetToken = 0;
    bool m_current = false;
    bool m_reported = false;
    bool m_checkQueued = false;
    QPointer<QQuickItem> m_chosen;
    QList<QMetaObject::Connection> m_chosenConnections;
    QPointer<QQuickWindow> m_window;
};

} // namespace fenlark::shell
