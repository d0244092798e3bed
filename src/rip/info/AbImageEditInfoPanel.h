#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropAreaPanel.h"
#include "rip/info/IfPropEditPanel.h"
#include "rip/info/IfPropPrintPanel.h"

#include <QMap>

namespace rip {

class LiteralLocalizer;

// The image-edit (layout) settings of a job or a print condition, read-only: scaling, rotation,
// mirror, reverse, centring, cut line, copies, trimming, register marks, paneling and seals,
// tiling, automatic compositions and the job-information label. Every component is made and
// filled here; which rows are placed is each variant's layout.
class AbImageEditInfoPanel : public AbPropertyInfoPanel, public IfPropEditPanel, public IfPropPrintPanel, public IfPropAreaPanel
{
public:
    static constexpr const char* KEY_ON = "v002";
    static constexpr const char* KEY_OFF = "v003";
    static constexpr const char* IMG_REG_MARK = "lb____shp";
    static constexpr const char* TXT_REG_MARK = "xf____shp";

    void forceDisp() override;
    void forceSetProperty(std::shared_ptr<AbXmlArea> area) override;
    void forceSetProperty(std::shared_ptr<XmlEdit> edit) override;
    void forceSetProperty(std::shared_ptr<XmlPrint> print) override;

    // The labels of the placed rows, top to bottom.
    QStringList getRowLabels() const { return i_sRow_l; }
    // The register-mark picture shown; empty before the first.
    QString getPictureName() const { return i_sPicture; }

protected:
    AbImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    void _createComponents() override;
    void _dispProperty() override;

    // Row groups, placed at i_idxRow.
    void _layoutBasic();
    void _layoutLabelRows();
    void _layoutReverse();
    void _layoutCutLine();
    void _layoutCopiesAndTrimming();
    void _layoutRegisterMarks();
    void _layoutPaneling();
    void _layoutTiling();
    void _layoutCompositions();
    // Shows either the paneling detail rows or the seal rows.
    void _setSealRowsShown(bool seals);
    bool _hasFlag(const char* flag) const;
    bool _isRoll() const;

    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<AbXmlArea> i_prmArea;
    LiteralLocalizer& i_lclzrLit;
    int i_idxRow = 0;

private:
    void _layoutRow(const char* label);
    QGridLayout& _grid();

    QStringList i_sRow_l;
    QString i_sPicture;
};

// The rows common to every variant: the basic image settings (and centring on roll models)
// followed by the label rows.
class AbAppliableImageEditInfoPanel : public AbImageEditInfoPanel
{
protected:
    using AbImageEditInfoPanel::AbImageEditInfoPanel;
    void _layoutComponents() override;
};

// The separation variants add the reverse row.
class ApAppliableImageEditInfoPanel : public AbAppliableImageEditInfoPanel
{
public:
    ApAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

protected:
    ApAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model, bool build);
    void _layoutComponents() override;
};

class RpAppliableImageEditInfoPanel : public ApAppliableImageEditInfoPanel
{
public:
    RpAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

protected:
    RpAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model, bool build);
};

// The colour variant adds the print-cut-line row on models with borders.
class ClAppliableImageEditInfoPanel : public AbAppliableImageEditInfoPanel
{
public:
    ClAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

protected:
    ClAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model, bool build);
    void _layoutComponents() override;
};

// The image-edit tab of a separation job: the appliable rows, copies and trimming.
class ApAllImageEditInfoPanel final : public ApAppliableImageEditInfoPanel
{
public:
    ApAllImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

protected:
    void _layoutComponents() override;
};

class RpAllImageEditInfoPanel final : public RpAppliableImageEditInfoPanel
{
public:
    RpAllImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

protected:
    void _layoutComponents() override;
};

// The image-edit tab of a colour job: every row the model offers, the label rows last, and
// either the paneling or the seal rows by panel type.
class ClAllImageEditInfoPanel final : public ClAppliableImageEditInfoPanel
{
public:
    ClAllImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    void forceDisp() override;

protected:
    void _layoutComponents() override;
};

} // namespace rip
