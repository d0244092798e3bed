#pragma once

#include "rip/properties/ModelItem.h"
#include "rip/properties/AbTextProperty.h"

#include <memory>

namespace rip {

class IfAdjustStore;
class AbPropModel;

// A named print-area preset of a flatbed model: area offset and size, origin and placement
// policies, kept in the print-area store as "<name>.properties" in the store's folder.
// A stored preset is loaded as it is; a new one gets its model's defaults in memory (the store
// saves it).
class AbPropArea : public AbTextProperty {
public:
    static constexpr const char* HEADER = "Print area setting";
    static constexpr const char* CLASS_PREFIX = "PropArea";
    static constexpr const char* FILE_PATTERN = "{0}{1}{2}.{3}";

    static constexpr const char* AREA_X = "AreaX";
    static constexpr const char* AREA_Y = "AreaY";
    static constexpr const char* AREA_SCAN = "AreaScan";
    static constexpr const char* AREA_FEED = "AreaFeed";
    static constexpr const char* ORG_X = "OrgX";
    static constexpr const char* ORG_Y = "OrgY";
    static constexpr const char* PLCY_SCAN = "PlcyScan";
    static constexpr const char* PLCY_FEED = "PlcyFeed";
    static constexpr const char* FIX_ORG_SCAN = "FixOrgScan";
    static constexpr const char* FIX_ORG_FEED = "FixOrgFeed";
    static constexpr const char* REMOVABLE = "Removable";

    // Fixed-origin modes ("FixOrgScan", "FixOrgFeed").
    static constexpr qint32 IDX_FIX_NONE = 0;
    static constexpr qint32 IDX_FIX_CORNER = 1;
    static constexpr qint32 IDX_FIX_CENTER = 2;
    static constexpr qint32 IDX_FIX_TERMINAL = 3;

    // The preset of a model by its class name, "PropArea" + code + sub code. Raises
    // ClassNotFoundException for a model without a class, and the abnormal return when the
    // model controller has no capability set for the model. The store outlives the preset.
    static std::shared_ptr<AbPropArea> newInstance(IfAdjustStore& store, const QString& name, bool removable,
                                                   const ModelItem& item);
    static QString getClassName(const ModelItem& item);

    ~AbPropArea() override;

    IfAdjustStore* getAdjustControler() const { return i_ctlrAdj; }
    const ModelItem& getModelItem() const { return i_itmModel; }
    AbPropModel* getPropModel() const { return i_propModel.get(); }

protected:
    AbPropArea(IfAdjustStore& store, const QString& name, const ModelItem& item, const QString& version);
    AbPropArea(const AbPropArea& other) = default;

    using AbTextProperty::_setDefaults;
    // Sets "Removable", overwriting.
    virtual void _setDefaults(bool removable);

    // The construction sequence: a file (or its restored backup) is loaded and not filled;
    // without one both default steps fill the table in memory; a failed check leaves it empty.
    void _initArea(bool removable);
    // Both default steps, with the construction's removable flag.
    void _setNewDefaults() override;

    // The model's print-area size.
    double _getModelAreaScan() const;
    double _getModelAreaFeed() const;

    IfAdjustStore* i_ctlrAdj;
    ModelItem i_itmModel;
    std::shared_ptr<AbPropModel> i_propModel;
    bool i_bNewRemovable = true;
};

} // namespace rip
