/*
 * Builds small logo payloads from generated images and checks them along the path from Base64 text
 * to what the user sees. A payload goes into the logo catalog through apply, and finishDecoding
 * brings its results in before entries are looked up by normalised name. The icon model takes a
 * catalog by pointer and settles on artwork, a catalog logo or a symbol from the institution and
 * the account type. The chooser model stands apart: it filters a preset table by a search term and
 * hands back a name once a choice is made.
 */
#include "shell/InstitutionChooserModel.h"
#include "shell/InstitutionIconModel.h"
#include "shell/InstitutionLogoCatalog.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace records = fenlark::records;
namespace AccountKind = fenlark::shell::AccountKind;
using fenlark::records::InstitutionLogo;
using fenlark::shell::InstitutionChooserModel;
using fenlark::shell::InstitutionIconModel;
using fenlark::shell::InstitutionLogoCatalog;

namespace {

std::string encoded(const QImage &image, const char *format)
{
    // The image is written to memory and returned as Base64, the form in which a payload carries
    // it. QBuffer has to be open for writing before save can use it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toBase64().toStdString();
}

QImage filled(int width, int height)
{
    // A new QImage has uninitialised pixels, so the fill is what makes the encoded bytes the same
    // on each run.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// An absent argument leaves its field at the default instead of storing an empty string. The id is
// built from the raw spelling, so "Ally Bank" and "ally-bank" get different ids and can only meet
// through their normalised name.
InstitutionLogo logo(const char *name, std::optional<std::string> image, std::optional<std::string> color = std::nullopt)
{
    InstitutionLogo l;
    l.institutionId = std::string("ins_") + name;
    l.institutionName = name;
    if (image)
        l.logo = *image;
    if (color)
        l.primaryColor = *color;
    return l;
}

TEST(InstitutionLogoCatalogTest, OnlyLogoSizedRasterImagesAreDecoded)
{
    const int side = InstitutionLogoCatalog::kMaxLogoSide;
    const std::string png = encoded(filled(32, 32), "PNG");
    // The size limit is inclusive: a width of side decodes and side + 1 does not, with a height of
    // 8 in both so that the width alone decides. The row with a line break holds a good PNG cut
    // after 20 characters. Qt's default Base64 decoding skips such characters, so refusing it
    // takes strict decoding.
    const struct
    {
        const char *row;
        std::string base64;
        bool decodes;
    } rows[] = {
        {"a small PNG", png, true},
        {"a JPEG", encoded(filled(40, 20), "JPEG"), true},
        {"as large as allowed", encoded(filled(side, 8), "PNG"), true},
        {"one pixel too wide", encoded(filled(side + 1, 8), "PNG"), false},
        {"far too tall", encoded(filled(4, 20000), "PNG"), false},
        {"not an image", QByteArray("not an image at all").toBase64().toStdString(), false},
        {"not Base64", "%%%***", false},
        {"Base64 broken by a line break", png.substr(0, 20) + "\n" + png.substr(20), false},
        {"a vector image", QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='9000' height='9000'/>").toBase64().toStdString(), false},
        {"empty", "", false},
        {"longer than any logo", std::string(InstitutionLogoCatalog::kMaxEncodedLength + 4, 'A'), false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(!InstitutionLogoCatalog::decodeLogo(QString::fromStdString(r.base64)).isNull(), r.decodes) << r.row;
}

TEST(InstitutionLogoCatalogTest, EntriesByNormalisedNameWithLogoOrColour)
{
    InstitutionLogoCatalog catalog;
    // The spy is attached before the first apply so that no change goes uncounted.
    QSignalSpy changes(&catalog, &InstitutionLogoCatalog::entriesChanged);
    const std::vector<InstitutionLogo> payload = {
        logo("Chase Bank, N.A.", encoded(filled(16, 16), "PNG")),
        logo("Garbage Logo Bank", "!!!!", "#1A73E8"),   // a colour alone makes an entry
        logo("Nothing Usable", "!!!!", " 1A73E8"),      // neither: no entry
        logo(" - ", encoded(filled(16, 16), "PNG")),    // no key
        logo("Ally Bank", std::nullopt, "111111"),
        logo("ally-bank", std::nullopt, "222222"),      // the later one wins
    };
    catalog.apply(payload);
    catalog.finishDecoding();
    // One signal covers the whole payload, however many logos it holds.
    ASSERT_EQ(changes.size(), 1);
    // Six logos leave three entries: one has neither image nor usable colour, one has a name that
    // normalises to nothing, and two share a key.
    EXPECT_EQ(catalog.size(), 3);
    ASSERT_NE(catalog.entry(u"CHASE BANK N.A."), nullptr);
    EXPECT_FALSE(catalog.entry(u"CHASE BANK N.A.")->image.isNull());
    EXPECT_EQ(catalog.entry(u"Chase"), nullptr); // no alias or word matching here
    const auto *garbage = catalog.entry(u"garbage logo bank");
    ASSERT_NE(garbage, nullptr);
    EXPECT_TRUE(garbage->image.isNull());
    // The colour is read with or without a leading "#", as "#1A73E8" here and "222222" below, but
    // " 1A73E8" with its leading space is refused.
    EXPECT_EQ(garbage->color, QColor(0x1A, 0x73, 0xE8));
    EXPECT_EQ(catalog.entry(u"Nothing Usable"), nullptr);
    EXPECT_EQ(catalog.entry(u"Ally Bank")->color, QColor(0x22, 0x22, 0x22));
    // The logo named " - " must not have been stored under an empty key, or this lookup would find
    // it.
    EXPECT_EQ(catalog.entry(u""), nullptr);

    // The same payload again decodes nothing and changes nothing.
    catalog.apply(payload);
    catalog.finishDecoding();
    EXPECT_EQ(changes.size(), 1);
}

TEST(InstitutionLogoCatalogTest, TheNewestPayloadOrResetWins)
{
    InstitutionLogoCatalog catalog;
    QSignalSpy changes(&catalog, &InstitutionLogoCatalog::entriesChanged);
    catalog.apply({logo("First", std::nullopt, "111111")});
    catalog.apply({logo("Second", std::nullopt, "222222")});
    // Both payloads are pending here. The second replaces the first outright instead of merging
    // with it, and a single change is announced.
    catalog.finishDecoding();
    EXPECT_EQ(catalog.entry(u"First"), nullptr);
    EXPECT_NE(catalog.entry(u"Second"), nullptr);
    EXPECT_EQ(changes.size(), 1);

    catalog.apply({logo("Third", std::nullopt, "333333")});
    // Reset also cancels the payload still being decoded: finishing afterwards must not bring
    // "Third" back. The count goes from 1 to 2 for the reset and stays there.
    catalog.reset();
    catalog.finishDecoding();
    EXPECT_EQ(catalog.size(), 0);
    EXPECT_EQ(changes.size(), 2); // the reset's

    // After a reset the old payload is news again.
    catalog.apply({logo("Second", std::nullopt, "222222")});
    catalog.finishDecoding();
    EXPECT_NE(catalog.entry(u"Second"), nullptr);
}

TEST(InstitutionIconModelTest, ArtworkThenLogoThenSymbol)
{
    InstitutionLogoCatalog catalog;
    // "Chase" gets a logo too, so its rows below prove that artwork wins over a logo that is
    // there. "Chase Sapphire" has no entry, yet still gets the artwork.
    catalog.apply({logo("Capital One", encoded(filled(8, 8), "PNG")), logo("Navy Federal", encoded(filled(8, 8), "PNG")),
                   logo("Chase", encoded(filled(8, 8), "PNG"))});
    catalog.finishDecoding();
    const QColor slate = QColor::fromRgbF(0.14f, 0.2f, 0.28f);
    const QColor green = QColor::fromRgbF(0.02f, 0.47f, 0.34f);
    using Content = InstitutionIconModel::Content;
    // An invalid QColor in the tint column means the tint is not checked for that row. The symbol
    // is checked in all rows, because the model reports one even when artwork or a logo is the
    // content.
    const struct
    {
        const char *institution;
        const char *type;
        const char *subtype;
        bool withCatalog;
        Content content;
        const char *symbol;
        QColor tint;
    } rows[] = {
        {"", "Checking", "", true, Content::Symbol, "landmark", slate},
        {"", "Asset", "home", true, Content::Symbol, "house", green},
        {"Chase", "Asset", "vehicle", true, Content::Artwork, "car-front", green}, // our artwork even for an asset
        {"Chase Sapphire", "Credit Card", "", true, Content::Artwork, "credit-card", QColor()},
        {"Capital One", "Credit Card", "", false, Content::Symbol, "credit-card", QColor::fromRgbF(0, 0.29f, 0.502f)},
        {"Capital One", "Credit Card", "", true, Content::Logo, "credit-card", QColor()},
        {"Navy Federal", "Savings", "", true, Content::Logo, "wallet", QColor()},
        {"Navy Federal", "Asset", "", true, Content::Symbol, "package", green}, // never a backend logo for assets
        {"Somewhere", "Loan", "", true, Content::Symbol, "landmark", slate},
    };
    for (const auto &r : rows) {
        InstitutionIconModel model;
        // Without a catalog, Capital One falls back to the symbol, tinted in a colour of its own
        // instead of slate.
        model.setCatalog(r.withCatalog ? &catalog : nullptr);
        model.setInstitution(QString::fromUtf8(r.institution));
        model.setAccountType(AccountKind::of(records::fromSpelling<records::AccountType>(r.type)));
        model.setAccountSubtype(QString::fromUtf8(r.subtype));
        EXPECT_EQ(model.content(), r.content) << r.institution << " " << r.type;
        EXPECT_EQ(model.symbol(), QString::fromUtf8(r.symbol)) << r.institution << " " << r.type;
        if (r.tint.isValid()) {
            EXPECT_EQ(model.tint(), r.tint) << r.institution << " " << r.type;
        }
    }
}

TEST(InstitutionIconModelTest, SizesByStyleAndDarkColours)
{
    InstitutionIconModel model;
    const struct
    {
        InstitutionIconModel::Style style;
        qreal diameter;
        qreal artwork;
    } rows[] = {{InstitutionIconModel::Style::Inline, 16, 10},
                {InstitutionIconModel::Style::Detail, 52, 24},
                {InstitutionIconModel::Style::Picker, 24, 14}};
    for (const auto &r : rows) {
        model.setStyle(r.style);
        EXPECT_EQ(model.diameter(), r.diameter);
        EXPECT_EQ(model.artworkSize(), r.artwork);
        // The symbol takes 0.72 of the artwork size: 10 gives 7.2, 24 gives 17.28 and 14 gives
        // 10.08.
        EXPECT_DOUBLE_EQ(model.symbolSize(), r.artwork * 0.72);
    }
    // Dark mode lightens both the slate and the asset green. The flag stays set when the account
    // type changes, so the second tint is a dark one as well.
    model.setDark(true);
    EXPECT_EQ(model.tint(), QColor::fromRgbF(0.72f, 0.76f, 0.82f));
    model.setAccountType(AccountKind::Asset);
    EXPECT_EQ(model.tint(), QColor::fromRgbF(0.2f, 0.83f, 0.6f));
}

TEST(InstitutionIconModelTest, ARedrawFollowsTheCatalog)
{
    InstitutionLogoCatalog catalog;
    InstitutionIconModel model;
    model.setCatalog(&catalog);
    model.setInstitution(QStringLiteral("Navy Federal"));
    // The spy comes after the catalog and institution are set, so the one change counted below is
    // the one caused by the catalog's new entries.
    QSignalSpy changed(&model, &InstitutionIconModel::changed);
    EXPECT_EQ(model.content(), InstitutionIconModel::Content::Symbol);
    catalog.apply({logo("Navy Federal", encoded(filled(8, 8), "PNG"))});
    catalog.finishDecoding();
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model.content(), InstitutionIconModel::Content::Logo);
}

QStringList names(const InstitutionChooserModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row), InstitutionChooserModel::NameRole).toString();
    return out;
}

// Returns preset ids, not names, so a test can tell which preset is marked whatever its label
// says.
QStringList selected(const InstitutionChooserModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row), InstitutionChooserModel::SelectedRole).toBool())
            out << model.data(model.index(row), InstitutionChooserModel::PresetIdRole).toString();
    return out;
}

