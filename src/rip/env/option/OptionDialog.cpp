/*
 * Runs the option pages on a clone of the live environment document and carries the clone back
 * only on OK. _concreteInitialize makes the clone and collects the registered printer models.
 * _createContents then builds the pages, adding those that depend on a model feature, and points
 * each page at the clone. Both ways of closing store the window bounds through updateProperty.
 */
#include "rip/env/option/OptionDialog.h"

#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/env/option/CutOptionPanel.h"
#include "rip/env/option/DiskOptionPanel.h"
#include "rip/env/option/DispOptionPanel.h"
#include "rip/env/option/HotOptionPanel.h"
#include "rip/env/option/JobOptionPanel.h"
#include "rip/env/option/PerformanceOptionPanel.h"
#include "rip/env/option/PrinterOptionPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/Controlers.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropCutObject.h"
#include "rip/properties/PropOptionDialog.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/DiskStatControler.h"
#include "rip/ui/ComponentFactory.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

OptionDialog::OptionDialog(QWidget* owner)
    : AbOkCancelDialog(owner, LiteralLocalizer::getInstance().getString(L(LBL_TITLE)))
{
    // The caller owns the dialog through a unique_ptr and still uses it once closed, so Qt must
    // not delete it on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

OptionDialog::~OptionDialog() = default;

std::unique_ptr<OptionDialog> OptionDialog::openOptionDialog(QWidget* owner)
{
    return open<OptionDialog>(owner);
}

bool OptionDialog::_concreteInitialize(const std::any&)
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (env == nullptr)
        return false;
    // The pages edit this clone, so an abandoned dialog leaves the live document untouched.
    // Without a live document, or if the clone is not an XmlEnv, initialisation reports failure.
    i_propEnv = std::dynamic_pointer_cast<XmlEnv>(env->clone());
    if (!i_propEnv)
        return false;
    // Without a model controller the list stays empty, and the printer and cut pages are then left
    // out.
    if (AbModelControler* models = Controlers::getModelControler())
        i_propModel_s = models->getRegisterModelProperties();
    return true;
}

bool OptionDialog::_isSupportedProperty(const char* key) const
{
    // One registered model with the feature is enough; null entries are skipped.
    for (const auto& model : i_propModel_s)
        if (model && model->getBoolean(L(key)))
            return true;
    return false;
}

void OptionDialog::_createContents()
{
    try {
        // The tab widget comes first because each page's constructor receives it.
        i_tabProp = TabbedPaneFactory::getInstance().create(L(TAB_PROP), this);
        i_mprContents.addComponent(i_tabProp);
        i_pnlPage_l << new JobOptionPanel(this, L(PNL_JOB), i_tabProp)
                    << new PerformanceOptionPanel(this, L(PNL_PFM), i_tabProp)
                    << new DispOptionPanel(this, L(PNL_DISP), i_tabProp)
                    << new HotOptionPanel(this, L(PNL_HOT), i_tabProp)
                    << new DiskOptionPanel(this, L(PNL_DISK), i_tabProp);
        if (_isSupportedProperty(AbPropModel::F_AUTO_POWER_OFF))
            i_pnlPage_l << new PrinterOptionPanel(this, L(PNL_PRN), i_tabProp);
        if (_isSupportedProperty(AbPropModel::F_CUTTING)) {
            // Kept apart from the page list as well, because _processOk reads the cut names from
            // this page; it stays null when no model cuts.
            i_pnlCut = new CutOptionPanel(this, L(PNL_CUT), i_tabProp);
            i_pnlPage_l << i_pnlCut;
        }
        for (AbOptionPanel* page : std::as_const(i_pnlPage_l)) {
            i_mprContents.addComponent(page);
            // The target is set before the display, which reads from it. Pages get a plain
            // pointer, so the dialog's shared pointer has to keep the clone alive while they use
            // it.
            page->forceSetTarget(i_propEnv.get());
            page->forceDisp();
        }
        setSizeGripEnabled(true);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void OptionDialog::_layoutContents()
{
    i_cmpContents = i_tabProp;
}

void OptionDialog::_loadProperty()
{
    PropOptionDialog& geometry = PropOptionDialog::getInstance();
    // Restores the bounds that updateProperty stored at the last closing.
    move(geometry.getInteger(L(PropOptionDialog::X)), geometry.getInteger(L(PropOptionDialog::Y)));
    resize(geometry.getInteger(L(PropOptionDialog::WIDTH)), geometry.getInteger(L(PropOptionDialog::HEIGHT)));
    AbOkCancelDialog::_loadProperty();
}

bool OptionDialog::updateProperty()
{
    PropOptionDialog& geometry = PropOptionDialog::getInstance();
    const QRect frame = this->geometry();
    geometry.set(L(PropOptionDialog::X), static_cast<qint32>(frame.x()));
    geometry.set(L(PropOptionDialog::Y), static_cast<qint32>(frame.y()));
    geometry.set(L(PropOptionDialog::WIDTH), static_cast<qint32>(frame.width()));
    geometry.set(L(PropOptionDialog::HEIGHT), static_cast<qint32>(frame.height()));
    AbOkCancelDialog::updateProperty();
    return geometry.saveProperty();
}

void OptionDialog::_processOk()
{
    if (XmlEnv* env = XmlEnv::getInstance()) {
        // The argument is the destination: the edited clone overwrites the live document, which is
        // then saved.
        i_propEnv->copy(env);
        env->saveProperty();
    }
    // The cut colour names live in their own property object, outside the environment document,
    // and so need a separate save.
    if (i_pnlCut != nullptr && _isSupportedProperty(AbPropModel::F_CUTTING)) {
        PropCutObject& cut = PropCutObject::getInstance();
        cut.setCutColorName(i_pnlCut->getCutColorNames());
        cut.saveProperty();
    }
    // Fired after the copy, so a listener that reads the live document finds the new settings.
    DiskStatControler::getInstance().fireCapacityStatusChanged();
    updateProperty();
    accept();
}

void OptionDialog::_processCancel()
{
    // Stores the window bounds only; the clone is never copied back, which is what discards the
    // edits.
    updateProperty();
    done(QDialog::Rejected);
}

} // namespace rip
