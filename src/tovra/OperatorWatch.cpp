/*
 * Follows a run of the main window from a 50 ms timer and writes what it sees to the error stream.
 * Each tick goes through one shared state: it first closes open dialogs, then compares the colour
 * list with what was last said, and then moves the run on. The run has two phases, waiting until
 * the awaited rows stand by and, when a row is to be printed, waiting for that row's result. A
 * time limit measured from the start covers both. Ending a run leaves the timer going, so dialogs
 * are still closed while the program shuts down.
 */
#include "tovra/OperatorWatch.h"

#include "cmn/action/ObservableAction.h"
#include "cmn/widgets/GuidancePane.h"
#include "rip/action/ActionMapper.h"
#include "rip/job/JobControler.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/main/list/AbJobListPanel.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "tovra/UnattendedPrint.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTextEdit>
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

// Line breaks become blanks so that a message with several lines, such as a box text, stays one
// line for whoever reads the stream. The flush brings it out at once, even if the program stops
// soon after.
void say(const QString& what)
{
    QString line = L(OperatorWatch::PREFIX) + what;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// What has to last from one tick to the next. The window is held by a guarded pointer, which turns
// null when the window is destroyed; ticks then do nothing.
struct Watch
{
    QPointer<rip::AbMainWindow> main;
    int jobs = 0;
    QString print;
    QString picture;
    QElapsedTimer clock;
    // Used just to tell whether a dialog was already said; the stored pointers are not followed,
    // so a deleted dialog does no harm here.
    QSet<QDialog*> seen;
    QMap<QString, QString> status;
    QString count;
    // Marks the change from the first phase to the second; once set it stays set.
    bool standby = false;
    bool chosen = false;
    bool ended = false;
    // The row to print was printed before (a job printed again after an edit): it ends only
    // once it has left that status.
    bool reprint = false;
};

// A dialog or box on the screen: said once, then closed so that the run goes on.
void closeBoxes(Watch& w)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        if (dialog == nullptr || !dialog->isVisible())
            continue;
        if (!w.seen.contains(dialog)) {
            w.seen.insert(dialog);
            const auto* box = qobject_cast<QMessageBox*>(dialog);
            // Both arguments are filled in by one call, so a "%2" inside a window title is not
            // taken for a place marker. A dialog that is no message box has no text to show and is
            // named by its class.
            say(QStringLiteral("box %1: %2").arg(dialog->windowTitle(), box ? box->text() : QString::fromLatin1(dialog->metaObject()->className())));
        }
        // Outside the test above: a dialog that is still visible at the next tick is rejected
        // again, but not said again.
        dialog->reject();
    }
}

rip::AbJobTableModel* colourList(const Watch& w)
{
    rip::AbJobTabler* tabler = w.main ? w.main->getTabler() : nullptr;
    return tabler ? tabler->getListModel(rip::MethodLiteral::IDX_COLOR) : nullptr;
}

// Says each row whose status changed; true when the awaited rows all stand by.
bool followRows(Watch& w)
{
    rip::AbJobTableModel* rows = colourList(w);
    if (rows == nullptr)
        return false;
    const QString standby = JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_STANDBY);
    const QString printed = JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_PRINTED);
    int standing = 0;
    for (int i = 0; i < rows->getRowCount(); ++i) {
        const rip::AbJobTableModel::Row row = rows->getJob(i);
        const QString file = row->getString(L(rip::JobInfo::FILE));
        const QString status = row->getString(L(rip::JobInfo::STAT));
        // An unknown file gives an empty string here, so a new row is said as soon as it has a
        // status, and a row without one stays unsaid.
        if (w.status.value(file) != status) {
            w.status.insert(file, status);
            say(QStringLiteral("row %1: %2").arg(file, status));
        }
        // A printed row to print again counts as standing by.
        standing += status == standby || (status == printed && file == w.print && !w.standby) ? 1 : 0;
    }
    auto* list = dynamic_cast<rip::AbJobListPanel*>(w.main->findChild<QWidget*>(L(rip::AbMainWindow::PNL_LIST)));
    // A shown count of -1 means that the list panel was not found.
    const QString count = QStringLiteral("count %1 rows %2").arg(list ? list->getShownJobCount() : -1).arg(rows->getRowCount());
    if (count != w.count) {
        w.count = count;
        say(count);
    }
    // Both must match: with 2 jobs awaited, 3 rows that all stand by still give false, and so do 2
    // rows of which one is at work.
    return rows->getRowCount() == w.jobs && standing == w.jobs;
}

