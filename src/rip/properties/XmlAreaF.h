#pragma once

#include "rip/properties/AbXmlArea.h"

namespace rip {

// The print area document of a flatbed printer. It stores only the name of the print-area
// preset in use ("printAreaName"); area, origin and placement policies are read from that
// preset of the printer's print-area store at every call, so a change of the preset shows at
// once in every document that names it. The geometry setters ignore their argument. Without a
// name, or for a name the store does not have, the geometry getters answer null and the engine
// callbacks 0.
//
// A saved file also holds the geometry of the time of saving; reading it sets only the name.
// Two documents are equal when their preset names are equal ignoring case.
class XmlAreaF final : public AbXmlArea {
public:
    static constexpr const char* MY_VERSION = "2.00";

    // Only the class version; every property absent, no printer bound.
    XmlAreaF();
    XmlAreaF(const XmlAreaF& other) = default;

    QString getPrintAreaName() const;
    void setPrintAreaName(const QString& name);
    // Whether the named preset still exists in the printer's store (false without a name, a
    // store, or for a name that cannot be a file name).
    bool isExistPrintAreaFile() const;

    PtRef getOrgPosition() const override;
    OptInt getPlacePolicyFeed() const override;
    OptInt getPlacePolicyScan() const override;
    RectRef getPrintArea() const override;
    void setOrgPosition(const PtRef& v) override;
    void setPlacePolicyFeed(const OptInt& v) override;
    void setPlacePolicyScan(const OptInt& v) override;
    void setPrintArea(const RectRef& v) override;

    bool equals(const AbXmlProperty* other) const override;

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlAreaF>& xmlTable();

protected:
    void _setDefaults() override;

private:
    // The named preset; null without a name, a store or such a preset.
    std::optional<IfXmlAreaStore::Area> _getArea() const;

    QString i_sAreaName;
};

} // namespace rip
