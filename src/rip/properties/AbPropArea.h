#pragma once

#include "rip/model/ModelItem.h"
#include "rip/properties/AbTextProperty.h"

namespace rip {

class AbAdjustControler;

// A named print-area preset of a flatbed model: area offset and size, origin and placement
// policies, kept in the print-area store as "<name>.properties" in the store's folder. The
// model's preset class fills its defaults.
class AbPropArea : public AbTextProperty {
public:
    static constexpr const char* HEADER = "Print area setting";
    static constexpr const char* FILE_PATTERN = "{0}{1}{2}.{3}";

    static constexpr const char* AREA_X = "AreaX";
    static constexpr const char* AREA_Y = "AreaY";
    static constexpr const char* AREA_SCAN = "AreaScan";
    static constexpr const char* AREA_FEED = "AreaFeed";
    static constexpr const char* ORG_X = "OrgX";
    static constexpr const char* ORG_Y = "OrgY";
    static constexpr const char* PLCY_SCAN = "PlcyScan";
    static constexpr const char* PLCY_FEED = "PlcyFeed";

    ~AbPropArea() override;

    AbAdjustControler* getAdjustControler() const { return i_ctlrAdj; }
    const ModelItem& getModelItem() const { return i_itmModel; }

protected:
    // The store outlives the preset.
    AbPropArea(AbAdjustControler& store, const QString& name, const ModelItem& item, const QString& version);
    AbPropArea(const AbPropArea& other) = default;

    AbAdjustControler* i_ctlrAdj;
    ModelItem i_itmModel;
};

} // namespace rip
