#include "update/ModuleDirReader.h"

#include "update/ModuleListReader.h"

namespace update {

ModuleDirReader::ModuleDirReader(const ModuleListReader& list) : i_ini(list.sharedIniFile()) {}

QString ModuleDirReader::dirSection(int dir) const { return ModuleListReader::indexed("Dir.", dir); }

bool ModuleDirReader::readDirCount(int step, int& count) const
{
    return ModuleListReader::readInt(*i_ini, ModuleListReader::indexed("Exe.", step), QStringLiteral("DirCount"), count);
}

bool ModuleDirReader::readDirName(int dir, QString& name) const
{
    return ModuleListReader::readString(*i_ini, dirSection(dir), QStringLiteral("DirName"), name);
}

bool ModuleDirReader::readInstName(int dir, QString& name) const
{
    return ModuleListReader::readString(*i_ini, dirSection(dir), QStringLiteral("InstName"), name);
}

bool ModuleDirReader::readLang(int dir, QString& lang) const
{
    return ModuleListReader::readString(*i_ini, dirSection(dir), QStringLiteral("Lang"), lang);
}

bool ModuleDirReader::readProductName(int dir, QString& product) const
{
    return ModuleListReader::readString(*i_ini, dirSection(dir), QStringLiteral("ProductName"), product);
}

bool ModuleDirReader::readMCompress(int dir, QString& compress) const
{
    return ModuleListReader::readString(*i_ini, dirSection(dir), QStringLiteral("MCompress"), compress);
}

bool ModuleDirReader::readMCount(int dir, int& count) const
{
    return ModuleListReader::readInt(*i_ini, dirSection(dir), QStringLiteral("MCount"), count);
}

bool ModuleDirReader::readModule(int dir, int module, QString& file) const
{
    return ModuleListReader::readString(*i_ini, dirSection(dir), ModuleListReader::indexed("Module.", module), file);
}

} // namespace update
