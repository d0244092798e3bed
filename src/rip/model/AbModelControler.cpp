/*
 * Keeps printer models, their property sets and the registered printer descriptions in maps behind
 * one mutex, and answers lookups, name and port checks over them. The start reads the printer
 * limit and then fills the model maps from the installed model list. A lookup by printer number
 * first fetches the description, then uses its code and sub code to reach the model sets.
 * Descriptions and sets are handed out as shared pointers, so callers go on using them after the
 * lock is released. When a printer is set up, its model sets must be attached before its property
 * files are created.
 */
#include "rip/model/AbModelControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/Installed.h"
#include "cmn/lang/STRING.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/util/NameCheck.h"
#include "cmn/util/ObjectUtil.h"
#include "rip/model/IfModelList.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/AbPropPlotterModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/PropDebug.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/PropPlotter.h"
#include "rip/properties/PropPort1284.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortNull.h"
#include "rip/properties/PropPortPsvr.h"
#include "rip/properties/PropPortUsb2.h"
#include "rip/properties/PropPortUsbPara.h"
#include "rip/properties/XmlEnv.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/stat/AppStat.h"

#include <QMutexLocker>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Called only inside catch blocks. Its result becomes the caller's return value, so the handler
// decides whether a failed operation reads as true or false.
bool handled() { return SimpleExceptionHandler::getInstance().handleCurrentException(); }

QString message(const char* key) { return MsgLocalizer::getInstance().getString(L(key)); }
QString message(const char* key, const QString& arg) { return MsgLocalizer::getInstance().getFormatString(L(key), arg); }

// Stores the port set of one kind into a description.
void storePortProperty(PrinterEnv& printer, qint32 portCode, const std::shared_ptr<AbPropOutPort>& set)
{
    // A set of the wrong class becomes null in the cast, and an unlisted kind changes nothing.
    // Neither is reported here; _preparePortProperty notices by reading the set back.
    switch (portCode) {
    case OutPortLiteral::PORT_NULL:
        printer.setPropNull(std::dynamic_pointer_cast<PropPortNull>(set));
        break;
    case OutPortLiteral::PORT_1284:
        printer.setProp1284(std::dynamic_pointer_cast<PropPort1284>(set));
        break;
    case OutPortLiteral::PORT_1394:
        printer.setProp1394(std::dynamic_pointer_cast<PropPort1394>(set));
        break;
    case OutPortLiteral::PORT_FILE:
        printer.setPropFile(std::dynamic_pointer_cast<PropPortFile>(set));
        break;
    case OutPortLiteral::PORT_USB2:
        printer.setPropUsb2(std::dynamic_pointer_cast<PropPortUsb2>(set));
        break;
    case OutPortLiteral::PORT_USB_PARA:
        printer.setPropUsbPara(std::dynamic_pointer_cast<PropPortUsbPara>(set));
        break;
    case OutPortLiteral::PORT_PSVR:
        printer.setPropPsvr(std::dynamic_pointer_cast<PropPortPsvr>(set));
        break;
    default:
        break;
    }
}

} // namespace

AbModelControler::AbModelControler() = default;

AbModelControler::~AbModelControler() = default;

// --- start

void AbModelControler::_initInstance()
{
    // Until this is set the limit is 0 and _getNewPrinterKey finds no free number.
    i_maxPrn = AppStat::getInstance().getMaxPrinter();
    // The result is not used: the start goes on with the models that were read.
    _getAllModelInfo();
}

