#pragma once

#include "cmn/widgets/GuiUtil.h"
#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/PassesToolTip.h"
#include "cmn/widgets/WidgetLayout.h"
#include "rip/localize/LiteralLocalizer.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace rip {

// A spinner with its unit label (a Literal text looked up once) on its right, in one row: the
// spinner stretched with 1 pixel of space on its right, then the label. Everything about the
// number goes to the spinner; the panel's listeners are the spinner's; enabling applies to the
// panel and the spinner; a tooltip reaches every widget inside; the panel's component name is
// also the spinner's.
template <class Spinner>
class SpinnerUnitPanel : public cmn::PassesToolTip<QWidget>, public cmn::IfStoppableListener
{
public:
    Spinner* getSpinner() const { return i_spiValue; }

    int getDecimal() const { return i_spiValue->getDecimal(); }
    void setDecimal(int decimals) { i_spiValue->setDecimal(decimals); }
    double getMinimum() const { return i_spiValue->getMinimum(); }
    void setMinimum(double minimum) { i_spiValue->setMinimum(minimum); }
    double getMaximum() const { return i_spiValue->getMaximum(); }
    void setMaximum(double maximum) { i_spiValue->setMaximum(maximum); }
    QVariant getNumber() const { return i_spiValue->getNumber(); }
    double getStepSize() const { return i_spiValue->getStepSize(); }
    void setStepSize(double step) { i_spiValue->setStepSize(step); }
    void setColumns(int columns) { i_spiValue->setColumns(columns); }
    QLineEdit* getTextField() const { return i_spiValue->getTextField(); }
    void setValue(const QVariant& value) { i_spiValue->setValue(value); }
    void startListener() override { i_spiValue->startListener(); }
    void stopListener() override { i_spiValue->stopListener(); }
    void setEnabled(bool enabled)
    {
        QWidget::setEnabled(enabled);
        i_spiValue->setEnabled(enabled);
    }
    QLabel* getUnitLabel() const { return i_lblUnit; }

protected:
    explicit SpinnerUnitPanel(QWidget* parent = nullptr) : cmn::PassesToolTip<QWidget>(parent) {}

    // Takes the spinner and makes the label; called by the concrete panel's constructor.
    void _setComponents(Spinner* spinner, const char* unitKey)
    {
        i_spiValue = spinner;
        i_lblUnit = new QLabel(LiteralLocalizer::getInstance().getString(QString::fromLatin1(unitKey)));
    }

    void _layoutComponents()
    {
        cmn::WidgetLayout::fieldAndUnit(this, i_spiValue, i_lblUnit);
        cmn::GuiUtil::shareName(this, i_spiValue);
    }

    Spinner* i_spiValue = nullptr;
    QLabel* i_lblUnit = nullptr;
};

} // namespace rip
