#include "rip/info/JobPropertyDialog.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/ui/TabbedPaneFactory.h"

#include <QGridLayout>
#include <QTabWidget>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}
} // namespace

JobPropertyDialog::JobPropertyDialog(QWidget* owner)
    : AbOkDialog(owner, LiteralLocalizer::getInstance().getString(L(KEY_TITLE)))
{
    if (build())
        exec();
}

JobPropertyDialog::~JobPropertyDialog() = default;

bool JobPropertyDialog::_concreteInitialize(const std::any&)
{
    const QList<std::shared_ptr<JobInfo>> rows = SelectionWalk::getSelectedJobs();
    if (rows.isEmpty())
        return false;
    i_idxMethod = rows.first()->getMethod();
    i_ctlrDir = ClassUtil::getDirControlerInstance(i_idxMethod);
    if (!i_ctlrDir)
        return false;
    i_dirJob = i_ctlrDir->getJobDir(rows.first()->getSubDir());
    if (!i_dirJob)
        return false;
    i_nmPrn = i_dirJob->_getPrinterNo();
    if (auto* editable = dynamic_cast<AbEditableDirControler*>(i_ctlrDir))
        i_dirLay = editable->getLayoutDir(i_dirJob->getLayoutDir());
    if (AbModelControler* models = Controlers::getModelControler())
        i_propModel = models->getModelProperty(i_nmPrn);
    return true;
}

QStringList JobPropertyDialog::_editableTabs() const
{
    QStringList tabs{L(ETB_FILE)};
    const QString key = i_dirJob->getSubDir();
    if (i_ctlrDir->isJobStandby(key) && i_dirJob->isExistRipInfo())
        tabs.append(L(ETB_RSLT));
    tabs << L(ETB_IEDT) << L(ETB_CEDT) << L(ETB_COND);
    if (i_propModel && i_propModel->isFlat())
        tabs.append(L(ETB_AREA));
    if (i_propModel && i_propModel->getBoolean(L(AbPropModel::F_CUTTING)))
        tabs.append(L(ETB_CUT));
    return tabs;
}

void JobPropertyDialog::_createContents()
{
    const QStringList names = dynamic_cast<AbEditableDirControler*>(i_ctlrDir) ? _editableTabs() : QStringList{L(ETB_VXL)};
    QList<QWidget*> tabs;
    for (const QString& name : names) {
        auto* tab = new QWidget(this);
        tab->setObjectName(name);
        tabs.append(tab);
        i_mprContents.addComponent(tab);
    }
    i_tabProp = TabbedPaneFactory::getInstance().create(L(TAB_PROP), this, tabs, 0);
    i_mprContents.addComponent(i_tabProp);
}

void JobPropertyDialog::_layoutContents()
{
    auto* contents = new QWidget(this);
    auto* grid = new QGridLayout(contents);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_tabProp, 0, 0);
    i_cmpContents = contents;
    setSizeGripEnabled(true);
    resize(300, 400);
}

void JobPropertyDialog::_processOk()
{
    updateProperty();
    accept();
}

QStringList JobPropertyDialog::getTabNames() const
{
    QStringList names;
    for (int i = 0; i < (i_tabProp ? i_tabProp->count() : 0); ++i)
        names.append(i_tabProp->widget(i)->objectName());
    return names;
}

} // namespace rip
