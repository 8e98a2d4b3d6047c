#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The household's categorisation rules as the rules editor writes them: what a rule would do to
// the newest transactions ("review:previewRule"), saving one, which starts a refile run over the
// existing transactions ("review:createRule"), deleting one, which stops its run
// ("review:deleteRule"), and a refile run's state, the refund runs' too ("review:getRuleRefileRun").
void registerReviewRuleFunctions(FunctionTable &table);

namespace rules {

// A preview looks at this many of the newest transactions ("capped" beyond), reads at most this
// many of their matches in full ("incomplete" when it stops there) and shows this many of them.
constexpr int kPreviewRows = 5000;
constexpr int kPreviewMatches = 2000;
constexpr int kPreviewSamples = 20;

// The cents of an amount typed as an amount rule's value, read as the app reads it: every "$",
// ",", "(", ")" and blank dropped, then one leading "-"; what is left must be digits with at most
// two decimals, above 0 and at most a trillion. None for anything else.
std::optional<qint64> amountCents(const QString &typed);

// The household's saved rules, read once, as they file a row that comes in: the fields the first
// rule that matches it and may file it gives it (its category or type, filed automatically and
// reviewed), none when no rule files it.
class NewRowRules
{
public:
    NewRowRules(const LocalDocumentStore &db, const QString &household);
    ~NewRowRules();
    NewRowRules(const NewRowRules &) = delete;
    NewRowRules &operator=(const NewRowRules &) = delete;

    std::optional<QJsonObject> fieldsFor(const QJsonObject &row) const;

private:
    struct Checked;
    std::unique_ptr<Checked> m_checked;
};

} // namespace rules

} // namespace fenlark::localbackend
