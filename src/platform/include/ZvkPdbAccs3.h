#pragma once

// Profile-database library: device and input profiles, inks and ink sets, halftones,
// calibrations, recommended device settings, default curves and the printer model list.
//
// Every answer comes from the SQLite database "Profile.mdb" in the profile folder that the
// environment names. Operations return ZVK_SUCCESS or a failure status (ZVK_RETRY_ERROR while
// another program holds the database locked, ZVK_FAILED for everything else) after reporting
// the error through the callback's notifyError. Outputs are written only on success; a list
// may come back without rows.

#include "platform/include/ZvkNative.h"

#include <array>
#include <optional>

namespace platform {

// The rows of an answer: one addRecord() per row, then one set() per column of that row.
// A column whose value is empty in the database is left out of its row.
class IfZvkRecordSink
{
public:
    virtual void addRecord() = 0;
    virtual void set(const QString& column, qint32 value) = 0;
    virtual void set(const QString& column, qint64 value) = 0;
    virtual void set(const QString& column, double value) = 0;
    virtual void set(const QString& column, bool value) = 0;
    virtual void set(const QString& column, const QString& value) = 0;
    // A local date and time; the month counts from 1.
    virtual void set(const QString& column, int year, int month, int day, int hour, int minute, int second) = 0;

protected:
    ~IfZvkRecordSink() = default;
};

// What the library reads of the environment document it is handed: the profile folder and the
// model (code, sub code, inner code) of per-model questions.
class IfZvkPdbEnv
{
public:
    virtual QString queryProfileDir() const = 0;
    virtual QString queryModelCode() const = 0;
    virtual QString queryModelSubCode() const = 0;
    virtual QString queryModelInnerCode() const = 0;

protected:
    ~IfZvkPdbEnv() = default;
};

using ZvkCurve256 = std::array<qint32, 256>;

class ZvkPdbAccs3
{
public:
    static constexpr const char* DB_FILE_NAME = "Profile.mdb";

    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    virtual int countInstalledCmykProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32& count) = 0;
    virtual int countInstalledFullColorProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32& count) = 0;
    virtual int countInstalledRgbProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32& count) = 0;
    virtual int countInstalledSeparationProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32& count) = 0;
    virtual int enumAdjustableProfileInkV3(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) = 0;
    virtual int enumHalftone(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 group, IfZvkRecordSink& list) = 0;
    virtual int enumInkset(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) = 0;
    virtual int enumInksetInk(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 colorset, qint32 inkType, IfZvkRecordSink& list) = 0;
    virtual int enumInnerPrinter(IfNativeCallback& cb, const IfZvkPdbEnv& env, const QString& code, const QString& subCode, IfZvkRecordSink& list) = 0;
    virtual int enumInstalledCmykProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) = 0;
    virtual int enumInstalledFullColorProfileID(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) = 0;
    virtual int enumInstalledRgbProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) = 0;
    virtual int enumInstalledSeparationProfileID(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) = 0;
    virtual int enumPrinter(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) = 0;
    virtual int enumProfileCalibration(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) = 0;
    virtual int enumProfileInk(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) = 0;
    virtual int enumProfilePass(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) = 0;
    virtual int enumProfileSpecialInkset(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) = 0;
    virtual int enumSpecialInksetInk(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 specialSet, IfZvkRecordSink& list) = 0;
    // The defaults: the code is left empty when the database names none.
    virtual int getDefaultCmykProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, std::optional<qint32>& code) = 0;
    virtual int getDefaultFullColorProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, std::optional<qint32>& code) = 0;
    virtual int getDefaultRgbProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, std::optional<qint32>& code) = 0;
    virtual int getDefaultSeparationProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, std::optional<qint32>& code) = 0;
    virtual int getGrayBalanceCurve256(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32 ink, ZvkCurve256& curve) = 0;
    virtual int getHeadunitCount(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32& count) = 0;
    virtual int getInkLimitCurve256(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32 ink, ZvkCurve256& curve) = 0;
    virtual int getLinearizationCurve256(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32 ink, ZvkCurve256& curve) = 0;
    virtual int getMultitInkLimitCurve256(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32 ink, qint32 segment, ZvkCurve256& curve) = 0;
    virtual int getRecomendedAfterHeaterTemperature(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32& value) = 0;
    virtual int getRecomendedDotSize(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, std::array<qint32, 3>& sizes) = 0;
    virtual int getRecomendedFeedCorrection(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32& value) = 0;
    virtual int getRecomendedMediaFeedSpeed(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32& value) = 0;
    virtual int getRecomendedPreHeaterTemperature(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32& value) = 0;
    virtual int getRecomendedPrintHeaterTemperature(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32& value) = 0;
    virtual int isDeviceProfileInstalled(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, bool& installed) = 0;
    virtual int isInputProfileInstalled(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, bool& installed) = 0;
    virtual int selectDeviceProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) = 0;
    virtual int selectInkSlot(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) = 0;
    virtual int selectInkset(IfNativeCallback& cb, const IfZvkPdbEnv& env, const QString& inksetName, IfZvkRecordSink& list) = 0;
    virtual int selectInputProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) = 0;

protected:
    ~ZvkPdbAccs3() = default;
};

inline constexpr const char* ZVKPDBACCS3_FACTORY = "ZvkPdbAccs3_create";
using ZvkPdbAccs3Factory = ZvkPdbAccs3* (*)();

} // namespace platform
