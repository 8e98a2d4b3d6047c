#include "localbackend/LocalBackend.h"
#include "platform/core/TerminationSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using fenlark::localbackend::LocalBackend;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fenlark-localbackend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the Fenlark sync protocol on 127.0.0.1 with a demo household."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0 takes a free one)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    QCommandLineOption folderOption(QStringLiteral("data-folder"),
                                    QStringLiteral("Folder for the signing key and the data file (none: memory only)."),
                                    QStringLiteral("folder"));
    QCommandLineOption fileOption(QStringLiteral("data-file"), QStringLiteral("JSON data file to load."), QStringLiteral("file"));
    QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Demo household size (1 = one family)."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption noSaveOption(QStringLiteral("no-save"), QStringLiteral("Do not write changes back."));
    parser.addOptions({portOption, folderOption, fileOption, sizeOption, noSaveOption});
    parser.process(app);

    bool portOk = false, sizeOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    const int size = parser.value(sizeOption).toInt(&sizeOk);
    if (!portOk || port > 65535 || !sizeOk || size < 1 || size > 1000) {
        QTextStream(stderr) << "invalid --port or --size\n";
        return 2;
    }

    LocalBackend::Options options;
    options.dataFolder = parser.value(folderOption);
    options.dataFile = parser.value(fileOption);
    options.saveChanges = !parser.isSet(noSaveOption);
    options.demoSize = size;
    LocalBackend backend(options);
    QString error;
    if (!backend.start(quint16(port), &error)) {
        QTextStream(stderr) << "cannot start: " << error << '\n';
        return 1;
    }
    QTextStream(stdout) << backend.deploymentUrl().toString() << Qt::endl;

    // Save on Ctrl-C and on termination.
    const fenlark::TerminationSignals quitOnSignals;
    const int rc = app.exec();
    backend.save();
    return rc;
}
