/*
 * Ties one printer and one method to the open job editor and relays calls to its window.
 * setMethod() comes first, then setPrinterNo(), which looks up stores by both numbers, then
 * createJobEditor(), which puts the new window into i_edtrJob. From then on getters and commands
 * reach the window through that pointer, until notifyEditorClosed() clears it. The names of the
 * jobs being edited are kept apart, in a set under i_lock, and each change to it is passed on to
 * the job store and the job list as a status.
 */
#include "rip/editor/EditorControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/IfConditionWindow.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/IfJobTabler.h"
#include "rip/dir/JobDir.h"
#include "rip/editor/AbJobEditor.h"
#include "cmn/widgets/GuidancePane.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/port/PortControlers.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/PrnCmdControlers.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/XmlEdit.h"
#include "rip/stat/MemStatControler.h"
#include "rip/unit/UnitUtil.h"

#include <memory>
#include <stdexcept>

namespace rip {

namespace {
// Guards only the creation and disposal of c_ctrlThis; the set of edited jobs has a lock of its
// own, i_lock.
QMutex c_lock;
std::unique_ptr<EditorControler> c_ctrlThis;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}
} // namespace

EditorControler& EditorControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_ctrlThis)
        c_ctrlThis.reset(new EditorControler());
    return *c_ctrlThis;
}

// Destroys the controller, so references obtained earlier from getInstance() dangle. The next
// getInstance() starts a fresh one with method 0, printer 0, no bound stores and an empty editing
// set.
void EditorControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_ctrlThis.reset();
}

// ----- binding and opening -----

void EditorControler::setMethod(qint32 method)
{
    i_idxMethod = method;
}

