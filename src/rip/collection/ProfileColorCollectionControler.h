#pragma once

#include "rip/collection/AbColorCollectionControler.h"

namespace rip {

// The colour collection of one device profile: the single file of the collection folder named
// after the profile (its name without the extension, "Glossy" for "Glossy.icc").
class ProfileColorCollectionControler final : public AbColorCollectionControler {
public:
    static std::unique_ptr<ProfileColorCollectionControler> newInstance(const QString& profile);

    QString getProfile() const { return i_sProfile; }

protected:
    // Lists the profile's collection when its file exists; a null profile lists nothing and
    // fails, a profile that is not a plain file name lists nothing.
    bool _listupProperties() override;

private:
    explicit ProfileColorCollectionControler(const QString& profile) : i_sProfile(profile) {}

    QString i_sProfile;
};

} // namespace rip
