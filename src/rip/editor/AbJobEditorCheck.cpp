// The rules the job editor's working documents must meet before an update.

#include "rip/editor/AbJobEditor.h"

#include "rip/adjust/ClColorAdjustControler.h"
#include "rip/adjust/ColorReplaceControler.h"
#include "rip/adjust/CutControler.h"
#include "rip/adjust/DeviceAdjustControler.h"
#include "rip/adjust/PrintAreaControler.h"
#include "rip/adjust/SpColorAdjustControler.h"
#include "rip/adjust/SpecialColorAdjustControler.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/AbArrangementCheck.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlRip.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/InkLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

namespace {

// The overloads differ in what they fill in: this one returns the localized text as it is, so a
// key whose text takes arguments needs one of the other two.
QString msg(const char* key)
{
    return MsgLocalizer::getInstance().getString(QString::fromLatin1(key));
}

QString msg(const char* key, const QString& arg)
{
    return MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(key), arg);
}

// Fills in several arguments, in list order. They are wrapped as variants because the formatter
// takes a QVariantList. A list with one entry comes through here too, as in _checkPropExist.
QString msg(const char* key, const QStringList& args)
{
    QVariantList values;
    for (const QString& a : args)
        values.append(a);
    return cmn::MessageFormat::format(MsgLocalizer::getInstance().getString(QString::fromLatin1(key)), values);
}

// Taken off the margin in _checkTileOverlap. In doubles 0.3 - 0.2 gives slightly less than 0.1, so
// with a margin of 0.1 such an overlap would slip under the limit without this slack.
constexpr double ROUNDING_SLACK = 1e-9;

bool isClear(const std::shared_ptr<cmn::NameItem>& ink)
{
    // A null ink and an ink without a code both become an empty optional, which equals neither
    // clear code, so they count as not clear.
    const std::optional<qint32> code = ink ? ink->getCode() : std::nullopt;
    return code == InkLiteral::CLEAR || code == InkLiteral::CLEAR2;
}

// Whether two documents hold the same (both absent counts as the same).
template <class D>
bool same(const std::shared_ptr<D>& working, const std::shared_ptr<D>& stored)
{
    // Reached with at least one side absent, so exactly one missing document is a difference. Past
    // this point both pointers can be dereferenced.
    if (!working || !stored)
        return !working && !stored;
    return working->equals(stored.get());
}

// A feature key of the bound printer's model; off without a model or without the key.
bool feature(const char* key)
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    if (!model)
        return false;
    try {
        return model->getBoolean(QString::fromLatin1(key));
    } catch (...) {
        // A failed lookup reads as switched off. For the callers that means the cut rules pass and
        // no tiling job is found, so a missing key blocks nothing.
        return false;
    }
}

// A missing list, an index past its end and an unset entry all give 0.0, so an absent tile size
// goes through the same minimum test in _checkTileParam as an entered one.
double at(const XmlEdit::DoubleArrayRef& list, int i)
{
    return list ? list->value(i).value_or(0.0) : 0.0;
}

} // namespace

// Runs the general checks first and lets each show its own warnings, then tests the arrangement
// only if all of them passed. i_prmPrint and i_prmLayout must be set before the call, as they are
// dereferenced without a test.
bool AbJobEditor::_checkParam()
{
    bool ok = _checkProfileSelection();
    // The call stands left of && so that it runs even when ok is already false. Written the other
    // way round, the first failure would suppress the warnings of the checks after it. The
    // argument false means a missing set is only reported, not replaced by the default.
    ok = _checkPropExist(false) && ok;
    ok = _checkClearFluid() && ok;
    ok = _checkJobOverlap() && ok;
    ok = _checkEditValues() && ok;
    // Here too the check comes first in the condition, so small labels are reported even if an
    // earlier rule has failed.
    if (!_checkLabelPrint() || !ok)
        return false;
    const EditorControler& controler = EditorControler::getInstance();
    const std::shared_ptr<AbArrangementCheck> check =
        ClassUtil::createArrangementCheckInstance(controler.getPrinterNo(), controler.getMethod());
    // Without a check for this printer and method, or without an area, the parameters are refused,
    // and no warning is shown at this point.
    if (!check || !i_prmArea)
        return false;
    return check->checkJobArrangement(*i_prmPrint, *i_prmArea, *i_prmLayout, i_lstrEditJob.getJobs(), true);
}

