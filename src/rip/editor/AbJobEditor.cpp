/*
 * Carries one job editor window from opening to deletion. The constructor clones the layout's
 * documents and takes its jobs; _buildFrame makes the tabs, runs the checks and then hands the
 * tabs those shared documents and the job list. Later changes arrive through the report and
 * refresh methods, which set the tabs' targets anew or redisplay the selected tab. Closing runs
 * from windowClosing through procJobEditorClose, which gives the jobs back to the controller, to
 * _dispose, which puts deletion off while a parameter update is running.
 */
#include "rip/editor/AbJobEditor.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/GuiThread.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/AbArrangementCheck.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/EditorGeneralPanel.h"
#include "rip/editor/EditorGuidancePanel.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/EditorWindowAdapter.h"
#include "rip/editor/IfColorEditTab.h"
#include "rip/editor/IfConditionsTab.h"
#include "rip/editor/IfCutControlTab.h"
#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfImageEditTab.h"
#include "rip/editor/IfJobEditorColleague.h"
#include "rip/editor/IfPrintAreaTab.h"
#include "rip/editor/IfPrintMarginRelatedColleague.h"
#include "rip/editor/IfPropertyManagedColleague.h"
#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/IfTileEditTab.h"
#include "rip/editor/image/ImageEditPrnStatListener.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/instance/TitleUtil.h"
#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/ui/ShellLayout.h"
#include "rip/model/AbModelControler.h"
#include "rip/notification/MsgIssue.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlSpool.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/stat/AppStat.h"
#include "rip/stat/MemStatControler.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QSplitter>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Null stays null, and a clone of an unexpected type also becomes null, so callers need to test
// only the result.
template <class T>
std::shared_ptr<T> cloneOf(const std::shared_ptr<T>& doc)
{
    return doc ? std::dynamic_pointer_cast<T>(doc->clone()) : nullptr;
}

// For use inside a catch block, as it passes on the exception being handled there.
void handle()
{
    SimpleExceptionHandler::getInstance().handleCurrentException();
}

// Runs the step; a failure goes to the program-wide handler and the caller goes on.
template <class F>
void guarded(F step)
{
    try {
        step();
    } catch (...) {
        handle();
    }
}

// Null jobs are skipped, so a list holding one null job gives an empty result. A job without an
// edit document still adds a null entry.
QList<std::shared_ptr<XmlEdit>> editsOf(const EditJobLister::Jobs& jobs)
{
    QList<std::shared_ptr<XmlEdit>> edits;
    for (const EditJobLister::Job& job : jobs)
        if (job)
            edits.append(job->getEditParam());
    return edits;
}

} // namespace

// A failure while reading is handled here instead of leaving the constructor; i_bRefused then
// marks the editor as not built.
AbJobEditor::AbJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs)
{
    try {
        _initJobEditor();
        new EditorWindowAdapter(this);
        _getDirs(layoutSubDir, jobSubDirs);
        // Kept for _buildFrame, which has these jobs placed once the layout tab exists.
        i_sAddJobDir_a = jobSubDirs;
    } catch (...) {
        handle();
        // Not built: the jobs taken so far are no longer being edited.
        i_bRefused = true;
        EditorControler& controler = EditorControler::getInstance();
        // Each job is given back under its own guard, so one failure does not leave the others
        // marked as being edited.
        for (const QString& subDir : getJobDirs())
            guarded([&controler, &subDir] { controler.removeEditingJob(subDir); });
    }
}

AbJobEditor::AbJobEditor() = default;

AbJobEditor::AbJobEditor(const QString& layoutSubDir) : AbJobEditor(layoutSubDir, QStringList())
{
}

AbJobEditor::~AbJobEditor()
{
    // A running update has to end before the jobs are cleaned up below.
    waitUpdateParam();
    // A window deleted without closing (the program ends) is not left behind at the controller.
    EditorControler& controler = EditorControler::getInstance();
    // Cleared only while it points here, so another editor registered in the meantime stays.
    if (controler.i_edtrJob == this)
        controler.i_edtrJob = nullptr;
    if (i_lsnrImgEdtPrnStat)
        guarded([this] { _removePrnStatListeners(); });
    for (const EditJobLister::Job& job : i_lstrEditJob.getAllJobs())
        job->cleanup();
}

