/*
 * Holds the rule form, its live preview, the run of the last save and the list of saved rules for
 * the rules page. The form's setters change m_form and go through formEdited, which restarts the
 * delayed preview query when the preview key has changed and relabels the sample rows. Answers
 * land in m_previewState, from which the preview's texts are worked out on each read. An accepted
 * save empties the form and hands a running run to RefileRunWatcher, while the facade's change
 * signals rebuild the list of rules.
 */
#include "features/inbox/ruleseditor/page/InboxRulesModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/records/QtText.h"
#include "features/inbox/records/CreateRuleResult.h"
#include "features/inbox/store/InboxCalls.h"
#include "features/inbox/store/RefileRunWatcher.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "platform/core/Clock.h"
#include "shell/PageSubScreen.h"
#include "platform/realtime/QtTimerSource.h"
#include "shell/SettingsToaster.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace fenlark::inbox {

namespace {

using listmodel::field;

struct ModelTr
{
    Q_DECLARE_TR_FUNCTIONS(InboxRulesView)
};

// Said for a failed call the backend gave no sentence for.
QString rulesFallback()
{
    return ModelTr::tr("Please try again.");
}

QVariantList segmentOptionList(const std::vector<SegmentOption> &options)
{
    QVariantList list;
    for (const auto &option : options)
        list.push_back(QVariantMap{{QStringLiteral("value"), option.value}, {QStringLiteral("label"), option.label}});
    return list;
}

// The role names are what a view asks for, so a renamed role needs the same change there. The
// label is one struct in the row but is handed out in pieces, so the struck and target texts can
// be drawn apart.
listmodel::KeyedList<RuleSampleRow>::Roles sampleRoles()
{
    using R = RuleSampleRow;
    return {
        {"sampleId", field<&R::id>},
        {"name", field<&R::name>},
        {"dayText", field<&R::dayText>},
        {"labelText", [](const R &r) { return QVariant(r.label.text); }},
        {"isMove", [](const R &r) { return QVariant(r.label.isMove()); }},
        {"struckText", [](const R &r) { return QVariant(r.label.struck); }},
        {"targetText", [](const R &r) { return QVariant(r.label.target); }},
        {"amountText", field<&R::amountText>},
        {"isMoneyIn", field<&R::isMoneyIn>},
        {"showsDivider", field<&R::showsDivider>},
    };
}

listmodel::KeyedList<RuleListRow>::Roles ruleRoles()
{
    using R = RuleListRow;
    return {
        {"ruleId", field<&R::id>},
        {"startsGroup", field<&R::startsGroup>},
        {"groupTitle", field<&R::groupTitle>},
        {"groupNote", field<&R::groupNote>},
        {"icon", field<&R::icon>},
        {"positionText", field<&R::positionText>},
        {"valueText", field<&R::valueText>},
        {"actionLabel", field<&R::actionLabel>},
        {"metaLine", field<&R::metaLine>},
        {"deleteLabel", field<&R::deleteLabel>},
        {"isDeleting", field<&R::isDeleting>},
        {"showsDivider", field<&R::showsDivider>},
    };
}

} // namespace

// The facade, the toaster and the sub-screen may be null, and each use checks for that. Without a
// facade the lists stay empty, and previews, saves and deletions do nothing. Absent timers and
// clock are replaced by the Qt timers and the system clock, so m_timers and m_today can be used
// unchecked.
InboxRulesModel::InboxRulesModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_facade(dependencies.facade)
    , m_writes(dependencies.facade, std::move(dependencies.writes))
    , m_toaster(dependencies.toaster)
    , m_subScreen(dependencies.subScreen)
    , m_timers(dependencies.timers ? std::move(dependencies.timers) : std::make_shared<realtime::QtTimerSource>())
    , m_today(dependencies.today ? std::move(dependencies.today) : [] { return platform::systemClock()->today(); })
    , m_savedRun(new RefileRunWatcher(this))
    , m_samples(sampleRoles())
    , m_rules(ruleRoles())
{
    connect(m_savedRun, &RefileRunWatcher::runChanged, this, &InboxRulesModel::savedRunChanged);
    if (m_facade) {
        // The form stores only a category id, so a change to the categories can alter what it
        // stands for. It is therefore treated as an edit, which may start a new preview.
        connect(m_facade, &backend::AppDataSets::categoriesChanged, this, [this] {
            formEdited();
            Q_EMIT formChanged();
        });
        connect(m_facade, &backend::AppDataSets::reviewRulesChanged, this, &InboxRulesModel::rebuildRules);
        // The rows' meta line is built from the accounts as well, so an account change has to
        // rebuild the rules too.
        connect(m_facade, &backend::AppDataSets::accountsChanged, this, &InboxRulesModel::rebuildRules);
    }
    rebuildRules();
}

