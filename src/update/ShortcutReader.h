#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace update {

class IniFile;
class ModuleListReader;

// What one shortcut section "SK.%d" asks to change. Paths are joined to the installation
// folder and checked (SafePath); the new file name carries the shortcut extension.
struct ShortcutParam
{
    bool hasTarget = false, hasArguments = false, hasWorkDir = false, hasDescription = false, hasNewName = false;
    QString target;        // "SKParam.P": installation folder + value
    QString arguments;     // "SKParam.A" as written
    QString workDir;       // "SKParam.W": installation folder + value
    QString description;   // "SKParam.D"
    QString newName;       // "SKParam.N" as written
    QString newFileName;   // "SKParam.N" + the shortcut extension
};

// Reads the shortcut sections of "Module.list": "SKCount" of a step section "Exe.%d" and the
// keys of the shortcut sections "SK.%d".
class ShortcutReader
{
public:
    explicit ShortcutReader(const ModuleListReader& list);

    bool readSKCount(int step, int& count) const;
    bool readSKName(int shortcut, QString& name) const;
    // Reads the five "SKParam" keys for an installation folder. Throws SettingsError when a
    // path or name is not allowed. True when at least one key is present.
    bool readSKParam(int shortcut, const QString& installDir, ShortcutParam& param) const;

private:
    std::shared_ptr<const IniFile> i_ini;
};

} // namespace update
