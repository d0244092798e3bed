#include "tovra/main/exec/ExecJobPanel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"

#include <QAbstractItemModel>
#include <QTabWidget>
#include <QTableView>

namespace tovra {

ExecJobPanel::ExecJobPanel(rip::AbMainWindow* root, const QString& name, QTabWidget* tab, int printerNo)
    : AbExecJobPanel(root, name, tab, printerNo)
{
    build();
}

void ExecJobPanel::_buildPanel()
{
    AbExecJobPanel::_buildPanel();
    forceUpdateJobCount();
}

void ExecJobPanel::forceUpdateJobCount()
{
    QTableView* table = getTable();
    _setTitle(table != nullptr && table->model() != nullptr ? table->model()->rowCount() : 0);
}

void ExecJobPanel::_setTitle(int count)
{
    QTabWidget* tab = getParentTab();
    if (tab == nullptr)
        return;
    const int index = tab->indexOf(this);
    if (index < 0)
        return;
    QString name;
    if (rip::AbModelControler* models = rip::Controlers::getModelControler())
        if (const auto printer = models->getPrinter(i_nmPrn))
            name = printer->getPrinterName();
    tab->setTabText(index, cmn::MessageFormat::format(QString::fromLatin1(THIS_TITLE), name, count));
}

} // namespace tovra