void AbJobEditor::_initJobEditor()
{
    i_bOk = false;
    i_lsnrImgEdtPrnStat = std::make_unique<ImageEditPrnStatListener>();
    i_dRoundMargin = AbArrangementCheck::getUnitRoundMargin();
    // The cast gives null when the method's folder controller is not an editable one; _getDirs
    // turns that into an error.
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
    // The editor works on clones, so its changes do not reach the documents held by the layout
    // folder.
    i_prmPrint = cloneOf(layout->getPrintParam());
    i_prmArea = cloneOf(layout->getAreaParam());
    i_prmLayout = cloneOf(layout->getLayoutParam());
    // The area document may be missing; without the print and layout documents no job record could
    // be built.
    if (!i_prmPrint || !i_prmLayout)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the documents of layout %1 cannot be read").arg(layoutSubDir));
    // Both sides print on roll media only: a duplex value a flatbed layout brings along (from a
    // roll printer's layout) is dropped, so that no size or place is worked out for it.
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    // A missing area document counts as flat too, because the cast of null gives null.
    const bool flat = (model && model->isFlat()) || !dynamic_cast<const XmlAreaV*>(i_prmArea.get());
    if (flat && i_prmLayout->getDuplexPrint().value_or(0) != 0)
        i_prmLayout->setDuplexPrint(0);
    QStringList layoutJobs;
    QListIterator<PositionJob> it = i_prmLayout->queryJobIterator();
    while (it.hasNext())
        layoutJobs.append(it.next().getSubDir());
    // All jobs are tried before the first is taken, so an unreadable one stops the build with none
    // of them registered as being edited.
    _refuseUnreadable(layoutJobs);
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
    // Both reads come before the registration: if one of them throws, the job has not been marked
    // as being edited.
    job->getEditParam();
    if (job->isExistRipInfo())
        job->getRipInfo();
    EditorControler::getInstance().addEditingJob(subDir);
    return job;
}

void AbJobEditor::_refuseUnreadable(const QStringList& jobSubDirs)
{
    for (const QString& subDir : jobSubDirs) {
        const std::shared_ptr<JobDir> job = i_ctlrDir->getJobDir(subDir);
        if (!job)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job %1").arg(subDir));
        // The spool document is tested first, so when both are unreadable the message names that
        // one.
        const char* file = !job->getSpoolInfo() ? XmlSpool::MY_FILE_NAME
                           : !job->getEditParam() ? XmlEdit::MY_FILE_NAME
                                                  : nullptr;
        if (!file)
            continue;
        // A job without an input file name is shown by its folder name.
        QString name = job->getInputFileName();
        if (name.isEmpty())
            name = subDir;
        // The job and its file, and on the next line what was wrong in the file.
        const QString path = job->getDir() + QLatin1Char('/') + QLatin1String(file);
        const QString why = AccessXml::getReadFailure(path);
        const QString refused = MsgLocalizer::getInstance().getFormatString(L(MSG_JOB_NOT_READ), name, path);
        const QString text = why.isNull() ? refused : MsgIssue::concat(refused, why);
        // Until the frame is built the editor has no guidance pane of its own, so the main window
        // shows the message.
        if (i_bFrame)
            showWarning(text);
        else
            MsgIssue::warning(MainWindow::getMessageTarget(), text);
        // The first unreadable job ends the call; those after it are not looked at.
        cmn::ExceptionUtil::abnormalReturn(text);
    }
}

void AbJobEditor::_addJobDir(const QStringList& jobSubDirs)
{
    // Tests the whole list first: with three new jobs and a bad third one, none of the three is
    // added.
    _refuseUnreadable(jobSubDirs);
    for (const QString& subDir : jobSubDirs) {
        const std::shared_ptr<JobDir> job = _getJobDir(subDir);
        // The layout must name the job before the record is made, because the record is built from
        // that document.
        i_prmLayout->addJob(subDir);
        auto record = std::make_shared<EditJobStructure>(*i_prmPrint, *i_prmLayout, job);
        _checkSpecialColorsetParam(*record);
        i_lstrEditJob.addJob(record);
    }
}

void AbJobEditor::addJobDir(const QStringList& jobSubDirs)
{
    try {
        if (AppStat::getInstance().isOutOfMemory())
            forceWindowClose();
        if (jobSubDirs.isEmpty())
            return;
        _addJobDir(jobSubDirs);
        // Before the frame exists there are no tabs to tell; _setTarget hands them the complete
        // list during _buildFrame.
        if (i_bFrame)
            _notifyAddJob(jobSubDirs);
    } catch (...) {
        handle();
    }
}

// ------------------------------------------------------------------ building

void AbJobEditor::_buildFrame()
{
    try {
        // The mode comes first: _createTab passes it to each tab, and _setTarget and
        // _setPrnStatListeners choose between the tile and the layout tab by it.
        _setEditMode();
        AbMappableFrame::_buildFrame();
        // From here on refusals appear in the editor itself, and _onGuiThread no longer drops its
        // steps.
        i_bFrame = true;
        _placeDivider();
        _setTitle();
        _setPrnStatListeners();
        _clearGuidance();
        // The profiles and named sets are dealt with before the tabs get the documents, so the
        // tabs start from whatever these steps changed.
        _checkProfileInstalled();
        _checkPropExist(true);
        _setTarget();
        // Same order as in _notifyAddJob: the tab receives its jobs first and then places the
        // added ones.
        _arrangementAddJob(i_sAddJobDir_a);
        // The tabs received the listener further up; it is registered for printer states only now
        // that they have their targets.
        _addPrnStatListeners();
        _disp();
        MemStatControler::getInstance().refreshStatus();
        _notices();
    } catch (...) {
        handle();
    }
}

