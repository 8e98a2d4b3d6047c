#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::transactions {

// What the paging footer of a transaction history shows: nothing during a search or offline,
// the loading row while a page loads, and while more pages exist the row that asks for the next
// page each time it comes on screen: when the footer scrolls into view in that form, and when a
// finished load brings that form back while the footer is in view.
class HistoryLoadingFooterState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY formChanged FINAL)
    Q_PROPERTY(bool canLoadMore READ canLoadMore WRITE setCanLoadMore NOTIFY formChanged FINAL)
    Q_PROPERTY(bool isSearchActive READ isSearchActive WRITE setIsSearchActive NOTIFY formChanged FINAL)
    Q_PROPERTY(bool isOffline READ isOffline WRITE setIsOffline NOTIFY formChanged FINAL)
    Q_PROPERTY(Form form READ form NOTIFY formChanged FINAL)
    // Set by the view while the footer is in view.
    Q_PROPERTY(bool isOnScreen READ isOnScreen WRITE setIsOnScreen NOTIFY formChanged FINAL)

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
    bool isOnScreen() const { return m_isOnScreen; }
    void setIsOnScreen(bool value) { set(m_isOnScreen, value); }

Q_SIGNALS:
    void formChanged();
    void loadMore();

private:
    void set(bool &field, bool value);

    bool m_isLoading = false;
    bool m_canLoadMore = false;
    bool m_isSearchActive = false;
    bool m_isOffline = false;
    bool m_isOnScreen = false;
};

} // namespace fenlark::transactions
