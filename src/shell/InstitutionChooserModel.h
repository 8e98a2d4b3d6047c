#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::shell {

// The searchable list a form picks an account's institution from: the presets the search text
// finds (all of them for a blank search), the one an issuer names exactly marked as selected,
// and a row that takes the typed name when no preset matches. The choices return the issuer the
// form should now hold and clear the search.
class InstitutionChooserModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString issuer READ issuer WRITE setIssuer NOTIFY issuerChanged FINAL)
    Q_PROPERTY(QString searchTerm READ searchTerm WRITE setSearchTerm NOTIFY searchTermChanged FINAL)
    Q_PROPERTY(bool showsTypedName READ showsTypedName NOTIFY searchTermChanged FINAL)
    Q_PROPERTY(QString typedNameText READ typedNameText NOTIFY searchTermChanged FINAL)

public:
    enum Role { PresetIdRole = Qt::UserRole + 1, NameRole, SelectedRole };
    Q_ENUM(Role)

    explicit InstitutionChooserModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString issuer() const { return m_issuer; }
    void setIssuer(const QString &issuer);
    QString searchTerm() const { return m_searchTerm; }
    void setSearchTerm(const QString &term);
    bool showsTypedName() const;
    // Use "Navy Federal"
    QString typedNameText() const;

    // The issuer after choosing row `row`: the preset's display name; empty for no such row.
    Q_INVOKABLE QString choosePreset(int row);
    // The issuer after choosing the typed name: the search text trimmed.
    Q_INVOKABLE QString chooseTypedName();
    // The issuer after choosing "Other institution": none.
    Q_INVOKABLE QString chooseOther();

Q_SIGNALS:
    void issuerChanged();
    void searchTermChanged();

private:
    std::vector<int> visiblePresets() const;
    int selectedPreset() const;
    void refilter();

    QString m_issuer;
    QString m_searchTerm;
    std::vector<int> m_rows; // preset indices, in table order
};

} // namespace fenlark::shell
