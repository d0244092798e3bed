#include "rip/info/AbPropertyInfoPanel.h"

#include "rip/ui/ComponentFactory.h"
#include "cmn/widgets/GuiUtil.h"
#include "cmn/widgets/NumberTextField.h"
#include "cmn/widgets/TextField.h"
#include "rip/localize/LiteralLocalizer.h"
#include "cmn/widgets/AbLengthTextField.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

AbPropertyInfoPanel::AbPropertyInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbMappablePanel(name)
    , i_propModel(std::move(model))
{}

void AbPropertyInfoPanel::_buildPanel()
{
    AbMappablePanel::_buildPanel();
    for (const QString& name : i_mprCmp.getKeyIterator()) {
        QWidget* component = i_mprCmp.getComponent(name);
        if (component != nullptr && component->parentWidget() == this && !cmn::GuiUtil::isLaidOut(layout(), component))
            component->hide();
    }
}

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

QLineEdit* AbPropertyInfoPanel::_addLengthField(const QString& name, int decimals)
{
    QLineEdit* field = LengthTextFieldFactory::getInstance().create(name, decimals);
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

// ---- helpers of the row panels

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
constexpr int HELPER_INDENT = 12;
} // namespace

void AbPropertyInfoPanel::_dispOrClear(bool documentSet)
{
    if (documentSet)
        _dispProperty();
    else
        _clear();
}

QString AbPropertyInfoPanel::getFieldText(const QString& name) const
{
    auto* field = dynamic_cast<QLineEdit*>(i_mprCmp.getComponent(name));
    return field ? field->text() : QString();
}

QLabel* AbPropertyInfoPanel::_createLabel(const QString& name)
{
    return _addLabel(name);
}

cmn::TextField* AbPropertyInfoPanel::_createText(const QString& name)
{
    return static_cast<cmn::TextField*>(_addTextField(name));
}

cmn::NumberTextField* AbPropertyInfoPanel::_createNumber(const QString& name, int decimals)
{
    cmn::NumberTextField* field = NumberTextFieldFactory::getInstance().create(name, decimals);
    field->setReadOnly(true);
    field->setParent(this);
    i_mprCmp.addComponent(field);
    return field;
}

void AbPropertyInfoPanel::_layoutRows(const QList<InfoRow>& rows)
{
    i_grid = new QGridLayout(this);
    i_grid->setContentsMargins(2, 2, 2, 2);
    i_grid->setColumnStretch(1, 1);
    int line = 0;
    for (const InfoRow& row : rows) {
        if (QWidget* label = row.label ? i_mprCmp.getComponent(L(row.label)) : nullptr) {
            const int span = row.field ? 1 : 3;
            i_grid->addWidget(label, line, 0, 1, span, Qt::AlignLeft | Qt::AlignVCenter);
            if (row.indented)
                label->setContentsMargins(HELPER_INDENT, 0, 0, 0);
        }
        if (row.field) {
            auto* values = new QHBoxLayout;
            values->setContentsMargins(0, 0, 0, 0);
            for (const char* name : {row.field, row.field2})
                if (QWidget* field = name ? i_mprCmp.getComponent(L(name)) : nullptr)
                    values->addWidget(field, 1);
            i_grid->addLayout(values, line, 1);
        }
        if (QWidget* unit = row.unit ? i_mprCmp.getComponent(L(row.unit)) : nullptr)
            i_grid->addWidget(unit, line, 2, Qt::AlignLeft | Qt::AlignVCenter);
        ++line;
    }
    i_grid->setRowStretch(line, 1);
}

void AbPropertyInfoPanel::_setText(const char* field, const QString& text)
{
    _setText(L(field), text);
}

void AbPropertyInfoPanel::_setText(const QString& field, const QString& text)
{
    if (auto* f = dynamic_cast<QLineEdit*>(i_mprCmp.getComponent(field)))
        f->setText(text);
}

void AbPropertyInfoPanel::_setNumber(const char* field, std::optional<double> value)
{
    _setNumber(L(field), value);
}

void AbPropertyInfoPanel::_setNumber(const QString& field, std::optional<double> value)
{
    // Lengths are handed over in mm and shown in the field's own unit.
    if (dynamic_cast<cmn::AbLengthTextField*>(i_mprCmp.getComponent(field))) {
        _showLength(field, value);
        return;
    }
    if (auto* f = dynamic_cast<cmn::FormattedTextField*>(i_mprCmp.getComponent(field)))
        f->setValue(value);
}

void AbPropertyInfoPanel::_setVisible(const char* name, bool visible)
{
    if (QWidget* c = i_mprCmp.getComponent(L(name)))
        c->setVisible(visible);
}

QString AbPropertyInfoPanel::_lit(const char* key)
{
    return LiteralLocalizer::getInstance().getString(L(key));
}

QString AbPropertyInfoPanel::_onOff(std::optional<bool> flag)
{
    if (!flag)
        return QString();
    return _lit(*flag ? "v002" : "v003");
}

} // namespace rip
