// Transaction edits and the local patches that show them at once.
#include "backend/facade/FenlarkBackend.h"

#include "backend/calls/HistoryMerges.h"
#include "backend/facade/AccountDetailModel.h"
#include "backend/facade/LedgerEdits.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/records/RecurringCreateFromTransactionResult.h"
#include "backend/records/RecurringLinkTransactionResult.h"

#include <QPointer>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

namespace fenlark::backend {

using records::BudgetCategory;
using records::BudgetTag;
using records::BudgetTransaction;
using records::TransactionCategoryLine;

namespace {

// Cuts white space from both ends and leaves inner blanks alone, so "  a b " becomes "a b". The
// predicate takes an unsigned char because std::isspace is undefined for negative values, which
// plain char can give for bytes above 127.
std::string trimmed(const std::string &text)
{
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    // The backward search stops at begin, not at the start of the text. For blank text begin is
    // already the end, so the range is empty and the result is an empty string.
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isBlank).base();
    return std::string(begin, end);
}

// Leave when not given, clear when blank, else set to the trimmed text.
FenlarkBackend::TextEdit textEdit(const std::optional<std::string> &given)
{
    if (!given)
        return std::nullopt;
    std::string text = trimmed(*given);
    // An empty inner value inside a filled outer one means "clear". Returning std::nullopt here
    // would leave the outer one empty too, and the field would be read as not given.
    if (text.empty())
        return std::optional<std::string>();
    return std::optional<std::string>(std::move(text));
}

// One sign is enough: the type, the flag, a transfer account or a linked row. A missing isTransfer
// counts as false. deleteTransaction uses this to tell whether removing a single row is enough.
bool isPairedOrTransfer(const BudgetTransaction &row)
{
    return row.type == "Transfer" || row.type == "Credit Card Payment" || row.isTransfer.value_or(false)
        || row.transferAccountId || row.linkedTransactionId;
}

} // namespace

// Works on its own copy of the row, so a caller can compare the result with the original. Fields
// absent from the patch stay as they are. The amount is set before the category lines, because a
// line built here takes its amount from the row.
BudgetTransaction patchedTransaction(BudgetTransaction row, const TransactionPatch &patch)
{
    const std::string previousDescription = row.description;
    // The decision is dropped for any patch, even one that touches neither category nor type.
    row.categorizationDecision.reset();
    if (patch.type)
        row.type = *patch.type;
    if (patch.amount)
        row.amount = *patch.amount;
    if (patch.description)
        row.description = *patch.description;
    // Two levels: the outer value says whether the edit touches the override, the inner one holds
    // the new text or is empty to clear it. Clearing it on a row described as "Card 0417" makes
    // the display name "Card 0417" again.
    if (patch.displayNameOverride) {
        row.displayNameOverride = *patch.displayNameOverride;
        // Without an override the row shows its description: the new one when this edit gives one.
        row.displayName = *patch.displayNameOverride ? *patch.displayNameOverride
                                                     : std::optional<std::string>(patch.description.value_or(previousDescription));
    }
    if (patch.note)
        row.note = *patch.note;
    if (patch.date)
        row.date = *patch.date;
    if (patch.month)
        row.month = *patch.month;
    if (patch.category)
        row.category = *patch.category;
    // A given but empty list removes all tags; a list that is not given keeps them.
    if (patch.tags)
        row.tags.assign(patch.tags->begin(), patch.tags->end());
    // Lines given by the edit win over the single line that a new category would produce. With a
    // new category, an amount of -12 and no lines, the row ends with one line of -12.
    if (patch.categoryLines)
        row.categoryLines = *patch.categoryLines;
    else if (patch.category)
        // A new category without lines: one line of it for the row's whole amount, so no
        // line of the old category is left behind.
        row.categoryLines = {TransactionCategoryLine{patch.category->id, row.amount}};
    // Derived from the lines on each patch so the two cannot disagree: two lines give true, one or
    // none gives false.
    row.isCategorySplit = row.categoryLines.size() > 1;
    return row;
}

