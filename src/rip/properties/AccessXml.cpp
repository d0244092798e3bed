/*
 * Loads XML documents from disk, repairs missing or unreadable files from their backups, and
 * creates new documents by class name. A load makes its decode attempts under the XML lock and
 * falls back to the backup or the operator. With its lock released it then binds the printer,
 * upgrades, converts, limits, saves and refreshes the backup. A decode returns the document, but
 * the cause of a failure lies in the shared XmlExceptionHandler record, from which decodeOnce
 * takes the reason for c_why_m before another decode can clear it.
 */
#include "rip/properties/AccessXml.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/io/RegularFile.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/instance/MainWindow.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/IfProfileCodeConverter.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlCodecException.h"
#include "rip/properties/XmlExceptionHandler.h"
#include "rip/properties/XmlFileSteps.h"
#include "rip/properties/XmlValue.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

using xmlfile::files;
using xmlfile::handler;
using xmlfile::isThere;
using xmlfile::logInfo;
using xmlfile::withoutXmlLock;

// Why the last decode of each file failed, in the operator's words; a file that decodes is
// taken out.
QMutex c_lockWhy;
// The key is the path text as the caller gave it, so two spellings of one file have separate
// entries. Its own mutex lets a reason be looked up while another thread holds the XML lock.
QHash<QString, QString> c_why_m;

void noteWhy(const QString& path, const QString& why)
{
    QMutexLocker guard(&c_lockWhy);
    // Null also arrives for a failure whose cause carries no words; removing the entry then keeps
    // an older reason from being shown for the new failure.
    if (why.isNull())
        c_why_m.remove(path);
    else
        c_why_m.insert(path, why);
}

QString reasonOf(std::exception_ptr e)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so a decode that recorded nothing
    // must leave here.
    if (!e)
        return QString();
    try {
        std::rethrow_exception(e);
    } catch (const XmlCodecException& x) {
        return x.reason();
    } catch (...) {
        return QString();
    }
}

// "The file ... could not be read.", and on the next line why, when that is known.
QString readMessage(const QString& path)
{
    const QString text = MsgLocalizer::getInstance().getFormatString(L(AbXmlProperty::MSG_READ), path);
    const QString why = AccessXml::getReadFailure(path);
    return why.isNull() ? text : MsgIssue::concat(text, why);
}

// The operator's words for a document file that cannot be opened as one.
XmlCodecException notOpened(const QString& path, const QString& why)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return XmlCodecException(XmlCodecException::Kind::Io, why, XmlCodecException::MSG_NOT_REGULAR, {});
    // The limit itself is allowed: 16 << 20 is 16777216 bytes, so 16777217 is the first size to
    // get this message.
    if (info.isFile() && info.size() > AccessXml::MAX_FILE_SIZE)
        return XmlCodecException(XmlCodecException::Kind::Io, why, XmlCodecException::MSG_TOO_LARGE,
                                 {QString::number(AccessXml::MAX_FILE_SIZE)});
    // The operator sees only what follows the last ": " of the technical text: "open x: Permission
    // denied" gives "Permission denied". A text without that separator is given whole.
    return XmlCodecException(XmlCodecException::Kind::Io, why, XmlCodecException::MSG_NOT_OPENED,
                             {why.section(QStringLiteral(": "), -1)});
}

std::shared_ptr<AbXmlProperty> decodeChecked(const QString& path);

// One decode attempt under the XML lock; the handler's record decides, and why it failed is
// kept for the messages.
std::shared_ptr<AbXmlProperty> decodeOnce(const QString& path)
{
    // The lock must be recursive: loadProperty already holds it when it calls here, decodeFile and
    // equalsProperty do not take it themselves. It covers the decode and the reading of the
    // record, so no other decodeOnce can replace the record in between.
    QMutexLocker<QRecursiveMutex> locker(&XmlExceptionHandler::getLock());
    std::shared_ptr<AbXmlProperty> doc = decodeChecked(path);
    noteWhy(path, doc ? QString() : reasonOf(XmlExceptionHandler::getInstance().getException()));
    return doc;
}

std::shared_ptr<AbXmlProperty> decodeChecked(const QString& path)
{
    XmlExceptionHandler& handler = XmlExceptionHandler::getInstance();
    // A record left by an earlier decode would make the test after decoding reject a sound file.
    handler.clearException();
    try {
        // Only a regular file of a document's size is opened: a named pipe without a writer
        // would otherwise hold the XML lock, and with it every load and save, for good.
        QFile in;
        QString why;
        if (!cmn::RegularFile::openForRead(in, path, AccessXml::MAX_FILE_SIZE, &why))
            throw notOpened(path, why);
        std::shared_ptr<XmlObject> o = XmlCodec::decode(in, handler, true);
        auto doc = std::dynamic_pointer_cast<AbXmlProperty>(o);
        // A recorded problem rejects the file even when decode returned an object, so a partly
        // read document is not handed on. Testing this first also keeps the specific cause from
        // being followed by the general "no document" one.
        if (handler.getException()) return nullptr;
        if (!doc) {
            handler.exceptionThrown(std::make_exception_ptr(
                XmlCodecException(XmlCodecException::Kind::NotDocument, QStringLiteral("no document in %1").arg(path),
                                  XmlCodecException::MSG_NO_DOCUMENT, {})));
            return nullptr;
        }
        if (doc->isFiniteOnly()) {
            const QString at = XmlValue::nonFiniteAt(*doc);
            if (!at.isNull()) {
                handler.exceptionThrown(std::make_exception_ptr(XmlCodecException(
                    XmlCodecException::Kind::BadNumber, QStringLiteral("%1 is not a finite number in %2").arg(at, path),
                    XmlCodecException::MSG_NOT_FINITE, {at})));
                return nullptr;
            }
        }
        return doc;
    } catch (...) {
        handler.exceptionThrown(std::current_exception());
        return nullptr;
    }
}

} // namespace

