// The import panel's file read on a 100,000-row file written from the generator's household of
// over 100,000 transactions (SizedHousehold.h: 24 families over ten years) in the standard layout, a tenth of its
// notes quoted with commas, quotes and line breaks, and the same rows as a workbook (written by
// openpyxl, as a spreadsheet program writes one: shared strings, dates as numbers): the CSV's
// tokenizing and its whole preview, the workbook's rows and its whole preview, and both read on a
// worker as the panel reads them, beside the longest time this thread could not take input.
//
// In the same run: anchors (pandas.read_csv, openpyxl's read-only reader, by Debian's python3;
// bench/import/setup installs them) and floors (counting the CSV's lines, inflating the sheet,
// one expat pass over it); each figure's counters give its ratio to them.
//
// Run it under `taskset -c <one cpu>`: the anchors, the worker and this thread then share one
// core. FENLARK_BENCH_PYTHON names another python3 than /usr/bin/python3.
#include "LiveBench.h"
#include "SizedHousehold.h"
#include "features/import/rules/CsvTokenizer.h"
#include "features/import/rules/ImportPreviewBuilder.h"
#include "features/import/store/ImportFileReader.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "platform/xlsx/XlsxReader.h"
#include "platform/zip/ZipArchive.h"

#include <benchmark/benchmark.h>

#include <expat.h>
#include <malloc.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::Clock;
using bench::msBetween;

constexpr int kRows = 100'000;
const char *const kQuotedNote = "\"Split with \"\"Sam\"\", paid back\nin cash, thanks\"";

QString python() { return qEnvironmentVariable("FENLARK_BENCH_PYTHON", u"/usr/bin/python3"_s); }

