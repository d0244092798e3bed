// The rules the job editor's working documents must meet before an update.

#include "rip/editor/AbJobEditor.h"

#include "rip/editor/AbArrangementCheck.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/JobSizeCalc.h"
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

QString msg(const char* key)
{
    return MsgLocalizer::getInstance().getString(QString::fromLatin1(key));
}

QString msg(const char* key, const QString& arg)
{
    return MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(key), arg);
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
        return false;
    }
}

double at(const XmlEdit::DoubleArrayRef& list, int i)
{
    return list ? list->value(i).value_or(0.0) : 0.0;
}

} // namespace

bool AbJobEditor::_checkParam()
{
    bool ok = _checkProfileSelection();
    ok = _checkPropExist(false) && ok;
    ok = _checkClearFluid() && ok;
    ok = _checkJobOverlap() && ok;
    if (!_checkLabelPrint() || !ok)
        return false;
    const EditorControler& controler = EditorControler::getInstance();
    const std::shared_ptr<AbArrangementCheck> check =
        ClassUtil::createArrangementCheckInstance(controler.getPrinterNo(), controler.getMethod());
    if (!check || !i_prmArea)
        return false;
    return check->checkJobArrangement(*i_prmPrint, *i_prmArea, *i_prmLayout, i_lstrEditJob.getJobs(), true);
}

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
    if (!clear || getEditMode() == JOB_EDIT_MODE_COMPOSITE || i_lstrEditJob.getJobs().size() <= 1)
        return true;
    showWarning(msg(MSG_CLEAR_LIQUID));
    return false;
}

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

EditJobLister::Job AbJobEditor::_getTilingEditJob() const
{
    if (!feature(AbPropModel::F_TILING))
        return nullptr;
    const EditJobLister::Jobs jobs = i_lstrEditJob.getJobs();
    if (jobs.size() != 1 || !jobs.first()->getEditParam() || !jobs.first()->getEditParam()->getTiling().value_or(false))
        return nullptr;
    return jobs.first();
}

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
    for (int s = 0; s < columns; ++s) {
        for (int f = 0; f < rows; ++f) {
            const double w = at(widths, s);
            const double h = at(heights, f);
            const char* refusal = nullptr;
            if (w < MIN_TILE_SIZE || h < MIN_TILE_SIZE) {
                if (f == rows - 1 && h < MIN_TILE_SIZE)
                    refusal = MSG_TOP_TILE_SIZE_SMALL;
                else if (s == columns - 1 && w < MIN_TILE_SIZE)
                    refusal = MSG_LEFT_TILE_SIZE_SMALL;
                else
                    refusal = MSG_TILE_SIZE_SMALL;
            } else if (w < overlap) {
                // Column 0 is the right-most one; its right side overlaps only beside another.
                const bool side = s == 0 ? (columns > 1 && right) : s == columns - 1 ? left : (left || right);
                if (side)
                    refusal = MSG_TILE_SIZE_OVER;
            } else if (h < overlap) {
                // Row 0 is the bottom one.
                const bool side = f == 0 ? (rows > 1 && bottom) : f == rows - 1 ? top : (top || bottom);
                if (side)
                    refusal = MSG_TILE_SIZE_OVER;
            }
            if (refusal) {
                showWarning(msg(refusal));
                return false;
            }
        }
    }
    return true;
}

bool AbJobEditor::_checkCutControl()
{
    if (!feature(AbPropModel::F_CUTTING))
        return true;
    const bool pages = getEditMode() == JOB_EDIT_MODE_PAGE;
    const bool grouped = i_lstrEditJob.getJobs().size() > 1;
    const JobScan scan = _scanJobs([](const XmlEdit& e) { return !e.getCutFile().isEmpty(); }, pages || grouped);
    if (!scan.marked)
        return true;
    return _report({{pages, MSG_PAGES_JOB_CUT},
                    {grouped, MSG_GROUPED_JOB_CUT},
                    {scan.trimmed, MSG_TRIMMING_JOB_CUT},
                    {scan.paneled, MSG_PANERING_JOB_CUT},
                    {scan.tiled, MSG_TILING_JOB_CUT}});
}

bool AbJobEditor::_checkSpecialColorComposition()
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    if (!model || !(model->isSimultaneouslyCompositionable() || model->isLayeredCompositionable()))
        return true;
    const bool overprint = i_prmPrint->getSpecialColorOverPrint().value_or(false);
    const bool pages = getEditMode() == JOB_EDIT_MODE_PAGE;
    const bool grouped = i_lstrEditJob.getJobs().size() > 1;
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

AbJobEditor::JobScan AbJobEditor::_scanJobs(const std::function<bool(const XmlEdit&)>& marked, bool stopAtMarked) const
{
    JobScan scan;
    for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
        const std::shared_ptr<XmlEdit> edit = record->getEditParam();
        if (!edit)
            continue;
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
