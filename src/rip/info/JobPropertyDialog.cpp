/*
 * Shows the stored parameters and results of the selected job in tabs, each a scrolling column of
 * panels. Initialisation resolves the job, its folders and the printer model; these then decide
 * which tabs and panels are made, the panels by class name through the registry. The tab pages and
 * panels are collected in i_mprContents, and _dispProperty walks that collection, hands each panel
 * the documents its interfaces ask for and then has it display them. Closing the dialog stores its
 * window bounds.
 */
#include "rip/info/JobPropertyDialog.h"

#include "cmn/lang/Installed.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "cmn/widgets/IfEventListener.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/env/WindowBounds.h"
#include "rip/properties/AbPropWindow.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecord.h"
#include "rip/db/DeviceProfile.h"
#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropAreaPanel.h"
#include "rip/info/IfPropDirPanel.h"
#include "rip/info/IfPropEditPanel.h"
#include "rip/info/IfPropLayoutPanel.h"
#include "rip/info/IfPropPrintPanel.h"
#include "rip/info/IfPropRipPanel.h"
#include "rip/info/IfPropSpoolPanel.h"
#include "rip/info/IfPropVxlPanel.h"
#include "rip/info/IfJobSelection.h"
#include "rip/info/InfoClasses.h"
#include "rip/info/TileResultPanel.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropPropertyDialog.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The scroll pane and the panel column of each tab.
struct TabNames
{
    const char* tab;
    const char* scroll;
    const char* column;
};

// Searched by tab name in namesOf; the order on screen comes from _editableTabs, not from this
// table.
const TabNames TAB_NAMES[] = {
    {JobPropertyDialog::ETB_FILE, JobPropertyDialog::SPN_FILE, JobPropertyDialog::PNL_FILE},
    {JobPropertyDialog::ETB_RSLT, JobPropertyDialog::SPN_RSLT, JobPropertyDialog::PNL_RSLT},
    {JobPropertyDialog::ETB_IEDT, JobPropertyDialog::SPN_IEDT, JobPropertyDialog::PNL_IEDT},
    {JobPropertyDialog::ETB_CEDT, JobPropertyDialog::SPN_CEDT, JobPropertyDialog::PNL_CEDT},
    {JobPropertyDialog::ETB_COND, JobPropertyDialog::SPN_COND, JobPropertyDialog::PNL_COND},
    {JobPropertyDialog::ETB_AREA, JobPropertyDialog::SPN_AREA, JobPropertyDialog::PNL_AREA},
    {JobPropertyDialog::ETB_CUT, JobPropertyDialog::SPN_CUT, JobPropertyDialog::PNL_CUT},
    {JobPropertyDialog::ETB_VXL, JobPropertyDialog::SPN_VXL, JobPropertyDialog::PNL_VXL},
};

// The reference points into the static table and so stays valid; a name that is not listed gives
// the entry of ETB_FILE.
const TabNames& namesOf(const QString& tab)
{
    for (const TabNames& names : TAB_NAMES)
        if (tab == QLatin1String(names.tab))
            return names;
    return TAB_NAMES[0];
}

// The composed name of a panel class that depends on the method, e.g. "ClFileInfoPanel".
QString composed(const QString& prefix, const char* family)
{
    return prefix + L(family);
}
} // namespace

JobPropertyDialog::JobPropertyDialog(QWidget* owner)
    : AbOkDialog(owner, LiteralLocalizer::getInstance().getString(L(KEY_TITLE)))
{
    // The panel classes must be in the registry before the contents are made, because _createPanel
    // looks them up by name.
    InfoClasses::registerClasses();
    // exec() runs the modal loop inside the constructor, so the caller gets the object back only
    // after the dialog has closed. When build() reports failure, nothing is shown.
    if (build())
        exec();
}

JobPropertyDialog::~JobPropertyDialog() = default;

// Resolves each item from the one before it. The selected job, the folder controller of its method
// and the job folder are required, and a missing one ends the initialisation with false. The
// layout folder and the model may stay null, so later code tests both before using them.
bool JobPropertyDialog::_concreteInitialize(const std::any&)
{
    const std::shared_ptr<IfJobSelection> selection = cmn::Installed<IfJobSelection>::get();
    const std::optional<std::pair<qint32, QString>> job = selection ? selection->getSelectedJob() : std::nullopt;
    if (!job)
        return false;
    i_idxMethod = job->first;
    i_ctlrDir = ClassUtil::getDirControlerInstance(i_idxMethod);
    if (!i_ctlrDir)
        return false;
    i_dirJob = i_ctlrDir->getJobDir(job->second);
    if (!i_dirJob)
        return false;
    i_nmPrn = i_dirJob->_getPrinterNo();
    // Only an editable controller gives a layout folder; with another kind i_dirLay stays null,
    // and the same cast in _createContents then chooses the single ETB_VXL tab.
    if (auto* editable = dynamic_cast<AbEditableDirControler*>(i_ctlrDir))
        i_dirLay = editable->getLayoutDir(i_dirJob->getLayoutDir());
    if (AbModelControler* models = Controlers::getModelControler())
        i_propModel = models->getModelProperty(i_nmPrn);
    return true;
}