void AbJobEditor::_createComponents()
{
    i_lblLogo = LabelFactory::getInstance().create(L(LBL_LOGO));
    const QImage logo = ResourceLoader::getInstance().getLogoImage(AppStat::getInstance().getVendor());
    if (!logo.isNull())
        i_lblLogo->setPixmap(QPixmap::fromImage(logo));
    // Components entered here are found again by the margin, special-colour and property calls,
    // which walk this map by name. One left out gets none of them.
    i_mprCmp.addComponent(i_lblLogo);
    i_tabEdit = TabbedPaneFactory::getInstance().create(L(TAB_EDIT), this);
    i_mprCmp.addComponent(i_tabEdit);
    i_pnlGuidance = new EditorGuidancePanel();
    i_mprCmp.addComponent(i_pnlGuidance);
    i_pnlEditorGnrl = new EditorGeneralPanel(this);
    i_mprCmp.addComponent(i_pnlEditorGnrl);
    auto* lower = new QWidget();
    auto* grid = new QGridLayout(lower);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    ShellLayout::addCell(grid, i_pnlGuidance, 0, 0, QMargins(0, 0, 0, 0), Qt::AlignLeft, ShellLayout::BOTH);
    ShellLayout::addCell(grid, i_pnlEditorGnrl, 1, 0, QMargins(0, 0, 0, 0), Qt::AlignLeft, ShellLayout::HORIZONTAL);
    ShellLayout::addCell(grid, i_lblLogo, 0, 1, QMargins(5, 0, 0, 0), Qt::AlignRight, ShellLayout::NONE);
    // The guidance cell takes all spare room, so the general panel keeps its height and the logo
    // its width.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    i_splEdit = SplitPaneFactory::getInstance().create(L(SPL_EDIT), this, Qt::Vertical, i_tabEdit, lower);
    i_mprCmp.addComponent(i_splEdit);
    i_prbProc = ProgressBarFactory::getInstance().create(L(PRB_PROC));
    i_mprCmp.addComponent(i_prbProc);
}

void AbJobEditor::_layoutComponents()
{
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    ShellLayout::addCell(grid, i_splEdit, 0, 0, QMargins(1, 1, 1, 1), Qt::AlignCenter, ShellLayout::BOTH);
    grid->setRowStretch(0, 1);
    ShellLayout::addCell(grid, i_prbProc, 1, 0, QMargins(), Qt::AlignCenter, ShellLayout::HORIZONTAL);
    // Extra window height goes to the tabs; the lower part keeps its own.
    i_splEdit->setStretchFactor(0, 1);
    i_splEdit->setStretchFactor(1, 0);
    setCentralWidget(content);
}

void AbJobEditor::_loadProperty()
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    move(settings.getInteger(L(KEY_X)), settings.getInteger(L(KEY_Y)));
    const int height = settings.getInteger(L(KEY_HEIGHT));
    resize(settings.getInteger(L(KEY_WIDTH)), height);
    const int split = settings.getInteger(L(KEY_SPLIT));
    // The lower part gets at least 1. Height 800 with split 500 gives {500, 300}; height 400 with
    // split 500 gives max(400, 501) - 500 = 1.
    if (i_splEdit != nullptr && split > 0)
        i_splEdit->setSizes({split, qMax(1, qMax(height, split + 1) - split)});
    AbMappableFrame::_loadProperty();
}

void AbJobEditor::_placeDivider()
{
    // Once the frame is laid out: the divider at its stored place, the rest below it.
    const int split = PropEditorWindow::getInstance().getInteger(L(KEY_SPLIT));
    if (i_splEdit == nullptr || split <= 0)
        return;
    // Pending layouts are carried out from the outside in, because the splitter's sizes are final
    // only after that.
    if (layout() != nullptr)
        layout()->activate();
    if (centralWidget() != nullptr && centralWidget()->layout() != nullptr)
        centralWidget()->layout()->activate();
    int total = 0;
    for (int size : i_splEdit->sizes())
        total += size;
    // The total is the splitter's own, not the window height: a total of 700 with a stored 500
    // leaves 200 for the lower part, and a stored place beyond the total still asks for 1.
    i_splEdit->setSizes({split, qMax(1, total - split)});
}

void AbJobEditor::_addListeners()
{
    AbMappableFrame::_addListeners();
}

