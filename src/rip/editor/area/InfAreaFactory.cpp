#include "rip/editor/area/InfAreaFactory.h"

#include "cmn/util/MessageFormat.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"

#include <QMutex>

#include <stdexcept>

namespace rip {

namespace {

QMutex c_lock;
std::unique_ptr<InfAreaFactory> c_instance;

} // namespace

InfAreaFactory& InfAreaFactory::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_instance)
        c_instance.reset(new InfAreaFactory());
    return *c_instance;
}

void InfAreaFactory::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_instance.reset();
}

std::shared_ptr<AbInfArea> InfAreaFactory::create() const
{
    const EditorControler& editor = EditorControler::getInstance();
    const std::shared_ptr<PrinterEnv> printer = editor.getPrinter();
    const std::shared_ptr<AbPropModel> model = editor.getModelProperty();
    if (!printer || !model) {
        try {
            throw std::logic_error("the job editor is bound to no printer with a model");
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        return nullptr;
    }
    return create(*printer, *model);
}

std::shared_ptr<AbInfArea> InfAreaFactory::create(const PrinterEnv& printer, const AbPropModel& model) const
{
    try {
        const QString name = getClassName(AbInfArea::CLASS_PREFIX, printer.getCode(), printer.getSubCode());
        return ClassUtil::newInstance<AbInfArea, const AbPropModel*>(name, &model);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

QString InfAreaFactory::getClassName(const char* prefix, const QString& code, const QString& subCode)
{
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_CLASS), QString::fromLatin1(prefix), code, subCode);
}

} // namespace rip
