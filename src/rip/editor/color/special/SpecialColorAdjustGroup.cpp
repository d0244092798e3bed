/*
 * Hosts a set list and an ink-limit curve panel side by side in a splitter and passes calls on to
 * them. The children are registered in the component mapper i_mprCmp, and documents, chosen set,
 * display and save requests reach them by walking that mapper and casting to the content
 * interface. A choice made in the list comes back through reportPropertySelectionChanged(), which
 * hands the set to the contents and redraws them. The divider position is read from and written to
 * PropEditorWindow by loadProperty() and updateProperty().
 */
#include "rip/editor/color/special/SpecialColorAdjustGroup.h"

#include "cmn/widgets/DividerPlace.h"
#include "rip/editor/color/special/SpecialColorAdjustListPanel.h"
#include "rip/editor/color/special/SpecialInkLimitCurvePanel.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSplitter>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

SpecialColorAdjustGroup::SpecialColorAdjustGroup(SpecialColorAdjustPanel* mediator, const QString& name, QTabWidget* pane,
                                                 qint32 editMode, SpecialColorAdjustControler* store,
                                                 AbDeviceProfileControler* profiles)
    : AbTabablePanel(name, pane), i_mdtrAdj(mediator), i_iEditMode(editMode), i_ctlrAdj(store), i_ctlrProf(profiles)
{
    // A child QWidget does not paint its own background by default, so without this the Window
    // colour set below would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorLiteral::BACK_PANE);
    setPalette(p);
}

void SpecialColorAdjustGroup::_createComponents()
{
    i_pnlList = new SpecialColorAdjustListPanel(this, L(PNL_LIST), i_ctlrAdj, i_ctlrProf);
    i_pnlList->build();
    // Registration makes the panel reachable: _contents() and forceSpecialColorsetChanged() look
    // for their receivers in the mapper only.
    i_mprCmp.addComponent(i_pnlList);
    i_pnlLmt = new SpecialInkLimitCurvePanel(this, L(PNL_LMT));
    i_pnlLmt->build();
    i_mprCmp.addComponent(i_pnlLmt);
    QSplitter* split = SplitPaneFactory::getInstance().create(L(SPL_HORI), this, Qt::Horizontal);
    split->addWidget(i_pnlList);
    split->addWidget(i_pnlLmt);
    // Gives spare width to index 1, the curves, while the list at index 0 keeps the default
    // factor. The indexes follow the order of the addWidget() calls above.
    split->setStretchFactor(1, 1);
    i_mprCmp.addComponent(split);
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_UPDT), this));
}

void SpecialColorAdjustGroup::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(_splitter(), 0, 0);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_UPDT)), 1, 0, Qt::AlignRight);
    // The splitter row takes the spare height, so the button row stays as low as its contents
    // need.
    grid->setRowStretch(0, 1);
}

// Looked up by name at each call; the cast gives null for a component that is no QSplitter, which
// updateProperty() tests for.
QSplitter* SpecialColorAdjustGroup::_splitter() const
{
    return qobject_cast<QSplitter*>(i_mprCmp.getComponent(L(SPL_HORI)));
}

// Casts across from the registered component to the interface; components that do not implement
// it, such as the splitter, are left out. The list is built anew for each call, so a newly
// registered content is included without further wiring.
QList<IfSpecialColorAdjustContent*> SpecialColorAdjustGroup::_contents() const
{
    QList<IfSpecialColorAdjustContent*> out;
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* c = dynamic_cast<IfSpecialColorAdjustContent*>(i_mprCmp.getComponent(name)))
            out << c;
    return out;
}

void SpecialColorAdjustGroup::forceDisp()
{
    for (IfSpecialColorAdjustContent* c : _contents())
        c->forceDisp();
}

void SpecialColorAdjustGroup::forcePropertyUpdate()
{
    for (IfSpecialColorAdjustContent* c : _contents())
        c->forcePropertyUpdate();
}

// Goes to the list panel alone, which is the one holding the loaded set. Needs _createComponents()
// to have run, since i_pnlList is null before.
void SpecialColorAdjustGroup::forcePropertyDispose()
{
    i_pnlList->forcePropertyDispose();
}

// Hands the set over without redrawing; forceDisp() has to follow for it to be shown.
void SpecialColorAdjustGroup::forceSetTarget(const std::shared_ptr<PropSpecialColorAdjust>& set)
{
    i_propAdj = set;
    for (IfSpecialColorAdjustContent* c : _contents())
        c->forceSetTarget(set);
}

void SpecialColorAdjustGroup::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    i_prmEdit = edit;
    i_prmPrint = print;
    for (IfSpecialColorAdjustContent* c : _contents())
        c->forceSetTarget(edit, print);
}

// Does not use _contents() because the receivers here are those implementing another interface,
// which a component may have with or without the content one.
void SpecialColorAdjustGroup::forceSpecialColorsetChanged()
{
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* c = dynamic_cast<IfSpecialColorsetRelatedColleague*>(i_mprCmp.getComponent(name)))
            c->forceSpecialColorsetChanged();
}

void SpecialColorAdjustGroup::reportPropertySelectionChanged(const std::shared_ptr<PropSpecialColorAdjust>& set)
{
    i_propAdj = set;
    for (IfSpecialColorAdjustContent* c : _contents()) {
        // Each content gets the set before it redraws, otherwise it would draw the previous one.
        // The list that reported the choice is in this loop too: it ignores the set and only runs
        // its selection again.
        c->forceSetTarget(set);
        c->forceDisp();
    }
}

void SpecialColorAdjustGroup::reportNewPropertyCreated(const std::shared_ptr<PropSpecialColorAdjust>& set)
{
    // Only the curves are asked to copy their shown values into the new set, as the list's own
    // forceReflectProperty() does nothing.
    i_pnlLmt->forceReflectProperty(set);
}

void SpecialColorAdjustGroup::update(QObject* source, const cmn::ComponentEvent&)
{
    // The button is recognised by its object name, so events from other sources, or with no
    // source, are ignored.
    if (source != nullptr && source->objectName() == QLatin1String(BTN_UPDT))
        forcePropertyUpdate();
}

void SpecialColorAdjustGroup::loadProperty()
{
    // The splitter is found through the mapper, so the components must have been created before
    // this call.
    cmn::DividerPlace::place(_splitter(), PropEditorWindow::getInstance().getInteger(L(PropEditorWindow::SPECIAL_COLOR_ADJUST_SPLIT_V)));
    AbTabablePanel::loadProperty();
}

void SpecialColorAdjustGroup::updateProperty()
{
    // The first size is the width of the list, which was added first: sizes of 220 and 580 store
    // 220. The empty test matters because constFirst() must not be called on an empty list.
    if (QSplitter* split = _splitter(); split != nullptr && !split->sizes().isEmpty())
        PropEditorWindow::getInstance().set(L(PropEditorWindow::SPECIAL_COLOR_ADJUST_SPLIT_V),
                                            static_cast<qint32>(split->sizes().constFirst()));
    AbTabablePanel::updateProperty();
}

} // namespace rip
