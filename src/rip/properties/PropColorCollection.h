#pragma once

#include "cmn/color/Cmyk.h"
#include "cmn/color/Lab.h"
#include "rip/properties/AbTextProperty.h"

#include <QList>

#include <utility>

namespace rip {

class IfPropertyStore;

// A colour collection: a named list of spot colours with CMYK or Lab values, offered by the
// colour-replacement tab as replacement sources. One file "<collection folder>/<name>.properties"
// that the system only reads:
//
//   CollectionName=Basic          CollectionSubName=Spot colours
//   CmykUnitPercent=true          (true: C, M, Y, K are 0-100 percent; false: levels 0-255)
//   CmykColorCount=1              CmykColor_0000=Red;0;100;100;0      (name;C;M;Y;K)
//   LabColorCount=1               LabColor_0000=Sky;70.5;-10.0;-30.0   (name;L;a;b)
//
// Entries with the wrong number of fields are skipped; a malformed number makes the read throw
// std::invalid_argument. The colours come in entry order; a later entry of a name replaces the
// colour and keeps the first position.
class PropColorCollection final : public AbTextProperty {
public:
    static constexpr const char* HEADER = "Color Collection";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* COLLECTION_NAME = "CollectionName";
    static constexpr const char* COLLECTION_SUB_NAME = "CollectionSubName";
    static constexpr const char* CMYK_UNIT_PERCENT = "CmykUnitPercent";
    static constexpr const char* CMYK_COLOR_COUNT = "CmykColorCount";
    static constexpr const char* CMYK_COLOR = "CmykColor";
    static constexpr const char* LAB_COLOR_COUNT = "LabColorCount";
    static constexpr const char* LAB_COLOR = "LabColor";
    static constexpr const char* FIELD_SEPARATOR = ";";

    template <class C>
    using Colors = QList<std::pair<QString, C>>;

    // Loads the collection's file when it exists, then fills the missing keys in memory.
    PropColorCollection(IfPropertyStore& controler, const QString& name);
    ~PropColorCollection() override;

    QString getCollectionName() const;
    QString getCollectionSubName() const;
    // Percent entries are turned into levels (round(p * 255 / 100), p taken as 0 to 100).
    Colors<cmn::Cmyk> getCmykColors() const;
    Colors<cmn::Lab> getLabColors() const;

    QString getName() const { return i_sLibName; }
    IfPropertyStore* getColorCollectionControler() const { return i_ctlrLib; }

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropColorCollection(const PropColorCollection&) = default;

    IfPropertyStore* i_ctlrLib;
    QString i_sLibName;
};

} // namespace rip