// Fills the four model maps row by row. A failure ends the whole loop, not just the row, and the
// entries inserted before it stay in place.
bool AbModelControler::_getAllModelInfo()
{
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        // The code below uses env without another test, so it relies on abnormalReturn leaving
        // this function by an exception.
        if (env == nullptr)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no environment document"));
        const std::shared_ptr<IfModelList> db = cmn::Installed<IfModelList>::get();
        QList<IfModelList::Model> models;
        if (!db || !db->enumModels(*env, models)) {
            MsgIssue::error(message(MSG_NATIVE));
            cmn::ExceptionUtil::abnormalReturn();
        }
        // No value at all means no restriction, so every listed model is supported. That differs
        // from a list that is present but empty.
        const std::optional<QStringList> targets = AppStat::getInstance().getTargetModelIterator();
        for (const IfModelList::Model& row : std::as_const(models)) {
            const QString& code = row.code;
            const QString& subCode = row.subCode;
            const QString& name = row.name;
            QList<cmn::IndexedTextItems> inners;
            if (!db->enumInners(*env, code, subCode, inners)) {
                MsgIssue::error(message(MSG_NATIVE));
                cmn::ExceptionUtil::abnormalReturn();
            }
            const QString key = _getModelKey(code, subCode);
            // A target list admits the models whose key starts with one of its codes (a
            // four-digit code admits every sub code); an empty list admits none.
            bool hide = false;
            if (targets) {
                hide = true;
                for (const QString& target : *targets) {
                    // The prefix test works because the key begins with the model code. For code
                    // "1234" and sub code "01" the key is "123401": targets "1234" and "123401"
                    // admit it, "123402" does not.
                    if (key.startsWith(target)) {
                        hide = false;
                        break;
                    }
                }
            }
            const ModelItem item(code, subCode, name, inners, hide);
            {
                // The lock covers only the inserts, so database reads and the making of sets don't
                // hold up readers. In between, a reader can find the model listed while its
                // property set is still null.
                QMutexLocker lock(&i_lock);
                // A repeated key replaces the earlier row. Since hide depends on the key alone,
                // both maps then hold the same newer item.
                i_itmAll_m.insert(key, item);
                if (!hide)
                    i_itmSupo_m.insert(key, item);
            }
            std::shared_ptr<AbPropModel> model = AbPropModel::newInstance(item);
            {
                QMutexLocker lock(&i_lock);
                i_propModel_m.insert(key, model);
            }
            // Only cutting models get an entry here, so a null plotter model set means either an
            // unknown key or a model that does not cut.
            if (model->getBoolean(L(AbPropModel::F_CUTTING))) {
                std::shared_ptr<AbPropPlotterModel> plotter = AbPropPlotterModel::newInstance(item);
                QMutexLocker lock(&i_lock);
                i_propPlotterModel_m.insert(key, plotter);
            }
        }
        return true;
    } catch (...) {
        return handled();
    }
}

// --- models

QList<ModelItem> AbModelControler::getAllModels() const
{
    QMutexLocker lock(&i_lock);
    // The list is a copy made under the lock; callers can walk it without holding the mutex.
    return i_itmAll_m.values();
}

QList<ModelItem> AbModelControler::getSupportedModels() const
{
    QMutexLocker lock(&i_lock);
    return i_itmSupo_m.values();
}

// Prefers the listed item. A registered printer whose model isn't listed still gets an item, built
// from its own description and without inner models.
std::optional<ModelItem> AbModelControler::getModelItem(int printerNo) const
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    if (!printer)
        return std::nullopt;
    QMutexLocker lock(&i_lock);
    const auto it = i_itmAll_m.constFind(_getModelKey(printer->getCode(), printer->getSubCode()));
    if (it != i_itmAll_m.constEnd())
        return *it;
    return ModelItem(printer->getCode(), printer->getSubCode(), printer->getModel());
}

QString AbModelControler::getModelName(const QString& code, const QString& subCode, const QString& innerCode) const
{
    // The item is copied out so that the choice of the variant and the formatting run without the
    // lock.
    ModelItem item;
    {
        QMutexLocker lock(&i_lock);
        const auto it = i_itmAll_m.constFind(_getModelKey(code, subCode));
        if (it == i_itmAll_m.constEnd())
            return QString();
        item = *it;
    }
    const QList<cmn::IndexedTextItems> inners = item.getInners();
    if (inners.isEmpty())
        return item.getModel();
    // The first variant is the fallback, replaced only by an exact match. With variants A "Alpha"
    // and B "Beta" of model "M", inner code "B" gives "M Beta", while an unknown "C" gives "M
    // Alpha".
    const cmn::IndexedTextItems* chosen = &inners.first();
    for (const cmn::IndexedTextItems& inner : inners) {
        if (cmn::ObjectUtil::equals(inner.getText(ModelItem::IDX_INNER_CODE), innerCode)) {
            chosen = &inner;
            break;
        }
    }
    const QString innerName = chosen->getText(ModelItem::IDX_INNER_NAME);
    // Without this test an empty inner name would leave a trailing blank after the model name.
    if (innerName.isEmpty())
        return item.getModel();
    return cmn::MessageFormat::format(L(MODEL_NAME_INNER), item.getModel(), innerName);
}

