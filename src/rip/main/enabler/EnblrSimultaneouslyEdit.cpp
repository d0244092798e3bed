/*
 * Decides whether the selected jobs may be edited together. With no editor open it tests them
 * against each other; with one open it tests the editor's content first and then each job to be
 * added. Every refusal is an exception: refuse shows the advice and throws, and isEnabled turns
 * that into an answer through handleFailure. The tests run in a fixed order, so the first failing
 * one decides the message.
 */
#include "rip/main/enabler/EnblrSimultaneouslyEdit.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/EditorControler.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/InkLiteral.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/main/enabler/EnblrCompositableJob.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "rip/stat/AppStat.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/NameItem.h"

#include <QSet>

namespace rip {

namespace {

// Values of SelectionWalk::getMethod() for which simultaneous editing is refused outright.
constexpr int METHOD_APP_SEP = 1;
constexpr int METHOD_RIP_SEP = 2;

// Shows the refusal (with the job's name for a key that takes one) and leaves the test.
[[noreturn]] void refuse(bool bShow, const char* key, const QString& name = QString())
{
    // The third character of a key tells whether its text takes an argument: '1' as in "AJ1_..."
    // gets the name, '0' as in "AJ0_..." does not. A key therefore needs at least three
    // characters.
    if (key[2] == '1')
        SelectionWalk::advise(bShow, key, name);
    else
        SelectionWalk::advise(bShow, key);
    // Thrown even when bShow is false, so the checks need no return value and callers may rely on
    // not coming back.
    cmn::ExceptionUtil::abnormalReturn(QString::fromLatin1(key));
}


// The tests one job must pass in either case, in their order (edit document tests only
// where the job's edit document is given).
void checkEdit(bool bShow, const XmlEdit& edit, bool conflict, const QString& name)
{
    if (edit.queryDuplicate() > 1)
        refuse(bShow, EnblrSimultaneouslyEdit::MSG_DUP, name);
    if (edit.queryPaneling() != 0)
        refuse(bShow, EnblrSimultaneouslyEdit::MSG_PANELING, name);
    if (edit.getTiling().value_or(false))
        refuse(bShow, EnblrSimultaneouslyEdit::MSG_TILING, name);
    // Automatic white is refused on every core; the conflict worked out by the caller counts only
    // on the Kiv core.
    if (edit.queryAutoWhiteComposition() != 0)
        refuse(bShow, EnblrSimultaneouslyEdit::MSG_WHITE, name);
    if (AppStat::getInstance().getCore() == EnblrCompositableJob::CORE_KIV && conflict)
        refuse(bShow, EnblrSimultaneouslyEdit::MSG_SP_COLOR, name);
}

void checkMethod(bool bShow)
{
    const int method = SelectionWalk::getMethod();
    if (method == METHOD_APP_SEP)
        refuse(bShow, EnblrSimultaneouslyEdit::MSG_APP_SEP);
    if (method == METHOD_RIP_SEP)
        refuse(bShow, EnblrSimultaneouslyEdit::MSG_RIP_SEP);
}

// The documents of one selected row, gathered once so that the tests need not fetch them again.
// The shared pointers keep them alive while raw pointers such as print.get() are handed to the
// checks.
struct RowDocs {
    std::shared_ptr<JobDir> job;
    QString name;
    std::shared_ptr<XmlSpool> spool;
    std::shared_ptr<XmlEdit> edit;
    std::shared_ptr<LayoutDir> layoutDir;
    std::shared_ptr<XmlLayout> layout;
    std::shared_ptr<XmlPrint> print;
    int printerNo = -1;
};

RowDocs readRow(AbEditableDirControler& store, const JobInfo& row)
{
    RowDocs d;
    d.job = SelectionWalk::getJobDir(store, row);
    d.name = d.job->getInputFileName();
    d.spool = d.job->_getSpoolInfo();
    d.edit = d.job->getEditParam();
    d.layoutDir = SelectionWalk::getLayoutDir(store, *d.job);
    d.layout = SelectionWalk::getLayoutParam(store, *d.job);
    d.print = d.layoutDir->getPrintParam();
    d.printerNo = d.job->_getPrinterNo();
    // The spool and edit documents are required, so the callers dereference them without a test.
    // The print document may be null, and the checks that take it allow for that.
    if (!d.spool || !d.edit)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job documents %1").arg(row.getSubDir()));
    return d;
}

} // namespace

bool EnblrSimultaneouslyEdit::isEnabled(bool bShow)
{
    try {
        // The state of the editor picks the case: add to the open one, or open a new one.
        return EditorControler::getInstance().isJobEditorAlive() ? _isAppendEnabled(bShow) : _isOpenEnabled(bShow);
    } catch (...) {
        return SelectionWalk::handleFailure();
    }
}

// True when the special inkset holds either clear ink code. A missing print document or a model
// that cannot do special colours answers false, and null entries in the inkset are skipped.
bool EnblrSimultaneouslyEdit::_IsContainClear(int printerNo, const XmlPrint* print)
{
    if (!print || !SelectionWalk::isSpecialColorCapable(SelectionWalk::getModel(printerNo).get()))
        return false;
    for (const std::shared_ptr<cmn::NameItem>& ink : print->getSpecialInksetColorCodes()) {
        if (ink && (ink->getCode() == InkLiteral::CLEAR || ink->getCode() == InkLiteral::CLEAR2))
            return true;
    }
    return false;
}

// Judges a layout as stored in its folder. A missing or vertical model, or one that cannot do
// special colours, has no conflict; overprint tells whether the layout's overprint setting counts.
bool EnblrSimultaneouslyEdit::_checkSpecialColorComposition(int printerNo, AbEditableDirControler& store,
                                                            const XmlLayout& layout, const XmlPrint* print,
                                                            bool overprint)
{
    const std::shared_ptr<AbPropModel> model = SelectionWalk::getModel(printerNo);
    if (!model || model->isVertical() || !SelectionWalk::isSpecialColorCapable(model.get()))
        return false;
    return SelectionWalk::isSpecialColorComposed(store, layout, print, overprint);
}

// The counterpart of _checkSpecialColorComposition for the open editor: it takes the print and
// edit parameters the editor holds instead of a stored layout. Overprint in the print document is
// enough, or one edit that composes special colours or clear; unset values count as off.
bool EnblrSimultaneouslyEdit::_checkEditingSpecialColorComposition(int printerNo,
                                                                   const QList<std::shared_ptr<XmlEdit>>& edits,
                                                                   const XmlPrint* print)
{
    const std::shared_ptr<AbPropModel> model = SelectionWalk::getModel(printerNo);
    if (!model || model->isVertical() || !SelectionWalk::isSpecialColorCapable(model.get()))
        return false;
    if (print && print->getSpecialColorOverPrint().value_or(false))
        return true;
    for (const std::shared_ptr<XmlEdit>& edit : edits) {
        if (edit && (edit->getSpecialColorComposition().value_or(false) || edit->getClearComposition().value_or(false)))
            return true;
    }
    return false;
}

bool EnblrSimultaneouslyEdit::_isOpenEnabled(bool bShow)
{
    // A single job has nothing to agree with, so it opens without any test, even for the methods
    // refused below.
    if (SelectionWalk::getSelectedRows().size() == 1)
        return true;
    checkMethod(bShow);
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    if (!store)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layouts for the method"));
    // A set, so jobs of the same layout count once.
    QSet<QString> layouts;
    bool composited = false;
    int i = 0;
    for (const std::shared_ptr<JobInfo>& row : SelectionWalk::getSelectedJobs()) {
        const RowDocs d = readRow(*store, *row);
        layouts.insert(d.job->getLayoutDir());
        if (d.layout->queryGroupKind() == JobStatLiteral::IDX_GRP_LAYERED)
            composited = true;
        // Only the first row's overprint setting counts; later rows are judged by what their jobs
        // compose. The result takes effect in checkEdit, after the page and clear ink tests.
        const bool conflict = _checkSpecialColorComposition(d.printerNo, *store, *d.layout, d.print.get(), i == 0);
        if (d.spool->getPages().value_or(1) > 1)
            refuse(bShow, MSG_MULTI_PAGE, d.name);
        if (_IsContainClear(d.printerNo, d.print.get()))
            refuse(bShow, MSG_CLEAR, d.name);
        checkEdit(bShow, *d.edit, conflict, d.name);
        if (d.layout->getDuplexPrint().value_or(0) != 0)
            refuse(bShow, MSG_DUPLEX, d.name);
        if (!d.edit->getCutFile().isEmpty())
            refuse(bShow, MSG_CUT_DEFINE, d.name);
        ++i;
    }
    // Tested after the loop because the layered layout may be found before or after the others.
    // Two jobs of one layered layout give a set of size 1 and pass; one more job from another
    // layout makes it 2 and is refused.
    if (composited && layouts.size() > 1)
        refuse(bShow, MSG_MULTI_COMPOSITIONS);
    return true;
}

bool EnblrSimultaneouslyEdit::_isAppendEnabled(bool bShow)
{
    checkMethod(bShow);
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    if (!store)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layouts for the method"));
    const EditorControler& editor = EditorControler::getInstance();
    QString topName;
    // The printer that each added job must match. It stays -1 when the editor has no top job, and
    // the rows are still compared with it.
    int reference = -1;
    bool editorConflict = false;
    if (const std::optional<QString> top = editor.getTopEditingJobDir()) {
        std::shared_ptr<JobDir> job = store->getJobDir(*top);
        if (!job)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job folder %1").arg(*top));
        topName = job->getInputFileName();
        reference = job->_getPrinterNo();
        const std::shared_ptr<XmlPrint> print = editor.getEditingPrintParam();
        // Worked out here, while the print parameters are at hand, but used only below if the
        // editor gives a top edit document.
        editorConflict = _checkEditingSpecialColorComposition(reference, editor.getEditingAllEditParams(), print.get());
        const std::shared_ptr<XmlSpool> spool = job->_getSpoolInfo();
        // Without a spool document the page test is skipped for the editor's job, whereas readRow
        // throws for a selected one.
        if (spool && spool->getPages().value_or(1) > 1)
            refuse(bShow, MSG_MULTI_PAGE, topName);
        if (_IsContainClear(reference, print.get()))
            refuse(bShow, MSG_CLEAR, topName);
    }
    if (const std::shared_ptr<XmlEdit> edit = editor.getTopEditingJobEditParam()) {
        checkEdit(bShow, *edit, editorConflict, topName);
        if (!edit->getCutFile().isEmpty())
            refuse(bShow, MSG_CUT_DEFINE, topName);
    }
    // A layered layout in the editor takes no further job at all, so this is refused before the
    // selection is read.
    if (const std::shared_ptr<XmlLayout> layout = editor.getEditingLayoutParam()) {
        if (layout->queryGroupKind() == JobStatLiteral::IDX_GRP_LAYERED)
            refuse(bShow, MSG_COMPOSITION);
        if (layout->getDuplexPrint().value_or(0) != 0)
            refuse(bShow, MSG_DUPLEX, topName);
    }
    bool composited = false;
    for (const std::shared_ptr<JobInfo>& row : SelectionWalk::getSelectedJobs()) {
        const RowDocs d = readRow(*store, *row);
        if (d.layout->queryGroupKind() == JobStatLiteral::IDX_GRP_LAYERED)
            composited = true;
        // Overprint is left out for added jobs; the editor's own setting was already taken into
        // account above.
        const bool conflict = _checkSpecialColorComposition(d.printerNo, *store, *d.layout, d.print.get(), false);
        if (d.spool->getPages().value_or(1) > 1)
            refuse(bShow, MSG_MULTI_PAGE, d.name);
        if (_IsContainClear(d.printerNo, d.print.get()))
            refuse(bShow, MSG_CLEAR, d.name);
        checkEdit(bShow, *d.edit, conflict, d.name);
        // Unlike when opening, one layered layout among the added jobs is enough for refusal. It
        // is tested after checkEdit, so a layered job with 2 copies is reported for its copies.
        if (composited)
            refuse(bShow, MSG_MULTI_COMPOSITIONS);
        if (d.layout->getDuplexPrint().value_or(0) != 0)
            refuse(bShow, MSG_DUPLEX, d.name);
        if (!d.edit->getCutFile().isEmpty())
            refuse(bShow, MSG_CUT_DEFINE, d.name);
        // Last of the tests, so a job on another printer is first reported for its own faults.
        if (d.printerNo != reference)
            refuse(bShow, MSG_DIF_PRINTER);
    }
    return true;
}

} // namespace rip
