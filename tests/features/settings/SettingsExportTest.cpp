// The data export: cell texts, the CSV sections (formula guard included) and document, the JSON
// backup's form, and the store's paged load and file writing over the facade on a fake client.
#include "../../backend/facade/StoreHarness.h"

#include "features/settings/export/rules/SettingsBackupJson.h"
#include "features/settings/export/rules/SettingsCsvExport.h"
#include "features/settings/export/rules/SettingsExportStream.h"
#include "features/settings/export/records/SettingsJSONValueCodec.h"
#include "features/settings/store/SettingsStore.h"
#include "support/StateWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using Harness = backend::testing::StoreHarness;

// Text that does not decode marks the test as failed but does not stop it: the caller goes on with
// a default value.
SettingsJSONValue json(const char *text)
{
    auto decoded = records::decode<SettingsJSONValue>(std::string_view(text));
    EXPECT_TRUE(decoded) << text;
    return decoded ? *decoded : SettingsJSONValue{};
}

TEST(SettingsExportCellTest, EachKindHasItsText)
{
    // Whole numbers lose their fraction up to 9007199254740991; one more and the text turns to an
    // exponent. A list joins its plain entries with "; " and drops nulls and objects, so ["a", 2,
    // null, {"x": 1}] gives "a; 2". An empty list has an empty text, while null and an object have
    // none at all.
    const std::vector<std::pair<const char *, std::optional<std::string>>> rows = {
        {"1250.0", "1250"},
        {"-3.0", "-3"},
        {"0.1", "0.1"},
        {"12.5", "12.5"},
        {"9007199254740992", "9.007199254740992e+15"},
        {"9007199254740991", "9007199254740991"},
        {"true", "true"},
        {"false", "false"},
        {R"("a, b")", "a, b"},
        {R"(["a", 2, null, {"x": 1}])", "a; 2"},
        {"[]", ""},
        {"null", std::nullopt},
        {R"({"a": 1})", std::nullopt},
    };
    for (const auto &[text, expected] : rows)
        EXPECT_EQ(settingsExportCellText(json(text)), expected) << text;
}

TEST(SettingsCsvTest, SectionsQuoteGuardAndLeaveNumbersAlone)
{
    // The raw strings need the j delimiter: the brackets and quote that end =HYPERLINK() would
    // close a plain raw string too early.
    const auto rows = std::vector<SettingsJSONValue::Object>{
        *json(R"j({"description":"=HYPERLINK()","amount":-12.5,"type":"Coffee, tea"})j").object(),
        *json(R"j({"description":"He said \"hi\"","amount":3})j").object(),
    };
    // The title is put in capitals and a column that no row has stays as an empty cell. The number
    // -12.5 keeps its minus sign without an apostrophe, because only text cells are guarded; the
    // text -5 in the next test does get one. The last row has no line break after it.
    EXPECT_EQ(makeSettingsCSVSection("Savings Goals", rows, {"description", "amount", "type", "missing"}),
              "=== SAVINGS GOALS ===\n"
              "description,amount,type,missing\n"
              "'=HYPERLINK(),-12.5,\"Coffee, tea\",\n"
              "\"He said \"\"hi\"\"\",3,,");
}

