/*
 * Shows the job settings of the edited environment document and writes each change straight back
 * into it. The constructor's build makes and lays out the widgets. _dispProperty then carries
 * values from the document to the widgets, and update carries them the other way, choosing the
 * setting by the object name of the widget that changed. The deletion check box and its two radio
 * buttons share one flag value, so a change of the box redisplays the page.
 */
#include "rip/env/option/JobOptionPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
// The flag value stored for "RIP data only"; _dispProperty maps it to the second deletion button.
constexpr qint32 FLAGS_RIP_DATA = XmlEnv::FLG_JOB_DEL_CMYK + XmlEnv::FLG_JOB_DEL_BIN;

// Finds a button by its place in the group, which follows the order of the names given to the
// factory. The result is null for a missing group, an index past the end, or a button of another
// class.
cmn::StoppableRadioButton* button(QButtonGroup* group, int index)
{
    const QList<QAbstractButton*> buttons = group ? group->buttons() : QList<QAbstractButton*>();
    return index < buttons.size() ? dynamic_cast<cmn::StoppableRadioButton*>(buttons.at(index)) : nullptr;
}
} // namespace

JobOptionPanel::JobOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab)
    : AbOptionPanel(dialog, name, tab)
{
    // Run from this constructor and not the base's, because virtual calls made while the base is
    // being constructed would not reach the overrides below.
    build();
}

void JobOptionPanel::_createComponents()
{
    i_grpThread = RadioButtonGroupFactory::getInstance().create({L(RDO_THREAD_0), L(RDO_THREAD_1), L(RDO_THREAD_2)}, this);
    i_grpDelete = RadioButtonGroupFactory::getInstance().create({L(RDO_DELETE_ALL), L(RDO_DELETE_RIP)}, this);
    for (QButtonGroup* group : {i_grpThread, i_grpDelete})
        for (QAbstractButton* b : group->buttons())
            i_mprCmp.addComponent(b);
    // Outside package 1 the spinner stays null, so every later use has to test it first.
    if (AppStat::getInstance().getPackage() == 1)
        i_spnParallel = _createSpinner(SPN_PARALLEL, 2, 1, AppStat::getInstance().getMaxPrinter());
    CheckBoxFactory& boxes = CheckBoxFactory::getInstance();
    i_chkRipPrint = boxes.create(L(CHK_RIP_PRINT), this);
    i_chkDelete = boxes.create(L(CHK_DELETE), this);
    i_chkInk = boxes.create(L(CHK_INK), this);
    for (QWidget* w : std::initializer_list<QWidget*>{i_chkRipPrint, i_chkDelete, i_chkInk})
        i_mprCmp.addComponent(w);
}

void JobOptionPanel::_layoutComponents()
{
    QGridLayout* thread = _addGroup(LBL_THREAD);
    int row = 1;
    for (QAbstractButton* b : i_grpThread->buttons())
        thread->addWidget(b, row++, 0);
    if (i_spnParallel != nullptr)
        _addGroup(LBL_PARALLEL)->addWidget(i_spnParallel, 1, 0, Qt::AlignLeft);
    QGridLayout* other = _addGroup(nullptr);
    other->addWidget(i_chkRipPrint, 0, 0, 1, 2);
    other->addWidget(i_chkDelete, 1, 0, 1, 2);
    // Column 1 sets the two choices in under their check box; the empty column 0 gets a minimum
    // width of 16 further down to form the indent.
    other->addWidget(button(i_grpDelete, 0), 2, 1);
    other->addWidget(button(i_grpDelete, 1), 3, 1);
    other->setColumnMinimumWidth(0, 16);
    other->addWidget(i_chkInk, 4, 0, 1, 2);
    _finishLayout();
}

