/*
 * Keeps one printer's description: its texts, its port code and shared references to its property
 * sets. The sets can be handed on in two ways: clone() duplicates each set that is present, so the
 * result can be edited on its own, while copy() passes the references, so both descriptions then
 * work on the same sets. equals() follows the same fields and compares the sets by content. For
 * native calls, getAppEnvClone() derives an environment from the application's one, using the
 * model and port held here.
 */
#include "rip/model/PrinterEnv.h"

#include "cmn/lang/InternalError.h"
#include "cmn/util/ObjectUtil.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPlotterModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/PropPlotter.h"
#include "rip/properties/PropPort1284.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortNull.h"
#include "rip/properties/PropPortPsvr.h"
#include "rip/properties/PropPortUsb2.h"
#include "rip/properties/PropPortUsbPara.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {

// A copy of a set of the same class; absent stays absent.
template <class T>
std::shared_ptr<T> cloneSet(const std::shared_ptr<T>& set)
{
    // An absent set is a normal state, for example the plotter set of a model that does not cut,
    // so it is passed through and not treated as a failed copy.
    if (!set)
        return nullptr;
    // The clone arrives typed as the base class. The cast checks that it really is a T before it
    // may be stored in a field of that type.
    std::unique_ptr<AbTextProperty> copy = set->clone();
    T* typed = dynamic_cast<T*>(copy.get());
    if (typed == nullptr)
        throw cmn::InternalError(cmn::Copiable::BUG_CLONE);
    // Ownership is given up only after the cast has succeeded; until then the unique pointer frees
    // the copy when the throw above leaves the function.
    copy.release();
    return std::shared_ptr<T>(typed);
}

// Sets compare their class and their table; absent equals only absent.
template <class T>
bool sameSet(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
{
    // Reached when at least one side is absent: both absent gives true, one present and one absent
    // gives false. Past this point both pointers can be dereferenced.
    if (!a || !b)
        return !a && !b;
    // Descriptions that went through copy() share their sets, so the pointer test settles those
    // without comparing tables.
    return a == b || a->equals(b.get());
}

} // namespace

PrinterEnv::PrinterEnv(const QString& code, const QString& subCode, const QString& innerCode, const QString& model,
                       const QString& innerModel)
    : i_sCode(code), i_sSubCode(subCode), i_sInnerCode(innerCode), i_sModel(model), i_sInnerModel(innerModel)
{
}

PrinterEnv::~PrinterEnv() = default;

// Replaces whatever port sets were held before, and other holders of the old ones keep them. The
// model, plotter and setup sets and the port code stay as they are.
void PrinterEnv::createDefaultPortProperties()
{
    i_prop1394 = std::make_shared<PropPort1394>();
    i_prop1284 = std::make_shared<PropPort1284>();
    i_propUsbPara = std::make_shared<PropPortUsbPara>();
    i_propFile = std::make_shared<PropPortFile>();
    i_propUsb2 = std::make_shared<PropPortUsb2>();
    i_propNull = std::make_shared<PropPortNull>();
    i_propPsvr = std::make_shared<PropPortPsvr>();
}

// Returns the shared set itself, not a copy, so changes made through the result show in this
// description. A new port kind needs a case here as well as its field, and a line in clone(),
// copy() and equals().
std::shared_ptr<AbPropOutPort> PrinterEnv::getPortProperty(qint32 portCode) const
{
    switch (portCode) {
    case OutPortLiteral::PORT_NULL:
        return i_propNull;
    case OutPortLiteral::PORT_1284:
        return i_prop1284;
    case OutPortLiteral::PORT_1394:
        return i_prop1394;
    case OutPortLiteral::PORT_FILE:
        return i_propFile;
    case OutPortLiteral::PORT_USB2:
        return i_propUsb2;
    case OutPortLiteral::PORT_USB_PARA:
        return i_propUsbPara;
    case OutPortLiteral::PORT_PSVR:
        return i_propPsvr;
    default:
        return nullptr;
    }
}

std::shared_ptr<XmlEnv> PrinterEnv::getAppEnvClone() const
{
    XmlEnv* app = XmlEnv::getInstance();
    if (!app)
        return nullptr;
    // The model and port are switched on a clone, so the application's own document is not the
    // object changed here. A clone of another type gives null, just as a missing document does, so
    // callers must test the result.
    auto env = std::dynamic_pointer_cast<XmlEnv>(app->clone());
    if (!env)
        return nullptr;
    env->changeModel(*this);
    env->setOutputPort(i_cdPort);
    return env;
}

