#include "rip/main/command/CmdJobComposite.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/math/PtDouble.h"
#include "cmn/util/NameItem.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/literal/InkLiteral.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/command/JobRun.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

#include <QDir>
#include <QMutex>

#include <algorithm>
#include <thread>

namespace rip {

namespace {

QMutex c_lockStep;
CmdJobComposite::MoveStep c_stepMove;

bool moveJob(AbEditableDirControler& store, const QString& key, const QString& layoutKey)
{
    CmdJobComposite::MoveStep step;
    {
        QMutexLocker guard(&c_lockStep);
        step = c_stepMove;
    }
    return step ? step(store, key, layoutKey) : store.compositeJob(key, layoutKey);
}

bool isClear(const std::shared_ptr<cmn::NameItem>& ink)
{
    const std::optional<qint32> code = ink ? ink->getCode() : std::nullopt;
    return code && (*code == InkLiteral::CLEAR || *code == InkLiteral::CLEAR2);
}

template <class T>
std::shared_ptr<T> cloneOf(const std::shared_ptr<T>& doc)
{
    return doc ? std::dynamic_pointer_cast<T>(doc->clone()) : nullptr;
}

[[noreturn]] void fail(const QString& text)
{
    cmn::ExceptionUtil::abnormalReturn(text);
}

// One composite run: what is read and changed, and the copies it is put back from.
class Composition
{
public:
    Composition(AbEditableDirControler& store, const QList<CmdJobComposite::Selected>& rows)
        : i_store(store), i_rows(rows)
    {
    }

    // Reads every folder and document and changes the held documents; nothing is written.
    void prepare();
    // Saves the edit, layout and print documents; false (everything put back) on failure.
    bool save();
    // Moves the jobs into the target; false (everything put back) on failure.
    bool move(IfMainWindow& window);
    // Releases the handles the run read, and shows the new group in the job list.
    void finish();

    // The name the failure message shows.
    QString failedName() const { return i_sFailed; }

private:
    struct Member
    {
        QString subDir;
        QString oldLayout;
        std::shared_ptr<JobDir> job;
        std::shared_ptr<XmlEdit> edit;
        std::shared_ptr<XmlEdit> editBackup; // jobs from other layouts only
        bool moved = false;
    };
    struct Source
    {
        QString key;
        QString dir;
        std::shared_ptr<XmlLayout> layout;
        std::shared_ptr<XmlPrint> print;
        std::shared_ptr<AbXmlArea> area;
    };

    void _rollBack();
    void _addMember(const QString& subDir);
    QString _nameOf(const QString& subDir);

