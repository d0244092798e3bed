/*
 * Reads the spot colours of a job's page in the background and spreads them to the information
 * box, the setup box, the table and the preview. Work runs on a pool with one thread and returns a
 * step that is run on the group's own thread, where the widgets may be touched. The reading is
 * done once per job, on the first display, and a result that arrives after the job has changed is
 * dropped. The selected spot, the cut settings and the open pixel reader are shared state: the
 * table's choice of spot drives both boxes and the preview, while the radios write the cut mode
 * into the settings.
 */
#include "rip/editor/cut/CutLineGroup.h"

#include "cmn/widgets/WholeWidth.h"
#include "cmn/widgets/DividerPlace.h"
#include "cmn/widgets/ComponentEvent.h"
#include "rip/bmf/BmfIo.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/cut/CutLineInfoPanel.h"
#include "rip/editor/cut/CutLinePanel.h"
#include "rip/editor/cut/CutLineSetupPanel.h"
#include "rip/editor/cut/CutLineTablePanel.h"
#include "rip/editor/cut/CutWidgets.h"
#include "rip/editor/cut/preview/CutLinePreviewPanel.h"
#include "rip/editor/cut/table/CutLineTabler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/PropCut.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QGridLayout>
#include <QPushButton>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QThreadPool>
#include <QVBoxLayout>

#include <stdexcept>

namespace rip {

using cutui::at;
using cutui::L;

namespace {

void readPage(JobDir& job, int page, CutLineRules::Names& names, CutLineRules::Values& values,
              std::shared_ptr<BmfIo>& reader)
{
    // The reader is handed out at the very end, so a failure on the way leaves the caller's
    // pointer untouched.
    auto io = std::make_shared<BmfIo>(job);
    if (!io->openInputChannel(page))
        throw std::runtime_error("the pixel file of the page cannot be read");
    QSet<qint32> vectors;
    QSet<qint32> gradations;
    io->getReplaceInfo(page, names, values, vectors, gradations);
    reader = std::move(io);
}

CutLineGroup::ColorReader& defaultReader()
{
    // Read once by each constructor: a reader set later affects groups created afterwards, not
    // existing ones. While it is empty, readPage is used.
    static CutLineGroup::ColorReader c_reader;
    return c_reader;
}

QString what(const std::exception_ptr& failure)
{
    try {
        // Rethrowing is the way to get at the object behind an exception_ptr. An exception not
        // derived from std::exception has no text and gives an empty string.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString();
    }
}

} // namespace

CutLineGroup::CutLineGroup(CutLinePanel* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrCut(mediator)
    , i_poolWork(new QThreadPool(this))
    , i_fnReader(defaultReader() ? defaultReader() : ColorReader(readPage))
{
    // One thread means that queued work runs one piece at a time, so a read and the tabler's own
    // work never overlap.
    i_poolWork->setMaxThreadCount(1);
    build();
    // Created after build because it needs the finished table. It is given _runSerial so that its
    // work shares this group's queue and busy state. Until this line i_tbrCut is null, which is
    // why the other methods test it.
    i_tbrCut = std::make_unique<CutLineTabler>(i_pnlTable->getTable(),
                                               [this](std::function<Step()> work) { _runSerial(std::move(work)); });
    _setEnabled();
}

void CutLineGroup::setDefaultColorReader(ColorReader reader)
{
    defaultReader() = std::move(reader);
}

CutLineGroup::~CutLineGroup()
{
    // The queued work captures this group and may come from the tabler, so it has to finish before
    // either is taken apart.
    i_poolWork->waitForDone();
    i_tbrCut.reset();
}

void CutLineGroup::_createComponents()
{
    // The dummy belongs to the same group as the three visible modes. In an exclusive group a
    // checked button cannot simply be unchecked, so checking the hidden one is how the visible
    // ones are cleared.
    QButtonGroup* modes = RadioButtonGroupFactory::getInstance().create(
        {L(RDO_MODE_DUMMY), L(RDO_MODE_PLOTTER), L(RDO_MODE_TOOL), L(RDO_MODE_CONDITION)}, this);
    for (QAbstractButton* button : modes->buttons())
        i_mprCmp.addComponent(button);
    i_pnlInfo = new CutLineInfoPanel(this, L(PNL_INFO));
    i_pnlSetup = new CutLineSetupPanel(this, L(PNL_SETUP));
    i_pnlTable = new CutLineTablePanel(this, L(PNL_TABLE));
    i_pnlPreview = new CutLinePreviewPanel(this, L(PNL_PREVIEW));
    for (QWidget* w : std::initializer_list<QWidget*>{i_pnlInfo, i_pnlSetup, i_pnlTable, i_pnlPreview})
        i_mprCmp.addComponent(w);
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_UPDT), this));
}

