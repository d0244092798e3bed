#pragma once

#include "rip/env/option/AbOptionPanel.h"

class QButtonGroup;

namespace cmn {
class NumberSpinner;
class StoppableCheckBox;
class StoppableRadioButton;
}

namespace rip {

// The job page: the job threading level (0, 1, 2), the most prints at once (only in the
// product variant's package), whether RIP-and-print keeps the CMYK data and the printer-data
// file, the job deletion after printing (the whole job, or the RIP data only) and the ink
// consumption calculation.
class JobOptionPanel final : public AbOptionPanel
{
public:
    static constexpr const char* LBL_THREAD = "lb800a065";
    static constexpr const char* RDO_THREAD_0 = "rb802v003";
    static constexpr const char* RDO_THREAD_1 = "rb803c081";
    static constexpr const char* RDO_THREAD_2 = "rb804c082";
    static constexpr const char* LBL_PARALLEL = "lb___a067";
    static constexpr const char* SPN_PARALLEL = "sn821____";
    static constexpr const char* CHK_RIP_PRINT = "cb801a064";
    static constexpr const char* CHK_DELETE = "cb802a061";
    static constexpr const char* RDO_DELETE_ALL = "rb800a062";
    static constexpr const char* RDO_DELETE_RIP = "rb801a063";
    static constexpr const char* CHK_INK = "cb803a066";

    JobOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab);

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    QButtonGroup* i_grpThread = nullptr;
    QButtonGroup* i_grpDelete = nullptr;
    cmn::NumberSpinner* i_spnParallel = nullptr;
    cmn::StoppableCheckBox* i_chkRipPrint = nullptr;
    cmn::StoppableCheckBox* i_chkDelete = nullptr;
    cmn::StoppableCheckBox* i_chkInk = nullptr;
};

} // namespace rip
