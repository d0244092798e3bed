#pragma once

#include "cmn/lang/Copiable.h"
#include "cmn/util/IfTypecastGetter.h"
#include "cmn/util/SortedProperties.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace cmn {
class AbExceptionHandler;
class BOOLEAN;
}

namespace rip {

// Base of every settings file kept as key=value text (cmn::SortedProperties file form): one
// table, the file path, the header line and the class's version, with one load sequence
// (restore from ".bak", operator retry, recovery, version upgrade, defaults) and one save
// sequence (".bak", atomic write, read-back, restore).
//
// A subclass decides its path, header, version ("_VERSION"), defaults (_setDefaults, as a rule
// setting a key only when it is absent), upgrade steps (_versionChange, calling the base last),
// an optional content check (_checkLoadConcrete) and its typed accessors.
//
// Two-phase construction: the subclass constructor sets i_sPropVersion, i_sHeader and
// i_sMyFullPath; the code that creates the object (getInstance of a singleton) then calls
// _initProperty(), which loads the file when it exists (or was restored from its backup) and
// otherwise writes a new file with the defaults.
//
// On disk, after every successful load or save the file has a byte-identical "<file>.bak".
// Writes go through QSaveFile, so a good file is never truncated before the new content is
// completely written.
//
// Beyond the usual sequence:
//  - a stored version newer than the class's is loaded as it is, logged, and neither
//    "upgraded" down nor saved over;
//  - a file that cannot be read is first copied aside as "<file>.damaged" (or
//    "<file>.damaged_<yyyyMMdd_HHmmss_SSS>" when that name is taken); when no usable backup
//    brings it back, the operator is warned with that name before the defaults are used;
//  - a file that cannot be read (read error, not written by this system, refused content) is
//    never written by the object that tried to read it: the defaults stay in memory, a save
//    of that object writes nothing (isUnreadable), and only a new set (renewUnreadable) or
//    another object replaces the file.
//
// Not locked beyond the table's own lock; loading and saving run on the caller's thread and
// may ask the operator (MsgIssue).
class AbTextProperty : public cmn::Copiable, public cmn::IfTypecastGetter {
public:
    static constexpr const char* BACK_EXTENSION = "bak";
    static constexpr const char* FILE_EXTENSION = "properties";
    static constexpr const char* VERSION = "_VERSION";
    // The extension of a copy of an unreadable file kept aside.
    static constexpr const char* DAMAGED_EXTENSION = "damaged";
    // Between a folder and a name in a path.
    static constexpr const char* FILE_SEPARATOR = "/";

    // Message keys of the sequences.
    static constexpr const char* MSG_READ = "EJ1_FLE000_READ";
    static constexpr const char* MSG_SAVE = "EJ1_FLE001_SAVE";
    static constexpr const char* MSG_RETRY = "CJ0_MSC001_RETRY";
    static constexpr const char* MSG_OTHER_RIP = "EJ1_PRP001_OTHER_RIP";
    static constexpr const char* MSG_RECOVER = "IJ1_FLE008_RECOVER";
    static constexpr const char* MSG_INIT = "IJ1_FLE009_INIT";

    ~AbTextProperty() override;

    // --- internal steps (virtual, in this order)
    virtual bool _backupProperty(const QString& path);
    virtual bool _backupProperty();
    virtual bool _checkLoadConcrete(QString& message);
    virtual QString _getBakPath() const;
    virtual bool _isExistBackup(cmn::BOOLEAN& exists);
    virtual bool _isExistProperty(cmn::BOOLEAN& exists);
    virtual bool _loadProperty(const QString& path);
    virtual bool _loadProperty();
    virtual bool _recoverProperty(const QString& path);
    virtual bool _saveProperty(const QString& path);
    virtual bool _saveProperty();
    virtual void _setDefaults();
    virtual qsizetype _size() const;
    virtual void _versionChange(const QString& storedVersion, const QString& currentVersion);

