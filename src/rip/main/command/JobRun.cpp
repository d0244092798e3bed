#include "rip/main/command/JobRun.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/main/command/JobRunStarter.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/EditValueCheck.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "rip/stat/DiskStatControler.h"

#include <QHash>
#include <QMutex>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

QMutex& traceLock()
{
    static QMutex lock;
    return lock;
}

std::function<void(const QString&)>& tracer()
{
    static std::function<void(const QString&)> t;
    return t;
}

} // namespace

void JobRun::setTrace(std::function<void(const QString& step)> trace)
{
    QMutexLocker lock(&traceLock());
    tracer() = std::move(trace);
}

void JobRun::trace(const char* step)
{
    std::function<void(const QString&)> t;
    {
        QMutexLocker lock(&traceLock());
        t = tracer();
    }
    if (t)
        t(QString::fromLatin1(step));
}

const char* JobRun::nameOf(RunCheck check)
{
    switch (check) {
    case RunCheck::DuplexFit: return "DuplexFit";
    case RunCheck::InputFile: return "InputFile";
    case RunCheck::ColorAdjust: return "ColorAdjust";
    case RunCheck::SeparationAdjust: return "SeparationAdjust";
    case RunCheck::ColorReplace: return "ColorReplace";
    case RunCheck::SpecialColorAdjust: return "SpecialColorAdjust";
    case RunCheck::CutSettings: return "CutSettings";
    case RunCheck::RgbProfile: return "RgbProfile";
    case RunCheck::CmykProfile: return "CmykProfile";
    case RunCheck::PagesCut: return "PagesCut";
    case RunCheck::PrinterOnline: return "PrinterOnline";
    case RunCheck::DuplexVerso: return "DuplexVerso";
    case RunCheck::DeviceAdjust: return "DeviceAdjust";
    case RunCheck::PrintAreaSettings: return "PrintAreaSettings";
    case RunCheck::DeviceProfile: return "DeviceProfile";
    case RunCheck::Calibration: return "Calibration";
    case RunCheck::Arrangement: return "Arrangement";
    }
    return "?";
}

QList<JobRun::Row> JobRun::captureSelection()
{
    QList<Row> rows;
    const QString cycle = L(JobInfo::CYCLE);
    for (const std::shared_ptr<JobInfo>& info : SelectionWalk::getSelectedJobs()) {
        Row row;
        row.subDir = info->getSubDir();
        row.method = info->getMethod();
        row.copies = info->containsKey(cycle) ? info->getInteger(cycle) : 1;
        rows.append(row);
    }
    return rows;
}

bool JobRun::openingTests()
{
    return EnblrNoOutOfMemory::getInstance().isEnabled(true) && DiskStatControler::getInstance().checkWorkSpace();
}

