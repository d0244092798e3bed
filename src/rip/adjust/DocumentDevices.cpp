/*
 * Answers the documents' questions about a printer's devices by passing them on to the printers,
 * controllers and stores that hold the data. Where a query carries a printer number, it first
 * finds the holder for that number and then asks it by name or code. A missing holder becomes a
 * null pointer, an empty string, no value or false instead of an error. The answering class has no
 * fields, so nothing is remembered between calls and a later query sees the controllers as they
 * are then.
 */
#include "rip/adjust/DocumentDevices.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/HalftoneGroup.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropCut.h"
#include "rip/properties/PropCutObject.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "rip/properties/PropPlotter.h"
#include "rip/properties/XmlDevices.h"

#include <memory>

namespace rip {

namespace {

class Devices final : public IfXmlDevices
{
public:
    std::shared_ptr<const IfXmlModel> getModelProperty(int printerNo) const override
    {
        const AbModelControler* models = Controlers::getModelControler();
        return models ? models->getModelProperty(printerNo) : nullptr;
    }
    std::shared_ptr<const IfXmlPlotter> getPropPlotter(int printerNo) const override
    {
        const AbModelControler* models = Controlers::getModelControler();
        // Two links can fail here: there is no model controller, or the controller knows no
        // printer of this number. Both end as a null plotter.
        const std::shared_ptr<PrinterEnv> printer = models ? models->getPrinter(printerNo) : nullptr;
        return printer ? printer->getPropPlotter() : nullptr;
    }
    QString getPrinterName(const PrinterEnv& printer) const override { return printer.getPrinterName(); }
    std::shared_ptr<const IfXmlModel> getPropModel(const PrinterEnv& printer) const override
    {
        return printer.getPropModel();
    }

    std::shared_ptr<const IfXmlDeviceProfile> getProfileInfo(int printerNo,
                                                             const std::optional<qint32>& code) const override
    {
        // The code is used twice: first with the printer number to choose the profile controller,
        // then to find the profile within it. The overload below does the same with the name.
        const AbDeviceProfileControler* profiles = ClassUtil::getDeviceProfileControlerInstance(printerNo, code);
        return profiles ? profiles->getProfileInfo(code) : nullptr;
    }
    std::shared_ptr<const IfXmlDeviceProfile> getProfileInfo(int printerNo, const QString& name) const override
    {
        const AbDeviceProfileControler* profiles = ClassUtil::getDeviceProfileControlerInstance(printerNo, name);
        return profiles ? profiles->getProfileInfo(name) : nullptr;
    }
    std::optional<qint32> getProfileCode(int printerNo, const QString& name) const override
    {
        const AbDeviceProfileControler* profiles = ClassUtil::getDeviceProfileControlerInstance(printerNo, name);
        // Without a controller the name has no code, which stays distinct from a real code of 0.
        return profiles ? profiles->getProfileCode(name) : std::nullopt;
    }
    QString getProfileName(int printerNo, const std::optional<qint32>& code) const override
    {
        const AbDeviceProfileControler* profiles = ClassUtil::getDeviceProfileControlerInstance(printerNo, code);
        return profiles ? profiles->getProfileName(code) : QString();
    }
    bool isProfileExist(int printerNo, qint32 method, const QString& name) const override
    {
        // The method serves just to choose the controller; the question itself is asked by name,
        // so the same name can get different answers under two methods.
        const AbDeviceProfileControler* profiles = ClassUtil::getDeviceProfileControlerInstance(printerNo, method);
        return profiles && profiles->isProfileExist(name);
    }
    bool isProfileInstalled(int printerNo, qint32 method, const QString& name) const override
    {
        const AbDeviceProfileControler* profiles = ClassUtil::getDeviceProfileControlerInstance(printerNo, method);
        return profiles && profiles->isProfileInstalled(name);
    }
    bool isCalibrationExist(int printerNo, qint32 method, const QString& name,
                            const std::optional<qint32>& calibrationCode) const override
    {
        const AbDeviceProfileControler* profiles = ClassUtil::getDeviceProfileControlerInstance(printerNo, method);
        return profiles && profiles->isCalibrationExist(name, calibrationCode);
    }
    std::shared_ptr<const IfXmlHalftoneGroup> getHalftoneGroup(int printerNo, qint32 groupCode) const override
    {
        // A halftone request carries no method, so the controller of IDX_COLOR answers for the
        // printer whichever method the document uses.
        const AbDeviceProfileControler* profiles =
            ClassUtil::getDeviceProfileControlerInstance(printerNo, qint32(MethodLiteral::IDX_COLOR));
        return profiles ? profiles->getHalftoneGroup(groupCode) : nullptr;
    }

    bool isExistDeviceAdjust(int printerNo, const QString& name) const override
    {
        const DeviceAdjustControler* store = DeviceAdjustControlers::getInstance().getControler(printerNo);
        return store && store->isExistProperty(name);
    }
    std::shared_ptr<const IfXmlDeviceAdjust> getDeviceAdjust(int printerNo, const QString& name) const override
    {
        DeviceAdjustControler* store = DeviceAdjustControlers::getInstance().getControler(printerNo);
        // The existence test comes before getProperty, so a name without a stored set gives null
        // and getProperty is not asked for it.
        return store && store->isExistProperty(name) ? store->getProperty(name) : nullptr;
    }
    QString getDefaultDeviceAdjustName(int printerNo) const override
    {
        const DeviceAdjustControler* store = DeviceAdjustControlers::getInstance().getControler(printerNo);
        return store ? store->getDefaultPropertyName() : QString();
    }

    std::shared_ptr<const IfXmlCutSet> getCutSet(int printerNo, const QString& name) const override
    {
        CutControler* store = CutControlers::getInstance().getControler(printerNo);
        return store ? store->getProperty(name) : nullptr;
    }
    QStringList getCutColorName() const override
    {
        QStringList names;
        // The names are copied one by one in the order the settings give them, so the caller owns
        // its list.
        for (const QString& name : PropCutObject::getInstance().getCutColorName()) names.append(name);
        return names;
    }
};

} // namespace

// Each call builds a fresh Devices; since it has no state, one that replaces another answers
// identically.
void DocumentDevices::install() { IfXmlDevices::install(std::make_shared<Devices>()); }

} // namespace rip
