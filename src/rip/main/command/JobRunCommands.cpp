/*
 * Runs the selected jobs by testing them and then handing the controller the name of a start
 * method that fits the kind of job. Each command captures the selection first and walks it either
 * row by row, testing and starting in one go, or by layout, where a first pass tests the selected
 * jobs and a second starts each layout once. The shared passes of the base classes hold the tests,
 * and the exec methods hold the choice of start method. Commands that rip go through ripAndStart,
 * which clears old RIP data before the start; commands that only print or cut call JobRun::start
 * directly and leave that data alone.
 */
#include "rip/main/command/JobRunCommands.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/main/command/JobRun.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlLayout.h"

#include <initializer_list>

namespace rip {

namespace {

using C = RunCheck;
using Rows = QList<JobRun::Row>;

// Values of RunJob::method. The field defaults to 0, so a job whose method was never set counts as
// colour.
constexpr int COLOR = 0;
constexpr int APP_SEPARATION = 1;

// The selection, once the opening tests passed; empty when nothing is to be done.
Rows selection()
{
    // Captured before the opening tests, and an empty selection returns before them, so their
    // warnings appear only when there is something to run.
    const Rows rows = JobRun::captureSelection();
    if (rows.isEmpty() || !JobRun::openingTests())
        return {};
    return rows;
}

// Lists the folders of all jobs placed in the layout, selected or not, because a layout start rips
// them together. Needs layoutDoc to be loaded.
QStringList layoutJobs(const RunJob& j)
{
    QStringList keys;
    QListIterator<PositionJob> it = j.layoutDoc->queryJobIterator();
    while (it.hasNext())
        keys.append(it.next().getSubDir());
    return keys;
}

// Removes the RIP data of the jobs about to be ripped again (tiles keep theirs), then starts.
void ripAndStart(const char* method, RunJob& j, const QStringList& jobs, bool withJob)
{
    // A null method means the caller has already turned the job down. Leaving here, ahead of the
    // removal, keeps its existing RIP data.
    if (!method)
        return;
    if (!JobRun::isTiled(j)) {
        JobRun::trace("RemoveRipData");
        if (AbEditableDirControler* store = SelectionWalk::getEditableDirControler())
            JobRun::removeRipData(*store, jobs);
    }
    JobRun::start(method, j, withJob);
}

// First pass of the two cut commands that do not rip. It calls JobRun::passesAll directly, so it
// may list only tests that need the job's documents; DuplexFit, DuplexVerso and Arrangement would
// fail there.
bool cutFirstPass(RunJob& j)
{
    return JobRun::passesAll({C::InputFile, C::CutSettings, C::PagesCut}, j);
}

// Only single-page or duplicated colour jobs are cut; anything else is refused with a message
// before any RIP data is touched.
bool isCuttable(const RunJob& j, bool specialGenerated)
{
    // The last condition lets pages through only by duplication: a three-page job is refused,
    // while the same job duplicated is accepted. The caller works out specialGenerated, since that
    // test belongs to the commands and not to JobRun.
    const bool cuttable = j.method == COLOR && !JobRun::isPanelled(j) && !JobRun::isTiled(j)
        && !JobRun::isWhiteGenerated(j) && !JobRun::isGroupComposited(j) && !specialGenerated
        && (JobRun::isDuplicated(j) || !JobRun::isMultiPage(j));
    if (!cuttable)
        JobRun::warn(JobRun::MSG_NOT_CUTTABLE, j.job->getInputFileName());
    return cuttable;
}

// Chooses between the two separation starts. Method 1 gives the app name and any other value the
// rip name, so callers must have dealt with colour (0) beforehand.
const char* separationStart(int method, const char* app, const char* rip)
{
    return method == APP_SEPARATION ? app : rip;
}

// The order decides which warning the user sees, because testing stops at the first failure. At
// namespace scope the arrays behind these lists last as long as the program, so the lists can be
// passed on by value.
constexpr std::initializer_list<RunCheck> COLOR_TESTS{C::ColorAdjust, C::ColorReplace, C::SpecialColorAdjust,
                                                      C::RgbProfile, C::CmykProfile, C::PagesCut};
// The colour tests plus CutSettings; a test added to one list usually belongs in the other too.
constexpr std::initializer_list<RunCheck> COLOR_CUT_TESTS{C::ColorAdjust, C::ColorReplace, C::SpecialColorAdjust,
                                                          C::CutSettings, C::RgbProfile, C::CmykProfile, C::PagesCut};

} // namespace

// Runs once per selected job. The print area is refreshed first because DuplexFit measures the job
// against it.
bool AbCmdJobRIP::_ripFirstPass(RunJob& j, bool cut)
{
    if (!JobRun::refreshPrintArea(j) || !_passesAll({C::DuplexFit, C::InputFile}, j))
        return false;
    bool passed = false;
    // A separation job takes a single test here. With cut set that is CutSettings, and isCuttable
    // later refuses the job because its method is not colour.
    if (j.method != COLOR)
        passed = _passes(cut ? C::CutSettings : C::SeparationAdjust, j);
    else
        passed = _passesAll(cut ? COLOR_CUT_TESTS : COLOR_TESTS, j);
    // Labels are prepared as soon as this job passes, even if another job of the same layout fails
    // and the layout never reaches the second pass.
    if (passed)
        _prepareLabels(j);
    return passed;
}

// Runs once per layout, on its first job, so it holds the tests that concern printer, media and
// layout rather than a single job.
bool AbCmdJobRIP::_ripSecondPass(RunJob& j)
{
    return _passesAll({C::PrinterOnline, C::DuplexVerso, C::DeviceAdjust, C::PrintAreaSettings, C::DeviceProfile,
                       C::Calibration, C::Arrangement},
                      j);
}

// The print plate test is not a RunCheck, so it is chained between two calls. The && keeps the
// order and stops at the first failure, leaving Arrangement for last.
bool AbCmdJobPrn::_printSecondPass(RunJob& j)
{
    return _passesAll({C::PrinterOnline, C::DeviceAdjust, C::PrintAreaSettings, C::DeviceProfile, C::Calibration}, j)
        && _passesPrintPlates(j) && _passes(C::Arrangement, j);
}

void CmdJobRIP::exec(const cmn::ActionEvent*)
{
    const Rows rows = selection();
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    if (rows.isEmpty() || !store)
        return;
    // The row function answers true on every path, so a job that fails a test is skipped and the
    // walk goes on to the next row.
    JobRun::eachRow(rows, [&](RunJob& j) {
        // Nothing is printed by this command, so the printer's online state and verso mode are not
        // tested; the device profile and calibration still are.
        if (!JobRun::refreshPrintArea(j)
            || !_passesAll({C::DuplexFit, C::InputFile, C::DeviceProfile, C::Calibration}, j))
            return true;
        _prepareLabels(j);
        // Stays null when the flatbed guard turns a special-generated job down, and ripAndStart
        // then does nothing. The kinds are tried in turn and the first match wins, so a job both
        // panelled and tiled starts as panelled.
        const char* method = nullptr;
        if (j.method == COLOR) {
            if (!_passesAll(COLOR_TESTS, j))
                return true;
            if (JobRun::isPanelled(j))
                method = "startPanelRipOnly";
            else if (JobRun::isTiled(j))
                method = "startTileRipOnly";
            else if (_isSpecialGenerated(*store, j))
                method = _passFlatbedGuard(j) ? "startSpecialGenerateRipOnly" : nullptr;
            else if (JobRun::isWhiteGenerated(j))
                method = "startWhiteGenerateRipOnly";
            else
                method = "startColorRipOnly";
        } else {
            if (!_passes(C::SeparationAdjust, j))
                return true;
            method = separationStart(j.method, "startAppRipOnly", "startRipRipOnly");
        }
        // Only this job's RIP data is removed; other jobs of its layout keep theirs.
        ripAndStart(method, j, {j.subDir}, true);
        return true;
    });
}

void CmdJobRIP_Prn::exec(const cmn::ActionEvent*)
{
    const Rows rows = selection();
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    if (rows.isEmpty() || !store)
        return;
    // The start method is chosen from the layout's first job, which stands for the whole layout in
    // the second pass.
    JobRun::eachLayout(
        rows, [this](RunJob& j) { return _ripFirstPass(j, false); },
        [&](RunJob& j) {
            if (!_ripSecondPass(j))
                return;
            const char* method = nullptr;
            if (j.method != COLOR) {
                method = separationStart(j.method, "startAppPagesRIP_Print", "startRipPagesRIP_Print");
            } else if (JobRun::isPanelled(j)) {
                method = "startPanelRIP_Print";
            } else if (JobRun::isTiled(j)) {
                method = "startTileRIP_Print";
            } else if (JobRun::isGroupComposited(j)) {
                // A flatbed cannot take this grouping together with special-colour composition.
                // The warning leaves method null, so the layout is not started and its RIP data
                // stays.
                if (JobRun::isFlat(j.printerNo) && _checkSpecialColorComposition(j.printerNo, *store, *j.layoutDoc, *j.print))
                    JobRun::warn("EJ1_JOB428_GROUPED_JOB_SP_CL_COMPOSITION", j.job->getInputFileName());
                else
                    method = "startJobLayerRIP_Print";
            } else if (_isSpecialGenerated(*store, j)) {
                method = _passFlatbedGuard(j) ? "startSpecialGenerateRIP_Print" : nullptr;
            } else if (JobRun::isWhiteGenerated(j)) {
                method = "startWhiteGenerateRIP_Print";
            } else if (JobRun::isDuplicated(j) || JobRun::isMultiPage(j)) {
                method = "startColorPagesRIP_Print";
            } else {
                method = "startAnywhereRIP_Print";
            }
            // Passes the folders of the whole layout, so jobs that were not selected also lose
            // their old RIP data before being ripped again.
            ripAndStart(method, j, layoutJobs(j), false);
        });
}

void CmdJobRIP_Prn_Cut::exec(const cmn::ActionEvent*)
{
    const Rows rows = selection();
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    if (rows.isEmpty() || !store)
        return;
    JobRun::eachLayout(
        rows, [this](RunJob& j) { return _ripFirstPass(j, true); },
        [&](RunJob& j) {
            if (!_ripSecondPass(j))
                return;
            // A special-generated job does not get cut either way: the guard may stop it here, and
            // one that passes is refused by isCuttable with its message.
            const bool special = j.method == COLOR && _isSpecialGenerated(*store, j);
            if (special && !_passFlatbedGuard(j))
                return;
            if (isCuttable(j, special))
                ripAndStart("startColorPagesRIP_Print_Cut", j, layoutJobs(j), false);
        });
}

namespace {

// What ends simultaneous RIP and print for the rest of the selection: the advice, shown.
bool refusesSimultaneous(bool clear, const RunJob& j)
{
    // At most one advice is shown, the first that applies. A tiled job is stopped only when it is
    // free tiled; nested pages are not looked at for it. A true answer makes the callers end the
    // walk, so later rows are not started.
    const char* advice = nullptr;
    if (clear)
        advice = "IJ0_JOB305_RIPnPRN_CLEAR_LIQUID";
    else if (JobRun::isPanelled(j))
        advice = "IJ0_JOB301_RIPnPRN_PANEL";
    else if (JobRun::isTiled(j) && JobRun::isFreeTiled(j))
        advice = "IJ0_JOB302_RIPnPRN_TILE_ANY";
    else if (!JobRun::isTiled(j) && JobRun::isMultiPage(j) && JobRun::isPageNested(j))
        advice = "IJ0_JOB303_RIPnPRN_PAGE_NEST";
    if (advice)
        JobRun::advise(advice);
    return advice != nullptr;
}

} // namespace

// All tests for simultaneous running in one pass, as each row is started at once. A false answer
// skips this row only, unlike refusesSimultaneous, which ends the command.
bool AbCmdJobRIP::_simultaneousPasses(RunJob& j, bool cut)
{
    if (!JobRun::refreshPrintArea(j) || !_passesAll({C::PrinterOnline, C::DuplexVerso}, j))
        return false;
    // Simultaneous running takes layouts of a single job: with two jobs the count is 2, the advice
    // is shown and the row is skipped.
    if (j.layoutDoc->queryJobCounts() > 1) {
        JobRun::advise("IJ0_JOB300_RIPnPRN_GRP");
        return false;
    }
    // PagesCut is tested here, which is why the lists below are written out without it instead of
    // using COLOR_TESTS and COLOR_CUT_TESTS.
    if (!_passesAll({C::DuplexFit, C::InputFile, C::DeviceAdjust, C::PrintAreaSettings, C::DeviceProfile,
                     C::Calibration, C::PagesCut, C::Arrangement},
                    j))
        return false;
    _prepareLabels(j);
    if (cut)
        return _passesAll({C::ColorAdjust, C::ColorReplace, C::SpecialColorAdjust, C::CutSettings, C::RgbProfile,
                           C::CmykProfile},
                          j);
    return _passesAll({C::ColorAdjust, C::ColorReplace, C::SpecialColorAdjust, C::RgbProfile, C::CmykProfile}, j);
}

void CmdJobRIPnPrn::exec(const cmn::ActionEvent*)
{
    const Rows rows = selection();
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    if (rows.isEmpty() || !store)
        return;
    JobRun::eachRow(rows, [&](RunJob& j) {
        if (!_simultaneousPasses(j, false))
            return true;
        // Answering false ends the command for the remaining rows; jobs started before this one
        // are not affected.
        if (refusesSimultaneous(_IsContainClear(j.printerNo, *store, *j.layoutDoc, *j.print), j))
            return false;
        const char* method = "startColorRIPnPrint";
        if (JobRun::isTiled(j))
            method = "startTileRIPnPrint";
        else if (_isSpecialGenerated(*store, j))
            method = _passFlatbedGuard(j) ? "startSpecialGenerateRIPnPrint" : nullptr;
        else if (JobRun::isWhiteGenerated(j))
            method = "startWhiteGenerateRIPnPrint";
        ripAndStart(method, j, {j.subDir}, true);
        return true;
    });
}

void CmdJobRIPnPrn_Cut::exec(const cmn::ActionEvent*)
{
    const Rows rows = selection();
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    if (rows.isEmpty() || !store)
        return;
    JobRun::eachRow(rows, [&](RunJob& j) {
        if (!_simultaneousPasses(j, true))
            return true;
        if (refusesSimultaneous(_IsContainClear(j.printerNo, *store, *j.layoutDoc, *j.print), j))
            return false;
        // Duplicated jobs are turned away separately below because isCuttable on its own would
        // accept them.
        const bool special = _isSpecialGenerated(*store, j);
        if (special && !_passFlatbedGuard(j))
            return true;
        // Simultaneous printing cuts single pages only.
        if (JobRun::isDuplicated(j) || JobRun::isMultiPage(j))
            JobRun::warn(JobRun::MSG_NOT_CUTTABLE, j.job->getInputFileName());
        else if (isCuttable(j, special))
            ripAndStart("startColorRIPnPrint_Cut", j, {j.subDir}, true);
        return true;
    });
}

void CmdJobPrn::exec(const cmn::ActionEvent*)
{
    const Rows rows = selection();
    if (rows.isEmpty())
        return;
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    // A missing store is a valid case here, unlike in the other commands.
    if (!store) {
        // Printer-data files: each is printed as it stands.
        JobRun::eachRow(rows, [this](RunJob& j) {
            // Without a store only the job folder has been read, so tests needing the layout or
            // its documents must not be added. The final false tells start that there is no layout
            // to pass.
            if (_passesAll({C::PrinterOnline, C::InputFile}, j))
                JobRun::start("startVxlPrint", j, true, false);
            return true;
        });
        return;
    }
    // The first pass accepts each row and serves only to gather rows into layouts. Two rows of one
    // layout with 2 and then 5 copies give one start with 5 copies.
    JobRun::eachLayout(
        rows, [](RunJob&) { return true; },
        [&](RunJob& j) {
            if (!_printSecondPass(j))
                return;
            // The first matching kind wins, so a job both special-generated and grouped prints as
            // special layers. The initial value serves a plain single-page colour job.
            const char* method = "startAnywherePrintOnly";
            if (j.method != COLOR)
                method = separationStart(j.method, "startAppPagesPrintOnly", "startRipPagesPrintOnly");
            else if (JobRun::isPanelled(j))
                method = "startPanelPrintOnly";
            else if (JobRun::isTiled(j))
                method = "startTilePrintOnly";
            else if (_isSpecialGenerated(*store, j))
                method = "startSpecialLayerPrintOnly";
            else if (JobRun::isGroupComposited(j))
                method = "startJobLayerPrintOnly";
            else if (JobRun::isWhiteGenerated(j))
                method = "startPageLayerPrintOnly";
            else if (JobRun::isDuplicated(j) || JobRun::isMultiPage(j))
                method = "startColorPagesPrintOnly";
            // Not ripAndStart: the existing RIP data is what gets printed and must not be removed.
            JobRun::start(method, j, false);
        });
}

void CmdJobPrn_Cut::exec(const cmn::ActionEvent*)
{
    const Rows rows = selection();
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    if (rows.isEmpty() || !store)
        return;
    JobRun::eachLayout(rows, cutFirstPass, [&](RunJob& j) {
        // isCuttable comes second so that its refusal is shown only for a layout that has passed
        // the print tests.
        if (_printSecondPass(j) && isCuttable(j, j.method == COLOR && _isSpecialGenerated(*store, j)))
            JobRun::start("startColorPagesPrint_Cut", j, false);
    });
}

void CmdJobCut::exec(const cmn::ActionEvent*)
{
    const Rows rows = selection();
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    if (rows.isEmpty() || !store)
        return;
    JobRun::eachLayout(rows, cutFirstPass, [&](RunJob& j) {
        // Cutting neither rips nor prints, so profile, calibration and plate tests are left out;
        // what matters is a printer online and cut jobs that lie on the media.
        if (_passesAll({C::PrinterOnline, C::Arrangement}, j)
            && isCuttable(j, j.method == COLOR && _isSpecialGenerated(*store, j)))
            JobRun::start("startColorPagesCutOnly", j, false);
    });
}

} // namespace rip
