/*
 * Keeps the replacement editors, previews and collections in step with the job, page, replacement
 * set and picked source colour. A job or page change goes through _readPage, which reads the
 * page's colours on the page worker and, back on the GUI thread, stores them, fills the editors
 * and starts _getProfileColor on the engine worker. The posted steps work on copies or shared
 * pointers taken beforehand, and their done steps write the members. Hovering and picking read
 * single pixels directly while the page worker is idle, and a pick in one editor is mirrored to
 * the other. The collection maps and i_engCollection are also used from the collection build's
 * thread, so they are touched only under i_lockLib.
 */
#include "rip/editor/color/replace/ReplaceGroup.h"

#include "cmn/widgets/DividerPlace.h"
#include "cmn/color/Lab.h"
#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/bmf/BmfIo.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/InkItem.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/replace/ColorCollectionPanel.h"
#include "rip/editor/color/replace/MonoColorReplacePanel.h"
#include "rip/editor/color/replace/MultiColorReplacePanel.h"
#include "rip/editor/color/replace/ReplaceColors.h"
#include "rip/editor/color/replace/ReplaceEngine.h"
#include "rip/editor/color/replace/ReplacePanel.h"
#include "rip/editor/color/replace/ReplaceTexts.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/editor/color/replace/ReplaceWorker.h"
#include "rip/editor/color/replace/preview/ReplacePreviewPanel.h"
#include "rip/editor/color/replace/preview/ScannerPreviewPanel.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/InkLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/InkStat.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"
#include "rip/scanner/ScannerControl.h"
#include "rip/scanner/ScannerImage.h"
#include "rip/scanner/ScannerRecords.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QGridLayout>
#include <QMutexLocker>
#include <QPushButton>
#include <QSplitter>

namespace rip {

namespace {

using T = ReplaceTexts;

// True for the codes that name no definite ink; listInks swaps these, and no others, for a loaded
// ink.
bool isGeneric(qint32 code)
{
    return code == InkLiteral::SPECIAL || code == InkLiteral::SPECIAL2 || code == InkLiteral::SPECIAL3;
}

// Turns the plain spot number of a pixel into the optional form the editors take: 2 stays 2, while
// 0 or a negative number becomes empty, meaning no spot colour.
std::optional<qint32> spotOf(qint32 spot) { return spot > 0 ? std::optional<qint32>(spot) : std::nullopt; }

// What the page worker reads for the GUI thread.
struct PageRead {
    std::shared_ptr<BmfIo> reader;
    // Travels with the reader so that i_ioBmf and i_dirBmf are replaced together and name the same
    // job folder.
    std::shared_ptr<JobDir> dir;
    // Stays default-constructed when the page's input channel cannot be opened; the editors are
    // then filled from that.
    ReplacePageColors colors;
};

// Result of one scanner point measurement. A null warning means the measurement worked; the colour
// can still be empty then, when there is no engine or it gives no conversion.
struct Measure {
    const char* warning = nullptr;
    std::optional<ReplaceEngine::PointColor> color;
};

// Result of starting a scan: either a message key or the size of the manuscript, not both.
struct Scan {
    const char* warning = nullptr;
    std::optional<cmn::DimDouble> size;
};

} // namespace

// Only the workers exist after construction. The panel pointers stay null until _createComponents
// has run, and most methods use them unchecked, so the group must be built before anything is
// forced into it.
ReplaceGroup::ReplaceGroup(ReplacePanel* mediator, const QString& name, AbDeviceProfileControler* profiles)
    : AbMappablePanel(name), i_mdtrRep(mediator), i_ctlrProf(profiles),
      i_wrkEngine(std::make_unique<ReplaceWorker>(QStringLiteral("replace engine"))),
      i_wrkPage(std::make_unique<ReplaceWorker>(QStringLiteral("replace page"))),
      i_wrkList(std::make_unique<ReplaceWorker>(QStringLiteral("replace list")))
{
}

ReplaceGroup::~ReplaceGroup()
{
    // The workers end before the panels their done steps would reach.
    i_wrkEngine.reset();
    i_wrkPage.reset();
    i_wrkList.reset();
    // Closed last, when the page worker that reads through it has been destroyed.
    if (i_ioBmf)
        i_ioBmf->closeAllInputChannel();
}

// Creates the parts and enters them in i_mprCmp, from which _splitter, the tab getters and
// _layoutComponents fetch them again by name. Each tabbed pane is made before its panels because
// they take it as a constructor argument.
void ReplaceGroup::_createComponents()
{
    cmn::StoppableTabbedPane* editors = TabbedPaneFactory::getInstance().create(T::L(TAB_REP), this);
    i_mprCmp.addComponent(editors);
    i_pnlMulti = new MultiColorReplacePanel(this, T::L(PNL_MULTI), editors);
    i_pnlMulti->build();
    i_pnlGradation = new GradationReplacePanel(this, T::L(PNL_GRADATION), editors);
    i_pnlGradation->build();
    i_pnlMono = new MonoColorReplacePanel(this, T::L(PNL_MONO), editors);
    i_pnlMono->build();
    for (QWidget* w : {static_cast<QWidget*>(i_pnlMulti), static_cast<QWidget*>(i_pnlGradation),
                       static_cast<QWidget*>(i_pnlMono)})
        i_mprCmp.addComponent(w);

    cmn::StoppableTabbedPane* previews = TabbedPaneFactory::getInstance().create(T::L(TAB_PREV), this);
    i_mprCmp.addComponent(previews);
    i_pnlPreview = new ReplacePreviewPanel(this, T::L(PNL_PREVIEW), previews);
    i_pnlPreview->build();
    i_pnlScanner = new ScannerPreviewPanel(this, T::L(PNL_SCANNER), previews);
    i_pnlScanner->build();
    i_pnlCollection = new ColorCollectionPanel(this, T::L(PNL_COLLECTION), previews);
    i_pnlCollection->build();
    for (QWidget* w : {static_cast<QWidget*>(i_pnlPreview), static_cast<QWidget*>(i_pnlScanner),
                       static_cast<QWidget*>(i_pnlCollection)})
        i_mprCmp.addComponent(w);

    // The editors go in first, so index 0 of the splitter sizes is their width; updateProperty
    // relies on this.
    QSplitter* split = SplitPaneFactory::getInstance().create(T::L(SPL_PREV), this, Qt::Horizontal);
    split->addWidget(editors);
    split->addWidget(previews);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    i_mprCmp.addComponent(split);
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(T::L(BTN_UPDT), this));
}

