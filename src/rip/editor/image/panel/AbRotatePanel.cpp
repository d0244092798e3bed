#include "rip/editor/image/panel/AbRotatePanel.h"

#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>

namespace rip {

AbRotatePanel::AbRotatePanel(const QString& name)
    : AbMappablePanel(name)
{
}

int AbRotatePanel::getAngle(int index)
{
    switch (index) {
    case 1: return 90;
    case 2: return 180;
    case 3: return 270;
    default: return 0;
    }
}

int AbRotatePanel::getIndex(int angle)
{
    switch (angle) {
    case 0: return 0;
    case 90: return 1;
    case 180: return 2;
    case 270: return 3;
    default: return -1;
    }
}

void AbRotatePanel::_createComponents()
{
    QStringList texts;
    const LiteralLocalizer& literal = LiteralLocalizer::getInstance();
    for (const char* key : {ROTATE_OFF, ROTATE_90, ROTATE_180, ROTATE_270})
        texts.append(literal.getString(panelName(key)));
    i_cmbRotate = ComboBoxFactory::getInstance().create(panelName(CMB_ROTATE), this, ROTATE_ROWS, texts, -1);
    i_mprCmp.addComponent(i_cmbRotate);
}

void AbRotatePanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(i_cmbRotate, 1);
}

void AbRotatePanel::_startListener()
{
    i_cmbRotate->startListener();
}

void AbRotatePanel::_stopListener()
{
    i_cmbRotate->stopListener();
}

void AbRotatePanel::forceSetRotate(int angle)
{
    _updateRotate(angle);
}

void AbRotatePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source != nullptr && source->objectName() == panelName(CMB_ROTATE))
        _updateRotate(getAngle(i_cmbRotate->currentIndex()));
}

void AbRotatePanel::_showRotate(int angle)
{
    _stopListener();
    i_cmbRotate->setCurrentIndex(getIndex(angle));
    _startListener();
}

void AbRotatePanel::_showNone()
{
    _showRotate(-1);
}

} // namespace rip
