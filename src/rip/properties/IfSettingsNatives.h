#pragma once

#include "cmn/lang/INTEGER.h"
#include "cmn/lang/Installed.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace rip {

class IfRegistryValues;
class XmlEnv;

// What the settings files reach of the native bindings of the stores above them: the registry,
// the version resource of a file, the Windows folder and the curves of the profile database.
// The start-up installs the bindings' answer as cmn::Installed<IfSettingsNatives>
// (StoreServices::install()); without it the settings files find no registry and every native
// call fails.
class IfSettingsNatives
{
public:
    // The curves come back as CURVE_SIZE entries.
    static constexpr int CURVE_SIZE = 256;

    virtual ~IfSettingsNatives() = default;

    // The registry binding; null while the start-up has not made it.
    virtual IfRegistryValues* getRegistry() = 0;
    // 0 and the four parts of the file's version, or a native error code.
    virtual int getVersionInfo(const QString& path, cmn::INTEGER& v1, cmn::INTEGER& v2, cmn::INTEGER& v3,
                               cmn::INTEGER& v4) = 0;
    // Empty when the Windows folder is not known.
    virtual QString getWindowsDir() = 0;

    // The curves of a profile's ink: 0 and the curve, or a native error code.
    virtual int getGrayBalanceCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve) = 0;
    virtual int getInkLimitCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve) = 0;
    virtual int getLinearizationCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve) = 0;
    virtual int getMultitInkLimitCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, qint32 segment,
                                          QList<qint32>& curve) = 0;

    // The installed answer, or null.
    static std::shared_ptr<IfSettingsNatives> get() { return cmn::Installed<IfSettingsNatives>::get(); }
    // The registry of the installed answer; null without an answer or a registry.
    static IfRegistryValues* registry()
    {
        const std::shared_ptr<IfSettingsNatives> natives = get();
        return natives ? natives->getRegistry() : nullptr;
    }
};

} // namespace rip
