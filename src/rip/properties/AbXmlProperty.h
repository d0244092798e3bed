#pragma once

#include "cmn/lang/Copiable.h"
#include "rip/properties/XmlObject.h"
#include "rip/properties/XmlTable.h"

#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <memory>

namespace rip {

// Base of the XML documents (job, layout and condition documents, the environment document):
// versions, defaults, upgrade hook, copy, clone, equality and the save algorithm with its ".bak"
// copy, retries, operator prompt and read-back check. Load with recovery lives in AccessXml.
//
// A document class (see XmlTable.h for a complete example):
//  1. a public constructor without arguments that sets only i_sPropVersion (every property
//     absent); the decoder and the encoder's "freshly constructed" comparison use it;
//  2. static getFileName();
//  3. xmlClass() returning its one XmlTable (stored name, member, default of every property;
//     addBaseProperties(t) adds "_VERSION"); register the table once with XmlClassRegistry::add;
//  4. _setDefaults(): _fillTableDefaults() (stamps the class version, fills absent properties
//     from the table), plus anything the table cannot express;
//  5. optionally _versionChange(old, new) with one step per format change, each guarded by
//     _isOlder(old, "1.02"), ending with AbXmlProperty::_versionChange;
//  6. accessors that hold getLock() for one value.
// copy, clone and equals come from the table; override them only for members outside it.
//
// Saving with the full sequence:
//     if (!doc->saveProperty(path)) ... (the operator has been told)
class AbXmlProperty : public XmlObject, public cmn::Copiable {
public:
    static constexpr const char* BACK_EXTENSION = "bak";
    static constexpr const char* FILE_EXTENSION = "xml";
    static constexpr int MAX_SAVE_RETRY = 10;
    static constexpr int OFF = 0;
    static constexpr int ON = 1;

    // Message keys and log texts of the save and load sequences.
    static constexpr const char* MSG_SAVE = "EJ1_FLE001_SAVE";
    static constexpr const char* MSG_READ = "EJ1_FLE000_READ";
    static constexpr const char* MSG_RECOVER = "IJ1_FLE008_RECOVER";
    static constexpr const char* MSG_RETRY = "CJ0_MSC001_RETRY";
    // {0} the file, {1} what _keepLimits changed.
    static constexpr const char* MSG_OUT_OF_LIMITS = "EJ2_FLE010_OUT_OF_LIMITS";
    static constexpr const char* LOG_SAVE_RETRY = "XML save retry ({0}) [{1}].";
    static constexpr const char* LOG_LOAD_RETRY = "XML load retry ({0}) [{1}].";
    static constexpr const char* LOG_STALE_BACKUP =
        "XML backup not refreshed; it holds the previous document [{0}].";
    static constexpr const char* LOG_NEWER_VERSION =
        "XML document of a newer version ({0}) read as version {1}, not saved [{2}].";

    ~AbXmlProperty() override = default;

    // --- persistence
    // Copies an existing file at path to its ".bak" file; true when there was none, the ".bak"
    // file holds its bytes already or the copy worked (a failed copy fails: the save never
    // touches a file whose backup failed).
    virtual bool _backupProperty(const QString& path);
    // The save: folder, backup, encode and write to a new file renamed over the file (retries
    // and prompt under the XML lock), read-back check with restore, backup refresh. Its answer
    // is what is on disk: true once the new document is in place and reads back equal (a
    // backup that cannot be refreshed then is logged, not failed), false with the previous file
    // back in place (or none).
    virtual bool _saveProperty(const QString& path);
    bool backupProperty(const QString& path) { return _backupProperty(path); }
    bool backupProperty() { return _backupProperty(_getXmlPath()); }
    bool saveProperty(const QString& path) { return _saveProperty(path); }
    bool saveProperty() { return _saveProperty(_getXmlPath()); }
    // Removes the ".bak" file of the own path when there is one.
    bool removeBackup();
    // Removes the own file.
    bool removeProperty();

