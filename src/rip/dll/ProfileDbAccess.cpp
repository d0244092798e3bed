#include "rip/dll/ProfileDbAccess.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/INTEGER.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/util/RecordList.h"
#include "platform/include/ZvkPdbAccs3.h"
#include "rip/dll/IfDbRows.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlEnv.h"

#include <QMutex>

#include <atomic>
#include <optional>

namespace rip {

namespace {

QMutex c_lock;
std::atomic<platform::ZvkPdbAccs3*> c_apiTest{nullptr};

const char* const LOG_SET_BEFORE_ADD = "The profile database library set column {0} before adding a row.";

// What the library reads of the environment document.
class EnvAdapter final : public platform::IfZvkPdbEnv
{
public:
    explicit EnvAdapter(const XmlEnv& env) : i_env(env) {}
    QString queryProfileDir() const override { return i_env.queryProfileDir(); }
    QString queryModelCode() const override { return i_env.queryModelCode(); }
    QString queryModelSubCode() const override { return i_env.queryModelSubCode(); }
    QString queryModelInnerCode() const override { return i_env.queryModelInnerCode(); }

private:
    const XmlEnv& i_env;
};

// Hands the library's rows to the list. A set before the first row is the library's fault: it
// is remembered, and the call then fails.
class SinkAdapter final : public platform::IfZvkRecordSink
{
public:
    explicit SinkAdapter(IfDbRows& list) : i_fill(list) {}

    void addRecord() override { i_fill.addRecord(); }
    void set(const QString& column, qint32 value) override { i_fill.set(column, value); }
    void set(const QString& column, qint64 value) override { i_fill.set(column, value); }
    void set(const QString& column, double value) override { i_fill.set(column, value); }
    void set(const QString& column, bool value) override { i_fill.set(column, value); }
    void set(const QString& column, const QString& value) override { i_fill.set(column, value); }
    void set(const QString& column, int year, int month, int day, int hour, int minute, int second) override
    {
        i_fill.set(column, year, month, day, hour, minute, second);
    }

    // The column of the first set that had no row, or a null text.
    QString protocolError() const { return i_fill.badKey(); }

private:
    cmn::RecordFiller<IfDbRows> i_fill;
};

} // namespace

std::unique_ptr<ProfileDbAccess> ProfileDbAccess::c_snglThis;

platform::ZvkPdbAccs3* ProfileDbAccess::_api()
{
    if (platform::ZvkPdbAccs3* test = c_apiTest.load())
        return test;
    return getLibrary();
}

platform::ZvkPdbAccs3* ProfileDbAccess::getLibrary()
{
    static NativeLibrary<platform::ZvkPdbAccs3> lib(DLL_NAME, platform::ZVKPDBACCS3_FACTORY, false);
    return lib.get();
}

void ProfileDbAccess::setLibraryForTest(platform::ZvkPdbAccs3* library)
{
    c_apiTest.store(library);
}

ProfileDbAccess::ProfileDbAccess()
{
    i_oLogger = ProfileDbLogger::getLogger();
}

ProfileDbAccess& ProfileDbAccess::getInstance()
{
    _api();
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new ProfileDbAccess());
    return *c_snglThis;
}

void ProfileDbAccess::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

void ProfileDbAccess::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void ProfileDbAccess::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

// ------------------------------------------------------------------ call shapes

#define PDB_CALL(...)                                                                                                  \
    auto* api = _api();                                                                                                \
    if (!api)                                                                                                          \
        return NATIVE_FAILED;                                                                                          \
    const EnvAdapter e(env);                                                                                           \
    __VA_ARGS__

// A list filled row by row.
#define PDB_LIST(call)                                                                                                 \
    PDB_CALL({                                                                                                         \
        SinkAdapter sink(list);                                                                                        \
        const int status = normalizeStatus(api->call);                                                                 \
        if (!sink.protocolError().isNull()) {                                                                          \
            if (i_oLogger)                                                                                             \
                i_oLogger->log(cmn::Level::WARNING,                                                                    \
                               cmn::MessageFormat::format(QString::fromLatin1(LOG_SET_BEFORE_ADD),                     \
                                                          sink.protocolError()));                                      \
            return NATIVE_FAILED;                                                                                      \
        }                                                                                                              \
        return status;                                                                                                 \
    })

// One int into a holder.
#define PDB_INT(call, holder)                                                                                          \
    PDB_CALL({                                                                                                         \
        qint32 v = 0;                                                                                                  \
        const int status = normalizeStatus(api->call);                                                                 \
        if (status == NATIVE_SUCCESS)                                                                                  \
            holder.setint(v);                                                                                          \
        return status;                                                                                                 \
    })

// A code the database may not name.
#define PDB_OPTIONAL(call, holder)                                                                                     \
    PDB_CALL({                                                                                                         \
        std::optional<qint32> v;                                                                                       \
        const int status = normalizeStatus(api->call);                                                                 \
        if (status == NATIVE_SUCCESS) {                                                                                \
            if (v)                                                                                                     \
                holder.setint(*v);                                                                                     \
            else                                                                                                       \
                holder.setInteger(nullptr);                                                                            \
        }                                                                                                              \
        return status;                                                                                                 \
    })

