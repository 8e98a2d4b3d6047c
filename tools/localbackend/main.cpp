/*
 * Runs the local sync backend as a command-line program. Options are parsed and range-checked
 * first, then copied into LocalBackend::Options, and the backend is started before the optional
 * crash fault is set. The deployment address goes to standard output once all of that has
 * succeeded, and the event loop then runs until something quits it. Errors go to standard error,
 * with exit code 2 for a bad option value and 1 when the backend cannot start.
 */
#include "localbackend/LocalBackend.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "platform/core/TerminationSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using fenlark::localbackend::LocalBackend;

int main(int argc, char *argv[])
{
    // Has to exist before the parser reads the arguments and before the event loop runs.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fenlark-localbackend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the Fenlark sync protocol on 127.0.0.1 with a demo household."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0 takes a free one)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    QCommandLineOption folderOption(QStringLiteral("data-folder"),
                                    QStringLiteral("Folder for the signing key and the database (none: memory only)."),
                                    QStringLiteral("folder"));
    QCommandLineOption fileOption(QStringLiteral("data-file"),
                                  QStringLiteral("JSON data file (a fixture) to serve from memory; it is not written."),
                                  QStringLiteral("file"));
    QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Demo household size (1 = one family)."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption yearsOption(QStringLiteral("years"),
                                   QStringLiteral("Demo history length in years (about 440 transactions per size and year)."),
                                   QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption assistantOffOption(QStringLiteral("assistant-off"), QStringLiteral("The demo household has no assistant."));
    QCommandLineOption assistantUsedOption(QStringLiteral("assistant-used"),
                                           QStringLiteral("Questions the demo's owner asked this month (100 reaches the limit)."),
                                           QStringLiteral("n"), QStringLiteral("0"));
    QCommandLineOption assistantThreadsOption(QStringLiteral("assistant-threads"),
                                              QStringLiteral("Older conversations more in the demo's history."), QStringLiteral("n"),
                                              QStringLiteral("0"));
    // A fault for tests of what survives a crash: "imports:importTransactions:2" kills the
    // process right after that function's second commit.
    QCommandLineOption killOption(QStringLiteral("fault-kill-after"),
                                  QStringLiteral("Kill the process right after the n-th commit of a function (tests only)."),
                                  QStringLiteral("function:n"));
    parser.addOptions({portOption, folderOption, fileOption, sizeOption, yearsOption, assistantOffOption, assistantUsedOption,
                       assistantThreadsOption, killOption});
    // Ends the program itself on --help or an unknown option, so nothing below runs in those
    // cases.
    parser.process(app);

    // A failed conversion returns 0, which is a valid port and a valid count of questions or
    // threads. Only these flags tell "abc" from a real 0.
    bool portOk = false, sizeOk = false, yearsOk = false, usedOk = false, threadsOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    const int size = parser.value(sizeOption).toInt(&sizeOk);
    const int years = parser.value(yearsOption).toInt(&yearsOk);
    const int used = parser.value(assistantUsedOption).toInt(&usedOk);
    const int threads = parser.value(assistantThreadsOption).toInt(&threadsOk);
    // The port is checked while still a uint, because narrowing to quint16 first would turn 65536
    // into 0 and quietly take a free port.
    if (!portOk || port > 65535 || !sizeOk || size < 1 || size > 1000 || !yearsOk || years < 1 || years > 100) {
        QTextStream(stderr) << "invalid --port, --size or --years\n";
        return 2;
    }
    if (!usedOk || used < 0 || used > 100 || !threadsOk || threads < 0 || threads > 10'000) {
        QTextStream(stderr) << "invalid --assistant-used or --assistant-threads\n";
        return 2;
    }

    LocalBackend::Options options;
    // Neither this option nor the data file has a default, so an option that was not given arrives
    // as an empty string.
    options.dataFolder = parser.value(folderOption);
    options.dataFile = parser.value(fileOption);
    options.demoSize = size;
    options.demoYears = years;
    // The option switches the assistant off while the first field says whether there is one, hence
    // the negation.
    options.demoAssistant = {!parser.isSet(assistantOffOption), used, threads};
    LocalBackend backend(options);
    QString error;
    if (!backend.start(quint16(port), &error)) {
        QTextStream(stderr) << "cannot start: " << error << '\n';
        return 1;
    }
    if (parser.isSet(killOption)) {
        const QString fault = parser.value(killOption);
        // The function name contains a colon itself, so the split is at the last one:
        // "imports:importTransactions:2" gives "imports:importTransactions" and 2.
        const qsizetype colon = fault.lastIndexOf(u':');
        bool countOk = false;
        // Requiring colon > 0 refuses both a missing colon, where the index is -1, and an empty
        // name such as ":2". In either case countOk stays false and the check below rejects the
        // value.
        const int count = colon > 0 ? fault.mid(colon + 1).toInt(&countOk) : 0;
        if (!countOk || count < 1) {
            QTextStream(stderr) << "invalid --fault-kill-after\n";
            return 2;
        }
        backend.server().killAfterCommits(fault.left(colon), count);
    }
    // With port 0 this line is how a caller learns which port was taken. Qt::endl also flushes, so
    // a process reading through a pipe gets the address at once and not when a buffer fills.
    QTextStream(stdout) << backend.deploymentUrl().toString() << Qt::endl;

    // Every change is committed as it is made; a signal only ends the run, through the loop so
    // the backend stops as after any other quit.
    const fenlark::TerminationSignals quitOnSignals;
    // Blocks until the application quits. On return, quitOnSignals is destroyed before the
    // backend, since locals go in reverse order of declaration.
    return app.exec();
}
