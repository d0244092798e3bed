#pragma once

#include "rip/properties/AbXmlArea.h"

namespace rip {

// The print area document of a roll-fed printer. The print area is computed from the printer's
// setup (media width, margins) and, when the printer reports its media itself
// ("AutoMediaWidth"), from its last status; each computation updates the stored rectangle in
// place. A second area, without margins, serves duplex printing. Origin and placement policies
// are stored; "scanCentering" is derived from the origin's x and the scan policy.
//
// copy() leaves the target its own duplex area; a clone shares the duplex area of the document
// it was cloned from. Two documents are equal when origin and both policies are equal (the
// areas, being computed, are not compared).
class XmlAreaV final : public AbXmlArea {
public:
    static constexpr const char* MY_VERSION = "2.01";

    static constexpr const char* LOG_NO_SETUP = "Print area of printer {0}: no printer setup; the stored area is answered.";
    static constexpr const char* LOG_NO_STATUS =
        "Print area of printer {0}: no printer status; the reported media counts as 0 by 0 mm.";

    // Only the class version; every property absent, no printer bound.
    XmlAreaV();
    XmlAreaV(const XmlAreaV& other) = default;

    RectRef getDuplexPrintArea() const;
    void setDuplexPrintArea(const RectRef& v);

    // True when the scan policy is 1 (centred) and the origin's x is exactly -1.0.
    bool isScanCentering() const;
    // On: origin x -1 and scan policy 1; off: origin x 0 and scan policy 0. Writes into the
    // existing origin object (a new one at (0, 0) when there is none).
    void setScanCentering(bool on);

    // x the right margin, y 0; width the reported (automatic) or the operator's media width
    // less both margins, never below 0; height the reported media length, or -1 (open roll)
    // for the operator's width.
    RectRef queryPrintArea() override;
    // The same without margins: x 0, y 0, width the reported duplex width or the operator's
    // media width, height as above.
    RectRef queryDuplexPrintArea();
    qint32 queryDuplexAreaFeed(qint32 dpi);
    qint32 queryDuplexAreaScan(qint32 dpi);
    qint32 queryDuplexAreaX(qint32 dpi);
    qint32 queryDuplexAreaY(qint32 dpi);

    bool equals(const AbXmlProperty* other) const override;

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlAreaV>& xmlTable();

protected:
    void _setDefaults() override;

private:
    // The media values the computation starts from.
    struct Media {
        bool automatic = false;
        double scan = 0.0;         // reported width, or the operator's width
        double duplexScan = 0.0;   // reported duplex width, or the operator's width
        double feed = double(AREA_LEN_ROLL);
        double marginRight = 0.0;
        double marginLeft = 0.0;
    };
    // False without a printer setup.
    bool _readMedia(Media& media) const;
    void _log(const char* pattern) const;

    RectRef i_rctDuplexPrintAreaMm;
};

} // namespace rip