#define PDB_FLAG(call, holder)                                                                                         \
    PDB_CALL({                                                                                                         \
        bool v = false;                                                                                                \
        const int status = normalizeStatus(api->call);                                                                 \
        if (status == NATIVE_SUCCESS)                                                                                  \
            holder.setboolean(v);                                                                                      \
        return status;                                                                                                 \
    })

#define PDB_CURVE(call)                                                                                                \
    PDB_CALL({                                                                                                         \
        platform::ZvkCurve256 v{};                                                                                     \
        const int status = normalizeStatus(api->call);                                                                 \
        if (status == NATIVE_SUCCESS)                                                                                  \
            curve = QList<qint32>(v.begin(), v.end());                                                                 \
        return status;                                                                                                 \
    })

// ------------------------------------------------------------------ operations

int ProfileDbAccess::countInstalledCmykProfile(const XmlEnv& env, cmn::INTEGER& count)
{
    PDB_INT(countInstalledCmykProfile(*this, e, v), count)
}

int ProfileDbAccess::countInstalledFullColorProfile(const XmlEnv& env, cmn::INTEGER& count)
{
    PDB_INT(countInstalledFullColorProfile(*this, e, v), count)
}

int ProfileDbAccess::countInstalledRgbProfile(const XmlEnv& env, cmn::INTEGER& count)
{
    PDB_INT(countInstalledRgbProfile(*this, e, v), count)
}

int ProfileDbAccess::countInstalledSeparationProfile(const XmlEnv& env, cmn::INTEGER& count)
{
    PDB_INT(countInstalledSeparationProfile(*this, e, v), count)
}

int ProfileDbAccess::enumAdjustableProfileInkV3(const XmlEnv& env, qint32 profileCode, IfDbRows& list)
{
    PDB_LIST(enumAdjustableProfileInkV3(*this, e, profileCode, sink))
}

int ProfileDbAccess::enumHalftone(const XmlEnv& env, qint32 groupCode, IfDbRows& list)
{
    PDB_LIST(enumHalftone(*this, e, groupCode, sink))
}

int ProfileDbAccess::enumInkset(const XmlEnv& env, IfDbRows& list)
{
    PDB_LIST(enumInkset(*this, e, sink))
}

int ProfileDbAccess::enumInksetInk(const XmlEnv& env, qint32 colorsetCode, qint32 inkTypeCode, IfDbRows& list)
{
    PDB_LIST(enumInksetInk(*this, e, colorsetCode, inkTypeCode, sink))
}

int ProfileDbAccess::enumInnerPrinter(const XmlEnv& env, const QString& code, const QString& subCode, IfDbRows& list)
{
    PDB_LIST(enumInnerPrinter(*this, e, code, subCode, sink))
}

int ProfileDbAccess::enumInstalledCmykProfile(const XmlEnv& env, IfDbRows& list)
{
    PDB_LIST(enumInstalledCmykProfile(*this, e, sink))
}

int ProfileDbAccess::enumInstalledFullColorProfileID(const XmlEnv& env, IfDbRows& list)
{
    PDB_LIST(enumInstalledFullColorProfileID(*this, e, sink))
}

int ProfileDbAccess::enumInstalledRgbProfile(const XmlEnv& env, IfDbRows& list)
{
    PDB_LIST(enumInstalledRgbProfile(*this, e, sink))
}

int ProfileDbAccess::enumInstalledSeparationProfileID(const XmlEnv& env, IfDbRows& list)
{
    PDB_LIST(enumInstalledSeparationProfileID(*this, e, sink))
}

int ProfileDbAccess::enumPrinter(const XmlEnv& env, IfDbRows& list)
{
    PDB_LIST(enumPrinter(*this, e, sink))
}

int ProfileDbAccess::enumProfileCalibration(const XmlEnv& env, qint32 profileCode, IfDbRows& list)
{
    PDB_LIST(enumProfileCalibration(*this, e, profileCode, sink))
}

int ProfileDbAccess::enumProfileInk(const XmlEnv& env, qint32 profileCode, IfDbRows& list)
{
    PDB_LIST(enumProfileInk(*this, e, profileCode, sink))
}

int ProfileDbAccess::enumProfilePass(const XmlEnv& env, qint32 profileCode, IfDbRows& list)
{
    PDB_LIST(enumProfilePass(*this, e, profileCode, sink))
}

int ProfileDbAccess::enumProfileSpecialInkset(const XmlEnv& env, qint32 profileCode, IfDbRows& list)
{
    PDB_LIST(enumProfileSpecialInkset(*this, e, profileCode, sink))
}

int ProfileDbAccess::enumSpecialInksetInk(const XmlEnv& env, qint32 specialSetCode, IfDbRows& list)
{
    PDB_LIST(enumSpecialInksetInk(*this, e, specialSetCode, sink))
}

