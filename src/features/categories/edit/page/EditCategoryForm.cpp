/*
 * Holds the edited values beside the stored category and sends only the differences. setGroups
 * supplies the choices and ensureGroupSelection keeps the chosen group among them; canSave then
 * gates save, which passes update's result to the injected callback. While a save runs the field
 * setters refuse changes, so what the user sees stays what was sent, until the completion unlocks
 * the form and either shows an error or dismisses it.
 */
#include "features/categories/edit/page/EditCategoryForm.h"

#include "backend/calls/BackendErrorText.h"
#include "features/categories/store/CategoryCalls.h"
#include "backend/records/QtText.h"
#include "features/ledgerkit/category/page/AddCategoryForm.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>

namespace fenlark::categories {

namespace {

using records::qstr;

struct FormTr
{
    Q_DECLARE_TR_FUNCTIONS(EditCategoryForm)
};

// A missing icon reads as empty both at the start and in update's comparison, so leaving it alone
// sends nothing.
QString storedIcon(const records::BudgetCategory &category)
{
    return category.icon ? qstr(*category.icon) : QString();
}

} // namespace

// The later initialisers read m_category because the parameter has been moved from. Members
// initialise in declaration order, so m_category must be declared before them.
EditCategoryForm::EditCategoryForm(UpdateCategory updateCategory, records::BudgetCategory category, QObject *parent)
    : QObject(parent)
    , m_updateCategory(std::move(updateCategory))
    , m_category(std::move(category))
    , m_name(qstr(m_category.name))
    , m_selectedGroupId(m_category.categoryGroupId ? qstr(*m_category.categoryGroupId) : QString())
    , m_selectedColor(m_category.color ? qstr(*m_category.color) : QString::fromLatin1(transactionforms::AddCategoryForm::kDefaultColor))
    , m_selectedIcon(storedIcon(m_category))
    , m_isActive(m_category.isActive)
{
    // No groups are offered yet, so an unprotected category's selection is emptied here and
    // canSave stays false until setGroups brings one.
    ensureGroupSelection();
}

EditCategoryForm::~EditCategoryForm() = default;

std::vector<records::BudgetCategoryGroup> EditCategoryForm::compatibleGroups(const std::vector<records::BudgetCategoryGroup> &groups,
                                                                             const std::string &categoryType)
{
    using Type = transactionforms::AddCategoryForm::Type;
    // Lowered so that the match ignores capitals; the fallback below passes the type on as stored.
    const QString type = QString::fromStdString(categoryType).toLower();
    if (type == QLatin1String("expense"))
        return transactionforms::AddCategoryForm::compatibleGroups(groups, Type::Expense);
    if (type == QLatin1String("income"))
        return transactionforms::AddCategoryForm::compatibleGroups(groups, Type::Income);
    // A type the new-category form does not make: the same rule on its own text.
    std::vector<records::BudgetCategoryGroup> kept;
    std::copy_if(groups.begin(), groups.end(), std::back_inserter(kept),
                 [&](const records::BudgetCategoryGroup &group) { return group.isOfferedFor(categoryType); });
    return records::BudgetCategoryGroup::sortedForDisplay(std::move(kept));
}

void EditCategoryForm::setGroups(std::vector<records::BudgetCategoryGroup> groups)
{
    // The full list is kept as well, because currentGroupName must be able to name a group that is
    // not offered for this type.
    m_allGroups = std::move(groups);
    m_offered = compatibleGroups(m_allGroups, m_category.type.str());
    // The list is announced before the selection changes, so a view already has the entry when the
    // new id arrives.
    Q_EMIT groupsChanged();
    ensureGroupSelection();
}

void EditCategoryForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT stateChanged();
}

// The stored group stays chosen whenever it is offered: a selection emptied while the groups
// load must not fall to the first group once they arrive, or a rename would move the category.
void EditCategoryForm::ensureGroupSelection()
{
    // A protected category keeps its stored group as the selection, offered or not.
    if (isProtected())
        return;
    const auto offered = [this](const QString &id) {
        return !id.isEmpty() && std::any_of(m_offered.begin(), m_offered.end(), [&](const records::BudgetCategoryGroup &group) {
                   return group.id.view() == id.toStdString();
               });
    };
    // A choice that survives a reload of the groups is left alone, even when it is not the stored
    // one.
    if (offered(m_selectedGroupId))
        return;
    const QString stored = m_category.categoryGroupId ? qstr(*m_category.categoryGroupId) : QString();
    // With g1 and g2 offered and g2 stored, an empty selection becomes g2. Only when the stored
    // group is not offered does the first one win, and with no groups the selection stays empty.
    QString next;
    if (offered(stored))
        next = stored;
    else if (!m_offered.empty())
        next = qstr(m_offered.front().id);
    if (next == m_selectedGroupId)
        return;
    m_selectedGroupId = next;
    Q_EMIT selectedGroupIdChanged();
    Q_EMIT stateChanged();
}