InboxRulesModel::~InboxRulesModel() = default;

const std::vector<records::BudgetCategory> &InboxRulesModel::categories() const
{
    // Static, because the function returns a reference and needs an empty list that outlives the
    // call when there is no facade.
    static const std::vector<records::BudgetCategory> none;
    return m_facade ? m_facade->categories() : none;
}

std::optional<records::BudgetCategory> InboxRulesModel::chosen() const
{
    // Looked up from the form's id on each call and not stored, so the answer follows the facade's
    // current categories.
    return selectedCategory(m_form, categories());
}

QString InboxRulesModel::matchType() const
{
    return QString::fromStdString(m_form.matchType);
}

QString InboxRulesModel::action() const
{
    return QString::fromStdString(m_form.action);
}

void InboxRulesModel::setMatchType(const QString &matchType)
{
    const std::string type = matchType.toStdString();
    // An unknown type leaves the form untouched and sends no signal.
    if (type != "merchant" && type != "keyword" && type != "amount")
        return;
    m_form.matchType = type;
    // The value is emptied on every set; emptying a value is an edit like any other.
    setMatchValue(QString());
    // setMatchValue returns early when the value was empty already, so the change of type has to
    // be announced here as well. When it did run, this second pass finds the same key and
    // schedules nothing. After a save the value is empty, so changing the type alone keeps the
    // line about the saved run.
    formEdited();
    Q_EMIT formChanged();
}

void InboxRulesModel::setMatchValue(const QString &value)
{
    if (value == m_form.matchValue)
        return;
    m_form.matchValue = value;
    // A new value starts the next rule, so the line about the last saved run goes.
    // createRuleAnswered clears the value directly, without this setter, to keep that line.
    forgetSavedRun();
    formEdited();
    Q_EMIT formChanged();
}

void InboxRulesModel::setAction(const QString &action)
{
    const std::string value = action.toStdString();
    if (value != "category" && value != "transfer" && value != "refund")
        return;
    m_form.action = value;
    // The category picked under the old action may not carry over, so categoryIdAfterAction
    // decides what the form holds under the new one. This has to come before formEdited, which
    // derives the preview key from both.
    m_form.categoryId = categoryIdAfterAction(value, m_form.categoryId, categories());
    formEdited();
    Q_EMIT formChanged();
}

void InboxRulesModel::setApplyToHistory(bool on)
{
    if (on == m_form.applyToHistory)
        return;
    m_form.applyToHistory = on;
    // Needed even if the preview key stays the same: the sample labels depend on this switch, and
    // formEdited rebuilds them.
    formEdited();
    Q_EMIT formChanged();
}

void InboxRulesModel::selectCategory(const QString &categoryId)
{
    m_form.categoryId = categoryId.toStdString();
    formEdited();
    Q_EMIT formChanged();
}

QVariantList InboxRulesModel::matchTypeOptions() const
{
    // The inbox:: prefix is needed here and in canSave, previewKey and the rules header, because
    // the member of the same name hides the free function.
    return segmentOptionList(inbox::matchTypeOptions());
}

QVariantList InboxRulesModel::actionOptions() const
{
    return segmentOptionList(inbox::actionOptions());
}

QString InboxRulesModel::fieldLabel() const
{
    return matchTypeTexts(m_form.matchType).fieldLabel;
}

QString InboxRulesModel::fieldHelp() const
{
    return matchTypeTexts(m_form.matchType).help;
}

QString InboxRulesModel::fieldPlaceholder() const
{
    return matchTypeTexts(m_form.matchType).placeholder;
}

QString InboxRulesModel::actionHelp() const
{
    return actionHelpText(m_form.action);
}

bool InboxRulesModel::hasCategory() const
{
    return chosen().has_value();
}

QString InboxRulesModel::categoryName() const
{
    const auto category = chosen();
    return category ? records::qstr(category->name.view()) : QString();
}

QString InboxRulesModel::categoryIcon() const
{
    const auto category = chosen();
    return category && category->icon ? records::qstr(category->icon->view()) : QString();
}

QString InboxRulesModel::categoryColor() const
{
    const auto category = chosen();
    return category && category->color ? records::qstr(category->color->view()) : QString();
}

