#pragma once

#include <QString>

namespace rip {

// The store of one kind of adjustment set for one printer model: the store folder and the
// paths and existence of its set files. A set is the file "<name>.properties" in the store
// folder (the grouped kinds one sub-folder deeper); its backup is that path with ".bak".
class AbAdjustControler {
public:
    static constexpr const char* PROPERTY_EXTENSION = "properties";
    static constexpr const char* BACKUP_EXTENSION = "bak";

    virtual ~AbAdjustControler() = default;

    // The store folder, without a trailing separator.
    QString getPropertyDir() const { return i_sDirProp; }
    // "{0}{1}{2}.{3}" of the store folder, the separator, the name and "properties".
    QString getPropertyPath(const QString& name) const;
    // Whether the set's file exists; a missing file whose backup exists is recovered from it
    // (then the answer is whether that copy worked). False when a file test fails.
    bool isExistProperty(const QString& name) const;

protected:
    explicit AbAdjustControler(const QString& storeFolder) : i_sDirProp(storeFolder) {}

    // "{0}{1}{2}{3}{4}.{5}" of the store folder, the separator, the group folder, the
    // separator, the name and "properties".
    QString _getGroupPropertyPath(const QString& group, const QString& name) const;
    // The existence test with recovery of isExistProperty, for any set path.
    static bool _isExistPath(const QString& path);

    QString i_sDirProp;
};

} // namespace rip