    // --- public operations
    bool backupProperty();
    void clear();
    bool containsKey(const QString& key) const;
    void copy(cmn::Copiable* target) const override;
    QString getBakPath() const;
    bool getBoolean(const QString& key) const override;
    QDateTime getDate(const QString& key) const override;
    double getDouble(const QString& key) const override;
    float getFloat(const QString& key) const override;
    qint32 getInteger(const QString& key) const override;
    qint64 getLong(const QString& key) const override;
    QString getPath() const { return i_sMyFullPath; }
    cmn::SortedProperties& getProperty() { return *i_propThis; }
    const cmn::SortedProperties& getProperty() const { return *i_propThis; }
    QString getString(const QString& key) const override;
    bool isExistProperty(cmn::BOOLEAN& exists);
    bool loadProperty();
    QString remove(const QString& key);
    bool removeBackup();
    bool saveProperty();
    virtual void set(const QString& key, double value);
    virtual void set(const QString& key, float value);
    virtual void set(const QString& key, qint32 value);
    virtual void set(const QString& key, qint64 value);
    virtual void set(const QString& key, const QString& value);
    virtual void set(const QString& key, const QDateTime& value);
    virtual void set(const QString& key, bool value);
    // A text literal is a text (not a boolean).
    void set(const QString& key, const char* value) { set(key, QString::fromUtf8(value)); }
    void setDefaults();

    // Whether the object's file was there but could not be read: the table holds nothing of
    // the file, and the object is never saved over it (a save answers false and writes
    // nothing), so that the file and its backup stay as they are for the operator to look at.
    bool isUnreadable() const { return i_bUnreadable; }
    // The set as an editor shows it: itself when its file was read, else none (an editor shows
    // an unreadable set as no set to edit, and the guidance has said why).
    template <class T>
    static std::shared_ptr<T> readable(const std::shared_ptr<T>& set)
    {
        return set && !set->isUnreadable() ? set : nullptr;
    }
    // The operator's new set in place of a file that could not be read: the table emptied and
    // filled with the defaults of a new set, and saving allowed again (its save replaces the
    // file). Does nothing to an object whose file was read.
    void renewUnreadable();

    // A copy of the exact class with its own table; the base throws cmn::InternalError
    // "BUG(Clone)" (a class that is cloned overrides it).
    virtual std::unique_ptr<AbTextProperty> clone() const;
    // True for the same object; false for null or another exact class; otherwise the tables are
    // equal as maps.
    virtual bool equals(const AbTextProperty* other) const;

    QString getHeader() const { return i_sHeader; }
    QString getPropVersion() const { return i_sPropVersion; }

    // The text forms of values (see the file format): "true"/"false"; decimal integers; the
    // shortest text that reads back as the same float or double, always with a fraction digit,
    // with "E" below 0.001 and from 10000000 up ("1.0", "1.0E7", "1.0E-4"); date-times as
    // ISO 8601 with milliseconds and offset ("2026-12-21T13:05:09.042+01:00").
    static QString toText(double value);
    static QString toText(float value);
    static QString toText(const QDateTime& value);
    static QDateTime parseDate(const QString& text);

protected:
    AbTextProperty();
    // A clone's copy: its own copy of the table, the same header, version and path.
    AbTextProperty(const AbTextProperty& other);
    AbTextProperty& operator=(const AbTextProperty&) = delete;

    // What the construction of a file its owner saves found.
    enum class InitResult { LOADED, NOT_LOADED, DEFAULTS, NOT_TESTED };
    // That construction: the file (or its restored backup) is loaded (NOT_LOADED when the load
    // failed); without one the defaults fill the table in memory and nothing is written
    // (DEFAULTS); NOT_TESTED, and nothing done, when the existence test itself failed.
    InitResult _initInMemory();

    // The constructor pattern: the existence check, then load, or defaults and a new file.
    // Returns false when the check failed (the table stays as it is).
    bool _initProperty();
    // The construction of a file that is only read: the file (or its restored backup) is
    // loaded and then its missing keys are filled; without a file the defaults fill the table
    // in memory and nothing is written. False when the check failed (the table stays empty).
    bool _initFilled();
    // The existence check of the construction sequences: whether the file exists (or was just
    // restored from its backup); none when the check failed.
    std::optional<bool> _checkExistence();