std::shared_ptr<AbPropModel> AbModelControler::getModelProperty(const QString& code, const QString& subCode) const
{
    const QString key = _getModelKey(code, subCode);
    QMutexLocker lock(&i_lock);
    // A key without an entry yields a null pointer and adds nothing to the map.
    return i_propModel_m.value(key);
}

std::shared_ptr<AbPropModel> AbModelControler::getModelProperty(int printerNo) const
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    return printer ? getModelProperty(*printer) : nullptr;
}

std::shared_ptr<AbPropModel> AbModelControler::getModelProperty(const PrinterEnv& printer) const
{
    return getModelProperty(printer.getCode(), printer.getSubCode());
}

std::shared_ptr<AbPropModel> AbModelControler::getModelProperty(const PropJobDir& jobDir) const
{
    // Uses the codes stored with the job, so the lookup doesn't depend on a registered printer.
    return getModelProperty(jobDir.getString(L(PropJobDir::MODEL_CODE)), jobDir.getString(L(PropJobDir::MODEL_SUB_CODE)));
}

std::shared_ptr<AbPropPlotterModel> AbModelControler::getPlotterModelProperty(const QString& code,
                                                                               const QString& subCode) const
{
    const QString key = _getModelKey(code, subCode);
    QMutexLocker lock(&i_lock);
    return i_propPlotterModel_m.value(key);
}

std::shared_ptr<AbPropPlotterModel> AbModelControler::getPlotterModelProperty(int printerNo) const
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    return printer ? getPlotterModelProperty(*printer) : nullptr;
}

std::shared_ptr<AbPropPlotterModel> AbModelControler::getPlotterModelProperty(const PrinterEnv& printer) const
{
    return getPlotterModelProperty(printer.getCode(), printer.getSubCode());
}

std::shared_ptr<AbPropPlotterModel> AbModelControler::getPlotterModelProperty(const PropJobDir& jobDir) const
{
    return getPlotterModelProperty(jobDir.getString(L(PropJobDir::MODEL_CODE)),
                                   jobDir.getString(L(PropJobDir::MODEL_SUB_CODE)));
}

QList<std::shared_ptr<AbPropModel>> AbModelControler::getRegisterModelProperties() const
{
    QList<std::shared_ptr<AbPropModel>> sets;
    // Walks a snapshot, so the lock is not held across the lookups and each getModelProperty call
    // takes it anew.
    for (const std::shared_ptr<PrinterEnv>& printer : getPrinterIterator()) {
        std::shared_ptr<AbPropModel> set = getModelProperty(*printer);
        // The comparison is by pointer. Printers with the same model key receive the same instance
        // from the map, so two such printers add one entry. A printer whose model has no set is
        // skipped.
        if (set && !sets.contains(set))
            sets.append(set);
    }
    return sets;
}

QImage AbModelControler::getModelImage(int printerNo) const
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    if (!printer)
        return QImage();
    // The picture depends on code and sub code alone; variants that differ only in the inner code
    // share it.
    return ResourceLoader::getInstance().getModelImage(printer->getCode(), printer->getSubCode());
}

QImage AbModelControler::getModelIconImage(int printerNo) const
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    if (!printer)
        return QImage();
    return ResourceLoader::getInstance().getModelIconImage(printer->getCode(), printer->getSubCode());
}

// --- printers

