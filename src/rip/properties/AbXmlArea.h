#pragma once

#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "rip/properties/XmlRecords.h"

#include <memory>
#include <optional>

namespace rip {

class AbPropModel;

// The print area document "AreaParam.xml" of a layout folder or a print condition: where on the
// media a layout may be printed (the print area, x and y, width across the media, height along
// it), the origin of the placement and how the image is placed across (scan) and along (feed)
// the media. Two kinds, chosen by the printer's model: XmlAreaF (flatbed: the area is a named
// preset of the printer) and XmlAreaV (roll media: the area follows the printer's setup and
// status). Bound to a printer.
//
// A print area height of -1 (AREA_LEN_ROLL) is the open length of roll media; an origin
// coordinate of -1 (OFFSET_CENTER) centres the placement in that direction. Records are held by
// reference: a getter hands out the document's own object, copy() shares them with the target.
//
// The engine callbacks (query...) hold the document's lock and answer lengths as whole dots at
// the resolution the engine passes; a value the document does not have answers 0.
class AbXmlArea : public AbPrnDependXmlProperty {
public:
    using RectRef = std::shared_ptr<cmn::RectDouble>;
    using PtRef = std::shared_ptr<cmn::PtDouble>;
    using OptInt = std::optional<qint32>;

    static constexpr const char* CLASS_PREFIX = "XmlArea";
    static constexpr const char* MY_FILE_NAME = "AreaParam.{0}";
    static constexpr qint32 AREA_LEN_ROLL = -1;
    static constexpr qint32 OFFSET_CENTER = -1;
    static constexpr qint32 IDX_PLCY_CORNER = 0;
    static constexpr qint32 IDX_PLCY_CENTER = 1;
    static constexpr qint32 IDX_PLCY_TERMINAL = 2;

    // "XmlAreaF" for a flatbed model, "XmlAreaV" for a roll-fed one. The model is the printer's
    // model set (AbPropModel), asked only whether it is flatbed.
    template <class Model>
    static QString getClassName(const Model& model)
    {
        return getClassName(bool(model.isFlat()));
    }
    static QString getClassName(bool flat);
    // "AreaParam.xml".
    static QString getFileName();
    // A job document: a file with NaN or an infinity in it is refused like a damaged one.
    bool isFiniteOnly() const override { return true; }

    virtual PtRef getOrgPosition() const;
    virtual OptInt getPlacePolicyFeed() const;
    virtual OptInt getPlacePolicyScan() const;
    virtual RectRef getPrintArea() const;
    virtual void setOrgPosition(const PtRef& v);
    virtual void setPlacePolicyFeed(const OptInt& v);
    virtual void setPlacePolicyScan(const OptInt& v);
    virtual void setPrintArea(const RectRef& v);

    // --- engine callbacks
    // -1 when the print area's height is -1.0 (open roll), else its dots.
    virtual qint32 queryAreaFeed(qint32 dpi);
    virtual qint32 queryAreaScan(qint32 dpi);
    virtual qint32 queryAreaX(qint32 dpi);
    virtual qint32 queryAreaY(qint32 dpi);
    // -1 when the origin coordinate is -1.0 (centred), else its dots.
    virtual qint32 queryOrgX(qint32 dpi);
    virtual qint32 queryOrgY(qint32 dpi);
    virtual qint32 queryPlacePolicyFeed();
    virtual qint32 queryPlacePolicyScan();
    // The print area the engines and the RIP commands use (the stored one here).
    virtual RectRef queryPrintArea();

protected:
    AbXmlArea() = default;
    AbXmlArea(const AbXmlArea& other) = default;

    // Adds the stored properties of the base ("printArea", "orgPosition", "placePolicyScan",
    // "placePolicyFeed") with their defaults.
    template <class T>
    static void addAreaProperties(XmlTable<T>& t)
    {
        t.fieldWithDefault(QStringLiteral("printArea"), &AbXmlArea::i_rctPrintAreaMm,
                           std::function<RectRef()>([] { return openRoll(); }));
        t.fieldWithDefault(QStringLiteral("orgPosition"), &AbXmlArea::i_ptOrgMm,
                           std::function<PtRef()>([] { return std::make_shared<cmn::PtDouble>(0.0, 0.0); }));
        t.field(QStringLiteral("placePolicyScan"), &AbXmlArea::i_idxPlacePolicyScan, IDX_PLCY_CORNER);
        t.field(QStringLiteral("placePolicyFeed"), &AbXmlArea::i_idxPlacePolicyFeed, IDX_PLCY_CORNER);
    }

    // A new area (0, 0, 0, -1): no width yet, open roll length.
    static RectRef openRoll();
    // Whole dots of a length; -1 stays -1 where marked.
    static qint32 _dots(double mm, qint32 dpi);
    static qint32 _dotsOrMarker(double mm, qint32 marker, qint32 dpi);

    RectRef i_rctPrintAreaMm;
    PtRef i_ptOrgMm;
    OptInt i_idxPlacePolicyScan;
    OptInt i_idxPlacePolicyFeed;
};

} // namespace rip
