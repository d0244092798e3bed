#include "rip/spool/HardCopyControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/image/ImageUtil.h"
#include "rip/instance/ClassUtil.h"
#include "rip/notification/SoundIssue.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/MemStatControler.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QUuid>
#include <QWidget>

#include <optional>

namespace rip {

namespace {

QMutex c_lock;
std::unique_ptr<HardCopyControler> c_snglThis;

// The hot folder hard copies go to.
constexpr qint32 HOT_NO = 1;

} // namespace

HardCopyControler& HardCopyControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new HardCopyControler());
    return *c_snglThis;
}

void HardCopyControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

qint32 HardCopyControler::getCopyCount() const
{
    QMutexLocker guard(&i_lock);
    return i_cntCopy;
}

qint32 HardCopyControler::nextNumber(qint32 number)
{
    return number >= MAX_COPY_NUMBER ? 0 : number + 1;
}

QString HardCopyControler::getHardCopyPath(const QString& folder, qint32 number)
{
    return cmn::MessageFormat::format(QString::fromLatin1(FILE_PATTERN),
                                      QVariantList{folder, QString::fromLatin1(AbTextProperty::FILE_SEPARATOR), number});
}

void HardCopyControler::spoolHardCopy(QWidget* component)
{
    if (component == nullptr)
        return;
    // Widgets are painted on the GUI thread only: the picture is taken here.
    const QImage image = component->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return;
    qint32 number = 0;
    {
        QMutexLocker guard(&i_lock);
        i_cntCopy = nextNumber(i_cntCopy);
        number = i_cntCopy;
    }
    QThreadPool::globalInstance()->start([this, image, number] { _spool(image, number); });
}

void HardCopyControler::_spool(const QImage& image, qint32 number)
{
    QString written;
    try {
        AbHotControler* hot = ClassUtil::getHotControlerInstance();
        const std::shared_ptr<PropHotFolder> folder = hot != nullptr ? hot->getProperty(HOT_NO) : nullptr;
        if (!folder)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("Hot folder 1 is not registered."));
        const QString hotDir = folder->getString(QString::fromLatin1(PropHotFolder::HOT_DIR));
        // Written beside the hot folder first, so that its watcher never sees half a file.
        const XmlEnv* env = XmlEnv::getInstance();
        const QString tmpDir = env != nullptr ? env->queryTmpDir() : QString();
        if (tmpDir.isEmpty() || !QDir().mkpath(tmpDir))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No temporary folder for the hard copy."));
        written = QDir(tmpDir).filePath(
            QStringLiteral("Screen_%1.jpeg").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        if (!ImageUtil::saveImage(written, image))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("The hard copy could not be written."));
        const std::optional<qint32> used = _place(written, hotDir, number);
        if (!used)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("Every hard-copy number of hot folder 1 is taken."));
        written.clear();
        {
            QMutexLocker guard(&i_lock);
            // A number passed over moves the counter on, unless later copies moved it already.
            if (i_cntCopy == number)
                i_cntCopy = *used;
        }
        SoundIssue::detect();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    if (!written.isEmpty())
        QFile::remove(written);
    MemStatControler::getInstance().invokeGc();
}

std::optional<qint32> HardCopyControler::_place(const QString& written, const QString& folder, qint32 number)
{
    // Copies run one at a time from here, so two of them never take the same number.
    static QMutex c_lockPlace;
    QMutexLocker guard(&c_lockPlace);
    for (qint32 tried = 0; tried <= MAX_COPY_NUMBER; ++tried, number = nextNumber(number)) {
        const QString target = getHardCopyPath(folder, number);
        if (QFile::exists(target))
            continue;
        // A rename never replaces an existing file.
        if (QFile::rename(written, target))
            return number;
        if (!QFile::exists(target))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("The hard copy could not be moved to %1.").arg(target));
    }
    return std::nullopt;
}

} // namespace rip