// Kept is returned both for a row with another id and for a patch that changes nothing, so callers
// can use the result to decide whether to signal or save.
RowPatch applyTransactionPatch(BudgetTransaction &row, const TransactionPatch &patch)
{
    // Every loaded row is asked: most differ in their first character already.
    const std::string_view id = patch.transactionId;
    // Length and first character are compared before the full text because this runs for each row
    // of each list. The empty check guards the access to the first character.
    if (row.id.size() != id.size() || (!id.empty() && row.id[0] != id[0]) || row.id != id)
        return RowPatch::Kept;
    BudgetTransaction next = patchedTransaction(row, patch);
    // The patch is built on a copy and compared, so an edit that repeats the present values does
    // not count as a change.
    if (next == row)
        return RowPatch::Kept;
    row = std::move(next);
    return RowPatch::Changed;
}

// Makes the sign follow the type whatever sign was entered: 12.5 and -12.5 both become -12.5 for
// an Expense and 12.5 for Income.
double FenlarkBackend::signedAmount(const std::optional<std::string> &type, double amount)
{
    // Without a type there is nothing to derive the sign from, so the amount is passed on as
    // given.
    if (!type)
        return amount;
    if (*type == "Expense")
        return -std::fabs(amount);
    if (*type == "Income" || *type == "Refund/Return")
        return std::fabs(amount);
    // Transfers and payments carry their direction in the sign: an outgoing side stays one.
    return amount;
}

// The same row can sit in several lists as separate copies, so one patch function is run over all
// of them. It may therefore meet an id more than once and must give the same result each time.
void FenlarkBackend::patchLoadedTransactions(const RowPatchFunction<BudgetTransaction> &patch)
{
    // The result is held until the end, because the snapshot is built from the history alone;
    // changes in the other lists do not cause a write.
    const bool historyChanged = m_history->patchTransactionHistory(patch);
    if (patchList(m_recentTransactions, patch))
        Q_EMIT recentTransactionsChanged();
    m_history->patchTransactionSearchResults(patch);
    for (auto &[id, model] : m_accountDetailModels) {
        patchList(model->firstPage, patch);
        patchList(model->olderPages, patch);
        // The shown rows are patched in a copy and handed back through the setter when something
        // changed, so an untouched account gets no update.
        auto rows = model->transactions();
        if (patchList(rows, patch))
            model->setTransactions(std::move(rows));
    }
    if (historyChanged)
        writeHistorySnapshot(m_history->transactionHistory());
}

void FenlarkBackend::applyTransactionLocally(const TransactionPatch &patch)
{
    patchLoadedTransactions([&patch](BudgetTransaction &row) { return applyTransactionPatch(row, patch); });
}