TEST(InstitutionChooserModelTest, SearchFiltersPresetsInTableOrder)
{
    InstitutionChooserModel model;
    // The tester checks the model's signals and indexes as rows come and go, and aborts the run on
    // the first breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A term is trimmed and matched without regard to case, and against more than the shown name:
    // "bank" finds Citi, PNC and Ally, and "MARCUS" finds Goldman Sachs. The typed-name row
    // appears when a term that is not blank matches no preset.
    const struct
    {
        const char *term;
        QStringList names;
        bool typedRow;
    } rows[] = {
        {"", {}, false}, // all thirteen, checked below
        {"bank", {"Bank of America", "Citi", "U.S. Bank", "PNC", "Ally"}, false},
        {"  MARCUS ", {"Goldman Sachs"}, false},
        {"Navy Federal", {}, true},
        {"   ", {}, false},
        {"x", {"American Express", "X Money"}, false},
    };
    for (const auto &r : rows) {
        model.setSearchTerm(QString::fromUtf8(r.term));
        // A blank term lists the whole table, so the row count is compared and the names column is
        // ignored.
        const bool blank = QString::fromUtf8(r.term).trimmed().isEmpty();
        if (blank)
            EXPECT_EQ(model.rowCount(), 13) << r.term;
        else
            EXPECT_EQ(names(model), r.names) << r.term;
        EXPECT_EQ(model.showsTypedName(), r.typedRow) << r.term;
    }
}