// Lists the tabs in display order. For example, a job that is not on standby, on a flat model
// without cutting, gives ETB_FILE, ETB_IEDT, ETB_CEDT, ETB_COND and ETB_AREA. Without a model the
// last two optional tabs, ETB_AREA and ETB_CUT, are left out.
QStringList JobPropertyDialog::_editableTabs() const
{
    QStringList tabs{L(ETB_FILE)};
    const QString key = i_dirJob->getSubDir();
    // Existing RIP information is not enough: the controller must also report the job as standby,
    // or the result tab is left out.
    if (i_ctlrDir->isJobStandby(key) && i_dirJob->isExistRipInfo())
        tabs.append(L(ETB_RSLT));
    tabs << L(ETB_IEDT) << L(ETB_CEDT) << L(ETB_COND);
    if (i_propModel && i_propModel->isFlat())
        tabs.append(L(ETB_AREA));
    if (i_propModel && i_propModel->getBoolean(L(AbPropModel::F_CUTTING)))
        tabs.append(L(ETB_CUT));
    return tabs;
}

// Maps a tab to its panels from top to bottom. Where the class depends on the method, the name is
// composed and must match a registered one. An unknown tab gives an empty list, which leaves its
// column with the filler only.
QList<JobPropertyDialog::PanelEntry> JobPropertyDialog::_panelsOf(const QString& tab) const
{
    // The prefix comes from getDeviceProfileDesc here but from getMethodDesc for the print mode
    // panel, as the families differ: file panels are registered with Cl and Sp, print mode panels
    // with Cl, Ap and Rp.
    if (tab == QLatin1String(ETB_FILE))
        return {{composed(MethodLiteral::getDeviceProfileDesc(i_idxMethod), "FileInfoPanel"), L(PNL_FINF)}};
    if (tab == QLatin1String(ETB_RSLT))
        return {{L("RipResultPanel"), L(PNL_RIPD)}};
    if (tab == QLatin1String(ETB_CEDT))
        return _colorPanels();
    if (tab == QLatin1String(ETB_COND)) {
        QList<PanelEntry> panels{{L("DeviceProfileInfoPanel"), L(PNL_PROF)},
                                {composed(MethodLiteral::getMethodDesc(i_idxMethod), "PrintModeInfoPanel"), L(PNL_MODE)}};
        if (i_idxMethod == MethodLiteral::IDX_RIP_SEP)
            panels.append({L("RpSeparationSetupInfoPanel"), L(PNL_SEPS)});
        if (i_propModel && i_propModel->isDeviceAdjustable())
            panels.append({L("DeviceAdjustInfoPanel"), L(PNL_DADJ)});
        panels.append({L("CalibrationInfoPanel"), L(PNL_CLBR)});
        return panels;
    }
    if (tab == QLatin1String(ETB_AREA))
        return {{L("PrintAreaInfoPanel"), L(PNL_ADEF)}};
    if (tab == QLatin1String(ETB_VXL))
        return {{L("VxlInfoPanel"), L(PNL_IVXL)}};
    if (tab == QLatin1String(ETB_IEDT))
        return {{composed(MethodLiteral::getMethodDesc(i_idxMethod), "AllImageEditInfoPanel"), L(PNL_IMGE)}};
    if (tab == QLatin1String(ETB_CUT))
        return {{L("CutInfoPanel"), L(PNL_CDEF)}};
    return {};
}

