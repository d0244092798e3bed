#pragma once

#include "rip/db/AbProfileControler.h"

#include <QMap>
#include <QMutex>

#include <memory>

namespace rip {

class DeviceProfile;
class HalftoneGroup;

// Base of the device-profile controllers of one printer model (colour and separation methods):
// the loaded device profiles by code and by name.
class AbDeviceProfileControler : public AbProfileControler {
public:
    ~AbDeviceProfileControler() override = default;

    QString getProfileName(const std::optional<qint32>& code) const override;
    // The loaded profile of that code, or of that name (ignoring case); null when none.
    virtual std::shared_ptr<DeviceProfile> getProfileInfo(const std::optional<qint32>& code) const;
    virtual std::shared_ptr<DeviceProfile> getProfileInfo(const QString& name) const;
    // False when no profile of that name is loaded; otherwise whether it has the calibration.
    virtual bool isCalibrationExist(const QString& name, const std::optional<qint32>& calibrationCode) const;

    // The loaded profiles (filled from the profile database; tests set them directly). Their
    // names become the controller's names.
    void setDeviceProfiles(const QMap<qint32, std::shared_ptr<DeviceProfile>>& profiles);

protected:
    AbDeviceProfileControler() = default;

private:
    mutable QMutex i_lockProf;
    QMap<qint32, std::shared_ptr<DeviceProfile>> i_propProf_m;

public:
    // The halftone group of that group code; null when none.
    std::shared_ptr<HalftoneGroup> getHalftoneGroup(const std::optional<qint32>& groupCode) const;
    // The halftone groups of the model by group code (built from the profile database; tests
    // set them directly).
    void setHalftoneGroups(const QMap<qint32, std::shared_ptr<HalftoneGroup>>& groups);

private:
    QMap<qint32, std::shared_ptr<HalftoneGroup>> i_infHalf_m;
};

} // namespace rip
