/*
 * Edits the rectangle of the scaled image that is cut into tiles, through four spinners and a
 * button that selects the whole image. One index, 0 to 3 for width, height, x and y, ties together
 * the spinner names, the widgets and the rectangle's fields. A typed value is corrected by
 * TileEntryRules, shown again if it changed, stored in the job's shared rectangle and then
 * reported to the mediator. Programmatic display uses showLength(), which pauses the listeners.
 */
#include "rip/editor/image/TileWorkPanel.h"

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TileEntryRules.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QPushButton>

namespace rip {

using K = TilePanelKit;

namespace {

// The position here is the index handed to valueOf(), setValue() and the WorkValue cast, so the
// order must stay width, height, x, y.
constexpr const char* SPINNERS[] = {TileWorkPanel::SPI_SCAN, TileWorkPanel::SPI_FEED, TileWorkPanel::SPI_SCAN_OFFSET,
                                    TileWorkPanel::SPI_FEED_OFFSET};

double valueOf(const cmn::RectDouble& w, int which)
{
    switch (which) {
    case TileEntryRules::WORK_WIDTH: return w.getWidth();
    case TileEntryRules::WORK_HEIGHT: return w.getHeight();
    case TileEntryRules::WORK_X: return w.getX();
    // Index 3, the y offset, is handled by the default branch, as would be any other value outside
    // the three cases.
    default: return w.getY();
    }
}

void setValue(cmn::RectDouble& w, int which, double v)
{
    switch (which) {
    case TileEntryRules::WORK_WIDTH: w.setWidth(v); break;
    case TileEntryRules::WORK_HEIGHT: w.setHeight(v); break;
    case TileEntryRules::WORK_X: w.setX(v); break;
    default: w.setY(v); break;
    }
}

} // namespace

TileWorkPanel::TileWorkPanel(IfTileMediator* mediator, const QString& name)
    : AbMappablePanel(name), i_mdtrTile(mediator)
{}

void TileWorkPanel::_createComponents()
{
    for (const char* label : {LBL_SIZE, LBL_SCAN, LBL_FEED, LBL_OFFSET, LBL_SCAN_OFFSET, LBL_FEED_OFFSET})
        i_mprCmp.addComponent(LabelFactory::getInstance().create(K::L(label)));
    for (int i = 0; i < 4; ++i) {
        i_spn[i] = K::spinner(SPINNERS[i], this);
        i_mprCmp.addComponent(i_spn[i]);
    }
    i_btnMax = ButtonFactory::getInstance().create(K::L(BTN_MAX), this);
    i_mprCmp.addComponent(i_btnMax);
}

void TileWorkPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(K::L(name)); };
    grid->addWidget(at(LBL_SIZE), 0, 0);
    grid->addWidget(at(LBL_SCAN), 0, 1);
    grid->addWidget(i_spn[0], 0, 2);
    grid->addWidget(at(LBL_FEED), 1, 1);
    grid->addWidget(i_spn[1], 1, 2);
    grid->addWidget(at(LBL_OFFSET), 2, 0);
    grid->addWidget(at(LBL_SCAN_OFFSET), 2, 1);
    grid->addWidget(i_spn[2], 2, 2);
    grid->addWidget(at(LBL_FEED_OFFSET), 3, 1);
    grid->addWidget(i_spn[3], 3, 2);
    grid->addWidget(i_btnMax, 4, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
}

void TileWorkPanel::forceDisp()
{
    K::guard([this] {
        const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
        const XmlEdit::RectRef work = edit ? edit->getTileWorkSize() : nullptr;
        for (int i = 0; i < 4; ++i) {
            // A job without a work rectangle shows empty fields rather than zeros. Nothing is
            // created in the job just by displaying it.
            if (work)
                K::showLength(i_spn[i], valueOf(*work, i));
            else
                K::empty(i_spn[i]);
        }
        _setEnabled();
    });
}

void TileWorkPanel::_setEnabled()
{
    const bool job = i_strctEditJob != nullptr;
    for (AbLengthSpinnerExPanel* s : i_spn)
        s->setEnabled(job);
    i_btnMax->setEnabled(job);
}

void TileWorkPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        if (!i_strctEditJob || source == nullptr)
            return;
        if (source == i_btnMax) {
            _pressMax();
            return;
        }
        for (int i = 0; i < 4; ++i) {
            // Spinners are matched by object name while the button is matched by pointer, so each
            // spinner must carry its name from SPINNERS.
            if (source->objectName() == K::L(SPINNERS[i])) {
                _changeValue(i);
                return;
            }
        }
        AbMappablePanel::update(source, event);
    });
}

void TileWorkPanel::_changeValue(int which)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    XmlEdit::RectRef work = edit.getTileWorkSize();
    // The first edit creates the rectangle and attaches it to the job before any correction, since
    // the rule takes all four current values.
    if (!work) {
        work = std::make_shared<cmn::RectDouble>();
        edit.setTileWorkSize(work);
    }
    const XmlEdit::DimRef scale = edit.getScale();
    // A job without a scaled size passes 0.0 for both image dimensions.
    const double sw = scale ? scale->getWidth() : 0.0;
    const double sh = scale ? scale->getHeight() : 0.0;
    const double typed = i_spn[which]->getLength();
    const double v = TileEntryRules::crctWorkValue(TileEntryRules::WorkValue(which), typed, sw, sh, work->getX(),
                                                   work->getY(), work->getWidth(), work->getHeight());
    // The field is rewritten if the rule altered the entry. For instance, if 120 is typed and the
    // rule returns 100, the spinner shows 100 and only 100 goes on to be stored.
    if (v != typed)
        K::showLength(i_spn[which], v);
    // Comparing after the correction means that an entry corrected back to the stored value causes
    // no report.
    if (v == valueOf(*work, which))
        return;
    setValue(*work, which, v);
    if (i_mdtrTile == nullptr)
        return;
    // Size and offset changes reach the mediator through different calls, so the index decides
    // which one is made.
    if (which == TileEntryRules::WORK_WIDTH || which == TileEntryRules::WORK_HEIGHT)
        i_mdtrTile->reportChangeWorkSize();
    else
        i_mdtrTile->reportChangeWorkOffset();
}

void TileWorkPanel::_pressMax()
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    XmlEdit::RectRef work = edit.getTileWorkSize();
    if (!work) {
        work = std::make_shared<cmn::RectDouble>();
        edit.setTileWorkSize(work);
    }
    const XmlEdit::DimRef scale = edit.getScale();
    // Targets in index order: the full scaled size at offset 0, 0.
    const double whole[4] = {scale ? scale->getWidth() : 0.0, scale ? scale->getHeight() : 0.0, 0.0, 0.0};
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        // With an image of 500 by 300 and a work area of 200 by 300 at x 10, y 0, width becomes
        // 500 and x becomes 0, while height and y are skipped.
        if (valueOf(*work, i) == whole[i])
            continue;
        setValue(*work, i, whole[i]);
        K::showLength(i_spn[i], whole[i]);
        changed = true;
    }
    // One report covers all four values, sent after the loop so that the mediator sees the
    // finished rectangle. It is the size report even if just an offset moved.
    if (changed && i_mdtrTile != nullptr)
        i_mdtrTile->reportChangeWorkSize();
}

} // namespace rip
