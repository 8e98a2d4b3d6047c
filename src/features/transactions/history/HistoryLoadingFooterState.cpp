/*
 * Picks the paging footer's form from its flags; every flag change runs through one setter, which
 * also asks for the next page when the load-more form newly comes into view.
 */
#include "features/transactions/history/HistoryLoadingFooterState.h"

namespace fenlark::transactions {

HistoryLoadingFooterState::Form HistoryLoadingFooterState::formFor(bool isLoading, bool canLoadMore, bool isSearchActive,
                                                                   bool isOffline)
{
    if (isSearchActive || isOffline)
        return Hidden;
    if (isLoading)
        return Loading;
    return canLoadMore ? LoadMore : Hidden;
}

void HistoryLoadingFooterState::set(bool &field, bool value)
{
    if (field == value)
        return;
    // Taken before the write because form() reads the fields: a finished load goes from Loading to
    // LoadMore and asks once.
    const bool wasShowingLoadMore = m_isOnScreen && form() == LoadMore;
    field = value;
    Q_EMIT formChanged();
    // The load-more row has just come on screen.
    if (!wasShowingLoadMore && m_isOnScreen && form() == LoadMore)
        Q_EMIT loadMore();
}

} // namespace fenlark::transactions