TEST(InstitutionChooserModelTest, ChoicesAndTheSelectedMark)
{
    InstitutionChooserModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The issuer matches in any case and by a name other than the id, but "Chase Sapphire" below
    // marks nothing, although the icon model gives that same name the Chase artwork.
    model.setIssuer(QStringLiteral("jpmorgan chase"));
    EXPECT_EQ(selected(model), QStringList{QStringLiteral("chase")});
    model.setIssuer(QStringLiteral("Chase Sapphire")); // exact matching only
    EXPECT_TRUE(selected(model).isEmpty());

    model.setSearchTerm(QStringLiteral("america"));
    // The row number counts within the filtered list, not the full table. Choosing also clears the
    // search.
    EXPECT_EQ(model.choosePreset(0), QStringLiteral("Bank of America")); // the name, never the id
    EXPECT_EQ(model.searchTerm(), QString());

    model.setSearchTerm(QStringLiteral("  Navy Federal \n"));
    // The offered text and the returned name both use the trimmed term, without the spaces and
    // line break around it. The full 13 rows afterwards show that the search was cleared.
    EXPECT_EQ(model.typedNameText(), QStringLiteral("Use \"Navy Federal\""));
    EXPECT_EQ(model.chooseTypedName(), QStringLiteral("Navy Federal"));
    EXPECT_EQ(model.rowCount(), 13);

    model.setSearchTerm(QStringLiteral("citi"));
    // "Other" returns an empty name even though a search was under way, and clears that search
    // like the other two choices.
    EXPECT_EQ(model.chooseOther(), QString());
    EXPECT_EQ(model.searchTerm(), QString());
}

} // namespace
