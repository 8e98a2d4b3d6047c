#pragma once

#include <QString>

namespace fenlark::support {

enum class ReportType { Bug, Feedback, Question };

// "bug", "feedback", "question": what the backend is sent.
QString reportTypeRawValue(ReportType type);
QString reportTypeSegmentTitle(ReportType type);    // "It's a bug"
QString reportMessageLabel(ReportType type);        // "What went wrong?"
QString reportMessagePlaceholder(ReportType type);
QString reportThankYouTitle(ReportType type);       // "Report sent"
// Only a bug report asks how to get there.
bool reportTakesSteps(ReportType type);

} // namespace fenlark::support