    AbEditableDirControler& i_store;
    const QList<CmdJobComposite::Selected>& i_rows;
    QList<Member> i_members;
    QList<Source> i_sources;
    QString i_sTarget;
    QString i_sLastOld;
    std::shared_ptr<LayoutDir> i_dirTarget;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<XmlLayout> i_prmLayoutBackup;
    std::shared_ptr<XmlPrint> i_prmPrintBackup;
    QString i_sFailed;
};

void Composition::_addMember(const QString& subDir)
{
    for (const Member& m : i_members) {
        if (m.subDir == subDir)
            return;
    }
    Member m;
    m.subDir = subDir;
    i_members.append(m);
}

QString Composition::_nameOf(const QString& subDir)
{
    try {
        const std::shared_ptr<JobDir> job = i_store.getJobDir(subDir);
        return job ? job->getInputFileName() : subDir;
    } catch (...) {
        return subDir;
    }
}

void Composition::prepare()
{
    i_sFailed = _nameOf(i_rows.first().subDir);
    // The jobs, row by row; a row of a group brings every job of the group, in layout order.
    QString firstLayout;
    for (const CmdJobComposite::Selected& row : i_rows) {
        const std::shared_ptr<JobDir> job = i_store.getJobDir(row.subDir);
        if (!job)
            fail(QStringLiteral("no job %1").arg(row.subDir));
        const QString key = job->getLayoutDir();
        const std::shared_ptr<LayoutDir> layout = i_store.getLayoutDir(key);
        const std::shared_ptr<XmlLayout> doc = layout ? layout->getLayoutParam() : nullptr;
        if (!doc)
            fail(QStringLiteral("no layout document of %1").arg(row.subDir));
        if (firstLayout.isEmpty())
            firstLayout = key;
        i_sLastOld = key;
        if (doc->queryJobCounts() > 1) {
            QListIterator<PositionJob> it = doc->queryJobIterator();
            while (it.hasNext())
                _addMember(it.next().getSubDir());
            if (i_sTarget.isEmpty())
                i_sTarget = key;
        } else {
            _addMember(row.subDir);
        }
    }
    if (i_sTarget.isEmpty())
        i_sTarget = firstLayout;

    i_dirTarget = i_store.getLayoutDir(i_sTarget);
    i_prmLayout = i_dirTarget ? i_dirTarget->getLayoutParam() : nullptr;
    i_prmPrint = i_dirTarget ? i_dirTarget->getPrintParam() : nullptr;
    i_prmLayoutBackup = cloneOf(i_prmLayout);
    i_prmPrintBackup = cloneOf(i_prmPrint);
    if (!i_prmLayoutBackup || !i_prmPrintBackup)
        fail(QStringLiteral("the documents of layout %1 cannot be read").arg(i_sTarget));

    for (Member& m : i_members) {
        m.job = i_store.getJobDir(m.subDir);
        m.edit = m.job ? m.job->getEditParam() : nullptr;
        if (!m.edit)
            fail(QStringLiteral("no edit document of %1").arg(m.subDir));
        m.oldLayout = m.job->getLayoutDir();
        if (m.oldLayout == i_sTarget)
            continue;
        m.editBackup = cloneOf(m.edit);
        bool known = false;
        for (const Source& s : i_sources)
            known = known || s.key == m.oldLayout;
        if (known)
            continue;
        const std::shared_ptr<LayoutDir> old = i_store.getLayoutDir(m.oldLayout);
        Source s{m.oldLayout, old ? old->getDir() : QString(), nullptr, nullptr, nullptr};
        if (old) {
            s.layout = cloneOf(old->getLayoutParam());
            s.print = cloneOf(old->getPrintParam());
            s.area = cloneOf(old->getAreaParam());
        }
        if (!m.editBackup || !s.layout || !s.print)
            fail(QStringLiteral("the documents of %1 cannot be read").arg(m.subDir));
        i_sources.append(s);
    }

    // The new documents, held but not yet written.
    for (Member& m : i_members) {
        if (m.editBackup)
            CmdJobComposite::_checkSpecialColorsetParam(*i_prmPrint, *m.edit);
    }
    i_prmLayout->clearJobs();
    for (qsizetype k = 0; k < i_members.size(); ++k) {
        i_prmLayout->addJob(i_members.at(k).subDir);
        PositionJob& position = i_prmLayout->getPosition(int(k));
        position.setOffset(cmn::PtDouble(0.0, 0.0));
        position.setZOrder(qint32(k + 1));
    }
    i_prmLayout->setGroupKind(CmdJobComposite::GROUP_KIND_COMPOSITED);
}

bool Composition::save()
{
    bool saved = true;
    for (const Member& m : i_members) {
        if (m.editBackup && !m.job->saveEditParam()) {
            i_sFailed = m.job->getInputFileName();
            saved = false;
            break;
        }
    }
    saved = saved && i_dirTarget->saveLayoutParam() && i_dirTarget->savePrintParam();
    if (!saved)
        _rollBack();
    return saved;
}

bool Composition::move(IfMainWindow& window)
{
    const qsizetype n = i_members.size();
    for (qsizetype k = 0; k < n; ++k) {
        window.setProgressIfLarger(k + 1, n);
        Member& m = i_members[k];
        m.moved = m.oldLayout != i_sTarget;
        bool ok = false;
        try {
            ok = moveJob(i_store, m.subDir, i_sTarget);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        if (!ok) {
            i_sFailed = _nameOf(m.subDir);
            _rollBack();
            return false;
        }
    }
    return true;
}

void Composition::_rollBack()
{
    // A layout that the moves emptied was removed: its folder and documents come back first,
    // so that the jobs can be bound to it again.
    for (const Source& s : i_sources) {
        try {
            if (!QDir(s.dir).exists() && !QDir().mkpath(s.dir + QLatin1Char('/') + QLatin1String(LayoutDir::WRK_DIR)))
                fail(QStringLiteral("layout folder %1 not made again").arg(s.dir));
            i_store.disposeLayoutDir(s.key);
            const std::shared_ptr<LayoutDir> layout = i_store.getLayoutDir(s.key);
            if (!layout || !layout->saveLayoutParam(s.layout) || !layout->savePrintParam(s.print)
                || (s.area && !layout->saveAreaParam(s.area)))
                fail(QStringLiteral("layout %1 not restored").arg(s.key));
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
    for (const Member& m : i_members) {
        try {
            const std::shared_ptr<JobDir> job = i_store.getJobDir(m.subDir);
            if (!job)
                fail(QStringLiteral("no job %1").arg(m.subDir));
            if (m.moved && job->getLayoutDir() != m.oldLayout) {
                job->setLayoutDir(m.oldLayout);
                if (!job->savePropDir())
                    fail(QStringLiteral("job %1 not bound to layout %2 again").arg(m.subDir, m.oldLayout));
            }
            if (m.editBackup && !job->saveEditParam(m.editBackup))
                fail(QStringLiteral("edit document of %1 not restored").arg(m.subDir));
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
    try {
        if (!i_dirTarget->saveLayoutParam(i_prmLayoutBackup) || !i_dirTarget->savePrintParam(i_prmPrintBackup))
            fail(QStringLiteral("layout %1 not restored").arg(i_sTarget));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void Composition::finish()
{
    for (const Member& m : i_members)
        i_store.disposeJobDir(m.subDir);
    // Only a layout that still exists is released (a removed one is not entered again).
    if (i_store.getLayoutKeySet().contains(i_sLastOld))
        i_store.disposeLayoutDir(i_sLastOld);
    AbJobTabler* tabler = SelectionWalk::getTabler();
    if (!tabler)
        return;
    const QString first = i_rows.first().subDir;
    tabler->_onGui([tabler, first] {
        if (AbJobTableModel* model = tabler->getActiveTableModel())
            tabler->updateListGroupByRow(model->getJobIndex(first));
    });
}

} // namespace

void CmdJobComposite::setMoveStep(MoveStep step)
{
    QMutexLocker guard(&c_lockStep);
    c_stepMove = std::move(step);
}

void CmdJobComposite::exec(const cmn::ActionEvent*)
{
    if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
        return;
    // The rows are taken here, on the GUI thread: the worker acts on these jobs only.
    QList<Selected> rows;
    for (const std::shared_ptr<JobInfo>& row : SelectionWalk::getSelectedJobs())
        rows.append({row->getSubDir(), row->getMethod()});
    CommandWorker::startThread([this, rows] { _processComposite(rows); });
}

void CmdJobComposite::_processComposite(const QList<Selected>& rows)
{
    QMutexLocker guard(&c_lock);
    IfMainWindow& window = MainWindow::getIfMainWindow();
    window.setWindowEnabled(false);
    try {
        // Two rows at the least make a composite (the enabling conditions ask for them too).
        auto* store = rows.size() < 2 ? nullptr
                                      : dynamic_cast<AbEditableDirControler*>(
                                            ClassUtil::getDirControlerInstance(rows.first().method));
        if (rows.size() > MAX_COMPOSITE_JOBS) {
            JobRun::advise(MSG_MAX_OVER, QString::number(MAX_COMPOSITE_JOBS));
        } else if (store) {
            Composition run(*store, rows);
            bool done = false;
            try {
                run.prepare();
                done = run.save() && run.move(window);
            } catch (...) {
                SimpleExceptionHandler::getInstance().handleCurrentExceptionWithReason(LOG_NOT_COMPOSITED);
            }
            if (!done)
                JobRun::warn(MSG_NOT_COMPOSITED, run.failedName());
            run.finish();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    window.clearProgress();
    window.setWindowEnabled(true);
}

bool CmdJobComposite::_IsContainClear(const QList<std::shared_ptr<cmn::NameItem>>& inks)
{
    return std::any_of(inks.cbegin(), inks.cend(), isClear);
}

bool CmdJobComposite::_IsOnlyClear(const QList<std::shared_ptr<cmn::NameItem>>& inks)
{
    return !inks.isEmpty() && std::all_of(inks.cbegin(), inks.cend(), isClear);
}

void CmdJobComposite::_checkSpecialColorsetParam(XmlPrint& target, XmlEdit& edit)
{
    const QList<std::shared_ptr<cmn::NameItem>> inks = target.getSpecialInksetColorCodes();
    if (target.getSpecialColorset().value_or(0) == 0) {
        edit.setSpecialInkEmphasis(false);
        edit.setSpecialInkEmphasisMaxDensity(nullptr);
        edit.setSpecialColorComposition(false);
        edit.setClearComposition(false);
        edit.setSpecialColorCompositionDensity(nullptr);
        edit.setSpecialColorAdjustFile(QString(QLatin1String("")));
        target.setOverPrintColor(nullptr);
    } else if (_IsOnlyClear(inks)) {
        edit.setSpecialInkEmphasis(false);
        edit.setSpecialInkEmphasisMaxDensity(nullptr);
        edit.setSpecialColorComposition(false);
    } else if (!_IsContainClear(inks)) {
        edit.setClearComposition(false);
    }
    if (inks.isEmpty()) {
        edit.setSpecialInkEmphasisMaxDensity(nullptr);
        edit.setSpecialColorCompositionDensity(nullptr);
        target.setOverPrintColor(nullptr);
        return;
    }
    auto maxDensity = std::make_shared<XmlEdit::IntArray>();
    auto density = std::make_shared<XmlEdit::IntArray>();
    auto overprint = std::make_shared<QList<bool>>();
    for (const std::shared_ptr<cmn::NameItem>& ink : inks) {
        if (!isClear(ink))
            maxDensity->append(EMPHASIS_MAX_DENSITY);
        density->append(COMPOSITION_DENSITY);
        overprint->append(true);
    }
    edit.setSpecialInkEmphasisMaxDensity(maxDensity);
    edit.setSpecialColorCompositionDensity(density);
    target.setOverPrintColor(overprint);
}

} // namespace rip
