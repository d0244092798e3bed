#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropPrintPanel.h"

namespace rip {

class AbDeviceProfileControler;
class AbProcessUseHeadunit;
class DeviceProfile;
class PrinterEnv;
class XmlPrint;

// The print mode stored in a job's print parameters, row by row as the printer model offers
// them. The colour and separation panels each create and arrange the rows of their methods;
// the rows the printer takes from its own operation panel show that instead of a value.
class AbPrintModeInfoPanel : public AbPropertyInfoPanel, public IfPropPrintPanel
{
public:
    void forceSetProperty(std::shared_ptr<XmlPrint> document) override { i_prmPrint = std::move(document); }
    void forceDisp() override { _dispOrClear(i_prmPrint != nullptr); }

    // Which method family a row belongs to.
    enum class Scope { COMMON, COLOR, SEPARATION };

protected:
    AbPrintModeInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model, Scope scope);

    // Creates the rows of the panel's scope (the common ones and its own).
    void _createComponents() override;
    // Places the rows whose model options hold for the panel's arrangement.
    void _layoutComponents() override;
    // The common rows, then the rows of the panel's own method family.
    void _dispProperty() override;
    virtual void _dispOwnRows(const DeviceProfile* profile) = 0;

    // The head units of the printer; 0 without the model option.
    int _getHeadunitCount() const;
    bool _option(const char* key) const;
    // The model's illumination text of a stored value followed by the unit; null for none.
    QString _illuminationText(qint32 value) const;
    // The print parameters' device profile in the panel's profile controller; null for none.
    std::shared_ptr<DeviceProfile> _getProfile() const;

    int i_nmPrn;
    Scope i_scope;
    std::shared_ptr<XmlPrint> i_prmPrint;
    AbDeviceProfileControler* i_ctlrProf = nullptr;
    int i_iHeadunit = 0;
    std::shared_ptr<PrinterEnv> i_envPrn;
    // The model's head-unit rule; none without the model option or a rule for the model.
    std::shared_ptr<AbProcessUseHeadunit> i_procHeadunit;
};

// The print mode of a colour job: pass, special colour set, UV irradiation, clear ink, halftone,
// smooth gradation and fast print besides the common rows.
class ClPrintModeInfoPanel final : public AbPrintModeInfoPanel
{
public:
    ClPrintModeInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model);

protected:
    void _dispOwnRows(const DeviceProfile* profile) override;
};

// The print mode of a separation job: the common rows and the artwork settings.
class SpPrintModeInfoPanel : public AbPrintModeInfoPanel
{
public:
    SpPrintModeInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model);

protected:
    void _dispOwnRows(const DeviceProfile* profile) override;
};

class ApPrintModeInfoPanel final : public SpPrintModeInfoPanel
{
public:
    using SpPrintModeInfoPanel::SpPrintModeInfoPanel;
};

class RpPrintModeInfoPanel final : public SpPrintModeInfoPanel
{
public:
    using SpPrintModeInfoPanel::SpPrintModeInfoPanel;
};

} // namespace rip
