#pragma once

#include "cmn/lang/INTEGER.h"
#include "rip/db/AbProfileControler.h"

#include <QList>
#include <QMap>
#include <QMutex>

#include <memory>

namespace rip {

class DeviceProfile;
class HalftoneGroup;
class PrinterEnv;
class ProfileDbAccess;

// Base of the device-profile controllers of one printer model (model code, sub code and inner
// code): the colour-method controller and the separation controller. Built for the first
// printer of the model that asks (two-phase: construct, then init()); every database call and
// every record it builds uses that printer's copy of the environment document.
//
// With an up-to-date cache, init() asks the database for the count, the installed codes, the
// default code and, for the colour controller, each distinct halftone group; the per-profile
// calls are made only for codes the cache lacks.
class AbDeviceProfileControler : public AbProfileControler {
public:
    // What sets the two kinds (full colour, separation) apart: their questions (the cache name
    // a pattern filled with code, sub code and inner code: "ColorProfile_{0}{1}{2}.xml") and
    // whether the controller keeps the halftone groups of its profiles.
    struct Kind {
        Questions questions;
        bool halftoneGroups;
    };

    ~AbDeviceProfileControler() override;

    // Builds the controller from its cache and the database. False when the database failed:
    // "EJ0_PRF000_NATIVE" was shown, the abnormal end requested, the cache was not written, and
    // the controller is empty.
    bool init();

    // The loaded profile of that code, or of that name (ignoring case); null when none.
    virtual std::shared_ptr<DeviceProfile> getProfileInfo(const std::optional<qint32>& code) const;
    virtual std::shared_ptr<DeviceProfile> getProfileInfo(const QString& name) const;
    // False when no profile of that name is loaded; otherwise whether it has the calibration.
    virtual bool isCalibrationExist(const QString& name, const std::optional<qint32>& calibrationCode) const;
    // The loaded profiles in ascending code order.
    QList<std::shared_ptr<DeviceProfile>> getProfileIterator() const;
    // The model's default profile code as the database gave it; none when nothing is installed.
    std::optional<qint32> getDefaultProfileCode() const;
    // The halftone group of that code; null when none (always on the separation controller).
    std::shared_ptr<HalftoneGroup> getHalftoneGroup(const std::optional<qint32>& groupCode) const;

    std::shared_ptr<PrinterEnv> getPrinterEnv() const { return i_envPrn; }
    std::shared_ptr<XmlEnv> getAppEnv() const { return i_envApp; }

    // For tests: the loaded profiles; their names become the controller's names.
    void setDeviceProfiles(const QMap<qint32, std::shared_ptr<DeviceProfile>>& profiles);
    // For tests: the halftone groups by group code.
    void setHalftoneGroups(const QMap<qint32, std::shared_ptr<HalftoneGroup>>& groups);

protected:
    AbDeviceProfileControler();
    AbDeviceProfileControler(std::shared_ptr<PrinterEnv> printer, const Kind* kind);

    const XmlEnv* _env() const override { return i_envApp.get(); }
    QString _getCacheFileName() const override;
    QString _getProfileDir(const XmlEnv& env) const override;

private:
    // Throws ProfileLoadException when the database failed (already reported).
    void _buildHalftoneGroupMap();

    const Kind* i_kind = nullptr;
    std::shared_ptr<PrinterEnv> i_envPrn;
    std::shared_ptr<XmlEnv> i_envApp;
    mutable QMutex i_lockDev;
    cmn::INTEGER i_cdDfltProf;
    QMap<qint32, std::shared_ptr<HalftoneGroup>> i_infHalf_m;
};

} // namespace rip