std::shared_ptr<AbXmlProperty> AccessXml::loadProperty(const QString& path)
{
    return loadProperty(path, 0);
}

std::shared_ptr<AbXmlProperty> AccessXml::loadProperty(const QString& path, int printerNo)
{
    try {
        // What saves of the file and its backup that a kill cut short left beside them.
        if (!path.isEmpty()) {
            cmn::RegularFile::removeLeftovers(path);
            cmn::RegularFile::removeLeftovers(AbXmlProperty::backupPathOf(path));
        }
        cmn::BOOLEAN exists;
        // A missing file that has a backup is already restored inside isExistProperty. That copy
        // does not set restored, so the operator is not told of it.
        if (!isExistProperty(path, exists) || !exists.booleanValue())
            cmn::ExceptionUtil::abnormalReturn(L("no file"));

        std::shared_ptr<AbXmlProperty> doc;
        bool restored = false;
        {
            QMutexLocker<QRecursiveMutex> locker(&XmlExceptionHandler::getLock());
            for (;;) {
                if (isThere(path)) {
                    for (int count = 0; count < MAX_LOAD_RETRY; ++count) {
                        doc = decodeOnce(path);
                        if (doc) break;
                        logInfo(AbXmlProperty::LOG_LOAD_RETRY, {count + 1, path});
                    }
                    if (doc) break;
                }
                // Recovery.
                if (restored) cmn::ExceptionUtil::abnormalReturn(L("the backup cannot be read either"));
                cmn::BOOLEAN bak;
                if (!isExistBackup(path, bak)) cmn::ExceptionUtil::abnormalReturn(L("backup test failed"));
                if (bak.booleanValue()) {
                    if (!recoverProperty(path)) cmn::ExceptionUtil::abnormalReturn(L("restore failed"));
                    restored = true;
                    continue;
                }
                const QString text = MsgIssue::concat(
                    readMessage(path), MsgLocalizer::getInstance().getString(L(AbXmlProperty::MSG_RETRY)));
                // The question goes through withoutXmlLock because an operator who is slow to
                // answer would otherwise hold up the loads and saves of other threads.
                const int answer = withoutXmlLock(locker, [&] { return MsgIssue::warningYesNo(text); });
                // Answer 1 ends the attempts on the file as it is: a backup that has appeared
                // since the test above is restored, otherwise the load fails. Another answer
                // starts up to ten new attempts.
                if (answer == 1) {
                    cmn::BOOLEAN again;
                    if (!isExistBackup(path, again) || !again.booleanValue())
                        cmn::ExceptionUtil::abnormalReturn(L("no backup"));
                    if (!recoverProperty(path)) cmn::ExceptionUtil::abnormalReturn(L("restore failed"));
                    restored = true;
                    continue;
                }
                restored = false;
            }
        }
        // Shown after the block above has given up its lock, so an open message does not block
        // other threads.
        if (restored)
            MsgIssue::info(MainWindow::getMessageTarget(), MsgLocalizer::getInstance().getFormatString(L(AbXmlProperty::MSG_RECOVER), path));

        if (printerNo > 0)
            if (auto* p = dynamic_cast<AbPrnDependXmlProperty*>(doc.get())) p->setPrinter(printerNo);

        bool changed = false;
        bool newer = false;
        const QString stored = doc->get_VERSION();
        const QString current = doc->getPropVersion();
        // The texts decide whether there is anything to do, the numbers only in which direction.
        // Stored 2.0 against current 1.5 counts as newer; equal numbers spelled differently, or a
        // version that is not a number, take the upgrade branch.
        if (stored != current) {
            const std::optional<float> s = AbXmlProperty::versionNumber(stored);
            const std::optional<float> c = AbXmlProperty::versionNumber(current);
            try {
                // Without a stored version there is nothing to upgrade from: left as decoded.
                if (stored.isNull()) cmn::ExceptionUtil::abnormalReturn(L("no stored version"));
                if (s && c && *s > *c) {
                    // Written by a newer version: complete it in memory, but never write it back
                    // with what this version does not know.
                    newer = true;
                    // newer is set before this call, so the file stays unwritten even when
                    // versionChange throws.
                    doc->versionChange(stored, current);
                    logInfo(AbXmlProperty::LOG_NEWER_VERSION, {stored, current, path});
                } else {
                    doc->versionChange(stored, current);
                    changed = true;
                }
            } catch (...) {
                SimpleExceptionHandler::getInstance().handleCurrentException();
                // A failed upgrade does not fail the load: the document goes on as it stands, and
                // this step gives no cause to save it.
                changed = false;
            }
        }

        if (auto* conv = dynamic_cast<IfProfileCodeConverter*>(doc.get()))
            if (conv->convertProfileCode()) changed = true;

        // Runs after the upgrade and the conversion, so values they set are limited too, and
        // before the save, so the file receives the limited values. An empty list means nothing
        // was limited.
        const QStringList limited = doc->_keepLimits();
        if (!limited.isEmpty()) {
            changed = true;
            const QString text = MsgLocalizer::getInstance().getFormatString(
                L(AbXmlProperty::MSG_OUT_OF_LIMITS), path, limited.join(QStringLiteral(", ")));
            MsgIssue::warning(MainWindow::getMessageTarget(), text);
        }

        // A file of a newer version is never written back, not even for a converted code.
        if (changed && !newer) doc->saveProperty(path);

        const QString bakPath = AbXmlProperty::backupPathOf(path);
        cmn::BOOLEAN same;
        // Compared after the save, against the file as it now is. The backup is rewritten when it
        // is missing, cannot be compared or differs; an equal one is left alone.
        if (!isThere(bakPath) || !files()->compareFile(bakPath, path, same, handler()) || !same.booleanValue())
            doc->backupProperty(path);
        return doc;
    } catch (...) {
        if (!SimpleExceptionHandler::getInstance().handleCurrentException())
            MsgIssue::warning(MainWindow::getMessageTarget(), readMessage(path));
        return nullptr;
    }
}

