/*
 * Shows the duplex side of a layout in a combo box and writes the operator's choice back. The row
 * index is the stored value, so both directions work without a table. forceDisp loads the layout
 * set by forceSetTarget with the listener stopped, and update stores a changed side before it
 * reports to the mediator.
 */
#include "rip/editor/image/panel/PlaceDuplexPrintPanel.h"

#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/image/IfVrPlaceMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlLayout.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>

namespace rip {

namespace {

// Both the stored value and the combo box row of the verso side, and the highest value that
// forceDisp can select.
constexpr qint32 VERSO = 2;

} // namespace

PlaceDuplexPrintPanel::PlaceDuplexPrintPanel(IfVrPlaceMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrPlace(mediator)
    , i_staImageEdit(state)
{
}

void PlaceDuplexPrintPanel::_createComponents()
{
    const LiteralLocalizer& literal = LiteralLocalizer::getInstance();
    QStringList texts;
    // The order fixes the stored values: off 0, recto 1, verso 2.
    for (const char* key : {DUPLEX_OFF, DUPLEX_RECTO, DUPLEX_VERSO})
        texts.append(literal.getString(panelName(key)));
    i_cmbDuplex = ComboBoxFactory::getInstance().create(panelName(CMB_DUPLEX), this, DUPLEX_ROWS, texts, -1);
    i_mprCmp.addComponent(i_cmbDuplex);
}

void PlaceDuplexPrintPanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(i_cmbDuplex, 1);
}

void PlaceDuplexPrintPanel::forceSetTarget(const image_panels::Layout& layout)
{
    i_prmLayout = layout;
}

void PlaceDuplexPrintPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || source->objectName() != panelName(CMB_DUPLEX) || !i_prmLayout)
        return;
    const int index = i_cmbDuplex->currentIndex();
    // No selection (-1) is stored as off.
    const qint32 side = index == 1 || index == 2 ? index : 0;
    const qint32 old = i_prmLayout->getDuplexPrint().value_or(0);
    if (side == old)
        return;
    i_prmLayout->setDuplexPrint(side);
    // The argument tells whether the verso side was left: verso to recto passes true, off to verso
    // false.
    if (i_mdtrPlace != nullptr)
        i_mdtrPlace->reportChangeDuplexPrint(old == VERSO);
}

void PlaceDuplexPrintPanel::forceDisp()
{
    const qint32 side = i_prmLayout ? i_prmLayout->getDuplexPrint().value_or(0) : -1;
    i_cmbDuplex->stopListener();
    // Without a layout, or with a stored value outside 0 to 2, no row is selected.
    i_cmbDuplex->setCurrentIndex(side >= 0 && side <= VERSO ? side : -1);
    i_cmbDuplex->startListener();
    const int mode = i_staImageEdit.i_iEditMode;
    i_cmbDuplex->setEnabled(i_prmLayout && i_staImageEdit.i_iJobState == ImageEditState::JOB_SINGLE
                            && (mode == ImageEditState::EDIT_NORMAL || mode == ImageEditState::EDIT_DUPLEX_PRINT_RECTO
                                || mode == ImageEditState::EDIT_DUPLEX_PRINT_VERSO));
}

} // namespace rip
