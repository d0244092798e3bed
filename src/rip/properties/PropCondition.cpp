/*
 * Binds a print condition's folder to its settings and to the XML documents cached beside them. A
 * get fills an empty cache slot through _load, a create fills it with a fresh document, and a save
 * goes through _save, which turns the file name into a path in the folder. The slots are read and
 * changed under i_lockDocs, while the settings themselves have no lock here. Callers receive
 * shared pointers, so a document they hold outlives its replacement or disposal in the cache.
 */
#include "rip/properties/PropCondition.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/Installed.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/IfModelSets.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"

#include <QDir>
#include <QFileInfo>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
// Class names handed to AccessXml::newProperty; the file names come from each document class's
// getFileName instead.
const char* const XML_EDIT = "XmlEdit";
const char* const XML_PRINT = "XmlPrint";
const char* const XML_SPOOL = "XmlSpool";
} // namespace

// The name is what follows the last slash: "conditions/Matte" gives "Matte", but
// "conditions/Matte/" gives an empty name, so pass the folder without a trailing slash.
PropCondition::PropCondition(int printerNo, const QString& conditionFolder, bool removable)
    : i_nmPrn(printerNo), i_sThisDir(conditionFolder), i_sProp(QFileInfo(conditionFolder).fileName()),
      i_bRemovable(removable)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    i_sMyFullPath = _path(L(MY_FILE_NAME));
    // The argument is forced in only when the result is DEFAULTS; otherwise a "Removable" value
    // already loaded wins over it. i_sThisDir and i_bRemovable are initialised before this call,
    // as _path and _setDefaults() read them.
    if (_initInMemory() == InitResult::DEFAULTS) _setDefaults(removable);
}

PropCondition::PropCondition(int printerNo, const QString& conditionFolder)
    : PropCondition(printerNo, conditionFolder, true)
{
}

PropCondition::~PropCondition() = default;

QString PropCondition::_path(const QString& fileName) const
{
    return _filePath(i_sThisDir, fileName);
}

void PropCondition::_setDefaults()
{
    AbTextProperty::_setDefaults();
    // Only absent keys are filled, so stored values survive.
    if (!containsKey(L(B_HOT_FOLDER))) set(L(B_HOT_FOLDER), false);
    if (!containsKey(L(I_PORT_NO))) set(L(I_PORT_NO), qint32(0));
    if (!containsKey(L(REMOVABLE))) set(L(REMOVABLE), i_bRemovable);
}

void PropCondition::_setDefaults(bool removable)
{
    set(L(REMOVABLE), removable);
}

template <class D>
std::shared_ptr<D> PropCondition::_load(const QString& fileName, int printerNo)
{
    // The cast gives null for a failed load and also for a document of another class. A null
    // leaves the slot empty, so the next get tries again.
    return std::dynamic_pointer_cast<D>(AccessXml::loadProperty(_path(fileName), printerNo));
}

template <class D>
std::shared_ptr<D> PropCondition::_current(const std::shared_ptr<D>& doc) const
{
    // The parameter is a reference to the member, so the pointer is copied under the lock; copying
    // it while another thread assigns it would be a data race.
    QMutexLocker guard(&i_lockDocs);
    return doc;
}

template <class D>
bool PropCondition::_put(std::shared_ptr<D>& member, std::shared_ptr<D> doc, const QString& fileName)
{
    {
        // The lock covers only the swap, so getters need not wait for the file write. The member
        // keeps the new document even if saving fails, and a null document empties the slot and
        // returns false.
        QMutexLocker guard(&i_lockDocs);
        member = doc;
    }
    return _save(doc, fileName);
}

template <class D>
bool PropCondition::_save(const std::shared_ptr<D>& doc, const QString& fileName)
{
    return doc && doc->saveProperty(_path(fileName));
}

std::shared_ptr<XmlEdit> PropCondition::getEditParam()
{
    // Held across the load too, so two threads that find the slot empty do not both load the file.
    QMutexLocker guard(&i_lockDocs);
    if (!i_prmEdit) i_prmEdit = _load<XmlEdit>(XmlEdit::getFileName(), i_nmPrn);
    return i_prmEdit;
}

std::shared_ptr<XmlPrint> PropCondition::getPrintParam()
{
    QMutexLocker guard(&i_lockDocs);
    if (!i_prmPrint) i_prmPrint = _load<XmlPrint>(XmlPrint::getFileName(), i_nmPrn);
    return i_prmPrint;
}

std::shared_ptr<AbXmlArea> PropCondition::getAreaParam()
{
    QMutexLocker guard(&i_lockDocs);
    if (!i_prmArea) i_prmArea = _load<AbXmlArea>(AbXmlArea::getFileName(), i_nmPrn);
    return i_prmArea;
}

std::shared_ptr<XmlSpool> PropCondition::getSpoolInfo()
{
    QMutexLocker guard(&i_lockDocs);
    if (i_infSpool) return i_infSpool;
    cmn::BOOLEAN exists;
    // A false answer differs from "does not exist": it returns null and caches nothing, and no
    // default document is written over the file.
    if (!AccessXml::isExistProperty(_path(XmlSpool::getFileName()), exists)) return nullptr;
    if (exists.booleanValue()) {
        i_infSpool = _load<XmlSpool>(XmlSpool::getFileName(), 0);
    } else {
        i_infSpool = std::dynamic_pointer_cast<XmlSpool>(AccessXml::newProperty(L(XML_SPOOL)));
        // The result is ignored: the default document stays cached and is returned even when it
        // could not be written.
        _save(i_infSpool, XmlSpool::getFileName());
    }
    return i_infSpool;
}

