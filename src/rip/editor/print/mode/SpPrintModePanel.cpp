/*
 * Builds the separation variant of the print-mode tab on top of AbPrintModePanel and ties two
 * check boxes to the artwork density and quality of the print settings. forceDisp carries the
 * stored values to the boxes, update carries a click back, and whatever concerns other controls
 * goes to the base class. Which groups appear depends on the model's options and on whether it is
 * vertical.
 */
#include "rip/editor/print/mode/SpPrintModePanel.h"

#include "rip/editor/EditorControler.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include "cmn/widgets/StoppableCheckBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QGridLayout>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}
} // namespace

SpPrintModePanel::SpPrintModePanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane)
    : AbPrintModePanel(mediator, name, pane)
{
    // The profiles of the tab, which are the separation profiles of the job's printer.
    i_ctlrProf = mediator != nullptr ? mediator->getProfileControler() : EditorControler::getInstance().getSpProfileControler();
    // Called from this constructor because virtual calls made while a base constructor runs would
    // not reach the overrides of this class.
    build();
}

void SpPrintModePanel::_createComponents()
{
    AbPrintModePanel::_createComponents();
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_ARTWORK)));
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_DENSITY), this));
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_QUALITY), this));
}

void SpPrintModePanel::_layoutComponents()
{
    const bool vertical = i_propModel && i_propModel->isVertical();
    _addDirectionGroup();
    if (vertical) {
        QGridLayout* g = _addGroup();
        _place(g, LBL_BEFORE, 0, 0);
        _place(g, SPI_BEFORE, 0, 1);
        _place(g, LBL_AFTER, 1, 0);
        _place(g, SPI_AFTER, 1, 1);
        _place(g, CHK_TAIL, 2, 0, 1, 2);
    }
    _addLayerGroup();
    const bool cut = _option(AbPropModel::O_MEDIA_CUT);
    // The group is made only if at least one of the boxes goes into it, so a model with neither
    // gets no empty group.
    if (cut || vertical) {
        QGridLayout* g = _addGroup();
        if (cut)
            _place(g, CHK_CUT, 0, 0);
        if (vertical)
            _place(g, CHK_FF, 1, 0);
    }
    _addFanGroups();
    _addAfterFeedGroup();
    {
        QGridLayout* g = _addGroup();
        _place(g, LBL_ARTWORK, 0, 0);
        _place(g, CHK_DENSITY, 1, 0);
        _place(g, CHK_QUALITY, 2, 0);
    }
    _addHeaterGroups();
    _addHeadunitGroup();
    if (_option(AbPropModel::O_DOT_SIZE)) {
        QGridLayout* g = _addGroup();
        // The layout's parent widget is the group itself; it is kept so that the dot-size controls
        // can be addressed as one.
        i_pnlDotSize = g->parentWidget();
        _place(g, LBL_DOT, 0, 0, 1, 3);
        _place(g, RDO_DOT_PROFILE, 1, 0);
        _place(g, LBL_DOT_L, 1, 1);
        _place(g, SPI_DOT_L, 1, 2);
        _place(g, RDO_DOT_JOB, 2, 0);
        _place(g, LBL_DOT_M, 2, 1);
        _place(g, SPI_DOT_M, 2, 2);
        _place(g, LBL_DOT_S, 3, 1);
        _place(g, SPI_DOT_S, 3, 2);
        // Separation jobs use neither the single-size fields nor the mask pattern.
    }
    _addHeadHeightGroup();
    _addDistanceGroup();
    // The base class comes last here, but first in _createComponents.
    AbPrintModePanel::_layoutComponents();
}

void SpPrintModePanel::forceDisp()
{
    AbPrintModePanel::forceDisp();
    if (!i_prmPrint)
        return;
    // Only a stored 1 ticks the box; a missing value counts as 0.
    if (auto* box = qobject_cast<QAbstractButton*>(_cmp(CHK_DENSITY)))
        box->setChecked(i_prmPrint->getArtworkDensity().value_or(0) == 1);
    if (auto* box = qobject_cast<QAbstractButton*>(_cmp(CHK_QUALITY)))
        box->setChecked(i_prmPrint->getArtworkQuality().value_or(0) == 1);
}

void SpPrintModePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    const QString name = _nameOf(source);
    // Without print settings there is nowhere to store the click, so the event falls through to
    // the base class.
    if (i_prmPrint && (name == QLatin1String(CHK_DENSITY) || name == QLatin1String(CHK_QUALITY))) {
        auto* box = qobject_cast<QAbstractButton*>(source);
        const qint32 value = box != nullptr && box->isChecked() ? 1 : 0;
        if (name == QLatin1String(CHK_DENSITY))
            i_prmPrint->setArtworkDensity(value);
        else
            i_prmPrint->setArtworkQuality(value);
        // The two artwork boxes end here, so the base class does not see their events.
        return;
    }
    AbPrintModePanel::update(source, event);
}

} // namespace rip
