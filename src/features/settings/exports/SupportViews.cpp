/*
 * Takes both section addresses at construction and keeps them; no setter exists, matching the
 * properties' CONSTANT.
 */
#include "SupportViews.h"

namespace fenlark::support {

SupportViews::SupportViews(QUrl updatesSection, QUrl diagnosticsSection, QObject *parent)
    : QObject(parent)
    , m_updatesSection(std::move(updatesSection))
    , m_diagnosticsSection(std::move(diagnosticsSection))
{
}

SupportViews::~SupportViews() = default;

} // namespace fenlark::support
