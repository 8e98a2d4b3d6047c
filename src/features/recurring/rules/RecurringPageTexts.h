#pragma once

#include <QString>

// The recurring page's own sentences that depend on its figures.
namespace fenlark::recurring::texts {

// "2 new detections waiting in the Inbox"; the singular for one.
QString detectionsTitle(int count);
// The empty page's note: it points at the ended series below when there are any.
QString emptyText(bool hasEnded);

} // namespace fenlark::recurring::texts
