/*
 * Builds the frame of a multi-colour replacement editor and passes messages between its parts.
 * Calls from the working area (force...) go down to the information panel, setup panel, table and
 * tabler; calls from the children (report...) go to the tabler or on to the ReplaceGroup, if there
 * is one. The current selection is the pair i_idxSpot and i_vlKcmy, which is also used to stop a
 * selection from echoing. _createParts has to run before the other calls, because they use the
 * panels and the tabler without a null check.
 */
#include "rip/editor/color/replace/AbMultiColorReplacePanel.h"

#include "cmn/widgets/WholeWidth.h"
#include "cmn/widgets/DividerPlace.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/color/replace/AbMultiColorSetupPanel.h"
#include "rip/editor/color/replace/MultiColorInfoPanel.h"
#include "rip/editor/color/replace/MultiColorSetupPanel.h"
#include "rip/editor/color/replace/ReplaceColors.h"
#include "rip/editor/color/replace/ReplaceGroup.h"
#include "rip/editor/color/replace/ReplaceTablePanel.h"
#include "rip/editor/color/replace/ReplaceTexts.h"
#include "rip/editor/color/replace/table/ReplaceTabler.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace rip {

namespace {

using T = ReplaceTexts;

} // namespace

// The group may be null: the upward calls test for it and then do nothing or return a neutral
// answer.
AbMultiColorReplacePanel::AbMultiColorReplacePanel(ReplaceGroup* group, const QString& name, QTabWidget* tabs)
    : AbTabablePanel(name, tabs), i_mdtrGrp(group)
{
}

// Defined here because the header only forward-declares ReplaceTabler, and unique_ptr needs the
// complete type to delete it.
AbMultiColorReplacePanel::~AbMultiColorReplacePanel() = default;

// The setup panel arrives constructed but not built; it is built here, so the caller must not have
// called build() on it. Each part is registered in i_mprCmp, from where later methods fetch the
// check box and the splitter by name.
void AbMultiColorReplacePanel::_createParts(AbMultiColorSetupPanel* setup, int target)
{
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(T::L(CHK_VALID), this));
    i_pnlInfo = new MultiColorInfoPanel(this, T::L(PNL_INFO));
    i_pnlInfo->build();
    i_mprCmp.addComponent(i_pnlInfo);
    i_pnlSetup = setup;
    i_pnlSetup->build();
    i_mprCmp.addComponent(i_pnlSetup);
    i_pnlTable = new ReplaceTablePanel(this, T::L(PNL_TABLE), target);
    i_pnlTable->build();
    i_mprCmp.addComponent(i_pnlTable);

    // Created without a parent: the scroll area takes ownership in setWidget, and the splitter
    // takes the scroll area in addWidget.
    auto* upper = new QWidget();
    auto* row = new QHBoxLayout(upper);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    // Stretch 1 against 0: spare width goes to the information panel while the setup panel keeps
    // its preferred width.
    row->addWidget(i_pnlInfo, 1);
    row->addWidget(i_pnlSetup, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidget(upper);
    scroll->setWidgetResizable(true);
    // The colour's information and its amounts are never cut: the divider below stops where
    // they end.
    cmn::WholeWidth::keepWhole(scroll);
    QSplitter* split = SplitPaneFactory::getInstance().create(T::L(SPL_TABLE), this, Qt::Vertical);
    split->addWidget(scroll);
    split->addWidget(i_pnlTable);
    // Index 0 is the scroll area, so this has to come after addWidget. The next line gives spare
    // height to index 1, the table.
    split->setCollapsible(0, false);
    split->setStretchFactor(1, 1);
    i_mprCmp.addComponent(split);

    // Made last because it works on the table widget, which exists once the table panel has been
    // built.
    i_tbrRep = std::make_unique<ReplaceTabler>(i_pnlTable->getTable(), target,
                                               i_mdtrGrp != nullptr ? i_mdtrGrp->getListWorker() : nullptr);
}

// Ends with _setEnabled, so the check box starts disabled as long as no property set has been
// given.
void AbMultiColorReplacePanel::_layoutComponents()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(i_mprCmp.getComponent(T::L(CHK_VALID)), 0, Qt::AlignLeft);
    column->addWidget(_splitter(), 1);
    _setEnabled();
}

// Null if no component has that name or it is not a splitter.
QSplitter* AbMultiColorReplacePanel::_splitter() const
{
    return qobject_cast<QSplitter*>(i_mprCmp.getComponent(T::L(SPL_TABLE)));
}

void AbMultiColorReplacePanel::_loadSplit(const char* key)
{
    cmn::DividerPlace::place(_splitter(), PropEditorWindow::getInstance().getInteger(T::L(key)));
}

