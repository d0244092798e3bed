/*
 * Shows one printer's jobs beside its status view and keeps the tab title and the divider position
 * current. Construction runs build(), whose steps are overridden here: the components are made
 * first, and _upperComponent hands the finished splitter to the base. The divider position lives
 * in the main window settings under one key that the panels share.
 */
#include "tovra/main/exec/ExecJobPanel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/PropMainWindow.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace tovra {

using rip::PropMainWindow;

ExecJobPanel::ExecJobPanel(rip::AbMainWindow* root, const QString& name, QTabWidget* tab, int printerNo)
    : AbExecJobPanel(root, name, tab, printerNo)
{
    // Called here and not left to the base constructor, where virtual calls would not yet reach
    // the overrides of this class.
    build();
}

void ExecJobPanel::_buildPanel()
{
    AbExecJobPanel::_buildPanel();
    _setTitle(0);
}

void ExecJobPanel::_createComponents()
{
    AbExecJobPanel::_createComponents();
    i_pnlStat = i_ctlrStat ? i_ctlrStat->createStatusView() : nullptr;
    // An empty panel stands in for a missing status view, so the splitter has two panes in either
    // case.
    if (!i_pnlStat)
        i_pnlStat = rip::PanelFactory::getInstance().create(QString());
    i_splHori = rip::SplitPaneFactory::getInstance().create(QString::fromLatin1(SPL_HORI), this, Qt::Horizontal,
                                                            i_pnlExec, i_pnlStat);
    i_splHori->setStretchFactor(0, 1);
    i_splHori->setStretchFactor(1, 0);
    i_mprCmp.addComponent(i_splHori);
}

QWidget* ExecJobPanel::_upperComponent()
{
    return i_splHori;
}

void ExecJobPanel::loadProperty()
{
    PropMainWindow& settings = PropMainWindow::getInstance();
    bool ok = false;
    int split = settings.getString(QString::fromLatin1(PropMainWindow::EXEC_LIST_SPLIT_H)).toInt(&ok);
    if (!ok) {
        // Without a stored position the divider is derived from the stored window width; if that
        // is unreadable too, -1 leaves the splitter as it is.
        const int width = settings.getString(QStringLiteral("Width")).toInt(&ok);
        split = ok ? width - PropMainWindow::EXEC_LIST_SPLIT_H_OFFSET : -1;
    }
    // The second size stays at least 1, because QSplitter hides a pane of size 0: a split of 900
    // in a splitter 640 wide gives 900 and 1.
    if (split > 0)
        i_splHori->setSizes({split, std::max(1, i_splHori->width() - split)});
    AbExecJobPanel::loadProperty();
}

void ExecJobPanel::updateProperty()
{
    // Just the panel at tab index 1 writes the shared key; otherwise the panels would overwrite
    // each other's value.
    if (i_idxTab == 1) {
        const QList<int> sizes = i_splHori->sizes();
        if (!sizes.isEmpty())
            PropMainWindow::getInstance().set(QString::fromLatin1(PropMainWindow::EXEC_LIST_SPLIT_H),
                                              static_cast<qint32>(sizes.first()));
    }
    AbExecJobPanel::updateProperty();
}

void ExecJobPanel::forceUpdateJobCount()
{
    QTableView* table = getTable();
    _setTitle(table && table->model() ? table->model()->rowCount() : 0);
}

void ExecJobPanel::_setTitle(int count)
{
    try {
        QTabWidget* tab = getParentTab();
        // A panel that is not in the tab widget has no valid index, so there is no title to set
        // yet.
        if (!tab || i_idxTab < 0 || i_idxTab >= tab->count())
            return;
        const QString name = i_envPrn ? i_envPrn->getPrinterName() : QString();
        tab->setTabText(i_idxTab, cmn::MessageFormat::format(QString::fromLatin1(THIS_TITLE), name, count));
    } catch (...) {
        rip::SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace tovra