// Refuses a clear ink in the ink set when several jobs are arranged together outside composite
// mode. The rule applies only to models that can composite simultaneously or in layers; on others,
// or with no model, it passes.
bool AbJobEditor::_checkClearFluid()
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    if (!model || !(model->isSimultaneouslyCompositionable() || model->isLayeredCompositionable()))
        return true;
    bool clear = false;
    for (const std::shared_ptr<cmn::NameItem>& ink : i_prmPrint->getSpecialInksetColorCodes()) {
        const std::optional<qint32> code = ink ? ink->getCode() : std::nullopt;
        clear = clear || code == InkLiteral::CLEAR || code == InkLiteral::CLEAR2;
    }
    // One job with clear ink passes, and so do three jobs in composite mode; two jobs in another
    // mode are refused.
    if (!clear || getEditMode() == JOB_EDIT_MODE_COMPOSITE || i_lstrEditJob.getJobs().size() <= 1)
        return true;
    showWarning(msg(MSG_CLEAR_LIQUID));
    return false;
}

// Measures each job that has label printing on by its extended size and warns once for each one
// that is too narrow, so several small labels give several warnings. Without an area there is
// nothing to measure against and the rule passes; _checkParam refuses the missing area itself.
bool AbJobEditor::_checkLabelPrint()
{
    if (!i_prmArea)
        return true;
    bool ok = true;
    for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
        const std::shared_ptr<XmlEdit> edit = record->getEditParam();
        if (!edit || !edit->getLabelPrint().value_or(false))
            continue;
        const cmn::DimDouble size = JobSizeCalc::getExtendJobSize(*i_prmArea, *i_prmLayout, *i_prmPrint, record.get());
        if (size.getWidth() < MIN_LABEL_JOB_WIDTH) {
            showWarning(msg(MSG_SMALL_LABEL_PRINT));
            ok = false;
        }
    }
    return ok;
}

// Gives the job only if tiling is available, exactly one job is loaded and its tiling flag is set.
// The callers take null as nothing to check, and may use the edit document of a returned job
// without testing it.
EditJobLister::Job AbJobEditor::_getTilingEditJob() const
{
    if (!feature(AbPropModel::F_TILING))
        return nullptr;
    const EditJobLister::Jobs jobs = i_lstrEditJob.getJobs();
    if (jobs.size() != 1 || !jobs.first()->getEditParam() || !jobs.first()->getEditParam()->getTiling().value_or(false))
        return nullptr;
    return jobs.first();
}

