#pragma once

#include "cmn/util/IgnoreCaseComparator.h"
#include "rip/properties/ModelItem.h"
#include "rip/properties/IfAdjustStore.h"

#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>

namespace cmn {
class STRING;
}

namespace rip {

class AbTextProperty;
class AdjustGroups;
class DeviceProfile;
class XmlEnv;

// The store of one kind of adjustment set for one printer model. It owns the store folder
// (the kind folder of the installation, a separator and the model code with its sub code,
// e.g. Adjust/Cut/010201), keeps a table of the set names found there with the set objects
// loaded so far, checks new names and the count limit, finds a set file again (recovering it
// from its backup) and removes sets with their files.
//
// A set of a single-level kind is "<folder>/<name>.properties"; the grouped kinds put it one
// sub-folder deeper. Its backup is that path followed by ".bak". A name is the file name
// without its last extension, so "my.set.properties" is the set "my.set".
//
// The name table is ordered by names compared ignoring case, and two names that differ only in
// case are one entry. Every single operation on it is synchronised; sequences (a test followed
// by a fetch) are not, and no lock is held across file operations or questions.
//
// Two-phase construction: a kind's constructor only stores the model; its static newInstance()
// then runs init(), which copies the environment document for the model, lets the kind set its
// folder (_initConcrete), makes the folder and lists it.
class AbAdjustControler : public IfAdjustStore {
public:
    using PropertyPtr = std::shared_ptr<AbTextProperty>;
    // Name to the loaded set, or null while the name is listed but not loaded.
    using PropertyTable = std::map<QString, PropertyPtr, cmn::IgnoreCaseComparator>;

    static constexpr const char* PROPERTY_EXTENSION = "properties";
    static constexpr const char* BACKUP_EXTENSION = "bak";
    static constexpr const char* GROUP_DIR_PATTERN = "{0}{1}{2}";
    static constexpr const char* BACKUP_PATTERN = "{0}.{1}";
    static constexpr const char* MODEL_KEY_PATTERN = "{0}{1}";

    // Sets of one kind a model may hold through the editors.
    static constexpr int MAX_PROPERTY_COUNT = 300;

    // Name-check messages.
    static constexpr const char* MSG_NO_NAME = "EJ0_PRP000_NO_NAME";
    static constexpr const char* MSG_TOO_LONG = "EJ0_PRP001_TOO_LONG";
    static constexpr const char* MSG_INVALID_CHAR = "EJ1_PRP002_INVALID_CHAR";
    // A character the name check refuses besides those of a file name: a set name holding it
    // would be written but could not be read back.
    static constexpr char16_t NAME_LIST_SEPARATOR = u';';

    virtual ~AbAdjustControler();

    AbAdjustControler(const AbAdjustControler&) = delete;
    AbAdjustControler& operator=(const AbAdjustControler&) = delete;

    // --- internal steps (virtual, in this order)
    // Registers a loaded set under a name; a listed name that differs only in case is replaced,
    // so the table takes the new spelling.
    virtual void _addProperty(const QString& name, PropertyPtr property);
    // Makes sure the store folder exists (retrying test, then creation with its parents).
    virtual bool _checkDirectory();
    // The kind sets i_sDirProp from its folder query on i_envApp (and prepares its own tables).
    virtual void _initConcrete() = 0;
    // Fills the table from the folder: every "*.properties" and every lone "*.properties.bak"
    // as a name without object. False (table unchanged) when a listing fails.
    virtual bool _listupProperties();

    // --- public operations (virtual, in this order)
    // True while another set may be added: fewer than 300 sets are listed.
    virtual bool checkPropertyCount() const;
    // True when name may be used; otherwise false with the message text in message ("EJ0_PRP000_NO_NAME",
    // "EJ1_PRP002_INVALID_CHAR" with the characters found, or "EJ0_PRP001_TOO_LONG"). Existing
    // names are not looked at.
    virtual bool checkPropertyName(const QString& name, cmn::STRING& message) const;
    // Forgets the loaded object of a listed name (the name stays listed; a grouped kind forgets
    // it in every group); does nothing for a null or unlisted name.
    virtual void disposeProperty(const QString& name);
    // The kind's default set name ("" where the kind has none).
    virtual QString getDefaultPropertyName() const = 0;
    // The store's copy of the environment document, switched to the store's model.
    std::shared_ptr<XmlEnv> getEnv() const override;
    // The store folder, without a trailing separator.
    QString getPropertyDir() const override;
    // The listed names in table order (a snapshot).
    virtual QStringList getPropertyIterator() const;
    // The name of a set: the last component of its file path without the last extension.
    virtual QString getPropertyName(const AbTextProperty& property) const;
    // "{0}{1}{2}.{3}" of the folder, the separator, the name and "properties"; touches nothing.
    QString getPropertyPath(const QString& name) const override;
    // Whether the set's file exists; a missing file whose backup exists is copied back from it,
    // and then the answer is whether that copy worked.
    virtual bool isExistProperty(const QString& name) const;
    // Lists the folder again (after a restore has put files back).
    virtual bool listupProperties();
    // Takes the set out of the table and deletes its file and then its backup, whether it was
    // loaded or not. False when a file could not be deleted (the entry is gone all the same; a
    // backup whose file could not be deleted is kept) or the name is not a plain file name.
    virtual bool removeProperty(const QString& name);