    // --- versions and defaults
    void setDefaults() { _setDefaults(); }
    // Records oldVersion as the previous version, then runs _versionChange.
    void versionChange(const QString& oldVersion, const QString& newVersion);

    // --- object contract (driven by the class's table)
    // Writes version, path and every stored property into target (the argument receives).
    // "BUG(Null copy)" / "BUG(Different copy)" as cmn::InternalError; onto itself does nothing.
    void copy(cmn::Copiable* target) const override;
    // A field-by-field copy of the same class with its own mutable members; "BUG(Clone)" when
    // the object cannot be cloned.
    virtual std::shared_ptr<AbXmlProperty> clone() const;
    // Same object: true; null or another class: false; else every stored property but the
    // stored version ("_VERSION") compared null-safely (floats by their bits). A difference is
    // logged at FINE level.
    virtual bool equals(const AbXmlProperty* other) const;

    // --- checks of a loaded document (AccessXml::loadProperty)
    // True for documents whose numbers are all finite: a file that holds NaN or an infinity
    // in one of them fails to load, as a damaged file does, and so does the read-back of a
    // save (the save fails, the previous file is put back). The job documents say so.
    virtual bool isFiniteOnly() const { return false; }
    // Brings values a file may hold beyond the limits every reader of the document relies on
    // back within them; one line per value changed ("tileScanDivision 10000 -> 30"). The
    // loader then saves the document again and tells the operator.
    virtual QStringList _keepLimits() { return {}; }

    // --- fields
    QString getBakPath() const { return _getBakPath(); }
    QString getPreVersion() const;
    QString getPropVersion() const;
    QString getXmlPath() const;
    QString get_VERSION() const;
    void set_VERSION(const QString& v);
    // Sets the own path (documents that know their location set it themselves).
    void setXmlPath(const QString& path);

    // The document's own lock: accessors hold it for one value.
    QRecursiveMutex& getLock() const { return i_lock; }
    QRecursiveMutex* propertyLock() const override { return &i_lock; }

    // "{0}.{1}" of path and "bak".
    static QString backupPathOf(const QString& path);

    // Version comparison of the upgrade steps: oldVersion parsed as a 32-bit float is less than
    // stepVersion as a 32-bit float (1.02 is 1.0199999809265137). A stored version that is not a
    // number throws cmn::AbnormalReturnException, which stops the upgrade.
    static bool _isOlder(const QString& oldVersion, const char* stepVersion);
    // The stored version parsed as a 32-bit float; nullopt for an absent or non-numeric text.
    static std::optional<float> versionNumber(const QString& version);

protected:
    AbXmlProperty() = default;
    // Copies the fields; the copy has its own lock.
    AbXmlProperty(const AbXmlProperty& other);
    AbXmlProperty& operator=(const AbXmlProperty&) = delete;

    // Sets the stored version to the class version and gives absent properties their defaults.
    virtual void _setDefaults() = 0;
    // Base upgrade: _setDefaults().
    virtual void _versionChange(const QString& oldVersion, const QString& newVersion);

    // Stamps the class version and fills the table's defaults (the usual body of _setDefaults).
    void _fillTableDefaults();

    // Adds the base class's stored properties ("_VERSION") to a document table.
    template <class T>
    static void addBaseProperties(XmlTable<T>& t)
    {
        t.field(QStringLiteral("_VERSION"), &AbXmlProperty::i_sFileVersion);
    }

    QString _getBakPath() const { return backupPathOf(_getXmlPath()); }
    QString _getXmlPath() const;

    QString i_sFileVersion;   // stored "_VERSION"
    QString i_sPropVersion;   // class version (MY_VERSION)
    QString i_sPreVersion;    // stored version before the last upgrade
    QString i_sMyFullPath;    // own file path, when the document knows it

private:
    mutable QRecursiveMutex i_lock;

    friend class AccessXml;
};

} // namespace rip