void ReplaceGroup::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(4);
    grid->addWidget(_splitter(), 0, 0);
    grid->addWidget(i_mprCmp.getComponent(T::L(BTN_UPDT)), 1, 0, Qt::AlignRight);
    // The splitter row takes all extra height, and the button row keeps its own.
    grid->setRowStretch(0, 1);
    _setEnabled();
}

QSplitter* ReplaceGroup::_splitter() const
{
    return qobject_cast<QSplitter*>(i_mprCmp.getComponent(T::L(SPL_PREV)));
}

cmn::StoppableTabbedPane* ReplaceGroup::getEditorTabs() const
{
    return T::get<cmn::StoppableTabbedPane>(i_mprCmp, T::L(TAB_REP));
}

cmn::StoppableTabbedPane* ReplaceGroup::getPreviewTabs() const
{
    return T::get<cmn::StoppableTabbedPane>(i_mprCmp, T::L(TAB_PREV));
}

void ReplaceGroup::loadProperty()
{
    cmn::DividerPlace::place(_splitter(), PropEditorWindow::getInstance().getInteger(T::L(PropEditorWindow::COLOR_REPLACE_SPLIT_PREVIEW)));
    AbMappablePanel::loadProperty();
}

void ReplaceGroup::updateProperty()
{
    // Stores the width of the editor side, which loadProperty hands back to the divider. With no
    // sizes to read, the stored value is left as it is.
    if (QSplitter* split = _splitter(); split != nullptr && !split->sizes().isEmpty())
        PropEditorWindow::getInstance().set(T::L(PropEditorWindow::COLOR_REPLACE_SPLIT_PREVIEW),
                                            static_cast<qint32>(split->sizes().constFirst()));
    AbMappablePanel::updateProperty();
}

// Dispatches by object name, so a new button or tab pane needs its own branch here. Changes of the
// editor tabs have none, which lets _setReplaceTabSelected switch them without coming back through
// this method.
void ReplaceGroup::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == T::L(BTN_UPDT)) {
        if (i_mdtrRep != nullptr)
            i_mdtrRep->reportUpdatePressed();
    } else if (name == T::L(TAB_PREV)) {
        // The scanner is looked up when its tab is shown, not at start-up; _getScannerInfo returns
        // at once if a scanner control already exists.
        if (getPreviewTabs()->currentWidget() == i_pnlScanner)
            _getScannerInfo();
        _setReplaceTabSelected();
    }
}

void ReplaceGroup::_setEnabled()
{
    // Updating needs a replacement set to act on, so the button follows i_propRep;
    // forceSetProperty and _disp call this again.
    i_mprCmp.getComponent(T::L(BTN_UPDT))->setEnabled(i_propRep != nullptr);
}

void ReplaceGroup::_warn(const char* key) const
{
    EditorControler::getInstance().showWarning(MsgLocalizer::getInstance().getString(T::L(key)));
}

// ------------------------------------------------------------------ inks