// Reads i_idxMethod for the condition store and again in _bindStores(), so the method must be set
// beforehand; changing it later does not rebind anything until this runs again.
void EditorControler::setPrinterNo(int printerNo)
{
    i_nmPrn = printerNo;
    AbModelControler* models = Controlers::getModelControler();
    // Without a model controller both the printer and its model property become null, and
    // _bindStores() then treats the model-dependent stores as not applicable.
    i_envPrn = models ? models->getPrinter(printerNo) : nullptr;
    i_propModel = models ? models->getModelProperty(printerNo) : nullptr;
    i_ctlrPrnStat = PrnStatControlers::getInstance().getControler(printerNo);
    i_ctlrPrnCmd = PrnCmdControlers::getInstance().getControler(printerNo);
    i_ctlrPort = PortControlers::getInstance().getControler(printerNo);
    // Cleared first so that a failed lookup cannot leave the previous printer's condition store
    // bound. No store at all is accepted and stays null; a store of a type that is not editable is
    // reported through the exception below and also ends as null.
    i_ctlrCnd = nullptr;
    try {
        AbConditionControler* conditions = ClassUtil::getConditionControlerInstance(printerNo, i_idxMethod);
        i_ctlrCnd = dynamic_cast<AbEditableConditionControler*>(conditions);
        if (conditions && !i_ctlrCnd)
            throw std::logic_error("the condition store of an editor's method must be editable");
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    // Stands outside the try block, so the remaining stores are bound even when the condition
    // store could not be.
    _bindStores();
}

// Chooses the stores from the method and from what the model can do. A null model fails each
// capability test, which gives null for the area, device-adjust, replacement and cut stores, while
// the profile and colour-adjust stores depend on the method alone.
void EditorControler::_bindStores()
{
    const AbPropModel* model = i_propModel.get();
    const int n = i_nmPrn;
    i_ctlrArea = model && model->isFlat() ? PrintAreaControlers::getInstance().getControler(n) : nullptr;
    // Each of the two branches fills one pair of profile and colour-adjust stores and clears the
    // other. Going from IDX_COLOR to IDX_RIP_SEP, for instance, sets the Sp pair and nulls the Cl
    // pair, so a caller can tell from a null which pair is in use.
    if (i_idxMethod == MethodLiteral::IDX_COLOR) {
        i_ctlrClProf = ClassUtil::getDeviceProfileControlerInstance(n, i_idxMethod);
        i_ctlrClAdj = ClColorAdjustControlers::getInstance().getControler(n);
        i_ctlrSpProf = nullptr;
        i_ctlrSpAdj = nullptr;
    } else if (i_idxMethod == MethodLiteral::IDX_APP_SEP || i_idxMethod == MethodLiteral::IDX_RIP_SEP) {
        i_ctlrSpProf = ClassUtil::getDeviceProfileControlerInstance(n, i_idxMethod);
        i_ctlrSpAdj = SpColorAdjustControlers::getInstance().getControler(n);
        i_ctlrClProf = nullptr;
        i_ctlrClAdj = nullptr;
    }
    // A printer-data editor keeps the profile and colour-adjust stores of the last binding.
    i_ctlrDevAdj = model && model->isDeviceAdjustable() ? DeviceAdjustControlers::getInstance().getControler(n) : nullptr;
    const bool replaceable = model && model->isColorReplaceable();
    i_ctlrColRep = replaceable ? ColorReplaceControlers::getInstance().getControler(n) : nullptr;
    i_ctlrSpColRep = replaceable ? SpecialColorAdjustControlers::getInstance().getControler(n) : nullptr;
    // Cutting needs both capabilities: a model with F_CUTTING on that is not colour replaceable
    // still gets null here.
    i_ctlrCut = replaceable && model->getBoolean(L(AbPropModel::F_CUTTING)) ? CutControlers::getInstance().getControler(n)
                                                                             : nullptr;
}

void EditorControler::createJobEditor(const QString& layoutSubDir)
{
    _openEditor(layoutSubDir, std::nullopt);
}

// An empty list is not the same as no list: it still selects the factory that takes further jobs,
// because _openEditor() tests whether the optional is set, not whether it has entries.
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
        // Assigned before the null test, so when the factory returns no window the pointer is null
        // and the forwarding calls fall back to their answers without an editor.
        i_edtrJob = editor;
        if (!editor)
            cmn::ExceptionUtil::abnormalReturn(
                QStringLiteral("no job editor for printer %1, method %2").arg(i_nmPrn).arg(i_idxMethod));
        // Has to follow the assignment of i_edtrJob, since the width message and the guidance
        // widget are both taken from the open editor.
        showMediaStatus();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    MemStatControler::getInstance().invokeGc();
}