// Works in stages, each relying on the one before: the counts, their product, the list of tiles to
// print, then the size of every tile. Both counts are reported together; after that the first
// failure ends the check.
bool AbJobEditor::_checkTileParam()
{
    const EditJobLister::Job job = _getTilingEditJob();
    if (!job)
        return true;
    const XmlEdit& edit = *job->getEditParam();
    const QString limit = QString::number(TILE_COUNT_LIMIT);
    const qint32 columns = edit.getTileScanDivision().value_or(0);
    const qint32 rows = edit.getTileFeedDivision().value_or(0);
    bool ok = true;
    if (columns <= 0) {
        showWarning(msg(MSG_TILE_SCAN_SIZE_ZERO, limit));
        ok = false;
    }
    if (rows <= 0) {
        showWarning(msg(MSG_TILE_FEED_SIZE_ZERO, limit));
        ok = false;
    }
    // The product below makes sense only for positive counts: -2 columns by -3 rows would multiply
    // to 6 and look like a valid number of tiles.
    if (!ok)
        return false;
    if (columns * rows > TILE_COUNT_LIMIT) {
        showWarning(msg(MSG_TILE_NUMBER_LIMIT, limit));
        return false;
    }
    const XmlEdit::TileListRef printed = edit.getTilePrintTile();
    if (!printed || printed->isEmpty()) {
        showWarning(msg(MSG_PRINT_TILE_NOTHING));
        return false;
    }
    const XmlEdit::DoubleArrayRef widths = edit.getTileScanPositions();
    const XmlEdit::DoubleArrayRef heights = edit.getTileFeedPositions();
    const double overlap = edit.getTileOverlap().value_or(0.0);
    const bool left = edit.getTileOverlapLeft().value_or(false);
    const bool right = edit.getTileOverlapRight().value_or(false);
    const bool top = edit.getTileOverlapTop().value_or(false);
    const bool bottom = edit.getTileOverlapBottom().value_or(false);
    // Walks the whole grid, not just the tiles chosen for printing, so a column or row that is too
    // small is refused even if none of its tiles is printed.
    for (int s = 0; s < columns; ++s) {
        for (int f = 0; f < rows; ++f) {
            const double w = at(widths, s);
            const double h = at(heights, f);
            const char* refusal = nullptr;
            if (w < MIN_TILE_SIZE || h < MIN_TILE_SIZE) {
                // The last row is the top one and the last column the left one. A low last row is
                // named first, so a corner tile that is too small both ways gets the top message.
                // With a single column, column 0 is also the last and a narrow one gets the left
                // message.
                if (f == rows - 1 && h < MIN_TILE_SIZE)
                    refusal = MSG_TOP_TILE_SIZE_SMALL;
                else if (s == columns - 1 && w < MIN_TILE_SIZE)
                    refusal = MSG_LEFT_TILE_SIZE_SMALL;
                else
                    refusal = MSG_TILE_SIZE_SMALL;
            } else if (w < overlap) {
                // Column 0 is the right-most one; its right side overlaps only beside another.
                const bool side = s == 0 ? (columns > 1 && right) : s == columns - 1 ? left : (left || right);
                // A tile narrower than the overlap is refused only where an overlapped side
                // applies to it. With three columns and only the left flag set, columns 1 and 2
                // are refused and column 0 is not.
                if (side)
                    refusal = MSG_TILE_SIZE_OVER;
            } else if (h < overlap) {
                // Row 0 is the bottom one.
                const bool side = f == 0 ? (rows > 1 && bottom) : f == rows - 1 ? top : (top || bottom);
                // Row 0 is tested before the last row, so in a layout of one row the height is
                // never refused here, whichever flags are set.
                if (side)
                    refusal = MSG_TILE_SIZE_OVER;
            }
            if (refusal) {
                // Stops at the first bad tile. A width is shared by its whole column and a height
                // by its whole row, so going on would repeat the same warning for the neighbours.
                showWarning(msg(refusal));
                return false;
            }
        }
    }
    return true;
}

// Cutting cannot be combined with page mode, several jobs, trimming, panels or tiling. Jobs
// without a cut file leave all of this unrestricted.
bool AbJobEditor::_checkCutControl()
{
    if (!feature(AbPropModel::F_CUTTING))
        return true;
    const bool pages = getEditMode() == JOB_EDIT_MODE_PAGE;
    const bool grouped = i_lstrEditJob.getJobs().size() > 1;
    // In page mode or with several jobs the first cut file already decides the refusal, so the
    // scan may stop there. Otherwise there is at most one job, and the trimming, panel and tiling
    // flags belong to the cut job itself.
    const JobScan scan = _scanJobs([](const XmlEdit& e) { return !e.getCutFile().isEmpty(); }, pages || grouped);
    if (!scan.marked)
        return true;
    return _report({{pages, MSG_PAGES_JOB_CUT},
                    {grouped, MSG_GROUPED_JOB_CUT},
                    {scan.trimmed, MSG_TRIMMING_JOB_CUT},
                    {scan.paneled, MSG_PANERING_JOB_CUT},
                    {scan.tiled, MSG_TILING_JOB_CUT}});
}

// Applies rules like those for cutting to special colour and clear composition, but without a
// trimming rule. Overprint in the print document counts as composition for all jobs, even if no
// job has its own flag set.
bool AbJobEditor::_checkSpecialColorComposition()
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    if (!model || !(model->isSimultaneouslyCompositionable() || model->isLayeredCompositionable()))
        return true;
    const bool overprint = i_prmPrint->getSpecialColorOverPrint().value_or(false);
    const bool pages = getEditMode() == JOB_EDIT_MODE_PAGE;
    const bool grouped = i_lstrEditJob.getJobs().size() > 1;
    // With overprint on, the scan must not stop at a marked job: a panel or tiling in a later job
    // is then a conflict of its own and has to be found.
    const JobScan scan = _scanJobs(
        [](const XmlEdit& e) {
            return e.getSpecialColorComposition().value_or(false) || e.getClearComposition().value_or(false);
        },
        !overprint && (pages || grouped));
    if (!overprint && !scan.marked)
        return true;
    return _report({{pages, MSG_PAGES_JOB_SP_CL_COMPOSITION},
                    {grouped, MSG_GROUPED_JOB_SP_CL_COMPOSITION},
                    {scan.paneled, MSG_PANERING_JOB_SP_CL_COMPOSITION},
                    {scan.tiled, MSG_TILING_JOB_SP_CL_COMPOSITION}});
}

