#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::transactions {

// What the paging footer of a transaction history shows: nothing during a search or offline,
// the loading row while a page loads, and while more pages exist the row that asks for the next
// page each time it comes on screen.
class HistoryLoadingFooterState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY formChanged FINAL)
    Q_PROPERTY(bool canLoadMore READ canLoadMore WRITE setCanLoadMore NOTIFY formChanged FINAL)
    Q_PROPERTY(bool isSearchActive READ isSearchActive WRITE setIsSearchActive NOTIFY formChanged FINAL)
    Q_PROPERTY(bool isOffline READ isOffline WRITE setIsOffline NOTIFY formChanged FINAL)
    Q_PROPERTY(Form form READ form NOTIFY formChanged FINAL)

public:
    enum Form { Hidden, Loading, LoadMore };
    Q_ENUM(Form)

    using QObject::QObject;

    static Form formFor(bool isLoading, bool canLoadMore, bool isSearchActive, bool isOffline);

    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool value) { set(m_isLoading, value); }
    bool canLoadMore() const { return m_canLoadMore; }
    void setCanLoadMore(bool value) { set(m_canLoadMore, value); }
    bool isSearchActive() const { return m_isSearchActive; }
    void setIsSearchActive(bool value) { set(m_isSearchActive, value); }
    bool isOffline() const { return m_isOffline; }
    void setIsOffline(bool value) { set(m_isOffline, value); }
    Form form() const { return formFor(m_isLoading, m_canLoadMore, m_isSearchActive, m_isOffline); }

    // The load-more row came on screen: asks for the next page when that row is the one shown.
    Q_INVOKABLE void loadMoreRowShown();

Q_SIGNALS:
    void formChanged();
    void loadMore();

private:
    void set(bool &field, bool value);

    bool m_isLoading = false;
    bool m_canLoadMore = false;
    bool m_isSearchActive = false;
    bool m_isOffline = false;
};

} // namespace fenlark::transactions
