// The steps the editor families by media shape and method share: edit modes, their tabs, the
// switch between layout and tiling tab and the colour families' update check.

#include "rip/editor/AbJobEditor.h"

#include "cmn/util/GuiThread.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/EditorTabs.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/stat/MemStatControler.h"
#include "rip/ui/AbMappablePanel.h"

namespace rip {

void AbJobEditor::_setColorEditMode()
{
    const EditJobLister::Jobs jobs = i_lstrEditJob.getJobs();
    const EditJobLister::Job first = jobs.isEmpty() ? nullptr : jobs.first();
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    if (first && first->getPages() > 1)
        i_iEditMode = model && model->isPagesJobEditable() ? JOB_EDIT_MODE_PAGE : JOB_EDIT_MODE_JOBS;
    else if (first && first->getEditParam() && first->getEditParam()->getTiling().value_or(false))
        i_iEditMode = JOB_EDIT_MODE_TILE;
    else if (i_prmLayout && i_prmLayout->getGroupKind().value_or(0) == 2)
        i_iEditMode = JOB_EDIT_MODE_COMPOSITE;
    else
        i_iEditMode = JOB_EDIT_MODE_JOBS;
}

void AbJobEditor::_createColorTabs(const char* image, const char* tile, bool flat)
{
    i_tabEdit->stopListener();
    if (i_iEditMode == JOB_EDIT_MODE_TILE)
        i_pnlTileEdit = _createTab(QString::fromLatin1(tile), EditorTabs::PNL_TILE, false);
    else
        i_pnlImageEdit = _createTab(QString::fromLatin1(image), EditorTabs::PNL_IMAGE, true);
    const char* color = i_iEditMode == JOB_EDIT_MODE_PAGE ? EditorTabs::CL_PAGES_COLOR : EditorTabs::CL_JOBS_COLOR;
    i_pnlColorEdit = _createTab(QString::fromLatin1(color), EditorTabs::PNL_COLOR, true);
    i_pnlConditions = _createTab(QString::fromLatin1(EditorTabs::CL_CONDITIONS), EditorTabs::PNL_CONDITIONS, false);
    if (flat)
        i_pnlPrintArea = _createTab(EditorTabs::getPrintAreaClassName(), EditorTabs::PNL_PRINT_AREA, false);
    if (_feature(AbPropModel::F_CUTTING))
        i_pnlCutControl = _createTab(QString::fromLatin1(EditorTabs::CUT_CONTROL), EditorTabs::PNL_CUT, false);
    i_tabEdit->startListener();
}

void AbJobEditor::_createSeparationTabs(const char* image, const char* color, const char* conditions, bool flat)
{
    i_tabEdit->stopListener();
    i_pnlImageEdit = _createTab(QString::fromLatin1(image), EditorTabs::PNL_IMAGE, true);
    i_pnlColorEdit = _createTab(QString::fromLatin1(color), EditorTabs::PNL_COLOR, true);
    i_pnlConditions = _createTab(QString::fromLatin1(conditions), EditorTabs::PNL_CONDITIONS, false);
    if (flat)
        i_pnlPrintArea = _createTab(EditorTabs::getPrintAreaClassName(), EditorTabs::PNL_PRINT_AREA, false);
    i_tabEdit->startListener();
}

void AbJobEditor::_switchTileMode(const char* image, const char* tile)
{
    try {
        _setEditMode();
        // The swap itself redraws nothing.
        i_tabEdit->stopListener();
        i_tabEdit->setCurrentIndex(-1);
        const bool tiling = i_iEditMode == JOB_EDIT_MODE_TILE;
        QPointer<QWidget>& old = tiling ? i_pnlImageEdit : i_pnlTileEdit;
        if (old) {
            if (auto* panel = dynamic_cast<AbMappablePanel*>(old.data()))
                panel->updateProperty();
            _dropTab(old);
            old = nullptr;
        }
        MemStatControler::getInstance().forceGc();
        QWidget* tab = tiling ? _createTab(QString::fromLatin1(tile), EditorTabs::PNL_TILE, false)
                              : _createTab(QString::fromLatin1(image), EditorTabs::PNL_IMAGE, true);
        (tiling ? i_pnlTileEdit : i_pnlImageEdit) = tab;
        if (tab != nullptr) {
            if (auto* panel = dynamic_cast<AbMappablePanel*>(tab))
                panel->loadProperty();
            const int index = i_tabEdit->indexOf(tab);
            const QString title = index >= 0 ? i_tabEdit->tabText(index) : tab->objectName();
            if (index >= 0)
                i_tabEdit->removeTab(index);
            i_tabEdit->insertTab(0, tab, title);
            i_tabEdit->setCurrentIndex(-1);
            ComponentLocalizer::getInstance().localizeFromComponent(tab);
        }
        i_tabEdit->startListener();
        _setPrnStatListeners();
        // Once the new tab is in place: retarget, select the first tab, redisplay.
        QPointer<AbJobEditor> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (!self)
                    return;
                try {
                    self->_setTarget();
                    self->i_tabEdit->setCurrentIndex(0);
                    self->_disp();
                } catch (...) {
                    SimpleExceptionHandler::getInstance().handleCurrentException();
                }
            },
            Qt::QueuedConnection);
    } catch (...) {
        i_tabEdit->startListener();
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool AbJobEditor::_checkColorParam(bool flat)
{
    bool ok;
    if (flat) {
        ok = _checkTileParam();
        ok = _checkSpecialColorComposition() && ok;
    } else {
        ok = _checkDuplexPrint();
        ok = _checkTileParam() && ok;
    }
    if (!_checkCutControl() || !ok)
        return false;
    return AbJobEditor::_checkParam();
}

} // namespace rip
