#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

namespace money {
Q_NAMESPACE
QML_NAMED_ELEMENT(PageMoneyStyle)

// Which money text a counting figure shows (PageTweenedMoney), in QML as an int
// (PageMoneyStyle.Whole): the full text, the whole-dollar text, that text as an estimate
// ("≈ $812"), the full text signed, a headline net ("+" or "−" before the full text).
enum class PageMoneyStyle { Full, Whole, ApproximateWhole, SignedFull, Headline };
Q_ENUM_NS(PageMoneyStyle)
} // namespace money

using money::PageMoneyStyle;

} // namespace fenlark::ui