std::shared_ptr<PrinterEnv> AbModelControler::getPrinter(int printerNo) const
{
    QMutexLocker lock(&i_lock);
    return i_envPrn_m.value(printerNo);
}

int AbModelControler::getPrinterCount() const
{
    QMutexLocker lock(&i_lock);
    return int(i_envPrn_m.size());
}

QList<std::shared_ptr<PrinterEnv>> AbModelControler::getPrinterIterator() const
{
    QMutexLocker lock(&i_lock);
    return i_envPrn_m.values();
}

QList<int> AbModelControler::getPrinterNoIterator() const
{
    QMutexLocker lock(&i_lock);
    return i_envPrn_m.keys();
}

int AbModelControler::getPrinterNo(const QString& name) const
{
    QMutexLocker lock(&i_lock);
    // The map is walked in ascending number, so if two names differ only in case, the lower number
    // is returned.
    for (auto it = i_envPrn_m.constBegin(); it != i_envPrn_m.constEnd(); ++it) {
        if (cmn::ObjectUtil::equalsIgnoreCase(it.value()->getPrinterName(), name))
            return it.key();
    }
    return -1;
}

int AbModelControler::getFirstPrinterNo(const QString& code, const QString& subCode, const QString& innerCode) const
{
    QMutexLocker lock(&i_lock);
    for (auto it = i_envPrn_m.constBegin(); it != i_envPrn_m.constEnd(); ++it) {
        // Descriptions are dereferenced without a test, here and in the other scans, so the map
        // must not hold a null one.
        const PrinterEnv& p = *it.value();
        if (p.getCode() == code && p.getSubCode() == subCode && p.getInnerCode() == innerCode)
            return it.key();
    }
    return -1;
}

// The name leads to a number, and that number rather than the name excludes the printer itself
// from the scan. An unknown name gives -1, for which no printer is found, and the answer is false.
bool AbModelControler::isOneOfModel(const QString& name) const
{
    const int self = getPrinterNo(name);
    const std::shared_ptr<PrinterEnv> printer = getPrinter(self);
    if (!printer)
        return false;
    QMutexLocker lock(&i_lock);
    for (auto it = i_envPrn_m.constBegin(); it != i_envPrn_m.constEnd(); ++it) {
        const PrinterEnv& p = *it.value();
        if (it.key() != self && p.getCode() == printer->getCode() && p.getSubCode() == printer->getSubCode() &&
            p.getInnerCode() == printer->getInnerCode())
            return true;
    }
    return false;
}

std::shared_ptr<PropPrinter> AbModelControler::getPrinterProperty(int) const
{
    return nullptr;
}

// --- ports

qint32 AbModelControler::_getCurrentPortCode(int printerNo) const
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    return printer ? printer->getPortCode() : 0;
}

qint32 AbModelControler::getCurrentPortCode(int printerNo) const
{
    return _getCurrentPortCode(printerNo);
}

std::shared_ptr<AbPropOutPort> AbModelControler::getCurrentPortProperty(int printerNo) const
{
    // Goes through the virtual _getCurrentPortCode, as getCurrentPortCode does, so an override of
    // it changes both answers alike. For an unknown printer the code is 0 and the second lookup
    // returns null.
    return getPortProperty(printerNo, _getCurrentPortCode(printerNo));
}

std::shared_ptr<AbPropOutPort> AbModelControler::getPortProperty(int printerNo, qint32 portCode) const
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    return printer ? printer->getPortProperty(portCode) : nullptr;
}

// --- current printer

void AbModelControler::setCurrentPrinter(int printerNo)
{
    // An unknown number is accepted: it is stored together with a null description. The pointer is
    // a snapshot, so if the map later gets another description under this number, this must be
    // called again to pick it up.
    std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    QMutexLocker lock(&i_lock);
    i_nmPrn = printerNo;
    i_curPrn = std::move(printer);
}

int AbModelControler::getCurrentPrinterNo() const
{
    QMutexLocker lock(&i_lock);
    return i_nmPrn;
}