QString InboxRulesModel::categoryPlaceholder() const
{
    return m_form.action == "refund" ? ModelTr::tr("Choose the spending it nets against") : ModelTr::tr("Choose a category");
}

QString InboxRulesModel::categoryAccessibleName() const
{
    const auto category = chosen();
    // With nothing chosen the spoken name is the same prompt the field shows, so it changes with
    // the action too.
    if (!category)
        return categoryPlaceholder();
    const QString name = records::qstr(category->name.view());
    return m_form.action == "refund" ? ModelTr::tr("Nets against: %1").arg(name) : ModelTr::tr("Category: %1").arg(name);
}

QString InboxRulesModel::applyStateText() const
{
    return m_form.applyToHistory
               ? ModelTr::tr("Confirmed matches change too, except in sealed months. Deleting the rule doesn’t change them back.")
               : ModelTr::tr("Off: only transactions nobody has confirmed are changed. Confirmed ones stay as they are.");
}

bool InboxRulesModel::canSave() const
{
    // The saving flag is passed along with the form, so the answer takes a save under way into
    // account.
    return inbox::canSave(m_form, categories(), m_isSaving);
}

std::optional<PreviewKey> InboxRulesModel::previewKey() const
{
    return inbox::previewKey(m_form, categories());
}

void InboxRulesModel::formEdited()
{
    const auto key = previewKey();
    // Only a changed key restarts the wait. An edit that leaves the key equal lets a wait or
    // request under way carry on, and just relabels the samples from the data at hand.
    if (key != m_taskKey) {
        m_taskKey = key;
        schedulePreview();
    }
    // The rows are replaced before the signal goes out, because moreLine counts them when it is
    // read.
    updateSamples();
    Q_EMIT previewChanged();
}

void InboxRulesModel::schedulePreview()
{
    // A new key cancels the wait and the request of the old one; the generation retires
    // whatever of theirs still arrives.
    const std::uint64_t generation = ++m_previewGeneration;
    m_previewWait.reset();
    m_previewQuery = {};
    // Without a key nothing is asked. The old m_previewState stays, and previewCase, which is
    // given the absent key as well, decides what shows.
    if (!m_taskKey)
        return;
    // The callback takes its own copy of the key, since m_taskKey may have moved on by the time it
    // runs. If the wait of generation 4 still fires after an edit has made it 5, it finds the
    // numbers unequal and does nothing.
    m_previewWait = m_timers->start(kPreviewDelay, [this, generation, key = *m_taskKey] {
        if (generation == m_previewGeneration)
            runPreview(generation, key);
    });
}

void InboxRulesModel::runPreview(std::uint64_t generation, PreviewKey key)
{
    if (!m_facade)
        return;
    m_previewQuery = m_facade->oneShotQuery<RulePreview>(kPreviewQuery, previewArgs(key))
                         .subscribe(
                             [this, generation, key](RulePreview preview) {
                                 // An answer to an earlier key is dropped, so it cannot replace
                                 // the preview of what the form says now.
                                 if (generation != m_previewGeneration)
                                     return;
                                 // The key is stored with the answer so that it can be compared
                                 // with the form's present key. Replacing the whole state also
                                 // clears an earlier error.
                                 m_previewState = PreviewState{key, std::move(preview), std::nullopt};
                                 updateSamples();
                                 Q_EMIT previewChanged();
                             },
                             [this, generation, key](rx::Completion<backend::OneShotFailure> completion) {
                                 // An ordinary completion needs no work, because the value handler
                                 // has already stored the preview.
                                 if (!completion.isFailure() || generation != m_previewGeneration)
                                     return;
                                 // The last good data is carried into the failed state, under the
                                 // new key and beside the error, so a failure does not wipe out
                                 // results already there. If there were none, the data stays
                                 // absent.
                                 std::optional<RulePreview> earlier = m_previewState ? m_previewState->data : std::nullopt;
                                 m_previewState = PreviewState{
                                     key, std::move(earlier),
                                     QString::fromStdString(backend::userFacingErrorMessage(completion.error(), rulesFallback().toStdString()))};
                                 updateSamples();
                                 Q_EMIT previewChanged();
                             });
}

InboxRulesModel::PreviewShows InboxRulesModel::previewShows() const
{
    // The cast goes by number, so the enumerators of PreviewShows have to keep the same values as
    // those previewCase returns. Adding or moving one means changing both.
    return PreviewShows(int(previewCase(m_form, previewKey(), m_previewState)));
}