void AbMultiColorReplacePanel::_storeSplit(const char* key)
{
    // Stores the first size alone, the height of the upper part. With sizes of 240 and 360, 240 is
    // written.
    if (QSplitter* split = _splitter(); split != nullptr && !split->sizes().isEmpty())
        PropEditorWindow::getInstance().set(T::L(key), static_cast<qint32>(split->sizes().constFirst()));
}

// ------------------------------------------------------------------ from the working area

void AbMultiColorReplacePanel::forceSetTarget(const QList<qint32>& inks)
{
    // The setup panel and the tabler get the new inks first, so the empty display that follows is
    // drawn for the new ink list and not the old one.
    i_cdInk_a = inks;
    i_pnlSetup->forceSetTarget(inks);
    i_tbrRep->forceSetInks(inks);
    i_pnlInfo->forceDispSetupInfo(std::nullopt, std::nullopt);
    i_pnlSetup->forceDispSetupInfo(std::nullopt, std::nullopt);
}

// The parts share one set, so a value written by one is seen by the others. The check box is not
// refreshed here; that happens in forceDisp.
void AbMultiColorReplacePanel::forceSetProperty(const std::shared_ptr<PropColorReplace>& set)
{
    i_propRep = set;
    i_pnlSetup->forceSetProperty(set);
    i_pnlTable->forceSetProperty(set);
    i_tbrRep->forceSetProperty(set);
    i_pnlTable->forceSetSelecteReplaceInfo(std::nullopt, std::nullopt);
}

void AbMultiColorReplacePanel::forceSetReplaceInfo(const QMap<int, QString>& spotNames,
                                                   const QMap<int, qint32>& spotValues, const std::set<qint32>& values)
{
    i_pnlInfo->forceSetSpot(spotNames);
    i_pnlSetup->forceSetReplaceInfo(spotNames, spotValues, values);
    i_pnlTable->forceSetReplaceInfo(spotNames, spotValues, values);
    i_tbrRep->forceSetReplaceInfo(spotNames, spotValues, values);
}

// Drops the selection and keeps the inks and the property set.
void AbMultiColorReplacePanel::forceNotifyJobChanged()
{
    i_idxSpot.reset();
    i_vlKcmy.reset();
    i_pnlTable->forceSetSelecteReplaceInfo(std::nullopt, std::nullopt);
    i_tbrRep->forceNotifyJobChanged();
}

void AbMultiColorReplacePanel::forceListupReplaceProp()
{
    i_tbrRep->forceListupReplaceProp();
}

void AbMultiColorReplacePanel::forceDisp()
{
    _disp();
    _setEnabled();
}

void AbMultiColorReplacePanel::_disp()
{
    // The listener is off while the box is set from the stored mode. Otherwise unticking it after
    // a change to mono could arrive in update(), where a mode other than multi is set back to
    // multi.
    _stopListener();
    T::get<cmn::StoppableCheckBox>(i_mprCmp, T::L(CHK_VALID))
        ->setChecked(T::replaceMode(i_propRep) == PropColorReplace::IDX_COLOR_REPLACE_MULTI);
    _startListener();
    // The table's selection is reset; its empty report empties the information and setup panels.
    i_idxSpot.reset();
    i_vlKcmy.reset();
    i_pnlTable->forceSetSelecteReplaceInfo(std::nullopt, std::nullopt);
    i_pnlInfo->forceDispSetupInfo(std::nullopt, std::nullopt);
    i_pnlSetup->forceDispSetupInfo(std::nullopt, std::nullopt);
}

void AbMultiColorReplacePanel::_setEnabled()
{
    i_mprCmp.getComponent(T::L(CHK_VALID))->setEnabled(i_propRep != nullptr);
}

void AbMultiColorReplacePanel::_startListener()
{
    T::get<cmn::StoppableCheckBox>(i_mprCmp, T::L(CHK_VALID))->startListener();
}

void AbMultiColorReplacePanel::_stopListener()
{
    T::get<cmn::StoppableCheckBox>(i_mprCmp, T::L(CHK_VALID))->stopListener();
}

void AbMultiColorReplacePanel::forceClearDisplay()
{
    i_pnlInfo->forceClearDisplay();
    i_pnlSetup->forceClearDisplay();
}

void AbMultiColorReplacePanel::forceDispPixelInfo(const ReplacePixel& pixel)
{
    i_pnlInfo->forceDispPixelInfo(pixel.vector, pixel.colorSpace, pixel.kcmy, pixel.rgb, pixel.spotName);
    // A spot number of 0 or below means no spot: 3 is passed on as 3, 0 as an empty optional. The
    // kcmy value goes along in either case.
    i_pnlSetup->forceDispPixelInfo(pixel.spot > 0 ? std::optional<qint32>(pixel.spot) : std::nullopt, pixel.kcmy);
}