void AbJobEditor::_setTitle()
{
    const EditorControler& controler = EditorControler::getInstance();
    if (AbModelControler* models = Controlers::getModelControler()) {
        const QImage icon = models->getModelIconImage(controler.getPrinterNo());
        if (!icon.isNull())
            setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
    // An unset group kind counts as 0 and so leads to the title made from printer and method.
    const bool layered = i_prmLayout && i_prmLayout->getGroupKind().value_or(0) == 2;
    setWindowTitle(layered ? TitleUtil::getLayeredEditorWindowTitle(controler.getPrinterNo())
                           : TitleUtil::getEditorWindowTitle(controler.getPrinterNo(), controler.getMethod()));
}

bool AbJobEditor::updateProperty()
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    settings.set(L(KEY_X), static_cast<qint32>(pos().x()));
    settings.set(L(KEY_Y), static_cast<qint32>(pos().y()));
    settings.set(L(KEY_WIDTH), static_cast<qint32>(width()));
    settings.set(L(KEY_HEIGHT), static_cast<qint32>(height()));
    // Only the upper size is stored; _placeDivider works out the lower one from the total.
    if (i_splEdit != nullptr && !i_splEdit->sizes().isEmpty())
        settings.set(L(KEY_SPLIT), static_cast<qint32>(i_splEdit->sizes().constFirst()));
    AbMappableFrame::updateProperty();
    return settings.saveProperty();
}

// ------------------------------------------------------------------ tabs and colleagues

QWidget* AbJobEditor::_createTab(const QString& className, const char* name, bool profile)
{
    QWidget* tab = EditorTabs::create(className, this, L(name), i_tabEdit, i_iEditMode);
    // A tab that could not be made is not registered anywhere, and the caller gets null.
    if (tab == nullptr)
        return nullptr;
    i_mprCmp.addComponent(tab);
    if (auto* colleague = dynamic_cast<IfJobEditorColleague*>(tab))
        _addJobEditorColleague(colleague);
    // Implementing the interface is not enough: a tab hears of profile changes only if its creator
    // asked for it.
    if (profile)
        if (auto* colleague = dynamic_cast<IfDeviceProfileRelatedColleague*>(tab))
            _addDeviceProfileRelatedColleague(colleague);
    return tab;
}

// Takes back what _createTab did. Each list that holds the bare pointer must let go of it before
// the widget is deleted, or a later notice would reach a dead tab.
void AbJobEditor::_dropTab(QWidget* tab)
{
    if (tab == nullptr)
        return;
    if (i_tabEdit != nullptr) {
        const int index = i_tabEdit->indexOf(tab);
        if (index >= 0)
            i_tabEdit->removeTab(index);
    }
    i_mprCmp.removeComponent(tab);
    if (auto* colleague = dynamic_cast<IfJobEditorColleague*>(tab))
        _removeJobEditorColleague(colleague);
    if (auto* colleague = dynamic_cast<IfDeviceProfileRelatedColleague*>(tab))
        _removeDeviceProfileRelatedColleague(colleague);
    if (i_lsnrImgEdtPrnStat)
        i_lsnrImgEdtPrnStat->removePrnStatRelatedObject(tab);
    tab->hide();
    // Taking a page off a tab widget does not delete it, so it is detached and deleted here. The
    // delay lets the tab outlive an event of its own that may have led to this call.
    tab->setParent(nullptr);
    tab->deleteLater();
}

void AbJobEditor::_addJobEditorColleague(IfJobEditorColleague* colleague)
{
    // The test and the append share one lock, so two callers cannot both add the same colleague,
    // which would then be notified twice.
    QMutexLocker guard(&i_lockColl);
    if (colleague != nullptr && !i_collJobEditor_l.contains(colleague))
        i_collJobEditor_l.append(colleague);
}

void AbJobEditor::_removeJobEditorColleague(IfJobEditorColleague* colleague)
{
    QMutexLocker guard(&i_lockColl);
    i_collJobEditor_l.removeAll(colleague);
}

void AbJobEditor::_addDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague)
{
    QMutexLocker guard(&i_lockColl);
    if (colleague != nullptr && !i_collProfRel_l.contains(colleague))
        i_collProfRel_l.append(colleague);
}

void AbJobEditor::_removeDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague)
{
    QMutexLocker guard(&i_lockColl);
    i_collProfRel_l.removeAll(colleague);
}

