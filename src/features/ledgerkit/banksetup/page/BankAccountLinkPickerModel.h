#pragma once

#include "features/ledgerkit/banksetup/rules/AccountSetupChoices.h"
#include "platform/listmodel/KeyedListModel.h"


#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace fenlark::bankconnections {

struct BankLinkOptionRow;

// The open list of one incoming bank account's link picker: its search and the options it
// leaves, the create option first, then the suggested matches and the other accounts under their
// headers. Accounts another bank account of the link already takes stay listed but cannot be
// chosen. Choosing an option clears the search and asks the owner to store it and close the
// list. Shared by the accounts page's setup panel and the add-account sheet's setup sheet, which
// differ only in their options. Main thread only.
class BankAccountLinkPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A setup opens its pickers.")
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    // Rows: key, kind (RowKind), icon, title, subtitle, isSelected, isDisabled, choice.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *options READ options CONSTANT FINAL)

public:
    enum class RowKind { Create, Header, Account, NothingFound };
    Q_ENUM(RowKind)

    explicit BankAccountLinkPickerModel(setupchoices::Options options, QObject *parent = nullptr);
    ~BankAccountLinkPickerModel() override;

    // What the bank account offers and has chosen now.
    void update(const setupchoices::LinkChoices &choices, const std::string &selection);

    QString search() const { return m_search; }
    void setSearch(const QString &search);
    listmodel::KeyedListModel *options() const;

    // The option with this choice ("__create_new__" or an account id); a disabled one does nothing.
    Q_INVOKABLE void choose(const QString &choice);

Q_SIGNALS:
    void searchChanged();
    void chosen(const QString &choice);

private:
    void rebuild();

    setupchoices::Options m_optionsOfSearch;
    listmodel::KeyedList<BankLinkOptionRow> *m_options;
    setupchoices::LinkChoices m_choices;
    std::string m_selection;
    QString m_search;
};

} // namespace fenlark::bankconnections
