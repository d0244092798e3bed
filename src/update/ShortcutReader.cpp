/*
 * Reads shortcut settings from the IniFile that a ModuleListReader has loaded. It shares ownership
 * of that file, so the ModuleListReader need not outlive it. The values are fetched by the static
 * helpers of ModuleListReader, and those that become paths or file names pass through SafePath.
 */
#include "update/ShortcutReader.h"

#include "update/ModuleListReader.h"
#include "update/SafePath.h"
#include "update/UpdaterConfig.h"

namespace update {

ShortcutReader::ShortcutReader(const ModuleListReader& list) : i_ini(list.sharedIniFile()) {}

bool ShortcutReader::readSKCount(int step, int& count) const
{
    return ModuleListReader::readInt(*i_ini, ModuleListReader::indexed("Exe.", step), QStringLiteral("SKCount"), count);
}

bool ShortcutReader::readSKName(int shortcut, QString& name) const
{
    return ModuleListReader::readString(*i_ini, ModuleListReader::indexed("SK.", shortcut), QStringLiteral("SKName"), name);
}

bool ShortcutReader::readSKParam(int shortcut, const QString& installDir, ShortcutParam& param) const
{
    const QString section = ModuleListReader::indexed("SK.", shortcut);
    auto read = [&](const char* key, QString& out) {
        return ModuleListReader::readString(*i_ini, section, QLatin1String(key), out);
    };
    // Clears what an earlier shortcut left in a reused param. If a check below throws, param stays
    // partly filled.
    param = ShortcutParam();
    QString value;
    // The path is checked only when the key is present, since folderParts() refuses an empty
    // value. "bin\tool" under "/opt/app" becomes "/opt/app/bin/tool".
    if ((param.hasTarget = read("SKParam.P", value)))
        param.target = SafePath::join(installDir, SafePath::folderParts(QStringLiteral("SKParam.P"), value));
    if ((param.hasWorkDir = read("SKParam.W", value)))
        param.workDir = SafePath::join(installDir, SafePath::folderParts(QStringLiteral("SKParam.W"), value));
    param.hasArguments = read("SKParam.A", param.arguments);
    param.hasDescription = read("SKParam.D", param.description);
    if ((param.hasNewName = read("SKParam.N", param.newName))) {
        // The bare name is checked, because ".." with an extension after it would no longer be
        // recognised.
        SafePath::checkFileName(QStringLiteral("SKParam.N"), param.newName);
        param.newFileName = param.newName + QLatin1String(UpdaterConfig::SHORTCUT_EXTENSION);
    }
    return param.hasTarget || param.hasWorkDir || param.hasArguments || param.hasDescription || param.hasNewName;
}

} // namespace update
