/*
 * Builds the tags model for a category and connects it to live data. An adapter answers the
 * model's questions from the session and the household access and turns publisher-style calls into
 * a single callback. Changes to the tags or the access then reach the model through
 * servicesChanged, which reads everything afresh.
 */
#include "features/settings/tags/page/TagsCategoryPages.h"

#include "backend/facade/BackendSession.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/settings/tags/page/TagsCategoryModel.h"
#include "features/settings/tags/page/TagsCategoryServices.h"
#include "features/settings/tags/store/TagListWrites.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SessionPageStores.h"

#include <QPointer>

namespace fenlark::settings {

namespace {

// The category's services over the facade and the household's access.
class TagsWiring : public QObject, public TagsCategoryServices
{
public:
    TagsWiring(backend::BackendSession *facade, household::HouseholdAccess *access)
        : m_facade(facade)
        , m_access(access)
    {
    }

    // The return type is a reference, so an empty member vector stands in once the session is
    // gone.
    const std::vector<records::BudgetTag> &tags() const override { return m_facade ? m_facade->tags() : m_none; }
    bool canEdit() const override { return m_facade && household::HouseholdAccess::allowsWrites(m_access); }

    rx::Cancellable createTag(const QString &name, const QString &color, Done done) override
    {
        if (!m_facade)
            return {};
        return watch(writes().createTag(name.toStdString(), color.toStdString()), std::move(done));
    }
    rx::Cancellable updateTag(const QString &tagId, const QString &name, const QString &color, Done done) override
    {
        if (!m_facade)
            return {};
        return watch(writes().updateTag(tagId.toStdString(), name.toStdString(), color.toStdString()),
                     std::move(done));
    }
    rx::Cancellable deleteTag(const QString &tagId, Done done) override
    {
        if (!m_facade)
            return {};
        return watch(writes().deleteTag(tagId.toStdString()), std::move(done));
    }

private:
    TagListWrites writes() const { return TagListWrites(m_facade.data(), household::HouseholdWrites(m_access.data())); }

    // Reports success when the value arrives, dropping the value itself, so a successful
    // completion adds nothing. Both handlers share one Done, and with it any state it captured.
    // The error pointer refers into the completion, so a receiver must use it during the call and
    // not keep it.
    template<class T>
    static rx::Cancellable watch(rx::Publisher<T, realtime::ClientError> call, Done done)
    {
        auto shared = std::make_shared<Done>(std::move(done));
        return call.subscribe([shared](T) { (*shared)(nullptr); },
                              [shared](const rx::Completion<realtime::ClientError> &completion) {
                                  if (completion.isFailure())
                                      (*shared)(&completion.error());
                              });
    }

    // QPointer turns null when its object is destroyed, so the checks above also cover a session
    // that ends before the model.
    QPointer<backend::BackendSession> m_facade;
    QPointer<household::HouseholdAccess> m_access;
    std::vector<records::BudgetTag> m_none;
};

} // namespace

TagsCategoryModel *TagsCategoryPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores,
                                           shell::SettingsToaster *toaster, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    auto *access = shell->features().provided().get<household::HouseholdAccess>();
    auto *wiring = new TagsWiring(facade, access);
    auto *model = new TagsCategoryModel({wiring, toaster}, owner);
    // The model takes ownership only after construction, since each needs the other. QObject
    // deletes children in its base destructor, after the model's own members are gone, so the
    // services outlive the model's use of them.
    wiring->setParent(model);
    const auto refresh = [model] { model->servicesChanged(); };
    // Without a session the model still works, with no tags and no editing. Passing the model as
    // context ends the connection when it is destroyed.
    if (facade)
        QObject::connect(facade, &backend::AppDataSets::tagsChanged, model, refresh);
    if (access)
        QObject::connect(access, &household::HouseholdAccess::changed, model, refresh);
    return model;
}

} // namespace fenlark::settings