std::string csvField(const QString &text)
{
    const std::string s = text.toStdString();
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    std::string out = "\"";
    for (const char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

std::string readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The files, made once: the household's newest 100,000 transactions as a CSV in the standard
// layout, its workbook, and the accounts and categories a preview checks them against.
struct Files {
    QTemporaryDir dir;
    QString csvPath, xlsxPath;
    std::string csv, xlsx, sheet; // the file bytes, and the sheet's inflated XML
    std::vector<records::BudgetAccount> accounts;
    std::vector<records::BudgetCategory> categories;
    std::string failure;

    Files()
    {
        bench::ensureApp();
        bench::SizedHousehold sized(kRows, QDate(2025, 3, 15));
        if (!sized.failure().empty()) {
            failure = sized.failure();
            return;
        }
        localbackend::LocalDocumentStore &db = sized.store();
        const QString household = sized.household();
        QHash<QString, QString> accountName, categoryName;
        for (const auto &a : db.select(localbackend::DocumentQuery::from(u"accounts"_s).inHousehold(household))) {
            records::BudgetAccount r;
            r.id = a.value(u"_id"_s).toString().toStdString();
            r.name = a.value(u"name"_s).toString().toStdString();
            r.type = records::Spelled<records::AccountType>::read(a.value(u"type"_s).toString().toStdString());
            r.isActive = true;
            accounts.push_back(r);
            accountName.insert(a.value(u"_id"_s).toString(), a.value(u"name"_s).toString());
        }
        for (const auto &c : db.select(localbackend::DocumentQuery::from(u"categories"_s).inHousehold(household))) {
            records::BudgetCategory r;
            r.id = c.value(u"_id"_s).toString().toStdString();
            r.name = c.value(u"name"_s).toString().toStdString();
            r.type = c.value(u"type"_s).toString().toStdString();
            r.isActive = true;
            categories.push_back(r);
            categoryName.insert(c.value(u"_id"_s).toString(), c.value(u"name"_s).toString());
        }
        auto rows = db.select(localbackend::DocumentQuery::from(u"transactions"_s).inHousehold(household));
        std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(u"date"_s).toString() > b.value(u"date"_s).toString();
        });
        if (rows.size() < kRows) {
            failure = "the household has fewer than 100,000 transactions";
            return;
        }
        std::string text = "Date,Account,Type,Amount,Description,Category,Transfer Account,Note\n";
        for (int n = 0; n < kRows; ++n) {
            const QJsonObject &t = rows.at(n);
            char amount[32];
            std::snprintf(amount, sizeof amount, "%.2f", t.value(u"amount"_s).toDouble());
            text += csvField(t.value(u"date"_s).toString()) + ',' + csvField(accountName.value(t.value(u"accountId"_s).toString())) + ','
                + csvField(t.value(u"type"_s).toString()) + ',' + amount + ',' + csvField(t.value(u"description"_s).toString()) + ','
                + csvField(categoryName.value(t.value(u"categoryId"_s).toString())) + ','
                + csvField(accountName.value(t.value(u"transferAccountId"_s).toString())) + ',';
            // Every row has a note; one in ten is quoted, with commas, quotes and a line break.
            text += n % 10 == 0 ? kQuotedNote : "paid in full";
            text += '\n';
        }
        csvPath = dir.filePath(u"transactions.csv"_s);
        xlsxPath = dir.filePath(u"transactions.xlsx"_s);
        std::ofstream(csvPath.toStdString(), std::ios::binary) << text;
        csv = std::move(text);
        QProcess writer;
        writer.start(python(), {QStringLiteral(FENLARK_BENCH_ANCHORS), u"write-xlsx"_s, csvPath, xlsxPath});
        if (!writer.waitForFinished(600'000) || writer.exitCode() != 0) {
            failure = "openpyxl did not write the workbook (run bench/import/setup): " + writer.readAllStandardError().toStdString();
            return;
        }
        xlsx = readAll(xlsxPath);
        auto archive = zip::ZipArchive::open(xlsx);
        const zip::ZipEntry *entry = archive ? archive->find("xl/worksheets/sheet1.xml") : nullptr;
        auto inflated = entry ? archive->readAll(*entry) : Unexpected(zip::ZipError::NotAnArchive);
        if (!inflated) {
            failure = "the workbook's sheet could not be read";
            return;
        }
        sheet = std::move(*inflated);
    }
};

Files &files()
{
    static Files f;
    return f;
}

// A case has nothing to read when its file could not be written: it says why, rather than
// time an empty read.
bool have(benchmark::State &state, const std::string &bytes)
{
    if (!bytes.empty())
        return true;
    state.SkipWithError(files().failure.empty() ? "the file is empty" : files().failure.c_str());
    return false;
}
bool haveCsv(benchmark::State &state) { return have(state, files().csv); }
bool haveWorkbook(benchmark::State &state) { return have(state, files().sheet); }

// Medians of what ran in this program, by name: the anchors and floors that ratios divide by.
std::map<std::string, double> &medians()
{
    static std::map<std::string, double> m;
    return m;
}

// The anchor's timings, from Debian's python3 over the same file, on the same core.
std::optional<std::vector<double>> anchor(const char *mode, const QString &path, int reps, std::string &failure)
{
    QProcess p;
    p.start(python(), {QStringLiteral(FENLARK_BENCH_ANCHORS), QString::fromLatin1(mode), path, QString::number(reps)});
    if (!p.waitForFinished(600'000) || p.exitCode() != 0) {
        failure = std::string(mode) + " failed (run bench/import/setup): " + p.readAllStandardError().toStdString();
        return std::nullopt;
    }
    const QJsonObject out = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    std::vector<double> ms;
    for (const auto &v : out.value(u"ms"_s).toArray())
        ms.push_back(v.toDouble());
    // pandas counts the data rows, openpyxl the header row too.
    if (out.value(u"rows"_s).toInt() != kRows + (std::strcmp(mode, "openpyxl") == 0 ? 1 : 0)) {
        failure = std::string(mode) + " read " + std::to_string(out.value(u"rows"_s).toInt()) + " rows";
        return std::nullopt;
    }
    return ms;
}

void reportAnchor(benchmark::State &state, const char *mode, const QString &path, const char *name)
{
    if (!(std::strcmp(mode, "openpyxl") == 0 ? haveWorkbook(state) : haveCsv(state)))
        return;
    std::string failure;
    std::vector<double> all;
    for (auto _ : state) {
        const auto ms = anchor(mode, path, 5, failure);
        if (!ms)
            return state.SkipWithError(failure.c_str());
        all.insert(all.end(), ms->begin(), ms->end());
        state.SetIterationTime(bench::median(*ms) / 1000);
    }
    medians()[name] = bench::median(all);
    state.counters["median_ms"] = medians()[name];
    state.counters["min_ms"] = *std::min_element(all.begin(), all.end());
    state.counters["max_ms"] = *std::max_element(all.begin(), all.end());
}

// Runs `once` for every iteration and keeps the median of its times under `name`. What it
// returns is freed after the clock stops: the reader's caller keeps what it gets.
template<class Once>
void timed(benchmark::State &state, const char *name, Once &&once)
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        if constexpr (std::is_void_v<decltype(once())>) {
            once();
            ms.push_back(msBetween(start, Clock::now()));
        } else {
            const auto kept = once();
            ms.push_back(msBetween(start, Clock::now()));
            benchmark::DoNotOptimize(kept);
        }
        state.SetIterationTime(ms.back() / 1000);
    }
    medians()[name] = bench::median(ms);
}

void ratio(benchmark::State &state, const char *counter, const char *over, const char *mine)
{
    const auto &m = medians();
    if (m.contains(over) && m.contains(mine) && m.at(mine) > 0)
        state.counters[counter] = m.at(over) / m.at(mine);
}

} // namespace

// ---- anchors ----