void CutLineGroup::_layoutComponents()
{
    auto w = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    auto* boxes = new QWidget();
    auto* boxRow = new QHBoxLayout(boxes);
    boxRow->setContentsMargins(0, 0, 0, 0);
    boxRow->addWidget(i_pnlInfo, 1, Qt::AlignTop);
    boxRow->addWidget(i_pnlSetup, 1, Qt::AlignTop);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setWidget(boxes);
    // The colour's information and its cut setup are never cut: the divider below stops where
    // they end.
    cmn::WholeWidth::keepWhole(scroll);
    i_splTable = SplitPaneFactory::getInstance().create(L(SPL_TABLE), this, Qt::Vertical, scroll, i_pnlTable);
    // Stops the user from dragging the upper pane down to nothing.
    i_splTable->setCollapsible(0, false);
    auto* left = new QWidget();
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    auto* radios = new QHBoxLayout();
    for (const char* name : {RDO_MODE_PLOTTER, RDO_MODE_TOOL, RDO_MODE_CONDITION})
        radios->addWidget(w(name));
    radios->addStretch(1);
    column->addLayout(radios);
    column->addWidget(i_splTable, 1);
    i_splPrev = SplitPaneFactory::getInstance().create(L(SPL_PREV), this, Qt::Horizontal, left, i_pnlPreview);
    i_splPrev->setStretchFactor(1, 1);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_splPrev, 0, 0);
    grid->addWidget(w(BTN_UPDT), 1, 0, Qt::AlignRight);
    grid->setRowStretch(0, 1);
    // The dummy is in no layout, so it needs a parent of its own and has to be hidden explicitly.
    w(RDO_MODE_DUMMY)->setParent(this);
    w(RDO_MODE_DUMMY)->hide();
    i_splTable->setSizes({DEFAULT_SPLIT_TABLE, 400});
    i_splPrev->setSizes({DEFAULT_SPLIT_PREVIEW, 400});
}

void CutLineGroup::loadProperty()
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    // This local name hides cutui::at within the method.
    const auto at = [&settings](const char* key, int fallback) {
        return settings.containsKey(L(key)) ? settings.getInteger(L(key)) : fallback;
    };
    cmn::DividerPlace::place({{i_splPrev, at(KEY_SPLIT_PREVIEW, DEFAULT_SPLIT_PREVIEW)},
                              {i_splTable, at(KEY_SPLIT_TABLE, DEFAULT_SPLIT_TABLE)}});
}

void CutLineGroup::updateProperty()
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    // The first size is the one loadProperty restores; an empty list has no first element to take.
    if (!i_splTable->sizes().isEmpty())
        settings.set(L(KEY_SPLIT_TABLE), static_cast<qint32>(i_splTable->sizes().constFirst()));
    if (!i_splPrev->sizes().isEmpty())
        settings.set(L(KEY_SPLIT_PREVIEW), static_cast<qint32>(i_splPrev->sizes().constFirst()));
}

void CutLineGroup::forceSetTarget(const std::shared_ptr<XmlEdit>&, const std::shared_ptr<XmlPrint>& print)
{
    i_prmPrint = print;
    // No spot is passed, so that neither box goes on showing a colour of the previous target.
    i_pnlInfo->forceDispSetupInfo(std::nullopt);
    i_pnlSetup->forceDispSetupInfo(std::nullopt);
}

void CutLineGroup::forceSetEditJob(const EditJobLister::Job& job)
{
    // The mediator passes its job along on every display, so an unchanged job must not start
    // another read.
    if (job == i_strctJob)
        return;
    i_strctJob = job;
    i_pnlPreview->forceSetEditJob(job);
    if (i_tbrCut)
        i_tbrCut->forceNotifyJobChanged();
    // A hidden group reads the new job when it is shown next.
    if (i_bRead && isVisible())
        _readColors();
    else
        i_bRead = false;
}

void CutLineGroup::forceDisp()
{
    if (!i_bRead)
        _readColors();
    _disp();
}

void CutLineGroup::_beginBusy()
{
    // Counts overlapping work: with two pieces queued it goes 0, 1, 2 and back, and the editor is
    // disabled at the first step up and enabled at the last step down. The count has no lock;
    // _endBusy runs on the group's thread, so _runSerial must be called from there too.
    if (i_nBusy++ == 0) {
        const EditorControler& editor = EditorControler::getInstance();
        editor.startProgress();
        editor.setEditorEnabled(false);
    }
}

