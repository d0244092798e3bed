#pragma once

#include "update/IniFile.h"

#include <QString>

#include <memory>

namespace update {

// Reads the section "Setting" of "Module.list". Each read returns whether the key is present
// (a string when not empty, an integer when not 0) and hands the value back; a value longer
// than 255 characters throws SettingsError. A missing file makes every read absent.
class ModuleListReader
{
public:
    static constexpr const char* FILE_NAME = "Module.list";
    static constexpr const char* MODULE_FOLDER = "Module";

    // The file beside the running program, or the given one.
    explicit ModuleListReader(const QString& path = QString());

    // The folder of the settings file, ending in a separator; the "Module" folder lies below.
    QString getRootDir() const { return i_sRootDir; }
    QString getFilePath() const { return i_sFilePath; }
    bool isFileExists() const { return i_bFileExists; }
    // Why the file cannot be read (empty when it can, or when it is missing).
    QString getFileError() const;

    bool readOldVersion(QString& min, QString& max) const;
    bool readVersion(QString& version) const;
    bool readCount(int& count) const;
    bool readExeParam(int step, QString& param) const;
    bool readProcessCount(int& count) const;
    bool readMessage(QString& message) const;
    bool readCaption(QString& caption) const;
    bool readProductCount(int& count) const;
    bool readProduct(int index, QString& product) const;

    const IniFile& iniFile() const { return *i_ini; }
    std::shared_ptr<const IniFile> sharedIniFile() const { return i_ini; }

    // Formats an indexed name: "Exe.%d" and 3 give "Exe.3".
    static QString indexed(const char* prefix, int index);
    // A string key: present when not empty.
    static bool readString(const IniFile& ini, const QString& section, const QString& key, QString& out);
    // An integer key: -1 when missing, 0 when not numeric; present when not 0.
    static bool readInt(const IniFile& ini, const QString& section, const QString& key, int& out);

private:
    QString i_sFilePath;
    QString i_sRootDir;
    bool i_bFileExists = false;
    std::shared_ptr<IniFile> i_ini;
};

} // namespace update
