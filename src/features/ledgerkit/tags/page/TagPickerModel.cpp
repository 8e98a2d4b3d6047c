/*
 * Combines a tag list, a search term and the chosen ids into the rows a picker shows, and sends
 * new tags to the backend. A change to the list, the term or the choice leads to refresh, which
 * rebuilds the rows and then emits listChanged, the signal behind the derived create and
 * empty-state properties. Creation is asynchronous, and its callbacks act only while m_generation
 * still holds the number their call was given.
 */
#include "features/ledgerkit/tags/page/TagPickerModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/AppDataSets.h"
#include "features/ledgerkit/tags/rules/TagPickerRules.h"
#include "platform/listmodel/KeyedList.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace fenlark::transactions {

namespace {

using listmodel::field;

// One listed tag.
struct TagRow
{
    std::string id;
    QString name;
    QString dotColor; // "#rrggbb", empty for the secondary colour
    bool isChosen = false;
    bool showsDivider = false;

    bool operator==(const TagRow &) const = default;
};

} // namespace

struct TagPickerModel::State
{
    listmodel::KeyedList<TagRow> rows{
        {{"tagId", field<&TagRow::id>},
         {"name", field<&TagRow::name>},
         {"dotColor", field<&TagRow::dotColor>},
         {"isChosen", field<&TagRow::isChosen>},
         {"showsDivider", field<&TagRow::showsDivider>}},
        [](const TagRow &r) -> listmodel::ListKey { return r.id; }};
    rx::Cancellable call;
    std::vector<records::BudgetTag> ownTags;

    const std::vector<records::BudgetTag> &tags(const backend::AppDataSets *backend) const
    {
        return backend ? backend->tags() : ownTags;
    }
};

TagPickerModel::TagPickerModel(QObject *parent)
    : QObject(parent)
    , m_newTagColorHex(tags::colorPalette().front())
    , m_state(std::make_unique<State>())
{
}

// Defined here because the unique_ptr needs the complete State to delete it, and the header only
// declares that type.
TagPickerModel::~TagPickerModel() = default;

void TagPickerModel::setBackend(backend::AppDataSets *backend)
{
    if (backend == m_backend)
        return;
    // A create call of the former backend no longer concerns this picker.
    ++m_generation;
    m_state->call = {};
    // The callbacks of the dropped call now return before they reach the flag, so it is cleared
    // here; left set, it would make createTag refuse every later request.
    setIsSavingTag(false);
    disconnect(m_tagsConnection);
    m_backend = backend;
    if (backend)
        m_tagsConnection = connect(backend, &backend::AppDataSets::tagsChanged, this, &TagPickerModel::refresh);
    // Runs for a null backend too, which brings the rows back to the form's own list.
    refresh();
}

void TagPickerModel::setTagList(const QVariantList &tags)
{
    if (tags == m_tagList)
        return;
    m_tagList = tags;
    // A key missing from an entry becomes an empty string. The list is stored even while a backend
    // is set, but the rows then still come from the backend.
    m_state->ownTags.clear();
    for (const QVariant &entry : tags) {
        const QVariantMap tag = entry.toMap();
        m_state->ownTags.push_back({tag.value(QStringLiteral("id")).toString().toStdString(),
                                    tag.value(QStringLiteral("name")).toString().toStdString(),
                                    tag.value(QStringLiteral("color")).toString().toStdString()});
    }
    Q_EMIT tagListChanged();
    refresh();
}

QAbstractItemModel *TagPickerModel::tagsModel() const
{
    return &m_state->rows;
}

listmodel::KeyedListModel *TagPickerModel::tagsObject() const
{
    return &m_state->rows;
}

void TagPickerModel::setSearchTerm(const QString &term)
{
    if (term == m_searchTerm)
        return;
    m_searchTerm = term;
    Q_EMIT searchTermChanged();
    refresh();
}

void TagPickerModel::setSelectedTagIds(const QStringList &ids)
{
    // The comparison respects order, so the same ids in another order count as a change.
    if (ids == m_selected)
        return;
    m_selected = ids;
    Q_EMIT selectedTagIdsChanged();
    refresh();
}

QString TagPickerModel::selectionText() const
{
    return QStringLiteral("%1 selected").arg(m_selected.size());
}

bool TagPickerModel::canCreateTag() const
{
    return tags::canCreateTag(m_state->tags(m_backend), m_searchTerm);
}