void AbMultiColorReplacePanel::forceSetSelecteReplaceInfo(const std::optional<qint32>& spot,
                                                          const std::optional<qint32>& kcmy)
{
    // Two empty optionals compare equal, so repeating an empty selection also ends here. This
    // stops a selection that the group hands back from being set in the table again.
    if (spot == i_idxSpot && kcmy == i_vlKcmy)
        return;
    i_idxSpot = spot;
    i_vlKcmy = kcmy;
    i_pnlTable->forceSetSelecteReplaceInfo(spot, kcmy);
}

void AbMultiColorReplacePanel::forceSetCollectionColor(const cmn::Cmyk& cmyk, const std::optional<double>& difference)
{
    // Other kinds of setup panel have no place for a collection colour, and the call passes them
    // by silently.
    if (auto* multi = dynamic_cast<MultiColorSetupPanel*>(i_pnlSetup))
        multi->forceSetCmyk(cmyk, difference);
}

void AbMultiColorReplacePanel::forceReplaceDataClear()
{
    i_pnlInfo->forceReplaceDataClear();
    i_pnlSetup->forceReplaceDataClear();
    i_pnlTable->forceReplaceDataClear();
    i_tbrRep->forceReplaceDataClear();
}

// ------------------------------------------------------------------ from the children

void AbMultiColorReplacePanel::reportCancelSetup(const std::optional<QPoint>& point)
{
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportCancelSetup(point);
}

void AbMultiColorReplacePanel::reportChangeDisplayMode(int view)
{
    i_tbrRep->forceSetDsplayIndex(view);
}

bool AbMultiColorReplacePanel::reportCheckCollectionColor(const QString& name)
{
    return i_mdtrGrp != nullptr && i_mdtrGrp->reportCheckCollectionColor(name);
}

void AbMultiColorReplacePanel::reportCollectionImport(const QStringList& names)
{
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportCollectionImport(names);
}

std::optional<cmn::Cmyk> AbMultiColorReplacePanel::reportGetProfileColor(const std::optional<qint32>& spot,
                                                                        const std::optional<qint32>& kcmy)
{
    return i_mdtrGrp != nullptr ? i_mdtrGrp->reportGetProfileColor(spot, kcmy) : std::nullopt;
}

void AbMultiColorReplacePanel::reportReplaceDataUpdate(const std::optional<qint32>& spot,
                                                       const std::optional<qint32>& kcmy,
                                                       const std::optional<double>& difference)
{
    // The tabler takes the new data before the table panel is redisplayed; the other way round the
    // old rows would be drawn.
    i_tbrRep->forceReplaceDataUpdate(spot, kcmy, difference);
    i_pnlTable->forceDisp();
}

void AbMultiColorReplacePanel::reportSelecteReplaceInfo()
{
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportSelecteReplaceInfo();
}

void AbMultiColorReplacePanel::reportSelecteReplaceInfoChanged(const std::optional<qint32>& spot,
                                                               const std::optional<qint32>& kcmy, bool fromTable)
{
    // Recorded before the group is told: if the group answers with forceSetSelecteReplaceInfo and
    // the same pair, that call returns at once.
    i_idxSpot = spot;
    i_vlKcmy = kcmy;
    // The panel's own name is passed when the change came from the table or the tabler holds this
    // kcmy value; fromTable is tested first, so the lookup is skipped for table changes.
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportSelecteReplaceInfoChanged(spot, kcmy,
                                                   fromTable || i_tbrRep->containsKcmy(kcmy) ? objectName() : QString(""));
    i_pnlInfo->forceDispSetupInfo(spot, kcmy);
    i_pnlSetup->forceDispSetupInfo(spot, kcmy);
}

void AbMultiColorReplacePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source != nullptr && source->objectName() == T::L(CHK_VALID))
        _updateColorReplaceMode();
}

// A click can move the mode to multi but never away from it. If the mode is already multi, the
// click has just cleared the box, and it is ticked again.
void AbMultiColorReplacePanel::_updateColorReplaceMode()
{
    if (!i_propRep)
        return;
    if (T::replaceMode(i_propRep) != PropColorReplace::IDX_COLOR_REPLACE_MULTI) {
        i_propRep->set(T::L(PropColorReplace::REPLACE_MODE), PropColorReplace::IDX_COLOR_REPLACE_MULTI);
        // With a group, refreshing is left to its handling of the mode change; without one, the
        // panel redraws itself.
        if (i_mdtrGrp != nullptr)
            i_mdtrGrp->reportChangeColorReplaceMode();
        else
            forceDisp();
    } else {
        // The kind is left only by switching mono replacement on.
        _stopListener();
        T::get<cmn::StoppableCheckBox>(i_mprCmp, T::L(CHK_VALID))->setChecked(true);
        _startListener();
    }
}

} // namespace rip