// Text cells take the formula guard whatever their first character: a plain one, a blank before
// a starter, a control character, a full-width starter or a starter with a mark on it.
TEST(SettingsCsvTest, EveryTextCellTakesTheGuard)
{
    // Blanks and tabs before the rest of the text are kept behind the apostrophe, not trimmed.
    // Where a literal is split before the 1, the split ends the hex escape, which would otherwise
    // take the 1 as a further digit.
    const std::vector<std::pair<const char *, const char *>> cells = {
        {"Coffee", "Coffee"},
        {"a=1", "a=1"},
        {"=1+1", "'=1+1"},
        {"+1", "'+1"},
        {"-5", "'-5"},
        {"@cmd", "'@cmd"},
        {"  =1", "'  =1"},
        {"\t1", "'\t1"},
        {"\xef\xbc\x9d" "1", "'\xef\xbc\x9d" "1"},
        {"=\xcc\x81x", "=\xcc\x81x"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
        {"", ""},
    };
    for (const auto &[text, expected] : cells) {
        // One row with one column, so the expected text is the title line, the header line and
        // then the bare cell. For the empty text it ends right after the header's line break.
        SettingsJSONValue::Object row;
        row["cell"] = SettingsJSONValue{std::string(text)};
        EXPECT_EQ(makeSettingsCSVSection("T", {row}, {"cell"}), std::string("=== T ===\ncell\n") + expected) << text;
    }
}

TEST(SettingsCsvTest, TheDocumentNamesCategoriesAndFillsAccountIds)
{
    // Each entry tries one rule. The category "skip" is no object and gives no row, while c2 gives
    // a row of empty cells. Account a1 takes its _id as accountId, and the second keeps its own x9
    // over a2. A category line shows the name for c1, the bare id for the unknown zz, and "Unknown
    // category" where there is no id.
    const SettingsJSONValue payload = json(R"({
        "categories": [{"_id": "c1", "name": "Food", "type": "expense"}, {"_id": "c2"}, "skip"],
        "accounts": [{"_id": "a1", "name": "Checking"}, {"accountId": "x9", "_id": "a2", "name": "Card"}],
        "transactions": [{"date": "2025-03-01", "amount": 15.5, "categoryLines": [
            {"categoryId": "c1", "amount": 12.5}, {"categoryId": "zz", "amount": 3}, {"amount": 1}]}],
        "notifications": [{"b": 1, "_id": "n1"}, {"a": true}],
        "notificationPreferences": {"email": false},
        "budgets": [],
        "somethingElse": [{"x": 1}]
    })");
    const auto csv = makeSettingsCSV(payload);
    ASSERT_TRUE(csv);
    // The sections come in an order of their own, not the payload's, with a blank line between
    // them. The empty budgets and the unknown key give no section, and the single preferences
    // object becomes one row. Notifications take their columns from the keys of all their rows,
    // sorted: _id, a, b.
    EXPECT_EQ(*csv,
              "=== ACCOUNTS ===\n"
              "accountId,name,type,issuer,last4,openingBalance,openingBalanceDate,currentBalance,creditLimit,isActive\n"
              "a1,Checking,,,,,,,,\n"
              "x9,Card,,,,,,,,\n"
              "\n"
              "=== TRANSACTIONS ===\n"
              "date,description,amount,type,accountId,categoryId,categoryLines,isCategorySplit,tagIds,isTransfer,transferAccountId\n"
              "2025-03-01,,15.5,,,,Food: 12.5; zz: 3; Unknown category: 1,,,,\n"
              "\n"
              "=== CATEGORIES ===\n"
              "name,type,isDefault,isActive,isSystem\n"
              "Food,expense,,,\n"
              ",,,,\n"
              "\n"
              "=== NOTIFICATION PREFERENCES ===\n"
              "email\n"
              "false\n"
              "\n"
              "=== NOTIFICATIONS ===\n"
              "_id,a,b\n"
              "n1,,1\n"
              ",true,");
    EXPECT_EQ(makeSettingsCSV(json(R"({"accounts": [], "tags": []})")), std::string()) << "no section, no text";
    // A payload that is not an object gives no document at all, which differs from the empty
    // document of the line above.
    EXPECT_FALSE(makeSettingsCSV(json(R"("just text")")));
}

