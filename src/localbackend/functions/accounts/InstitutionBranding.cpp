/*
 * Answers which institutions the household's bank links and the caller's visible accounts name,
 * each with an id and, for names in a fixed table, a colour and perhaps a logo. Names are gathered
 * from the links first and then from the accounts, merged by their exact trimmed text, and written
 * in the order they were first met. An id found in the data wins over one made from the name.
 */
#include "localbackend/functions/accounts/AccountFunctionGroups.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountBalances.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::accounts {

namespace {

// ---- institution branding ----

struct Brand {
    const char *name;
    const char *color;
    const char *logo; // Base64 of a 16 by 16 PNG drawn for the demo's institutions
};

const Brand kBrands[] = {
    {"Harbor Bank", "#1F4E79",
     "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAP0lEQVR42mNgoDaQ96v8jw9TpBmvIcRqxmoIqZoxDBkGBvwHApggDBDDRzGAHEA9AygOA4oTElWSMlUyEzkAAF4SjxH4amJSAAAAAElFTkSuQmCC"},
    {"Northwind Card Services", "#0E7C86",
     "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAV0lEQVR42mNgoDbgq2n7jw/j1fwfCAgZgNOQ/0iAZENggmQbgixIiiE4A45YQ/CGPDGGEIw6QoYQFff4DCE68eAyhGgDcBlCUhJGN4SsfAAzhHaZiRwAANKnn8TFyV5zAAAAAElFTkSuQmCC"},
    {"Evergreen Invest", "#2E7D32",
     "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAPUlEQVR42mNgoDbQqzX6jw9TpBmvIcRqxmoILkUwQNAQmhiADuhrAC5AHwMIAdoYADOEWEBxaqRdZiIHAABEZaoglkiZUQAAAABJRU5ErkJggg=="},
    {"Summit Auto Finance", "#8A5A00", nullptr},
};

// A stable id for an institution no link names: its name in lower case, letters and digits.
QString institutionIdFor(const QString &name)
{
    // Each run of other characters becomes one underscore, and none leads or trails: "A & B (US)"
    // gives "ins_a_b_us". Letters outside ASCII count as separators too, so a name made only of
    // them ends as "ins_other".
    QString slug;
    for (const QChar c : name.toLower())
        if (c.isLetterOrNumber() && c.unicode() < 128)
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(u'_'))
            slug += u'_';
    while (slug.endsWith(u'_'))
        slug.chop(1);
    return u"ins_"_s + (slug.isEmpty() ? u"other"_s : slug);
}

FunctionResult listInstitutions(CallContext &ctx, const QJsonObject &)
{
    // One id per institution: the one its bank links carry, which synced accounts repeat.
    QHash<QString, QString> ids;
    QStringList names;
    const auto note = [&](const QString &rawName, const QString &id) {
        const QString name = rawName.trimmed();
        if (name.isEmpty() || name == u"Manual"_s)
            return;
        // A name first met without an id still takes its place in the list; a later id fills the
        // gap, but an id already there is not replaced.
        if (!ids.contains(name)) {
            names.append(name);
            ids.insert(name, id);
        } else if (ids.value(name).isEmpty()) {
            ids.insert(name, id);
        }
    };
    // The links go first so that their id is taken before one an account carries.
    for (const auto &item : ctx.householdDocs(kBankLinks))
        note(item.value(u"institutionName"_s).toString(), item.value(u"institutionId"_s).toString());
    // The issuer stands in for an account without an external institution name.
    for (const auto &a : AccountAccess(ctx).accounts()) {
        const QString external = a.value(u"externalInstitutionName"_s).toString();
        note(external.isEmpty() ? a.value(u"issuer"_s).toString() : external, a.value(u"externalInstitutionId"_s).toString());
    }
    QJsonArray out;
    for (const auto &name : names) {
        const QString id = ids.value(name);
        QJsonObject entry{{u"institutionId"_s, id.isEmpty() ? institutionIdFor(name) : id}, {u"institutionName"_s, name}};
        // The match is exact, case included; a name not in the table goes out with its id and name
        // alone.
        for (const auto &brand : kBrands) {
            if (name != QLatin1String(brand.name))
                continue;
            entry.insert(u"primaryColor"_s, QLatin1String(brand.color));
            if (brand.logo)
                entry.insert(u"logo"_s, QLatin1String(brand.logo));
        }
        out.append(entry);
    }
    return QJsonValue(out);
}

} // namespace

void registerInstitutionBranding(FunctionTable &t)
{
    t.add(u"institutionBranding:listForViewer"_s, query({}, listInstitutions));
}

} // namespace fenlark::localbackend::accounts
