#include "rip/main/command/CmdJobEdit.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/main/command/JobRun.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/main/enabler/EnblrSimultaneouslyEdit.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

namespace {

QString text(const char* key)
{
    return MsgLocalizer::getInstance().getString(QString::fromLatin1(key));
}

// Job folder names in first-seen order, each once.
class OrderedNames
{
public:
    void add(const QString& name)
    {
        if (!i_names.contains(name))
            i_names.append(name);
    }
    void addLayout(const XmlLayout& layout)
    {
        QListIterator<PositionJob> it = layout.queryJobIterator();
        while (it.hasNext())
            add(it.next().getSubDir());
    }
    const QStringList& names() const { return i_names; }

private:
    QStringList i_names;
};

// A selected row's job with its layout, read once.
struct EditRow
{
    std::shared_ptr<JobDir> job;
    QString layoutKey;
    std::shared_ptr<XmlLayout> layout;
    std::shared_ptr<XmlPrint> print;
};

EditRow readRow(AbEditableDirControler& store, const JobInfo& info)
{
    EditRow row;
    row.job = SelectionWalk::getJobDir(store, info);
    row.layoutKey = row.job->getLayoutDir();
    const std::shared_ptr<LayoutDir> layout = SelectionWalk::getLayoutDir(store, *row.job);
    row.layout = layout->getLayoutParam();
    row.print = layout->getPrintParam();
    if (!row.layout || !row.print)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout documents for %1").arg(row.layoutKey));
    return row;
}

// The input file is still there; otherwise it is named and its restore is advised.
bool hasInputFile(JobDir& job)
{
    if (job.isExistInputFile())
        return true;
    JobRun::warn("EJ1_JOB424_NO_FILE", job._getInputFilePath());
    JobRun::advise("AJ0_JOB425_RESTORE_FILE");
    return false;
}

bool isSamePrint(const XmlPrint& print, const std::shared_ptr<XmlPrint>& other)
{
    return other && print.equals(other.get());
}

bool confirmed(const QString& question)
{
    return MsgIssue::warningYesNo(question) == 0;
}

void logJobs(const char* pattern, const QStringList& names)
{
    AppLogger::getLogger()->info(cmn::MessageFormat::format(QString::fromLatin1(pattern), names.join(QLatin1Char(' ')).trimmed()));
}

} // namespace

void CmdJobEdit::exec(const cmn::ActionEvent*)
{
    // One edit request at a time: the questions wait for the operator on this thread.
    QMutexLocker guard(&c_lock);
    try {
        if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
            return;
        const QList<std::shared_ptr<JobInfo>> infos = SelectionWalk::getSelectedJobs();
        AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
        if (infos.isEmpty() || !store)
            return;
        if (EditorControler::getInstance().isJobEditorAlive())
            _execAppendJob(infos, *store);
        else
            _execNewEditor(infos, *store);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void CmdJobEdit::_execNewEditor(const QList<std::shared_ptr<JobInfo>>& infos, AbEditableDirControler& store)
{
    // Every job of a selected layout comes into the editor, so every one of them counts.
    if (SelectionWalk::getLayoutJobKeys(store, infos).size() > MAX_EDIT_JOBS) {
        JobRun::advise(MSG_NEW_MAX_OVER, QString::number(MAX_EDIT_JOBS));
        return;
    }
    if (!EnblrSimultaneouslyEdit::getInstance().isEnabled(true))
        return;
    QList<EditRow> rows;
    QStringList names;
    for (const std::shared_ptr<JobInfo>& info : infos) {
        rows.append(readRow(store, *info));
        names.append(rows.last().job->getInputFileName());
        if (!hasInputFile(*rows.last().job))
            return;
    }
    const EditRow& first = rows.first();
    OrderedNames further;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const EditRow& row = rows.at(i);
        if (row.layoutKey == first.layoutKey)
            continue;
        if (!isSamePrint(*row.print, first.print)
            && !confirmed(MsgIssue::concat(
                text(MSG_NEW_DIF_PRINT),
                MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(MSG_NEW_CHG_PRINT),
                                                            QVariant(first.job->getInputFileName())),
                text(MSG_OK))))
            return;
        further.addLayout(*row.layout);
    }
    EditorControler& editor = EditorControler::getInstance();
    editor.i_idxMethod = SelectionWalk::getMethod();
    editor.setPrinterNo(first.job->_getPrinterNo());
    logJobs(LOG_OPEN, names);
    if (rows.size() == 1)
        editor.createJobEditor(first.layoutKey);
    else
        editor.createJobEditor(first.layoutKey, further.names());
}

void CmdJobEdit::_execAppendJob(const QList<std::shared_ptr<JobInfo>>& infos, AbEditableDirControler& store)
{
    EditorControler& editor = EditorControler::getInstance();
    if (!editor.i_edtrJob)
        return;
    if (editor.getEditingJobCount() + SelectionWalk::getLayoutJobKeys(store, infos).size() > MAX_EDIT_JOBS) {
        JobRun::advise(MSG_ADD_MAX_OVER);
        return;
    }
    if (!EnblrSimultaneouslyEdit::getInstance().isEnabled(true))
        return;
    const std::shared_ptr<XmlPrint> editing = editor.getEditingPrintParam();
    OrderedNames added;
    QStringList names;
    for (const std::shared_ptr<JobInfo>& info : infos) {
        const EditRow row = readRow(store, *info);
        if (!hasInputFile(*row.job))
            return;
        if (!isSamePrint(*row.print, editing)
            && !confirmed(MsgIssue::concat(text(MSG_ADD_DIF_PRINT), text(MSG_ADD_CHG_PRINT), text(MSG_OK))))
            return;
        added.addLayout(*row.layout);
        names.append(row.job->getInputFileName());
    }
    logJobs(LOG_ADD, names);
    editor.i_edtrJob->addJobDir(added.names());
}

} // namespace rip