    const ModelItem& getModelItem() const { return i_itmModel; }
    // "{0}{1}" of a model's code and sub code: the key of its stores and the name of its folders.
    static QString getModelKey(const ModelItem& model);

    // The names of a table in its order.
    template <class Table>
    static QStringList _namesOf(const Table& table)
    {
        QStringList names;
        for (const auto& entry : table)
            names << entry.first;
        return names;
    }

    // Whether a folder exists or could be made with its parents (retrying test and creation).
    static bool _makeSureDirectory(const QString& folder);

    // A kind's new store: construct, then init(). A failure escapes to the caller (the
    // registries turn it into "no store").
    template <class C>
    static std::shared_ptr<C> _newInstance(const ModelItem& model, std::optional<int> printerNo)
    {
        std::shared_ptr<C> store(new C(model));
        store->i_nmPrn = printerNo;
        store->init();
        return store;
    }

    // The colour (separation) device profile of a name, or of a code: the one the profile
    // controller of the printer that made the store knows, else the first of the controllers
    // made so far; null when none knows it. The sets of an older version are bound by these.
    std::shared_ptr<DeviceProfile> getColorProfileInfo(const QString& name) const override;
    std::shared_ptr<DeviceProfile> getColorProfileInfo(qint32 code) const override;
    std::shared_ptr<DeviceProfile> getSeparationProfileInfo(const QString& name) const override;

protected:
    explicit AbAdjustControler(const ModelItem& model);

    // Construction steps 3 to 6: the environment copy, _initConcrete, _checkDirectory (its
    // result is not used: a missing folder lists as empty), _listupProperties.
    void init();

    // Whether a name can name a set file in its folder: a plain file name, or the empty name
    // (the empty set of a kind whose default name is ""). The stores make no set object for
    // any other name, so a name from a document never reaches a file outside the folder.
    static bool _isUsableName(const QString& name);

    // The loaded object of a name, or null (also for an unlisted name).
    PropertyPtr _getLoadedProperty(const QString& name) const;
    // Whether the name is listed.
    bool _isListedProperty(const QString& name) const;
    // The number of listed sets checkPropertyCount counts (the grouped kinds count all groups).
    virtual int _countProperties() const;
    // The group table of a grouped kind; null for a single-level kind. For a grouped kind the
    // operations by name only (getPropertyPath, isExistProperty, removeProperty, _addProperty)
    // have no meaning: calling them is a bug that ends the program.
    virtual AdjustGroups* _getGroups() const { return nullptr; }

    // "{0}{1}{2}{3}{4}.{5}" of the folder, the separator, the group folder, the separator, the
    // name and "properties".
    QString _getGroupPropertyPath(const QString& group, const QString& name) const;
    // "{0}{1}{2}" of the folder, the separator and the group folder.
    QString _getGroupDir(const QString& group) const;

    // The listing of one folder into a fresh table (the steps of _listupProperties); none when
    // a listing fails.
    static std::optional<PropertyTable> _readFolder(const QString& folder);
    // The names of a folder's set files ("*.properties") or backups ("*.properties.bak");
    // none when the listing fails.
    static std::optional<QStringList> _listSetFiles(const QString& folder);
    static std::optional<QStringList> _listSetBackups(const QString& folder);
    // The table of those names: every set file, then every backup whose set is not yet listed.
    static PropertyTable _mergeNames(const QStringList& files, const QStringList& backups);
    // The existence test with recovery of isExistProperty, for any set path.
    static bool _isExistPath(const QString& path);
    // Deletes a set's file and then its backup; exists tells whether the file was there. False
    // when a deletion failed.
    static bool _removeSetFiles(const QString& path, bool& exists);
    // --- the grouped kinds
    // Fills a group table from the sub-folders of the store folder: each sub-folder that accept
    // lets through and whose set files can be listed becomes a group with its names. False when
    // the sub-folders cannot be listed or a group's backups cannot (the groups entered so far
    // stay).
    bool _listupGroups(AdjustGroups& groups, const std::function<bool(const QString& folder)>& accept) const;
    // The listing of the kinds that once kept their sets in the store folder itself: list the
    // folder, hand every set found there to moveLegacy (which moves it into its group), list
    // the groups; the store's own table is empty afterwards. False when a listing failed.
    bool _listupLegacyAndGroups(const std::function<void(const QString& name)>& moveLegacy,
                                const std::function<bool()>& listupGroups);
    // Takes a set out of its group and deletes its file and backup (by path, loaded or not);
    // when the group has become empty and the file existed, the group folder is removed later.
    bool _removeGroupedProperty(AdjustGroups& groups, const QString& group, const QString& name) const;

    // True for a single-level kind; for a grouped kind the call is handed to the program-wide
    // handler as a bug (which ends the program) and the answer is false.
    bool _isSingleLevel(const char* operation, const std::source_location& point = std::source_location::current()) const;

    mutable QRecursiveMutex i_lock;
    std::shared_ptr<XmlEnv> i_envApp;
    PropertyTable i_propAdj_m;
    ModelItem i_itmModel;
    QString i_sDirProp;
    // The printer whose request made the store (none when it was made by model).
    std::optional<int> i_nmPrn;
};

} // namespace rip
