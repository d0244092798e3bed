#include "rip/spool/AbConditionAccessory.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/Controlers.h"
#include "rip/properties/PropAppValue.h"
#include "rip/spool/SpoolFileFilter.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/FileChooser.h"

#include <QLabel>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}
} // namespace

AbConditionAccessory::AbConditionAccessory(FileChooser* chooser)
    : i_chsFile(chooser)
{
    i_ctlrModel = Controlers::getModelControler();
    PropAppValue& values = PropAppValue::getInstance();
    i_idxMethod = values.getInteger(L(PropAppValue::METHOD));
    i_sExtension = values.getString(L(PropAppValue::FILE_FILTER));
    i_bForceCopy = values.getBoolean(L(PropAppValue::FORCE_FILE_COPY));
}

AbConditionAccessory::~AbConditionAccessory() = default;

void AbConditionAccessory::_buildPanel()
{
    _initConcrete();
    AbMappablePanel::_buildPanel();
}

void AbConditionAccessory::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_METHOD)));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_CONDITION)));
    i_mprCmp.addComponent(ListPaneFactory::getInstance().create(L(CMB_METHOD), this, LIST_ROWS));
    i_mprCmp.addComponent(ListPaneFactory::getInstance().create(L(CMB_CONDITION), this, LIST_ROWS));
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_COPY), this));
}

cmn::ListPane* AbConditionAccessory::_getMethodPane() const
{
    return dynamic_cast<cmn::ListPane*>(i_mprCmp.getComponent(L(CMB_METHOD)));
}

cmn::ListPane* AbConditionAccessory::_getConditionPane() const
{
    return dynamic_cast<cmn::ListPane*>(i_mprCmp.getComponent(L(CMB_CONDITION)));
}

cmn::StoppableCheckBox* AbConditionAccessory::_getCopyBox() const
{
    return dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(L(CHK_COPY)));
}

void AbConditionAccessory::update(QObject* source, const cmn::ComponentEvent&)
{
    const QString name = source != nullptr ? source->objectName() : QString();
    if (name == L(CMB_CONDITION)) {
        _updateCurrentCondition();
    } else if (name == L(CHK_COPY)) {
        if (const cmn::StoppableCheckBox* box = _getCopyBox()) {
            i_bForceCopy = box->isChecked();
            PropAppValue::getInstance().set(L(PropAppValue::FORCE_FILE_COPY), i_bForceCopy);
        }
    }
}

void AbConditionAccessory::_initFileFilter()
{
    i_fltFile_s = SpoolFileFilter::createFilters(i_idxMethod);
    i_chsFile->offerFileFilters(i_fltFile_s, true, i_sExtension);
}

void AbConditionAccessory::_initForceCopy()
{
    if (cmn::StoppableCheckBox* box = _getCopyBox())
        box->setCheckedQuietly(i_bForceCopy);
}

} // namespace rip
