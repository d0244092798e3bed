#include "rip/editor/AbJobEditor.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/EditorControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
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
    _publish();
}

AbJobEditor::AbJobEditor(const QString& layoutSubDir) : AbJobEditor(layoutSubDir, QStringList())
{
}

AbJobEditor::~AbJobEditor() = default;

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
    QListIterator<PositionJob> it = i_prmLayout->queryJobIterator();
    while (it.hasNext())
        i_jobs.append(_getJobDir(it.next().getSubDir()));
    if (!jobSubDirs.isEmpty())
        _addJobDir(jobSubDirs);
}

AbJobEditor::EditJob AbJobEditor::_getJobDir(const QString& subDir)
{
    EditJob record;
    record.job = i_ctlrDir->getJobDir(subDir);
    if (!record.job)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job %1").arg(subDir));
    record.edit = record.job->getEditParam();
    record.job->getRipInfo();
    EditorControler::getInstance().addEditingJob(subDir);
    return record;
}

void AbJobEditor::_addJobDir(const QStringList& jobSubDirs)
{
    for (const QString& subDir : jobSubDirs) {
        i_prmLayout->addJob(subDir);
        i_jobs.append(_getJobDir(subDir));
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
    _publish();
}

QList<std::shared_ptr<XmlEdit>> AbJobEditor::getEditingAllEditParams() const
{
    QList<std::shared_ptr<XmlEdit>> edits;
    for (const EditJob& record : i_jobs)
        edits.append(record.edit);
    return edits;
}

QStringList AbJobEditor::getJobDirs() const
{
    QStringList names;
    for (const EditJob& record : i_jobs)
        names.append(record.job->getSubDir());
    return names;
}

void AbJobEditor::_publish()
{
    EditorControler::getInstance().setEditing({getJobDirs(), getEditingAllEditParams(), i_prmLayout, i_prmPrint});
}

void AbJobEditor::procJobEditorClose()
{
    EditorControler& controler = EditorControler::getInstance();
    for (const QString& subDir : getJobDirs())
        controler.removeEditingJob(subDir);
    i_jobs.clear();
    if (controler.getJobEditor() == this)
        controler.notifyEditorClosed(i_bOk);
}

} // namespace rip