// Builds two things from one edit: the arguments for the backend and a patch for the loaded rows.
// The patch is applied from the success callback, so the lists do not show an edit before the
// backend has accepted it.
rx::Publisher<std::string, realtime::ClientError> FenlarkBackend::updateTransaction(TransactionEdit edit)
{
    // The patch is prepared now, from the lists as they are when the call starts.
    TransactionPatch patch;
    patch.transactionId = edit.transactionId;
    patch.type = edit.type;
    // The signed amount goes into the patch and, further down, into the arguments, so the row and
    // the backend get the same number: 20 with type Expense is -20 in both.
    if (edit.amount)
        patch.amount = signedAmount(edit.type, *edit.amount);
    // A blank description becomes an empty text here, whereas a blank display name or note becomes
    // a request to clear the field.
    if (edit.description)
        patch.description = trimmed(*edit.description);
    patch.displayNameOverride = textEdit(edit.displayNameOverride);
    patch.note = textEdit(edit.note);
    // An id that is not among the loaded categories is still sent, but the patch then has no
    // category and the local row keeps its old one.
    if (edit.categoryId) {
        const auto found = std::find_if(m_categories.begin(), m_categories.end(),
                                        [&](const BudgetCategory &c) { return c.id == *edit.categoryId; });
        if (found != m_categories.end())
            patch.category = *found;
    }
    // The map points into m_tags, which does not change while this block runs. Tags come out in
    // the order of the edit, unknown ids are skipped, and an empty id list gives an empty tag
    // list, which clears the row's tags.
    if (edit.tagIds) {
        std::unordered_map<std::string, const BudgetTag *> byId;
        for (const auto &tag : m_tags)
            byId.try_emplace(tag.id, &tag);
        std::vector<BudgetTag> tags;
        for (const auto &id : *edit.tagIds)
            if (const auto found = byId.find(id); found != byId.end())
                tags.push_back(*found->second);
        patch.tags = std::move(tags);
    }
    patch.categoryLines = edit.categoryLines;
    // Both keys come from the same date, so a row moved to another month also gets that month's
    // key. The month is for the local row and is not sent.
    if (edit.date) {
        patch.date = edit.date->toString(QStringLiteral("yyyy-MM-dd")).toStdString();
        patch.month = edit.date->toString(QStringLiteral("yyyy-MM")).toStdString();
    }

    BackendArgs args = BackendArgs().set("transactionId", edit.transactionId).setIfGiven("type", edit.type);
    args.setIfGiven("amount", patch.amount).setIfGiven("categoryId", edit.categoryId).setIfGiven("categoryLines", edit.categoryLines);
    args.setIfGiven("description", patch.description);
    // Three outcomes for each field: not given leaves the key out, cleared sends null, and text
    // sends the text. The three stars go through the pointer, the outer optional and the inner
    // one.
    for (const auto &[key, value] : {std::pair{"displayNameOverride", &patch.displayNameOverride}, std::pair{"note", &patch.note}}) {
        if (!*value)
            continue;
        if (**value)
            args.set(key, ***value);
        else
            args.setNull(key);
    }
    // The transfer account goes to the backend but has no part in the local patch.
    args.setIfGiven("date", patch.date).setIfGiven("tagIds", edit.tagIds).setIfGiven("transferAccountId", edit.transferAccountId);
    if (edit.resolveReview)
        args.set("resolveReview", true);

    // The answer can arrive after the facade is gone, so the callback holds it weakly and owns its
    // copy of the patch.
    QPointer<FenlarkBackend> self(this);
    return afterSuccess<std::string>(mutation("transactions:updateTransaction", std::move(args)), [self, patch](const std::string &) {
        if (self)
            self->applyTransactionLocally(patch);
    });
}

void FenlarkBackend::applySeriesLinkLocally(const std::vector<records::Text> &transactionIds, const std::string &seriesId)
{
    const std::set<records::Text> ids(transactionIds.begin(), transactionIds.end());
    patchLoadedTransactions([&](BudgetTransaction &row) {
        // A row already in the series is skipped unless it still carries a decision, which the
        // link has to clear.
        if (!ids.contains(row.id) || (row.recurringSeriesId == seriesId && !row.categorizationDecision))
            return RowPatch::Kept;
        row.recurringSeriesId = seriesId;
        row.categorizationDecision.reset();
        return RowPatch::Changed;
    });
}

// Patches the rows the backend reports as linked, which need not be just the one passed in.
rx::Publisher<records::RecurringLinkTransactionResult, realtime::ClientError>
FenlarkBackend::linkTransactionToSeries(const std::string &transactionId, const std::string &seriesId)
{
    QPointer<FenlarkBackend> self(this);
    return afterSuccess<records::RecurringLinkTransactionResult>(
        mutation<records::RecurringLinkTransactionResult>("recurring:linkTransactionToSeries",
                                                          BackendArgs().set("transactionId", transactionId).set("seriesId", seriesId)),
        [self, seriesId](const records::RecurringLinkTransactionResult &result) {
            if (!self)
                return;
            self->applySeriesLinkLocally(result.linkedTransactionIds, seriesId);
            // The result names categorized rows but the local patch sets just the series, so the
            // history is loaded again to show their categories.
            if (result.categorizedTransactionIds && !result.categorizedTransactionIds->empty())
                self->refreshTransactionHistory();
        });
}

