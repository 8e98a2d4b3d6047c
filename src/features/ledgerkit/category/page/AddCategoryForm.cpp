/*
 * Holds the state of the new-category form and sends it as a draft. Each setter ignores an
 * unchanged value and signals a real change. A new type or a new list of groups rebuilds the
 * offered groups, then moves the selection to one that is offered, and name and group together
 * decide whether saving is possible. save passes the draft to the injected addCategory, and its
 * callbacks end the saving state with either the saved signal or an error message.
 */
#include "features/ledgerkit/category/page/AddCategoryForm.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/QtText.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>

#include <algorithm>

namespace fenlark::transactionforms {

namespace {

using records::qstr;

// Lets the draft tell "not chosen" from a value: an empty text becomes no value at all.
std::optional<std::string> unlessEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<std::string>(text.toStdString());
}

} // namespace

AddCategoryForm::AddCategoryForm(Dependencies dependencies, QString name, std::optional<Type> lockedType, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_name(std::move(name))
    , m_type(lockedType.value_or(Type::Expense))
    , m_isTypeLocked(lockedType.has_value())
{
    updateCanSave();
}

AddCategoryForm::~AddCategoryForm() = default;

QString AddCategoryForm::labelOf(Type type)
{
    return type == Type::Income ? QCoreApplication::translate("AddCategoryForm", "Income")
                                : QCoreApplication::translate("AddCategoryForm", "Expense");
}

std::vector<records::BudgetCategoryGroup> AddCategoryForm::compatibleGroups(const std::vector<records::BudgetCategoryGroup> &groups,
                                                                            Type type)
{
    // Compared with the type's English label, as the backend stores group types.
    const std::string_view label = type == Type::Income ? "Income" : "Expense";
    std::vector<records::BudgetCategoryGroup> kept;
    for (const records::BudgetCategoryGroup &group : groups)
        if (group.isOfferedFor(label))
            kept.push_back(group);
    return records::BudgetCategoryGroup::sortedForDisplay(std::move(kept));
}

void AddCategoryForm::setGroups(std::vector<records::BudgetCategoryGroup> groups)
{
    m_allGroups = std::move(groups);
    // The offered list must be rebuilt before the selection is checked, because
    // ensureValidGroupSelection searches m_offered.
    m_offered = compatibleGroups(m_allGroups, m_type);
    Q_EMIT groupsChanged();
    ensureValidGroupSelection();
    // The chosen group's name may have changed under the same id.
    Q_EMIT selectedGroupIdChanged();
}

void AddCategoryForm::setName(const QString &name)
{
    if (name == m_name)
        return;
    // Kept as typed, spaces included; trimming happens in canSave and draft, so the text doesn't
    // change under the person typing.
    m_name = name;
    Q_EMIT nameChanged();
    updateCanSave();
}

QString AddCategoryForm::type() const
{
    return m_type == Type::Income ? QStringLiteral("income") : QStringLiteral("expense");
}

void AddCategoryForm::setType(const QString &type)
{
    // Any text other than "income" maps to Expense here, so the guard below also tests the text
    // itself: "foo" on an income form is ignored instead of switching it to expense.
    const Type next = type == QStringLiteral("income") ? Type::Income : Type::Expense;
    if (m_isTypeLocked || next == m_type || (type != QStringLiteral("income") && type != QStringLiteral("expense")))
        return;
    m_type = next;
    Q_EMIT typeChanged();
    // Filtered again from the full list, not from the groups offered so far, so switching back to
    // the earlier type brings its groups back.
    m_offered = compatibleGroups(m_allGroups, m_type);
    Q_EMIT groupsChanged();
    ensureValidGroupSelection();
}

QVariantList AddCategoryForm::typeOptions()
{
    return {QVariantMap{{QStringLiteral("value"), QStringLiteral("expense")}, {QStringLiteral("label"), labelOf(Type::Expense)}},
            QVariantMap{{QStringLiteral("value"), QStringLiteral("income")}, {QStringLiteral("label"), labelOf(Type::Income)}}};
}

QVariantList AddCategoryForm::groupList() const
{
    QVariantList list;
    for (const records::BudgetCategoryGroup &group : m_offered)
        list.append(QVariantMap{{QStringLiteral("value"), qstr(group.id)}, {QStringLiteral("label"), qstr(group.name)}});
    return list;
}

void AddCategoryForm::setSelectedGroupId(const QString &id)
{
    if (id == m_selectedGroupId)
        return;
    m_selectedGroupId = id;
    Q_EMIT selectedGroupIdChanged();
    updateCanSave();
}

QString AddCategoryForm::groupLabel() const
{
    const std::string id = m_selectedGroupId.toStdString();
    // Searches only the offered groups, so an empty or unoffered id falls through to the
    // placeholder.
    for (const records::BudgetCategoryGroup &group : m_offered)
        if (group.id.view() == id)
            return qstr(group.name);
    return QCoreApplication::translate("AddCategoryForm", "Select group");
}

void AddCategoryForm::setSelectedColor(const QString &color)
{
    if (color == m_selectedColor)
        return;
    m_selectedColor = color;
    Q_EMIT selectedColorChanged();
}

void AddCategoryForm::setSelectedIcon(const QString &icon)
{
    if (icon == m_selectedIcon)
        return;
    m_selectedIcon = icon;
    Q_EMIT selectedIconChanged();
}

bool AddCategoryForm::canSave() const
{
    // A name of spaces alone doesn't count. The group only has to be non-empty here; that it is an
    // offered one is ensured when the type or the groups change.
    return !m_name.trimmed().isEmpty() && !m_selectedGroupId.isEmpty();
}

CategoryDraft AddCategoryForm::draft() const
{
    // The English label is what the backend stores as the type.
    return {m_name.trimmed().toStdString(), m_type == Type::Income ? "Income" : "Expense", unlessEmpty(m_selectedGroupId),
            unlessEmpty(m_selectedColor), unlessEmpty(m_selectedIcon)};
}

void AddCategoryForm::save()
{
    // canSave is tested again because save can be invoked directly, and an empty addCategory
    // function would throw if called.
    if (m_isSaving || !canSave() || !m_dependencies.addCategory)
        return;
    setSaving(true);
    setErrorMessage(QString());
    // Each save gets its own number, and both callbacks compare it with the current one. If save 1
    // still reports after save 2 has begun, 1 differs from 2 and the late result is dropped.
    const std::uint64_t generation = ++m_saveGeneration;
    QPointer<AddCategoryForm> self(this);
    m_save = m_dependencies.addCategory(draft()).subscribe(
        [self, generation](std::string id) {
            if (!self || generation != self->m_saveGeneration)
                return;
            // Saving ends before the signal goes out, so a listener of saved finds the form idle
            // and may call cancel or save.
            self->setSaving(false);
            Q_EMIT self->saved(QString::fromStdString(id));
        },
        [self, generation](rx::Completion<realtime::ClientError> completion) {
            // A successful completion needs no work, as the value callback has already ended the
            // save.
            if (!self || generation != self->m_saveGeneration || !completion.isFailure())
                return;
            // Internal server texts stay out of the form.
            self->setErrorMessage(QString::fromStdString(backend::userFacingErrorMessage(
                completion.error(), QCoreApplication::translate("AddCategoryForm", "Try again.").toStdString())));
            self->setSaving(false);
        });
}

void AddCategoryForm::cancel()
{
    // A running save cannot be cancelled from the form; the call is ignored until a result
    // arrives.
    if (m_isSaving)
        return;
    Q_EMIT cancelled();
}

void AddCategoryForm::ensureValidGroupSelection()
{
    const std::string id = m_selectedGroupId.toStdString();
    const bool valid = std::any_of(m_offered.begin(), m_offered.end(), [&id](const auto &group) { return group.id.view() == id; });
    // Falls back to the first group in display order: with A and B offered and C selected, A is
    // taken. With none offered the id becomes empty, and the setter then turns canSave off.
    if (!valid)
        setSelectedGroupId(m_offered.empty() ? QString() : qstr(m_offered.front().id));
}

void AddCategoryForm::setSaving(bool saving)
{
    if (saving == m_isSaving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}

void AddCategoryForm::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

void AddCategoryForm::updateCanSave()
{
    // canSave computes its answer afresh on each read; m_canSave only remembers the last one
    // announced, so typing more letters into a valid name sends no further canSaveChanged.
    const bool next = canSave();
    if (next == m_canSave)
        return;
    m_canSave = next;
    Q_EMIT canSaveChanged();
}

} // namespace fenlark::transactionforms
