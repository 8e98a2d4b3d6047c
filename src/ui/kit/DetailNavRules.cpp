/*
 * Answers a detail screen's header questions from the arguments alone, keeping no state;
 * showsBackButton and backAction both test pushed and canClosePanel, so a change to one affects
 * how they agree.
 */
#include "ui/kit/DetailNavRules.h"

namespace fenlark::ui::kit {

bool DetailNavRules::showsBar(int panelDepth, bool headerProvided, bool pushed)
{
    return !(!pushed && headerProvided && panelDepth == 1);
}

bool DetailNavRules::showsBackButton(int panelDepth, bool pushed, bool canClosePanel)
{
    return pushed || !canClosePanel || panelDepth != 1;
}

DetailNavRules::BackAction DetailNavRules::backAction(bool pushed, bool canClosePanel)
{
    return !pushed && canClosePanel ? ClosePanel : Dismiss;
}

bool DetailNavRules::usesCanvasBackground(int panelDepth)
{
    return panelDepth < 1;
}

} // namespace fenlark::ui::kit