// Editor kinds differ in their tabs: a tab that was not made is a null pointer, the cast keeps it
// null and the step is skipped.
void AbJobEditor::_setTarget()
{
    const EditJobLister::Jobs jobs = i_lstrEditJob.getJobs();
    // Tile mode edits a single job, the first of the list, or null when the list is empty; the
    // layout tab takes the whole list.
    if (i_iEditMode == JOB_EDIT_MODE_TILE) {
        if (auto* tab = dynamic_cast<IfTileEditTab*>(i_pnlTileEdit.data()))
            tab->forceSetTarget(i_prmArea, i_prmLayout, i_prmPrint, jobs.isEmpty() ? nullptr : jobs.first());
    } else if (auto* tab = dynamic_cast<IfImageEditTab*>(i_pnlImageEdit.data())) {
        tab->forceSetTarget(i_prmArea, i_prmLayout, i_prmPrint, jobs);
    }
    if (auto* tab = dynamic_cast<IfColorEditTab*>(i_pnlColorEdit.data()))
        tab->forceSetTarget(jobs, i_prmPrint);
    if (auto* tab = dynamic_cast<IfConditionsTab*>(i_pnlConditions.data()))
        tab->forceSetTarget(i_prmPrint);
    // An area document of another kind reaches the tab as null.
    if (auto* tab = dynamic_cast<IfPrintAreaTab*>(i_pnlPrintArea.data()))
        tab->forceSetTarget(std::dynamic_pointer_cast<XmlAreaF>(i_prmArea));
    if (auto* tab = dynamic_cast<IfCutControlTab*>(i_pnlCutControl.data()))
        tab->forceSetTarget(jobs, i_prmPrint);
}

void AbJobEditor::_arrangementAddJob(const QStringList& jobSubDirs)
{
    if (auto* tab = dynamic_cast<IfImageEditTab*>(i_pnlImageEdit.data()))
        tab->forceArrangementAddJob(jobSubDirs);
}

// Hidden tabs get the new list as well, but _disp with a tab redraws it only if it is the selected
// one.
void AbJobEditor::_notifyAddJob(const QStringList& jobSubDirs)
{
    _notices();
    showInfo(MsgLocalizer::getInstance().getString(L(MSG_ADD_JOB)));
    const EditJobLister::Jobs jobs = i_lstrEditJob.getJobs();
    if (auto* tab = dynamic_cast<IfImageEditTab*>(i_pnlImageEdit.data())) {
        tab->forceSetTarget(i_prmArea, i_prmLayout, i_prmPrint, jobs);
        _arrangementAddJob(jobSubDirs);
        _disp(i_pnlImageEdit);
    }
    if (auto* tab = dynamic_cast<IfColorEditTab*>(i_pnlColorEdit.data())) {
        tab->forceSetTarget(jobs, i_prmPrint);
        _disp(i_pnlColorEdit);
    }
    if (auto* tab = dynamic_cast<IfCutControlTab*>(i_pnlCutControl.data())) {
        tab->forceSetTarget(jobs, i_prmPrint);
        _disp(i_pnlCutControl);
    }
}

void AbJobEditor::_setPrnStatListeners()
{
    if (!i_lsnrImgEdtPrnStat)
        return;
    if (i_iEditMode == JOB_EDIT_MODE_TILE) {
        if (auto* tab = dynamic_cast<IfTileEditTab*>(i_pnlTileEdit.data()))
            tab->forceSetPrnStatListener(i_lsnrImgEdtPrnStat.get());
    } else if (auto* tab = dynamic_cast<IfImageEditTab*>(i_pnlImageEdit.data())) {
        tab->forceSetPrnStatListener(i_lsnrImgEdtPrnStat.get());
    }
}

void AbJobEditor::_addPrnStatListeners()
{
    AbPrnStatControler* status = EditorControler::getInstance().getPrnStatControler();
    if (status == nullptr || !i_lsnrImgEdtPrnStat)
        return;
    // Removing first keeps a repeated call from registering the listener twice.
    status->removePrnStatListener(i_lsnrImgEdtPrnStat.get());
    status->addPrnStatListener(i_lsnrImgEdtPrnStat.get());
}

void AbJobEditor::_removePrnStatListeners()
{
    AbPrnStatControler* status = EditorControler::getInstance().getPrnStatControler();
    if (status != nullptr && i_lsnrImgEdtPrnStat)
        status->removePrnStatListener(i_lsnrImgEdtPrnStat.get());
}

bool AbJobEditor::_isSelected(const QWidget* tab) const
{
    return tab != nullptr && i_tabEdit != nullptr && i_tabEdit->currentWidget() == tab;
}

void AbJobEditor::_disp()
{
    _disp(nullptr);
}

// Null stands for whichever tab is selected. A named tab that is not on top is left alone, since
// update() redisplays it when it is chosen.
void AbJobEditor::_disp(QWidget* component)
{
    if (i_tabEdit == nullptr)
        return;
    QWidget* selected = i_tabEdit->currentWidget();
    auto* colleague = dynamic_cast<IfJobEditorColleague*>(selected);
    if (colleague != nullptr && (component == nullptr || component == selected))
        colleague->forceDisp();
}

void AbJobEditor::update(QObject* source, const cmn::ComponentEvent&)
{
    try {
        if (AppStat::getInstance().isOutOfMemory()) {
            forceWindowClose();
            return;
        }
        // Events of other sources are ignored; one from the tab pane brings the tab now selected
        // up to date.
        if (source != nullptr && source == i_tabEdit)
            _disp();
    } catch (...) {
        handle();
    }
}

