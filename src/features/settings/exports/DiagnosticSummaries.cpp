/*
 * Gives the abstract summaries object its constructor and an out-of-line destructor.
 */
#include "DiagnosticSummaries.h"

namespace fenlark::support {

DiagnosticSummaries::DiagnosticSummaries(QObject *parent)
    : QObject(parent)
{
}

DiagnosticSummaries::~DiagnosticSummaries() = default;

} // namespace fenlark::support