QList<qint32> ReplaceGroup::listInks(const DeviceProfile* profile, const SpecialInksetItem* inkset,
                                     const QList<qint32>& loaded, bool withLight, bool resolve, bool withClear)
{
    QList<qint32> inks;
    if (profile == nullptr)
        return inks;
    // An ink without attributes counts as not light, and one without a code is listed as 0. Null
    // entries are skipped.
    for (const std::shared_ptr<InkItem>& ink : profile->getProfileInks()) {
        if (!ink)
            continue;
        const bool light = (ink->getAttr().value_or(0) & InkLiteral::COLOR_INFO_LITE) != 0;
        if (light && !withLight)
            continue;
        inks.append(ink->getCode().value_or(0));
    }
    if (inkset == nullptr)
        return inks;
    // Counts the special inks taken so far, not just the generic ones. With loaded inks 9 and 20
    // and a set of one definite and one generic ink, the definite ink keeps its code and moves j
    // to 1, so the generic one becomes 20.
    int j = 0;
    for (const std::shared_ptr<cmn::NameItem>& ink : inkset->getInks()) {
        if (!ink)
            continue;
        qint32 code = ink->getCode().value_or(0);
        // Skipped before j moves, so a clear ink that is left out uses up no loaded ink.
        if ((code == InkLiteral::CLEAR || code == InkLiteral::CLEAR2) && !withClear)
            continue;
        if (resolve) {
            // Once the loaded inks run out, a generic code stays in the list unresolved.
            if (isGeneric(code) && j < loaded.size())
                code = loaded.at(j);
            if (j < loaded.size())
                ++j;
        }
        inks.append(code);
    }
    return inks;
}

// Reads the loaded inks from the printer status unless a test source is set. Without a controller
// or a status the list is empty, and generic inks then keep their generic codes.
QList<qint32> ReplaceGroup::_geSpInks() const
{
    if (i_fnLoaded)
        return i_fnLoaded();
    QList<qint32> loaded;
    AbPrnStatControler* controler = EditorControler::getInstance().getPrnStatControler();
    const AbPrnStat* status = controler != nullptr ? controler->getStatus() : nullptr;
    if (status == nullptr)
        return loaded;
    for (int slot = 0; slot < status->getInkSlotCount(); ++slot)
        if (const std::unique_ptr<InkStat> ink = status->getInkStat(slot)) {
            const qint32 code = ink->getInkColor();
            // Keeps codes 9 to 128; a slot with another code is left out altogether, so positions
            // in the result can differ from slot numbers.
            if (code > 8 && code < 129)
                loaded.append(code);
        }
    return loaded;
}

// Gathers what listInks needs from the current print parameters. No parameters or no profile gives
// an empty list; a profile without the chosen special ink set gives the process inks alone.
QList<qint32> ReplaceGroup::_getInks(bool withLight, bool resolve, bool withClear) const
{
    if (!i_prmPrint || i_ctlrProf == nullptr)
        return {};
    const std::shared_ptr<DeviceProfile> profile = i_ctlrProf->getProfileInfo(i_prmPrint->getDeviceProfileName());
    if (!profile)
        return {};
    const std::shared_ptr<SpecialInksetItem> inkset = profile->getSpecialInksetItem(i_prmPrint->getSpecialColorset());
    // The printer status is asked only when generic inks are to be resolved.
    return listInks(profile.get(), inkset.get(), resolve ? _geSpInks() : QList<qint32>(), withLight, resolve, withClear);
}

// Hands each editor the destination inks it may use. Call it after i_prmPrint or the profile has
// changed, since the editors do not fetch the lists themselves here.
void ReplaceGroup::_setInks()
{
    const QList<qint32> inks = _getInks(false, true, false);
    i_pnlMulti->forceSetTarget(inks);
    i_pnlGradation->forceSetTarget(inks);
    // Targets and names are two lists of the same inks. Resolving only swaps codes and drops
    // nothing, so entry n of the names belongs to entry n of the targets; both calls must keep the
    // same light and clear arguments.
    i_pnlMono->forceSetTarget(_getInks(false, false, true));
    i_pnlMono->forceSetInkName(_getInks(false, true, true));
}

// ------------------------------------------------------------------ from the sub-tab

void ReplaceGroup::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    // Both parameters are stored first because _setInks and _refreshEngine read them from the
    // members.
    i_prmEdit = edit;
    i_prmPrint = print;
    _setInks();
    _refreshEngine();
    i_pnlCollection->forceSetTarget(print);
}

void ReplaceGroup::forceSpecialColorsetChanged()
{
    _setInks();
}

void ReplaceGroup::forceDeviceProfileChanged()
{
    _setInks();
    // The engine is renewed before the collection is built again, because that build converts its
    // Lab colours through i_engCollection.
    _refreshEngine();
    // Only marks the profile colours as stale; the next forceDisp computes them, so several
    // changes in a row cost one conversion.
    i_bGetProfileColor = true;
    i_pnlCollection->forceCreateCollection();
}

void ReplaceGroup::forceRenderingModeChanged()
{
    i_bGetProfileColor = true;
    i_pnlCollection->forceCreateCollection();
}

void ReplaceGroup::forceSetEditJob(const EditJobLister::Job& job)
{
    if (job == i_strctJob)
        return;
    i_strctJob = job;
    i_prmEdit = job ? job->getEditParam() : nullptr;
    _refreshEngine();
    i_pnlPreview->forceSetEditJob(job);
    i_pnlMulti->forceNotifyJobChanged();
    i_pnlGradation->forceNotifyJobChanged();
    // Reads at once only if a page was already open. Otherwise the reading waits for forceDisp, so
    // a job that is never displayed here is not opened.
    if (i_ioBmf)
        _getReplaceInfoJob();
}

