#include "rip/editor/AbJobEditor.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

namespace {

template <class T>
std::shared_ptr<T> cloneOf(const std::shared_ptr<T>& doc)
{
    return doc ? std::dynamic_pointer_cast<T>(doc->clone()) : nullptr;
}

} // namespace

AbJobEditor::AbJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs)
{
    try {
        _initJobEditor();
        _getDirs(layoutSubDir, jobSubDirs);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

AbJobEditor::AbJobEditor(const QString& layoutSubDir) : AbJobEditor(layoutSubDir, QStringList())
{
}

AbJobEditor::~AbJobEditor()
{
    waitUpdateParam();
    for (const EditJobLister::Job& job : i_lstrEditJob.getAllJobs())
        job->cleanup();
}

void AbJobEditor::_initJobEditor()
{
    i_bOk = false;
    i_ctlrDir = dynamic_cast<AbEditableDirControler*>(
        ClassUtil::getDirControlerInstance(EditorControler::getInstance().getMethod()));
}

void AbJobEditor::_getDirs(const QString& layoutSubDir, const QStringList& jobSubDirs)
{
    i_sLayoutSubDir = layoutSubDir;
    if (!i_ctlrDir)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the editor's method keeps no layouts"));
    const std::shared_ptr<LayoutDir> layout = i_ctlrDir->getLayoutDir(layoutSubDir);
    if (!layout)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout %1").arg(layoutSubDir));
    i_prmPrint = cloneOf(layout->getPrintParam());
    i_prmArea = cloneOf(layout->getAreaParam());
    i_prmLayout = cloneOf(layout->getLayoutParam());
    if (!i_prmPrint || !i_prmLayout)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the documents of layout %1 cannot be read").arg(layoutSubDir));
    QStringList layoutJobs;
    QListIterator<PositionJob> it = i_prmLayout->queryJobIterator();
    while (it.hasNext())
        layoutJobs.append(it.next().getSubDir());
    for (const QString& subDir : layoutJobs)
        i_lstrEditJob.addJob(std::make_shared<EditJobStructure>(*i_prmPrint, *i_prmLayout, _getJobDir(subDir)));
    if (!jobSubDirs.isEmpty())
        _addJobDir(jobSubDirs);
}

std::shared_ptr<JobDir> AbJobEditor::_getJobDir(const QString& subDir)
{
    const std::shared_ptr<JobDir> job = i_ctlrDir->getJobDir(subDir);
    if (!job)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job %1").arg(subDir));
    job->getEditParam();
    if (job->isExistRipInfo())
        job->getRipInfo();
    EditorControler::getInstance().addEditingJob(subDir);
    return job;
}

void AbJobEditor::_addJobDir(const QStringList& jobSubDirs)
{
    for (const QString& subDir : jobSubDirs) {
        i_prmLayout->addJob(subDir);
        i_lstrEditJob.addJob(std::make_shared<EditJobStructure>(*i_prmPrint, *i_prmLayout, _getJobDir(subDir)));
    }
}

void AbJobEditor::addJobDir(const QStringList& jobSubDirs)
{
    if (jobSubDirs.isEmpty())
        return;
    try {
        _addJobDir(jobSubDirs);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

QList<std::shared_ptr<XmlEdit>> AbJobEditor::getEditingAllEditParams() const
{
    QList<std::shared_ptr<XmlEdit>> edits;
    for (const EditJobLister::Job& job : i_lstrEditJob.getJobs())
        edits.append(job->getEditParam());
    return edits;
}

QStringList AbJobEditor::getJobDirs() const
{
    QStringList names;
    for (const EditJobLister::Job& job : i_lstrEditJob.getAllJobs())
        names.append(job->getSubDir());
    return names;
}

void AbJobEditor::showError(const QString& text) const
{
    MsgIssue::error(getGuidance(), text);
}

void AbJobEditor::showWarning(const QString& text) const
{
    MsgIssue::warning(getGuidance(), text);
}

void AbJobEditor::showInfo(const QString& text) const
{
    MsgIssue::info(getGuidance(), text);
}

void AbJobEditor::showQuietInfo(const QString& text) const
{
    MsgIssue::quietInfo(getGuidance(), text);
}

void AbJobEditor::showAdvice(const QString& text) const
{
    MsgIssue::advice(getGuidance(), text);
}

void AbJobEditor::procJobEditorClose()
{
    EditorControler& controler = EditorControler::getInstance();
    for (const QString& subDir : getJobDirs())
        controler.removeEditingJob(subDir);
    if (controler.getJobEditor() == this)
        controler.notifyEditorClosed(i_bOk);
}

} // namespace rip