TEST(SettingsBackupJsonTest, PrettySortedAndSlashesEscaped)
{
    // Keys are sorted at every level, while lists keep their order. The number 9007199254740992
    // stays in whole digits here, unlike in a CSV cell, where it turns to an exponent.
    EXPECT_EQ(settingsBackupJSON(json(R"({"b": [1, 2.5, {"z": null, "a": "x/y"}], "a": {}, "c": [], "d": 9007199254740992})")),
              "{\n"
              "  \"a\" : {},\n"
              "  \"b\" : [\n"
              "    1,\n"
              "    2.5,\n"
              "    {\n"
              "      \"a\" : \"x\\/y\",\n"
              "      \"z\" : null\n"
              "    }\n"
              "  ],\n"
              "  \"c\" : [],\n"
              "  \"d\" : 9007199254740992\n"
              "}");
    // Keys in every order, one of them given twice: the last one given stays.
    const struct
    {
        const char *in;
        const char *out;
    } objects[] = {
        {R"({"c": 1, "b": 2, "a": 3})", "{\n  \"a\" : 3,\n  \"b\" : 2,\n  \"c\" : 1\n}"},
        {R"({"b": 1, "a": 2, "b": 3})", "{\n  \"a\" : 2,\n  \"b\" : 3\n}"},
        {R"({"a": 1, "a": 2, "a": 3})", "{\n  \"a\" : 3\n}"},
        {R"({"ab": 1, "a": 2, "b": 3, "a": 4})", "{\n  \"a\" : 4,\n  \"ab\" : 1,\n  \"b\" : 3\n}"},
    };
    // In the last object the second "a" replaces 2 with 4 and is still sorted before "ab", so the
    // result does not depend on where the repeated key stood.
    for (const auto &c : objects)
        EXPECT_EQ(settingsBackupJSON(json(c.in)), c.out) << c.in;
    EXPECT_EQ(settingsBackupJSON(json(R"("only text")")), "\"only text\"");
    EXPECT_EQ(settingsBackupJSON(SettingsJSONValue{std::string("a\"b\\c/d\ne\rf\tg\bh\fi\x01j")}),
              "\"a\\\"b\\\\c\\/d\\ne\\rf\\tg\\bh\\fi\\u0001j\"");
}

// The file as it is written page by page is the file of the whole payload, however the rows
// fall into pages.
TEST(SettingsExportStreamTest, PagesGiveTheBytesOfTheWholePayload)
{
    // The rows are chosen for what paging could upset: a text among the transactions, which is a
    // page of its own when pages hold one row, category names needed from another table, an empty
    // table, and a key that sorts after all the tables.
    const SettingsJSONValue payload = json(R"({
        "categories": [{"_id": "c1", "name": "Food"}],
        "accounts": [{"_id": "a1", "name": "Checking"}],
        "tags": [{"name": "=Trip"}],
        "transactions": [{"date": "2025-03-01", "amount": 15.5, "categoryLines": [{"categoryId": "c1", "amount": 12.5}]},
                         "not a row", {"date": "2025-03-02", "description": "a, b"}, {"date": "2025-03-03"}],
        "transactionCategoryLines": [{"transactionId": "t1", "amountCents": 1250}, {"transactionId": "t2"}],
        "bankTransactionRevisions": [{"z": 1, "a": [1, {"b": null}]}],
        "transactionQuestions": [],
        "zLast": {"x": "y/z"}
    })");
    // Both kinds go through the same calls, so the loop below also shows the order a stream needs:
    // begin, then for each table its rows and endTable, then end.
    const std::vector<std::pair<const char *, std::function<std::unique_ptr<SettingsExportStream>()>>> kinds = {
        {"csv", makeSettingsCSVStream}, {"backup", makeSettingsBackupStream}};
    for (const auto &[name, make] : kinds) {
        // The function that takes the payload in one piece gives the expected bytes. The CSV
        // result can be dereferenced because this payload is an object.
        const std::string whole = std::string_view(name) == "csv" ? *makeSettingsCSV(payload) : settingsBackupJSON(payload);
        // The four transactions fall into four pages, then two, then a single one that is far from
        // full.
        for (const std::size_t pageSize : {std::size_t(1), std::size_t(2), std::size_t(1000)}) {
            SCOPED_TRACE(std::string(name) + ", pages of " + std::to_string(pageSize));
            auto stream = make();
            std::string out;
            // begin may already write to out, and it returns the tables in the order in which
            // their rows have to be fed.
            const auto tables = stream->begin(payload, out);
            ASSERT_TRUE(tables);
            for (const std::string &table : *tables) {
                // The lookup is dereferenced unchecked, so each table that begin names has to be a
                // list in the payload, even if an empty one.
                const auto &rows = *payload.find(table)->array();
                // The end of a page is capped at the number of rows: with 4 rows and pages of 1000
                // the only page runs from 0 to 4.
                for (std::size_t at = 0; at < rows.size(); at += pageSize)
                    stream->rows({rows.begin() + long(at), rows.begin() + long(std::min(rows.size(), at + pageSize))}, out);
                stream->rows({}, out); // an empty last page
                stream->endTable(out);
            }
            stream->end(out);
            EXPECT_EQ(out, whole);
        }
    }
    EXPECT_NE(makeSettingsCSV(payload)->find("=== TRANSACTION CATEGORY LINES ==="), std::string::npos);
}

