/*
 * Sends one file through spooling, RIP and printing on the running window, then reports how it
 * ended and calls the caller's next step. The start hands the file to the open worker and leaves
 * the rest to a 100 ms timer, which finds the row again by file name at each tick and acts on its
 * status text. The row helpers keep no state and also serve the operator watch.
 */
#include "tovra/UnattendedPrint.h"

#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionMapper.h"
#include "rip/condition/AbConditionControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/job/JobControler.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/command/CmdFileOpen.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/PropCondition.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace tovra {

namespace {

using rip::JobStatLiteral;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Writes the single result line of a run; line breaks in it become blanks so that it stays one
// line.
void report(const QString& file, const QString& status)
{
    QString line = L(UnattendedPrint::REPORT_PREFIX) + file + QStringLiteral(": ") + status;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The default condition of the colour method on the printer; empty when it has none.
QString defaultCondition(int printerNo)
{
    rip::AbConditionControler* conditions =
        rip::ClassUtil::getConditionControlerInstance(printerNo, rip::MethodLiteral::IDX_COLOR);
    const std::shared_ptr<rip::PropCondition> condition = conditions ? conditions->getDefaultCondition() : nullptr;
    return condition ? condition->getName() : QString();
}

} // namespace

// The next step is called before this returns when no printer fits, and otherwise later from the
// timer, so callers must be ready for both.
void UnattendedPrint::start(rip::AbMainWindow* main, const QString& file, std::function<void()> then)
{
    // Rows are matched by bare file name: "/in/a.tif" is looked for as "a.tif".
    const QString name = QFileInfo(file).fileName();
    rip::AbModelControler* models = rip::Controlers::getModelControler();
    QList<int> printers = models ? models->getPrinterNoIterator() : QList<int>();
    // TOVRA_TEST_PRINT_PRINTER names the printer; the first one otherwise.
    const QString wanted = qEnvironmentVariable("TOVRA_TEST_PRINT_PRINTER");
    // Without a model controller the list is empty and the test below never runs, so the pointer
    // is not used. A name that no printer bears empties the list too, which ends in the report
    // below rather than in a print on another printer.
    if (!wanted.isEmpty())
        printers.removeIf([models, &wanted](int n) {
            const std::shared_ptr<rip::PrinterEnv> printer = models->getPrinter(n);
            return !printer || printer->getPrinterName() != wanted;
        });
    const QString condition = printers.isEmpty() ? QString() : defaultCondition(printers.first());
    if (condition.isEmpty()) {
        report(name, QStringLiteral("no printer with a colour condition"));
        then();
        return;
    }
    rip::CmdFileOpen::_processSpool(printers.first(), {file}, rip::MethodLiteral::IDX_COLOR, condition, false);

    // The window owns the timer: if it is destroyed during the run, polling ends with it, and
    // neither the report nor the next step follows.
    auto* timer = new QTimer(main);
    timer->setInterval(POLL_MSEC);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // Shared because the ticks need one flag that outlives this call and that the lambda can
    // change.
    auto chosen = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, main, [main, timer, clock, chosen, name, then] {
        // Looked up anew at each tick, since a row number may change as the list does.
        const int row = findRow(main, name);
        const QString status = statusOf(main, row);
        const bool idle = rip::JobControler::getInstance().getExecutingJobCount() == 0;
        const auto is = [&](qint32 s) { return status == JobStatLiteral::getStatusName(s); };
        bool done = clock->elapsed() > TIME_LIMIT_MSEC || is(JobStatLiteral::IDX_FAILED) || is(JobStatLiteral::IDX_CANCEL);
        if (!*chosen && idle && is(JobStatLiteral::IDX_JOB_STANDBY)) {
            *chosen = true;
            // When the time limit has already passed, the short circuit skips the choice, so no
            // print is begun at the very end. A missing menu item ends the run here.
            done = done || !chooseRipAndPrint(main, row);
        } else if (*chosen && idle && is(JobStatLiteral::IDX_JOB_PRINTED)) {
            // Printed counts only after this run has chosen the print, and once no job is
            // executing.
            done = true;
        }
        if (!done)
            return;
        // Stopped before the next step runs, so that no further tick can report twice. Deletion is
        // deferred because this code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        // The status is the one read at the start of this tick. After a time-out it is therefore
        // whatever the row last showed, with no word of the time limit.
        report(name, row < 0 ? QStringLiteral("not in the job list") : status);
        then();
    });
    timer->start();
}

// With several rows of the same file name the first one wins. A missing window, tabler or list
// gives -1, as an unknown name does.
int UnattendedPrint::findRow(rip::AbMainWindow* main, const QString& name)
{
    rip::AbJobTabler* tabler = main ? main->getTabler() : nullptr;
    rip::AbJobTableModel* rows = tabler ? tabler->getListModel(rip::MethodLiteral::IDX_COLOR) : nullptr;
    for (int i = 0; rows && i < rows->getRowCount(); ++i)
        if (rows->getJob(i)->getString(L(rip::JobInfo::FILE)) == name)
            return i;
    return -1;
}

// Takes the -1 of findRow as it comes. A row number past the end is not checked, so pass one that
// was just found.
QString UnattendedPrint::statusOf(rip::AbMainWindow* main, int row)
{
    rip::AbJobTabler* tabler = main ? main->getTabler() : nullptr;
    rip::AbJobTableModel* rows = tabler ? tabler->getListModel(rip::MethodLiteral::IDX_COLOR) : nullptr;
    const rip::AbJobTableModel::Row job = rows && row >= 0 ? rows->getJob(row) : nullptr;
    return job ? job->getString(L(rip::JobInfo::STAT)) : QString();
}

// The window must not be null here, unlike in the two lookups above.
bool UnattendedPrint::chooseRipAndPrint(rip::AbMainWindow* main, int row)
{
    QTableView* table = main->getListTable();
    table->setFocus();
    // Selected before the action is triggered, because the menu item works on the selected row.
    table->selectRow(row);
    cmn::ObservableAction* action = main->getActionMapper()->getAction(L(rip::ActionLiteral::M_JOB_RIP_PRN));
    if (action)
        action->trigger();
    // True says that the item exists and was triggered, not that the job was printed; callers
    // learn that from the row's status.
    return action != nullptr;
}

} // namespace tovra
