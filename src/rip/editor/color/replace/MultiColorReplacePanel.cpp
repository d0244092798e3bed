/*
 * Binds the two replacement tabs to their setup panels and table targets, leaving the shared
 * behaviour to the common base class. Each tab hands its own setup panel and target to
 * _createParts, and keeps its divider position under its own property key. Loading and storing
 * handle that position first and then continue in the base class.
 */
#include "rip/editor/color/replace/MultiColorReplacePanel.h"

#include "rip/editor/color/replace/GradationSetupPanel.h"
#include "rip/editor/color/replace/MultiColorSetupPanel.h"
#include "rip/editor/color/replace/ReplaceTexts.h"
#include "rip/editor/color/replace/table/ReplaceTabler.h"

namespace rip {

MultiColorReplacePanel::MultiColorReplacePanel(ReplaceGroup* group, const QString& name, QTabWidget* tabs)
    : AbMultiColorReplacePanel(group, name, tabs)
{
}

void MultiColorReplacePanel::_createComponents()
{
    // The setup panel and the table target belong together: this tab pairs ink and Lab settings
    // with the normal target.
    _createParts(new MultiColorSetupPanel(this, ReplaceTexts::L(PNL_SETUP)), ReplaceTabler::TARGET_NORMAL);
}

void MultiColorReplacePanel::forceSetCmyk(const cmn::Cmyk& cmyk, const std::optional<double>& difference)
{
    // Only forwards to the base class, so a scanned colour takes the same path as a collection
    // colour.
    forceSetCollectionColor(cmyk, difference);
}

void MultiColorReplacePanel::loadProperty()
{
    _loadSplit(SPLIT_KEY);
    AbMultiColorReplacePanel::loadProperty();
}

void MultiColorReplacePanel::updateProperty()
{
    _storeSplit(SPLIT_KEY);
    AbMultiColorReplacePanel::updateProperty();
}

GradationReplacePanel::GradationReplacePanel(ReplaceGroup* group, const QString& name, QTabWidget* tabs)
    : AbMultiColorReplacePanel(group, name, tabs)
{
}

void GradationReplacePanel::_createComponents()
{
    _createParts(new GradationSetupPanel(this, ReplaceTexts::L(PNL_SETUP)), ReplaceTabler::TARGET_GRADATION);
}

void GradationReplacePanel::loadProperty()
{
    _loadSplit(SPLIT_KEY);
    AbMultiColorReplacePanel::loadProperty();
}

void GradationReplacePanel::updateProperty()
{
    // SPLIT_KEY here is this class's own constant, so moving the divider in one tab leaves the
    // other tab's stored position alone.
    _storeSplit(SPLIT_KEY);
    AbMultiColorReplacePanel::updateProperty();
}

} // namespace rip
