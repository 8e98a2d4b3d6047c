#pragma once

#include "shell/AccountKind.h"
#include "shell/InstitutionLogoCatalog.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// What an institution's badge shows for one account: our monogram artwork for a known
// institution that has one, else the backend's logo (never for an "Asset" account), else a symbol
// for the kind of account in the institution's brand colour (asset green for assets, slate when
// the institution is unknown).
class InstitutionIconModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::shell::InstitutionLogoCatalog *catalog READ catalog WRITE setCatalog NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString institution READ institution WRITE setInstitution NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::shell::AccountKind::Value accountType READ accountType WRITE setAccountType NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString accountSubtype READ accountSubtype WRITE setAccountSubtype NOTIFY inputsChanged FINAL)
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY inputsChanged FINAL)
    Q_PROPERTY(Content content READ content NOTIFY changed FINAL)
    Q_PROPERTY(qreal diameter READ diameter NOTIFY changed FINAL)
    Q_PROPERTY(qreal artworkSize READ artworkSize NOTIFY changed FINAL)
    Q_PROPERTY(qreal symbolSize READ symbolSize NOTIFY changed FINAL)
    Q_PROPERTY(QString monogram READ monogram NOTIFY changed FINAL)
    Q_PROPERTY(qreal monogramPixelSize READ monogramPixelSize NOTIFY changed FINAL)
    Q_PROPERTY(QColor artworkColor READ artworkColor NOTIFY changed FINAL)
    // A QImage, null without one; a variant so that views hand it on without knowing the type.
    Q_PROPERTY(QVariant logo READ logoValue NOTIFY changed FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed FINAL)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed FINAL)

public:
    enum class Style { Inline, Detail, Picker };
    Q_ENUM(Style)
    enum class Content { Artwork, Logo, Symbol };
    Q_ENUM(Content)

    using QObject::QObject;

    InstitutionLogoCatalog *catalog() const { return m_catalog; }
    void setCatalog(InstitutionLogoCatalog *catalog);
    QString institution() const { return m_institution; }
    void setInstitution(const QString &institution);
    AccountKind::Value accountType() const { return m_accountType; }
    void setAccountType(AccountKind::Value type);
    QString accountSubtype() const { return m_accountSubtype; }
    void setAccountSubtype(const QString &subtype);
    Style style() const { return m_style; }
    void setStyle(Style style);
    bool dark() const { return m_dark; }
    void setDark(bool dark);

    Content content() const;
    qreal diameter() const;
    qreal artworkSize() const;
    qreal symbolSize() const { return artworkSize() * 0.72; }
    QString monogram() const;
    // Letters fill about half the artwork; three need a little less.
    qreal monogramPixelSize() const { return artworkSize() * (monogram().size() > 2 ? 0.36 : 0.5); }
    QColor artworkColor() const;
    QImage logo() const;
    QVariant logoValue() const { return logo(); }
    QString symbol() const;
    QColor tint() const;

    // The symbol for a kind of account (an icon name of the app's icon set).
    static QString symbolFor(AccountKind::Value accountType, const QString &accountSubtype);

Q_SIGNALS:
    void inputsChanged();
    // Any output may have changed.
    void changed();

private:
    template <typename T>
    void assign(T &field, const T &value);
    bool isAsset() const { return m_accountType == AccountKind::Asset; }

    QPointer<InstitutionLogoCatalog> m_catalog;
    QMetaObject::Connection m_catalogChanged;
    QString m_institution;
    AccountKind::Value m_accountType = AccountKind::Other;
    QString m_accountSubtype;
    Style m_style = Style::Inline;
    bool m_dark = false;
};

} // namespace fenlark::shell