static void BM_PandasReadCsv(benchmark::State &state) { reportAnchor(state, "pandas", files().csvPath, "pandas"); }
BENCHMARK(BM_PandasReadCsv)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_OpenpyxlReadOnly(benchmark::State &state) { reportAnchor(state, "openpyxl", files().xlsxPath, "openpyxl"); }
BENCHMARK(BM_OpenpyxlReadOnly)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- floors ----

// The CSV's lines counted, as `wc -l` does.
static void BM_FloorCsvLineCount(benchmark::State &state)
{
    if (!haveCsv(state))
        return;
    const std::string &csv = files().csv;
    std::size_t lines = 0;
    timed(state, "lines", [&] {
        lines = 0;
        for (const char *p = csv.data(), *end = p + csv.size(); (p = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p))));
             ++p)
            ++lines;
        benchmark::DoNotOptimize(lines);
    });
    state.counters["lines"] = double(lines);
    state.counters["bytes"] = double(csv.size());
}
BENCHMARK(BM_FloorCsvLineCount)->UseManualTime()->Unit(benchmark::kMillisecond);

// The sheet's deflate stream inflated through zlib into a 64 KiB buffer, as a stream.
static void BM_FloorInflateSheet(benchmark::State &state)
{
    if (!haveWorkbook(state))
        return;
    Files &f = files();
    auto archive = zip::ZipArchive::open(f.xlsx);
    const zip::ZipEntry *entry = archive ? archive->find("xl/worksheets/sheet1.xml") : nullptr;
    if (!entry || entry->method != 8)
        return state.SkipWithError("the sheet is not deflated");
    std::vector<unsigned char> out(64 << 10);
    std::size_t produced = 0;
    timed(state, "inflate", [&] {
        z_stream z{};
        inflateInit2(&z, -MAX_WBITS);
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(f.xlsx.data() + entry->dataOffset));
        z.avail_in = uInt(entry->compressedSize);
        produced = 0;
        int status = Z_OK;
        while (status == Z_OK) {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            status = inflate(&z, Z_NO_FLUSH);
            produced += out.size() - z.avail_out;
        }
        inflateEnd(&z);
    });
    state.counters["sheet_bytes"] = double(produced);
    state.counters["compressed_bytes"] = double(entry->compressedSize);
}
BENCHMARK(BM_FloorInflateSheet)->UseManualTime()->Unit(benchmark::kMillisecond);

// One expat pass over the inflated sheet, every element and text run delivered.
static void BM_FloorExpatPass(benchmark::State &state)
{
    if (!haveWorkbook(state))
        return;
    const std::string &sheet = files().sheet;
    std::size_t elements = 0;
    timed(state, "expat", [&] {
        XML_Parser parser = XML_ParserCreate(nullptr);
        elements = 0;
        XML_SetUserData(parser, &elements);
        XML_SetElementHandler(
            parser, [](void *count, const XML_Char *, const XML_Char **) { ++*static_cast<std::size_t *>(count); },
            [](void *, const XML_Char *) {});
        XML_SetCharacterDataHandler(parser, [](void *, const XML_Char *, int) {});
        XML_Parse(parser, sheet.data(), int(sheet.size()), XML_TRUE);
        XML_ParserFree(parser);
    });
    state.counters["elements"] = double(elements);
}
BENCHMARK(BM_FloorExpatPass)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- the import's own ----

// The CSV's rows from its bytes: the UTF-8 check and the tokenizer.
static void BM_TokenizeCsv(benchmark::State &state)
{
    if (!haveCsv(state))
        return;
    Files &f = files();
    std::size_t rows = 0;
    timed(state, "tokenize", [&] {
        auto read = imports::readCSVRows(f.csv);
        rows = read ? read->rowCount() : 0;
        return read;
    });
    state.counters["rows"] = double(rows);
    ratio(state, "x_pandas", "pandas", "tokenize");
    ratio(state, "floor_share", "lines", "tokenize");
}
BENCHMARK(BM_TokenizeCsv)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the panel's worker does with a picked CSV: the file read, its rows and the preview
// checked against the household's accounts and categories.
static void BM_CsvPreview(benchmark::State &state)
{
    if (!haveCsv(state))
        return;
    Files &f = files();
    double transactions = 0, errors = 0;
    timed(state, "csv_preview", [&] {
        auto read = imports::readImportFile(f.csvPath, imports::ImportKind::Transactions, f.accounts, f.categories);
        transactions = read ? double(read->preview.transactions.size()) : -1;
        errors = read ? double(read->preview.errors.size()) : -1;
        return read;
    });
    state.counters["transactions"] = transactions;
    state.counters["errors"] = errors;
    ratio(state, "x_pandas", "pandas", "csv_preview");
}
BENCHMARK(BM_CsvPreview)->UseManualTime()->Unit(benchmark::kMillisecond);

