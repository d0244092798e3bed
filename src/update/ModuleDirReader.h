#pragma once

#include <QString>

#include <memory>

namespace update {

class IniFile;
class ModuleListReader;

// Reads the module folders of "Module.list": "DirCount" of a step section "Exe.%d" and the
// keys of the module-folder sections "Dir.%d".
class ModuleDirReader
{
public:
    explicit ModuleDirReader(const ModuleListReader& list);

    bool readDirCount(int step, int& count) const;
    bool readDirName(int dir, QString& name) const;
    bool readInstName(int dir, QString& name) const;
    bool readLang(int dir, QString& lang) const;
    bool readProductName(int dir, QString& product) const;
    bool readMCompress(int dir, QString& compress) const;
    bool readMCount(int dir, int& count) const;
    bool readModule(int dir, int module, QString& file) const;

    // A "MCompress" value that begins with a lower-case "y".
    static bool isCompressed(const QString& compress) { return compress.startsWith(QLatin1Char('y')); }

private:
    QString dirSection(int dir) const;
    std::shared_ptr<const IniFile> i_ini;
};

} // namespace update