std::shared_ptr<AbPropModel> AbModelControler::getCurrentModelProperty() const
{
    // The pointer is copied under the lock and keeps the description alive during the model lookup
    // that follows.
    std::shared_ptr<PrinterEnv> printer;
    {
        QMutexLocker lock(&i_lock);
        printer = i_curPrn;
    }
    return printer ? getModelProperty(*printer) : nullptr;
}

// --- checks

bool AbModelControler::checkPrinterName(const QString& name, cmn::STRING& text) const
{
    try {
        // The tests run in order and the first failure supplies the message. The text holder is
        // left untouched when the name is accepted.
        if (name.isEmpty()) {
            text.setString(message(MSG_NO_NAME));
            return false;
        }
        const XmlEnv* env = XmlEnv::getInstance();
        // Without an environment document the folder is empty. The path check then gets an empty
        // folder, and the test for lying inside the folder is skipped.
        const QString folder = env ? env->queryConditionDir(1, 0) : QString();
        QString invalid;
        switch (cmn::NameCheck::checkPathName(name, folder, invalid)) {
        case cmn::NameCheck::ERR_MAX_OVER:
            text.setString(message(MSG_TOO_LONG));
            return false;
        case cmn::NameCheck::ERR_INVALID_CHAR:
            text.setString(message(MSG_INVALID_CHAR, invalid));
            return false;
        // Other results are not refusals; the name goes on to the next check.
        default:
            break;
        }
        switch (cmn::NameCheck::checkPrinterName(name, invalid)) {
        case cmn::NameCheck::ERR_MAX_OVER:
            text.setString(message(MSG_TOO_LONG));
            return false;
        case cmn::NameCheck::ERR_INVALID_CHAR:
            text.setString(message(MSG_INVALID_CHAR, invalid));
            return false;
        default:
            break;
        }
        // The name becomes the name of condition folders, hot folders, shares and queues: no
        // control characters, no name of dots or blanks only, and nothing outside the folder.
        if (!FileOperation::isUsableFolderName(name, invalid) ||
            (!folder.isEmpty() && !FileOperation::isInside(FileOperation::child(folder, name), folder))) {
            // The message names the offending text when a check supplied one, and otherwise quotes
            // the whole name.
            text.setString(message(MSG_INVALID_CHAR, invalid.isEmpty() ? name : invalid));
            return false;
        }
        // Registered numbers start at 1 and a miss is -1, so any result from 0 up means the name
        // is taken.
        if (getPrinterNo(name) >= 0) {
            text.setString(message(MSG_EXIST));
            return false;
        }
        return true;
    } catch (...) {
        return handled();
    }
}

std::shared_ptr<PrinterEnv> AbModelControler::_findOtherPrinter(const PrinterEnv& printer,
                                                                 const std::function<bool(const PrinterEnv&)>& test) const
{
    // Runs the test on a snapshot without holding the lock, lowest number first. Printers are told
    // apart by name, not by number, so the description passed in need not be registered; a
    // registered one skips itself.
    for (const std::shared_ptr<PrinterEnv>& other : getPrinterIterator()) {
        if (cmn::ObjectUtil::equalsIgnoreCase(other->getPrinterName(), printer.getPrinterName()))
            continue;
        if (test(*other))
            return other;
    }
    return nullptr;
}

bool AbModelControler::checkPortRedundance(const PrinterEnv& printer, qint32 portCode, cmn::STRING& text) const
{
    try {
        // The kinds listed here may be shared by several printers as far as this check goes.
        // PORT_1284, PORT_USB_PARA and any unlisted code go on to the comparison, where only an
        // equal code conflicts: a printer on PORT_1284 doesn't block PORT_USB_PARA.
        switch (portCode) {
        case OutPortLiteral::PORT_NULL:
        case OutPortLiteral::PORT_1394:
        case OutPortLiteral::PORT_FILE:
        case OutPortLiteral::PORT_USB2:
        case OutPortLiteral::PORT_PSVR:
            return true;
        default:
            break;
        }
        // Compares with the port code passed in, not with the one stored in the description, so a
        // new choice can be checked before it is stored.
        const std::shared_ptr<PrinterEnv> other =
            _findOtherPrinter(printer, [portCode](const PrinterEnv& p) { return p.getPortCode() == portCode; });
        if (other) {
            text.setString(message(MSG_PORT_USING, other->getPrinterName()));
            return false;
        }
        return true;
    } catch (...) {
        return handled();
    }
}