void EditorControler::showMediaStatus() const
{
    try {
        // Leaving here also skips the media-status event at the end, not just the message.
        if (!i_propModel || i_propModel->isFlat() || !i_ctlrPrnStat)
            return;
        const AbPropPrnSetup* setup = i_ctlrPrnStat->getSetupProperty();
        double width = 0.0;
        QString label;
        // Without a setup property the other branch runs and gives a width of 0, so no message
        // appears but the event is still fired. The automatic branch likewise falls back to 0 when
        // the printer delivers no status.
        if (setup && setup->getBoolean(L(AbPropPrnSetup::AUTO_MEDIA_WIDTH))) {
            const AbPrnStat* status = i_ctlrPrnStat->getRefreshStatus(getGuidance());
            width = status ? double(status->getScan()) : 0.0;
            label = LiteralLocalizer::getInstance().getString(L(LTR_DETECT));
        } else {
            width = setup ? setup->getDouble(L(AbPropPrnSetup::USER_MEDIA_WIDTH)) : 0.0;
            label = LiteralLocalizer::getInstance().getString(L(LTR_SPECIFY));
        }
        if (width > 0.0)
            showQuietInfo(MsgLocalizer::getInstance().getFormatString(L(MSG_MEDIA_WIDTH),
                                                                      QVariant(UnitUtil::getLengthString(width)),
                                                                      QVariant(label)));
        i_ctlrPrnStat->fireMediaStatusChanged();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void EditorControler::notifyEditorClosed(bool)
{
    // Cleared before the condition window is closed, so a call that comes back here during the
    // closing finds no editor instead of one that is going away.
    i_edtrJob = nullptr;
    try {
        auto* conditions =
            dynamic_cast<AbEditableConditionControler*>(ClassUtil::getConditionControlerInstance(i_nmPrn, i_idxMethod));
        if (conditions && conditions->isConditionWindowAlive()) {
            // The window is fetched before the store is told that it has closed, so the dispose
            // call does not depend on what the store returns after that notification.
            IfConditionWindow* window = conditions->getConditionWindow();
            conditions->notifyConditionWindowClosed();
            window->dispose();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// ----- the editing set -----

void EditorControler::addEditingJob(const QString& subDir)
{
    try {
        {
            // The inner block releases the lock before the status change. QMutex is not recursive
            // by default, so a call back into isEditingJob() from the store or the job list would
            // otherwise deadlock; with this order it already finds the job in the set.
            QMutexLocker guard(&i_lock);
            i_sEditJobDir_s.insert(subDir);
        }
        _setJobStatus(subDir, JobStatLiteral::IDX_JOB_EDIT);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void EditorControler::removeEditingJob(const QString& subDir)
{
    try {
        // The status goes back to standby first, in its own try block, so the name is removed from
        // the set even when the store fails. An unknown name is simply not erased.
        _setJobStatus(subDir, JobStatLiteral::IDX_JOB_STANDBY);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    QMutexLocker guard(&i_lock);
    i_sEditJobDir_s.erase(subDir);
}

bool EditorControler::isEditingJob(const QString& subDir) const
{
    QMutexLocker guard(&i_lock);
    return i_sEditJobDir_s.count(subDir) > 0;
}

qint32 EditorControler::getEditingJobCount() const
{
    QMutexLocker guard(&i_lock);
    return static_cast<qint32>(i_sEditJobDir_s.size());
}

std::optional<QString> EditorControler::getTopEditingJobDir() const
{
    QMutexLocker guard(&i_lock);
    if (i_sEditJobDir_s.empty())
        return std::nullopt;
    // The set orders names as text, not as numbers: of "9" and "10" the answer is "10". The name
    // is copied out while the lock is held, so later changes to the set do not affect it.
    return *i_sEditJobDir_s.cbegin();
}

// Stores the status first and updates the display second. Without a job list, or when the store no
// longer finds the job, only the display step is left out. Exceptions pass to the callers, which
// handle them.
void EditorControler::_setJobStatus(const QString& subDir, qint32 state)
{
    AbDirControler* store = ClassUtil::getDirControlerInstance(i_idxMethod);
    if (!store)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job store for method %1").arg(i_idxMethod));
    store->setJobStatus(subDir, state);
    const std::shared_ptr<IfJobTabler> tabler = AbDirControler::getJobTabler();
    const std::shared_ptr<JobDir> job = tabler ? store->getJobDir(subDir) : nullptr;
    if (job)
        tabler->changeJobStatus(*job);
}

// ----- forwarded to the open editor -----

template <class F>
void EditorControler::_forward(F f) const
{
    try {
        // Runs the callable before returning and keeps nothing of it, which is why callers may
        // capture their arguments by reference.
        if (AbJobEditor* editor = i_edtrJob)
            f(*editor);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

template <class R, class F>
R EditorControler::_answer(F f) const
{
    // Value-initialised, so a missing editor or an exception inside the call yields null for
    // pointers and an empty list for lists. Callers cannot tell these cases from an editor that
    // really answered so.
    R answer{};
    _forward([&](AbJobEditor& editor) { answer = f(editor); });
    return answer;
}

std::shared_ptr<XmlLayout> EditorControler::getEditingLayoutParam() const
{
    return _answer<std::shared_ptr<XmlLayout>>([](AbJobEditor& e) { return e.getEditingLayoutParam(); });
}

std::shared_ptr<XmlPrint> EditorControler::getEditingPrintParam() const
{
    return _answer<std::shared_ptr<XmlPrint>>([](AbJobEditor& e) { return e.getEditingPrintParam(); });
}

std::shared_ptr<AbXmlArea> EditorControler::getEditingAreaParam() const
{
    return _answer<std::shared_ptr<AbXmlArea>>([](AbJobEditor& e) { return e.getEditingAreaParam(); });
}

QList<std::shared_ptr<XmlEdit>> EditorControler::getEditingAllEditParams() const
{
    return _answer<QList<std::shared_ptr<XmlEdit>>>([](AbJobEditor& e) { return e.getEditingAllEditParams(); });
}

QList<std::shared_ptr<XmlEdit>> EditorControler::getEditingImageSelectedEditParams() const
{
    return _answer<QList<std::shared_ptr<XmlEdit>>>(
        [](AbJobEditor& e) { return e.getEditingImageSelectedEditParams(); });
}

QList<std::shared_ptr<XmlEdit>> EditorControler::getEditingColorSelectedEditParams() const
{
    return _answer<QList<std::shared_ptr<XmlEdit>>>(
        [](AbJobEditor& e) { return e.getEditingColorSelectedEditParams(); });
}

QList<std::shared_ptr<XmlEdit>> EditorControler::getEditingCutControlSelectedEditParams() const
{
    return _answer<QList<std::shared_ptr<XmlEdit>>>(
        [](AbJobEditor& e) { return e.getEditingCutControlSelectedEditParams(); });
}

std::shared_ptr<XmlEdit> EditorControler::getTopEditingJobEditParam() const
{
    // Goes through the list getter, so no open editor and an editor without jobs both end in null.
    const QList<std::shared_ptr<XmlEdit>> edits = getEditingAllEditParams();
    return edits.isEmpty() ? nullptr : edits.first();
}

QWidget* EditorControler::getGuidance() const
{
    return _answer<QWidget*>([](AbJobEditor& e) { return e.getGuidance(); });
}

// This and the other message calls test the pointer themselves, because _forward() would silently
// drop the text when no editor is open, whereas a message must then go to MsgIssue.
void EditorControler::showError(const QString& text) const
{
    if (i_edtrJob)
        i_edtrJob->showError(text);
    else
        MsgIssue::error(text);
}

void EditorControler::showWarning(const QString& text) const
{
    if (i_edtrJob)
        i_edtrJob->showWarning(text);
    else
        MsgIssue::warning(text);
}

void EditorControler::showInfo(const QString& text) const
{
    if (i_edtrJob)
        i_edtrJob->showInfo(text);
    else
        MsgIssue::info(text);
}

void EditorControler::showQuietInfo(const QString& text) const
{
    if (i_edtrJob)
        i_edtrJob->showQuietInfo(text);
    else
        MsgIssue::quietInfo(text);
}

void EditorControler::showAdvice(const QString& text) const
{
    if (i_edtrJob)
        i_edtrJob->showAdvice(text);
    else
        MsgIssue::advice(text);
}

void EditorControler::startProgress() const
{
    _forward([](AbJobEditor& e) { e.startProgress(); });
}

void EditorControler::stopProgress() const
{
    _forward([](AbJobEditor& e) { e.stopProgress(); });
}

void EditorControler::setEditorEnabled(bool enabled) const
{
    _forward([enabled](AbJobEditor& e) { e.setWindowEnabled(enabled); });
}

void EditorControler::refreshParamRelatedColleague(const AbXmlProperty& doc) const
{
    _forward([&doc](AbJobEditor& e) { e.refreshParamRelatedColleague(doc); });
}

void EditorControler::reportProfileChanged() const
{
    _forward([](AbJobEditor& e) { e.reportProfileChanged(); });
}

void EditorControler::rearrangeJobs() const
{
    _forward([](AbJobEditor& e) { e.rearrangeJobs(); });
}

void EditorControler::changeCurrentColleague(const QString& title) const
{
    _forward([&title](AbJobEditor& e) { e.changeCurrentColleague(title); });
}

} // namespace rip