QList<std::shared_ptr<XmlEdit>> AbJobEditor::getEditingAllEditParams() const
{
    return editsOf(i_lstrEditJob.getJobs());
}

QList<std::shared_ptr<XmlEdit>> AbJobEditor::getEditingImageSelectedEditParams() const
{
    if (i_iEditMode == JOB_EDIT_MODE_TILE) {
        if (auto* tab = dynamic_cast<IfTileEditTab*>(i_pnlTileEdit.data()))
            return editsOf(tab->forceGetEditingJobs());
        return {};
    }
    // Compares by value, so this relies on the order of the mode constants from JOBS to PAGE.
    if (i_iEditMode >= JOB_EDIT_MODE_JOBS && i_iEditMode <= JOB_EDIT_MODE_PAGE)
        return editsOf(forceGetEditingJobs());
    return {};
}

QList<std::shared_ptr<XmlEdit>> AbJobEditor::getEditingColorSelectedEditParams() const
{
    if (auto* tab = dynamic_cast<IfColorEditTab*>(i_pnlColorEdit.data()))
        return editsOf({tab->forceGetEditingJob()});
    return {};
}

QList<std::shared_ptr<XmlEdit>> AbJobEditor::getEditingCutControlSelectedEditParams() const
{
    if (auto* tab = dynamic_cast<IfCutControlTab*>(i_pnlCutControl.data()))
        return editsOf({tab->forceGetEditingJob()});
    return {};
}

EditJobLister::Jobs AbJobEditor::forceGetEditingJobs() const
{
    if (auto* tab = dynamic_cast<IfImageEditTab*>(i_pnlImageEdit.data()))
        return tab->forceGetEditingJobs();
    return {};
}

// Reads getAllJobs, not the getJobs list the tabs work with, because closing has to give back
// every job the editor holds.
QStringList AbJobEditor::getJobDirs() const
{
    QStringList names;
    for (const EditJobLister::Job& job : i_lstrEditJob.getAllJobs())
        names.append(job->getSubDir());
    return names;
}

void AbJobEditor::refreshParamRelatedColleague(const AbXmlProperty& doc)
{
    try {
        _notices();
        if (dynamic_cast<const XmlEdit*>(&doc) != nullptr) {
            // The document's type decides which tabs depend on it, and of those only the selected
            // one is redrawn.
            for (QWidget* tab : {i_pnlImageEdit.data(), i_pnlColorEdit.data(), i_pnlConditions.data(),
                                 i_pnlCutControl.data()})
                if (_isSelected(tab))
                    _disp(tab);
        } else if (dynamic_cast<const XmlPrint*>(&doc) != nullptr) {
            for (QWidget* tab : {i_pnlConditions.data(), i_pnlColorEdit.data()})
                if (_isSelected(tab))
                    _disp(tab);
            // The layout tab follows the print document only in editors whose
            // _isPrintLayoutRelated says so.
            if (_isPrintLayoutRelated() && _isSelected(i_pnlImageEdit))
                _disp(i_pnlImageEdit);
        } else if (dynamic_cast<const AbXmlArea*>(&doc) != nullptr) {
            // The print-area tab exists on flatbed models only.
            for (QWidget* tab : {i_pnlImageEdit.data(), i_pnlPrintArea.data()})
                if (_isSelected(tab))
                    _disp(tab);
        }
    } catch (...) {
        handle();
    }
}

void AbJobEditor::reportEditJobChanged()
{
    try {
        if (auto* tab = dynamic_cast<IfColorEditTab*>(i_pnlColorEdit.data()))
            tab->forceSetTarget(i_lstrEditJob.getJobs(), i_prmPrint);
    } catch (...) {
        handle();
    }
}

void AbJobEditor::reportJobOrderChanged()
{
    try {
        // One snapshot of the new order goes to both tabs, so they agree on the sequence before
        // the redraw.
        const EditJobLister::Jobs jobs = i_lstrEditJob.getJobs();
        if (auto* tab = dynamic_cast<IfImageEditTab*>(i_pnlImageEdit.data()))
            tab->forceSetTarget(i_prmArea, i_prmLayout, i_prmPrint, jobs);
        if (auto* tab = dynamic_cast<IfColorEditTab*>(i_pnlColorEdit.data()))
            tab->forceSetTarget(jobs, i_prmPrint);
        _disp();
    } catch (...) {
        handle();
    }
}

void AbJobEditor::_retargetAfterClearGroup()
{
    const EditJobLister::Jobs jobs = i_lstrEditJob.getJobs();
    if (auto* tab = dynamic_cast<IfImageEditTab*>(i_pnlImageEdit.data()))
        tab->forceSetTarget(i_prmArea, i_prmLayout, i_prmPrint, jobs);
    if (auto* tab = dynamic_cast<IfColorEditTab*>(i_pnlColorEdit.data()))
        tab->forceSetTarget(jobs, i_prmPrint);
    if (auto* tab = dynamic_cast<IfCutControlTab*>(i_pnlCutControl.data()))
        tab->forceSetTarget(jobs, i_prmPrint);
    // The redraw waits until all three tabs have the new list, so the selected one shows no job of
    // the old one.
    _disp();
}

