/*
 * Turns the services' tag list into rows for the settings page and runs its add, edit and delete
 * actions. A write passes the permission check, calls beginWrite and starts the service call; the
 * reply raises a toast if there is a toaster, then calls endWrite. Rows are rebuilt from the
 * services rather than patched, so a new, renamed or removed tag shows once the services list it
 * that way and refreshRows runs. Getters compute from shared state that one signal announces, so
 * code that alters this state has to end in change.
 */
#include "features/settings/tags/page/TagsCategoryModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/QtText.h"
#include "features/settings/tags/page/TagsCategoryServices.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientError.h"
#include "shell/SettingsToaster.h"
#include "ui/controls/SettingsColorPickerLogic.h"

namespace fenlark::settings {

TagsCategoryServices::~TagsCategoryServices() = default;

namespace {

using listmodel::field;

// One listed tag.
struct TagRow
{
    std::string id;
    QString name;
    QString dotColor;
    bool isEditing = false;
    QString editLabel;
    QString deleteLabel;
    QString renameLabel;

    bool operator==(const TagRow &) const = default;
};

QString trimmed(const QString &text)
{
    // QString::trimmed takes spaces and line breaks from both ends.
    return text.trimmed();
}

// Normalises a colour for the row's dot: once parsed, "#3B82F6" comes out as "#3b82f6". Text that
// does not parse gives an empty string, which the view takes as the secondary colour.
QString dotColorOf(const QString &text)
{
    const std::optional<QColor> color = ui::SettingsColorPickerLogic::parseHex(text.trimmed());
    return color ? color->name(QColor::HexRgb) : QString();
}

} // namespace

struct TagsCategoryModel::State
{
    // The role names are what the page's delegates bind to, so renaming one here breaks them
    // without a compile error. Rows are keyed by tag id, which stays the same when a tag is
    // renamed.
    listmodel::KeyedList<TagRow> rows{{{"tagId", field<&TagRow::id>},
                                       {"name", field<&TagRow::name>},
                                       {"dotColor", field<&TagRow::dotColor>},
                                       {"isEditing", field<&TagRow::isEditing>},
                                       {"editLabel", field<&TagRow::editLabel>},
                                       {"deleteLabel", field<&TagRow::deleteLabel>},
                                       {"renameLabel", field<&TagRow::renameLabel>}},
                                      [](const TagRow &r) -> listmodel::ListKey { return r.id; }};
    // Handle of the latest write; starting another write replaces it.
    rx::Cancellable write;
};

TagsCategoryModel::TagsCategoryModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(dependencies)
    , m_state(std::make_unique<State>())
    , m_newColor(QString::fromLatin1(kDefaultColor))
    , m_editingColor(QString::fromLatin1(kDefaultColor))
{
    refreshRows();
}

// Defaulted here because the unique_ptr can only destroy State where that type is complete.
TagsCategoryModel::~TagsCategoryModel() = default;

listmodel::KeyedListModel *TagsCategoryModel::rowsObject() const
{
    return &m_state->rows;
}

void TagsCategoryModel::setLocked(bool locked)
{
    if (locked == m_isLocked)
        return;
    // Locking stops new writes only: a running write still delivers its reply, and an open delete
    // sheet stays open until confirmDelete checks the lock again.
    m_isLocked = locked;
    change();
}

// False without services. As writesAllowed includes this check, the write methods can use the
// services pointer after it without testing for null.
bool TagsCategoryModel::canEdit() const
{
    return m_deps.services && m_deps.services->canEdit();
}

bool TagsCategoryModel::hasTags() const
{
    return !m_state->rows.rows().empty();
}

QString TagsCategoryModel::countText() const
{
    const std::size_t count = m_state->rows.rows().size();
    // Zero gives an empty string rather than "0", while three tags give "3".
    return count ? QString::number(count) : QString();
}

void TagsCategoryModel::setNewName(const QString &name)
{
    // An unchanged value returns before the signal, so a text field bound both ways does not set
    // off another round of updates.
    if (name == m_newName)
        return;
    m_newName = name;
    change();
}

void TagsCategoryModel::setNewColor(const QString &color)
{
    if (color == m_newColor)
        return;
    m_newColor = color;
    change();
}

void TagsCategoryModel::setEditingName(const QString &name)
{
    if (name == m_editingName)
        return;
    m_editingName = name;
    change();
}

void TagsCategoryModel::setEditingColor(const QString &color)
{
    if (color == m_editingColor)
        return;
    m_editingColor = color;
    // The row being edited previews the unsaved colour in its dot, so the rows are rebuilt here.
    // The edited name has no such preview, which is why setEditingName leaves them alone.
    refreshRows();
    change();
}

bool TagsCategoryModel::writesAllowed() const
{
    return !m_isLocked && !m_isSubmitting && canEdit();
}

bool TagsCategoryModel::controlsEnabled() const
{
    return writesAllowed();
}

bool TagsCategoryModel::canAdd() const
{
    return writesAllowed() && !trimmed(m_newName).isEmpty();
}

bool TagsCategoryModel::canSave() const
{
    return writesAllowed() && m_editingId && !trimmed(m_editingName).isEmpty();
}

QString TagsCategoryModel::deleteMessage() const
{
    if (!m_deleting.isShown())
        return {};
    // The name is the one stored when the sheet opened, so the question keeps its wording even if
    // the list changes meanwhile.
    return tr("This removes \"%1\" from every transaction using it.").arg(m_deleting.shown()->name);
}

void TagsCategoryModel::addTag()
{
    if (!canAdd())
        return;
    // The name is sent trimmed, so " Travel " becomes "Travel", while the colour goes out as it
    // was entered.
    const QString name = trimmed(m_newName);
    beginWrite();
    // Copied after beginWrite has raised the counter: going from 0 to 1, this write holds 1, and
    // its reply counts only while m_generation is still 1.
    const std::uint64_t generation = m_generation;
    m_state->write = m_deps.services->createTag(name, m_newColor, [this, generation](const realtime::ClientError *failure) {
        if (generation != m_generation)
            return;
        if (failure) {
            toastFailure(QT_TR_NOOP("Tag not created"), QT_TR_NOOP("Failed to create tag."), *failure);
        } else {
            // The form is emptied only on success, so a refused name stays in the field for
            // another try. The change signal inside endWrite announces the cleared fields.
            m_newName.clear();
            m_newColor = QString::fromLatin1(kDefaultColor);
            if (m_deps.toaster)
                m_deps.toaster->show(tr("Tag created"), tr("The tag is available for transactions."), false);
        }
        endWrite();
    });
}

// Fills the edit form from the services' current tag, replacing any edit in progress without
// saving it. An id that is not in the list leaves everything as it was.
void TagsCategoryModel::startEditing(const QString &tagId)
{
    if (!m_deps.services)
        return;
    for (const records::BudgetTag &tag : m_deps.services->tags()) {
        if (records::qstr(tag.id) != tagId)
            continue;
        m_editingName = records::qstr(tag.name);
        m_editingColor = records::qstr(tag.color);
        m_editingId = tagId;
        refreshRows();
        change();
        return;
    }
}

void TagsCategoryModel::cancelEdit()
{
    // Nothing to reset means no signal. Leftover name or colour text counts as something to reset
    // even when no row is being edited.
    if (!m_editingId && m_editingName.isEmpty() && m_editingColor == QLatin1String(kDefaultColor))
        return;
    m_editingId.reset();
    m_editingName.clear();
    m_editingColor = QString::fromLatin1(kDefaultColor);
    refreshRows();
    change();
}

void TagsCategoryModel::saveEdit()
{
    if (!canSave())
        return;
    const QString id = *m_editingId;
    beginWrite();
    const std::uint64_t generation = m_generation;
    m_state->write = m_deps.services->updateTag(id, trimmed(m_editingName), m_editingColor,
                                                [this, generation](const realtime::ClientError *failure) {
                                                    if (generation != m_generation)
                                                        return;
                                                    if (failure) {
                                                        toastFailure(QT_TR_NOOP("Tag not updated"),
                                                                     QT_TR_NOOP("Failed to update tag."), *failure);
                                                    } else {
                                                        // Leaving edit mode has to come before refreshRows,
                                                        // which reads these fields to decide which row is
                                                        // editing and which colour its dot takes. After a
                                                        // failure the row stays in edit mode with the typed
                                                        // values.
                                                        m_editingId.reset();
                                                        m_editingName.clear();
                                                        m_editingColor = QString::fromLatin1(kDefaultColor);
                                                        refreshRows();
                                                        if (m_deps.toaster)
                                                            m_deps.toaster->show(tr("Tag updated"),
                                                                                 tr("Transactions using this tag have been updated."), false);
                                                    }
                                                    endWrite();
                                                });
}

void TagsCategoryModel::askToDelete(const QString &tagId)
{
    if (!writesAllowed())
        return;
    for (const TagRow &row : m_state->rows.rows()) {
        if (records::qstr(row.id) != tagId)
            continue;
        // Id and name are copied, so the sheet does not depend on the row still being there when
        // it is confirmed.
        m_deleting.open(Deleting{tagId, row.name});
        change();
        return;
    }
}

void TagsCategoryModel::deleteSheetClosed()
{
    if (!m_deleting.close())
        return;
    change();
}

void TagsCategoryModel::confirmDelete()
{
    // The target is taken out before the sheet is closed, and the sheet closes even when the write
    // is then refused, for instance because the page was locked while it was open.
    const std::optional<Deleting> tag = m_deleting.take();
    deleteSheetClosed();
    if (!tag || !writesAllowed())
        return;
    beginWrite();
    const std::uint64_t generation = m_generation;
    m_state->write = m_deps.services->deleteTag(tag->id, [this, generation, id = tag->id](const realtime::ClientError *failure) {
        if (generation != m_generation)
            return;
        if (failure) {
            toastFailure(QT_TR_NOOP("Tag not deleted"), QT_TR_NOOP("Failed to delete tag."), *failure);
        } else {
            // Only an edit of the deleted tag itself is dropped; an edit of another row keeps its
            // text.
            if (m_editingId == id) {
                m_editingId.reset();
                m_editingName.clear();
                m_editingColor = QString::fromLatin1(kDefaultColor);
                refreshRows();
            }
            if (m_deps.toaster)
                m_deps.toaster->show(tr("Tag deleted"), tr("The tag was removed from matching transactions."), false);
        }
        endWrite();
    });
}

void TagsCategoryModel::servicesChanged()
{
    // Rebuilds the rows but leaves the edit fields alone, so a live update does not overwrite what
    // is being typed.
    refreshRows();
    change();
}

void TagsCategoryModel::beginWrite()
{
    ++m_generation;
    // From here writesAllowed is false, so a second click returns early until endWrite.
    m_isSubmitting = true;
    change();
}

void TagsCategoryModel::endWrite()
{
    m_isSubmitting = false;
    change();
}

// Both texts must be literals marked with QT_TR_NOOP, because tr looks them up here at run time.
// The fallback is handed over already translated.
void TagsCategoryModel::toastFailure(const char *title, const char *fallback, const realtime::ClientError &error)
{
    if (!m_deps.toaster)
        return;
    const QString fallbackText = tr(fallback);
    const std::string text = backend::userFacingErrorMessage(error, fallbackText.toStdString());
    m_deps.toaster->show(tr(title), QString::fromStdString(text), true);
}

// Without services the list becomes empty. It emits no changed signal itself, so callers whose
// hasTags or countText may differ afterwards call change.
void TagsCategoryModel::refreshRows()
{
    std::vector<TagRow> rows;
    if (m_deps.services) {
        const std::vector<records::BudgetTag> &tags = m_deps.services->tags();
        rows.reserve(tags.size());
        for (const records::BudgetTag &tag : tags) {
            TagRow row;
            row.id = tag.id;
            row.name = records::qstr(tag.name);
            row.isEditing = m_editingId && *m_editingId == records::qstr(tag.id);
            row.dotColor = dotColorOf(row.isEditing ? m_editingColor : records::qstr(tag.color));
            row.editLabel = tr("Edit %1").arg(row.name);
            row.deleteLabel = tr("Delete %1").arg(row.name);
            row.renameLabel = tr("Rename %1").arg(row.name);
            rows.push_back(std::move(row));
        }
    }
    m_state->rows.setRows(std::move(rows));
}

void TagsCategoryModel::change()
{
    Q_EMIT changed();
}

} // namespace fenlark::settings