// Collects in one pass whether a job is marked and whether trimming, panels or tiling occur. The
// three flags come from all jobs visited, not only from the marked one. Jobs without an edit
// document are passed over.
AbJobEditor::JobScan AbJobEditor::_scanJobs(const std::function<bool(const XmlEdit&)>& marked, bool stopAtMarked) const
{
    JobScan scan;
    for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
        const std::shared_ptr<XmlEdit> edit = record->getEditParam();
        if (!edit)
            continue;
        // The predicate is not asked again after its first hit, so it must not have side effects
        // that are needed for every job.
        if (!scan.marked && marked(*edit)) {
            scan.marked = true;
            // Refused as it stands, whatever the job itself or the jobs after it hold.
            if (stopAtMarked)
                break;
        }
        scan.trimmed = scan.trimmed || edit->queryTriming() == 1;
        scan.paneled = scan.paneled || edit->getPanelType().value_or(0) != 0;
        scan.tiled = scan.tiled || edit->getTiling().value_or(false);
    }
    return scan;
}

// Shows one warning for each broken rule, in the order the caller lists them, and returns true
// only if none is broken.
bool AbJobEditor::_report(std::initializer_list<std::pair<bool, const char*>> rules) const
{
    bool ok = true;
    for (const auto& [broken, key] : rules) {
        if (broken) {
            showWarning(msg(key));
            ok = false;
        }
    }
    return ok;
}

} // namespace rip

namespace rip {

// Shared step of the set checks: a missing set is either replaced, with an advice, or reported
// with a warning. It returns false after a repair as well, so with reset on, false means the set
// was missing, not that it still is.
bool AbJobEditor::_checkSet(bool exists, bool reset, const char* advice, const char* warning, const QStringList& args,
                            const std::function<void()>& repair) const
{
    if (exists)
        return true;
    if (reset) {
        // The caller built the arguments before this call, so the advice names the missing set and
        // not the default that the repair puts in its place.
        showAdvice(msg(advice, args));
        repair();
    } else {
        showWarning(msg(warning, args));
    }
    return false;
}

bool AbJobEditor::_checkPropExist(bool reset)
{
    DeviceAdjustControler* store = EditorControler::getInstance().getDeviceAdjustControler();
    if (!store || !i_prmPrint)
        return true;
    // The lambda captures by reference, which holds because _checkSet runs it before returning.
    // _checkSet must not keep it for later.
    return _checkSet(i_prmPrint->isExistDeviceAdjustFile(), reset, ADV_NO_ADJ_DEVICE, MSG_NO_ADJ_DEVICE,
                     {i_prmPrint->getDeviceAdjustSet()},
                     [&] { i_prmPrint->setDeviceAdjustSet(store->getDefaultPropertyName()); });
}

bool AbJobEditor::_checkPrintAreaSet(bool reset)
{
    PrintAreaControler* store = EditorControler::getInstance().getPrintAreaControler();
    // Only an XmlAreaF names a print area set. The cast gives null for another kind of area and
    // for a missing one, and both pass.
    auto* area = dynamic_cast<XmlAreaF*>(i_prmArea.get());
    if (!store || !area)
        return true;
    return _checkSet(area->isExistPrintAreaFile(), reset, ADV_NO_ADJ_AREA, MSG_NO_ADJ_AREA, {area->getPrintAreaName()},
                     [&] { area->setPrintAreaName(store->getDefaultPropertyName()); });
}

// Checks up to four sets in each job, skipping a kind whose controller is absent. The set check
// again stands before && ok, so each missing set gets its own message with the set's name and the
// job's input file.
bool AbJobEditor::_checkColorSets(bool reset)
{
    const EditorControler& c = EditorControler::getInstance();
    ClColorAdjustControler* adjust = c.getClColorAdjustControler();
    ColorReplaceControler* replace = c.getColorReplaceControler();
    SpecialColorAdjustControler* special = c.getSpecialColorAdjustControler();
    CutControler* cut = c.getCutControler();
    bool ok = true;
    for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
        XmlEdit* edit = record->getEditParam().get();
        if (!edit)
            continue;
        const QString file = record->getInputFileName();
        const XmlPrint& print = *i_prmPrint;
        if (adjust)
            ok = _checkSet(edit->isExistColorAdjustFile(print), reset, ADV_NO_ADJ_COLOR, MSG_NO_ADJ_COLOR,
                           {edit->getColorAdjustFile(), file},
                           [&] { edit->setColorAdjustFile(adjust->getDefaultPropertyName()); })
                && ok;
        // An empty name is accepted for colour replacement, so a job that selects none is neither
        // warned about nor given the default.
        if (replace)
            ok = _checkSet(edit->getColorReplaceFile().isEmpty() || edit->isExistColorReplaceFile(print), reset,
                           ADV_NO_ADJ_REPLACE, MSG_NO_ADJ_REPLACE, {edit->getColorReplaceFile(), file},
                           [&] { edit->setColorReplaceFile(replace->getDefaultPropertyName()); })
                && ok;
        if (special)
            ok = _checkSet(edit->isExistSpecialColorAdjustFile(print), reset, ADV_NO_ADJ_SPECIAL_COLOR,
                           MSG_NO_ADJ_SPECIAL_COLOR, {edit->getSpecialColorAdjustFile(), file},
                           [&] { edit->setSpecialColorAdjustFile(special->getDefaultPropertyName()); })
                && ok;
        if (cut)
            ok = _checkSet(edit->isExistCutFile(), reset, ADV_NO_ADJ_CUT, MSG_NO_ADJ_CUT, {edit->getCutFile(), file},
                           [&] { edit->setCutFile(cut->getDefaultPropertyName()); })
                && ok;
    }
    return ok;
}