// The workbook's rows from its bytes, gathered as the file reader gathers them. The peak is
// what the process's resident memory grew by over one read (freed memory handed back first).
static void BM_XlsxRows(benchmark::State &state)
{
    if (!haveWorkbook(state))
        return;
    Files &f = files();
    std::size_t rows = 0;
    const auto once = [&] {
        imports::ImportRows gathered;
        xlsx::XlsxReadOptions options;
        options.preferredSheetNames = {"Transactions"};
        const auto error = xlsx::readXLSXRows(f.xlsx, options, [&](std::uint64_t number, std::span<const std::string> cells) {
            for (const std::string &cell : cells) {
                gathered.appendToField(cell);
                gathered.endField();
            }
            gathered.endRow(std::int64_t(number));
        });
        rows = error ? 0 : gathered.rowCount();
        return gathered;
    };
    timed(state, "xlsx_rows", once);
    state.counters["rows"] = double(rows);
    ratio(state, "x_openpyxl", "openpyxl", "xlsx_rows");
    ratio(state, "floor_inflate_share", "inflate", "xlsx_rows");
    ratio(state, "floor_expat_share", "expat", "xlsx_rows");
    // Peak resident memory of one read beside the inflated sheet.
    const auto status = [](const char *key) {
        std::ifstream in("/proc/self/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(key, 0) == 0)
                return std::stod(line.substr(std::strlen(key))) * 1024;
        return 0.0;
    };
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = status("VmRSS:");
    once();
    const double peak = status("VmHWM:") - before;
    state.counters["peak_mb"] = peak / 1e6;
    state.counters["sheet_mb"] = double(f.sheet.size()) / 1e6;
    state.counters["peak_over_sheet"] = peak / double(f.sheet.size());
}
BENCHMARK(BM_XlsxRows)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the panel's worker does with a picked workbook: the file read, its rows and the preview.
static void BM_XlsxPreview(benchmark::State &state)
{
    if (!haveWorkbook(state))
        return;
    Files &f = files();
    double transactions = 0;
    timed(state, "xlsx_preview", [&] {
        auto read = imports::readImportFile(f.xlsxPath, imports::ImportKind::Transactions, f.accounts, f.categories);
        transactions = read ? double(read->preview.transactions.size()) : -1;
        return read;
    });
    state.counters["transactions"] = transactions;
    ratio(state, "x_openpyxl", "openpyxl", "xlsx_preview");
}
BENCHMARK(BM_XlsxPreview)->UseManualTime()->Unit(benchmark::kMillisecond);

// The panel's reader on the thread pool, as the panel starts it from the window's thread: from
// the pick to the preview handled here, beside this thread's longest stall meanwhile. Arg 0 the
// CSV, arg 1 the workbook.
static void BM_ReadOnAWorker(benchmark::State &state)
{
    if (!(state.range(0) == 0 ? haveCsv(state) : haveWorkbook(state)))
        return;
    Files &f = files();
    const QString path = state.range(0) == 0 ? f.csvPath : f.xlsxPath;
    imports::ImportFileReader reader;
    std::optional<std::size_t> loaded;
    std::optional<QString> failed;
    QObject::connect(&reader, &imports::ImportFileReader::loaded, [&] {
        imports::ImportFileContents contents = reader.takeContents();
        loaded = contents.preview.transactions.size();
        reader.discard(std::move(contents.preview));
    });
    QObject::connect(&reader, &imports::ImportFileReader::failed, [&](const QString &m) { failed = m; });
    bench::StallMeter meter;
    std::vector<double> stall, own, work;
    for (auto _ : state) {
        loaded.reset();
        meter.start();
        const auto start = Clock::now();
        reader.read(path, imports::ImportKind::Transactions, f.accounts, f.categories);
        const bool done = bench::runUntil([&] { return loaded || failed; }, std::chrono::seconds(60));
        state.SetIterationTime(msBetween(start, Clock::now()) / 1000);
        const auto figures = meter.stop();
        if (!done || failed)
            return state.SkipWithError(failed ? failed->toStdString().c_str() : "the read did not finish");
        stall.push_back(figures.longest);
        own.push_back(figures.longestOwn);
        work.push_back(figures.longestWork);
    }
    state.counters["stall_ms"] = bench::median(stall);
    state.counters["stall_ms_max"] = *std::max_element(stall.begin(), stall.end());
    state.counters["own_stall_ms"] = bench::median(own);
    state.counters["own_stall_ms_max"] = *std::max_element(own.begin(), own.end());
    state.counters["work_ms"] = bench::median(work);
    state.counters["transactions"] = double(loaded.value_or(0));
}
BENCHMARK(BM_ReadOnAWorker)->Arg(0)->Arg(1)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