std::shared_ptr<PrinterEnv> PrinterEnv::clone() const
{
    // The constructor takes five of the texts; the printer name and port code are not among its
    // parameters and have to be set separately.
    auto copy = std::make_shared<PrinterEnv>(i_sCode, i_sSubCode, i_sInnerCode, i_sModel, i_sInnerModel);
    copy->i_sPrinter = i_sPrinter;
    copy->i_cdPort = i_cdPort;
    copy->i_propModel = cloneSet(i_propModel);
    copy->i_propPlotterModel = cloneSet(i_propPlotterModel);
    copy->i_prop1394 = cloneSet(i_prop1394);
    copy->i_prop1284 = cloneSet(i_prop1284);
    copy->i_propUsbPara = cloneSet(i_propUsbPara);
    copy->i_propFile = cloneSet(i_propFile);
    copy->i_propUsb2 = cloneSet(i_propUsb2);
    copy->i_propNull = cloneSet(i_propNull);
    copy->i_propPsvr = cloneSet(i_propPsvr);
    copy->i_propSetup = cloneSet(i_propSetup);
    // The copied setup belongs to the copy: it must not reach back into this description.
    if (copy->i_propSetup)
        copy->i_propSetup->setPrinter(copy.get());
    copy->i_propPlotter = cloneSet(i_propPlotter);
    return copy;
}

void PrinterEnv::copy(cmn::Copiable* target) const
{
    // The check has to come first, because the static cast below does no checking of its own. When
    // the target is refused, nothing is written to it.
    if (!checkCopyTarget(target))
        return;
    auto* t = static_cast<PrinterEnv*>(target);
    t->i_sCode = i_sCode;
    t->i_sSubCode = i_sSubCode;
    t->i_sInnerCode = i_sInnerCode;
    t->i_sModel = i_sModel;
    t->i_sInnerModel = i_sInnerModel;
    t->i_sPrinter = i_sPrinter;
    t->i_propModel = i_propModel;
    t->i_propPlotterModel = i_propPlotterModel;
    t->i_cdPort = i_cdPort;
    t->i_prop1394 = i_prop1394;
    t->i_prop1284 = i_prop1284;
    t->i_propUsbPara = i_propUsbPara;
    t->i_propFile = i_propFile;
    t->i_propUsb2 = i_propUsb2;
    t->i_propNull = i_propNull;
    t->i_propPsvr = i_propPsvr;
    t->i_propSetup = i_propSetup;
    t->i_propPlotter = i_propPlotter;
}

// Texts and port code are compared before the sets, and the first difference ends the chain, so
// tables are compared only when everything cheaper matches. Two descriptions that differ just in
// port code are unequal even if all their sets are equal.
bool PrinterEnv::equals(const PrinterEnv* other) const
{
    if (other == this)
        return true;
    if (other == nullptr)
        return false;
    using cmn::ObjectUtil;
    return ObjectUtil::equals(i_sCode, other->i_sCode) && ObjectUtil::equals(i_sSubCode, other->i_sSubCode) &&
           ObjectUtil::equals(i_sInnerCode, other->i_sInnerCode) && ObjectUtil::equals(i_sModel, other->i_sModel) &&
           ObjectUtil::equals(i_sInnerModel, other->i_sInnerModel) &&
           ObjectUtil::equals(i_sPrinter, other->i_sPrinter) && i_cdPort == other->i_cdPort &&
           sameSet(i_propModel, other->i_propModel) && sameSet(i_propPlotterModel, other->i_propPlotterModel) &&
           sameSet(i_prop1394, other->i_prop1394) && sameSet(i_prop1284, other->i_prop1284) &&
           sameSet(i_propUsbPara, other->i_propUsbPara) && sameSet(i_propFile, other->i_propFile) &&
           sameSet(i_propUsb2, other->i_propUsb2) && sameSet(i_propNull, other->i_propNull) &&
           sameSet(i_propPsvr, other->i_propPsvr) && sameSet(i_propSetup, other->i_propSetup) &&
           sameSet(i_propPlotter, other->i_propPlotter);
}

} // namespace rip
