#include "rip/model/PrinterEnv.h"

#include "rip/properties/XmlEnv.h"

namespace rip {

PrinterEnv::PrinterEnv(const QString& code, const QString& subCode, const QString& innerCode, const QString& model,
                       const QString& innerModel)
    : i_sCode(code), i_sSubCode(subCode), i_sInnerCode(innerCode), i_sModel(model), i_sInnerModel(innerModel)
{
}

std::shared_ptr<XmlEnv> PrinterEnv::getAppEnvClone() const
{
    XmlEnv* app = XmlEnv::getInstance();
    if (!app)
        return nullptr;
    auto env = std::dynamic_pointer_cast<XmlEnv>(app->clone());
    if (!env)
        return nullptr;
    env->changeModel(*this);
    env->setOutputPort(i_cdPort);
    return env;
}

} // namespace rip