// Methods other than IDX_COLOR get a single panel. For IDX_COLOR the profile and the model decide:
// major version 3, ink type 0, a colour-replaceable model and a special colour set of 2 give the
// rendering, matching, colour adjustment, replacement and special colour panels, in that order.
// With major version 2 the rendering panel drops out.
QList<JobPropertyDialog::PanelEntry> JobPropertyDialog::_colorPanels() const
{
    if (i_idxMethod != MethodLiteral::IDX_COLOR)
        return {{L("SpColorAdjustInfoPanel"), L(PNL_CADJ), 5}};
    // The layout folder, its print parameters, the controller or the profile itself may be
    // missing. Each gap leads to a null profile, which drops the rendering panel but keeps colour
    // adjustment.
    const std::shared_ptr<XmlPrint> print = i_dirLay ? i_dirLay->getPrintParam() : nullptr;
    AbDeviceProfileControler* profiles = ClassUtil::getDeviceProfileControlerInstance(i_nmPrn, i_idxMethod);
    const std::shared_ptr<DeviceProfile> profile =
        print && profiles ? profiles->getProfileInfo(print->getDeviceProfileName()) : nullptr;
    QList<PanelEntry> panels;
    if (profile && profile->getMajorVersion() >= 3)
        panels.append({L("RenderingInfoPanel"), L(PNL_RNDR)});
    panels.append({L("MatchingInfoPanel"), L(PNL_MACH)});
    // Zero serves for both a missing profile and a failed read; it differs from the two codes
    // tested below, so the colour adjustment panel is added.
    qint32 inkType = 0;
    try {
        inkType = profile ? profile->getInteger(L(DbRecord::INK_TYPE_CODE)) : 0;
    } catch (const std::exception&) {
        // A profile without an ink type has colour adjustment like any other.
    }
    if (inkType != 16 && inkType != 20)
        panels.append({L("ClColorAdjustInfoPanel"), L(PNL_CADJ), 5});
    if (i_propModel && i_propModel->isColorReplaceable()) {
        panels.append({L("ColorReplaceInfoPanel"), L(PNL_CREP), 5});
        // An absent value counts as 0, so this panel needs a stored non-zero set as well as a
        // colour-replaceable model.
        if (print && print->getSpecialColorset().value_or(0) != 0)
            panels.append({L("SpecialColorAdjustInfoPanel"), L(PNL_SADJ), 5});
    }
    return panels;
}

void JobPropertyDialog::_createContents()
{
    QList<QWidget*> tabs;
    if (dynamic_cast<AbEditableDirControler*>(i_ctlrDir) == nullptr) {
        QGridLayout* column = _createTab(L(ETB_VXL), tabs);
        _createPanels(*column, _panelsOf(L(ETB_VXL)));
    } else {
        const std::shared_ptr<XmlEdit> edit = i_dirJob->getEditParam();
        for (const QString& tab : _editableTabs()) {
            QGridLayout* column = _createTab(tab, tabs);
            // For a tiled job the result tab holds a panel for each tile instead of one for the
            // whole job. Missing edit parameters or an absent tiling value count as not tiled.
            if (tab == QLatin1String(ETB_RSLT) && edit && edit->getTiling().value_or(false))
                _createTilePanels(*column);
            else
                _createPanels(*column, _panelsOf(tab));
        }
    }
    // The pane is made last because the factory takes the pages already built, in the order
    // _createTab appended them.
    i_tabProp = TabbedPaneFactory::getInstance().create(L(TAB_PROP), this, tabs, 0);
    // The tab row cannot wrap here: it scrolls, so that the dialog can be as narrow as stored.
    i_tabProp->setUsesScrollButtons(true);
    i_mprContents.addComponent(i_tabProp);
}

// Nests a column in a scroll pane in a tab page and returns the column's grid, to which the caller
// adds the panels. The grid belongs to the column widget, so the pointer lasts as long as the
// page. The page's object name is the tab name that getTabNames reads back.
QGridLayout* JobPropertyDialog::_createTab(const QString& tab, QList<QWidget*>& tabs)
{
    const TabNames& names = namesOf(tab);
    auto* panel = new QWidget(this);
    panel->setObjectName(tab);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);

    QScrollArea* scroll = ScrollPaneFactory::getInstance().create(
        L(names.scroll), ScrollPaneFactory::HORIZONTAL_SCROLLBAR_AS_NEEDED, ScrollPaneFactory::VERTICAL_SCROLLBAR_AS_NEEDED);
    // Lets the column grow to the size of the viewport; without this the filler would have no
    // spare height to take.
    scroll->setWidgetResizable(true);
    auto* column = new QWidget();
    column->setObjectName(L(names.column));
    auto* columnGrid = new QGridLayout(column);
    columnGrid->setContentsMargins(0, 0, 0, 0);
    columnGrid->setSpacing(0);
    // The filler takes the height the panels leave, so that they stay at the top.
    columnGrid->addWidget(new QWidget(column), FILLER_ROW, 0);
    // FILLER_ROW must lie below every row the panels use, or the stretch would open a gap between
    // them.
    columnGrid->setRowStretch(FILLER_ROW, 1);
    columnGrid->setColumnStretch(0, 1);
    scroll->setWidget(column);
    // The dialog may be as small as the operator makes it: the column scrolls both ways.
    scroll->setProperty("scrollsSideways", true);
    grid->addWidget(scroll, 0, 0);

    tabs.append(panel);
    i_mprContents.addComponent(panel);
    return columnGrid;
}

