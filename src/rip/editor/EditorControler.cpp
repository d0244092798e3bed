#include "rip/editor/EditorControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/IfJobTabler.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbPropModel.h"
#include "rip/stat/MemStatControler.h"

#include <algorithm>
#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<EditorControler> c_snglThis;
} // namespace

EditorControler& EditorControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new EditorControler());
    return *c_snglThis;
}

void EditorControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

// ----- binding and opening -----

void EditorControler::setMethod(qint32 method)
{
    i_idxMethod = method;
}

void EditorControler::setPrinterNo(int printerNo)
{
    i_nmPrn = printerNo;
    AbModelControler* models = Controlers::getModelControler();
    i_envPrn = models ? models->getPrinter(printerNo) : nullptr;
    i_propModel = models ? models->getModelProperty(printerNo) : nullptr;
}

void EditorControler::createJobEditor(const QString& layoutSubDir)
{
    _openEditor(layoutSubDir, std::nullopt);
}

void EditorControler::createJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs)
{
    _openEditor(layoutSubDir, jobSubDirs);
}

void EditorControler::_openEditor(const QString& layoutSubDir, const std::optional<QStringList>& jobSubDirs)
{
    try {
        // The editor builds itself completely in its constructor: when it returns, the
        // window is shown and its jobs are marked as being edited.
        AbJobEditor* editor = jobSubDirs
            ? ClassUtil::createEditorInstance(i_nmPrn, i_idxMethod, layoutSubDir, *jobSubDirs)
            : ClassUtil::createEditorInstance(i_nmPrn, i_idxMethod, layoutSubDir);
        i_edtrJob = editor;
        if (!editor)
            cmn::ExceptionUtil::abnormalReturn(
                QStringLiteral("no job editor for printer %1, method %2").arg(i_nmPrn).arg(i_idxMethod));
        // The media-width guidance of the roll models is shown by the editor window once it
        // follows the printer status.
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    MemStatControler::getInstance().invokeGc();
}

void EditorControler::notifyEditorClosed(bool)
{
    i_edtrJob = nullptr;
    setEditing({});
}

bool EditorControler::isJobEditorAlive() const
{
    return i_edtrJob != nullptr;
}

qint32 EditorControler::getEditingJobCount() const
{
    if (!isJobEditorAlive())
        return 0;
    QMutexLocker guard(&i_lock);
    return static_cast<qint32>(i_editing.jobDirs.size());
}

// ----- the editing set -----

void EditorControler::addEditingJob(const QString& subDir)
{
    {
        QMutexLocker guard(&i_lock);
        i_sEditJobDir_s.insert(subDir);
    }
    _setJobStatus(subDir, JobStatLiteral::IDX_JOB_EDIT);
}

void EditorControler::removeEditingJob(const QString& subDir)
{
    _setJobStatus(subDir, JobStatLiteral::IDX_JOB_STANDBY);
    QMutexLocker guard(&i_lock);
    i_sEditJobDir_s.erase(subDir);
}

bool EditorControler::isEditingJob(const QString& subDir) const
{
    QMutexLocker guard(&i_lock);
    return i_sEditJobDir_s.count(subDir) > 0;
}

void EditorControler::_setJobStatus(const QString& subDir, qint32 state)
{
    try {
        AbDirControler* store = ClassUtil::getDirControlerInstance(i_idxMethod);
        if (!store)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job store for method %1").arg(i_idxMethod));
        store->setJobStatus(subDir, state);
        const std::shared_ptr<IfJobTabler> tabler = AbDirControler::getJobTabler();
        const std::shared_ptr<JobDir> job = tabler ? store->getJobDir(subDir) : nullptr;
        if (job)
            tabler->changeJobStatus(*job);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// ----- what the open editor holds -----

std::optional<QString> EditorControler::getTopEditingJobDir() const
{
    QMutexLocker guard(&i_lock);
    if (!isJobEditorAlive() || i_editing.jobDirs.isEmpty())
        return std::nullopt;
    return *std::min_element(i_editing.jobDirs.cbegin(), i_editing.jobDirs.cend());
}

std::shared_ptr<XmlEdit> EditorControler::getTopEditingJobEditParam() const
{
    QMutexLocker guard(&i_lock);
    return isJobEditorAlive() && !i_editing.editParams.isEmpty() ? i_editing.editParams.first() : nullptr;
}

QList<std::shared_ptr<XmlEdit>> EditorControler::getEditingAllEditParams() const
{
    QMutexLocker guard(&i_lock);
    return isJobEditorAlive() ? i_editing.editParams : QList<std::shared_ptr<XmlEdit>>();
}

std::shared_ptr<XmlLayout> EditorControler::getEditingLayoutParam() const
{
    QMutexLocker guard(&i_lock);
    return isJobEditorAlive() ? i_editing.layoutParam : nullptr;
}

std::shared_ptr<XmlPrint> EditorControler::getEditingPrintParam() const
{
    QMutexLocker guard(&i_lock);
    return isJobEditorAlive() ? i_editing.printParam : nullptr;
}

void EditorControler::setEditing(Editing editing)
{
    QMutexLocker guard(&i_lock);
    i_editing = std::move(editing);
}

void EditorControler::showWarning(const QString& text)
{
    MsgIssue::warning(text);
}

} // namespace rip