// A store that exports into a temporary folder over the fake client. The day is fixed at
// 2025-03-15, so the tests know the file names beforehand.
struct ExportBench
{
    ExportBench()
    {
        store.configure(s.h.facade.get());
        store.setExportFolder(dir.filePath(QStringLiteral("exports")));
        store.setToday([] { return QDate(2025, 3, 15); });
        s.pump();
    }
    // Answers the latest page request of a table, once it is asked off the window's thread.
    void page(const std::string &table, const std::string &reply)
    {
        // The table's name is matched together with its closing quote, so a longer name that
        // begins the same way does not count.
        s.answerWhenAsked("users:exportUserDataPage", reply, "\"table\":\"" + table + "\"");
    }
    // Gives each table a single page that is empty and also its last, in the order of the list.
    void emptyTables(const std::vector<std::string> &tables)
    {
        for (const auto &table : tables)
            page(table, R"({"rows":[],"isDone":true})");
    }
    // The file is built and written off the window's thread; its outcome comes back to it.
    void finish()
    {
        // Call this only after an export was started, as the wait ends at once when none is
        // running. A timeout leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(fenlark::testing::waitUntil([&] { return !store.isExporting(); }));
    }
    QByteArray file(const char *name) const
    {
        // A file that cannot be opened gives "<missing>", so that a test can tell it from a file
        // of zero bytes.
        QFile f(dir.filePath(QStringLiteral("exports/")) + QString::fromLatin1(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The store is declared last and so destroyed first, while the facade it was given and its
    // folder still exist.
    Harness s;
    QTemporaryDir dir;
    SettingsStore store;
};

TEST(SettingsExportTest, TheBackupHoldsEveryPageOfThePagedTables)
{
    ExportBench b;
    // The CSV export is asked for while the backup is still running and is dropped, not queued:
    // only one base query goes out and the file at the end is the backup.
    b.store.exportJSONBackup();
    b.store.exportCSV();
    EXPECT_TRUE(b.store.isExporting());
    ASSERT_TRUE(b.s.asked("users:exportUserDataBase"));
    EXPECT_EQ(b.s.queries("users:exportUserDataBase"), 1u) << "one export at a time";
    // The base reply brings a transactions row of its own. The pages take its place, so the row
    // marked stale must not be in the file.
    b.s.answerWhenAsked("users:exportUserDataBase", R"({"tags":[{"name":"a/b"}],"transactions":[{"stale":true}]})");
    // The tables are asked in the order the file holds them.
    b.emptyTables({"bankTransactionRevisions"});
    // This page says it is not done but gives no cursor to go on from. The export takes the table
    // as ended and asks for the next one.
    b.page("transactionCategoryLines", R"({"rows":[7],"isDone":false})");
    b.emptyTables({"transactionQuestions"});
    ASSERT_TRUE(b.s.asked("users:exportUserDataPage", "\"table\":\"transactions\""));
    // The first page of a table is asked for with a null cursor, and each further one with the
    // continueCursor of the reply before it.
    EXPECT_EQ(b.s.asked("users:exportUserDataPage")->args, R"({"table":"transactions","cursor":null})");
    b.page("transactions", R"({"rows":[{"n":1}],"isDone":false,"continueCursor":"p2"})");
    ASSERT_TRUE(b.s.asked("users:exportUserDataPage", "p2"));
    EXPECT_EQ(b.s.asked("users:exportUserDataPage")->args, R"({"table":"transactions","cursor":"p2"})");
    // The file is written off the window's thread, which may finish at any turn of its loop:
    // the export holds until the file is there.
    std::optional<bool> exportingWhenWritten;
    // The optional starts empty, so the check below can tell a signal that never came from one
    // that came after the export had ended.
    QObject::connect(&b.store, &SettingsStore::exportedFileChanged, [&] { exportingWhenWritten = b.store.isExporting(); });
    // isDone ends the table even though a cursor comes with it. Nothing here answers a request for
    // p3, so if one were made, finish() would time out.
    b.page("transactions", R"({"rows":[{"n":2}],"isDone":true,"continueCursor":"p3"})");
    b.finish();
    EXPECT_EQ(exportingWhenWritten, std::optional(true));
    EXPECT_FALSE(b.store.errorMessage());
    ASSERT_TRUE(b.store.exportedFile());
    EXPECT_EQ(QFileInfo(b.store.exportedFile()->url.toLocalFile()).fileName(), QStringLiteral("fenlark-backup-2025-03-15.json"));
    const auto backup = records::decode<SettingsJSONValue>(std::string_view(b.file("fenlark-backup-2025-03-15.json").toStdString()));
    ASSERT_TRUE(backup);
    // The file is decoded and compared as a value, so the order of its keys does not count here.
    // Tables that brought no rows are still there as empty lists.
    EXPECT_EQ(*backup, json(R"({"tags":[{"name":"a/b"}],"transactions":[{"n":1},{"n":2}],"transactionCategoryLines":[7],
                               "bankTransactionRevisions":[],"transactionQuestions":[]})"));
    EXPECT_EQ(QFileInfo(b.dir.filePath(QStringLiteral("exports"))).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0)
        << "a folder only the user can read";
    EXPECT_EQ(QFileInfo(b.store.exportedFile()->url.toLocalFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0)
        << "a file only the user can read";
}

TEST(SettingsExportTest, ACsvOfTheSameDayReplacesTheFirstAndEmptyDataGivesAnEmptyFile)
{
    ExportBench b;
    // The CSV export has its own list of paged tables, so the replies follow that list and not the
    // backup's.
    const std::vector<std::string> tables = settingsCSVPagedTables();
    b.store.exportCSV();
    b.s.pump();
    b.s.answerWhenAsked("users:exportUserDataBase", R"({"tags":[{"name":"Trip"}]})");
    b.s.pump();
    b.emptyTables(tables);
    b.finish();
    // Only the tags have a row, so theirs is the only section; the paged tables, all empty, leave
    // no trace.
    EXPECT_EQ(b.file("fenlark-export-2025-03-15.csv"), "=== TAGS ===\nname,color,createdAt,updatedAt\nTrip,,,");
    // This is a copy, so it still describes the first export after the second has replaced the
    // store's value.
    const auto first = b.store.exportedFile();

    b.store.exportCSV();
    b.s.pump();
    b.s.answerWhenAsked("users:exportUserDataBase", R"({"tags":[]})");
    b.s.pump();
    b.emptyTables(tables);
    b.finish();
    EXPECT_EQ(b.file("fenlark-export-2025-03-15.csv"), QByteArray()) << "replaced, zero bytes";
    ASSERT_TRUE(b.store.exportedFile());
    // The file name holds only the day, so both exports have the same url. The new id is what
    // tells them apart.
    EXPECT_NE(b.store.exportedFile()->id, first->id);
    EXPECT_EQ(b.store.exportedFile()->url, first->url);
}

TEST(SettingsExportTest, EveryFailureSaysTheSameAndKeepsTheLastFile)
{
    // csv chooses the export that is started, and run then brings about the failure while that
    // export is waiting for its base reply.
    struct Row
    {
        const char *name;
        bool csv;
        std::function<void(ExportBench &)> run;
    };
    const std::vector<Row> rows = {
        {"the base query fails", false,
         [](ExportBench &b) {
             b.s.asked("users:exportUserDataBase")->fail(realtime::ClientError::serverError("offline"));
             b.s.pump();
         }},
        {"a page whose rows are a number", false,
         [](ExportBench &b) {
             b.s.answerWhenAsked("users:exportUserDataBase", "{}");
             b.s.pump();
             // Only the first table gets a reply, so the export has to end at the bad page without
             // waiting for the others.
             b.page(SettingsStore::pagedExportTables().front(), R"({"rows":3})");
         }},
        {"an empty page object", false,
         [](ExportBench &b) {
             b.s.answerWhenAsked("users:exportUserDataBase", "{}");
             b.s.pump();
             b.page(SettingsStore::pagedExportTables().front(), "{}");
         }},
        {"a CSV of a text", true,
         [](ExportBench &b) {
             // The CSV fails on a base reply that is no object. The same reply makes a good backup
             // further down.
             b.s.answerWhenAsked("users:exportUserDataBase", R"("text")");
             b.s.pump();
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new bench, so an exported file or an error text cannot come from the row
        // before.
        ExportBench b;
        if (row.csv)
            b.store.exportCSV();
        else
            b.store.exportJSONBackup();
        b.s.pump();
        row.run(b);
        b.finish();
        EXPECT_EQ(b.store.errorText(), QString::fromLatin1(SettingsStore::kExportFailed));
        EXPECT_FALSE(b.store.exportedFile());
    }

    ExportBench b;
    b.store.exportJSONBackup();
    b.s.pump();
    // No page is answered after this: a base reply that is a text has no tables to fill, and the
    // backup is finished from it alone.
    b.s.answerWhenAsked("users:exportUserDataBase", R"("text")");
    b.s.pump();
    b.finish();
    EXPECT_EQ(b.file("fenlark-backup-2025-03-15.json"), "\"text\"") << "a backup of a text is that text";

    // Pages already written, then one fails: the earlier file of the day stays whole, and the
    // partial copy goes.
    b.store.exportJSONBackup();
    b.s.pump();
    b.s.answerWhenAsked("users:exportUserDataBase", R"({"tags":[{"name":"Trip"}]})");
    // The first page succeeds and names p2 as the next, so the failure comes after rows have
    // arrived.
    b.page(SettingsStore::pagedExportTables().front(), R"({"rows":[{"n":1}],"isDone":false,"continueCursor":"p2"})");
    b.s.asked("users:exportUserDataPage", "p2")->fail(realtime::ClientError::serverError("offline"));
    b.s.pump();
    b.finish();
    EXPECT_EQ(b.store.errorText(), QString::fromLatin1(SettingsStore::kExportFailed));
    EXPECT_EQ(b.file("fenlark-backup-2025-03-15.json"), "\"text\"");
    // Hidden files are listed too, so a partial copy left behind under a dotted name would also
    // show.
    EXPECT_EQ(QDir(b.dir.filePath(QStringLiteral("exports"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("fenlark-backup-2025-03-15.json")});
}

} // namespace
} // namespace fenlark::settings