void AbJobEditor::reportProfileChanged()
{
    QList<IfDeviceProfileRelatedColleague*> colleagues;
    {
        // The list is copied under the lock and called without it, so a colleague may register or
        // drop tabs in its answer without waiting on a lock held here.
        QMutexLocker guard(&i_lockColl);
        colleagues = i_collProfRel_l;
    }
    // Guarded one by one: a colleague that fails does not keep the news from the rest.
    for (IfDeviceProfileRelatedColleague* c : colleagues)
        guarded([c] { c->forceDeviceProfileChanged(); });
}

void AbJobEditor::reportPrintMarginChanged()
{
    // Goes through all registered components, not only the tabs, so a panel can take part by
    // implementing the interface.
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* c = dynamic_cast<IfPrintMarginRelatedColleague*>(i_mprCmp.getComponent(name)))
            guarded([c] { c->forcePrintMarginChanged(); });
}

void AbJobEditor::reportSpecialColorsetChanged()
{
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* c = dynamic_cast<IfSpecialColorsetRelatedColleague*>(i_mprCmp.getComponent(name)))
            guarded([c] { c->forceSpecialColorsetChanged(); });
}

void AbJobEditor::reportConditionManager()
{
    try {
        if (AbEditableConditionControler* conditions = EditorControler::getInstance().getConditionControler())
            conditions->createConditionWindow();
    } catch (...) {
        handle();
    }
}

// Not guarded, unlike _disposeProperty: the first failure ends the round and reaches the caller,
// who then knows that the update is incomplete.
void AbJobEditor::_updateProperty()
{
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* c = dynamic_cast<IfPropertyManagedColleague*>(i_mprCmp.getComponent(name)))
            c->forcePropertyUpdate();
}

void AbJobEditor::_disposeProperty()
{
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* c = dynamic_cast<IfPropertyManagedColleague*>(i_mprCmp.getComponent(name)))
            guarded([c] { c->forcePropertyDispose(); });
}

void AbJobEditor::rearrangeJobs()
{
    try {
        if (auto* tab = dynamic_cast<IfImageEditTab*>(i_pnlImageEdit.data()))
            tab->forceRearrangeJobs();
    } catch (...) {
        handle();
    }
}

// Compares the visible tab text. The first match wins, and an unknown title leaves the selection
// as it is.
void AbJobEditor::changeCurrentColleague(const QString& title)
{
    if (i_tabEdit == nullptr)
        return;
    for (int i = 0; i < i_tabEdit->count(); ++i) {
        if (i_tabEdit->tabText(i) == title) {
            i_tabEdit->setCurrentIndex(i);
            return;
        }
    }
}

// ------------------------------------------------------------------ messages and progress

cmn::GuidancePane* AbJobEditor::getGuidance() const
{
    // Null until _createComponents has made the panel; the show methods hand that null on to
    // MsgIssue.
    return i_pnlGuidance ? i_pnlGuidance->forceGetGuidance() : nullptr;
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

void AbJobEditor::_clearGuidance()
{
    if (cmn::GuidancePane* pane = getGuidance())
        pane->clear();
}

void AbJobEditor::_onGuiThread(std::function<void()> step)
{
    // Without a frame the step is dropped, not kept for later.
    if (!i_bFrame)
        return;
    // The guard is inside the step, so a failure is handled on the thread that runs it and not on
    // the caller's.
    cmn::GuiThread::invoke(this, [step = std::move(step)] { guarded(step); });
}

void AbJobEditor::startProgress()
{
    _onGuiThread([this] { _startProgress(); });
}

void AbJobEditor::stopProgress()
{
    _onGuiThread([this] { _stopProgress(); });
}

void AbJobEditor::_startProgress()
{
    // An empty range from 0 to 0 makes the bar show a busy indicator instead of a percentage.
    if (i_prbProc)
        i_prbProc->setRange(0, 0);
}

void AbJobEditor::_stopProgress()
{
    if (i_prbProc) {
        // A real range ends the busy display, and the value 0 leaves the bar empty.
        i_prbProc->setRange(0, 100);
        i_prbProc->setValue(0);
    }
}

void AbJobEditor::setWindowEnabled(bool enabled)
{
    _onGuiThread([this, enabled] { setEnabled(enabled); });
}

// ------------------------------------------------------------------ closing

bool AbJobEditor::_feature(const char* key)
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    // No model, or a property that cannot be read, counts as a feature the printer does not have.
    if (!model)
        return false;
    try {
        return model->getBoolean(L(key));
    } catch (...) {
        return false;
    }
}