bool AbModelControler::check1394PortRedundance(const PrinterEnv& printer, qint32 devicePortNo, cmn::STRING& text) const
{
    try {
        // Only the current port of the other printer counts. If that is of another kind the cast
        // gives null and there is no conflict, even when the printer also holds a 1394 set with
        // this number.
        return _isFreeOf(_findOtherPrinter(printer, [devicePortNo](const PrinterEnv& p) {
            const auto port = std::dynamic_pointer_cast<PropPort1394>(p.getCurrentPortProperty());
            return port && port->getInteger(L(PropPort1394::DEVICE_PORT_NO)) == devicePortNo;
        }), text);
    } catch (...) {
        return handled();
    }
}

bool AbModelControler::check1394PortRedundance(const PrinterEnv& printer, const QString& deviceId, cmn::STRING& text) const
{
    try {
        // Reads the same property as the number overload, but as text, so case and leading zeros
        // matter: "00A0B0C0" doesn't match "A0B0C0". An empty id matches no printer and the check
        // succeeds.
        return _isFreeOf(_findOtherPrinter(printer, [deviceId](const PrinterEnv& p) {
            const auto port = std::dynamic_pointer_cast<PropPort1394>(p.getCurrentPortProperty());
            return port && !deviceId.isEmpty() && port->getString(L(PropPort1394::DEVICE_PORT_NO)) == deviceId;
        }), text);
    } catch (...) {
        return handled();
    }
}

bool AbModelControler::checkUsb2PortRedundance(const PrinterEnv& printer, const QString& usbName, cmn::STRING& text) const
{
    try {
        // Capturing the name by reference is enough, because the test is run only before
        // _findOtherPrinter returns.
        return _isFreeOf(_findOtherPrinter(printer, [&usbName](const PrinterEnv& p) {
            const auto port = std::dynamic_pointer_cast<PropPortUsb2>(p.getCurrentPortProperty());
            return port && cmn::ObjectUtil::equals(port->queryPrinterName(), usbName);
        }), text);
    } catch (...) {
        return handled();
    }
}

bool AbModelControler::_isFreeOf(const std::shared_ptr<PrinterEnv>& other, cmn::STRING& text) const
{
    // The text is written only on a conflict, so a holder filled by an earlier check keeps its
    // message on success.
    if (!other)
        return true;
    text.setString(message(MSG_PRINTER_USING, other->getPrinterName()));
    return false;
}

QString AbModelControler::_getModelKey(const QString& code, const QString& subCode) const
{
    // There is no separator, so keys are distinct only while codes keep a fixed length: "12" with
    // "34" and "123" with "4" both give "1234". The code must stay in front for the target prefix
    // test, and inserts and lookups must use this same key.
    return cmn::MessageFormat::format(L(MODEL_KEY), code, subCode);
}

// --- registry steps

std::optional<int> AbModelControler::_getNewPrinterKey() const
{
    // Gaps are filled first: with 1, 2 and 4 taken and a maximum of 5, the result is 3. The number
    // is not reserved, so a second call before the printer is inserted returns it again.
    QMutexLocker lock(&i_lock);
    for (int n = 1; n <= i_maxPrn; ++n) {
        if (!i_envPrn_m.contains(n))
            return n;
    }
    return std::nullopt;
}

QString AbModelControler::_getPrinterEnvDir(int printerNo) const
{
    const XmlEnv* env = XmlEnv::getInstance();
    // An empty string stands for no environment document; _createPrinterProperties stops on it
    // before making any folder.
    return env ? env->queryPrinterEnvDir(printerNo) : QString();
}

