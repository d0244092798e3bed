/*
 * Keeps the registered printers in step with their files on disk. The first getInstance makes the
 * one controller, which lists the printer folder at once and turns each usable file into a
 * description with its model set and settings. addPrinter enters a new printer in the maps before
 * its other steps, because they look it up by number, and on failure rolls back through
 * removePrinter. removePrinter clears hot folders, conditions, registry and disk in that order.
 * i_lock guards single map accesses, not whole operations.
 */
#include "tovra/model/ModelControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/MessageFormat.h"
#include "rip/condition/AbConditionControler.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/db/AbProfileControler.h"
#include "rip/db/ClProfileControler.h"
#include "rip/db/ClProfileControlers.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/db/SpProfileControler.h"
#include "rip/db/SpProfileControlers.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropPrinter.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QWidget>

#include <algorithm>

namespace tovra {

using namespace rip;

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Guards the pointer below while it is made, tested or reset, not the use of the controller behind
// it.
QMutex c_lock;
std::unique_ptr<ModelControler> c_snglThis;

SimpleExceptionHandler& handler() { return SimpleExceptionHandler::getInstance(); }
bool handled() { return handler().handleCurrentException(); }

QString message(const char* key) { return MsgLocalizer::getInstance().getString(L(key)); }
QString message(const char* key, const QString& arg) { return MsgLocalizer::getInstance().getFormatString(L(key), arg); }

// The number in a printer file name "Printer_NN.properties"; none for another name.
std::optional<int> printerNumber(const QString& fileName)
{
    // "Printer_07.properties" leaves the digits "07" and gives 7. Number 0, an empty number and
    // one too large for int give none.
    const QString prefix = L(ModelControler::FILE_PREFIX);
    const QString suffix = L(".") + L(AbTextProperty::FILE_EXTENSION);
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix))
        return std::nullopt;
    const QString digits = fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    // toInt alone would also take a sign or leading blanks, so "+7" has to be turned away here.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int n = digits.toInt(&ok, 10);
    return ok && n > 0 ? std::optional<int>(n) : std::nullopt;
}

} // namespace

ModelControler::ModelControler() = default;

ModelControler& ModelControler::getInstance()
{
    QMutexLocker lock(&c_lock);
    if (!c_snglThis) {
        // The pointer is set before _initInstance runs, and c_lock is held throughout. QMutex is
        // not recursive, so nothing called during the initialisation may call getInstance or
        // isExistInstance: it would wait for itself.
        c_snglThis.reset(new ModelControler());
        c_snglThis->_initInstance();
    }
    return *c_snglThis;
}

void ModelControler::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    // Destroys the controller, so references handed out by getInstance must not be used
    // afterwards. A later getInstance makes a new one and lists the folder again.
    c_snglThis.reset();
}

bool ModelControler::isExistInstance()
{
    QMutexLocker lock(&c_lock);
    return c_snglThis != nullptr;
}

// --- start

void ModelControler::_initInstance()
{
    AbModelControler::_initInstance();
    i_winMan = nullptr;
    // Failures are handled here and do not reach getInstance: the controller then exists with
    // whatever printers were listed so far, possibly none.
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        if (!env)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no environment document"));
        if (!FileOperation::makeDirsRetry(env->queryPrinterRootDir(), handler()))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no printer folder"));
        // One printer left out is enough for false, but the others stay registered; the exception
        // serves to report it.
        if (!_listupProperties())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("printers not listed"));
    } catch (...) {
        handled();
    }
}