bool JobRun::load(AbEditableDirControler* store, const Row& row, RunJob& out)
{
    try {
        AbDirControler* jobs = store ? store : ClassUtil::getDirControlerInstance(row.method);
        if (!jobs)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job store for method %1").arg(row.method));
        out = RunJob{};
        out.subDir = row.subDir;
        out.method = row.method;
        out.copies = row.copies;
        out.job = jobs->getJobDir(row.subDir);
        if (!out.job)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job folder %1").arg(row.subDir));
        out.printerNo = out.job->_getPrinterNo();
        if (!store)
            return true;
        out.edit = out.job->getEditParam();
        out.spool = out.job->_getSpoolInfo();
        out.layoutKey = out.job->getLayoutDir();
        out.layout = store->getLayoutDir(out.layoutKey);
        if (!out.layout || !out.edit)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout or edit document for %1").arg(row.subDir));
        out.layoutDoc = out.layout->_getLayoutParam();
        out.print = out.layout->getPrintParam();
        out.area = out.layout->getAreaParam();
        if (!out.layoutDoc || !out.print || !out.area)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout documents for %1").arg(out.layoutKey));
        return true;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

bool JobRun::loadLayout(AbEditableDirControler& store, const QString& layoutKey, int copies, RunJob& out)
{
    try {
        std::shared_ptr<LayoutDir> layout = store.getLayoutDir(layoutKey);
        if (!layout || !layout->_getLayoutParam())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout %1").arg(layoutKey));
        std::shared_ptr<JobDir> first = store.getJobDir(layout->_getLayoutParam()->getFirstJobDir());
        if (!first)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("layout %1 has no first job").arg(layoutKey));
        return load(&store, Row{first->getSubDir(), store.getMethod(), copies}, out);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

bool JobRun::passes(RunCheck check, RunJob& j)
{
    trace(nameOf(check));
    try {
        switch (check) {
        case RunCheck::DuplexFit:
        case RunCheck::DuplexVerso:
        case RunCheck::Arrangement:
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the command runs this test itself"));
        case RunCheck::PrinterOnline: {
            if (!isOnlineChecked())
                return true;
            AbPrnStatControler* status = PrnStatControlers::getInstance().getControler(j.printerNo);
            if (!status)
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no status of printer %1").arg(j.printerNo));
            // An offline printer shows its own advice.
            return status->isOnline(MainWindow::getGuidance());
        }
        case RunCheck::PrintAreaSettings: {
            const auto* flat = dynamic_cast<const XmlAreaF*>(j.area.get());
            if (!flat || flat->isExistPrintAreaFile())
                return true;
            warn("EJ2_JOB412_NO_ADJ_AREA", flat->getPrintAreaName(), j.job->getInputFileName());
            return false;
        }
        case RunCheck::InputFile:
            if (j.job->isExistInputFile())
                return true;
            warn("EJ1_JOB424_NO_FILE", j.job->_getInputFilePath());
            advise("AJ0_JOB425_RESTORE_FILE");
            return false;
        case RunCheck::ColorAdjust:
            if (j.edit->isExistColorAdjustFile(*j.print))
                return true;
            warn("EJ2_JOB410_NO_ADJ_COLOR", j.edit->getColorAdjustFile(), j.job->getInputFileName());
            return false;
        case RunCheck::SeparationAdjust:
            if (j.edit->isExistSeparationAdjustFile(*j.print))
                return true;
            warn("EJ2_JOB410_NO_ADJ_COLOR", j.edit->getSeparationAdjustFile(), j.job->getInputFileName());
            return false;
        case RunCheck::ColorReplace:
            if (j.edit->isExistColorReplaceFile(*j.print))
                return true;
            warn("EJ2_JOB413_NO_ADJ_REPLACE", j.edit->getColorReplaceFile(), j.job->getInputFileName());
            return false;
        case RunCheck::SpecialColorAdjust:
            if (j.edit->isExistSpecialColorAdjustFile(*j.print))
                return true;
            warn("EJ2_JOB414_NO_ADJ_SPECIAL_COLOR", j.edit->getSpecialColorAdjustFile(), j.job->getInputFileName());
            return false;
        case RunCheck::CutSettings:
            if (j.edit->isExistCutFile())
                return true;
            warn("EJ2_JOB415_NO_ADJ_CUT", j.edit->getCutFile(), j.job->getInputFileName());
            return false;
        case RunCheck::RgbProfile:
            if (j.edit->isExistRgbProfile())
                return true;
            warn("EJ1_JOB420_NO_RGB_PROFILE", j.job->getInputFileName());
            return false;
        case RunCheck::CmykProfile:
            if (j.edit->isExistCmykProfile())
                return true;
            warn("EJ1_JOB421_NO_CMYK_PROFILE", j.job->getInputFileName());
            return false;
        case RunCheck::PagesCut:
            if (j.method != 0 || !isCutControlled(j.printerNo, *j.edit) || j.spool->queryPages() <= 1)
                return true;
            warn("EJ1_JOB430_PAGES_JOB_CUT", j.job->getInputFileName());
            return false;
        case RunCheck::DeviceAdjust:
            if (j.print->isExistDeviceAdjustFile())
                return true;
            warn("EJ2_JOB411_NO_ADJ_DEVICE", j.print->getDeviceAdjustSet(), j.job->getInputFileName());
            return false;
        case RunCheck::DeviceProfile:
            if (j.print->isExistProfile(j.method))
                return true;
            warn("EJ1_JOB422_NO_DEV_PROFILE", j.job->getInputFileName());
            return false;
        case RunCheck::Calibration:
            if (j.print->isExistCalibration(j.method))
                return true;
            warn("EJ1_JOB431_NO_CALIBRATION", j.job->getInputFileName());
            return false;
        }
        return false;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

bool JobRun::passesAll(std::initializer_list<RunCheck> checks, RunJob& job)
{
    for (RunCheck check : checks) {
        if (!passes(check, job))
            return false;
    }
    return true;
}

bool JobRun::isOnlineChecked()
{
    const XmlEnv* env = XmlEnv::getInstance();
    return env && env->getCheckPrintOnline().value_or(false);
}

bool JobRun::refreshPrintArea(RunJob& j)
{
    try {
        auto* roll = dynamic_cast<XmlAreaV*>(j.area.get());
        if (j.layoutDoc->getDuplexPrint().value_or(0) == 0) {
            const std::shared_ptr<cmn::RectDouble> area = j.area->queryPrintArea();
            j.layoutDoc->setPrintArea(area ? std::optional<cmn::RectDouble>(*area) : std::nullopt);
        } else if (roll) {
            const std::shared_ptr<cmn::RectDouble> area = roll->queryDuplexPrintArea();
            j.layoutDoc->setPrintArea(area ? std::optional<cmn::RectDouble>(*area) : std::nullopt);
        }
        return true;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

bool JobRun::isCutControlled(int printerNo, const XmlEdit& edit)
{
    std::shared_ptr<AbPropModel> model = SelectionWalk::getModel(printerNo);
    return model && model->getBoolean(L(AbPropModel::F_CUTTING)) && !edit.getCutFile().isEmpty();
}

bool JobRun::isPanelled(const RunJob& j) { return j.edit->queryPaneling() != 0; }
bool JobRun::isTiled(const RunJob& j) { return j.edit->getTiling().value_or(false); }
bool JobRun::isFreeTiled(const RunJob& j) { return j.edit->getTileFreeLocation().value_or(false); }
bool JobRun::isWhiteGenerated(const RunJob& j) { return j.edit->queryAutoWhiteComposition() != 0; }
bool JobRun::isDuplicated(const RunJob& j) { return j.edit->getDuplicateCount().value_or(1) > 1; }
bool JobRun::isMultiPage(const RunJob& j) { return j.spool && j.spool->getPages().value_or(1) > 1; }
bool JobRun::isPageNested(const RunJob& j) { return j.edit->getPageNest().value_or(false); }
bool JobRun::isGroupComposited(const RunJob& j) { return j.layoutDoc->queryGroupKind() == 2; }

bool JobRun::isFlat(int printerNo)
{
    std::shared_ptr<AbPropModel> model = SelectionWalk::getModel(printerNo);
    return model && model->isFlat();
}

bool JobRun::isLayeredCompositionable(int printerNo)
{
    std::shared_ptr<AbPropModel> model = SelectionWalk::getModel(printerNo);
    return model && model->isLayeredCompositionable();
}

bool JobRun::removeRipData(AbEditableDirControler& store, const QStringList& jobs)
{
    bool all = true;
    for (const QString& key : jobs)
        all = store.removeRipData(key) && all;
    return all;
}

void JobRun::eachRow(const QList<Row>& rows, const std::function<bool(RunJob&)>& run)
{
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    for (const Row& row : rows) {
        RunJob job;
        if (!load(store, row, job))
            continue;
        try {
            if (!run(job))
                return;
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
}

void JobRun::eachLayout(const QList<Row>& rows, const std::function<bool(RunJob&)>& firstPass,
                        const std::function<void(RunJob&)>& secondPass)
{
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    if (!store)
        return;
    QStringList order;
    QHash<QString, int> copies;
    QStringList failed;
    for (const Row& row : rows) {
        RunJob job;
        if (!load(store, row, job))
            continue;
        if (!order.contains(job.layoutKey))
            order.append(job.layoutKey);
        bool passed = false;
        try {
            passed = firstPass(job);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        if (passed)
            copies.insert(job.layoutKey, job.copies);
        else
            failed.append(job.layoutKey);
    }
    for (const QString& key : order) {
        // A layout is printed as a whole: one job that failed keeps the whole layout back.
        if (!copies.contains(key) || failed.contains(key))
            continue;
        RunJob first;
        if (!loadLayout(*store, key, copies.value(key), first))
            continue;
        try {
            secondPass(first);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
}

void JobRun::start(const char* method, const RunJob& j, bool withJob, bool withLayout)
{
    // A tiled job without tiles to rip or print has nothing to build: the operator is told why.
    if (j.edit) {
        const QString refusal = EditValueCheck::tileRefusal(*j.edit, j.job->getInputFileName());
        if (!refusal.isNull()) {
            MainWindow::getIfMainWindow().showWarning(refusal);
            return;
        }
    }
    const bool started = JobRunStarter::start(method, withJob ? j.job : nullptr,
                                              withLayout ? j.layout : nullptr, j.copies);
    if (!started && !Epilogue::isEnding())
        warn(MSG_NOT_STARTED, j.job->getInputFileName());
}

void JobRun::warn(const char* key)
{
    MainWindow::getIfMainWindow().showWarning(MsgLocalizer::getInstance().getString(L(key)));
}

void JobRun::warn(const char* key, const QString& arg)
{
    MainWindow::getIfMainWindow().showWarning(MsgLocalizer::getInstance().getFormatString(L(key), arg));
}

void JobRun::warn(const char* key, const QString& arg1, const QString& arg2)
{
    MainWindow::getIfMainWindow().showWarning(MsgLocalizer::getInstance().getFormatString(L(key), arg1, arg2));
}

void JobRun::advise(const char* key)
{
    MainWindow::getIfMainWindow().showAdvice(MsgLocalizer::getInstance().getString(L(key)));
}

void JobRun::advise(const char* key, const QString& arg)
{
    MainWindow::getIfMainWindow().showAdvice(MsgLocalizer::getInstance().getFormatString(L(key), arg));
}

} // namespace rip
