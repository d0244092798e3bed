#include "rip/env/port/AbPortPanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

AbPortPanel::AbPortPanel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane, qint32 portCode)
    : AbTabablePanel(name, pane)
    , i_obsvrPort(observer)
    , i_cdPort(portCode)
{
}

void AbPortPanel::_createComponents()
{
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_CRNT), this));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_OBUF)));
    i_mprCmp.addComponent(NumberSpinnerExFactory::getInstance().create(L(SPI_OBUF), this, 0, 4));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(UNT_OBUF)));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_DFLT), this));
    _createPortComponents();
}

void AbPortPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(3);
    // The current-port box is never effective here: it stays hidden and unchecked.
    auto* current = _get<cmn::StoppableCheckBox>(CHK_CRNT);
    current->setVisible(false);
    i_idxRow = 0;
    _addRow(grid, i_idxRow++, L(LBL_OBUF), _get<QWidget>(SPI_OBUF), L(UNT_OBUF));

    i_pnlProp = new QWidget(this);
    auto* area = new QGridLayout(i_pnlProp);
    area->setContentsMargins(0, 0, 0, 0);
    area->setHorizontalSpacing(5);
    area->setVerticalSpacing(3);
    _layoutPortComponents(area);
    grid->addWidget(i_pnlProp, i_idxRow++, 0, 1, 3);
    grid->setRowStretch(i_idxRow++, 1);
    grid->addWidget(_get<QWidget>(BTN_DFLT), i_idxRow++, 0, 1, 3, Qt::AlignRight);
}

void AbPortPanel::_addRow(QGridLayout* grid, int row, const QString& label, QWidget* field, const QString& unit)
{
    grid->addWidget(i_mprCmp.getComponent(label), row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isNull())
        grid->addWidget(i_mprCmp.getComponent(unit), row, 2);
}

void AbPortPanel::_createPortNoSpinner()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_NMPT)));
    i_mprCmp.addComponent(NumberSpinnerExFactory::getInstance().create(L(SPI_NMPT), this, 0, 1));
}

void AbPortPanel::_dispPortNo()
{
    _setSpinner(_get<NumberSpinnerEx>(SPI_NMPT), i_propPort->getInteger(L(AbPropOutPort::PORT_NO_MIN)),
                i_propPort->getInteger(L(AbPropOutPort::PORT_NO_MAX)), i_propPort->getInteger(L(AbPropOutPort::PORT_NO)));
}

void AbPortPanel::_createTimeoutSpinner()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_OOUT)));
    i_mprCmp.addComponent(NumberSpinnerExFactory::getInstance().create(L(SPI_OOUT), this, 0, 4));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(UNT_OOUT)));
}

void AbPortPanel::_dispTimeout()
{
    _setSpinner(_get<NumberSpinnerEx>(SPI_OOUT), MIN_TMOUT, MAX_TMOUT,
                i_propPort->getInteger(L(AbPropOutPort::WRITE_TM_OUT)) / MILLI);
}

void AbPortPanel::_setSpinner(NumberSpinnerEx* spinner, double minimum, double maximum, double value)
{
    if (spinner == nullptr)
        return;
    spinner->stopListener();
    spinner->setMinimum(minimum);
    spinner->setMaximum(maximum);
    spinner->setValue(value);
    spinner->startListener();
}

void AbPortPanel::forceSetTarget(std::shared_ptr<AbPropOutPort> port)
{
    i_propPort = std::move(port);
}

void AbPortPanel::forceDisp()
{
    if (!i_propPort)
        return;
    try {
        _dispProperty();
        _dispPortProperty();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbPortPanel::_dispProperty()
{
    auto* buffer = _get<NumberSpinnerEx>(SPI_OBUF);
    const qint32 minimum = i_propPort->getInteger(L(AbPropOutPort::OUT_BUF_MIN)) / KILO;
    const qint32 maximum = i_propPort->getInteger(L(AbPropOutPort::OUT_BUF_MAX)) / KILO;
    _setSpinner(buffer, minimum, maximum, i_propPort->getInteger(L(AbPropOutPort::OUT_BUF_SIZE)) / KILO);
    buffer->setEnabled(minimum != maximum);

    auto* current = _get<cmn::StoppableCheckBox>(CHK_CRNT);
    current->stopListener();
    current->setChecked(false);
    current->startListener();
}

bool AbPortPanel::forceSaveProperty()
{
    if (!i_propPort || i_propPort->getPath().isEmpty())
        return true;
    return i_propPort->saveProperty();
}

void AbPortPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_propPort)
        return;
    try {
        const QString name = source->objectName();
        if (name == QLatin1String(SPI_OBUF)) {
            const double kb = _get<NumberSpinnerEx>(SPI_OBUF)->getNumber().toDouble();
            i_propPort->set(L(AbPropOutPort::OUT_BUF_SIZE), qint32(kb) * KILO);
        } else if (name == QLatin1String(BTN_DFLT)) {
            i_propPort->clear();
            i_propPort->setDefaults();
            forceDisp();
        } else if (name == QLatin1String(SPI_NMPT)) {
            i_propPort->set(L(AbPropOutPort::PORT_NO), qint32(_get<NumberSpinnerEx>(SPI_NMPT)->getNumber().toDouble()));
            _updatePort(name, source);
        } else if (name == QLatin1String(SPI_OOUT)) {
            const double seconds = _get<NumberSpinnerEx>(SPI_OOUT)->getNumber().toDouble();
            i_propPort->set(L(AbPropOutPort::WRITE_TM_OUT), qint32(seconds) * MILLI);
        } else {
            _updatePort(name, source);
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
