#pragma once

#include "rip/properties/AbTextProperty.h"

namespace rip {

// "BakupJob.properties", the marker that every job archive carries: the version number and the
// version text of the program that wrote the archive. The archive writer opens it on its Tmp
// folder (a missing file is written at once with this program's versions); the restore opens
// the one it unpacked and asks isRestorable().
//
// A marker that is there but cannot be read claims no version: isRestorable() is false and
// the two version keys are absent, so an archive of unknown origin is never taken for one of
// this program's versions.
class PropBackupJob final : public AbTextProperty {
public:
    static constexpr const char* MY_FILE_NAME = "BakupJob.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Backup job attribute";

    static constexpr const char* RESTORABLE_TOVRA_VERSION = "RestorableTovraVersion";
    static constexpr const char* RESTORABLE_PRODUCT_VERSION = "RestorableProductVersion";

    // Loads the marker of the folder; a missing one gets this program's versions and is written.
    explicit PropBackupJob(const QString& folder);

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

    // False when the marker was there but could not be read (or its existence could not be
    // tested); true for a marker that was read and for a new one.
    bool isReadable() const { return i_bReadable; }
    // A readable marker whose program version is not above this program's version.
    bool isRestorable() const;

protected:
    using AbTextProperty::_loadProperty;
    bool _loadProperty(const QString& path) override;
    void _setDefaults() override;
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;
    bool _checkLoadConcrete(QString& message) override;

private:
    void _forgetVersions();

    bool i_bReadable = true;
    // While the file is being read: the load fell back to the defaults (an unreadable file).
    bool i_bLoading = false;
    bool i_bUpgrading = false;
    bool i_bFellBack = false;
};

} // namespace rip