void JobOptionPanel::_dispProperty()
{
    cmn::StoppableRadioButton* deleteAll = button(i_grpDelete, 0);
    cmn::StoppableRadioButton* deleteRip = button(i_grpDelete, 1);
    // Names every widget set below and lives until the method ends. The spinner's entry is null
    // outside package 1.
    const Quiet quiet{button(i_grpThread, 0), button(i_grpThread, 1), button(i_grpThread, 2), deleteAll, deleteRip,
                      i_spnParallel,         i_chkRipPrint,          i_chkDelete,             i_chkInk};
    // A missing level, or one other than 1 and 2, selects the first button: a stored 7 shows as
    // level 0.
    const qint32 level = i_propEnv->getJobThreading().value_or(0);
    if (auto* b = button(i_grpThread, level == 1 || level == 2 ? level : 0))
        b->setChecked(true);
    if (i_spnParallel != nullptr)
        i_spnParallel->setValue(i_propEnv->getJobMaxPrintParallel().value_or(1));
    // Only the binary setting is read, because update stores the same value in both the CMYK and
    // the binary setting.
    i_chkRipPrint->setChecked(i_propEnv->getRipPrintCreateBinary().value_or(false));
    // With no deletion the box is clear and both radio buttons are disabled. The "all" value
    // selects the first button, and any other value, such as the CMYK flag alone, selects the
    // second.
    const qint32 flags = i_propEnv->getJobDeleteFlags().value_or(XmlEnv::FLG_JOB_DEL_NONE);
    i_chkDelete->setChecked(flags != XmlEnv::FLG_JOB_DEL_NONE);
    deleteAll->setEnabled(flags != XmlEnv::FLG_JOB_DEL_NONE);
    deleteRip->setEnabled(flags != XmlEnv::FLG_JOB_DEL_NONE);
    // Qt will not uncheck the checked button of an exclusive group, so exclusivity is lifted while
    // both are set. Without this a former choice would stay marked when the flags are none.
    i_grpDelete->setExclusive(false);
    deleteAll->setChecked(flags == XmlEnv::FLG_JOB_DEL_ALL);
    deleteRip->setChecked(flags != XmlEnv::FLG_JOB_DEL_NONE && flags != XmlEnv::FLG_JOB_DEL_ALL);
    i_grpDelete->setExclusive(true);
    i_chkInk->setChecked(i_propEnv->getCalculateInkConsumption().value_or(false));
}

void JobOptionPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || i_propEnv == nullptr)
        return;
    // The branches compare object names, so a widget must be created under the same constant that
    // is tested here.
    const QString name = source->objectName();
    if (name == QLatin1String(RDO_THREAD_0))
        i_propEnv->setJobThreading(XmlEnv::IDX_JOB_THRD_LV0);
    else if (name == QLatin1String(RDO_THREAD_1))
        i_propEnv->setJobThreading(XmlEnv::IDX_JOB_THRD_LV1);
    else if (name == QLatin1String(RDO_THREAD_2))
        i_propEnv->setJobThreading(XmlEnv::IDX_JOB_THRD_LV2);
    else if (name == QLatin1String(SPN_PARALLEL) && i_spnParallel != nullptr)
        i_propEnv->setJobMaxPrintParallel(i_spnParallel->getNumber().toInt());
    else if (name == QLatin1String(CHK_RIP_PRINT)) {
        // One box drives both settings, which keeps them equal after any change made on this page.
        i_propEnv->setRipPrintCreateCmyk(i_chkRipPrint->isChecked());
        i_propEnv->setRipPrintCreateBinary(i_chkRipPrint->isChecked());
    } else if (name == QLatin1String(CHK_DELETE)) {
        // Ticking the box starts with the narrower choice, the RIP data only; deleting the whole
        // job takes a further click on its radio button. Unticking writes only if the stored
        // flags, read as 0 when missing, are not already none.
        if (i_chkDelete->isChecked())
            i_propEnv->setJobDeleteFlags(FLAGS_RIP_DATA);
        else if (i_propEnv->getJobDeleteFlags().value_or(0) != XmlEnv::FLG_JOB_DEL_NONE)
            i_propEnv->setJobDeleteFlags(XmlEnv::FLG_JOB_DEL_NONE);
        // The radio buttons' enabled state and marks are set only in _dispProperty, so the page is
        // shown anew to follow the box.
        forceDisp();
    } else if (name == QLatin1String(RDO_DELETE_ALL))
        i_propEnv->setJobDeleteFlags(XmlEnv::FLG_JOB_DEL_ALL);
    else if (name == QLatin1String(RDO_DELETE_RIP))
        i_propEnv->setJobDeleteFlags(FLAGS_RIP_DATA);
    else if (name == QLatin1String(CHK_INK))
        i_propEnv->setCalculateInkConsumption(i_chkInk->isChecked());
}

} // namespace rip