int ProfileDbAccess::getDefaultCmykProfile(const XmlEnv& env, cmn::INTEGER& code)
{
    PDB_OPTIONAL(getDefaultCmykProfile(*this, e, v), code)
}

int ProfileDbAccess::getDefaultFullColorProfile(const XmlEnv& env, cmn::INTEGER& code)
{
    PDB_OPTIONAL(getDefaultFullColorProfile(*this, e, v), code)
}

int ProfileDbAccess::getDefaultRgbProfile(const XmlEnv& env, cmn::INTEGER& code)
{
    PDB_OPTIONAL(getDefaultRgbProfile(*this, e, v), code)
}

int ProfileDbAccess::getDefaultSeparationProfile(const XmlEnv& env, cmn::INTEGER& code)
{
    PDB_OPTIONAL(getDefaultSeparationProfile(*this, e, v), code)
}

int ProfileDbAccess::getGrayBalanceCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve)
{
    PDB_CURVE(getGrayBalanceCurve256(*this, e, profileCode, inkCode, v))
}

int ProfileDbAccess::getHeadunitCount(const XmlEnv& env, cmn::INTEGER& count)
{
    PDB_INT(getHeadunitCount(*this, e, v), count)
}

int ProfileDbAccess::getInkLimitCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve)
{
    PDB_CURVE(getInkLimitCurve256(*this, e, profileCode, inkCode, v))
}

int ProfileDbAccess::getLinearizationCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode,
                                              QList<qint32>& curve)
{
    PDB_CURVE(getLinearizationCurve256(*this, e, profileCode, inkCode, v))
}

int ProfileDbAccess::getMultitInkLimitCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, qint32 segment,
                                               QList<qint32>& curve)
{
    PDB_CURVE(getMultitInkLimitCurve256(*this, e, profileCode, inkCode, segment, v))
}

int ProfileDbAccess::getRecomendedAfterHeaterTemperature(const XmlEnv& env, qint32 profileCode, cmn::INTEGER& value)
{
    PDB_INT(getRecomendedAfterHeaterTemperature(*this, e, profileCode, v), value)
}

int ProfileDbAccess::getRecomendedDotSize(const XmlEnv& env, qint32 profileCode, QList<cmn::INTEGER>& sizes)
{
    PDB_CALL({
        std::array<qint32, DOT_SIZE_COUNT> v{};
        const int status = normalizeStatus(api->getRecomendedDotSize(*this, e, profileCode, v));
        if (status == NATIVE_SUCCESS) {
            while (sizes.size() < DOT_SIZE_COUNT)
                sizes.append(cmn::INTEGER());
            for (int i = 0; i < DOT_SIZE_COUNT; ++i)
                sizes[i].setint(v[size_t(i)]);
        }
        return status;
    })
}

int ProfileDbAccess::getRecomendedFeedCorrection(const XmlEnv& env, qint32 profileCode, cmn::INTEGER& value)
{
    PDB_INT(getRecomendedFeedCorrection(*this, e, profileCode, v), value)
}

int ProfileDbAccess::getRecomendedMediaFeedSpeed(const XmlEnv& env, qint32 profileCode, cmn::INTEGER& value)
{
    PDB_INT(getRecomendedMediaFeedSpeed(*this, e, profileCode, v), value)
}

int ProfileDbAccess::getRecomendedPreHeaterTemperature(const XmlEnv& env, qint32 profileCode, cmn::INTEGER& value)
{
    PDB_INT(getRecomendedPreHeaterTemperature(*this, e, profileCode, v), value)
}

int ProfileDbAccess::getRecomendedPrintHeaterTemperature(const XmlEnv& env, qint32 profileCode, cmn::INTEGER& value)
{
    PDB_INT(getRecomendedPrintHeaterTemperature(*this, e, profileCode, v), value)
}

int ProfileDbAccess::isDeviceProfileInstalled(const XmlEnv& env, qint32 profileCode, cmn::BOOLEAN& installed)
{
    PDB_FLAG(isDeviceProfileInstalled(*this, e, profileCode, v), installed)
}

int ProfileDbAccess::isInputProfileInstalled(const XmlEnv& env, qint32 profileCode, cmn::BOOLEAN& installed)
{
    PDB_FLAG(isInputProfileInstalled(*this, e, profileCode, v), installed)
}

int ProfileDbAccess::selectDeviceProfile(const XmlEnv& env, qint32 profileCode, IfDbRows& list)
{
    PDB_LIST(selectDeviceProfile(*this, e, profileCode, sink))
}

int ProfileDbAccess::selectInkSlot(const XmlEnv& env, IfDbRows& list)
{
    PDB_LIST(selectInkSlot(*this, e, sink))
}

int ProfileDbAccess::selectInkset(const XmlEnv& env, const QString& inksetName, IfDbRows& list)
{
    PDB_LIST(selectInkset(*this, e, inksetName, sink))
}

int ProfileDbAccess::selectInputProfile(const XmlEnv& env, qint32 profileCode, IfDbRows& list)
{
    PDB_LIST(selectInputProfile(*this, e, profileCode, sink))
}

} // namespace rip
