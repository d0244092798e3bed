#include "rip/info/AbPropertyInfoPanel.h"

#include "rip/ui/LabelFactory.h"
#include "rip/ui/TextFieldFactory.h"
#include "cmn/widgets/AbLengthTextField.h"
#include "cmn/widgets/NumberTextField.h"
#include "cmn/widgets/TextField.h"
#include "rip/ui/LengthTextFieldFactory.h"
#include "rip/ui/NumberTextFieldFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

AbPropertyInfoPanel::AbPropertyInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbMappablePanel(name)
    , i_propModel(std::move(model))
{}

void AbPropertyInfoPanel::clear()
{
    _clear();
}

void AbPropertyInfoPanel::_clear()
{
    for (const QString& name : i_mprCmp.getKeyIterator()) {
        if (auto* field = i_mprCmp.get<QLineEdit>(name))
            field->setText(QString());
    }
}

QLineEdit* AbPropertyInfoPanel::_addTextField(const QString& name)
{
    cmn::TextField* field = TextFieldFactory::getInstance().create(name);
    field->setReadOnly(true);
    field->setParent(this);
    i_mprCmp.addComponent(field);
    return field;
}

QLineEdit* AbPropertyInfoPanel::_addNumberField(const QString& name, int decimals)
{
    QLineEdit* field = NumberTextFieldFactory::getInstance().create(name, decimals);
    field->setReadOnly(true);
    field->setParent(this);
    i_mprCmp.addComponent(field);
    return field;
}

QLineEdit* AbPropertyInfoPanel::_addLengthField(const QString& name)
{
    QLineEdit* field = LengthTextFieldFactory::getInstance().create(name, 2);
    field->setReadOnly(true);
    field->setParent(this);
    i_mprCmp.addComponent(field);
    return field;
}

void AbPropertyInfoPanel::_showNumber(const QString& name, const std::optional<double>& value)
{
    if (auto* field = dynamic_cast<cmn::NumberTextField*>(i_mprCmp.getComponent(name))) {
        field->setValue(value);
        if (!value)
            field->setText(QString());
    }
}

void AbPropertyInfoPanel::_showLength(const QString& name, const std::optional<double>& mm)
{
    if (auto* field = dynamic_cast<cmn::AbLengthTextField*>(i_mprCmp.getComponent(name))) {
        if (mm)
            field->setLength(*mm);
        else
            field->setText(QString());
    }
}

QLabel* AbPropertyInfoPanel::_addLabel(const QString& name)
{
    QLabel* label = LabelFactory::getInstance().create(name);
    label->setParent(this);
    i_mprCmp.addComponent(label);
    return label;
}

void AbPropertyInfoPanel::_addRow(QGridLayout& grid, int row, QWidget* label, QWidget* value, int indent)
{
    // The grid keeps 1 pixel between cells; the indent is the label's own left margin.
    label->setContentsMargins(indent, 0, 0, 0);
    grid.addWidget(label, row, 0, Qt::AlignLeft);
    if (value == nullptr)
        return;
    grid.addWidget(value, row, 1);
    grid.setColumnStretch(1, 1);
}

} // namespace rip
