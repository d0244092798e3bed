/*
 * Builds the print-area tab in one of three variants and passes reports between its parts. The
 * constructor makes the geometry and the coordinate converter; _createVariant then makes the
 * viewer, the list, the group, the sub-panels and the delegator. A document given to
 * forceSetTarget goes to the list alone, and the preset the list picks comes back through
 * reportPropertySelectionChanged to the converter, the delegator and the colleagues. A change
 * reported through reportChangePropValue passes the delegator first and _dispAll second, so the
 * parts show corrected values.
 */
#include "rip/editor/area/AbPrintAreaPanel.h"

#include "cmn/widgets/DividerPlace.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/area/AbCoordinatesConverter.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/area/AbPrintAreaDelegator.h"
#include "rip/editor/area/AbClipPanel.h"
#include "rip/editor/area/AreaListPanel.h"
#include "rip/editor/area/OrgPanel.h"
#include "rip/editor/area/CoordinatesConverterLT.h"
#include "rip/editor/area/CoordinatesConverterRB.h"
#include "rip/editor/area/InfAreaFactory.h"
#include "rip/editor/area/PrintAreaGroup.h"
#include "rip/editor/area/viewer/AbAreaImagePanel.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QSplitter>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// A part of the tab in an etched frame.
QWidget* framed(QWidget* panel)
{
    // A null panel gives a null frame, not an empty one.
    if (panel == nullptr)
        return nullptr;
    auto* frame = new QFrame();
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    // The layout takes the panel over: its Qt parent is now the frame, so a part reaches the tab
    // through the pointer it got at construction, not through its parent.
    layout->addWidget(panel);
    return frame;
}

} // namespace

AbPrintAreaPanel::AbPrintAreaPanel(AbJobEditor* editor, const QString& name, QTabWidget* parentTab)
    : AbTabablePanel(name, parentTab), i_mdtrRoot(editor)
{
    // Comes before the converter, which is handed this geometry and shares it with the viewer, the
    // clip panel and the delegator.
    i_infArea = InfAreaFactory::getInstance().create();
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    // Without a model property set the right-bottom converter is used, just as when the flag is
    // false.
    if (model && model->getBoolean(L(AbPropModel::AREA_DISP_ORG_LT)))
        i_cvtCoordinates = std::make_shared<CoordinatesConverterLT>(i_infArea);
    else
        i_cvtCoordinates = std::make_shared<CoordinatesConverterRB>(i_infArea);
}

// Defaulted here and not in the header, because the unique_ptr member needs the complete
// AbPrintAreaDelegator to delete it and the header only declares that class.
AbPrintAreaPanel::~AbPrintAreaPanel() = default;

void AbPrintAreaPanel::_buildPanel()
{
    // The base build has to come first: viewer and delegator are null until _createVariant has
    // run, and _setSettingValueLimit silently skips a null one.
    AbTabablePanel::_buildPanel();
    _setSettingValueLimit();
}