QString InboxRulesModel::previewMessage() const
{
    // The Failure and Empty cases read m_previewState without a check. They rely on previewCase to
    // return Failure only when there is a state, and Empty only when that state holds data.
    switch (previewShows()) {
    case PreviewShows::Prompt:
        return previewPrompt(m_form);
    case PreviewShows::Failure:
        return previewFailureText(m_previewState->error.value_or(QString()));
    case PreviewShows::Checking:
        return ModelTr::tr("Checking your transactions…");
    case PreviewShows::Empty:
        return emptyPreviewTexts(*m_previewState->data).message;
    case PreviewShows::Results:
    case PreviewShows::Nothing:
        break;
    }
    return {};
}

bool InboxRulesModel::resultsDimmed() const
{
    return isPreviewPending(m_form, previewKey(), m_previewState);
}

QString InboxRulesModel::resultsHeader() const
{
    if (!m_previewState || !m_previewState->data)
        return {};
    const auto &data = *m_previewState->data;
    // The count is turned back into a double because rulePreviewMatchesText takes counts as the
    // backend sends them, and makes it whole again itself.
    return rulePreviewMatchesText(double(previewMatchCount(data)), previewHasMore(data));
}

QString InboxRulesModel::moreLine() const
{
    if (!m_previewState || !m_previewState->data)
        return {};
    const auto &data = *m_previewState->data;
    // The number of rows shown comes from m_samples, so updateSamples has to run before
    // previewChanged is sent; formEdited and both preview handlers keep to that order.
    return previewMoreLine(previewMatchCount(data), std::int64_t(m_samples.rows().size()), previewHasMore(data));
}

QString InboxRulesModel::outcomeSentence() const
{
    if (!m_previewState || !m_previewState->data)
        return {};
    return previewOutcomeSentence(*m_previewState->data, m_form, categories());
}

QString InboxRulesModel::limitsNote() const
{
    return m_previewState && m_previewState->data ? previewLimitsNote(*m_previewState->data).text : QString();
}

bool InboxRulesModel::limitsNoteWarns() const
{
    return m_previewState && m_previewState->data && previewLimitsNote(*m_previewState->data).warns;
}

QString InboxRulesModel::merchantWarning() const
{
    return m_previewState && m_previewState->data ? amountRuleWarning(m_form.matchType, *m_previewState->data) : QString();
}

QString InboxRulesModel::emptyTitle() const
{
    return m_previewState && m_previewState->data ? emptyPreviewTexts(*m_previewState->data).title : QString();
}

bool InboxRulesModel::emptyWarns() const
{
    return m_previewState && m_previewState->data && emptyPreviewTexts(*m_previewState->data).warns;
}

void InboxRulesModel::updateSamples()
{
    std::vector<RuleSampleRow> rows;
    if (m_previewState && m_previewState->data) {
        const auto &samples = m_previewState->data->samples;
        // At most three samples are shown, whatever number came: 8 give 3 rows and 2 give 2. With
        // none the loop does not run, so samples[shown - 1] is not reached.
        const std::size_t shown = std::min<std::size_t>(samples.size(), 3);
        const auto target = targetLabel(m_form, categories());
        // Read once, so the rows of one update are all labelled against the same day, even around
        // midnight.
        const QDate today = m_today();
        for (std::size_t i = 0; i < shown; ++i) {
            const auto &sample = samples[i];
            // The id goes in both as a standard string and as a QString. The amount counts as
            // money in from 0.005 up, the same bound as isPositiveAmount.
            rows.push_back(RuleSampleRow{
                sample.id.str(), records::qstr(sample.id.view()), records::qstr(sample.displayName.view()),
                dayLabel(records::qstr(sample.date.view()), today),
                sampleOutcomeLabel(sample, m_form.action, m_form.applyToHistory, target), ui::MoneyText::full(sample.amount),
                sample.amount >= 0.005,
                // The last row shown has none: identity, as the samples name their rows.
                sample.id != samples[shown - 1].id});
        }
    }
    // Without preview data rows is empty here, which clears the samples of an earlier preview.
    m_samples.setRows(std::move(rows));
}

QString InboxRulesModel::savedRunText() const
{
    if (!m_saved)
        return {};
    // The run as the save's answer described it stands in until the watcher has one of its own. A
    // run that was already over at the save is not watched, so its text keeps coming from the
    // initial one.
    return savedRuleRunMessage(m_savedRun->run().value_or(m_saved->initial)).text;
}