rx::Publisher<records::RecurringCreateFromTransactionResult, realtime::ClientError>
FenlarkBackend::createSeriesFromTransaction(const std::string &transactionId, const std::string &kind, const std::string &cadence)
{
    QPointer<FenlarkBackend> self(this);
    return afterSuccess<records::RecurringCreateFromTransactionResult>(
        mutation<records::RecurringCreateFromTransactionResult>(
            "recurring:createSeriesFromTransaction",
            BackendArgs().set("transactionId", transactionId).set("kind", kind).set("cadence", cadence)),
        [self](const records::RecurringCreateFromTransactionResult &result) {
            // The series id is known only from the answer, so the local link has to take it from
            // there.
            if (self)
                self->applySeriesLinkLocally(result.linkedTransactionIds, result.seriesId);
        });
}

// Searches the rows of the account detail models and returns a copy, so the result stays valid
// when those lists change.
std::optional<BudgetTransaction> FenlarkBackend::findAccountDetailTransaction(const std::string &transactionId) const
{
    for (const auto &[id, model] : m_accountDetailModels)
        for (const auto &row : model->transactions())
            if (row.id == transactionId)
                return row;
    return std::nullopt;
}

rx::Publisher<std::string, realtime::ClientError> FenlarkBackend::deleteTransaction(const std::string &transactionId)
{
    // The row that decides how to patch is the one loaded when the call starts.
    std::optional<BudgetTransaction> row;
    // The first list that holds the row wins. std::as_const gives the third pointer the same const
    // type as the other two, which the braced list needs.
    for (const std::vector<BudgetTransaction> *list :
         {&m_history->transactionHistory(), &m_history->transactionSearchResults(), &std::as_const(m_recentTransactions)}) {
        const auto found = std::find_if(list->begin(), list->end(), [&](const auto &t) { return t.id == transactionId; });
        if (found != list->end()) {
            row = *found;
            break;
        }
    }
    // Last resort for a row that is loaded in an account's detail list but in none of the three
    // lists above.
    if (!row)
        row = findAccountDetailTransaction(transactionId);
    QPointer<FenlarkBackend> self(this);
    return afterSuccess<std::string>(
        mutation("transactions:deleteTransaction", BackendArgs().set("transactionId", transactionId)),
        [self, row, transactionId](const std::string &) {
            if (!self)
                return;
            const auto without = [&transactionId](BudgetTransaction &t) {
                return t.id == transactionId ? RowPatch::Removed : RowPatch::Kept;
            };
            // Only a row that was found and stands alone is simply taken out. A row that was not
            // found gets the same treatment as a pair, since nothing is known about another side.
            if (row && !isPairedOrTransfer(*row)) {
                self->patchLoadedTransactions(without);
                return;
            }
            // The other side of a pair changes too: reload instead of guessing.
            self->m_history->patchTransactionSearchResults(without);
            // The refresh puts the shown search results back while a search runs again, which is
            // why the deleted row is taken out of them separately.
            self->refreshTransactionHistory();
        });
}

// Gives all listed rows the same category, with one line for the row's whole amount in place of
// any earlier split.
void FenlarkBackend::applyCategoryLocally(const std::set<std::string> &transactionIds, const BudgetCategory &category)
{
    if (transactionIds.empty())
        return;
    // One shared copy of the category for every row it reaches.
    const records::Shared<BudgetCategory> shared(category);
    patchLoadedTransactions([&](BudgetTransaction &row) {
        if (!transactionIds.contains(row.id))
            return RowPatch::Kept;
        BudgetTransaction next = row;
        next.categorizationDecision.reset();
        next.category = shared;
        next.categoryLines = {TransactionCategoryLine{category.id, row.amount}};
        next.isCategorySplit = false;
        // Rows that already have this category, one matching line and no decision stay untouched
        // and cause no signal.
        if (next == row)
            return RowPatch::Kept;
        row = std::move(next);
        return RowPatch::Changed;
    });
}

} // namespace fenlark::backend