void CutLineGroup::_endBusy()
{
    if (i_nBusy > 0 && --i_nBusy == 0) {
        const EditorControler& editor = EditorControler::getInstance();
        editor.setEditorEnabled(true);
        editor.stopProgress();
    }
}

void CutLineGroup::_runSerial(std::function<Step()> work)
{
    // Starts before the work is queued, so the editor is already disabled while the work waits for
    // its turn.
    _beginBusy();
    i_poolWork->start([this, work = std::move(work)] {
        Step step;
        std::exception_ptr failure;
        try {
            step = work();
        } catch (...) {
            // An exception must not leave a pool thread. It is carried over and rethrown on the
            // group's thread, where the handler can deal with it.
            failure = std::current_exception();
        }
        // Posted to the group: dropped with it when the group goes first.
        QMetaObject::invokeMethod(
            this,
            [this, step, failure] {
                try {
                    if (failure)
                        std::rethrow_exception(failure);
                    // Work may return an empty step when there is nothing to do on the group's
                    // thread.
                    if (step)
                        step();
                } catch (...) {
                    SimpleExceptionHandler::getInstance().handleCurrentException();
                }
                // Placed after the catch so that a failed step also balances _beginBusy.
                _endBusy();
            },
            Qt::QueuedConnection);
    });
}

void CutLineGroup::_readColors()
{
    if (!i_strctJob)
        return;
    // Set before the read starts, so a second forceDisp during the read does not queue another. A
    // failed read is not repeated either, until the job changes or the data is cleared.
    i_bRead = true;
    const EditJobLister::Job job = i_strctJob;
    AbDirControler* dirs = ClassUtil::getDirControlerInstance(EditorControler::getInstance().getMethod());
    // The folder is looked up here on the group's thread; the worker gets copies and reads no
    // members. A missing folder is turned into an exception inside the work, so it takes the same
    // path as an unreadable file.
    const std::shared_ptr<JobDir> dir = dirs ? dirs->getJobDir(job->getSubDir()) : nullptr;
    const int page = i_iSelectedPage;
    ColorReader reader = i_fnReader;
    _runSerial([this, job, dir, page, reader]() -> Step {
        CutLineRules::Names names;
        CutLineRules::Values values;
        std::shared_ptr<BmfIo> io;
        std::exception_ptr failure;
        try {
            if (!dir)
                throw std::runtime_error("the job folder is missing");
            reader(*dir, page, names, values, io);
        } catch (...) {
            // Caught here rather than left to _runSerial, because the step must still run: it
            // replaces the previous job's colours with empty ones and names the input file in the
            // message.
            failure = std::current_exception();
            names.clear();
            values.clear();
            io.reset();
        }
        return [this, job, dir, names, values, io, failure] {
            // If job A is still being read when B is selected, A's result arrives first and is
            // dropped here; B's own read follows in the queue.
            if (job != i_strctJob)
                return;
            // The previous reader's channels are closed before the pointer to it is replaced.
            if (i_ioBmf)
                i_ioBmf->closeAllInputChannel();
            i_ioBmf = io;
            i_dirJob = dir;
            i_vlSpot_m = values;
            // Also set after a failed read. The values are empty then, so _setCutLineJobImage
            // finds no spot and shows an empty image.
            i_bValues = true;
            i_pnlInfo->forceSetCutLineInfo(names, values);
            i_pnlSetup->forceSetCutLineInfo(names);
            if (i_tbrCut)
                i_tbrCut->forceSetCutLineInfo(names, values);
            // The selected spot outlives the read, so its preview is drawn again from the new
            // values.
            _setCutLineJobImage(i_idxSpot);
            if (failure)
                EditorControler::getInstance().showError(MsgLocalizer::getInstance().getFormatString(
                    L(MSG_READ_FAILED), job->getInputFileName(), what(failure)));
        };
    });
}

void CutLineGroup::forceSetProperty(const std::shared_ptr<PropCut>& set)
{
    i_propCut = set;
    i_pnlSetup->forceSetProperty(set);
    if (i_tbrCut)
        i_tbrCut->forceSetProperty(set);
    // Reset before the table's selection is cleared: a report of no spot coming back from the
    // table then equals the stored one and is ignored. A null set is allowed and leaves the mode
    // radios and the update button disabled.
    i_idxSpot.reset();
    _setCutLineJobImage(std::nullopt);
    _setEnabled();
    i_pnlTable->forceClearSelection();
}

