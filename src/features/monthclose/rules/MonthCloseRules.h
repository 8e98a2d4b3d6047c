#pragma once

#include "backend/records/AutomaticBankCheck.h"
#include "backend/records/CloseReadiness.h"
#include "backend/records/ReconciliationDetail.h"
#include "features/monthclose/rules/MonthCloseState.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace fenlark::realtime {
struct ClientError;
}

// What the month close decides: its state, what a start sends, how typed balances read, the
// cleared marks and its texts.
namespace fenlark::monthclose::rules {

// Amounts below half a cent count as zero.
constexpr double kZeroTolerance = 0.005;
// The largest balance either way the backend takes.
constexpr double kLargestBalance = 1e12;

// A load of the screen: not answered yet, answered (the value may be none), or failed.
enum class Load { Waiting, Answered, Failed };

// No bank check, or one without a verdict ("matched" or "discrepancy"): the statement's
// ending balance is asked for.
bool needsStatementEntry(const std::optional<records::AutomaticBankCheck> &check);
MonthCloseState screenState(Load detailLoad, const std::optional<records::ReconciliationDetail> &detail, Load checkLoad,
                            const std::optional<records::AutomaticBankCheck> &check);

// A typed balance: spaces and tabs around it ignored, then one number in the C locale's form
// (a sign, digits with an optional point and fraction, an exponent), finite and at most 1e12
// either way. Never "inf", "nan", hexadecimal, grouping or a decimal comma.
std::optional<double> parseBalanceText(QStringView text);
// The pencil's text for a balance: two decimals, a point, a leading "-" when negative.
QString balanceEditText(double balance);

// The mark a tap sends: false for a cleared row, true for an uncleared one, none for a
// reconciled one, whose mark is locked.
std::optional<bool> clearedAfterTap(const records::ReconciliationTxn &txn);
// Whether a row's mark can be changed: the month is open and the row is not reconciled.
bool isRowLocked(const records::ReconciliationTxn &txn, bool monthClosed);
bool isZero(double amount);

// Texts.
QString balanceRowLabel(const records::ReconciliationSession &session);
QString rowCaption(const records::ReconciliationTxn &txn);
QString statementCardTitle(bool needsStatement);
// The bank check's message, then the prompt for the month's statement; or the note on the difference.
QString statementCardMessage(bool needsStatement, const std::optional<records::AutomaticBankCheck> &check, const QString &month);
QString closeButtonTitle(bool canClose);
QString sessionMonthLine(const QString &month);
// The closed month `month` ("yyyy-MM") when the readiness lists it as changed after its close.
std::optional<records::CloseDriftedMonth> driftOf(const std::optional<records::CloseReadiness> &readiness, const QString &month);
QString driftTitle();
// What changed: worded here from the drift's fields (the month named in the user's locale) when
// the app knows every one, else the backend's words, else a sentence of the app's own.
QString driftReasonText(const records::CloseDriftedMonth &drift);
// What closing again does, for whoever may do it; nothing for a viewer.
QString driftNote(bool canEdit);
QString closeAgainTitle();
// The oldest closed month the readiness lists as changed, other than `shown`.
std::optional<records::CloseDriftedMonth> otherDrift(const std::optional<records::CloseReadiness> &readiness, const QString &shown);
// The notice of such a month, seen from another: "January 2025 changed since it was closed".
QString otherDriftTitle(const QString &month);
QString otherDriftNote(bool canEdit);
QString otherMonthTitle(const QString &month);
// A failed request's text for the alert: the app's words for a refusal, never the server's
// internal text; "The month couldn't be updated. Try again." where nothing better is known.
QString failureText(const realtime::ClientError &error);

} // namespace fenlark::monthclose::rules
