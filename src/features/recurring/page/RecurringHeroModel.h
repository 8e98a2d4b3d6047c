#pragma once

#include "features/recurring/rules/RecurringHero.h"
#include "platform/listmodel/KeyedList.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::recurring {

// The hero as the recurring page draws it: the two monthly figures, the legend's entries (a list
// model with the roles kind, shortLabel, amountText and tint), the bar's weights and the counts.
class RecurringHeroModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<RecurringHeroModel, hero::HeroView>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::recurring::hero::HeroView)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *entries READ entries CONSTANT FINAL)

public:
    explicit RecurringHeroModel(QObject *parent = nullptr);

    void setView(hero::HeroView view);

    listmodel::KeyedListModel *entries() { return &m_entries; }
    const listmodel::KeyedList<hero::LegendEntry> &entryModel() const { return m_entries; }

private:
    listmodel::KeyedList<hero::LegendEntry> m_entries;
};

} // namespace fenlark::recurring