void CutLineGroup::forceCutLineDataClear()
{
    // Blocks until the pool is idle, so that no work is running when the channels are closed.
    i_poolWork->waitForDone();
    if (i_ioBmf)
        i_ioBmf->closeAllInputChannel();
    i_ioBmf.reset();
    i_dirJob.reset();
    // Makes the next forceDisp read the colours again, even for the same job.
    i_bRead = false;
    i_vlSpot_m.clear();
    i_bValues = false;
    i_pnlInfo->forceCutLineDataClear();
    i_pnlSetup->forceCutLineDataClear();
    if (i_tbrCut)
        i_tbrCut->forceCutLineDataClear();
    i_pnlPreview->forceCutLineDataClear();
}

void CutLineGroup::reportSelecteCutLineInfoChanged(std::optional<qint32> spot)
{
    // Ignoring an unchanged spot saves rebuilding the image, and ends the chain if a box's refresh
    // leads back here.
    if (spot == i_idxSpot)
        return;
    i_idxSpot = spot;
    _setCutLineJobImage(spot);
    i_pnlInfo->forceDispSetupInfo(spot);
    i_pnlSetup->forceDispSetupInfo(spot);
}

void CutLineGroup::reportCancelSetup()
{
    i_pnlTable->forceClearSelection();
}

void CutLineGroup::reportChangeDisplayMode(int mode)
{
    if (i_tbrCut)
        i_tbrCut->forceSetDsplayIndex(mode);
}

void CutLineGroup::reportCutLineDataUpdate(std::optional<qint32> spot)
{
    // The tabler takes in the changed spot first, so the table is displayed with its new contents.
    if (i_tbrCut)
        i_tbrCut->forceCutLineDataUpdate(spot);
    i_pnlTable->forceDisp();
}

void CutLineGroup::_setCutLineJobImage(std::optional<qint32> spot)
{
    // A spot may be selected before the values have arrived, or be unknown to this page; the
    // preview is then emptied rather than left on an earlier spot.
    if (!spot || !i_bValues || !i_vlSpot_m.contains(*spot)) {
        i_pnlPreview->forceSetCutLineJobImage(QImage());
        return;
    }
    try {
        QMap<int, qint32> replaces;
        // The selected spot is drawn in the complement of its own colour so that it stands out.
        // Spot 3 gives a map with the single key 3; spot 0 leaves the map empty and the page is
        // drawn unchanged.
        if (*spot > 0)
            replaces.insert(*spot, CutLineRules::getComplement(i_vlSpot_m.value(*spot)));
        if (i_ioBmf)
            i_pnlPreview->forceSetCutLineJobImage(i_ioBmf->getReplacedImage(i_iSelectedPage, replaces, {}));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void CutLineGroup::_disp()
{
    // Checking a radio here must not reach update, which would write the mode back into the
    // settings as if the user had chosen it.
    cutui::setListening(i_mprCmp, {RDO_MODE_DUMMY, RDO_MODE_PLOTTER, RDO_MODE_TOOL, RDO_MODE_CONDITION}, false);
    const QString radio =
        CutLineRules::getModeRadio(i_propCut ? std::optional<qint32>(i_propCut->getCutMode()) : std::nullopt);
    if (auto* button = dynamic_cast<QAbstractButton*>(i_mprCmp.getComponent(radio)))
        button->setChecked(true);
    cutui::setListening(i_mprCmp, {RDO_MODE_DUMMY, RDO_MODE_PLOTTER, RDO_MODE_TOOL, RDO_MODE_CONDITION}, true);
    i_pnlTable->forceClearSelection();
}

void CutLineGroup::_setEnabled()
{
    cutui::enable(i_mprCmp, {RDO_MODE_PLOTTER, RDO_MODE_TOOL, RDO_MODE_CONDITION, BTN_UPDT}, i_propCut != nullptr);
}

void CutLineGroup::update(QObject* source, const cmn::ComponentEvent&)
{
    try {
        if (source == nullptr)
            return;
        const QString name = source->objectName();
        if (const std::optional<qint32> mode = CutLineRules::getModeOfRadio(name)) {
            // Without settings there is nowhere to store the mode.
            if (!i_propCut)
                return;
            i_propCut->setCutMode(*mode);
            // The setup box is shown again for the same spot, now under the new mode.
            i_pnlSetup->forceDispSetupInfo(i_idxSpot);
        } else if (name == QLatin1String(BTN_UPDT)) {
            i_mdtrCut->reportUpdatePressed();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
