/*
 * Does each file operation once, and where a handler is given turns an exception into that
 * handler's verdict, which becomes the result.
 */
#include "rip/properties/XmlFiles.h"

#include "cmn/exception/AbExceptionHandler.h"
#include "cmn/io/RegularFile.h"
#include "cmn/lang/BOOLEAN.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rip {

bool IfXmlFiles::isExist(const QString& path, cmn::BOOLEAN& exists, Handler& h) const
{
    try {
        const QFileInfo fi(path);
        // exists() follows a link, so a link whose target is gone needs the second test. The true
        // returned below means that the test ran, not that the path is there.
        exists.setboolean(fi.exists() || fi.isSymLink());
        return true;
    } catch (...) {
        return h.handleCurrentException();
    }
}

bool IfXmlFiles::compareFile(const QString& a, const QString& b, cmn::BOOLEAN& same, Handler& h) const
{
    try {
        QByteArray first;
        QByteArray second;
        // A file that cannot be read gives false and leaves same untouched.
        if (!cmn::RegularFile::readAll(a, &first) || !cmn::RegularFile::readAll(b, &second)) return false;
        same.setboolean(first == second);
        return true;
    } catch (...) {
        return h.handleCurrentException();
    }
}

bool IfXmlFiles::makeDirsRetry(const QString& path, Handler& h) const
{
    try {
        return QDir().mkpath(path);
    } catch (...) {
        return h.handleCurrentException();
    }
}

bool IfXmlFiles::copyFile(const QString& src, const QString& dst) const
{
    QByteArray bytes;
    return cmn::RegularFile::readAll(src, &bytes) && cmn::RegularFile::replace(dst, bytes);
}

bool IfXmlFiles::removePathsRetry(const QString& path, Handler& h) const
{
    try {
        const QFileInfo fi(path);
        // isDir() follows links too: without the link test, removing a link to a folder would
        // delete the contents of its target.
        if (fi.isDir() && !fi.isSymLink()) return QDir(path).removeRecursively();
        // A path that is already gone counts as removed.
        return (!fi.exists() && !fi.isSymLink()) || QFile::remove(path);
    } catch (...) {
        return h.handleCurrentException();
    }
}

} // namespace rip
