#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// Kinds of colour profiles and calibrations, and the files of the profile database and of the
// outside profile managers.
class ProfileLiteral final
{
public:
    ProfileLiteral() = delete;

    static constexpr qint32 TYPE_UNDEF = 0;
    static constexpr qint32 TYPE_INPUT = 1;
    static constexpr qint32 TYPE_DEVICE = 2;
    static constexpr const char* DESC_INPUT = "Input";
    static constexpr const char* DESC_DEVICE = "Device";

    static constexpr qint32 CALIBRATION_TYPE_CALIBRATION = 1;
    static constexpr qint32 CALIBRATION_TYPE_MACHINE = 2;

    static constexpr qint32 DOT_TYPE_ND = 1;
    static constexpr qint32 DOT_TYPE_VD = 2;

    static constexpr const char* FNAME_PROFILE_DB = "Profile.mdb";
    static constexpr const char* FNAME_PROFILE_DB_BAK = "Profile_Backup.mdb";
    static constexpr const char* FNAME_PROFILE_DB_NEW = "Profile_new.mdb";
    static constexpr const char* FNAME_PROFILE_DB_WRK = "Profile.ldb";
    static constexpr const char* FNAME_TINTBOOK_CPSI = "Tintbook.exe";
    static constexpr const char* FNAME_TINTBOOK_QN3 = "Tintbook3.exe";
    static constexpr const char* FNAME_TINTBOOK_KIV = "Tintbook7.exe";

    // "Input" or "Device"; the empty text for any other type.
    static QString getProfileDesc(qint32 type);
    // The profile manager this generation runs.
    static QString getTintbookModuleName();
};

} // namespace rip
