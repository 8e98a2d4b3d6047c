/*
 * Holds the settings page's categories and subpages in two constant tables and answers lookups
 * from them: by key through a search, by enum value through an index. The tables keep English
 * source texts, and a text is translated when it is asked for, so nothing here stores a language.
 * The navigation groups and the pill strip are built anew at each call from the same per-category
 * item, which keeps their keys, labels and danger marks equal. A new category needs its enum
 * value, its table line at the same position and a place in a navigation group.
 */
#include "SettingsCategories.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <array>

namespace fenlark::settings {

namespace {

// Has to equal the context written in the QT_TRANSLATE_NOOP marks, since translations are filed
// under that name; with another one the lookup would fall back to the English text.
constexpr const char *kContext = "SettingsCategories";

// Each owner fills its category's view here when it lands.
constexpr std::array<SettingsCategoryLine, 7> kCategories{{
    {SettingsCategory::Account, "account", QT_TRANSLATE_NOOP("SettingsCategories", "Account"),
     QT_TRANSLATE_NOOP("SettingsCategories", "Your profile, how you sign in, and account security."),
     "qrc:/qt/qml/Fenlark/Settings/SettingsAccountCategory.qml"},
    {SettingsCategory::Preferences, "preferences", QT_TRANSLATE_NOOP("SettingsCategories", "Preferences"),
     QT_TRANSLATE_NOOP("SettingsCategories", "How Fenlark looks and when it alerts you."),
     "qrc:/qt/qml/Fenlark/Settings/SettingsPreferencesCategory.qml"},
    {SettingsCategory::Household, "household", QT_TRANSLATE_NOOP("SettingsCategories", "Household"),
     QT_TRANSLATE_NOOP("SettingsCategories", "The active budget, the people in it, and household-wide options."),
     "qrc:/qt/qml/Fenlark/Settings/SettingsHouseholdCategory.qml"},
    {SettingsCategory::Data, "data", QT_TRANSLATE_NOOP("SettingsCategories", "Connections & data"),
     QT_TRANSLATE_NOOP("SettingsCategories", "Bank connections, imports and exports, and how your data is protected."),
     "qrc:/qt/qml/Fenlark/Settings/SettingsDataCategory.qml"},
    {SettingsCategory::Tags, "tags", QT_TRANSLATE_NOOP("SettingsCategories", "Transaction tags"),
     QT_TRANSLATE_NOOP("SettingsCategories", "Reusable tags that group transactions across categories."),
     "qrc:/qt/qml/Fenlark/Settings/SettingsTagsCategory.qml"},
    {SettingsCategory::Access, "access", QT_TRANSLATE_NOOP("SettingsCategories", "Access & support"),
     QT_TRANSLATE_NOOP("SettingsCategories", "The user guide, help from the team, what's new, and this build's version."),
     "qrc:/qt/qml/Fenlark/Settings/SettingsAccessCategory.qml"},
    {SettingsCategory::Deletion, "deletion", QT_TRANSLATE_NOOP("SettingsCategories", "Account deletion"),
     QT_TRANSLATE_NOOP("SettingsCategories", "Schedule or cancel permanent removal of your account and financial data."),
     "qrc:/qt/qml/Fenlark/Settings/SettingsDeletionCategory.qml"},
}};

// The lines stand in the order of the SettingsSubpage enum, because settingsSubpageLine uses the
// enum value as the index.
constexpr std::array<SettingsSubpageLine, 3> kSubpages{{
    {SettingsSubpage::Intelligence, "intelligence", QT_TRANSLATE_NOOP("SettingsCategories", "Fenlark Intelligence"),
     QT_TRANSLATE_NOOP("SettingsCategories", "Whether it's on, how it behaves, what it remembers, and your Intelligence data."),
     "qrc:/qt/qml/Fenlark/Settings/SettingsAssistantSubpage.qml"},
    {SettingsSubpage::IntelligenceTurnOn, "intelligenceTurnOn", QT_TRANSLATE_NOOP("SettingsCategories", "Turn on Fenlark Intelligence"),
     QT_TRANSLATE_NOOP("SettingsCategories", "What it does and what it shares, before it starts."),
     "qrc:/qt/qml/Fenlark/Settings/SettingsAssistantTurnOnSubpage.qml"},
    {SettingsSubpage::IntelligenceAbout, "intelligenceAbout", QT_TRANSLATE_NOOP("SettingsCategories", "About Fenlark Intelligence"),
     QT_TRANSLATE_NOOP("SettingsCategories", "What it does, what it won't do, and how it handles your data."),
     "qrc:/qt/qml/Fenlark/Settings/SettingsAssistantAboutSubpage.qml"},
}};

QString categoryText(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

// Builds the map that one navigation or pill entry is drawn from. The key is the untranslated one,
// so it can go back through settingsCategoryOfKey whatever the language.
QVariantMap item(SettingsCategory category)
{
    const SettingsCategoryLine &line = settingsCategoryLine(category);
    return {{QStringLiteral("key"), QString::fromLatin1(line.key)},
            {QStringLiteral("label"), categoryText(line.title)},
            {QStringLiteral("danger"), category == SettingsCategory::Deletion}};
}

} // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it,
// and the references to single lines too.
std::span<const SettingsCategoryLine> settingsCategoryLines()
{
    return kCategories;
}

std::span<const SettingsSubpageLine> settingsSubpageLines()
{
    return kSubpages;
}

// The comparison is exact and case matters: "tags" gives Tags, while "Tags" or an empty text gives
// none.
std::optional<SettingsCategory> settingsCategoryOfKey(QStringView key)
{
    for (const SettingsCategoryLine &line : kCategories)
        if (key == QLatin1String(line.key))
            return line.category;
    return std::nullopt;
}

// The enum value is the index: Household is 2 and finds the third line. Reordering the enum or the
// table alone would hand out another category's texts and view, and the index is not checked
// against the table's size.
const SettingsCategoryLine &settingsCategoryLine(SettingsCategory category)
{
    return kCategories[static_cast<std::size_t>(category)];
}

const SettingsSubpageLine &settingsSubpageLine(SettingsSubpage subpage)
{
    return kSubpages[static_cast<std::size_t>(subpage)];
}

QString settingsCategoryTitle(SettingsCategory category)
{
    return categoryText(settingsCategoryLine(category).title);
}

QString settingsCategoryDescription(SettingsCategory category)
{
    return categoryText(settingsCategoryLine(category).description);
}

QString settingsSubpageTitle(const SettingsSubpageLine &line)
{
    return categoryText(line.title);
}

QString settingsSubpageDescription(const SettingsSubpageLine &line)
{
    return categoryText(line.description);
}

// The grouping is written out by hand, while settingsPillItems follows the table. Both lists show
// the same order as long as the groups, read one after another, name the categories in table
// order.
QVariantList settingsNavGroups()
{
    const auto group = [](const char *key, const QVariant &label, std::initializer_list<SettingsCategory> categories) {
        QVariantList items;
        for (SettingsCategory category : categories)
            items.append(item(category));
        return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("label"), label},
                           {QStringLiteral("items"), items}};
    };
    using C = SettingsCategory;
    // Group labels are not in the tables, so they are marked for translation right here. A group's
    // key is separate from the category keys: "household" names both a group and one category
    // inside it.
    return {group("you", categoryText(QT_TRANSLATE_NOOP("SettingsCategories", "You")), {C::Account, C::Preferences}),
            group("household", categoryText(QT_TRANSLATE_NOOP("SettingsCategories", "Household")), {C::Household, C::Data, C::Tags}),
            group("support", categoryText(QT_TRANSLATE_NOOP("SettingsCategories", "Help")), {C::Access}),
            group("danger", QVariant(), {C::Deletion})};
}

QVariantList settingsPillItems()
{
    QVariantList items;
    for (const SettingsCategoryLine &line : kCategories)
        items.append(item(line.category));
    return items;
}

} // namespace fenlark::settings
