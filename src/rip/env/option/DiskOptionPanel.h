#pragma once

#include "rip/env/option/AbNumberOptionPanel.h"

namespace rip {

// The disk page: the free space to keep on the job drive, in gigabytes (1 to 99).
class DiskOptionPanel final : public AbNumberOptionPanel
{
public:
    static constexpr const char* LBL_TITLE = "lb___a002";
    static constexpr const char* SPN_KEEP = "sn820____";
    static constexpr const char* LBL_UNIT = "lb___u034";

    DiskOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab);

protected:
    qint32 _value() const override;
    void _setValue(qint32 value) override;
};

} // namespace rip