ui::PageTone InboxRulesModel::savedRunTone() const
{
    if (!m_saved)
        return ui::PageTone::Muted;
    return savedRunPageTone(savedRuleRunMessage(m_savedRun->run().value_or(m_saved->initial)).tone);
}

void InboxRulesModel::forgetSavedRun()
{
    // With nothing saved and nothing watched there is nothing to forget, so typing does not send
    // savedRunChanged on every key.
    if (!m_saved && m_savedRun->state() == RefileRunWatcher::State::Idle)
        return;
    m_saved.reset();
    m_savedRun->stop();
    Q_EMIT savedRunChanged();
}

void InboxRulesModel::save()
{
    // Checked again here and not left to the button alone, so a call that comes while the form
    // cannot be saved has no effect.
    if (!canSave() || !m_facade)
        return;
    const auto args = saveArgs(m_form, categories());
    // Set before the call goes out, and announced, so that canSave is asked again with the flag
    // on. Both the answer and the failure handler have to clear it, or the form would stay in its
    // saving state.
    m_isSaving = true;
    Q_EMIT formChanged();
    m_saveCall = m_writes.createRule(args)
                     .subscribe([this](CreateRuleResult result) { createRuleAnswered(result); },
                                [this](rx::Completion<realtime::ClientError> completion) {
                                    // A normal end arrives after createRuleAnswered has dealt with
                                    // the result, so only failures go on.
                                    if (!completion.isFailure())
                                        return;
                                    if (m_toaster)
                                        m_toaster->show(ModelTr::tr("Couldn't save the rule"),
                                                        QString::fromStdString(
                                                            backend::userFacingErrorMessage(completion.error(), rulesFallback().toStdString())),
                                                        true);
                                    // The form is left as it was filled in, so the same rule can
                                    // be saved again without retyping.
                                    m_isSaving = false;
                                    Q_EMIT formChanged();
                                });
}

void InboxRulesModel::createRuleAnswered(const CreateRuleResult &result)
{
    // The form is emptied for the next rule without forgetting the run this save started.
    m_form.matchValue.clear();
    // The match type and the action stay as they were; only the value, the category and the switch
    // for confirmed matches are reset.
    m_form.categoryId.clear();
    m_form.applyToHistory = false;
    const RefileRun initial = refileRunOf(result);
    // Set before the watcher starts, because savedRunText and savedRunTone read m_saved first and
    // would say nothing if the watcher reported a change before it was there.
    m_saved = Saved{result.runId.str(), initial};
    // Only a run still under way is watched. Otherwise stop() ends the watch on an earlier save's
    // run, which would else go on supplying the text for this one.
    if (initial.isRunning() && m_facade)
        m_savedRun->watch(result.runId.str(), m_facade);
    else
        m_savedRun->stop();
    if (m_toaster)
        m_toaster->show(ModelTr::tr("Rule saved"), savedRuleToastText(initial, result.done), false);
    m_isSaving = false;
    // Comes after the form is emptied, so the preview key is worked out from the empty value and a
    // preview still on its way for the saved rule is retired if the key changed.
    formEdited();
    Q_EMIT formChanged();
    Q_EMIT savedRunChanged();
}

QString InboxRulesModel::rulesHeader() const
{
    return rulesHeaderText(m_facade ? m_facade->reviewRules().size() : 0);
}

QString InboxRulesModel::rulesHeaderAccessibleName() const
{
    return inbox::rulesHeaderAccessibleName(m_facade ? m_facade->reviewRules().size() : 0);
}

void InboxRulesModel::rebuildRules()
{
    std::vector<RuleListRow> rows;
    if (m_facade) {
        // The groups hold copies of the rules, already sorted, so the rows below can follow their
        // order as it is.
        const auto groups = groupRulesByMatchType(m_facade->reviewRules());
        const auto &accounts = m_facade->accounts();
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto &group = groups[g];
            for (std::size_t i = 0; i < group.rules.size(); ++i) {
                const auto &rule = group.rules[i];
                // The view points into the rule's own text, which lives in groups until the rows
                // are built.
                const std::optional<std::string_view> action =
                    rule.action ? std::optional<std::string_view>(rule.action->view()) : std::nullopt;
                // Only keyword rows carry a position, counted from 1 within their group. The first
                // row of a group starts it and the last has no divider, so a group of one rule has
                // a title and no line below. The mark for a deletion under way is compared by id
                // on each rebuild, so it survives a change of the list.
                rows.push_back(RuleListRow{
                    rule.id.str(), records::qstr(rule.id.view()), i == 0, ruleGroupTitle(group.matchType),
                    ruleGroupOrderNote(group.matchType, g), ruleGroupIcon(group.matchType),
                    group.matchType == "keyword" ? QString::number(i + 1) : QString(), ruleValueText(rule),
                    ruleActionLabel(action, records::qstr(rule.category.name.view())), ruleMetaLine(rule, accounts),
                    deleteRuleLabel(rule), m_deletingRuleId && *m_deletingRuleId == rule.id.view(),
                    rule.id != group.rules.back().id});
            }
        }
    }
    m_rules.setRows(std::move(rows));
    Q_EMIT rulesChanged();
}