// Must run before _createPrinterProperties, which takes the plotter model from the description.
// When the plotter model set is missing, the result is false although the model set is already
// attached.
bool AbModelControler::_attachModelProperties(PrinterEnv& printer) const
{
    std::shared_ptr<AbPropModel> model = getModelProperty(printer);
    if (!model)
        return false;
    printer.setPropModel(model);
    if (model->getBoolean(L(AbPropModel::F_CUTTING))) {
        std::shared_ptr<AbPropPlotterModel> plotter = getPlotterModelProperty(printer);
        if (!plotter)
            return false;
        printer.setPropPlotterModel(plotter);
    }
    return true;
}

bool AbModelControler::_preparePortProperty(PrinterEnv& printer, qint32 portCode, const QString& folder)
{
    if (std::shared_ptr<AbPropOutPort> set = printer.getPortProperty(portCode)) {
        // The folder is changed before saving, so that the existing settings are written for this
        // printer and not to the place the set came from.
        set->setDir(folder);
        return set->saveProperty();
    }
    std::shared_ptr<AbPropOutPort> made = AbPropOutPort::newInstance(portCode, folder);
    if (!made)
        return false;
    storePortProperty(printer, portCode, made);
    // Reading the set back catches what storePortProperty can't report: a set of the wrong class
    // or a kind it doesn't store.
    return printer.getPortProperty(portCode) != nullptr;
}

// Builds everything in the printer's own folder, which therefore has to exist first. A false
// result undoes nothing: sets already stored in the description and files already written remain.
bool AbModelControler::_createPrinterProperties(int printerNo, PrinterEnv& printer, const AbPropModel& model)
{
    try {
        const QString folder = _getPrinterEnvDir(printerNo);
        if (folder.isEmpty() || !FileOperation::makeDirsRetry(folder, SimpleExceptionHandler::getInstance()))
            return false;
        std::shared_ptr<AbPropPrnSetup> setup = AbPropPrnSetup::newInstance(folder, printer);
        if (!setup)
            return false;
        printer.setPropSetup(setup);

        if (model.getBoolean(L(AbPropModel::F_CUTTING))) {
            // An existing plotter file set is moved to the folder and saved, which keeps its
            // values; a new one is made only when the description has none.
            if (std::shared_ptr<PropPlotter> plotter = printer.getPropPlotter()) {
                plotter->setDir(folder);
                if (!plotter->saveProperty())
                    return false;
            } else {
                // The raw pointer is only lent; the description goes on owning the plotter model.
                printer.setPropPlotter(std::make_shared<PropPlotter>(folder, printer.getPropPlotterModel().get()));
            }
        }

        // The model's capabilities decide on five of the port kinds. The null and printer-server
        // ports depend on the debug settings instead, whatever the model is.
        const PropDebug& debug = PropDebug::getInstance();
        const struct {
            qint32 code;
            bool allowed;
        } kinds[] = {
            {OutPortLiteral::PORT_USB2, model.getBoolean(L(AbPropModel::P_USB2))},
            {OutPortLiteral::PORT_1394, model.getBoolean(L(AbPropModel::P_1394))},
            {OutPortLiteral::PORT_1284, model.getBoolean(L(AbPropModel::P_1284))},
            {OutPortLiteral::PORT_USB_PARA, model.getBoolean(L(AbPropModel::P_USB_PARA))},
            {OutPortLiteral::PORT_FILE, model.getBoolean(L(AbPropModel::P_FILE))},
            {OutPortLiteral::PORT_NULL, debug.getBoolean(L(PropDebug::ENABLE_NULL_PORT))},
            {OutPortLiteral::PORT_PSVR, debug.getBoolean(L(PropDebug::ENABLE_PSVR_PORT))},
        };
        // Kinds are prepared in table order and the first failure ends the loop. A kind that isn't
        // allowed is passed over, so a set the description already has for it stays as it was.
        for (const auto& kind : kinds) {
            if (kind.allowed && !_preparePortProperty(printer, kind.code, folder))
                return false;
        }
        return true;
    } catch (...) {
        return handled();
    }
}

} // namespace rip
