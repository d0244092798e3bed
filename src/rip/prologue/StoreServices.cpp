#include "rip/prologue/StoreServices.h"

#include "cmn/lang/Installed.h"
#include "rip/bmf/IfBmfSpots.h"
#include "rip/condition/AbConditionControler.h"
#include "rip/db/DbRecords.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/IfModelList.h"
#include "rip/properties/ModelItem.h"
#include "rip/hot/AbHotControler.h"
#include "rip/port/PortControlers.h"
#include "rip/properties/IfModelSets.h"
#include "rip/properties/IfSettingsNatives.h"
#include "rip/properties/IfSettingsStores.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/PropSpotInput.h"
#include "rip/stat/SysStat.h"

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The model list of the profile database (ProfileDbAccess) for the model controller.
class ModelList final : public IfModelList
{
public:
    bool enumModels(const XmlEnv& env, QList<Model>& models) override
    {
        DbRecords rows;
        if (ProfileDbAccess::getInstance().enumPrinter(env, rows) != ProfileDbAccess::NATIVE_SUCCESS)
            return false;
        for (int i = 0; i < rows.size(); ++i) {
            const DbRecord& row = rows.getRecord(i);
            models.append({row.getString(L(AbModelControler::COL_MODEL_CODE)),
                           row.getString(L(AbModelControler::COL_MODEL_SUB_CODE)),
                           row.getString(L(AbModelControler::COL_MODEL_NAME))});
        }
        return true;
    }

    bool enumInners(const XmlEnv& env, const QString& code, const QString& subCode,
                    QList<cmn::IndexedTextItems>& inners) override
    {
        DbRecords rows;
        if (ProfileDbAccess::getInstance().enumInnerPrinter(env, code, subCode, rows) != ProfileDbAccess::NATIVE_SUCCESS)
            return false;
        for (int i = 0; i < rows.size(); ++i) {
            cmn::IndexedTextItems inner;
            inner.setText(ModelItem::IDX_INNER_CODE, rows.getRecord(i).getString(L(AbModelControler::COL_MODEL_INNER_CODE)));
            inner.setText(ModelItem::IDX_INNER_NAME, rows.getRecord(i).getString(L(AbModelControler::COL_MODEL_INNER_NAME)));
            inners.append(inner);
        }
        return true;
    }
};

// The host name, the hot folders and the port list for the settings files.
class SettingsStores final : public IfSettingsStores
{
public:
    QString getHostName() override { return SysStat::getInstance().getHostName(); }

    std::shared_ptr<PropHotFolder> getHotFolder(qint32 hotNo) override
    {
        AbHotControler* hot = ClassUtil::getHotControlerInstance();
        return hot ? hot->getProperty(hotNo) : nullptr;
    }

    std::optional<QString> getUsb2DevicePath(const QString& printerName, bool plot) override
    {
        PortControlers& ports = PortControlers::getInstance();
        if (!ports.refreshPorts())
            return std::nullopt;
        return plot ? ports.getUsb2PlotPath(printerName) : ports.getUsb2StatusPath(printerName);
    }
};

// The model sets of the process-wide model controller for the settings files.
class ModelSets final : public IfModelSets
{
public:
    std::shared_ptr<AbPropModel> getModelProperty(const QString& code, const QString& subCode) const override
    {
        AbModelControler* models = Controlers::getModelControler();
        return models ? models->getModelProperty(code, subCode) : nullptr;
    }

    std::shared_ptr<AbPropModel> getModelProperty(int printerNo) const override
    {
        AbModelControler* models = Controlers::getModelControler();
        return models ? models->getModelProperty(printerNo) : nullptr;
    }
};

// The registry, file and profile database bindings for the settings files.
class SettingsNatives final : public IfSettingsNatives
{
public:
    IfRegistryValues* getRegistry() override { return RegistryAccess::getInstance(); }

    int getVersionInfo(const QString& path, cmn::INTEGER& v1, cmn::INTEGER& v2, cmn::INTEGER& v3,
                       cmn::INTEGER& v4) override
    {
        return NativeFileIo::getInstance().getVersionInfo(path, v1, v2, v3, v4);
    }

    QString getWindowsDir() override { return NativeFileIo::getInstance().getWindowsDir(); }

    int getGrayBalanceCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve) override
    {
        return ProfileDbAccess::getInstance().getGrayBalanceCurve256(env, profileCode, inkCode, curve);
    }

    int getInkLimitCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve) override
    {
        return ProfileDbAccess::getInstance().getInkLimitCurve256(env, profileCode, inkCode, curve);
    }

    int getLinearizationCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, QList<qint32>& curve) override
    {
        return ProfileDbAccess::getInstance().getLinearizationCurve256(env, profileCode, inkCode, curve);
    }

    int getMultitInkLimitCurve256(const XmlEnv& env, qint32 profileCode, qint32 inkCode, qint32 segment,
                                  QList<qint32>& curve) override
    {
        return ProfileDbAccess::getInstance().getMultitInkLimitCurve256(env, profileCode, inkCode, segment, curve);
    }
};

// The spot names of a job's spot-colour file for the raster-preview reader.
class BmfSpots final : public IfBmfSpots
{
public:
    QString getSpot(const PropSpotInput& spots, qint32 index) override { return spots.getSpot(index); }
    void setSpot(PropSpotInput& spots, qint32 index, const QString& name) override { spots.setSpot(index, name); }
};

} // namespace

void StoreServices::install()
{
    cmn::Installed<IfBmfSpots>::install(std::make_shared<BmfSpots>());
    cmn::Installed<IfSettingsStores>::install(std::make_shared<SettingsStores>());
    cmn::Installed<IfModelList>::install(std::make_shared<ModelList>());
    cmn::Installed<IfModelSets>::install(std::make_shared<ModelSets>());
    cmn::Installed<IfSettingsNatives>::install(std::make_shared<SettingsNatives>());
    AbEditableDirControler::setDefaultConditionSource([](qint32 printerNo, qint32 method) {
        AbConditionControler* conditions = ClassUtil::getConditionControlerInstance(printerNo, method);
        return conditions ? conditions->getDefaultCondition() : nullptr;
    });
}

} // namespace rip
