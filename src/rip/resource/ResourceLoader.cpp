/*
 * Fills a file-name pattern, joins the result to the installation's image folder and reads the
 * picture with QImageReader. The public getters only choose the pattern and its arguments;
 * _getImage does the reading and the logging, so callers test the result with isNull(). One shared
 * instance is made on first use and dropped by disposeInstance. A reference got from getInstance
 * must not be used after disposeInstance has run.
 */
#include "rip/resource/ResourceLoader.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/logging/IfInstallation.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"

#include <QImageReader>
#include <QMutex>

#include <memory>

namespace rip {

namespace {
// Guards c_snglThis alone; the getters run without it.
QMutex c_lock;
std::unique_ptr<ResourceLoader> c_snglThis;
const char* const MSG_CREATE = "EJ1_IMG000_CREATE";
// Folder and name are joined with nothing between them, so the folder text has to end with its own
// separator: "img/" and "a.png" give "img/a.png".
const char* const PTN_PATH = "{0}{1}";
} // namespace

ResourceLoader& ResourceLoader::getInstance()
{
    QMutexLocker guard(&c_lock);
    // Also true after disposeInstance, so a later call makes a new instance.
    if (!c_snglThis)
        c_snglThis.reset(new ResourceLoader());
    return *c_snglThis;
}

void ResourceLoader::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

QString ResourceLoader::_getImageDir()
{
    const std::shared_ptr<IfInstallation> inst = IfInstallation::get();
    // With no installation or no known image folder the result is empty, and the path is then the
    // bare file name.
    return inst ? inst->queryImageDir_().value_or(QString()) : QString();
}

QImage ResourceLoader::_getImage(const QString& name)
{
    const QString path = cmn::MessageFormat::format(QString::fromLatin1(PTN_PATH), _getImageDir(), name);
    QImage image;
    try {
        QImageReader reader(path);
        // read() reports a failure by returning a null image, not by throwing, so the isNull()
        // test below serves both this case and the exception case.
        image = reader.read();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        image = QImage();
    }
    if (image.isNull()) {
        // The logging has its own try block, so a failure in the message lookup or the logger does
        // not keep the image from the caller.
        try {
            AppLogger::getLogger()->warning(
                MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(MSG_CREATE), path));
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
    return image;
}

QImage ResourceLoader::getActionImage(const QString& actionKey)
{
    return _getImage(cmn::MessageFormat::format(QString::fromLatin1(ResourceLiteral::IMG_ACTION_ICON), actionKey));
}

QImage ResourceLoader::getImage(const QString& fileName)
{
    return _getImage(fileName);
}

QImage ResourceLoader::getLogoImage(const QString& vendor)
{
    return _getImage(cmn::MessageFormat::format(QString::fromLatin1(ResourceLiteral::IMG_LOGO), vendor));
}

QImage ResourceLoader::getModelIconImage(const QString& modelCode, const QString& subCode)
{
    return _getImage(
        cmn::MessageFormat::format(QString::fromLatin1(ResourceLiteral::IMG_MODEL_ICON), modelCode, subCode));
}

QImage ResourceLoader::getModelImage(const QString& modelCode, const QString& subCode)
{
    return _getImage(cmn::MessageFormat::format(QString::fromLatin1(ResourceLiteral::IMG_MODEL), modelCode, subCode));
}

QImage ResourceLoader::getProductIconImage()
{
    const std::shared_ptr<IfInstallation> inst = IfInstallation::get();
    // Without an installation the pattern is filled with an empty product name.
    return _getImage(cmn::MessageFormat::format(QString::fromLatin1(ResourceLiteral::IMG_PRODUCT_ICON),
                                                inst ? inst->getProduct() : QString()));
}

QImage ResourceLoader::getStartupImage(const QString& productFullName)
{
    return _getImage(cmn::MessageFormat::format(QString::fromLatin1(ResourceLiteral::IMG_STARTUP), productFullName));
}

QImage ResourceLoader::getVendorIconImage(const QString& vendor)
{
    return _getImage(cmn::MessageFormat::format(QString::fromLatin1(ResourceLiteral::IMG_VENDOR_ICON), vendor));
}

QImage ResourceLoader::getVersionImage(const QString& productFullName)
{
    return _getImage(cmn::MessageFormat::format(QString::fromLatin1(ResourceLiteral::IMG_VERSION), productFullName));
}

bool ResourceLoader::isExistActionImage(const QString& actionKey)
{
    // The path is built exactly as for getActionImage, so both speak of the same file. The file is
    // not opened: true does not mean that the picture can be decoded.
    const QString path = cmn::MessageFormat::format(
        QString::fromLatin1(PTN_PATH), _getImageDir(),
        cmn::MessageFormat::format(QString::fromLatin1(ResourceLiteral::IMG_ACTION_ICON), actionKey));
    return IfInstallation::isFileExist(path);
}

} // namespace rip
