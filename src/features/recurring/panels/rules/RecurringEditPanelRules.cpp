/*
 * Turns a series' raw values into the texts, buttons and row looks of the edit panel, keeping no
 * state between calls. Both amount functions read the typed text through readSeriesAmount with the
 * panel's form, so what is displayed and what is committed rest on the same reading.
 */
#include "features/recurring/panels/rules/RecurringEditPanelRules.h"

#include "features/recurring/rules/RecurringSeriesEdit.h"
#include "features/recurring/rules/SeriesChoices.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::recurring {

namespace {

struct PanelTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringEditPanel)
};

QString panelText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

std::vector<RecurringLifecycleButton> lifecycleButtons(const std::optional<std::string> &lifecycle)
{
    const RecurringLifecycleButton pause{PanelTr::tr("Pause tracking"), QStringLiteral("paused")};
    const RecurringLifecycleButton resume{PanelTr::tr("Resume tracking"), QStringLiteral("active")};
    const RecurringLifecycleButton archive{PanelTr::tr("Archive"), QStringLiteral("archived")};
    // Running is told by the absence of a lifecycle, not by the word "active": a stored "active"
    // would reach the last return, just as "paused" does.
    if (!lifecycle)
        return {pause, archive};
    if (*lifecycle == "archived")
        return {resume};
    return {resume, archive};
}

QString lifecycleToastTitle(const QString &lifecycle)
{
    if (lifecycle == u"active")
        return PanelTr::tr("Series resumed");
    if (lifecycle == u"paused")
        return PanelTr::tr("Series paused");
    // Any value other than the two above is announced as archived, so a new lifecycle needs its
    // own case.
    return PanelTr::tr("Series archived");
}

QString amountDisplayText(const QString &amountText)
{
    return ui::MoneyText::full(readSeriesAmount(SeriesEditForm::Panel, amountText).value_or(0));
}

QString normalizedAmountText(const QString &amountText)
{
    const auto amount = readSeriesAmount(SeriesEditForm::Panel, amountText);
    // An amount read as 12.5 is committed as "12.50". QString::number writes a decimal point
    // whatever the user's locale.
    return amount ? QString::number(*amount, 'f', 2) : amountText;
}

QString dayDisplayText(const QString &dayText)
{
    return dayText.isEmpty() ? PanelTr::tr("Choose day") : dayText;
}

QString historyCountText(int count)
{
    return PanelTr::tr("%1 linked").arg(QString::number(count));
}

RecurringHistoryRowLook historyRowLook(const records::RecurringHistoryItem &item)
{
    RecurringHistoryRowLook look;
    look.title = panelText(item.merchantName ? item.merchantName->view() : item.description.view());
    look.subtitle = PanelTr::tr("%1 · %2").arg(seriesHistoryDate(item.date.view()), panelText(item.account.name.view()));
    look.amountText = ui::MoneyText::full(item.amount);
    // Half a cent is the limit so that an amount which rounds to 0.00 is not marked as incoming:
    // 0.004 is not positive, 0.01 is.
    look.isPositive = item.amount >= 0.005;
    look.icon = item.category.icon ? panelText(item.category.icon->view()) : QString();
    if (item.category.color)
        look.dotColor = ui::kit::colorFromHex(panelText(item.category.color->view()), ui::kit::HexDigits::ThreeOrSix);
    return look;
}

} // namespace fenlark::recurring