void ReplaceGroup::forceSetSelectedPage(int page)
{
    if (page == i_iSelectedPage)
        return;
    // Remembered because the page worker closes the channel of the page just left before it opens
    // the new one.
    i_iLastPage = i_iSelectedPage;
    i_iSelectedPage = page;
    i_pnlPreview->forceSetSelectedPage(page);
    if (i_ioBmf)
        _getReplaceInfoPage();
}

void ReplaceGroup::_clearPick()
{
    i_idxSpot.reset();
    i_vlKcmy.reset();
    i_bSetting = false;
}

void ReplaceGroup::forceSetProperty(const std::shared_ptr<PropColorReplace>& set)
{
    i_propRep = set;
    // A pick belongs to the former set, so it is dropped before the panels get the new one; the
    // empty highlight below takes its marking off the preview.
    _clearPick();
    i_pnlMulti->forceSetProperty(set);
    i_pnlGradation->forceSetProperty(set);
    i_pnlMono->forceSetProperty(set);
    i_pnlCollection->forceSetProperty(set);
    _setReplaceJobImage(std::nullopt, std::nullopt);
    _setEnabled();
}

// Does the work put off while the panel was not displayed: it opens the job if no reader exists
// and recomputes stale profile colours, then refreshes the editors.
void ReplaceGroup::forceDisp()
{
    if (!i_ioBmf && i_strctJob)
        _getReplaceInfoJob();
    if (i_bGetProfileColor) {
        // Cleared before the call, so one change leads to one conversion.
        i_bGetProfileColor = false;
        _getProfileColor();
    }
    _disp();
}

void ReplaceGroup::_disp()
{
    // Ends the setting state, so hovering updates the editors again.
    i_bSetting = false;
    i_pnlMulti->forceDisp();
    i_pnlGradation->forceDisp();
    i_pnlMono->forceDisp();
    i_pnlCollection->forceDisp();
    _setEnabled();
}

// Drops the reader, the scanner and everything derived from the page or the collections. The job
// and page number are kept, so the next forceDisp opens the job again.
void ReplaceGroup::forceReplaceDataClear()
{
    if (i_ioBmf)
        i_ioBmf->closeAllInputChannel();
    i_ioBmf.reset();
    i_dirBmf.reset();
    if (i_ctrlScanner)
        i_ctrlScanner->closeScanner();
    i_ctrlScanner.reset();
    i_sSpot_m.clear();
    i_vlSpot_m.clear();
    i_vlKcmy_s.clear();
    i_vlGrad_s.clear();
    {
        QMutexLocker guard(&i_lockLib);
        i_libCmyk_m.clear();
        i_libDiff_m.clear();
    }
    i_profSpotCmyk_m.clear();
    i_profKcmyCmyk_m.clear();
    i_pnlMulti->forceReplaceDataClear();
    i_pnlGradation->forceReplaceDataClear();
    i_pnlPreview->forceReplaceDataClear();
}

// ------------------------------------------------------------------ page information

std::shared_ptr<JobDir> ReplaceGroup::_jobDir() const
{
    if (!i_strctJob)
        return nullptr;
    if (i_fnJobDir)
        return i_fnJobDir(i_strctJob);
    AbDirControler* dirs = ClassUtil::getDirControlerInstance(EditorControler::getInstance().getMethod());
    return dirs != nullptr ? dirs->getJobDir(i_strctJob->getSubDir()) : nullptr;
}

void ReplaceGroup::_getReplaceInfoJob()
{
    _readPage(true);
}

void ReplaceGroup::_getReplaceInfoPage()
{
    _readPage(false);
}

// Reads the shown page on the page worker. With newReader the job folder is opened afresh; without
// it the present reader only changes pages, so i_ioBmf must be set, which forceSetSelectedPage
// checks.
void ReplaceGroup::_readPage(bool newReader)
{
    // Everything the worker step needs is copied here on the GUI thread, as the members may change
    // while it runs.
    const EditJobLister::Job job = i_strctJob;
    const int page = i_iSelectedPage;
    const int lastPage = i_iLastPage;
    std::shared_ptr<BmfIo> old = i_ioBmf;
    std::shared_ptr<JobDir> dir = newReader ? _jobDir() : i_dirBmf;
    if (!job || !dir)
        return;
    if (newReader) {
        // The old reader is closed on the worker, after whatever reads it now.
        i_ioBmf.reset();
        i_dirBmf.reset();
    }
    i_wrkPage->post<PageRead>(
        [newReader, old, dir, page, lastPage]() {
            PageRead read;
            read.dir = dir;
            if (newReader) {
                if (old)
                    old->closeAllInputChannel();
                read.reader = std::make_shared<BmfIo>(*dir);
            } else {
                read.reader = old;
                read.reader->closeInputChannel(lastPage);
            }
            if (read.reader->openInputChannel(page))
                read.colors = ReplaceColors::readPage(*read.reader, page);
            return read;
        },
        [this, job, page](PageRead read) {
            // The operator may have moved on during the read. A result for another job or page is
            // dropped, so its colours do not replace those of the page now shown.
            if (job != i_strctJob || page != i_iSelectedPage)
                return;
            i_ioBmf = read.reader;
            i_dirBmf = read.dir;
            // Built again because _newEngine prefers i_dirBmf, which has just been set.
            _refreshEngine();
            i_sSpot_m = read.colors.spotNames;
            i_vlSpot_m = read.colors.spotValues;
            i_vlKcmy_s = read.colors.values;
            i_vlGrad_s = read.colors.gradations;
            i_pnlMulti->forceSetReplaceInfo(i_sSpot_m, i_vlSpot_m, i_vlKcmy_s);
            // The gradation editor gets the spot names but no spot values, and gradations in place
            // of single colours.
            i_pnlGradation->forceSetReplaceInfo(i_sSpot_m, {}, i_vlGrad_s);
            _setReplaceJobImage(std::nullopt, std::nullopt);
            // Must follow the assignments above, since it takes the spots and values to convert
            // from them.
            _getProfileColor();
        });
}

