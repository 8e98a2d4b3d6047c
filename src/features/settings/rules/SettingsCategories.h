#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>
#include <QVariantList>

#include <optional>
#include <span>

namespace fenlark::settings {

// The settings page's categories in navigation order: the page's one table of them. Each line
// names the category's key (its raw value in links), its header and its view; a view not built
// yet is empty and the page shows a placeholder in its place.
enum class SettingsCategory { Account, Preferences, Household, Data, Tags, Access, Deletion };

struct SettingsCategoryLine
{
    SettingsCategory category;
    const char *key;
    const char *title;       // translated in the "SettingsCategories" context
    const char *description; // likewise
    const char *view;        // a qrc address, or empty
};

// The deeper pages that replace a category's view under a back link.
enum class SettingsSubpage { Intelligence, IntelligenceTurnOn, IntelligenceAbout };

struct SettingsSubpageLine
{
    SettingsSubpage subpage;
    const char *key; // names the shown content, with the category's key
    const char *title;
    const char *description;
    const char *view;
};

std::span<const SettingsCategoryLine> settingsCategoryLines();
std::span<const SettingsSubpageLine> settingsSubpageLines();

// None for a text that is not one of the seven keys.
std::optional<SettingsCategory> settingsCategoryOfKey(QStringView key);
const SettingsCategoryLine &settingsCategoryLine(SettingsCategory category);
const SettingsSubpageLine &settingsSubpageLine(SettingsSubpage subpage);

QString settingsCategoryTitle(SettingsCategory category);
QString settingsCategoryDescription(SettingsCategory category);
QString settingsSubpageTitle(const SettingsSubpageLine &line);
QString settingsSubpageDescription(const SettingsSubpageLine &line);

// The navigation column's groups: [{key, label, items: [{key, label, danger}]}], the last group
// without a label; and the pill strip's items, the same in the same order.
QVariantList settingsNavGroups();
QVariantList settingsPillItems();

} // namespace fenlark::settings