QString AccessXml::getReadFailure(const QString& path)
{
    QMutexLocker guard(&c_lockWhy);
    return c_why_m.value(path);
}

std::shared_ptr<AbXmlProperty> AccessXml::newProperty(const QString& simpleClassName)
{
    return newProperty(simpleClassName, 0);
}

std::shared_ptr<AbXmlProperty> AccessXml::newProperty(const QString& simpleClassName, int printerNo)
{
    // Declared outside the try so that the catch can return what was built so far when the handler
    // answers true. That is still null if the class lookup or the creation failed.
    std::shared_ptr<AbXmlProperty> doc;
    try {
        const XmlClass* cls = XmlClassRegistry::findBySimpleName(simpleClassName);
        if (!cls || !cls->isDocument())
            throw XmlCodecException(XmlCodecException::Kind::ClassNotFound,
                                    QStringLiteral("no document class \"%1\"").arg(simpleClassName));
        doc = std::dynamic_pointer_cast<AbXmlProperty>(cls->create());
        if (!doc) cmn::ExceptionUtil::abnormalReturn(L("not a document"));
        // The printer is bound before setDefaults, so that defaults which depend on the printer
        // can be filled for the right one.
        if (printerNo > 0)
            if (auto* p = dynamic_cast<AbPrnDependXmlProperty*>(doc.get())) p->setPrinter(printerNo);
        doc->setDefaults();
        return doc;
    } catch (...) {
        if (XmlExceptionHandler::getInstance().handleCurrentException()) return doc;
        return nullptr;
    }
}

std::shared_ptr<AbXmlProperty> AccessXml::decodeFile(const QString& path)
{
    return decodeOnce(path);
}

bool AccessXml::equalsProperty(const QString& path, const AbXmlProperty* document)
{
    try {
        if (!document) return false;
        // This decode also updates the reason that getReadFailure gives for the path.
        std::shared_ptr<AbXmlProperty> read = decodeOnce(path);
        if (!read) return false;
        const bool same = document->equals(read.get());
        read->xmlClass().cleanup(*read);
        return same;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool AccessXml::isExistProperty(const QString& path, cmn::BOOLEAN& exists)
{
    try {
        if (path.isNull()) return false;
        cmn::BOOLEAN found;
        if (!files()->isExistRetry(path, found, handler())) return false;
        if (found.booleanValue()) {
            exists.setboolean(true);
            return true;
        }
        const QString bak = AbXmlProperty::backupPathOf(path);
        cmn::BOOLEAN hasBak;
        if (!files()->isExistRetry(bak, hasBak, handler())) return false;
        // The holder is set before the copy is tried, so it can be true although the copy fails
        // and the method returns false. Callers must test the return value first and read the
        // holder only after true.
        exists.setboolean(hasBak.booleanValue());
        if (hasBak.booleanValue() && !files()->copyFile(bak, path)) return false;
        return true;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool AccessXml::isExistBackup(const QString& path, cmn::BOOLEAN& exists)
{
    if (path.isNull()) return false;
    return files()->isExistRetry(AbXmlProperty::backupPathOf(path), exists, handler());
}

bool AccessXml::recoverProperty(const QString& path)
{
    cmn::BOOLEAN exists;
    if (!isExistBackup(path, exists) || !exists.booleanValue()) return false;
    return files()->copyFile(AbXmlProperty::backupPathOf(path), path);
}

} // namespace rip