bool ModelControler::_listupProperties()
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (!env)
        return false;
    const std::optional<QStringList> files = FileOperation::getFileList(env->queryPrinterRootDir(), handler());
    if (!files)
        return false;
    // The printer files, and the backup copies whose file is gone (a file restored from its
    // backup when loaded).
    const QString extension = L(".") + L(AbTextProperty::FILE_EXTENSION);
    // The extension already begins with a dot, so the pattern yields the printer extension
    // followed by a dot and the backup extension.
    const QString backup = cmn::MessageFormat::format(L(NAME_PATTERN), extension, L(AbTextProperty::BACK_EXTENSION));
    // A set, because a printer file and its backup lead to the same name and the printer must be
    // listed once. Cutting a backup name at its last dot gives back the printer file's name.
    QSet<QString> names;
    for (const QString& name : *files) {
        if (!name.startsWith(L(FILE_PREFIX)))
            continue;
        if (name.endsWith(extension))
            names.insert(name);
        else if (name.endsWith(backup))
            names.insert(name.left(name.lastIndexOf(QLatin1Char('.'))));
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    // A failed file does not end the loop, so one bad printer does not keep the later ones out of
    // the registry.
    bool all = true;
    for (const QString& name : std::as_const(sorted)) {
        if (!_listupProperty(name))
            all = false;
    }
    return all;
}

bool ModelControler::_listupProperty(const QString& fileName)
{
    const std::optional<int> number = printerNumber(fileName);
    // Without a number there is no key to reserve, so such a file is reported but does not appear
    // among the unlisted files.
    if (!number) {
        MsgIssue::warning(i_cmpGuide, message(MSG_NOT_LISTED, fileName));
        return false;
    }
    const int n = *number;
    try {
        auto file = std::make_shared<PropPrinter>(n);
        auto printer = std::make_shared<PrinterEnv>(file->getModelCode(), file->getModelSubCode(),
                                                    file->getModelInnerCode(), file->getModelName(),
                                                    file->getModelInnerName());
        printer->setPrinterName(file->getPrinterName());
        printer->setPortCode(file->getOutputPort().value_or(OutPortLiteral::PORT_NONE));
        // A file without a model code or printer name counts as unreadable: the exception leads to
        // the reservation of its number below.
        if (printer->getCode().isEmpty() || printer->getPrinterName().isEmpty())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("printer file %1 holds no printer").arg(fileName));
        // The model set has to be attached before the next step, which takes it from the
        // description by reference.
        if (!_attachModelProperties(*printer))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no model set for %1").arg(fileName));
        const std::shared_ptr<AbPropModel> model = printer->getPropModel();
        if (!_createPrinterProperties(n, *printer, *model))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no printer settings for %1").arg(fileName));
        // Both maps are filled last and under one lock, so a printer that fails in an earlier step
        // is never visible in the registry.
        QMutexLocker lock(&i_lock);
        i_envPrn_m.insert(n, printer);
        i_propPrn_m.insert(n, file);
        return true;
    } catch (...) {
        handled();
    }
    // Left out, but its number stays taken: a new printer must not overwrite its file.
    {
        QMutexLocker lock(&i_lock);
        i_nmUnlisted_m.insert(n, fileName);
    }
    MsgIssue::warning(i_cmpGuide, message(MSG_NOT_LISTED, fileName));
    return false;
}

QStringList ModelControler::getUnlistedPrinterFiles() const
{
    QMutexLocker lock(&i_lock);
    return i_nmUnlisted_m.values();
}

std::optional<int> ModelControler::_getNewPrinterKey() const
{
    QMutexLocker lock(&i_lock);
    // Takes the lowest number from 1 to i_maxPrn that none of the three maps holds. With printers
    // 1 and 3 registered and file 2 unlisted, the answer is 4; with all numbers taken there is
    // none.
    for (int n = 1; n <= i_maxPrn; ++n) {
        if (!i_envPrn_m.contains(n) && !i_propPrn_m.contains(n) && !i_nmUnlisted_m.contains(n))
            return n;
    }
    return std::nullopt;
}

std::shared_ptr<PropPrinter> ModelControler::getPrinterProperty(int printerNo) const
{
    QMutexLocker lock(&i_lock);
    return i_propPrn_m.value(printerNo);
}

// --- registering

