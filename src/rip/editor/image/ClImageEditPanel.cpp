/*
 * Adds the edge, border, register mark, composite, superpose, paneling and tiling panels to either
 * the flat or the roll image edit panel, chosen by the Shape parameter. Features and the edit mode
 * decide which panels are built, and the later steps repeat those conditions before touching them.
 * A new target or a panel's report leads to a refresh that, where needed, runs in a fixed order:
 * state, targets, counts, redisplay, preview. Code that differs between the shapes is chosen at
 * compile time through FLAT.
 */
#include "rip/editor/image/ClImageEditPanel.h"

#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/ImageEditMenus.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/JobsImageEditListPanel.h"
#include "rip/editor/image/PagesImageEditListPanel.h"
#include "rip/editor/image/ImageEditGuard.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/ArchiveLiteral.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"

#include <QGroupBox>

namespace rip {

namespace {

using LL = LimitLiteral;

bool pageMode(qint32 mode)
{
    return mode == AbJobEditor::JOB_EDIT_MODE_PAGE;
}

bool compositeMode(qint32 mode)
{
    return mode == AbJobEditor::JOB_EDIT_MODE_COMPOSITE;
}

} // namespace

template <class Shape>
void ClImageEditPanel<Shape>::_initialize()
{
    Shape::_initialize();
    // Page mode has a PagesImageEditListPanel in this place, which gets no popup here.
    if (!pageMode(this->i_iEditMode))
        if (auto* list = dynamic_cast<JobsImageEditListPanel*>(this->i_pnlThumbnail))
            list->forceSetPopupMenu(this->i_mnusThis->getJobsImageEditListPopup());
}

// Repeats the conditions under which _createComponents builds the white panel, and has to change
// together with them.
template <class Shape>
bool ClImageEditPanel<Shape>::_hasWhite() const
{
    return _on(i_pnlCompositeWhite, KEY_WHITE) && !ArchiveLiteral::isKivCore() && !compositeMode(this->i_iEditMode);
}

// Like the white test but without the core check, matching how the discharge panel is created.
template <class Shape>
bool ClImageEditPanel<Shape>::_hasDischarge() const
{
    return _on(i_pnlCompositeDischarge, KEY_DISCHARGE) && !compositeMode(this->i_iEditMode);
}

// Superpose exists in composite mode only, the mode in which white and discharge are left out.
template <class Shape>
bool ClImageEditPanel<Shape>::_hasSuperpose() const
{
    return _on(i_pnlPosAdjSuperpose, KEY_COMPOSITION) && compositeMode(this->i_iEditMode);
}

template <class Shape>
void ClImageEditPanel<Shape>::_createComponents()
{
    Shape::_createComponents();
    const qint32 mode = this->i_iEditMode;
    AbImageEditListPanel* list = nullptr;
    if (pageMode(mode))
        list = new PagesImageEditListPanel(this, this->i_staImageEdit);
    else
        list = new JobsImageEditListPanel(this, this->i_staImageEdit);
    // Kept by base type, so code needing the job or page list has to cast it back.
    this->i_pnlThumbnail = list;
    this->_addColleague(list);

    // Leaves the holder empty when the feature is off. The panel interface is deduced from the
    // holder, so one lambda serves the different panel types.
    auto create = [this]<class If>(HostedPanel<If>& panel, const char* key, const char* className, const char* name) {
        if (AbImageEditPanel::_feature(key))
            panel = this->template _createPanel<If>(className, name);
    };
    using F = ImageEditPanelFactory;
    create(i_pnlImgEdge, KEY_EDGE, F::IMG_EDGE, PNL_EDGE);
    create(i_pnlImgBorder, KEY_BORDER, F::IMG_BORDER, PNL_BORDER);
    // Called even if the border feature is off, in which case it is handed the widget of an empty
    // holder.
    Shape::_addTitled(this->i_grpImage, i_pnlImgBorder.widget(), "e130");
    create(i_pnlImgRegisterMark, KEY_CUTTING, F::IMG_REGISTER_MARK, PNL_REGISTER_MARK);
    Shape::_addTitled(this->i_grpImage, i_pnlImgRegisterMark.widget(), "e140");

    i_grpComposite = this->_createGroup(GRP_COMPOSITE, "o115");
    if (!ArchiveLiteral::isKivCore() && !compositeMode(mode))
        create(i_pnlCompositeWhite, KEY_WHITE, F::COMPOSITE_WHITE, PNL_WHITE);
    Shape::_addTitled(i_grpComposite, i_pnlCompositeWhite.widget(), "e600");
    if (!compositeMode(mode)) {
        create(i_pnlCompositeDischarge, KEY_DISCHARGE, F::COMPOSITE_DISCHARGE, PNL_DISCHARGE);
        // The discharge panel is registered for profile changes only if it implements that
        // interface; with no panel the cast gives null and nothing is registered.
        if (auto* profile = dynamic_cast<IfDeviceProfileRelatedColleague*>(i_pnlCompositeDischarge.widget()))
            this->_addDeviceProfileRelatedColleague(profile);
    }
    Shape::_addTitled(i_grpComposite, i_pnlCompositeDischarge.widget(), "e640");

    this->_posAdjGroup();
    if (compositeMode(mode))
        create(i_pnlPosAdjSuperpose, KEY_COMPOSITION, F::POS_ADJ_SUPERPOSE, PNL_SUPERPOSE);
    Shape::_addTitled(this->i_grpPosAdj, i_pnlPosAdjSuperpose.widget(), "e210");

    // The group exists only with this feature, so _layoutComponents must test the same key before
    // using it. The tiling group below follows the same rule.
    if (AbImageEditPanel::_feature(KEY_PANELING)) {
        i_grpPanel = this->_createGroup(GRP_PANEL, "e300");
        create(i_pnlPanelType, KEY_PANELING, F::PANEL_TYPE, PNL_PANEL_TYPE);
        Shape::_addTitled(i_grpPanel, i_pnlPanelType.widget(), "c824");
        create(i_pnlPanelOffset, KEY_PANELING, F::PANEL_OFFSET, PNL_PANEL_OFFSET);
        Shape::_addTitled(i_grpPanel, i_pnlPanelOffset.widget(), "c825");
        create(i_pnlPanelSize, KEY_PANELING, F::PANEL_SIZE, PNL_PANEL_SIZE);
        Shape::_addTitled(i_grpPanel, i_pnlPanelSize.widget(), "c831");
    }
    if (AbImageEditPanel::_feature(KEY_TILING)) {
        i_grpTile = this->_createGroup(GRP_TILE, "e400");
        create(i_pnlTileExec, KEY_TILING, F::TILE_EXEC, PNL_TILE_EXEC);
        Shape::_addPlain(i_grpTile, i_pnlTileExec.widget());
    }
}

template <class Shape>
void ClImageEditPanel<Shape>::_layoutComponents()
{
    const qint32 mode = this->i_iEditMode;
    // The list order is the order in which the groups are handed to _fillEditColumn.
    QList<QWidget*> column{this->i_grpBasic, this->i_grpImage};
    // The composite group is created in any case but shown in the column only when it has a panel
    // to hold.
    if (_hasWhite() || _hasDischarge())
        column.append(i_grpComposite);
    bool posAdj = _hasSuperpose();
    // The flat shape has two further reasons to include the position adjustment group; the keys
    // belong to that shape, so the roll build skips the test.
    if constexpr (FLAT)
        posAdj = posAdj || AbImageEditPanel::_feature(AbFlatImageEditPanel::KEY_LED)
                 || AbImageEditPanel::_feature(AbFlatImageEditPanel::KEY_REG_MARK);
    if (posAdj)
        column.append(this->i_grpPosAdj);
    // Left out just for the flat shape in composite mode; a roll printer keeps the place group in
    // every mode.
    if (!FLAT || !compositeMode(mode))
        column.append(this->i_grpPlace);
    if (AbImageEditPanel::_feature(KEY_PANELING))
        column.append(i_grpPanel);
    column.append(this->i_grpLabel);
    if (AbImageEditPanel::_feature(KEY_TILING))
        column.append(i_grpTile);
    this->_fillEditColumn(column);
    Shape::_layoutComponents();
}

template <class Shape>
void ClImageEditPanel<Shape>::_setSettingValueLimit()
{
    // The shape's own limits come first, then those of the panels added here, each behind the test
    // that its panel is in use.
    Shape::_setSettingValueLimit();
    if (_on(i_pnlImgEdge, KEY_EDGE))
        i_pnlImgEdge->forceSetEdgeLimit(LL::MIN_EDGE_EXTEND, LL::MAX_EDGE_EXTEND);
    if (_on(i_pnlImgRegisterMark, KEY_CUTTING)) {
        i_pnlImgRegisterMark->forceSetSizeLimit(LL::MIN_REGISTER_MARK_SIZE, LL::MAX_REGISTER_MARK_SIZE);
        i_pnlImgRegisterMark->forceSetLineWidthLimit(LL::MIN_REGISTER_MARK_WIDTH, LL::MAX_REGISTER_MARK_WIDTH);
    }
    if (_on(i_pnlPanelOffset, KEY_PANELING))
        i_pnlPanelOffset->forceSetDenominatorLimit(LL::MIN_PANELING_DENOMINATOR, LL::MAX_PANELING_DENOMINATOR);
    if (_on(i_pnlPanelSize, KEY_PANELING)) {
        i_pnlPanelSize->forceSetScanLimit(LL::MIN_PANELING_SIZE_SCAN, LL::MAX_PANELING_SIZE_SCAN);
        i_pnlPanelSize->forceSetFeedLimit(LL::MIN_PANELING_SIZE_FEED, LL::MAX_PANELING_SIZE_FEED);
    }
}

template <class Shape>
void ClImageEditPanel<Shape>::_setState()
{
    ImageEditState& state = this->i_staImageEdit;
    const auto& jobs = this->i_strctEditJob_l;
    // The page state is kept once it is set; the other three are derived anew from the number of
    // jobs.
    if (state.i_iJobState != ImageEditState::JOB_PAGES)
        state.i_iJobState = jobs.size() == 1  ? ImageEditState::JOB_SINGLE
                            : jobs.size() > 1 ? ImageEditState::JOB_MULTIPLE
                                              : ImageEditState::JOB_NONE;
    // This is the state's edit mode, holding an EDIT_ value. The panel's own member of the same
    // name holds a JOB_EDIT_MODE_ value, and the two must not be compared. Resetting it first also
    // covers several jobs and an empty list, which stay at normal.
    state.i_iEditMode = ImageEditState::EDIT_NORMAL;
    if (!jobs.isEmpty() && jobs.first()) {
        const XmlEdit& edit = *jobs.first()->getEditParam();
        if (state.i_iJobState == ImageEditState::JOB_SINGLE) {
            // The first match wins, so the order is a ranking: a single job with 3 copies and
            // paneling becomes EDIT_DUPLICATE, and automatic white composition counts only without
            // either.
            if (edit.getDuplicateCount().value_or(1) > 1)
                state.i_iEditMode = ImageEditState::EDIT_DUPLICATE;
            else if (edit.getPanelType().value_or(0) != 0)
                state.i_iEditMode = ImageEditState::EDIT_PANEL;
            else if (edit.getAutoWhiteComposition().value_or(0) != 0)
                state.i_iEditMode = ImageEditState::EDIT_COMPOSITE_WHITE;
            else if constexpr (!FLAT) {
                // Duplex is a setting of the layout, not of the job; without a layout it counts as
                // 0. The flat shape does not compile this branch.
                const qint32 duplex = this->i_prmLayout ? this->i_prmLayout->getDuplexPrint().value_or(0) : 0;
                if (duplex == 1)
                    state.i_iEditMode = ImageEditState::EDIT_DUPLEX_PRINT_RECTO;
                else if (duplex == 2)
                    state.i_iEditMode = ImageEditState::EDIT_DUPLEX_PRINT_VERSO;
            }
        } else if (state.i_iJobState == ImageEditState::JOB_PAGES) {
            // For pages, nesting outranks copies, and paneling, white and duplex are not looked
            // at.
            if (edit.getPageNest().value_or(false))
                state.i_iEditMode = ImageEditState::EDIT_PAGE_NEST;
            else if (edit.getDuplicateCount().value_or(1) > 1)
                state.i_iEditMode = ImageEditState::EDIT_DUPLICATE;
        }
    }
    // The selection is counted separately from the jobs: three jobs with one selected give
    // JOB_MULTIPLE with SELECT_SINGLE.
    const auto selected = this->_getImgEdtSelJobs().size();
    state.i_iSelected = selected == 1  ? ImageEditState::SELECT_SINGLE
                        : selected > 1 ? ImageEditState::SELECT_MULTIPLE
                                       : ImageEditState::SELECT_NONE;
    state.i_bScanCentering = this->_isScanCentering();
}

template <class Shape>
void ClImageEditPanel<Shape>::_setTarget()
{
    Shape::_setTarget();
    const auto sel = this->_getImgEdtSelJobs();
    // Null unless exactly one job is selected. With two selected, the edge panel gets null while
    // the border panel gets both, so panels that take one job must accept null.
    const auto one = sel.size() == 1 ? sel.first() : nullptr;
    if (_on(i_pnlImgEdge, KEY_EDGE))
        i_pnlImgEdge->forceSetTarget(one);
    if (_on(i_pnlImgBorder, KEY_BORDER))
        i_pnlImgBorder->forceSetTarget(sel);
    if (_on(i_pnlImgRegisterMark, KEY_CUTTING))
        i_pnlImgRegisterMark->forceSetTarget(sel);
    if (_hasWhite())
        i_pnlCompositeWhite->forceSetTarget(one);
    if (_hasDischarge())
        i_pnlCompositeDischarge->forceSetTarget(this->i_prmPrint, one);
    if (_hasSuperpose())
        i_pnlPosAdjSuperpose->forceSetTarget(this->i_prmPrint, this->i_prmArea, sel);
    if (_on(i_pnlPanelType, KEY_PANELING))
        i_pnlPanelType->forceSetTarget(this->i_prmPrint, one);
    if (_on(i_pnlPanelOffset, KEY_PANELING))
        i_pnlPanelOffset->forceSetTarget(one);
    if (_on(i_pnlPanelSize, KEY_PANELING))
        i_pnlPanelSize->forceSetTarget(one);
    if (_on(i_pnlTileExec, KEY_TILING))
        i_pnlTileExec->forceSetTarget(this->i_prmPrint, one);
}

template <class Shape>
void ClImageEditPanel<Shape>::forceSetTarget(const std::shared_ptr<AbXmlArea>& area,
                                             const std::shared_ptr<XmlLayout>& layout,
                                             const std::shared_ptr<XmlPrint>& print, const EditJobLister::Jobs& jobs)
{
    AbImageEditPanel::forceSetTarget(area, layout, print, jobs);
    // The two lists take different arguments: the job list needs the mapper, the page list the
    // print settings.
    if (auto* list = dynamic_cast<JobsImageEditListPanel*>(this->i_pnlThumbnail))
        list->forceSetTarget(jobs, this->i_mprImageEditJob);
    else if (auto* pages = dynamic_cast<PagesImageEditListPanel*>(this->i_pnlThumbnail))
        pages->forceSetTarget(jobs, print);
    // Comes after the base call because the check reads the panel's print settings and job list.
    _checkDischargeProfile();
}

template <class Shape>
void ClImageEditPanel<Shape>::forceDeviceProfileChanged()
{
    // Runs before the shape's reaction, so that reaction meets jobs whose discharge setting has
    // already been cleared where necessary.
    imageEditGuarded([this] { _checkDischargeProfile(); });
    Shape::forceDeviceProfileChanged();
}

template <class Shape>
void ClImageEditPanel<Shape>::_checkDischargeProfile()
{
    if (!AbImageEditPanel::_feature(KEY_DISCHARGE) || !i_pnlCompositeDischarge)
        return;
    // A true result means the discharge composition has to be switched off, which the loop does
    // for every job of the layout and not just the selected ones.
    if (!i_pnlCompositeDischarge->forceCheckDischargeProfile(this->i_prmPrint))
        return;
    for (const auto& job : this->i_strctEditJob_l)
        if (job && job->getEditParam()->getAutoDischargeComposition().value_or(0) != 0)
            job->getEditParam()->setAutoDischargeComposition(0);
}

template <class Shape>
void ClImageEditPanel<Shape>::_setShown(QWidget* panel, bool shown)
{
    if (panel == nullptr)
        return;
    panel->setVisible(shown);
    // A panel inside its own title box is shown and hidden with it, so no empty titled frame stays
    // behind. A group box without the property is left alone, since it may hold other panels.
    if (auto* box = qobject_cast<QGroupBox*>(panel->parentWidget()))
        if (box->property(AbImageEditPanel::PROP_TITLE_BOX).toBool())
            box->setVisible(shown);
}

template <class Shape>
void ClImageEditPanel<Shape>::_tileEnabled()
{
    // Only the enabled state of the tile panel is renewed; its target and display stay as they
    // are.
    if (_on(i_pnlTileExec, KEY_TILING))
        i_pnlTileExec->_setEnabled();
}

template <class Shape>
void ClImageEditPanel<Shape>::_checkPanelNm()
{
    if (_on(i_pnlPanelSize, KEY_PANELING))
        i_pnlPanelSize->forceCheckPanelNm();
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangeRotate()
{
    // The panel numbers are checked before the shape reacts, so its reaction starts from checked
    // values. Scale and trimming changes follow the same order.
    imageEditGuarded([this] { _checkPanelNm(); });
    Shape::reportChangeRotate();
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangeScale()
{
    imageEditGuarded([this] { _checkPanelNm(); });
    Shape::reportChangeScale();
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangeTriming()
{
    imageEditGuarded([this] { _checkPanelNm(); });
    Shape::reportChangeTriming();
    // Last, so the tile panel's enabled state reflects the trimming after both steps above.
    imageEditGuarded([this] { _tileEnabled(); });
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangeCutLine()
{
    imageEditGuarded([this] {
        // The pitch check and the two counts come before the displays below, which would otherwise
        // show the values from before the change.
        this->_pitchCheck();
        this->_setPageScanCount();
        this->_setCopyScanCount();
        this->i_pnlSizeInfo.disp();
        // The flat shape also renews the register mark display and the tile panel, and clears the
        // LED part after the preview; the roll shape just redraws the preview.
        if constexpr (FLAT) {
            this->_dispRegMark();
            _tileEnabled();
            this->_dispPreview();
            this->_clearLed();
        } else {
            this->_dispPreview();
        }
    });
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangeRegisterMark()
{
    if constexpr (FLAT) {
        // On the flat shape a register mark has the same consequences as a cut line. The roll
        // branch differs from its cut line reaction by renewing the tile panel too.
        reportChangeCutLine();
    } else {
        imageEditGuarded([this] {
            this->_pitchCheck();
            this->_setPageScanCount();
            this->_setCopyScanCount();
            this->i_pnlSizeInfo.disp();
            _tileEnabled();
            this->_dispPreview();
        });
    }
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangeEdge()
{
    imageEditGuarded([this] {
        this->_pitchCheck();
        this->_setPageScanCount();
        this->_setCopyScanCount();
        // Unlike a cut line change, an edge change also has the panel numbers checked, and this
        // happens before the size information is shown.
        _checkPanelNm();
        this->i_pnlSizeInfo.disp();
        if constexpr (FLAT)
            this->_dispRegMark();
        _tileEnabled();
        this->_dispPreview();
        if constexpr (FLAT)
            this->_clearLed();
    });
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangeAutoWhite()
{
    imageEditGuarded([this] {
        // Automatic white composition can switch a single job into or out of EDIT_COMPOSITE_WHITE,
        // so the state is derived again before the panels get their targets and the panel type is
        // redisplayed.
        _setState();
        _setTarget();
        if (_on(i_pnlPanelType, KEY_PANELING))
            i_pnlPanelType.disp();
        _tileEnabled();
    });
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangeSuperpose()
{
    this->_dispPreview();
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangePanelCounts()
{
    // Panel settings matter for the display only while the state is EDIT_PANEL. A single job with
    // two copies is in EDIT_DUPLICATE even with a panel type set, so nothing is redrawn for it.
    if (this->i_staImageEdit.i_iEditMode != ImageEditState::EDIT_PANEL)
        return;
    this->i_pnlSizeInfo.disp();
    this->_dispPreview();
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangePanelSize()
{
    // Size, way and count changes need the same refresh, hence the shared reaction.
    reportChangePanelCounts();
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangePanelSizeWay()
{
    reportChangePanelCounts();
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangePanelOffset()
{
    // The size information is left alone here; only the preview is redrawn, and only in panel
    // mode.
    if (this->i_staImageEdit.i_iEditMode == ImageEditState::EDIT_PANEL)
        this->_dispPreview();
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangePanelTypeOn()
{
    imageEditGuarded([this] {
        // Checks the panel size without any redisplay, which is left to reportChangePanelType.
        if (_on(i_pnlPanelSize, KEY_PANELING))
            i_pnlPanelSize->forceCheckPanelSize();
    });
}

template <class Shape>
void ClImageEditPanel<Shape>::reportChangePanelType()
{
    imageEditGuarded([this] {
        // The panel type can move a single job into or out of EDIT_PANEL. State and targets must
        // therefore be renewed before the displays, which would otherwise draw from the old mode.
        _setState();
        _setTarget();
        this->i_pnlSizeInfo.disp();
        this->i_pnlBasicCopy.disp();
        if (_hasWhite())
            i_pnlCompositeWhite.disp();
        if constexpr (FLAT) {
            if (this->_hasLed())
                this->i_pnlPosAdjLed.disp();
            this->_dispRegMark();
        }
        if (_on(i_pnlImgBorder, KEY_BORDER))
            i_pnlImgBorder.disp();
        if (_on(i_pnlImgRegisterMark, KEY_CUTTING))
            i_pnlImgRegisterMark.disp();
        // Skipped in composite mode, where the flat shape has no place group in its column.
        if (!compositeMode(this->i_iEditMode))
            this->i_pnlPlaceAlign.disp();
        // No feature test is needed for a report sent by the panel type panel, because the same
        // key builds all three paneling panels.
        i_pnlPanelOffset.disp();
        i_pnlPanelSize.disp();
        this->i_pnlLabelPrint.disp();
        _tileEnabled();
        this->_dispPreview();
    });
}

template <class Shape>
void ClImageEditPanel<Shape>::reportPressExecTile()
{
    // The change is passed up to the root mediator, if one is set; this panel refreshes nothing
    // itself.
    if (this->i_mdtrRoot != nullptr)
        this->i_mdtrRoot->reportEditModeChanged();
}

// The member definitions are in this source file, so these two instantiations are what other code
// links against. A further shape needs a line of its own here, or its members stay undefined at
// link time.
template class ClImageEditPanel<AbFlatImageEditPanel>;
template class ClImageEditPanel<AbVrtclImageEditPanel>;

} // namespace rip