// Does for separation what _checkColorSets does for colour, and uses the same two message keys.
bool AbJobEditor::_checkSeparationSets(bool reset)
{
    SpColorAdjustControler* adjust = EditorControler::getInstance().getSpColorAdjustControler();
    if (!adjust)
        return true;
    bool ok = true;
    for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
        XmlEdit* edit = record->getEditParam().get();
        if (!edit)
            continue;
        ok = _checkSet(edit->isExistSeparationAdjustFile(*i_prmPrint), reset, ADV_NO_ADJ_COLOR, MSG_NO_ADJ_COLOR,
                       {edit->getSeparationAdjustFile(), record->getInputFileName()},
                       [&] { edit->setSeparationAdjustFile(adjust->getDefaultPropertyName()); })
            && ok;
    }
    return ok;
}

// Replaces missing profiles and calibrations by defaults, with an advice for each. The order
// matters: the device profile is settled first, because the calibration test then reads the print
// document as that step left it. The flag selects the colour or the special colour profile
// controller.
void AbJobEditor::_repairProfiles(bool colour)
{
    try {
        EditorControler& c = EditorControler::getInstance();
        const qint32 method = c.getMethod();
        AbDeviceProfileControler* profiles = colour ? c.getClProfileControler() : c.getSpProfileControler();
        if (!i_prmPrint->isInstalledProfile(method)) {
            showAdvice(msg(ADV_NO_DEV_PROFILE));
            // If the defaults cannot be applied, the return below leaves the whole method, so the
            // calibration and the RGB and CMYK profiles are not looked at either.
            AbEditableConditionControler* conditions = c.getConditionControler();
            const std::shared_ptr<DeviceProfile> profile =
                profiles ? profiles->getProfileInfo(profiles->getDefaultProfileCode()) : nullptr;
            // Without the defaults of the new profile the jobs' sets stay as they are.
            if (!profile || !conditions || !conditions->setDefaultPrintParam(*i_prmPrint, *profile))
                return;
            // With a new device profile the jobs go back to default sets even if their old ones
            // still exist: adjustment and replacement for colour, separation otherwise.
            for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
                XmlEdit* edit = record->getEditParam().get();
                if (!edit)
                    continue;
                if (colour) {
                    if (ClColorAdjustControler* adjust = c.getClColorAdjustControler())
                        edit->setColorAdjustFile(adjust->getDefaultPropertyName());
                    if (ColorReplaceControler* replace = c.getColorReplaceControler())
                        edit->setColorReplaceFile(replace->getDefaultPropertyName());
                } else if (SpColorAdjustControler* adjust = c.getSpColorAdjustControler()) {
                    edit->setSeparationAdjustFile(adjust->getDefaultPropertyName());
                }
            }
        }
        if (!i_prmPrint->isExistCalibration(method)) {
            // Looked up again by name, since the step above may have changed the print document.
            // The profile only selects the advice: one text if it has calibrations but not the
            // selected one, another if it has none or cannot be found.
            const std::shared_ptr<DeviceProfile> profile =
                profiles ? profiles->getProfileInfo(i_prmPrint->getDeviceProfileName()) : nullptr;
            showAdvice(msg(profile && !profile->getCalibrations().isEmpty() ? ADV_NO_CALIBRATION_ITEM
                                                                             : ADV_NO_CALIBRATION));
            // Mode and code are written together, so the code of the missing calibration does not
            // stay behind.
            i_prmPrint->setCalibrationMode(2);
            i_prmPrint->setCalibrationCode(-1);
        }
        if (!colour)
            return;
        const int printerNo = c.getPrinterNo();
        for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
            XmlEdit* edit = record->getEditParam().get();
            if (!edit)
                continue;
            // RGB and CMYK are judged separately, so a job can keep one and have the other
            // replaced. Code and name are set as a pair from the same default for this printer.
            if (!edit->isInstalledRgbProfile()) {
                showAdvice(msg(ADV_NO_RGB_PROFILE, record->getInputFileName()));
                RgbProfileControler& rgb = RgbProfileControler::getInstance();
                const std::optional<qint32> code = rgb.getDefaultProfileCode(printerNo);
                edit->setRgbProfile(code, rgb.getProfileName(code));
            }
            if (!edit->isInstalledCmykProfile()) {
                showAdvice(msg(ADV_NO_CMYK_PROFILE, record->getInputFileName()));
                CmykProfileControler& cmyk = CmykProfileControler::getInstance();
                const std::optional<qint32> code = cmyk.getDefaultProfileCode(printerNo);
                edit->setCmykProfile(code, cmyk.getProfileName(code));
            }
        }
    } catch (...) {
        // An exception ends the repair midway. Replacements made before it remain in the
        // documents, as nothing is rolled back.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// Tests the same conditions as _repairProfiles but changes nothing: it warns about every missing
// item and returns false. RGB and CMYK are tested only for colour.
bool AbJobEditor::_checkProfiles(bool colour)
{
    const qint32 method = EditorControler::getInstance().getMethod();
    bool ok = true;
    if (!i_prmPrint->isInstalledProfile(method)) {
        showWarning(msg(MSG_NO_DEV_PROFILE));
        ok = false;
    }
    if (!i_prmPrint->isExistCalibration(method)) {
        showWarning(msg(MSG_NO_CALIBRATION));
        ok = false;
    }
    if (!colour)
        return ok;
    for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
        const std::shared_ptr<XmlEdit> edit = record->getEditParam();
        if (!edit)
            continue;
        if (!edit->isInstalledRgbProfile()) {
            showWarning(msg(MSG_NO_RGB_PROFILE, record->getInputFileName()));
            ok = false;
        }
        if (!edit->isInstalledCmykProfile()) {
            showWarning(msg(MSG_NO_CMYK_PROFILE, record->getInputFileName()));
            ok = false;
        }
    }
    return ok;
}

