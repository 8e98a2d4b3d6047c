/*
 * Works out what an institution's badge draws, and in which size and colour, from a handful of
 * inputs. The outputs are not cached: each getter computes its answer when called, so a setter
 * only stores its value and raises inputsChanged, then changed. The catalog is the one input that
 * can change by itself, and its signal is passed on as changed.
 */
#include "shell/InstitutionIconModel.h"

#include "ui/kit/InstitutionBrand.h"

namespace fenlark::shell {

namespace {

namespace institutions = ui::kit::institutions;

QColor assetGreen(bool dark)
{
    return dark ? QColor::fromRgbF(0.2f, 0.83f, 0.6f) : QColor::fromRgbF(0.02f, 0.47f, 0.34f);
}

QColor neutralSlate(bool dark)
{
    return dark ? QColor::fromRgbF(0.72f, 0.76f, 0.82f) : QColor::fromRgbF(0.14f, 0.2f, 0.28f);
}

} // namespace

// Defined here and not in the header because the setters below are its users; another source file
// could not instantiate it.
template <typename T>
void InstitutionIconModel::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void InstitutionIconModel::setCatalog(InstitutionLogoCatalog *catalog)
{
    if (m_catalog == catalog)
        return;
    // Without this the previous catalog would go on raising changed here. Before the first catalog
    // the connection is empty and the call does nothing.
    disconnect(m_catalogChanged);
    m_catalog = catalog;
    if (catalog)
        m_catalogChanged = connect(catalog, &InstitutionLogoCatalog::entriesChanged, this, &InstitutionIconModel::changed);
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void InstitutionIconModel::setInstitution(const QString &institution) { assign(m_institution, institution); }
void InstitutionIconModel::setAccountType(AccountKind::Value type) { assign(m_accountType, type); }
void InstitutionIconModel::setAccountSubtype(const QString &subtype) { assign(m_accountSubtype, subtype); }
void InstitutionIconModel::setStyle(Style style) { assign(m_style, style); }
void InstitutionIconModel::setDark(bool dark) { assign(m_dark, dark); }

InstitutionIconModel::Content InstitutionIconModel::content() const
{
    const ui::kit::InstitutionPreset *preset = institutions::preset(m_institution, false);
    // A known institution without artwork falls through, so it can still show the backend's logo.
    if (preset && preset->hasArtwork)
        return Content::Artwork;
    if (!logo().isNull())
        return Content::Logo;
    return Content::Symbol;
}

qreal InstitutionIconModel::diameter() const
{
    switch (m_style) {
    case Style::Inline:
        return 16;
    case Style::Detail:
        return 52;
    case Style::Picker:
        return 24;
    }
    // Reached only by a value outside the enum, which gets the Inline size.
    return 16;
}

// The symbol and letter sizes scale from this. Detail gives 24, so a symbol of 17.28, letters of
// 12 for a two-letter monogram and 8.64 for three letters.
qreal InstitutionIconModel::artworkSize() const
{
    switch (m_style) {
    case Style::Inline:
        return 10;
    case Style::Detail:
        return 24;
    case Style::Picker:
        return 14;
    }
    return 10;
}

QString InstitutionIconModel::monogram() const
{
    const ui::kit::InstitutionPreset *preset = institutions::preset(m_institution, false);
    // The same test as for Content::Artwork, so the text is empty whenever content picks something
    // else.
    return preset && preset->hasArtwork ? preset->monogram : QString();
}

QColor InstitutionIconModel::artworkColor() const
{
    const ui::kit::InstitutionPreset *preset = institutions::preset(m_institution, false);
    return preset ? preset->color : QColor();
}

QImage InstitutionIconModel::logo() const
{
    // The asset test here is also what keeps content from answering Logo for an asset. The
    // QPointer turns null when the catalog is destroyed.
    if (isAsset() || !m_catalog)
        return {};
    const InstitutionLogoCatalog::Entry *entry = m_catalog->entry(m_institution);
    return entry ? entry->image : QImage();
}

QString InstitutionIconModel::symbol() const
{
    return symbolFor(m_accountType, m_accountSubtype);
}

QColor InstitutionIconModel::tint() const
{
    // Tested before the preset, so an asset at a known institution stays green and does not take
    // the brand colour.
    if (isAsset())
        return assetGreen(m_dark);
    const ui::kit::InstitutionPreset *preset = institutions::preset(m_institution, false);
    return preset ? preset->color : neutralSlate(m_dark);
}

// The subtype counts for assets only and is compared with case: "home" gives the house, "Home" the
// package.
QString InstitutionIconModel::symbolFor(AccountKind::Value accountType, const QString &accountSubtype)
{
    if (accountType == AccountKind::Asset) {
        if (accountSubtype == QLatin1String("home"))
            return QStringLiteral("house");
        if (accountSubtype == QLatin1String("vehicle"))
            return QStringLiteral("car-front");
        return QStringLiteral("package");
    }
    if (accountType == AccountKind::CreditCard)
        return QStringLiteral("credit-card");
    if (accountType == AccountKind::Savings)
        return QStringLiteral("wallet");
    return QStringLiteral("landmark");
}

} // namespace fenlark::shell
