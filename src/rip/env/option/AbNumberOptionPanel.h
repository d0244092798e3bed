#pragma once

#include "rip/env/option/AbOptionPanel.h"

namespace cmn {
class NumberSpinner;
}

namespace rip {

// One page of a single number setting: a titled group with a number spinner and its unit.
// The disk page (gigabytes kept free, 1 to 99) and the printer page (power-off timer in
// minutes, 1 to 60) are made of it.
class AbNumberOptionPanel : public AbOptionPanel
{
public:
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    struct Setting
    {
        const char* title;
        const char* spinner;
        const char* unit;
        int minimum;
        int maximum;
    };

    AbNumberOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab, const Setting& setting);

    virtual qint32 _value() const = 0;
    virtual void _setValue(qint32 value) = 0;

    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    Setting i_setting;
    cmn::NumberSpinner* i_spnValue = nullptr;
    QWidget* i_lblUnit = nullptr;
};

} // namespace rip
