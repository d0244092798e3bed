#pragma once

#include "rip/dll/AbRipNativeParent.h"
#include "rip/properties/IfSettingsNatives.h"

#include <QList>
#include <QString>

#include <memory>

namespace cmn {
class BOOLEAN;
class INTEGER;
}

namespace platform {
class ZvkPdbAccs3;
}

namespace rip {

class IfDbRows;
class XmlEnv;

// Binding of the profile-database library: device profiles, input profiles, inks and ink sets,
// special ink sets, halftones, calibrations, recommended device settings, default curves and the
// printer model list. Logs to the profile database log.
//
// The environment document is the application's (model-independent questions: input profiles,
// the model list) or a printer's copy (everything asked per model). Every operation returns the
// library's status, 0 for success; the outputs (holders, lists, curves) are filled only on
// success, and a list may come back empty. The binding takes no lock: the library accepts calls
// from several threads at once.
class ProfileDbAccess final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkPdbAccs3";
    static constexpr int CURVE_SIZE = IfSettingsNatives::CURVE_SIZE;
    static constexpr int DOT_SIZE_COUNT = 3;

    static ProfileDbAccess& getInstance();
    static void disposeInstance();
    static void initialize();
    static void cleaning();

    // The library the binding calls: the loaded one, or the one a test put in its place (null
    // gives the loaded one back). Not owned.
    static platform::ZvkPdbAccs3* getLibrary();
    static void setLibraryForTest(platform::ZvkPdbAccs3* library);

    int countInstalledCmykProfile(const XmlEnv& env, cmn::INTEGER& count);
    int countInstalledFullColorProfile(const XmlEnv& env, cmn::INTEGER& count);
    int countInstalledRgbProfile(const XmlEnv& env, cmn::INTEGER& count);
    int countInstalledSeparationProfile(const XmlEnv& env, cmn::INTEGER& count);
    int enumAdjustableProfileInkV3(const XmlEnv& env, qint32 profileCode, IfDbRows& list);
    int enumHalftone(const XmlEnv& env, qint32 groupCode, IfDbRows& list);
    int enumInkset(const XmlEnv& env, IfDbRows& list);
    int enumInksetInk(const XmlEnv& env, qint32 colorsetCode, qint32 inkTypeCode, IfDbRows& list);
    int enumInnerPrinter(const XmlEnv& env, const QString& code, const QString& subCode, IfDbRows& list);
    int enumInstalledCmykProfile(const XmlEnv& env, IfDbRows& list);
    int enumInstalledFullColorProfileID(const XmlEnv& env, IfDbRows& list);
    int enumInstalledRgbProfile(const XmlEnv& env, IfDbRows& list);
    int enumInstalledSeparationProfileID(const XmlEnv& env, IfDbRows& list);
    int enumPrinter(const XmlEnv& env, IfDbRows& list);
    int enumProfileCalibration(const XmlEnv& env, qint32 profileCode, IfDbRows& list);
    int enumProfileInk(const XmlEnv& env, qint32 profileCode, IfDbRows& list);
    int enumProfilePass(const XmlEnv& env, qint32 profileCode, IfDbRows& list);
    int enumProfileSpecialInkset(const XmlEnv& env, qint32 profileCode, IfDbRows& list);
    int enumSpecialInksetInk(const XmlEnv& env, qint32 specialSetCode, IfDbRows& list);
    // The defaults: the holder stays empty when the database names none.
    int getDefaultCmykProfile(const XmlEnv& env, cmn::INTEGER& code);
    int getDefaultFullColorProfile(const XmlEnv& env, cmn::INTEGER& code);
    int getDefaultRgbProfile(const XmlEnv& env, cmn::INTEGER& code);
    int getDefaultSeparationProfile(const XmlEnv& env, cmn::INTEGER& code);
    // The curves come back as CURVE_SIZE entries.
    int getGrayBalanceCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve);
    int getHeadunitCount(const XmlEnv& env, cmn::INTEGER& count);
    int getInkLimitCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve);
    int getLinearizationCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve);
    int getMultitInkLimitCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, qint32 segment,
                                  QList<qint32>& curve);
    int getRecomendedAfterHeaterTemperature(const XmlEnv& env, qint32 profileCode, cmn::INTEGER& value);
    // Fills the first DOT_SIZE_COUNT holders (the list grows to that many when shorter).
    int getRecomendedDotSize(const XmlEnv& env, qint32 profileCode, QList<cmn::INTEGER>& sizes);
    int getRecomendedFeedCorrection(const XmlEnv& env, qint32 profileCode, cmn::INTEGER& value);
    int getRecomendedMediaFeedSpeed(const XmlEnv& env, qint32 profileCode, cmn::INTEGER& value);
    int getRecomendedPreHeaterTemperature(const XmlEnv& env, qint32 profileCode, cmn::INTEGER& value);
    int getRecomendedPrintHeaterTemperature(const XmlEnv& env, qint32 profileCode, cmn::INTEGER& value);
    int isDeviceProfileInstalled(const XmlEnv& env, qint32 profileCode, cmn::BOOLEAN& installed);
    int isInputProfileInstalled(const XmlEnv& env, qint32 profileCode, cmn::BOOLEAN& installed);
    int selectDeviceProfile(const XmlEnv& env, qint32 profileCode, IfDbRows& list);
    int selectInkSlot(const XmlEnv& env, IfDbRows& list);
    int selectInkset(const XmlEnv& env, const QString& inksetName, IfDbRows& list);
    int selectInputProfile(const XmlEnv& env, qint32 profileCode, IfDbRows& list);

private:
    ProfileDbAccess();
    static platform::ZvkPdbAccs3* _api();

    static std::unique_ptr<ProfileDbAccess> c_snglThis;
};

} // namespace rip
