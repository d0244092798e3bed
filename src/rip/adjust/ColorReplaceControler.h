#pragma once

#include "rip/adjust/AbAdjustControler.h"
#include "rip/adjust/AdjustGroups.h"

namespace rip {

class DeviceProfile;
class PropColorReplace;
class SpecialInksetItem;

// The store of the colour-replacement sets of one printer model ("Adjust/Replace/<model>"),
// one sub-folder per device profile and special inkset, "{0}_{1,number,####0000}" of the
// profile name and the inkset code (0 without an inkset). Sub-folders whose profile (the part
// before the last "_") is no longer installed are not listed. Sets in the store folder itself
// are moved into their group when the store lists its folder (see AbColorAdjustControler). The
// single-name operations of the base are bugs; disposeProperty by name works on every group.
class ColorReplaceControler final : public AbAdjustControler {
public:
    static constexpr const char* GROUP_PATTERN = "{0}_{1,number,####0000}";
    static constexpr char16_t GROUP_SEPARATOR = u'_';

    using SetPtr = std::shared_ptr<PropColorReplace>;

    static std::shared_ptr<ColorReplaceControler> newInstance(const ModelItem& model,
                                                             std::optional<int> printerNo = std::nullopt);

    // --- the base operations
    QString getDefaultPropertyName() const override { return QString(""); }

    // --- by profile and inkset (in this order)
    void _addProperty(const QString& profileName, const SpecialInksetItem* inkset, const QString& name, SetPtr set);
    QString _getPropertyPath(const QString& profileName, const SpecialInksetItem* inkset, const QString& name) const;
    // Fills the group table from the sub-folders of installed device profiles.
    bool _listupSubDirs();
    void disposeProperty(const PropColorReplace* set);
    // None when the group is unknown; the loaded set; otherwise the set loaded now (whatever
    // the outcome of the load) and registered.
    SetPtr getProperty(const QString& profileName, const SpecialInksetItem* inkset, const QString& name);
    QStringList getPropertyIterator(const QString& profileName, const SpecialInksetItem* inkset) const;
    QString getPropertyPath(const QString& profileName, qint32 inksetCode, const QString& name) const;
    QString getPropertyPath(const QString& profileName, const SpecialInksetItem* inkset, const QString& name) const;
    bool isExistProperty(const QString& profileName, const SpecialInksetItem* inkset, const QString& name) const;
    // A new set (defaults, not saved), registered under the profile's and inkset's group.
    SetPtr newProperty(const QString& name, const std::shared_ptr<DeviceProfile>& profile,
                       const SpecialInksetItem* inkset);
    bool removeProperty(const QString& profileName, const SpecialInksetItem* inkset, const QString& name);

    using AbAdjustControler::disposeProperty;
    using AbAdjustControler::getPropertyIterator;

    // The group folder of a profile and an inkset code.
    static QString getGroup(const QString& profileName, qint32 inksetCode);

protected:
    void _initConcrete() override;
    bool _listupProperties() override;
    AdjustGroups* _getGroups() const override { return &i_oProp_mm; }

private:
    explicit ColorReplaceControler(const ModelItem& model) : AbAdjustControler(model) {}
    friend class AbAdjustControler;

    mutable AdjustGroups i_oProp_mm;
};

} // namespace rip