// Compares the rectangles of the tiles chosen for printing in pairs and refuses the first two that
// overlap by the tolerance or more.
bool AbJobEditor::_checkTileOverlap()
{
    const EditJobLister::Job job = _getTilingEditJob();
    if (!job || !i_prmArea)
        return true;
    const XmlEdit::TileListRef tiles = job->getEditParam()->getTilePrintTile();
    if (!tiles)
        return true;
    QList<cmn::RectDouble> rects;
    for (const QPoint& tile : *tiles)
        rects.append(ArrangementCondition::_getTileArrangementRect(*i_prmArea, job.get(), tile));
    // Comparing each tile only with those before it covers every pair once and never a tile with
    // itself.
    for (int later = 1; later < rects.size(); ++later) {
        const cmn::RectDouble& b = rects.at(later);
        for (int earlier = 0; earlier < later; ++earlier) {
            const cmn::RectDouble& a = rects.at(earlier);
            // The shared width is the nearer right edge minus the farther left edge. Tiles at 0
            // and 90, each 100 wide, give 100 - 90 = 10; tiles that are apart give a negative
            // value. The smaller of width and height then counts, so a long but very thin strip
            // stays within the tolerance.
            const double w = qMin(a.getX() + a.getWidth(), b.getX() + b.getWidth()) - qMax(a.getX(), b.getX());
            const double h = qMin(a.getY() + a.getHeight(), b.getY() + b.getHeight()) - qMax(a.getY(), b.getY());
            // An overlap of the tolerance itself counts, whatever the binary rounding of the
            // offsets made of it.
            if (w > 0.0 && h > 0.0 && qMin(w, h) >= i_dRoundMargin - ROUNDING_SLACK) {
                // Tiles are numbered from 1 by their place in the print list, so indexes 0 and 2
                // are shown as 1 and 3.
                showWarning(msg(MSG_TILE_OVERLAP, QStringList{QString::number(earlier + 1), QString::number(later + 1)}));
                return false;
            }
        }
    }
    return true;
}