// Stacks the panels from row 0 down; the row advances only when a panel was made. The top value of
// an entry is the space above its panel, such as the 5 pixels given to the colour adjustment
// panels.
void JobPropertyDialog::_createPanels(QGridLayout& column, const QList<PanelEntry>& panels)
{
    int row = 0;
    for (const PanelEntry& entry : panels) {
        AbPropertyInfoPanel* panel = _createPanel(entry.className, entry.name);
        if (panel == nullptr)
            continue;
        panel->setContentsMargins(1, entry.top, 1, 0);
        column.addWidget(panel, row++, 0, Qt::AlignTop);
    }
}

// Shows the tiles of the layout's first position, grouped into blocks that are stacked in the
// column. Without a layout folder, layout parameters or a position the column stays empty.
void JobPropertyDialog::_createTilePanels(QGridLayout& column)
{
    const std::shared_ptr<LayoutDir> layout = i_dirLay;
    const std::shared_ptr<XmlLayout> params = layout ? layout->_getLayoutParam() : nullptr;
    if (!params || params->getPositions().isEmpty())
        return;
    const PositionJob& position = params->getPosition(0);
    const int count = position.queryTileCounts();
    QGridLayout* block = nullptr;
    int blocks = 0;
    int row = 0;
    for (int i = 0; i < count; ++i) {
        // Each tile but the last takes two rows, its panel and a separator, so row grows by two
        // per tile. Were MAX_GRIDS 10, tiles 0 to 5 would fill rows 0 to 11 of the first block,
        // and tile 6, arriving with row at 12, would open the next.
        if (block == nullptr || row > MAX_GRIDS) {
            auto* panel = new QWidget();
            block = new QGridLayout(panel);
            block->setContentsMargins(0, 0, 0, 0);
            block->setSpacing(0);
            column.addWidget(panel, blocks++, 0, Qt::AlignTop);
            row = 0;
        }
        const QPoint tile = position.getTileNumber(i);
        // The tile numbers go into the name because components are looked up by name, so every
        // tile panel needs one of its own.
        const QString name = cmn::MessageFormat::format(L(PNL_TILD), tile.x(), tile.y());
        AbPropertyInfoPanel* panel = _createPanel(L("TileResultPanel"), name, tile);
        if (panel == nullptr)
            return;
        panel->setContentsMargins(1, 1, 1, 0);
        block->addWidget(panel, row++, 0, 1, 7);
        // The last tile gets no separator: three tiles in one block take rows 0 to 4 as panel,
        // line, panel, line, panel.
        if (i + 1 < count) {
            auto* separator = new QFrame();
            separator->setFrameShape(QFrame::HLine);
            separator->setFixedHeight(5);
            separator->setContentsMargins(1, 5, 1, 5);
            block->addWidget(separator, row++, 0, 1, 7);
        }
    }
}

// Makes a panel through the registry and adds it to i_mprContents, which is how _dispProperty
// later reaches it. After a failure the exception is reported and the program is told to exit;
// null covers the case that exit returns, and both callers test for it.
AbPropertyInfoPanel* JobPropertyDialog::_createPanel(const QString& className, const QString& name, QPoint tile)
{
    InfoPanelArgs args{name, i_propModel, i_nmPrn, i_idxMethod, tile};
    try {
        AbPropertyInfoPanel* panel =
            ClassUtil::newWindowInstance<AbPropertyInfoPanel, InfoPanelArgs>(InfoClasses::fullName(className), args);
        i_mprContents.addComponent(panel);
        return panel;
    } catch (...) {
        // A panel class that cannot be made is a broken installation.
        SimpleExceptionHandler::getInstance().handleCurrentException();
        Epilogue::getInstance().exit(false);
        return nullptr;
    }
}

// Only the tab pane needs placing, since the pages, columns and panels were nested as they were
// made.
void JobPropertyDialog::_layoutContents()
{
    auto* contents = new QWidget(this);
    auto* grid = new QGridLayout(contents);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_tabProp, 0, 0);
    i_cmpContents = contents;
}

