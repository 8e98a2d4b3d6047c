#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

namespace tone {
Q_NAMESPACE
QML_NAMED_ELEMENT(PageTone)

// The tone of a page row, pill, icon or attention item, in this order; its colours are in
// the page palette. QML passes it as an int (PageTone.Negative).
enum class PageTone { Muted, Positive, Negative, Warning };
Q_ENUM_NS(PageTone)
} // namespace tone

using tone::PageTone;

// The tone of an insight or a watch item of the insights pages, drawn in the page tones.
enum class AnalyticsTone { Neutral, Good, Caution, Risk };

constexpr PageTone pageTone(AnalyticsTone tone)
{
    switch (tone) {
    case AnalyticsTone::Neutral: return PageTone::Muted;
    case AnalyticsTone::Good: return PageTone::Positive;
    case AnalyticsTone::Caution: return PageTone::Warning;
    case AnalyticsTone::Risk: return PageTone::Negative;
    }
    return PageTone::Muted;
}

} // namespace fenlark::ui