int ModelControler::addPrinter(std::shared_ptr<PrinterEnv> printer)
{
    // Declared outside the try block so that the code after it can tell whether a number was
    // chosen and there is something to roll back.
    std::optional<int> number;
    try {
        if (!printer)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no printer description"));
        number = _getNewPrinterKey();
        if (!number)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no free printer number"));
        const int n = *number;
        auto file = std::make_shared<PropPrinter>(n);
        {
            // The entries must exist before saving, since _savePrinterProperty and the later steps
            // fetch the printer by number. The block ends first because those lookups take i_lock
            // again.
            QMutexLocker lock(&i_lock);
            i_propPrn_m.insert(n, file);
            i_envPrn_m.insert(n, printer);
        }
        if (!_savePrinterProperty(n))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("printer file %1 not saved").arg(n));
        if (!_attachModelProperties(*printer))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no model set"));
        if (!_createPrinterProperties(n, *printer, *printer->getPropModel()))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("printer settings not made"));
        // Comes after the model set is attached, because the device profile check asks the model
        // whether it separates.
        if (!_checkProfileInstration(n))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("profiles missing"));
        if (!_createDefaultConditions(n))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("default conditions not made"));
        return n;
    } catch (...) {
        // When the handler answers true, the printer is kept and its number returned although a
        // step threw; otherwise control goes on to the rollback.
        if (handled() && number)
            return *number;
    }
    // A missing description or a full registry leaves no number, so nothing is removed and -1 is
    // returned directly.
    if (number)
        removePrinter(*number);
    return -1;
}

bool ModelControler::savePrinterProperty(int printerNo)
{
    try {
        // This entry handles exceptions itself; addPrinter calls the inner method so that they end
        // in its own catch and rollback.
        return _savePrinterProperty(printerNo);
    } catch (...) {
        return handled();
    }
}

bool ModelControler::_savePrinterProperty(int printerNo)
{
    // Copies the description into the file object field by field, then writes it once. A number
    // missing from either map gives false and leaves the disk untouched.
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    const std::shared_ptr<PropPrinter> file = getPrinterProperty(printerNo);
    if (!printer || !file)
        return false;
    file->setModelCode(printer->getCode());
    file->setModelSubCode(printer->getSubCode());
    file->setModelInnerCode(printer->getInnerCode());
    file->setModelName(printer->getModel());
    file->setModelInnerName(printer->getInnerModel());
    file->setPrinterName(printer->getPrinterName());
    file->setOutputPort(printer->getPortCode());
    return file->saveProperty();
}

// --- removing

void ModelControler::_forgetPrinter(int printerNo)
{
    // Drops both entries under one lock, which frees the number for a new printer. The
    // reservations of unlisted files are not touched.
    QMutexLocker lock(&i_lock);
    i_envPrn_m.remove(printerNo);
    i_propPrn_m.remove(printerNo);
}

