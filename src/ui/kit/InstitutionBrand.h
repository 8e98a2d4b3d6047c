#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace fenlark::ui::kit {

// One institution the app knows by itself. Its artwork is our own monogram (`monogram` in white
// on `color`), never the institution's logo.
struct InstitutionPreset
{
    QString id;         // stable lower-case slug
    QString name;       // display name, what a chosen preset writes into an account's issuer
    QColor color;       // brand colour, opaque
    bool hasArtwork;    // drawn as its monogram; the others as a symbol in `color`
    QStringList aliases; // lower-case alternative names, in matching order
    QString monogram;   // the letters of the artwork
};

namespace institutions {

// The thirteen presets in table order: the chooser's order and the tie-break of matching.
std::span<const InstitutionPreset> presets();

// The comparison key of an institution name: lower-cased, "&" read as "and", every run of
// characters that are not letters, marks or digits a single space, no space at the ends.
// "J.P. Morgan Chase & Co." is "j p morgan chase and co". Pure; any thread.
QString normalizedKey(QStringView name);

// The preset a name stands for, or none. Exact: the key equals a preset's name or an alias.
// Otherwise also a name that holds an alias of four characters or more (never "apple") as
// whole words: "Chase Sapphire Preferred" is Chase. Uncached; any thread.
const InstitutionPreset *match(QStringView name, bool exactOnly);

// match(), remembered per flag and name as given (a miss too), for views that ask on every
// redraw. Any thread.
const InstitutionPreset *preset(const QString &name, bool exactOnly);

// The letters drawn for a name: a short all-capitals name whole ("PNC"), else the initials of
// its first two capitalised words ("Bank of America" is "BA"), else its first letter.
QString monogramFor(QStringView name);

} // namespace institutions

} // namespace fenlark::ui::kit
