/*
 * Edits the two intervals of the even division and asks for the division itself. A typed interval
 * goes through update to _changeInterval, which snaps it, stores it in the job's XmlEdit and lets
 * _crctInterval bring the stored value into range. The divide button only sends a report to the
 * mediator; no cutting happens here. forceDisp refills both spinners from XmlEdit.
 */
#include "rip/editor/image/TileDividePanel.h"

#include "cmn/math/RectDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TileEntryRules.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QPushButton>

namespace rip {

using K = TilePanelKit;

TileDividePanel::TileDividePanel(IfTileMediator* mediator, const QString& name)
    : AbMappablePanel(name), i_mdtrTile(mediator), i_mmMinTile(LimitLiteral::MIN_TILE_SIZE)
{}

void TileDividePanel::_createComponents()
{
    for (const char* label : {LBL_SCAN, LBL_FEED})
        i_mprCmp.addComponent(LabelFactory::getInstance().create(K::L(label)));
    i_spnScan = K::spinner(SPI_SCAN, this);
    i_spnFeed = K::spinner(SPI_FEED, this);
    i_btnDivide = ButtonFactory::getInstance().create(K::L(BTN_DIVIDE), this);
    for (QWidget* w : {static_cast<QWidget*>(i_spnScan), static_cast<QWidget*>(i_spnFeed),
                       static_cast<QWidget*>(i_btnDivide)})
        i_mprCmp.addComponent(w);
}

void TileDividePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_mprCmp.getComponent(K::L(LBL_SCAN)), 0, 0);
    grid->addWidget(i_spnScan, 0, 1);
    grid->addWidget(i_mprCmp.getComponent(K::L(LBL_FEED)), 1, 0);
    grid->addWidget(i_spnFeed, 1, 1);
    grid->addWidget(i_btnDivide, 2, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
}

void TileDividePanel::forceSetTarget(const std::shared_ptr<AbXmlArea>& area,
                                     const std::shared_ptr<EditJobStructure>& job)
{
    i_prmArea = area;
    i_strctEditJob = job;
}

// A missing interval shows as 0, while without a job or edit parameters both fields are emptied.
void TileDividePanel::forceDisp()
{
    K::guard([this] {
        const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
        if (edit) {
            K::showLength(i_spnScan, edit->getTileScanInterval().value_or(0.0));
            K::showLength(i_spnFeed, edit->getTileFeedInterval().value_or(0.0));
        } else {
            K::empty(i_spnScan);
            K::empty(i_spnFeed);
        }
        _setEnabled();
    });
}

void TileDividePanel::_setEnabled()
{
    const bool job = i_strctEditJob != nullptr;
    i_spnScan->setEnabled(job);
    i_spnFeed->setEnabled(job);
    i_btnDivide->setEnabled(job);
}

// Does nothing until a job is set. Without a mediator, a press of the divide button falls through
// to the base class like an unknown source.
void TileDividePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        const QString name = source != nullptr ? source->objectName() : QString();
        if (!i_strctEditJob)
            return;
        if (name == K::L(SPI_SCAN))
            _changeInterval(true);
        else if (name == K::L(SPI_FEED))
            _changeInterval(false);
        else if (name == K::L(BTN_DIVIDE) && i_mdtrTile != nullptr)
            i_mdtrTile->reportPressDivideAppllied();
        else
            AbMappablePanel::update(source, event);
    });
}

void TileDividePanel::_changeInterval(bool scan)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    AbLengthSpinnerExPanel* spinner = scan ? i_spnScan : i_spnFeed;
    const double stored = (scan ? edit.getTileScanInterval() : edit.getTileFeedInterval()).value_or(0.0);
    double v = spinner->getLength();
    // Also ends events that bring no change, so a value the panel itself has shown is not stored
    // again.
    if (v == stored)
        return;
    const double snapped = TileEntryRules::snapInterval(v, stored, i_mmMinTile);
    if (snapped != v) {
        v = snapped;
        K::showLength(spinner, v);
    }
    // Must be stored before _crctInterval runs, which reads the interval back from XmlEdit rather
    // than taking it as an argument.
    scan ? edit.setTileScanInterval(v) : edit.setTileFeedInterval(v);
    // Taken at the next press of the button; nothing is reported.
    _crctInterval(scan);
}

// Useful after the size limit, the work area or the print area changed, since the correction
// depends on all three.
void TileDividePanel::forceCrctInterval()
{
    K::guard([this] {
        if (!i_strctEditJob)
            return;
        _crctInterval(true);
        _crctInterval(false);
    });
}

// Checks the stored interval against the tile size limit, the work area and the print area along
// one direction: widths for scan, heights for feed. A missing work or print area goes in as length
// 0.
void TileDividePanel::_crctInterval(bool scan)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const double stored = (scan ? edit.getTileScanInterval() : edit.getTileFeedInterval()).value_or(0.0);
    const XmlEdit::RectRef work = edit.getTileWorkSize();
    const double workLength = work ? (scan ? work->getWidth() : work->getHeight()) : 0.0;
    double areaLength = 0.0;
    if (i_prmArea) {
        if (const AbXmlArea::RectRef printArea = i_prmArea->queryPrintArea())
            areaLength = scan ? printArea->getWidth() : printArea->getHeight();
    }
    const double c = TileEntryRules::crctInterval(stored, i_mmMinTile, workLength, areaLength);
    // An interval already in range leaves spinner and document untouched; a corrected one goes to
    // both, so that they stay equal.
    if (c == stored)
        return;
    K::showLength(scan ? i_spnScan : i_spnFeed, c);
    scan ? edit.setTileScanInterval(c) : edit.setTileFeedInterval(c);
}

} // namespace rip