bool ModelControler::removePrinter(int printerNo)
{
    try {
        // May be null when addPrinter rolls back before the model was attached; the printer then
        // counts as not separating.
        const std::shared_ptr<AbPropModel> model = getModelProperty(printerNo);
        const bool separations = model && model->isSeparationable();
        QList<int> methods{MethodLiteral::IDX_COLOR};
        if (separations)
            methods << MethodLiteral::IDX_APP_SEP << MethodLiteral::IDX_RIP_SEP;
        methods << MethodLiteral::IDX_VXL;
        bool hotRemoved = true;
        // Each store is tried even after one has failed, so as much as possible is cleared. Files
        // that remain end the removal before any condition is lost, and the printer stays
        // registered for another attempt.
        for (int method : std::as_const(methods)) {
            AbConditionControler* store = ClassUtil::getConditionControlerInstance(printerNo, method);
            if (store && !store->removeAllHotFolderFiles(i_cmpGuide))
                hotRemoved = false;
        }
        if (!hotRemoved)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("hot-folder files of printer %1 remain").arg(printerNo));
        bool conditionsRemoved = true;
        // Conditions are cleared for all four methods, whether or not the model separates; methods
        // without a store are skipped.
        for (int method : {MethodLiteral::IDX_COLOR, MethodLiteral::IDX_APP_SEP, MethodLiteral::IDX_RIP_SEP,
                           MethodLiteral::IDX_VXL}) {
            AbConditionControler* store = ClassUtil::getConditionControlerInstance(printerNo, method);
            if (store && !store->removeAllCondition(i_cmpGuide))
                conditionsRemoved = false;
        }
        if (!conditionsRemoved)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("conditions of printer %1 remain").arg(printerNo));

        QString filePath;
        if (const std::shared_ptr<PropPrinter> file = getPrinterProperty(printerNo)) {
            // The backup has to go as well: the listing accepts a backup without its file, so the
            // removed printer would turn up again at the next start.
            file->removeBackup();
            // The path is read before the registry entry is dropped, as the file object is found
            // through that entry.
            filePath = file->getPath();
        }
        _forgetPrinter(printerNo);
        const XmlEnv* env = XmlEnv::getInstance();
        const bool folderRemoved = env && FileOperation::removePathsGcRetry(env->queryPrinterDir(printerNo), handler());
        // Worked out apart from the folder's result, so the printer file is removed even when the
        // folder could not be.
        const bool fileRemoved = filePath.isEmpty() || FileOperation::removePathsGcRetry(filePath, handler());
        return folderRemoved && fileRemoved;
    } catch (...) {
        return handled();
    }
}

// --- default conditions

bool ModelControler::_addDefaultCondition(int printerNo, int method, const QString& name, const char* literal)
{
    AbConditionControler* store = ClassUtil::getConditionControlerInstance(printerNo, method);
    // The literal is also a switch: null, as passed for printer-data files, skips the guidance
    // here and the port binding below.
    if (literal != nullptr)
        MsgIssue::quietInfo(i_cmpGuide, message(MSG_ADD_CND, LiteralLocalizer::getInstance().getString(L(literal))));
    if (!store || !store->addCondition(name, false, i_cmpGuide)) {
        MsgIssue::error(i_cmpGuide, message(MSG_ADD_DFLT_CND, name));
        return false;
    }
    if (literal == nullptr)
        return true;
    // Binding needs an editable store. If the store is of another kind or the binding fails, the
    // error is reported and false returned, while the condition just added stays until the caller
    // rolls back.
    auto* editable = dynamic_cast<AbEditableConditionControler*>(store);
    if (!editable || !editable->forcePort(name, true, i_cmpGuide)) {
        MsgIssue::error(i_cmpGuide, message(MSG_ADD_DFLT_PRN, name));
        return false;
    }
    return true;
}

bool ModelControler::_createDefaultConditions(int printerNo)
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    const std::shared_ptr<AbPropModel> model = getModelProperty(printerNo);
    if (!printer || !model)
        return false;
    // A separating printer named "Lab" gets "Lab", "Lab$A", "Lab$R" and "Lab$m"; any other gets
    // "Lab" and "Lab$m". The first failure ends the sequence.
    const QString name = printer->getPrinterName();
    if (!_addDefaultCondition(printerNo, MethodLiteral::IDX_COLOR, name, LIT_COLOR))
        return false;
    if (model->isSeparationable()) {
        if (!_addDefaultCondition(printerNo, MethodLiteral::IDX_APP_SEP,
                                  cmn::MessageFormat::format(L(CND_APP_SEP), name), LIT_APP_SEP) ||
            !_addDefaultCondition(printerNo, MethodLiteral::IDX_RIP_SEP,
                                  cmn::MessageFormat::format(L(CND_RIP_SEP), name), LIT_RIP_SEP))
            return false;
    }
    return _addDefaultCondition(printerNo, MethodLiteral::IDX_VXL, cmn::MessageFormat::format(L(CND_VXL), name),
                                nullptr);
}

// --- profile checks