std::shared_ptr<XmlEdit> PropCondition::createEditParam()
{
    // The slot is overwritten even when creation yields null, so the former document leaves the
    // cache either way.
    QMutexLocker guard(&i_lockDocs);
    i_prmEdit = std::dynamic_pointer_cast<XmlEdit>(AccessXml::newProperty(L(XML_EDIT), i_nmPrn));
    return i_prmEdit;
}

std::shared_ptr<XmlPrint> PropCondition::createPrintParam()
{
    QMutexLocker guard(&i_lockDocs);
    i_prmPrint = std::dynamic_pointer_cast<XmlPrint>(AccessXml::newProperty(L(XML_PRINT), i_nmPrn));
    return i_prmPrint;
}

std::shared_ptr<AbXmlArea> PropCondition::createAreaParam()
{
    QMutexLocker guard(&i_lockDocs);
    try {
        const std::shared_ptr<IfModelSets> models = cmn::Installed<IfModelSets>::get();
        const std::shared_ptr<AbPropModel> model = models ? models->getModelProperty(i_nmPrn) : nullptr;
        // abnormalReturn has to leave by an exception, because *model is dereferenced right after
        // it.
        if (!model)
            cmn::ExceptionUtil::abnormalReturn(
                cmn::MessageFormat::format(QStringLiteral("no model set for printer {0}"), i_nmPrn));
        i_prmArea = std::dynamic_pointer_cast<AbXmlArea>(AccessXml::newProperty(AbXmlArea::getClassName(*model), i_nmPrn));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        // A failure is handled here and not passed on; emptying the slot makes the next
        // getAreaParam load from the file instead of returning the earlier document.
        i_prmArea.reset();
    }
    return i_prmArea;
}

std::shared_ptr<XmlSpool> PropCondition::createSpoolInfo()
{
    QMutexLocker guard(&i_lockDocs);
    i_infSpool = std::dynamic_pointer_cast<XmlSpool>(AccessXml::newProperty(L(XML_SPOOL)));
    return i_infSpool;
}

bool PropCondition::saveEditParam(std::shared_ptr<XmlEdit> doc) { return _put(i_prmEdit, std::move(doc), XmlEdit::getFileName()); }

bool PropCondition::savePrintParam(std::shared_ptr<XmlPrint> doc) { return _put(i_prmPrint, std::move(doc), XmlPrint::getFileName()); }

bool PropCondition::saveAreaParam(std::shared_ptr<AbXmlArea> doc) { return _put(i_prmArea, std::move(doc), AbXmlArea::getFileName()); }

bool PropCondition::saveSpoolInfo(std::shared_ptr<XmlSpool> doc) { return _put(i_infSpool, std::move(doc), XmlSpool::getFileName()); }

// Saves the document that was cached at the moment of the call; a replacement made during the
// write is not included.
bool PropCondition::saveEditParam() { return _save(_current(i_prmEdit), XmlEdit::getFileName()); }
bool PropCondition::savePrintParam() { return _save(_current(i_prmPrint), XmlPrint::getFileName()); }
bool PropCondition::saveAreaParam() { return _save(_current(i_prmArea), AbXmlArea::getFileName()); }
bool PropCondition::saveSpoolInfo() { return _save(_current(i_infSpool), XmlSpool::getFileName()); }

// Passing null has the same effect as disposing of the document.
void PropCondition::setEditParam(std::shared_ptr<XmlEdit> doc)
{
    QMutexLocker guard(&i_lockDocs);
    i_prmEdit = std::move(doc);
}
void PropCondition::setPrintParam(std::shared_ptr<XmlPrint> doc)
{
    QMutexLocker guard(&i_lockDocs);
    i_prmPrint = std::move(doc);
}
void PropCondition::setAreaParam(std::shared_ptr<AbXmlArea> doc)
{
    QMutexLocker guard(&i_lockDocs);
    i_prmArea = std::move(doc);
}
void PropCondition::setSpoolInfo(std::shared_ptr<XmlSpool> doc)
{
    QMutexLocker guard(&i_lockDocs);
    i_infSpool = std::move(doc);
}

// Changes not yet saved are absent from the next get, which reads the file again.
void PropCondition::disposeEditParam()
{
    QMutexLocker guard(&i_lockDocs);
    i_prmEdit.reset();
}
void PropCondition::disposePrintParam()
{
    QMutexLocker guard(&i_lockDocs);
    i_prmPrint.reset();
}
void PropCondition::disposeAreaParam()
{
    QMutexLocker guard(&i_lockDocs);
    i_prmArea.reset();
}
void PropCondition::disposeSpoolInfo()
{
    QMutexLocker guard(&i_lockDocs);
    i_infSpool.reset();
}

// Each call takes the lock separately, so another thread can fill a slot again before the last one
// is emptied.
void PropCondition::disposeParams()
{
    disposeSpoolInfo();
    disposeEditParam();
    disposePrintParam();
    disposeAreaParam();
}

void PropCondition::copy(cmn::Copiable* target) const
{
    AbTextProperty::copy(target);
    // A target of another class receives the base part only.
    if (auto* other = dynamic_cast<PropCondition*>(target)) {
        other->i_sThisDir = i_sThisDir;
        other->i_sProp = i_sProp;
    }
}

} // namespace rip