void InboxRulesModel::deleteRule(const QString &ruleId)
{
    if (!m_facade)
        return;
    dropFinishedDeletions();
    const std::string id = ruleId.toStdString();
    const auto &all = m_facade->reviewRules();
    // The id comes from a row, and the facade's list may have changed since; a rule no longer
    // there ends the call before anything is marked.
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto &r) { return r.id == id; });
    if (found == all.end())
        return;
    // Copied, because the facade's list can change before the backend answers and the toast still
    // has to describe the rule.
    const records::ReviewRule rule = *found;
    // There is one mark for all deletions, so starting a second one moves it to the newer rule
    // while the first call goes on.
    m_deletingRuleId = id;
    rebuildRules();
    // Each deletion has a token of its own, so several calls can be in flight without one
    // subscription replacing another.
    const std::uint64_t token = m_nextDeletion++;
    // Runs inside the call's own callback, so it only notes the token as finished. The
    // subscription itself stays in m_deletions until the next deletion begins.
    const auto ended = [this, token] {
        // Whichever deletion ends first clears the mark.
        m_deletingRuleId.reset();
        m_finishedDeletions.push_back(token);
        rebuildRules();
    };
    m_deletions[token] = InboxCalls(*m_facade, m_writes.gate()).deleteReviewRule(id).subscribe(
        [this, rule, ended](const std::string &) {
            if (m_toaster)
                m_toaster->show(ModelTr::tr("Rule deleted"), deletedRuleToastText(rule), false);
            ended();
        },
        [this, ended](rx::Completion<realtime::ClientError> completion) {
            if (!completion.isFailure())
                return;
            if (m_toaster)
                m_toaster->show(ModelTr::tr("Couldn't delete the rule"),
                                QString::fromStdString(backend::userFacingErrorMessage(completion.error(), rulesFallback().toStdString())), true);
            ended();
        });
}

void InboxRulesModel::dropFinishedDeletions()
{
    // Outside the calls' own callbacks, so no subscription is torn down while it delivers.
    for (const auto token : m_finishedDeletions)
        m_deletions.erase(token);
    m_finishedDeletions.clear();
}

transactions::CategoryPickerModel *InboxRulesModel::makePicker()
{
    // The earlier picker is removed through the event loop and not at once, so it is not destroyed
    // in the middle of a signal it may be sending.
    if (m_picker)
        m_picker->deleteLater();
    const auto category = chosen();
    transactions::CategoryPickerModel::Options options;
    options.width = 288;
    options.selectedId = category ? records::qstr(category->id.view()) : QString();
    options.offersNewCategory = false;
    static const std::vector<records::BudgetCategoryGroup> noGroups;
    // The picker gets the categories that suit the current action, as they are now; it is built
    // afresh on each call and so does not follow later changes. This model is its parent, so a
    // picker still there goes when the model does.
    m_picker = new transactions::CategoryPickerModel(
        transactions::CategoryPickerGroup::build(pickableCategories(categories(), m_form.action),
                                                 m_facade ? m_facade->categoryGroups() : noGroups),
        options, this);
    // A pick lands in the form like any other edit, which also brings the preview and the samples
    // up to date.
    connect(m_picker, &transactions::CategoryPickerModel::categorySelected, this, &InboxRulesModel::selectCategory);
    return m_picker;
}

void InboxRulesModel::back()
{
    if (m_subScreen)
        m_subScreen->close();
}

void InboxRulesModel::setWindowWidth(double width)
{
    // Written as a negated comparison so that a width that is not a number is refused along with
    // zero and negative ones. The last usable width then stays in force.
    if (width == m_windowWidth || !(width > 0))
        return;
    m_windowWidth = width;
    Q_EMIT layoutChanged();
}

} // namespace fenlark::inbox