void JobPropertyDialog::_addListeners()
{
    AbOkDialog::_addListeners();
    // The close box does what OK does.
    _addWindowListener(cmn::FunctionListener::make([this](const cmn::ComponentEvent&) { _close(); }));
}

void JobPropertyDialog::_loadProperty()
{
    AbOkDialog::_loadProperty();
    // Unlike the other dialogs, this one can be resized.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Zero and QWIDGETSIZE_MAX are Qt's own defaults, so these two calls lift any size limit set
    // on the window before.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    // The stored bounds (on the screen: the window base sees to that); what the tabs hold beyond
    // them scrolls.
    const PropPropertyDialog& state = PropPropertyDialog::getInstance();
    move(state.getInteger(L(AbPropWindow::X)), state.getInteger(L(AbPropWindow::Y)));
    _dispProperty();
    // The size is applied after the panels are filled, so that the stored width and height have
    // the last word over the contents.
    resize(state.getInteger(L(AbPropWindow::WIDTH)), state.getInteger(L(AbPropWindow::HEIGHT)));
}

// Gives every panel its documents and then shows it. The casts are separate tests, not
// alternatives, because a panel may implement several interfaces: CutInfoPanel takes both print
// and edit parameters. Without a layout folder the print, area and layout documents are null,
// which the interfaces allow.
void JobPropertyDialog::_dispProperty()
{
    const std::shared_ptr<XmlPrint> print = i_dirLay ? i_dirLay->getPrintParam() : nullptr;
    const std::shared_ptr<AbXmlArea> area = i_dirLay ? i_dirLay->getAreaParam() : nullptr;
    const std::shared_ptr<XmlLayout> layout = i_dirLay ? i_dirLay->_getLayoutParam() : nullptr;
    for (const QString& name : i_mprContents.getKeyIterator()) {
        QWidget* component = i_mprContents.getComponent(name);
        if (auto* panel = dynamic_cast<IfPropPrintPanel*>(component))
            panel->forceSetProperty(print);
        if (auto* panel = dynamic_cast<IfPropEditPanel*>(component))
            panel->forceSetProperty(i_dirJob->getEditParam());
        if (auto* panel = dynamic_cast<IfPropAreaPanel*>(component))
            panel->forceSetProperty(area);
        if (auto* panel = dynamic_cast<IfPropLayoutPanel*>(component))
            panel->forceSetProperty(layout);
        if (auto* panel = dynamic_cast<IfPropSpoolPanel*>(component))
            panel->forceSetProperty(i_dirJob->_getSpoolInfo());
        if (auto* panel = dynamic_cast<IfPropRipPanel*>(component)) {
            // Tile panels and the whole-job panel share one interface, so the concrete type
            // decides whether the information of one tile or of the job is passed.
            if (auto* tile = dynamic_cast<TileResultPanel*>(component))
                panel->forceSetProperty(i_dirJob->getTileInfo(tile->getTileScan(), tile->getTileFeed()));
            else
                panel->forceSetProperty(i_dirJob->getRipInfo());
        }
        if (auto* panel = dynamic_cast<IfPropVxlPanel*>(component))
            panel->forceSetProperty(i_dirJob->getVxlInfo());
        if (auto* panel = dynamic_cast<IfPropDirPanel*>(component))
            panel->forceSetProperty(i_dirJob, i_dirLay);
        // Display comes after all the documents are set; a panel that needs two of them, such as
        // CutInfoPanel, would otherwise show empty fields.
        if (auto* panel = dynamic_cast<AbPropertyInfoPanel*>(component))
            panel->forceDisp();
    }
}

// Puts the current bounds into the property object before saving it, so that _loadProperty finds
// them next time. The result is that of the save alone; _close goes on whatever it is.
bool JobPropertyDialog::updateProperty()
{
    PropPropertyDialog& state = PropPropertyDialog::getInstance();
    WindowBounds::store(*this, state);
    AbOkDialog::updateProperty();
    return state.saveProperty();
}

void JobPropertyDialog::_processOk()
{
    _close();
}

// OK and the close box both come through here, so the bounds are stored either way, before
// accept() ends the exec() loop of the constructor.
void JobPropertyDialog::_close()
{
    updateProperty();
    accept();
}

// Returns the object names of the pages in display order, not their visible titles; the list is
// empty while no tab pane exists.
QStringList JobPropertyDialog::getTabNames() const
{
    QStringList names;
    for (int i = 0; i < (i_tabProp ? i_tabProp->count() : 0); ++i)
        names.append(i_tabProp->widget(i)->objectName());
    return names;
}

} // namespace rip
