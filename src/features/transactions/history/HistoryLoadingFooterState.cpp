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

void HistoryLoadingFooterState::loadMoreRowShown()
{
    if (form() == LoadMore)
        Q_EMIT loadMore();
}

void HistoryLoadingFooterState::set(bool &field, bool value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT formChanged();
}

} // namespace fenlark::transactions