bool ModelControler::_checkInputProfiles(QWidget* guidance, bool announce)
{
    if (announce)
        MsgIssue::info(guidance, message(MSG_CHK_PROF_RGB));
    // The check stops at the first missing kind, so without an RGB profile the CMYK ones are not
    // looked at.
    if (RgbProfileControler::getInstance().getInstallCount() <= 0) {
        MsgIssue::warning(guidance, message(MSG_NO_PROF_RGB));
        return false;
    }
    if (announce)
        MsgIssue::info(guidance, message(MSG_CHK_PROF_CMYK));
    if (CmykProfileControler::getInstance().getInstallCount() <= 0) {
        MsgIssue::warning(guidance, message(MSG_NO_PROF_CMYK));
        return false;
    }
    return true;
}

bool ModelControler::_checkDeviceProfiles(int printerNo, QWidget* guidance, QSet<const void*>* checked)
{
    const std::shared_ptr<AbPropModel> model = getModelProperty(printerNo);
    if (!model)
        return false;
    // A group shared by printers of one model is checked once.
    const auto installed = [&](const AbProfileControler* group, const char* missing) {
        // A group seen before passes without a second count, even if it was found empty. That
        // holds because checkAllModelProfileInstration stops at the first failure. A null set, as
        // used for a single new printer, turns this off.
        if (checked != nullptr) {
            if (checked->contains(group))
                return true;
            checked->insert(group);
        }
        if (group != nullptr && group->getInstallCount() > 0)
            return true;
        MsgIssue::warning(guidance, message(missing));
        return false;
    };
    if (!installed(ClProfileControlers::getInstance().getControler(printerNo), MSG_NO_PROF_COLOR))
        return false;
    // The separation group is looked up only for a model that separates; for others the colour
    // group decides alone.
    return !model->isSeparationable() ||
           installed(SpProfileControlers::getInstance().getControler(printerNo), MSG_NO_PROF_SEPA);
}

bool ModelControler::_checkProfileInstration(int printerNo)
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    if (!printer)
        return false;
    MsgIssue::quietInfo(i_cmpGuide, message(MSG_CHK_PROF_PRN, printer->getModel()));
    return _checkInputProfiles(i_cmpGuide, false) && _checkDeviceProfiles(printerNo, i_cmpGuide, nullptr);
}

bool ModelControler::checkAllModelProfileInstration(QWidget* guidance)
{
    try {
        if (!_checkInputProfiles(guidance, true))
            return false;
        // One set for the whole run: two printers sharing a colour group cause one count and at
        // most one warning.
        QSet<const void*> checked;
        for (int n : getPrinterNoIterator()) {
            const std::shared_ptr<PrinterEnv> printer = getPrinter(n);
            if (!printer)
                continue;
            MsgIssue::info(guidance, message(MSG_CHK_PROF_PRN, printer->getPrinterName()));
            if (!_checkDeviceProfiles(n, guidance, &checked))
                return false;
        }
        return true;
    } catch (...) {
        return handled();
    }
}

// --- the management window

bool ModelControler::createPrnManageWindow(QWidget* owner, bool envMode)
{
    try {
        const QString name =
            cmn::MessageFormat::format(L(PTN_MANAGE_WINDOW), AppStat::getInstance().getPackageDesc());
        if (envMode) {
            if (QWidget* window = ClassUtil::newWindowInstance<QWidget, QWidget*, bool>(name, owner, envMode)) {
                // Qt deletes this window when it closes, so its pointer is not stored; i_winMan is
                // left to the other mode.
                window->setAttribute(Qt::WA_DeleteOnClose);
                window->show();
            }
        } else if (!i_winMan) {
            i_winMan = ClassUtil::newWindowInstance<QWidget, QWidget*, bool>(name, owner, envMode);
            if (i_winMan)
                i_winMan->show();
        }
    } catch (...) {
        handled();
    }
    return true;
}

} // namespace tovra