void ReplaceGroup::_refreshEngine()
{
    // Built before locking, so the lock covers just the pointer swap and the collection build's
    // thread is not held up by the construction.
    const std::shared_ptr<ReplaceEngine> engine = _newEngine();
    QMutexLocker guard(&i_lockLib);
    i_engCollection = engine;
}

// Makes a separate engine on each call; the worker step that captures it keeps it alive even if
// the job changes meanwhile. Null means that no conversion is possible, and callers must check for
// it.
std::shared_ptr<ReplaceEngine> ReplaceGroup::_newEngine() const
{
    const std::shared_ptr<JobDir> dir = i_dirBmf ? i_dirBmf : _jobDir();
    if (!dir || !i_prmPrint || !i_prmEdit)
        return nullptr;
    return std::make_shared<ReplaceEngine>(dir, i_prmPrint, i_prmEdit, EditorControler::getInstance().getPrinter(),
                                           _replaceIcc());
}

bool ReplaceGroup::_replaceIcc() const
{
    if (!i_prmPrint || i_ctlrProf == nullptr)
        return false;
    const std::shared_ptr<DeviceProfile> profile = i_ctlrProf->getProfileInfo(i_prmPrint->getDeviceProfileName());
    return profile && profile->getBoolean(T::L(REPLACE_ICC));
}

void ReplaceGroup::_getProfileColor()
{
    const std::shared_ptr<ReplaceEngine> engine = _newEngine();
    if (!engine)
        return;
    // Copies, because a later page read may replace both members while the engine worker still
    // converts.
    const QMap<int, qint32> spots = i_vlSpot_m;
    const std::set<qint32> values = i_vlKcmy_s;
    i_wrkEngine->post<ReplaceEngine::ProfileColors>(
        [engine, spots, values]() { return engine->convProfileColors(spots, values); },
        [this](ReplaceEngine::ProfileColors colors) {
            // Both maps are replaced as a whole, so no colours of an earlier page linger for
            // reportGetProfileColor.
            i_profSpotCmyk_m = colors.spots;
            i_profKcmyCmyk_m = colors.values;
        });
}

// ------------------------------------------------------------------ hover and pick