void AbPrintAreaPanel::_createVariant(Variant variant)
{
    const QString image = L(PNL_AREA_IMAGE);
    // The viewer comes before the base parts because _createComponents puts it into the upper pane
    // of the main splitter.
    switch (variant) {
    case Variant::FIX_ORG:
        i_pnlAreaImage = new FixOrgAreaImagePanel(this, image, i_cvtCoordinates, i_infArea);
        break;
    case Variant::DETECT:
        i_pnlAreaImage = new DetectAreaImagePanel(this, image, i_cvtCoordinates, i_infArea);
        break;
    default:
        i_pnlAreaImage = new AreaImagePanel(this, image, i_cvtCoordinates, i_infArea);
        break;
    }
    i_pnlAreaImage->build();
    i_mprCmp.addComponent(i_pnlAreaImage);
    _addColleague(i_pnlAreaImage);

    // The qualified call bypasses virtual dispatch. A subclass whose own _createComponents calls
    // _createVariant would otherwise recurse without end.
    AbPrintAreaPanel::_createComponents();

    QTabWidget* pane = i_pnlGroup->forceGetAreaTab();
    // Sub-panels become colleagues of the group, not of the tab, so _dispAll does not call them
    // directly. Each caller passes the same object twice, once as a panel and once as a colleague.
    const auto join = [this](AbMappablePanel* panel, IfPrintAreaColleague* colleague) {
        panel->build();
        i_pnlGroup->forceAddColleague(colleague);
        ComponentLocalizer::getInstance().localizeFromComponent(panel);
    };
    AbClipPanel* clip;
    switch (variant) {
    case Variant::FIX_ORG:
        clip = new FixOrgClipPanel(i_pnlGroup, L(PNL_CLIP), pane, i_cvtCoordinates, i_infArea);
        break;
    case Variant::DETECT:
        clip = new DetectClipPanel(i_pnlGroup, L(PNL_CLIP), pane, i_cvtCoordinates, i_infArea);
        break;
    default:
        clip = new ClipPanel(i_pnlGroup, L(PNL_CLIP), pane, i_cvtCoordinates, i_infArea);
        break;
    }
    join(clip, clip);
    // Only the standard variant lets the operator edit origin and policy; the other two derive the
    // origin from the print area.
    if (variant == Variant::STANDARD) {
        auto* org = new OrgPanel(i_pnlGroup, L(PNL_ORG), pane, i_cvtCoordinates);
        join(org, org);
        auto* policy = new PolicyPanel(i_pnlGroup, L(PNL_POLICY), pane, i_cvtCoordinates);
        join(policy, policy);
    }
    // Created last, so the report methods test for a null delegator and do nothing until it
    // exists.
    switch (variant) {
    case Variant::FIX_ORG:
        i_delegatorPrintArea = std::make_unique<FixOrgPrintAreaDelegator>(i_infArea);
        break;
    case Variant::DETECT:
        i_delegatorPrintArea = std::make_unique<DetectPrintAreaDelegator>(i_infArea);
        break;
    default:
        i_delegatorPrintArea = std::make_unique<PrintAreaDelegator>(i_infArea);
        break;
    }
}

void AbPrintAreaPanel::_createComponents()
{
    i_pnlList = new AreaListPanel(this, L(PNL_AREA_LIST));
    i_pnlList->build();
    i_mprCmp.addComponent(i_pnlList);
    _addColleague(i_pnlList);
    i_pnlGroup = new PrintAreaGroup(this, L(PNL_AREA_GROUP));
    i_pnlGroup->build();
    i_mprCmp.addComponent(i_pnlGroup);
    _addColleague(i_pnlGroup);
    SplitPaneFactory& splits = SplitPaneFactory::getInstance();
    // The lower splitter is made first because it becomes the second pane of the main one. It goes
    // in without a frame, as its two halves already have their own.
    QSplitter* edit = splits.create(L(SPL_HORI_EDIT), this, Qt::Horizontal, false, framed(i_pnlList), framed(i_pnlGroup));
    i_mprCmp.addComponent(edit);
    QSplitter* main = splits.create(L(SPL_VERT_MAIN), this, Qt::Vertical, false, framed(i_pnlAreaImage), edit);
    i_mprCmp.addComponent(main);
}

void AbPrintAreaPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->addWidget(getSplitMain(), 0, 0);
}

QSplitter* AbPrintAreaPanel::getSplitMain() const
{
    return dynamic_cast<QSplitter*>(i_mprCmp.getComponent(L(SPL_VERT_MAIN)));
}

QSplitter* AbPrintAreaPanel::getSplitEdit() const
{
    return dynamic_cast<QSplitter*>(i_mprCmp.getComponent(L(SPL_HORI_EDIT)));
}

void AbPrintAreaPanel::_addColleague(IfPrintAreaColleague* colleague)
{
    // A colleague entered twice would be targeted and shown twice on each pass.
    if (colleague != nullptr && !i_clgThis_l.contains(colleague))
        i_clgThis_l.append(colleague);
}

void AbPrintAreaPanel::_removeColleague(IfPrintAreaColleague* colleague)
{
    i_clgThis_l.removeAll(colleague);
}

void AbPrintAreaPanel::_dispAll()
{
    // Iterates over a copy, so a colleague that joins or leaves during the call does not disturb
    // the loop.
    for (IfPrintAreaColleague* c : QList<IfPrintAreaColleague*>(i_clgThis_l))
        c->forceDisp();
}

