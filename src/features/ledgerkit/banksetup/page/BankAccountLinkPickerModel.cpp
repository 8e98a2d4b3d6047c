/*
 * Turns one bank account's link choices, its current selection and a search text into the flat row
 * list that QML draws. New choices and new search text are stored first, and then all rows are
 * rebuilt from the stored state. Choosing an option changes no selection here: the id is checked,
 * the search is cleared and the owner is told, and the new selection comes back through a later
 * update().
 */
#include "features/ledgerkit/banksetup/page/BankAccountLinkPickerModel.h"

#include "features/ledgerkit/banksetup/rules/LinkChoiceTexts.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"

#include <QCoreApplication>

namespace fenlark::bankconnections {

// One row of the picker: the create option, a section header, an account or the empty note.
struct BankLinkOptionRow
{
    QString key;
    int kind = 0;
    QString icon;
    QString title;
    QString subtitle;
    bool isSelected = false;
    bool isDisabled = false;
    // What choose() gets back for this row. Headers and the empty note leave it empty, since they
    // stand for no account.
    QString choice;

    bool operator==(const BankLinkOptionRow &) const = default;
};

namespace {

listmodel::KeyedList<BankLinkOptionRow>::Roles optionRoles()
{
    using R = BankLinkOptionRow;
    return FENLARK_LIST_ROLES(R, key, kind, icon, title, subtitle, isSelected, isDisabled, choice);
}

} // namespace

// The list starts empty and gets its first rows from update() or a changed search.
BankAccountLinkPickerModel::BankAccountLinkPickerModel(setupchoices::Options options, QObject *parent)
    : QObject(parent)
    , m_optionsOfSearch(options)
    , m_options(new listmodel::KeyedList<BankLinkOptionRow>(optionRoles(), this))
{
}

listmodel::KeyedListModel *BankAccountLinkPickerModel::options() const
{
    return m_options;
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
    // Setting the text it already has emits nothing and rebuilds nothing.
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT searchChanged();
    rebuild();
}

void BankAccountLinkPickerModel::choose(const QString &choice)
{
    const std::string id = choice.toStdString();
    // The create option passes without a lookup because it is not an account in the choices. With
    // "a1" taken, choose("a1") ends here, and so does an id in neither list, whatever the view has
    // drawn as disabled.
    if (id != setupchoices::kCreateNew && (m_choices.taken.contains(id) || !setupchoices::selectedAccount(m_choices, id)))
        return;
    m_search.clear();
    Q_EMIT searchChanged();
    // Emitted last because the owner may close this picker in response.
    Q_EMIT chosen(choice);
}

void BankAccountLinkPickerModel::rebuild()
{
    const auto kind = [](RowKind k) { return int(k); };
    const QString createNew = QString::fromLatin1(setupchoices::kCreateNew.data(), qsizetype(setupchoices::kCreateNew.size()));
    const auto visible = setupchoices::visibleChoices(m_choices, m_search.toStdString(), m_optionsOfSearch);
    std::vector<BankLinkOptionRow> rows;
    if (visible.showsCreate) {
        // The closed trigger takes its texts from the same function, so the option and the trigger
        // read alike.
        const auto create = linkchoice::trigger(std::nullopt);
        rows.push_back({QStringLiteral("create"), kind(RowKind::Create), create.icon, create.title, create.subtitle,
                        m_selection == setupchoices::kCreateNew, false, createNew});
    }
    for (const auto &section : visible.sections) {
        rows.push_back({QStringLiteral("header:%1").arg(section.title), kind(RowKind::Header), QString(), section.title,
                        QString(), false, false, QString()});
        for (const auto &account : section.accounts) {
            // A row can be selected and taken at once: when two bank accounts hold the same
            // target, each finds it among the other's choices.
            const bool taken = m_choices.taken.contains(account.accountId);
            const QString id = QString::fromStdString(account.accountId);
            // The section title is part of the key, so "a1" under "Suggested matches" has the key
            // "Suggested matches:a1".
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
