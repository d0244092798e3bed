#include "rip/env/port/Port1284Panel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/properties/PropPort1284.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/NumberSpinnerEx.h"

#include <QLabel>
#include <QGridLayout>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

Port1284Panel::Port1284Panel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane)
    : AbPortPanel(observer, name, pane, OutPortLiteral::PORT_1284)
{
}

void Port1284Panel::_createPortComponents()
{
    _createPortNoSpinner();
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_ECP), this));
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_DMA), this));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_DMA_CH)));
    QStringList channels;
    for (int channel : DMA_CHANNELS)
        channels << QString::number(channel);
    i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(CMB_DMA_CH), this, 2, channels, 0));
    _createTimeoutSpinner();
}

void Port1284Panel::_layoutPortComponents(QGridLayout* grid)
{
    int row = 0;
    _addRow(grid, row++, L(LBL_NMPT), _get<QWidget>(SPI_NMPT));
    grid->addWidget(_get<QWidget>(CHK_ECP), row++, 0, 1, 3);
    grid->addWidget(_get<QWidget>(CHK_DMA), row++, 0, 1, 3);
    _addRow(grid, row++, L(LBL_DMA_CH), _get<QWidget>(CMB_DMA_CH));
    _addRow(grid, row++, L(LBL_OOUT), _get<QWidget>(SPI_OOUT), L(UNT_OOUT));
}

void Port1284Panel::_dispPortProperty()
{
    _dispPortNo();
    const bool ecp = i_propPort->getBoolean(L(PropPort1284::USE_ECP));
    const bool dma = i_propPort->getBoolean(L(PropPort1284::USE_DMA));
    auto* boxEcp = _get<cmn::StoppableCheckBox>(CHK_ECP);
    boxEcp->stopListener();
    boxEcp->setChecked(ecp);
    boxEcp->startListener();
    auto* boxDma = _get<cmn::StoppableCheckBox>(CHK_DMA);
    boxDma->stopListener();
    boxDma->setChecked(dma);
    boxDma->setEnabled(ecp);
    boxDma->startListener();

    auto* channel = _get<cmn::StoppableComboBox>(CMB_DMA_CH);
    channel->stopListener();
    const auto* port = dynamic_cast<const PropPort1284*>(i_propPort.get());
    const int current = port ? port->getDmaChannel(i_propPort->getInteger(L(PropPort1284::PORT_NO))) : 0;
    const int index = channel->findText(QString::number(current));
    channel->setCurrentIndex(index);
    channel->setEnabled(dma);
    channel->startListener();
    _dispTimeout();
}

void Port1284Panel::_updatePort(const QString& name, QObject*)
{
    if (name == QLatin1String(CHK_ECP)) {
        const bool ecp = _get<cmn::StoppableCheckBox>(CHK_ECP)->isChecked();
        i_propPort->set(L(PropPort1284::USE_ECP), ecp);
        if (!ecp)
            i_propPort->set(L(PropPort1284::USE_DMA), false);
        forceDisp();
    } else if (name == QLatin1String(CHK_DMA)) {
        i_propPort->set(L(PropPort1284::USE_DMA), _get<cmn::StoppableCheckBox>(CHK_DMA)->isChecked());
        forceDisp();
    } else if (name == QLatin1String(SPI_NMPT)) {
        // The channel shown is the one the driver keeps for the new port number.
        forceDisp();
    }
}

bool Port1284Panel::forceUpdateRegistry()
{
    auto* port = dynamic_cast<PropPort1284*>(i_propPort.get());
    auto* channel = _get<cmn::StoppableComboBox>(CMB_DMA_CH);
    if (port == nullptr || channel->currentIndex() < 0)
        return true;
    const int lpt = qint32(_get<NumberSpinnerEx>(SPI_NMPT)->getNumber().toDouble());
    return port->setDmaChannel(lpt, channel->currentText().toInt()) == AbRipNativeParent::NATIVE_SUCCESS;
}

} // namespace rip