void EditCategoryForm::setName(const QString &name)
{
    // The equality test also stops a two-way binding from echoing the same value back and forth.
    if (name == m_name || m_isSaving)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    Q_EMIT stateChanged();
}

QString EditCategoryForm::typeText() const
{
    return qstr(m_category.type);
}

bool EditCategoryForm::isProtected() const
{
    // An unset isSystem does not equal true, so it leaves the category unprotected.
    return m_category.isDefault == true || m_category.isSystem == true;
}

QString EditCategoryForm::currentGroupName() const
{
    if (m_category.categoryGroupId) {
        for (const records::BudgetCategoryGroup &group : m_allGroups)
            if (group.id == *m_category.categoryGroupId)
                return qstr(group.name);
    }
    // Also the answer while the groups are still loading or when the stored id is not among them.
    return FormTr::tr("Default group");
}

QVariantList EditCategoryForm::groupList() const
{
    QVariantList list;
    for (const records::BudgetCategoryGroup &group : m_offered)
        list.append(QVariantMap{{QStringLiteral("value"), qstr(group.id)}, {QStringLiteral("label"), qstr(group.name)}});
    return list;
}

void EditCategoryForm::setSelectedGroupId(const QString &id)
{
    if (id == m_selectedGroupId || m_isSaving)
        return;
    m_selectedGroupId = id;
    Q_EMIT selectedGroupIdChanged();
    Q_EMIT stateChanged();
}

void EditCategoryForm::setSelectedColor(const QString &color)
{
    // No stateChanged follows a change here, since canSave does not depend on the colour.
    if (color == m_selectedColor || m_isSaving)
        return;
    m_selectedColor = color;
    Q_EMIT selectedColorChanged();
}

void EditCategoryForm::setSelectedIcon(const QString &icon)
{
    if (icon == m_selectedIcon || m_isSaving)
        return;
    m_selectedIcon = icon;
    Q_EMIT selectedIconChanged();
}

void EditCategoryForm::setActive(bool active)
{
    if (active == m_isActive || m_isSaving)
        return;
    m_isActive = active;
    Q_EMIT isActiveChanged();
}

bool EditCategoryForm::canSave() const
{
    // A protected category needs no group, because update never sends one for it.
    return m_canEdit && !m_isSaving && !m_name.trimmed().isEmpty() && (isProtected() || !m_selectedGroupId.isEmpty());
}

CategoryUpdate EditCategoryForm::update() const
{
    // A field left unset means unchanged; the id is the only one filled in every time.
    CategoryUpdate update;
    update.categoryId = m_category.id.str();
    const QString trimmed = m_name.trimmed();
    if (trimmed != qstr(m_category.name))
        update.name = trimmed.toStdString();
    if (m_isActive != m_category.isActive)
        update.isActive = m_isActive;
    if (!isProtected() && !m_selectedGroupId.isEmpty()
        && (!m_category.categoryGroupId || qstr(*m_category.categoryGroupId) != m_selectedGroupId))
        update.categoryGroupId = m_selectedGroupId.toStdString();
    // Without a stored colour this holds even if the user touched nothing, so the default the form
    // shows is sent with the save.
    if (!m_category.color || qstr(*m_category.color) != m_selectedColor)
        update.color = m_selectedColor.toStdString();
    // Clearing a stored icon sends an empty text, which differs from leaving the field unset.
    if (m_selectedIcon != storedIcon(m_category))
        update.icon = m_selectedIcon.toStdString();
    return update;
}

void EditCategoryForm::setState(bool saving, const QString &error)
{
    m_isSaving = saving;
    m_errorMessage = error;
    Q_EMIT stateChanged();
}

void EditCategoryForm::save()
{
    if (!canSave())
        return;
    const CategoryUpdate sent = update();
    // Locks before the callback is called: a stream that completes at once unlocks the form inside
    // subscribe, and locking afterwards would leave it stuck.
    setState(true, {});
    const QString fallback = FormTr::tr("Try again.");
    if (!m_updateCategory)
        return setState(false, fallback);
    // Numbers each save so that a late completion of an earlier one cannot unlock or dismiss the
    // form during a newer one.
    const std::uint64_t generation = ++m_saveGeneration;
    m_save = m_updateCategory(sent).subscribe(
        [](const std::string &) {},
        [this, generation, fallback](const rx::Completion<realtime::ClientError> &completion) {
            if (generation != m_saveGeneration)
                return;
            // On failure the form stays open with the edits intact, ready for another try.
            if (completion.isFailure())
                return setState(false, qstr(backend::userFacingErrorMessage(completion.error(), fallback.toStdString())));
            // Unlocked before the signal, so whoever handles dismissed finds the form idle.
            setState(false, {});
            Q_EMIT dismissed();
        });
}

void EditCategoryForm::cancel()
{
    // Ignored during a save, so the form is not dismissed before its outcome is known.
    if (!m_isSaving)
        Q_EMIT dismissed();
}

} // namespace fenlark::categories