void AbPrintAreaPanel::_setSettingValueLimit()
{
    if (i_pnlAreaImage != nullptr) {
        i_pnlAreaImage->forceSetPrintAreaScanLimit(MIN_CLIP);
        i_pnlAreaImage->forceSetPrintAreaFeedLimit(MIN_CLIP);
    }
    if (i_delegatorPrintArea) {
        i_delegatorPrintArea->setPrintAreaScanLimit(MIN_CLIP);
        i_delegatorPrintArea->setPrintAreaFeedLimit(MIN_CLIP);
    }
}

void AbPrintAreaPanel::forceSetTarget(const std::shared_ptr<XmlAreaF>& area)
{
    // The viewer and the group are not told here: they work on a preset, which reaches them once
    // the list has resolved the document's preset name.
    i_prmArea = area;
    if (i_pnlList != nullptr)
        i_pnlList->forceSetTarget(area);
}

void AbPrintAreaPanel::forceDisp()
{
    _dispAll();
}

void AbPrintAreaPanel::forcePropertyUpdate()
{
    if (i_pnlList != nullptr)
        i_pnlList->forcePropertyUpdate();
}

void AbPrintAreaPanel::forcePropertyDispose()
{
    if (i_pnlList != nullptr)
        i_pnlList->forcePropertyDispose();
}

void AbPrintAreaPanel::reportPropertySelectionChanged(const std::shared_ptr<AbPropArea>& area)
{
    // Converter and delegator switch before the colleagues, so a colleague that converts or
    // reports a value while taking the new target does not work on the previous preset.
    if (i_cvtCoordinates)
        i_cvtCoordinates->setTarget(area);
    if (i_delegatorPrintArea)
        i_delegatorPrintArea->setTarget(area);
    for (IfPrintAreaColleague* c : QList<IfPrintAreaColleague*>(i_clgThis_l))
        c->forceSetTarget(area);
}

void AbPrintAreaPanel::reportNewPropertyCreated(const std::shared_ptr<AbPropArea>& area)
{
    // Runs before the selection changes: converter and delegator still point at the former preset
    // while the group handles the new one.
    if (i_pnlGroup != nullptr)
        i_pnlGroup->forceReflectProperty(area);
}

void AbPrintAreaPanel::reportChangePropValue(int code)
{
    if (i_delegatorPrintArea)
        i_delegatorPrintArea->changePropValue(code);
    _dispAll();
}

void AbPrintAreaPanel::reportCrctClipValue(int code)
{
    // Corrects the preset without showing it again; the display follows with the later
    // reportChangePropValue. The two origin reports below likewise leave the display alone.
    if (i_delegatorPrintArea)
        i_delegatorPrintArea->crctClipValue(code);
}

void AbPrintAreaPanel::reportCrctOrgScan()
{
    if (i_delegatorPrintArea)
        i_delegatorPrintArea->crctOrgScan();
}

void AbPrintAreaPanel::reportCrctOrgFeed()
{
    if (i_delegatorPrintArea)
        i_delegatorPrintArea->crctOrgFeed();
}

void AbPrintAreaPanel::reportUpdatePressed()
{
    forcePropertyUpdate();
}

void AbPrintAreaPanel::loadProperty()
{
    const PropEditorWindow& settings = PropEditorWindow::getInstance();
    cmn::DividerPlace::place({{getSplitMain(), settings.getInteger(L(PropEditorWindow::AREA_SPLIT_MAIN))},
                              {getSplitEdit(), settings.getInteger(L(PropEditorWindow::AREA_SPLIT_EDIT))}});
    AbTabablePanel::loadProperty();
}

void AbPrintAreaPanel::updateProperty()
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    // Only the first pane's extent is kept, a height here and a width for the lower splitter:
    // sizes of 300 and 500 store 300. An empty list has no first element, so the stored setting
    // then stays as it was.
    if (QSplitter* s = getSplitMain(); s != nullptr && !s->sizes().isEmpty())
        settings.set(L(PropEditorWindow::AREA_SPLIT_MAIN), static_cast<qint32>(s->sizes().constFirst()));
    if (QSplitter* s = getSplitEdit(); s != nullptr && !s->sizes().isEmpty())
        settings.set(L(PropEditorWindow::AREA_SPLIT_EDIT), static_cast<qint32>(s->sizes().constFirst()));
    AbTabablePanel::updateProperty();
}

} // namespace rip
