#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::support {

// The short local summaries of the platform's diagnostic payloads as other features see them:
// how many are kept, their export as one document and their deletion. Provided through the
// feature registry. Main thread only.
class DiagnosticSummaries : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Support provides the diagnostic summaries.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(int limit READ limit CONSTANT FINAL)

public:
    static constexpr int kLimit = 30;

    explicit DiagnosticSummaries(QObject *parent = nullptr);
    ~DiagnosticSummaries() override;

    virtual int count() const = 0;
    int limit() const { return kLimit; }

    // Writes the export document into the app's private folder, after every delivery and
    // deletion asked before; answers with exportPrepared or exportFailed.
    Q_INVOKABLE virtual void prepareExport() = 0;
    // Deletes the kept summaries; an export file already written stays.
    Q_INVOKABLE virtual void deleteLocalData() = 0;

Q_SIGNALS:
    void countChanged();
    // `path`: the written document, owner-only.
    void exportPrepared(const QString &path);
    void exportFailed();
};

} // namespace fenlark::support