// Any duplex setting other than 0 limits the width of the arrangement on an XmlAreaV; setting 2
// also requires a profile listed in the model. Both rules are tested, so both warnings can appear.
bool AbJobEditor::_checkDuplexPrint()
{
    const qint32 duplex = i_prmLayout ? i_prmLayout->getDuplexPrint().value_or(0) : 0;
    if (duplex == 0)
        return true;
    bool ok = true;
    if (auto* roll = dynamic_cast<XmlAreaV*>(i_prmArea.get())) {
        const double width =
            ArrangementCondition::getArrangementRect(*i_prmPrint, *i_prmArea, i_lstrEditJob.getJobs()).getWidth();
        const AbXmlArea::RectRef duplexArea = roll->queryDuplexPrintArea();
        // A missing duplex area counts as width 0 before both allowances are taken off.
        const double allowed =
            (duplexArea ? duplexArea->getWidth() : 0.0) - DUPLEX_WIDTH_ALLOWANCE_1 - DUPLEX_WIDTH_ALLOWANCE_2;
        // The margin is slack in favour of the job: with 590 allowed and a margin of 0.1, a width
        // of 590.05 passes and 590.2 is refused.
        if (width - allowed > i_dRoundMargin) {
            showWarning(msg(MSG_DUPLEX_PRINT_OVERLAP));
            ok = false;
        }
    }
    if (duplex != 2)
        return ok;
    const EditorControler& c = EditorControler::getInstance();
    bool matched = false;
    bool number = false;
    // The flag stays false without a printer, and toInt clears it for a code that is not a number,
    // so both cases end in the refusal below.
    const qint32 inner = c.getPrinter() ? c.getPrinter()->getInnerCode().toInt(&number) : 0;
    const std::shared_ptr<AbPropModel> model = c.getModelProperty();
    AbDeviceProfileControler* profiles = c.getClProfileControler();
    const std::shared_ptr<DeviceProfile> profile =
        profiles ? profiles->getProfileInfo(i_prmPrint->getDeviceProfileName()) : nullptr;
    // A printer code that is not a number matches no row.
    if (number && model && profile) {
        // The order of these five values must follow the columns of the model's table, since they
        // are compared by position.
        const QList<qint32> wanted{inner, profile->getInteger(QStringLiteral("ScanResolution")),
                                   profile->getInteger(QStringLiteral("FeedResolution")),
                                   profile->getInteger(QStringLiteral("DotTypeCode")), i_prmPrint->queryPass()};
        for (const QList<qint32>& row : model->getDuplexPrintVersoProfile()) {
            // Only the leading columns are compared. A row {1, 2, 3, 4, 5, 9} matches the wanted
            // {1, 2, 3, 4, 5}, while a shorter row cannot match.
            if (row.mid(0, wanted.size()) == wanted) {
                matched = true;
                break;
            }
        }
    }
    if (!matched) {
        showWarning(msg(MSG_DUPLEX_PRINT_VERSO_PROFILE));
        ok = false;
    }
    return ok;
}