QString TagPickerModel::createLabel() const
{
    return QStringLiteral("Create \"%1\"").arg(tags::trimmedTerm(m_searchTerm));
}

bool TagPickerModel::showsEmptyState() const
{
    // An offered creation counts as content: a term without matches shows the empty state only
    // when no tag can be created from it.
    return m_state->rows.rows().empty() && !canCreateTag();
}

QString TagPickerModel::emptyTitle() const
{
    return m_state->tags(m_backend).empty() ? tr("No tags yet") : tr("No matching tags");
}

QStringList TagPickerModel::palette()
{
    return tags::colorPalette();
}

void TagPickerModel::toggleTag(const QString &tagId)
{
    QStringList ids = m_selected;
    // removeAll returns how many it removed, so 0 means the tag was not chosen and is appended.
    // The work is done on a copy, so that setSelectedTagIds sees a difference and announces it.
    if (!ids.removeAll(tagId))
        ids.append(tagId);
    setSelectedTagIds(ids);
}

void TagPickerModel::chooseColor(const QString &hex)
{
    if (hex == m_newTagColorHex)
        return;
    m_newTagColorHex = hex;
    Q_EMIT newTagColorHexChanged();
}

void TagPickerModel::createTag()
{
    if (m_isSavingTag || !m_backend || !canCreateTag())
        return;
    const QString name = tags::trimmedTerm(m_searchTerm);
    if (const std::optional<QString> problem = tags::tagNameProblem(name)) {
        setErrorMessage(*problem);
        return;
    }
    const std::uint64_t generation = ++m_generation;
    // Set before subscribing, so that a result delivered during the subscription can clear the
    // flag for good.
    setIsSavingTag(true);
    // Becomes null when the picker is destroyed, which lets a late callback notice; the generation
    // covers a backend changed in the meantime.
    QPointer<TagPickerModel> self(this);
    m_state->call = m_writes.createTag(*m_backend, name.toStdString(), m_newTagColorHex.toStdString())
                        .subscribe(
                            [self, generation](records::BudgetTag tag) {
                                if (!self || self->m_generation != generation)
                                    return;
                                const QString id = QString::fromStdString(tag.id);
                                // The check keeps an id from being listed twice. The saving flag
                                // falls last, so a handler of the signals emitted before it cannot
                                // start another creation.
                                if (!self->m_selected.contains(id))
                                    self->setSelectedTagIds(self->m_selected + QStringList{id});
                                self->setSearchTerm({});
                                self->setErrorMessage({});
                                self->setIsSavingTag(false);
                            },
                            [self, generation](rx::Completion<backend::BackendCalls::ClientError> completion) {
                                // A completion that is no failure changes nothing here. After a
                                // failure the search term stays, so the same name can be sent
                                // again.
                                if (!self || self->m_generation != generation || !completion.isFailure())
                                    return;
                                self->setErrorMessage(QString::fromStdString(
                                    backend::userFacingErrorMessage(completion.error(),
                                                                    QCoreApplication::translate("TagPicker", "The tag could not be created.").toStdString())));
                                self->setIsSavingTag(false);
                            });
}

void TagPickerModel::refresh()
{
    const std::vector<records::BudgetTag> &all = m_state->tags(m_backend);
    const std::vector<std::size_t> kept = tags::filteredTags(all, m_searchTerm);
    std::vector<TagRow> rows;
    rows.reserve(kept.size());
    for (std::size_t n = 0; n < kept.size(); ++n) {
        const records::BudgetTag &tag = all[kept[n]];
        const std::optional<QColor> color = ui::kit::colorFromHex(QString::fromStdString(tag.color));
        // A colour that cannot be read leaves dotColor empty. Each row but the last shows a
        // divider: three rows get true, true, false.
        rows.push_back({tag.id, QString::fromStdString(tag.name), color ? color->name() : QString(),
                        m_selected.contains(QString::fromStdString(tag.id)), n + 1 < kept.size()});
    }
    // The rows go in before the signal, because showsEmptyState reads them when listeners ask
    // again.
    m_state->rows.setRows(std::move(rows));
    Q_EMIT listChanged();
}

void TagPickerModel::setIsSavingTag(bool saving)
{
    if (saving == m_isSavingTag)
        return;
    m_isSavingTag = saving;
    Q_EMIT isSavingTagChanged();
}

void TagPickerModel::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

} // namespace fenlark::transactions