void AbJobEditor::reportCancelEdit()
{
    forceWindowClose();
}

void AbJobEditor::forceWindowClose()
{
    // A frame that was never built goes to _closeOnce, a disposed one is left alone, and any other
    // takes the normal way through close().
    if (!i_bFrame || i_bDisposed) {
        if (!i_bFrame)
            _closeOnce();
        return;
    }
    close();
}

void AbJobEditor::checkOutOfMemory(const QString& where)
{
    if (i_bDisposed || !AppStat::getInstance().isOutOfMemory())
        return;
    // The log entry has its own catch, so a failure to write it does not keep the window from
    // closing.
    try {
        AppLogger::getLogger()->warning(cmn::MessageFormat::format(L(LOG_OUT_OF_MEMORY), where));
    } catch (...) {
        handle();
    }
    // Not from inside the event being delivered.
    QMetaObject::invokeMethod(this, [this] { forceWindowClose(); }, Qt::QueuedConnection);
}

bool AbJobEditor::confirmWindowClose()
{
    // The question is skipped once i_bOk is set or when _checkUnEditing agrees; otherwise only the
    // answer 0 lets the window close.
    if (i_bOk || _checkUnEditing())
        return true;
    const QString text =
        MsgLocalizer::getInstance().getFormatString(L(MSG_CANCEL), QVariant(FoundationEnv::getProductName()));
    return MsgIssue::infoYesNo(this, text) == 0;
}

void AbJobEditor::windowClosing()
{
    if (i_bDisposed)
        return;
    try {
        // Out of memory the window closes without a question and without storing its place and
        // size; only the release steps run.
        if (AppStat::getInstance().isOutOfMemory()) {
            if (isUpdateRunning() && !i_bOk) {
                // The update saves first and closes then.
                return;
            }
            guarded([this] { procJobEditorClose(); });
            guarded([] { AppLogger::getLogger()->info(L(LOG_CLOSE)); });
            _dispose();
            return;
        }
        // A running update keeps the window open unless i_bOk is already set.
        if (isUpdateRunning() && !i_bOk)
            return;
        // The window also stays while the hot folder is changing; the operator is told why and has
        // to close it again later.
        if (AppStat::getInstance().isHotFolderChanging()) {
            showAdvice(MsgLocalizer::getInstance().getFormatString(
                L(MSG_CANT_EXIT_HOT), QVariant(LiteralLocalizer::getInstance().getString(L(LTR_EDITOR)))));
            return;
        }
        if (!confirmWindowClose())
            return;
        _windowClose();
    } catch (...) {
        handle();
        // Never half closed.
        guarded([this] {
            // procJobEditorClose sets i_bClosed as its first step, so this does not repeat a
            // release that had already begun when the exception came.
            if (!i_bClosed)
                procJobEditorClose();
        });
        _dispose();
    }
}

void AbJobEditor::_windowClose()
{
    // The place and size are stored while the window is still shown. Each step has its own guard,
    // so _dispose is reached even if all of them fail.
    guarded([this] { updateProperty(); });
    guarded([this] { procJobEditorClose(); });
    guarded([] { AppLogger::getLogger()->info(L(LOG_CLOSE)); });
    _dispose();
}

void AbJobEditor::_dispose()
{
    // Several closing paths end here; only the first call hides the window and arranges its
    // deletion.
    if (i_bDisposed)
        return;
    i_bDisposed = true;
    hide();
    // A running update still works on this object, so deletion is left to _updateFinished.
    if (isUpdateRunning())
        i_bDisposePending = true;
    else
        deleteLater();
}

void AbJobEditor::_updateFinished()
{
    // Waits until the update has really ended, because the deletion below was put off for its
    // sake.
    waitUpdateParam();
    if (i_bDisposePending) {
        i_bDisposePending = false;
        deleteLater();
    }
}

void AbJobEditor::procJobEditorClose()
{
    // Set before anything can fail, so that the error path in windowClosing sees that the release
    // has begun.
    i_bClosed = true;
    // Printer states are cut off first, so that none arrives at components whose properties are
    // being disposed of.
    guarded([this] { _removePrnStatListeners(); });
    guarded([this] { _disposeProperty(); });
    EditorControler& controler = EditorControler::getInstance();
    // The folder objects stay with the store: the job list and the commands hold them too, and
    // a disposed folder object no longer saves what its other holders change.
    for (const QString& subDir : getJobDirs())
        guarded([&controler, &subDir] { controler.removeEditingJob(subDir); });
    guarded([this, &controler] {
        // Reported only by the editor the controller holds, so one that has been replaced does not
        // announce its successor as closed. i_bOk goes along as the outcome.
        if (controler.getJobEditor() == this)
            controler.notifyEditorClosed(i_bOk);
    });
}

} // namespace rip