// Returns true if the working documents equal the stored ones, and false at the first difference.
// With no directory controller or no stored layout there is nothing to compare, which counts as
// unedited.
bool AbJobEditor::_checkUnEditing() const
{
    if (!i_ctlrDir)
        return true;
    const std::shared_ptr<LayoutDir> layout = i_ctlrDir->getLayoutDir(i_sLayoutSubDir);
    if (!layout)
        return true;
    if (!same(i_prmPrint, layout->getPrintParam()) || !same(i_prmLayout, layout->getLayoutParam()))
        return false;
    // A working area is compared even if the stored one is absent, but without a working area a
    // stored one is ignored.
    if (i_prmArea && !same(i_prmArea, layout->getAreaParam()))
        return false;
    for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
        const std::shared_ptr<JobDir> job = i_ctlrDir->getJobDir(record->getSubDir());
        // A job without a stored directory is passed over and does not count as a difference.
        if (!job)
            continue;
        if (!same(record->getEditParam(), job->getEditParam()))
            return false;
        // RIP information counts only when both sides have it, so its presence on one side alone
        // is not an edit.
        if (record->getRipInfo() && job->isExistRipInfo() && !same(record->getRipInfo(), job->getRipInfo()))
            return false;
    }
    return true;
}

// Brings one job and the shared print document into line with the special ink set: it first
// switches off what the inks cannot support, then rebuilds the lists that hold a value per ink.
void AbJobEditor::_checkSpecialColorsetParam(EditJobStructure& record)
{
    const std::shared_ptr<XmlEdit> edit = record.getEditParam();
    if (!edit || !i_prmPrint)
        return;
    const QList<std::shared_ptr<cmn::NameItem>> inks = i_prmPrint->getSpecialInksetColorCodes();
    const qsizetype n = inks.size();
    const qsizetype clear = std::count_if(inks.begin(), inks.end(), isClear);
    if (i_prmPrint->getSpecialColorset().value_or(0) != 0) {
        // With only clear inks, emphasis and colour composition go off; with none, clear
        // composition goes off. A mixed set, say two colours and one clear, keeps both
        // compositions as they were.
        if (n > 0 && clear == n) {
            edit->setSpecialInkEmphasis(false);
            edit->setSpecialInkEmphasisMaxDensity(nullptr);
            edit->setSpecialColorComposition(false);
        } else if (clear == 0) {
            edit->setClearComposition(false);
        }
    } else {
        edit->setSpecialInkEmphasis(false);
        edit->setSpecialInkEmphasisMaxDensity(nullptr);
        edit->setSpecialColorComposition(false);
        edit->setClearComposition(false);
        edit->setSpecialColorCompositionDensity(nullptr);
        edit->setSpecialColorAdjustFile(QStringLiteral(""));
        i_prmPrint->setOverPrintColor(nullptr);
    }
    // The lists set to null above stay null only when there are no inks. Otherwise new ones
    // replace them below, also when the colour set is 0.
    if (n == 0) {
        edit->setSpecialInkEmphasisMaxDensity(nullptr);
        edit->setSpecialColorCompositionDensity(nullptr);
        i_prmPrint->setOverPrintColor(nullptr);
        return;
    }
    auto maxDensity = std::make_shared<XmlEdit::IntArray>();
    // Clear inks get no emphasis entry: four inks with one clear give three zeros.
    for (qsizetype i = 0; i < n - clear; ++i)
        maxDensity->append(0);
    edit->setSpecialInkEmphasisMaxDensity(maxDensity);
    auto density = std::make_shared<XmlEdit::IntArray>();
    auto overprint = std::make_shared<QList<bool>>();
    // These two lists do include the clear inks, so the same four inks give four entries each.
    // They are built anew on every call, so densities and overprint choices set earlier are not
    // kept.
    for (qsizetype i = 0; i < n; ++i) {
        density->append(255);
        overprint->append(true);
    }
    edit->setSpecialColorCompositionDensity(density);
    i_prmPrint->setOverPrintColor(overprint);
}

} // namespace rip