    // The path of a file of that name in the environment folder; a null text while the
    // environment document is not loaded.
    static QString _envFilePath(const QString& name);

    // The handler that failures go to (SimpleExceptionHandler; the log settings, read while the
    // logs are being set up, use StderrExceptionHandler).
    virtual cmn::AbExceptionHandler& _exceptionHandler() const;

    // The product name of the "EJ1_PRP001_OTHER_RIP" message (FoundationEnv::getProductName).
    // The class that keeps the product name (the version settings) overrides it to answer from
    // its own table: the lookup would otherwise ask for that very object while it is loading.
    virtual QString _getProductNameForMessage() const;

    // The defaults of a new set that renewUnreadable fills in (the base: _setDefaults). A class
    // whose new sets take more than its defaults overrides it.
    virtual void _setNewDefaults();
    // The outcome of a load of the object's own file (other paths leave the mark alone): read,
    // or a failed load, which marks the file unreadable when it (or its backup) is there.
    void _noteRead(const QString& path, bool read);
    void _noteUnread(const QString& path);
    // True when path is the object's file and that file could not be read: the save must then
    // write nothing. The refusal is logged.
    bool _refusesSave(const QString& path) const;

    // The path of a file in a folder: "{0}{1}{2}" of the folder, the platform's separator and the
    // file name.
    static QString _filePath(const QString& folder, const QString& fileName);

    // The backup path of path ("{0}.{1}" with "bak").
    static QString _bakPathOf(const QString& path);

    // A default: sets key to value only when the key is absent. Always the plain table setter,
    // never an auto-saving one (the caller decides when to save). True when it set the key.
    template <class T>
    bool _setIfAbsent(const QString& key, const T& value)
    {
        if (containsKey(key))
            return false;
        AbTextProperty::set(key, value);
        return true;
    }
    template <class T>
    bool _setIfAbsent(const char* key, const T& value)
    {
        return _setIfAbsent(QString::fromLatin1(key), value);
    }

    // Whether a stored version (a decimal text, compared as a 32-bit float) is below an upgrade
    // step's version; a stored version that is not a number raises std::invalid_argument (the
    // load then treats the file as unreadable).
    static bool _isOlder(const QString& storedVersion, const char* stepVersion);

    // Fills the defaults (_setDefaults) with the saves of a file that writes itself on every
    // change held back, so that the file is written once after them and a file that cannot be
    // written is reported once, not once per value. True when a save was held back.
    bool _setDefaultsHeld();
    // Whether saves are held back now; an auto-saving setter then notes the change instead.
    bool _isSaveHeld() const { return i_nSaveHold > 0; }
    void _noteHeldSave() { i_bSaveHeld = true; }

    std::shared_ptr<cmn::SortedProperties> i_propThis;
    QString i_sHeader;
    QString i_sPropVersion;
    QString i_sMyFullPath;

private:
    int i_nSaveHold = 0;
    bool i_bSaveHeld = false;
    bool i_bUnreadable = false;

    bool _isExistPropertyAt(const QString& path, cmn::BOOLEAN& exists);
    bool _isExistBackupAt(const QString& path, cmn::BOOLEAN& exists);
    // Copies an unreadable file aside; the name used, or a null text when there was nothing to
    // keep or the copy failed.
    QString _keepDamaged(const QString& path);
    // Defaults after a failed read: warning about the copy kept aside, the defaults, and the
    // information "IJ1_FLE009_INIT".
    void _fallBackToDefaults(const QString& path, const QString& keptPath);
    bool _isNewerVersion(const QString& stored) const;
    void _logNewerVersion(const QString& path, const QString& stored) const;
    void _reportBadNumber(const QString& key, const char* kind) const;
};

} // namespace rip
