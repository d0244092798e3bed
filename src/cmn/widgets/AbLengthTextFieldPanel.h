#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include "cmn/widgets/AbLengthTextField.h"

#include <QLabel>
#include <QWidget>

namespace cmn {

// A length field with its unit label on its right. The concrete panels make the field of
// their unit and the label (_createComponents) and lay them out (_layoutComponents) in their
// own constructors. Everything about the length goes to the field; enabling applies to the
// panel and the field; a tooltip reaches every widget inside; the panel's component name is
// also the field's.
class AbLengthTextFieldPanel : public PassesToolTip<QWidget>
{
public:
    AbLengthTextField* getTextField() const { return i_txtLen; }

    int getDecimal() const { return i_txtLen->getDecimal(); }
    void setDecimal(int decimals) { i_txtLen->setDecimal(decimals); }
    double getLength() { return i_txtLen->getLength(); }
    void setLength(double mm) { i_txtLen->setLength(mm); }
    double getMinimum() const { return i_txtLen->getMinimum(); }
    void setMinimum(double mm) { i_txtLen->setMinimum(mm); }
    double getMaximum() const { return i_txtLen->getMaximum(); }
    void setMaximum(double mm) { i_txtLen->setMaximum(mm); }
    void setEditable(bool editable) { i_txtLen->setReadOnly(!editable); }
    void setEnabled(bool enabled);

protected:
    explicit AbLengthTextFieldPanel(QWidget* parent = nullptr);
    virtual void _createComponents(int decimals, int columns) = 0;
    // One row: the field stretched and anchored right with 1 pixel on its right, then the label.
    virtual void _layoutComponents();

    AbLengthTextField* i_txtLen = nullptr;
    QLabel* i_lblUnit = nullptr;
};

} // namespace cmn
