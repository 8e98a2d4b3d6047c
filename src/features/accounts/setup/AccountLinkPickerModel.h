#pragma once

#include "features/bankconnections/exports/AccountSetupChoices.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace fenlark::ui {
class KeyedRowsModel;
}

namespace fenlark::accounts {

// The open list of one setup card's link picker: its search and the options it leaves, the
// create option first, then the suggested matches and the other accounts under their headers.
// Accounts another bank account of the link already takes stay listed but cannot be chosen.
// Choosing an option asks the panel to store it and close the list. Main thread only.
class AccountLinkPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The setup panel opens its pickers.")
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    // Rows: key, kind (RowKind), icon, title, subtitle, isSelected, isDisabled, choice.
    Q_PROPERTY(fenlark::ui::KeyedRowsModel *options READ options CONSTANT FINAL)

public:
    enum class RowKind { Create, Header, Account, NothingFound };
    Q_ENUM(RowKind)

    explicit AccountLinkPickerModel(QObject *parent = nullptr);
    ~AccountLinkPickerModel() override;

    // What the card offers and has chosen now.
    void update(const bankconnections::setupchoices::LinkChoices &choices, const std::string &selection);

    QString search() const { return m_search; }
    void setSearch(const QString &search);
    ui::KeyedRowsModel *options() const { return m_options; }

    // The option with this choice ("__create_new__" or an account id); a disabled one does nothing.
    Q_INVOKABLE void choose(const QString &choice);

Q_SIGNALS:
    void searchChanged();
    void chosen(const QString &choice);

private:
    void rebuild();

    ui::KeyedRowsModel *m_options;
    bankconnections::setupchoices::LinkChoices m_choices;
    std::string m_selection;
    QString m_search;
};

} // namespace fenlark::accounts
