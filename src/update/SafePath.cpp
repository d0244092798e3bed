/*
 * Splits and checks path values from the settings, joins them to a root and finds out where a path
 * really leads. folderParts() and checkFileName() judge the text alone; isUnder() asks the file
 * system through resolved(), so its answer holds for the moment of the call. join() checks nothing
 * itself and relies on parts that have passed the other checks.
 */
#include "update/SafePath.h"

#include "update/SettingsError.h"
#include "update/UpdateMessages.h"
#include "update/UpdateTransaction.h"

#include <QDir>
#include <QFileInfo>

namespace update {

namespace {

[[noreturn]] void refuse(const QString& key, const QString& value)
{
    throw SettingsError(QString::fromUtf8(UpdateMessages::BAD_PATH).arg(key, value));
}

void refuseWorkingName(const QString& key, const QString& value, const QString& name)
{
    if (UpdateTransaction::isWorkingName(name))
        throw SettingsError(QString::fromUtf8(UpdateMessages::WORKING_NAME).arg(key, value));
}

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

bool isBadName(const QString& name)
{
    // A null character is refused because a C string ends there, and a system call would see a
    // shorter name than the one checked.
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0));
}

} // namespace

QStringList SafePath::folderParts(const QString& key, const QString& value)
{
    if (value.isEmpty() || isSeparator(value.front()))
        refuse(key, value);
    // This catches "C:\Data" and also "C:Data", which has no separator after the drive.
    if (value.size() >= 2 && value.at(1) == QLatin1Char(':') && value.at(0).isLetter())
        refuse(key, value);
    QStringList parts;
    QString part;
    for (const QChar c : value) {
        if (isSeparator(c)) {
            parts.append(part);
            part.clear();
        } else {
            part.append(c);
        }
    }
    // The last level has no separator after it. A trailing separator leaves an empty level here,
    // so "Data\" is refused below.
    parts.append(part);
    for (const QString& p : parts) {
        if (isBadName(p))
            refuse(key, value);
    }
    // A second loop, so that a malformed level anywhere in the value is reported before a working
    // name.
    for (const QString& p : parts)
        refuseWorkingName(key, value, p);
    return parts;
}

void SafePath::checkFileName(const QString& key, const QString& value)
{
    if (isBadName(value))
        refuse(key, value);
    for (const QChar c : value) {
        if (isSeparator(c))
            refuse(key, value);
    }
    refuseWorkingName(key, value, value);
}

QString SafePath::join(const QString& root, const QStringList& parts)
{
    QString path = root;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    for (const QString& p : parts)
        path += QLatin1Char('/') + p;
    return path;
}

QString SafePath::resolved(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    // exists() follows links and is false for a dangling one; the isSymLink() test stops the walk
    // there, so the link is not mistaken for a name yet to be created. With only "/opt/app" on
    // disk, "/opt/app/a/b" leaves "/opt/app" and the rest "a", "b".
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        const QFileInfo info(existing);
        if (info.isRoot() || existing.isEmpty())
            break;
        rest.prepend(info.fileName());
        existing = info.absolutePath();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();   // a dangling link leads nowhere we can check
    return join(canonical, rest);
}

bool SafePath::isUnder(const QString& root, const QString& path)
{
    const QString r = resolved(root);
    const QString p = resolved(path);
    if (r.isEmpty() || p.isEmpty())
        return false;
    if (p == r)
        return true;
    // The separator at the end keeps "/opt/app2" from passing as a path below "/opt/app".
    return p.startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/'));
}

} // namespace update
