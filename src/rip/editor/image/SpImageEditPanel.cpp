/*
 * Adds the reverse panel to either media shape and works out the edit state for separated jobs.
 * The template bodies live here, and the instantiations at the end supply them to users of the
 * header.
 */
#include "rip/editor/image/SpImageEditPanel.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/XmlEdit.h"

namespace rip {

template <class Shape>
void SpImageEditPanel<Shape>::_createComponents()
{
    Shape::_createComponents();
    // The template keyword is needed because _createPanel is a member template of a base that
    // depends on Shape.
    i_pnlBasicReverse = this->template _createPanel<IfBasicReversePanel>(ImageEditPanelFactory::BASIC_REVERSE, PNL_REVERSE);
    Shape::_addTitled(this->i_grpBasic, i_pnlBasicReverse.widget(), TTL_REVERSE);
}

template <class Shape>
void SpImageEditPanel<Shape>::_setState()
{
    ImageEditState& state = this->i_staImageEdit;
    const auto& jobs = this->i_strctEditJob_l;
    state.i_iEditMode = ImageEditState::EDIT_NORMAL;
    if (!jobs.isEmpty() && jobs.first()) {
        // Only the first job decides. Page nesting wins over copies: with nesting on and a count
        // of 3 the mode is EDIT_PAGE_NEST. An unset count is taken as 1 and stays normal.
        const XmlEdit& edit = *jobs.first()->getEditParam();
        if (edit.getPageNest().value_or(false))
            state.i_iEditMode = ImageEditState::EDIT_PAGE_NEST;
        else if (edit.getDuplicateCount().value_or(1) > 1)
            state.i_iEditMode = ImageEditState::EDIT_DUPLICATE;
    }
    // Two selected jobs give SELECT_NONE, just as none do.
    state.i_iSelected =
        this->_getImgEdtSelJobs().size() == 1 ? ImageEditState::SELECT_SINGLE : ImageEditState::SELECT_NONE;
    state.i_bScanCentering = this->_isScanCentering();
}

template <class Shape>
void SpImageEditPanel<Shape>::_setTarget()
{
    Shape::_setTarget();
    if (i_pnlBasicReverse)
        i_pnlBasicReverse->forceSetTarget(this->_getImgEdtSelJob());
}

template <class Shape>
void SpImageEditPanel<Shape>::reportChangeReverse()
{
    try {
        if (this->i_pnlLayPrev != nullptr)
            this->i_pnlLayPrev->forceSetTarget(this->i_prmArea, this->i_prmLayout, this->i_prmPrint,
                                               this->i_strctEditJob_l, this->i_mprImageEditJob);
        this->_dispPreview();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// A further shape needs its own line here and a matching extern declaration in the header.
template class SpImageEditPanel<AbFlatImageEditPanel>;
template class SpImageEditPanel<AbVrtclImageEditPanel>;

} // namespace rip
