#pragma once

// The ledger as plain SQL reads the stored rows, for the audits that compare every page's figures
// with it.
namespace fenlark::localbackend::fixture::ledger {

// Each transaction's category lines, as plain SQL reads the stored rows: a split counts per line
// (a line that names no category under ""), any other row whole under its own category. `spent` is money out on
// expenses, less refunds; `income` money in on income, and investment activity bringing money in
// that is marked to count as income; transfers (flagged, or of any other type: card and loan
// payments, the rest of investment activity) are neither.
inline constexpr const char *kLinesSql = R"(
WITH t AS (
  SELECT id, body, day, account,
         json_extract(body, '$.type') AS type,
         coalesce(json_extract(body, '$.isTransfer'), 0) AS transfer,
         coalesce(json_extract(body, '$.countsAsIncome'), 0) AND json_extract(body, '$.amount') > 0 AS earned,
         coalesce(json_extract(body, '$.isCategorySplit'), 0) AND coalesce(json_array_length(body, '$.categoryLines'), 0) > 0 AS split
  FROM documents WHERE tbl = 'transactions' AND household = ?1 AND day >= ?2 AND day <= ?3
    AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?4)))),
lines AS (
  SELECT id, day, CASE WHEN type = 'Investment' AND earned THEN 'Income' ELSE type END AS type, transfer,
         coalesce(json_extract(body, '$.categoryId'), '') AS category,
         json_extract(body, '$.amount') AS amount
  FROM t WHERE NOT split
  UNION ALL
  SELECT t.id, t.day, CASE WHEN t.type = 'Investment' AND t.earned THEN 'Income' ELSE t.type END, t.transfer,
         coalesce(json_extract(l.value, '$.categoryId'), ''), json_extract(l.value, '$.amount')
  FROM t, json_each(t.body, '$.categoryLines') l
  WHERE t.split)
SELECT category,
       total(CASE WHEN NOT transfer AND type IN ('Expense', 'Refund/Return') THEN round(-amount * 100) ELSE 0 END),
       total(CASE WHEN NOT transfer AND type = 'Income' THEN round(amount * 100) ELSE 0 END),
       group_concat(DISTINCT CASE WHEN NOT transfer AND type = 'Expense' THEN id END)
FROM lines GROUP BY category)";

// The other members' private accounts, as a JSON list, for ?1 the household and ?2 the member:
// the member sees none of their rows. An account private to nobody named is the household's
// first owner's.
inline constexpr const char *kHiddenAccountsSql = R"(
SELECT json_group_array(a.id) FROM documents a
WHERE a.tbl = 'accounts' AND a.household = ?1 AND json_extract(a.body, '$.visibility') = 'private'
  AND coalesce(json_extract(a.body, '$.ownerUserId'),
               (SELECT json_extract(m.body, '$.userId') FROM documents m
                WHERE m.tbl = 'members' AND m.household = ?1 AND json_extract(m.body, '$.role') = 'owner' ORDER BY m.rowid LIMIT 1)) <> ?2)";

} // namespace fenlark::localbackend::fixture::ledger
