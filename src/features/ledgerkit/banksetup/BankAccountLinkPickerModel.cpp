/*
 * Holds the searchable list of accounts that one incoming bank account can be linked to. New
 * choices, a new selection and a new search text all lead to rebuild, which makes the whole row
 * list afresh. Picking a row only emits chosen; the stored selection changes when the owner calls
 * update.
 */
#include "features/ledgerkit/banksetup/BankAccountLinkPickerModel.h"

#include "features/ledgerkit/banksetup/LinkChoiceTexts.h"
#include "ui/page/KeyedRowsModel.h"

#include <QCoreApplication>

namespace fenlark::bankconnections {

// The role names are matched by position with the values in rebuild, so both have to keep the same
// order.
BankAccountLinkPickerModel::BankAccountLinkPickerModel(setupchoices::Options options, QObject *parent)
    : QObject(parent)
    , m_optionsOfSearch(options)
    , m_options(new ui::KeyedRowsModel({"key", "kind", "icon", "title", "subtitle", "isSelected", "isDisabled", "choice"}, this))
{
}

BankAccountLinkPickerModel::~BankAccountLinkPickerModel() = default;

void BankAccountLinkPickerModel::update(const setupchoices::LinkChoices &choices, const std::string &selection)
{
    m_choices = choices;
    m_selection = selection;
    rebuild();
}

void BankAccountLinkPickerModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT searchChanged();
    rebuild();
}

void BankAccountLinkPickerModel::choose(const QString &choice)
{
    const std::string id = choice.toStdString();
    // Ignores accounts already taken and ids not among the current choices. The create-new id is
    // let through first, as it names no account.
    if (id != setupchoices::kCreateNew && (m_choices.taken.contains(id) || !setupchoices::selectedAccount(m_choices, id)))
        return;
    // The search is cleared before chosen goes out, so a listener that calls update gets the
    // unfiltered list. Emitting comes last because the listener may discard this picker.
    m_search.clear();
    Q_EMIT searchChanged();
    Q_EMIT chosen(choice);
}

void BankAccountLinkPickerModel::rebuild()
{
    const auto kind = [](RowKind k) { return int(k); };
    const QString createNew = QString::fromLatin1(setupchoices::kCreateNew.data(), qsizetype(setupchoices::kCreateNew.size()));
    const auto visible = setupchoices::visibleChoices(m_choices, m_search.toStdString(), m_optionsOfSearch);
    std::vector<ui::KeyedRowsModel::Row> rows;
    if (visible.showsCreate) {
        const auto create = linkchoice::trigger(std::nullopt);
        rows.push_back({QStringLiteral("create"), kind(RowKind::Create), create.icon, create.title, create.subtitle,
                        m_selection == setupchoices::kCreateNew, false, createNew});
    }
    for (const auto &section : visible.sections) {
        rows.push_back({QStringLiteral("header:%1").arg(section.title), kind(RowKind::Header), QString(), section.title,
                        QString(), false, false, QString()});
        for (const auto &account : section.accounts) {
            // Taken accounts stay listed but disabled, with a subtitle giving the reason.
            const bool taken = m_choices.taken.contains(account.accountId);
            const QString id = QString::fromStdString(account.accountId);
            // The section title is part of the key, so an account listed in two sections gets two
            // distinct rows.
            rows.push_back({QStringLiteral("%1:%2").arg(section.title, id), kind(RowKind::Account),
                            linkchoice::accountIcon(account), QString::fromStdString(account.name),
                            taken ? QCoreApplication::translate("BankAccountSetup", "Already linked to another bank account above") : linkchoice::accountLine(account),
                            m_selection == account.accountId, taken, id});
        }
    }
    if (visible.showsNothingFound())
        rows.push_back({QStringLiteral("none"), kind(RowKind::NothingFound), QString(), QCoreApplication::translate("BankAccountSetup", "No accounts found"), QString(),
                        false, false, QString()});
    m_options->setRows(std::move(rows));
}

} // namespace fenlark::bankconnections
