/*
 * Creates and deletes conditions together with the hot folder bound to each. Adding makes the
 * condition folder first and binds the hot folder second; removing goes the other way, so a hot
 * folder that cannot be unbound leaves its condition in place. The link between the two is the
 * flag and port number recorded in the condition, which _removeHot() reads back.
 */
#include "rip/condition/VxConditionControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "rip/condition/ConditionMessages.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEnv.h"
#include "rip/dir/StoreSupport.h"

namespace rip {

using store::fail;
using store::handler;

namespace {

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

VxConditionControler::VxConditionControler(int printerNo)
    : AbConditionControler(printerNo, MethodLiteral::IDX_VXL)
{
}

bool VxConditionControler::addCondition(const QString& name, bool removable, QWidget* component)
{
    // The callback's answer decides the outcome: false from _addHot() makes the whole addition
    // fail.
    return _addConditionFolder(name, [&](const QString& folder) {
        const auto condition = std::make_shared<PropCondition>(i_nmPrn, folder, removable);
        _putProperty(name, condition);
        return _addHot(name, *condition, component);
    });
}

bool VxConditionControler::copyCondition(const QString&, const QString&, QWidget*)
{
    return true;
}

bool VxConditionControler::removeCondition(const QString& name, QWidget* component)
{
    try {
        // This shared pointer keeps the condition alive after _removeProperty(), so its folder can
        // still be asked for in the deletion.
        const std::shared_ptr<PropCondition> condition = getProperty(name);
        if (!condition || !_removeHot(name, *condition, component))
            return false;
        _removeProperty(name);
        return FileOperation::removePathsGcRetry(condition->getDir(), handler());
    } catch (...) {
        return _handle();
    }
}

bool VxConditionControler::_addHot(const QString& name, PropCondition& condition, QWidget* component)
{
    // A null string means the name was refused.
    if (_getFreeHotDir(name, component).isNull())
        return false;
    AbHotControler* hot = ClassUtil::getHotControlerInstance();
    // The code below relies on this call not returning, since it uses hot at once.
    if (!hot)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no hot-folder controller"));
    const std::optional<qint32> number = hot->getNewVxlPort();
    // The number is optional: none left ends in a warning, before anything has been created.
    if (!number) {
        _showWarning(component, conditionmessages::text(conditionmessages::HOT_MAX_OVER));
        return false;
    }
    hot->setMessageComponent(component);
    if (!hot->addFolder(i_nmPrn, *number, i_idxMethod, name, name))
        return false;
    hot->addShareFolder(*number, name);
    if (!hot->setCondition(*number, name)) {
        hot->removeFolder(*number);
        return false;
    }
    // Recorded last, once the folder has its condition. If the record fails, share and folder are
    // taken away again, so no hot folder stays that its condition does not know of.
    if (!_recordHotFolder(condition, true, *number)) {
        hot->removeShareFolder(*number);
        hot->removeFolder(*number);
        return false;
    }
    return true;
}

bool VxConditionControler::_removeHot(const QString&, PropCondition& condition, QWidget* component)
{
    // Nothing bound counts as success, which lets removeCondition() go on to the condition folder.
    if (!condition.getBoolean(key(PropCondition::B_HOT_FOLDER)))
        return true;
    const qint32 number = condition.getInteger(key(PropCondition::I_PORT_NO));
    AbHotControler* hot = ClassUtil::getHotControlerInstance();
    if (!hot)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no hot-folder controller"));
    hot->setMessageComponent(component);
    // A recorded port that no longer exists does not block the deletion of the condition either.
    if (!hot->isExistPort(number))
        return true;
    // The files go first: if they cannot be removed, share and folder are still untouched.
    if (!hot->removeFiles(number))
        return false;
    hot->removeShareFolder(number);
    if (!hot->removeFolder(number))
        return false;
    // The flag is cleared and the number set to 0 only after the folder is gone.
    return _recordHotFolder(condition, false, 0);
}

} // namespace rip
