// The job editor's update: the check, the saving of the working documents with the removal of
// RIP results made stale, and the jobs taken out of the group.

#include "rip/editor/AbJobEditor.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/GuiThread.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/IfEditorShell.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/stat/AppStat.h"

#include <QDir>

#include <exception>
#include <functional>

namespace rip {

namespace {

void handle()
{
    SimpleExceptionHandler::getInstance().handleCurrentException();
}

QString msg(const char* key)
{
    return MsgLocalizer::getInstance().getString(QString::fromLatin1(key));
}

// Writes the working copy into the stored document when they differ; whether they did.
template <class D>
bool copyChanged(const std::shared_ptr<D>& working, const std::shared_ptr<D>& stored)
{
    if (!working || !stored || working->equals(stored.get()))
        return false;
    working->copy(stored.get());
    return true;
}

// The print area the layout records: the duplex print area of a roll area when the layout
// prints duplex, else the area's print area.
std::optional<cmn::RectDouble> currentPrintArea(const XmlLayout& layout, AbXmlArea& area)
{
    AbXmlArea::RectRef rect;
    auto* roll = dynamic_cast<XmlAreaV*>(&area);
    if (roll && layout.getDuplexPrint().value_or(0) != 0)
        rect = roll->queryDuplexPrintArea();
    else
        rect = area.queryPrintArea();
    if (!rect)
        return std::nullopt;
    return *rect;
}

// Runs the step on the GUI thread when the editor has a window (and waits for it), else here;
// a failure of the step is raised here.
void onGuiThread(bool window, const std::function<void()>& step)
{
    if (!window) {
        step();
        return;
    }
    std::exception_ptr failure;
    cmn::GuiThread::invokeAndWait([&] {
        try {
            step();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
}

QString inDir(const QString& dir, const QString& file)
{
    return QDir(dir).filePath(file);
}

} // namespace

void AbJobEditor::reportUpdateParam()
{
    std::lock_guard guard(i_lockUpdate);
    // One update at a time (the window is disabled while it runs).
    if (i_bUpdateRunning.load())
        return;
    if (i_thrdUpdate.joinable())
        i_thrdUpdate.join();
    i_bUpdateRunning = true;
    i_thrdUpdate = std::thread([this] {
        runUpdateParam();
        // The last touch of the window from this thread: the GUI thread joins it and disposes
        // the window if its closing came meanwhile.
        const bool frame = i_bFrame;
        i_bUpdateRunning = false;
        if (frame)
            cmn::GuiThread::invoke(this, [this] { _updateFinished(); });
    });
}

void AbJobEditor::waitUpdateParam()
{
    std::lock_guard guard(i_lockUpdate);
    if (i_thrdUpdate.joinable() && i_thrdUpdate.get_id() != std::this_thread::get_id())
        i_thrdUpdate.join();
}

void AbJobEditor::runUpdateParam()
{
    startProgress();
    setWindowEnabled(false);
    try {
        showQuietInfo(msg(MSG_CHK_EDIT_RESULT));
        if (_checkParam())
            _updateParam();
    } catch (...) {
        // A window left disabled could not be used or closed any more.
        handle();
    }
    setWindowEnabled(true);
    stopProgress();
}

bool AbJobEditor::_saved(bool ok, const QString& file)
{
    if (!ok) {
        i_bSaveFailed = true;
        showError(MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(MSG_SAVE_FAILED), QVariant(file)));
    }
    return ok;
}

void AbJobEditor::_updateParam()
{
    // Out of memory: the window closes without asking once everything is saved.
    i_bSaveFailed = false;
    showQuietInfo(msg(MSG_UPDATING));

    const qint32 method = EditorControler::getInstance().getMethod();
    IfEditorShell* shell = IfEditorShell::get();

    // The tabs' settings are read from their widgets: on the GUI thread, which waits for nothing
    // of this thread meanwhile.
    onGuiThread(i_bFrame, [this] { _updateProperty(); });

    if (!i_ctlrDir)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the editor's method keeps no layouts"));
    const std::shared_ptr<LayoutDir> layoutDir = i_ctlrDir->getLayoutDir(i_sLayoutSubDir);
    if (!layoutDir)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout %1").arg(i_sLayoutSubDir));
    const std::shared_ptr<XmlPrint> storedPrint = layoutDir->getPrintParam();
    const std::shared_ptr<XmlLayout> storedLayout = layoutDir->getLayoutParam();
    const std::shared_ptr<AbXmlArea> storedArea = layoutDir->getAreaParam();
    if (!storedPrint || !storedLayout)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the documents of layout %1 cannot be read").arg(i_sLayoutSubDir));

    const bool printChanged = !i_prmPrint->equals(storedPrint.get());
    bool removeRipLayout = i_prmPrint->shouldRemoveRippedFile(*storedPrint);
    if (i_prmArea)
        i_prmLayout->setPrintArea(currentPrintArea(*i_prmLayout, *i_prmArea));
    if (i_prmLayout->shouldRemoveRippedFile(*storedLayout))
        removeRipLayout = true;

    bool groupChanged = false;
    for (const EditJobLister::Job& record : i_lstrEditJob.getClearGroupJobs()) {
        const std::shared_ptr<JobDir> job = i_ctlrDir->getJobDir(record->getSubDir());
        if (job && job->getLayoutDir() == i_sLayoutSubDir) {
            i_ctlrDir->independenceJob(record->getSubDir(), false);
            groupChanged = true;
        }
    }

    bool removeRipJob = removeRipLayout;
    bool removeTiles = removeRipLayout;
    int lastRow = 0;
    bool first = true;
    std::optional<qint32> printCount;
    for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
        const QString subDir = record->getSubDir();
        const std::shared_ptr<JobDir> job = i_ctlrDir->getJobDir(subDir);
        if (!job)
            continue;
        const int row = shell ? shell->getJobIndex(method, subDir) : -1;
        if (row >= 0)
            lastRow = row;

        const std::shared_ptr<XmlEdit> edit = record->getEditParam();
        const std::shared_ptr<XmlEdit> storedEdit = job->getEditParam();
        if (edit && storedEdit) {
            if (!removeRipJob)
                removeRipJob = edit->shouldRemoveRippedFile(*storedEdit);
            if (!removeTiles)
                removeTiles = edit->shouldRemoveTileFiles(*storedEdit);
            const bool unsaved = i_sUnsavedEdit_l.contains(subDir);
            if (copyChanged(edit, storedEdit) || unsaved) {
                i_sUnsavedEdit_l.removeAll(subDir);
                if (!_saved(job->_saveEditParam(), inDir(job->getDir(), XmlEdit::getFileName())))
                    i_sUnsavedEdit_l.append(subDir);
            }
        }
        if (record->getRipInfo() && job->isExistRipInfo()) {
            const bool unsaved = i_sUnsavedRip_l.contains(subDir);
            if (copyChanged(record->getRipInfo(), job->getRipInfo()) || unsaved) {
                i_sUnsavedRip_l.removeAll(subDir);
                if (!_saved(job->_saveRipInfo(), inDir(job->getDir(), XmlRip::getFileName())))
                    i_sUnsavedRip_l.append(subDir);
            }
        }

        if (removeRipJob && !(edit && edit->getTiling().value_or(false)))
            i_ctlrDir->removeRipData(subDir);
        if (removeTiles) {
            i_ctlrDir->removeRipData(subDir);
            job->removeTileFiles();
        }
        i_ctlrDir->changeJobsParent(subDir, i_sLayoutSubDir);

        if (row >= 0) {
            try {
                if (first)
                    printCount = shell->getJobCycle(method, row);
                else if (printCount)
                    onGuiThread(i_bFrame, [shell, method, count = *printCount, row] {
                        shell->updateGroupCycle(method, count, {row});
                    });
            } catch (...) {
                handle();
            }
        }
        first = false;
    }

    if (printChanged || i_bUnsavedPrint) {
        i_prmPrint->copy(storedPrint.get());
        i_bUnsavedPrint = !_saved(layoutDir->_savePrintParam(), inDir(layoutDir->getDir(), XmlPrint::getFileName()));
    }
    if (i_prmArea && storedArea && (copyChanged(i_prmArea, storedArea) || i_bUnsavedArea))
        i_bUnsavedArea = !_saved(layoutDir->saveAreaParam(), layoutDir->getDir());
    const bool layoutChanged = copyChanged(i_prmLayout, storedLayout) || i_bUnsavedLayout;
    if (layoutChanged)
        i_bUnsavedLayout = !_saved(layoutDir->saveLayoutParam(), inDir(layoutDir->getDir(), XmlLayout::getFileName()));
    if ((layoutChanged || groupChanged) && shell) {
        // The job list belongs to the GUI thread.
        onGuiThread(i_bFrame, [shell, method, lastRow] { shell->updateListGroup(method, lastRow); });
    }

    // A document that could not be saved keeps the window open (unless memory is exhausted):
    // the next update writes it again.
    if (i_bSaveFailed && !AppStat::getInstance().isOutOfMemory())
        return;
    i_bOk = true;
    _closeOnce();
}

void AbJobEditor::closeJobEditor()
{
    if (i_bFrame)
        cmn::GuiThread::invoke(this, [this] { forceWindowClose(); });
    else
        procJobEditorClose();
}

void AbJobEditor::_closeOnce()
{
    if (i_bClosed)
        return;
    i_bClosed = true;
    closeJobEditor();
}

void AbJobEditor::reportClearGroup()
{
    try {
        const EditJobLister::Jobs jobs = i_lstrEditJob.getJobs();
        const EditJobLister::Jobs selected = forceGetEditingJobs();
        if (jobs.size() <= 1 || selected.isEmpty())
            return;
        if (selected.size() >= jobs.size()) {
            showWarning(msg(MSG_CLEAR_GROUP_ERROR));
            return;
        }
        for (const EditJobLister::Job& record : selected) {
            record->setClearGroup(true);
            i_prmLayout->removeJob(record->getSubDir());
        }
        showInfo(msg(MSG_CLEAR_GROUP));
        _retargetAfterClearGroup();
    } catch (...) {
        handle();
    }
}

} // namespace rip