std::optional<ReplacePixel> ReplaceGroup::_readPixel(const QPoint& point)
{
    // While the page worker switches pages the reader is its own.
    if (!i_ioBmf || i_wrkPage->isBusy())
        return std::nullopt;
    try {
        return ReplaceColors::readPixel(*i_ioBmf, i_iSelectedPage, point.x(), point.y());
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void ReplaceGroup::_getPixelInfo(const QPoint& point)
{
    std::optional<ReplacePixel> pixel = _readPixel(point);
    if (!pixel) {
        i_pnlMulti->forceClearDisplay();
        i_pnlGradation->forceClearDisplay();
        return;
    }
    // Only this display copy gets the shown colour; picking works on the pixel as read.
    pixel->kcmy = ReplaceColors::shownKcmy(*pixel);
    i_pnlMulti->forceDispPixelInfo(*pixel);
    i_pnlGradation->forceDispPixelInfo(*pixel);
}

// Remembers the hovered point and, if it changed, shows its pixel. A missing point or reader
// clears the display instead.
void ReplaceGroup::_hover(const std::optional<QPoint>& point, bool changed)
{
    if (!changed) {
        i_ptPixl = point;
        return;
    }
    i_ptPixl = point;
    if (point && i_ioBmf) {
        _getPixelInfo(*point);
    } else {
        i_pnlMulti->forceClearDisplay();
        i_pnlGradation->forceClearDisplay();
    }
}

void ReplaceGroup::reportPixelPoint(const std::optional<QPoint>& point)
{
    // While a replacement is being set up, the editors hold the picked colour, which hovering must
    // not overwrite.
    if (i_bSetting)
        return;
    // Mouse moves within one pixel need no second read.
    if (point == i_ptPixl)
        return;
    _hover(point, true);
}

// Handles a click on the preview. A pixel with a replaceable source becomes the pick in both
// editors and freezes hovering; any other click cancels the pick and goes back to hovering.
void ReplaceGroup::reportReplacePixelPoint(const std::optional<QPoint>& point)
{
    if (point && i_ioBmf) {
        if (const std::optional<ReplacePixel> pixel = _readPixel(*point)) {
            if (const auto picked = ReplaceColors::pickedSource(*pixel)) {
                // Forgetting the point makes the next hover count as a change, even over the same
                // pixel.
                i_ptPixl.reset();
                i_bSetting = true;
                i_pnlMulti->forceSetSelecteReplaceInfo(spotOf(picked->first), picked->second);
                i_pnlGradation->forceSetSelecteReplaceInfo(spotOf(picked->first), picked->second);
                return;
            }
        }
    }
    i_bSetting = false;
    i_pnlMulti->forceSetSelecteReplaceInfo(std::nullopt, std::nullopt);
    i_pnlGradation->forceSetSelecteReplaceInfo(std::nullopt, std::nullopt);
    // An empty i_ptPixl counts as changed even when the point is empty too: after a pick, a click
    // without a point still clears the display.
    _hover(point, !i_ptPixl || point != i_ptPixl);
}

void ReplaceGroup::reportCancelSetup(const std::optional<QPoint>& point)
{
    i_bSetting = false;
    i_pnlMulti->forceSetSelecteReplaceInfo(std::nullopt, std::nullopt);
    i_pnlGradation->forceSetSelecteReplaceInfo(std::nullopt, std::nullopt);
    if (!point) {
        i_ptPixl.reset();
        return;
    }
    _hover(point, !i_ptPixl || point != i_ptPixl);
}

void ReplaceGroup::reportSelecteReplaceInfoChanged(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy,
                                                   const QString& panelName)
{
    // Brings the sending editor to the front, but only for a real pick; a cleared one leaves the
    // tabs alone.
    if ((spot || kcmy) && (panelName == T::L(PNL_MULTI) || panelName == T::L(PNL_GRADATION))) {
        cmn::StoppableTabbedPane* tabs = getEditorTabs();
        tabs->setCurrentWidget(panelName == T::L(PNL_MULTI) ? static_cast<QWidget*>(i_pnlMulti)
                                                            : static_cast<QWidget*>(i_pnlGradation));
    }
    i_idxSpot = spot;
    i_vlKcmy = kcmy;
    // Only the other editor is told, so the sender does not get its own selection back. A name
    // other than the gradation panel's goes to the gradation editor.
    if (panelName == T::L(PNL_GRADATION))
        i_pnlMulti->forceSetSelecteReplaceInfo(spot, kcmy);
    else
        i_pnlGradation->forceSetSelecteReplaceInfo(spot, kcmy);
}

std::optional<cmn::Cmyk> ReplaceGroup::reportGetProfileColor(const std::optional<qint32>& spot,
                                                            const std::optional<qint32>& kcmy)
{
    // A spot number above 0 decides alone: if spot 3 has no entry the answer is empty, even when a
    // kcmy value is given as well.
    if (spot && *spot > 0)
        return i_profSpotCmyk_m.contains(*spot) ? std::optional<cmn::Cmyk>(i_profSpotCmyk_m.value(*spot)) : std::nullopt;
    if (kcmy)
        return i_profKcmyCmyk_m.contains(*kcmy) ? std::optional<cmn::Cmyk>(i_profKcmyCmyk_m.value(*kcmy)) : std::nullopt;
    return std::nullopt;
}

void ReplaceGroup::reportChangeColorReplaceMode()
{
    _disp();
}

// ------------------------------------------------------------------ highlight

void ReplaceGroup::_setReplaceJobImage(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
{
    if (!i_pnlPreview->forceGetReversal() || (!spot && !kcmy) || !i_ioBmf) {
        i_pnlPreview->forceSetReplaceJobImage(QImage());
        return;
    }
    const qint32 source = kcmy.value_or(0);
    const qint32 h = ReplaceColors::highlight(source);
    QMap<int, qint32> spots;
    QMap<qint32, qint32> values;
    // A spot colour is replaced by its number, anything else by its packed value; exactly one of
    // the two maps gets an entry. Spot 2 fills spots with 2 and leaves values empty, even if a
    // kcmy value is present.
    if (spot && *spot > 0)
        spots.insert(*spot, h);
    else
        values.insert(source, h);
    const std::shared_ptr<BmfIo> reader = i_ioBmf;
    const int page = i_iSelectedPage;
    // Runs on the page worker because it uses the page reader; that also keeps it in order with
    // page reads and makes _readPixel hold back meanwhile.
    i_wrkPage->post<QImage>([reader, page, spots, values]() { return reader->getReplacedImage(page, spots, values); },
                            [this](QImage image) { i_pnlPreview->forceSetReplaceJobImage(image); });
}

void ReplaceGroup::reportPressPreviewUpdate()
{
    if (i_pnlPreview->forceGetReversal() && (i_idxSpot || i_vlKcmy))
        _setReplaceJobImage(i_idxSpot, i_vlKcmy);
    else
        i_pnlPreview->forceSetReplaceJobImage(QImage());
}

// ------------------------------------------------------------------ collections

void ReplaceGroup::reportClearCollection()
{
    QMutexLocker guard(&i_lockLib);
    i_libCmyk_m.clear();
    i_libDiff_m.clear();
}

void ReplaceGroup::reportCollectionCmyk(const Colors<cmn::Cmyk>& cmyks)
{
    QMutexLocker guard(&i_lockLib);
    // A name that occurs again takes the later colour. These colours come ready as CMYK, so no
    // difference is recorded for them.
    for (const auto& [name, cmyk] : cmyks)
        i_libCmyk_m.insert(name, cmyk);
}

bool ReplaceGroup::reportCheckCollectionColor(const QString& name)
{
    QMutexLocker guard(&i_lockLib);
    return i_libCmyk_m.contains(name);
}

IfReplaceGroupReport::Colors<cmn::Cmyk> ReplaceGroup::reportConvertLabToCmyk(const Colors<cmn::Lab>& labs)
{
    // On the collection build's thread: the engine worker runs the conversion after whatever
    // it holds, and this thread waits for it.
    std::shared_ptr<ReplaceEngine> engine;
    {
        // Locked only to copy the pointer. Holding the lock during the wait below would block the
        // GUI thread in every method that needs the collection maps.
        QMutexLocker guard(&i_lockLib);
        engine = i_engCollection;
    }
    if (labs.isEmpty() || !engine)
        return {};
    const ReplaceEngine::LabColors result = i_wrkEngine->call<ReplaceEngine::LabColors>(
        [engine, labs]() { return engine->convLabsToCmyks(labs); }, ReplaceEngine::LabColors());
    QMutexLocker guard(&i_lockLib);
    for (const auto& [name, cmyk] : result.cmyks)
        i_libCmyk_m.insert(name, cmyk);
    for (auto it = result.differences.cbegin(); it != result.differences.cend(); ++it)
        i_libDiff_m.insert(it.key(), it.value());
    return result.cmyks;
}

void ReplaceGroup::reportApplyColorCollection(const QString& name)
{
    // Colour and difference are copied under the lock and used after it, so the panel is not
    // called with the lock held. The difference stays empty for a colour that was not converted
    // from Lab.
    std::optional<cmn::Cmyk> cmyk;
    std::optional<double> difference;
    {
        QMutexLocker guard(&i_lockLib);
        if (i_libCmyk_m.contains(name))
            cmyk = i_libCmyk_m.value(name);
        if (i_libDiff_m.contains(name))
            difference = i_libDiff_m.value(name);
    }
    if (cmyk && getEditorTabs()->currentWidget() == i_pnlMulti)
        i_pnlMulti->forceSetCollectionColor(*cmyk, difference);
}

void ReplaceGroup::reportCollectionImport(const QStringList& names)
{
    if (!i_propRep)
        return;
    // Same arguments as for the multi-colour editor in _setInks, so imported amounts refer to the
    // inks offered there.
    const QList<qint32> inks = _getInks(false, true, false);
    QMap<QString, QList<qint32>> amounts;
    QMap<QString, double> differences;
    {
        QMutexLocker guard(&i_lockLib);
        for (const QString& name : names) {
            // Names the collections do not hold are passed over; if none is left, the set is not
            // touched.
            if (!i_libCmyk_m.contains(name))
                continue;
            amounts.insert(name, ReplaceColors::importAmounts(i_libCmyk_m.value(name), inks));
            if (i_libDiff_m.contains(name))
                differences.insert(name, i_libDiff_m.value(name));
        }
    }
    if (amounts.isEmpty())
        return;
    try {
        i_propRep->setColorNameToInk(amounts, differences);
    } catch (...) {
        // A damaged set takes nothing in.
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return;
    }
    // Reached only after a successful import. The old pick and its marking are removed first, then
    // both tables are listed again from the changed set.
    _clearPick();
    i_pnlMulti->forceSetSelecteReplaceInfo(std::nullopt, std::nullopt);
    i_pnlGradation->forceSetSelecteReplaceInfo(std::nullopt, std::nullopt);
    i_pnlPreview->forceSetReplaceJobImage(QImage());
    i_pnlMulti->forceListupReplaceProp();
    i_pnlGradation->forceListupReplaceProp();
}

// ------------------------------------------------------------------ scanner

void ReplaceGroup::_getScannerInfo()
{
    // One control serves until forceReplaceDataClear drops it, also when the query below fails, so
    // returning to the tab does not repeat the query.
    if (i_ctrlScanner)
        return;
    i_ctrlScanner = std::make_shared<ScannerControl>(AppLogger::getLogger());
    ScannerRecords records;
    const std::shared_ptr<PrinterEnv> printer = EditorControler::getInstance().getPrinter();
    const std::shared_ptr<XmlEnv> env = printer ? printer->getAppEnvClone() : nullptr;
    // A missing printer environment gives -1 and is handled like a failed query.
    const int status = env ? i_ctrlScanner->getScannerInfo(*env, records) : -1;
    if (status != 0) {
        _warn(MSG_SCANNER_INFO);
        // Empty means that the query failed; a query that finds no scanner passes an empty list
        // instead.
        i_pnlScanner->forceSetScannerName(std::nullopt);
        return;
    }
    if (records.size() == 0)
        _warn(MSG_SCANNER_NONE);
    QStringList names;
    for (int i = 0; i < records.size(); ++i)
        names.append(records.getRecord(i).getString(T::L(SCANNER_NAME)));
    i_pnlScanner->forceSetScannerName(names);
}

void ReplaceGroup::reportScanStart(int scannerIndex)
{
    // An index of -1 stands for no scanner chosen.
    if (!i_ctrlScanner || scannerIndex == -1)
        return;
    i_ctrlScanner->setScannerIndex(scannerIndex);
    const std::shared_ptr<ScannerControl> scanner = i_ctrlScanner;
    i_wrkPage->post<Scan>(
        [scanner]() {
            Scan scan;
            if (scanner->startScan() != 0) {
                scan.warning = MSG_SCANNER;
                return scan;
            }
            cmn::DimDouble size;
            if (scanner->getManuscriptSize(size) != 0)
                scan.warning = MSG_SCANNER_SIZE;
            else
                scan.size = size;
            return scan;
        },
        [this](Scan scan) {
            if (scan.warning != nullptr)
                _warn(scan.warning);
            // The size goes to the panel before the image is requested, since
            // reportGetScannerImage asks that panel for the edge length and trim.
            i_pnlScanner->forceSetManuscriptSize(scan.size);
            if (scan.size)
                reportGetScannerImage();
            else
                i_pnlScanner->forceSetScannerImage(nullptr);
        });
}

void ReplaceGroup::reportGetScannerImage()
{
    if (!i_ctrlScanner)
        return;
    const std::shared_ptr<ScannerControl> scanner = i_ctrlScanner;
    // Panel values are read here on the GUI thread, not in the worker step.
    const int longEdge = i_pnlScanner->forceGetLongerEdge();
    const cmn::RectDouble trim = i_pnlScanner->forceGetTrimSize().value_or(cmn::RectDouble());
    // Shared by both steps: the worker fills it in place and the done step passes it to the panel.
    auto image = std::make_shared<ScannerImage>();
    i_wrkPage->post<bool>([scanner, longEdge, trim, image]() { return scanner->getScannerImage(longEdge, trim, *image) == 0; },
                          [this, image](bool ok) {
                              if (!ok) {
                                  _warn(MSG_SCANNER_IMAGE);
                                  // After a failure the image is reset and still handed over, so
                                  // the panel gets that instead of a partly filled one.
                                  image->initScannerImage();
                              }
                              i_pnlScanner->forceSetScannerImage(image.get());
                          });
}

void ReplaceGroup::reportLabPixelPoint(const std::optional<cmn::PtDouble>& point)
{
    // A measurement supplies the replacement for a picked source, so it is ignored without a pick.
    if (!i_ctrlScanner || !point || (!i_idxSpot && !i_vlKcmy))
        return;
    const std::shared_ptr<ScannerControl> scanner = i_ctrlScanner;
    const std::shared_ptr<ReplaceEngine> engine = _newEngine();
    const cmn::PtDouble at = *point;
    // A spot pick without a kcmy value is measured with 0 unpacked as its source.
    const cmn::Cmyk picked = ReplaceColors::unpackKcmy(i_vlKcmy.value_or(0));
    i_wrkEngine->post<Measure>(
        [scanner, engine, at, picked]() {
            Measure m;
            cmn::Cmyk source = picked;
            cmn::Lab lab;
            if (scanner->getScannerPointMeasure(at, source, lab) != 0) {
                m.warning = MSG_SCANNER_MEASURE;
                return m;
            }
            // Without an engine the colour stays empty and no warning appears; the editor then
            // keeps its values.
            if (const std::optional<ReplaceEngine::PointColor> color = engine ? engine->convLabToCmyk(lab) : std::nullopt)
                m.color = *color;
            return m;
        },
        [this](Measure m) {
            if (m.warning != nullptr)
                _warn(m.warning);
            if (m.color)
                i_pnlMulti->forceSetCmyk(m.color->cmyk, m.color->difference);
        });
}

// ------------------------------------------------------------------ tabs

void ReplaceGroup::_setReplaceTabSelected()
{
    // Chooses an editor that fits the preview. The page preview works with multi-colour and
    // gradation, so only mono gives way; beside the scanner or the collections only multi-colour
    // stays, because measured and collection colours are delivered to that panel alone.
    cmn::StoppableTabbedPane* editors = getEditorTabs();
    QWidget* preview = getPreviewTabs()->currentWidget();
    QWidget* editor = editors->currentWidget();
    if (preview == i_pnlPreview) {
        if (editor == i_pnlMono)
            editors->setCurrentWidget(i_pnlMulti);
    } else if (editor == i_pnlGradation || editor == i_pnlMono) {
        editors->setCurrentWidget(i_pnlMulti);
    }
}

} // namespace rip