void sayGuidance(const Watch& w)
{
    cmn::GuidancePane* pane = w.main ? w.main->getGuidance() : nullptr;
    if (pane == nullptr)
        return;
    for (const QString& line : pane->getTextPane()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        say(QStringLiteral("guidance ") + line);
}

void end(Watch& w, const QString& reason)
{
    w.ended = true;
    sayGuidance(w);
    say(QStringLiteral("end ") + reason);
    // File > Exit once the pause after the last command is over (an item chosen within it is
    // dropped).
    QPointer<rip::AbMainWindow> main = w.main;
    // The window may be gone when this fires, hence the guarded copy instead of a reference into
    // the watch.
    QTimer::singleShot(2 * rip::AbMainWindowActions::COMMAND_PAUSE_MSEC, qApp, [main] {
        if (rip::ActionMapper* actions = main ? main->getActionMapper() : nullptr) {
            if (cmn::ObservableAction* exit = actions->getAction(L(rip::ActionLiteral::M_FILE_EXIT)))
                exit->forceAction();
        }
    });
}

// One step of the run. The order matters: dialogs go first so that they cannot hold up the rest,
// and the time limit is tested before the phases so that it ends either of them.
void tick(Watch& w)
{
    if (!w.main)
        return;
    // Also while the program ends.
    closeBoxes(w);
    if (w.ended)
        return;
    const bool ready = followRows(w);
    const bool idle = rip::JobControler::getInstance().getExecutingJobCount() == 0;
    if (w.clock.elapsed() > OperatorWatch::TIME_LIMIT_MSEC) {
        end(w, QStringLiteral("time-out"));
        return;
    }
    if (!w.standby) {
        // Rows that stand by are not enough; no job may be executing either.
        if (!ready || !idle)
            return;
        w.standby = true;
        say(QStringLiteral("standby %1").arg(w.jobs));
        sayGuidance(w);
        if (!w.picture.isEmpty())
            w.main->grab().save(w.picture);
        if (w.print.isEmpty()) {
            end(w, QStringLiteral("standby"));
            return;
        }
        // Read before the print is chosen, because the choice can change the status. A row that
        // already shows printed would otherwise end the run at the next tick with its old result.
        w.reprint = UnattendedPrint::statusOf(w.main, UnattendedPrint::findRow(w.main, w.print)) ==
                    JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_PRINTED);
        w.chosen = UnattendedPrint::chooseRipAndPrint(w.main, UnattendedPrint::findRow(w.main, w.print));
        if (!w.chosen)
            end(w, QStringLiteral("failed"));
        // The result is looked at from the next tick on, also when the choice succeeded.
        return;
    }
    const QString status = UnattendedPrint::statusOf(w.main, UnattendedPrint::findRow(w.main, w.print));
    const auto is = [&](qint32 s) { return status == JobStatLiteral::getStatusName(s); };
    // For a row printed before, the status goes printed, something else, printed. The first change
    // clears the flag, and the second printed then counts as the end.
    if (w.reprint && !is(JobStatLiteral::IDX_JOB_PRINTED))
        w.reprint = false;
    if (w.reprint)
        return;
    // A failed or cancelled row ends the run at once, while a printed one must also wait until no
    // job is executing.
    if (is(JobStatLiteral::IDX_FAILED) || is(JobStatLiteral::IDX_CANCEL))
        end(w, QStringLiteral("failed"));
    else if (idle && is(JobStatLiteral::IDX_JOB_PRINTED))
        end(w, QStringLiteral("printed"));
}

} // namespace

void OperatorWatch::start(rip::AbMainWindow* main, int jobs, const QString& print, const QString& picture)
{
    // The timer's connection shares ownership of the state, which therefore outlives this call and
    // lasts as long as the connection.
    auto watch = std::make_shared<Watch>();
    watch->main = main;
    watch->jobs = jobs;
    watch->print = print;
    watch->picture = picture;
    watch->clock.start();
    // On the application, not the window: boxes are closed also while the window is disabled.
    auto* timer = new QTimer(qApp);
    timer->setInterval(POLL_MSEC);
    QObject::connect(timer, &QTimer::timeout, qApp, [watch] { tick(*watch); });
    timer->start();
    say(QStringLiteral("watching"));
}

} // namespace tovra
