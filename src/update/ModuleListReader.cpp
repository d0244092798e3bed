/*
 * Loads one settings file into an IniFile and answers typed questions about it. The constructor
 * settles the path and loads the file; the named reads then go through readString() and readInt(),
 * which set the caller's variable whatever they return. The IniFile has shared ownership, so a
 * holder of sharedIniFile() can go on reading after this object is gone.
 */
#include "update/ModuleListReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace update {

namespace {
const QString SETTING = QStringLiteral("Setting");
}

ModuleListReader::ModuleListReader(const QString& path) : i_ini(std::make_shared<IniFile>())
{
    if (path.isEmpty()) {
        i_sRootDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        i_sFilePath = i_sRootDir + QLatin1String(FILE_NAME);
    } else {
        const QFileInfo info(path);
        i_sFilePath = info.absoluteFilePath();
        i_sRootDir = info.absolutePath() + QLatin1Char('/');
    }
    // A file that is there but unreadable still counts as existing; getFileError() tells that case
    // apart.
    i_bFileExists = i_ini->load(i_sFilePath) != IniFile::Status::Missing;
}

QString ModuleListReader::getFileError() const
{
    return i_ini->status() == IniFile::Status::Unreadable ? i_ini->errorString() : QString();
}

QString ModuleListReader::indexed(const char* prefix, int index)
{
    return QLatin1String(prefix) + QString::number(index);
}

bool ModuleListReader::readString(const IniFile& ini, const QString& section, const QString& key, QString& out)
{
    const std::optional<QString> v = ini.string(section, key);
    // An absent key empties out, so a default the caller put there does not survive.
    out = v.value_or(QString());
    return v.has_value();
}

bool ModuleListReader::readInt(const IniFile& ini, const QString& section, const QString& key, int& out)
{
    out = ini.integer(section, key);
    // The -1 of a missing key returns true here, so a caller who needs a real count has to look at
    // the sign as well.
    return out != 0;
}

bool ModuleListReader::readOldVersion(QString& min, QString& max) const
{
    // Both reads run before the results are combined. Written as one && expression, a missing
    // minimum would skip the second read and leave max untouched.
    const bool hasMin = readString(*i_ini, SETTING, QStringLiteral("OldVersion.min"), min);
    const bool hasMax = readString(*i_ini, SETTING, QStringLiteral("OldVersion.max"), max);
    return hasMin && hasMax;
}

bool ModuleListReader::readVersion(QString& version) const
{
    return readString(*i_ini, SETTING, QStringLiteral("Version"), version);
}

bool ModuleListReader::readCount(int& count) const
{
    return readInt(*i_ini, SETTING, QStringLiteral("Count"), count);
}

bool ModuleListReader::readExeParam(int step, QString& param) const
{
    return readString(*i_ini, indexed("Exe.", step), QStringLiteral("ExeParam"), param);
}

bool ModuleListReader::readProcessCount(int& count) const
{
    return readInt(*i_ini, SETTING, QStringLiteral("ProcessCount"), count);
}

bool ModuleListReader::readMessage(QString& message) const
{
    return readString(*i_ini, SETTING, QStringLiteral("Message"), message);
}

bool ModuleListReader::readCaption(QString& caption) const
{
    return readString(*i_ini, SETTING, QStringLiteral("Caption"), caption);
}

bool ModuleListReader::readProductCount(int& count) const
{
    return readInt(*i_ini, SETTING, QStringLiteral("ProductCount"), count);
}

bool ModuleListReader::readProduct(int index, QString& product) const
{
    return readString(*i_ini, SETTING, indexed("Product.", index), product);
}

} // namespace update
