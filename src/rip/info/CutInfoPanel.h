#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropEditPanel.h"
#include "rip/info/IfPropPrintPanel.h"

#include <QMap>

namespace rip {

class LiteralLocalizer;

// The cut settings of a job or a print condition, read-only: the cut file, drying and heating
// after print, register-mark detection and the cut options. Shown when both the edit and the
// print parameters are set; otherwise every text field is empty.
class CutInfoPanel final : public AbPropertyInfoPanel, public IfPropPrintPanel, public IfPropEditPanel
{
public:
    static constexpr const char* KEY_ON = "v002";
    static constexpr const char* KEY_OFF = "v003";
    static constexpr const char* KEY_NOT_SET = "v007";
    static constexpr const char* KEY_REF_MARK = "p720";
    static constexpr const char* KEY_REF_ORIGIN = "p717";
    static constexpr const char* KEY_APPROX_0 = "p726";
    static constexpr const char* KEY_APPROX_1 = "p727";

    static constexpr const char* TXT_FILE = "xf____ctf";
    static constexpr const char* TXT_DRY = "xf____dtm";
    static constexpr const char* NUM_DRY = "xf____dtmn";
    static constexpr const char* UNT_DRY = "lb___u052";
    static constexpr const char* TXT_HEATER = "xf____htr";
    static constexpr const char* TXT_DETECT = "xf____dtc";
    static constexpr const char* IMG_DETECT = "lb____dtc";
    static constexpr const char* LBL_REPEAT = "lb___p712";
    static constexpr const char* PNL_REPEAT_SCAN = "pl____rsc";
    static constexpr const char* PNL_REPEAT_FEED = "pl____rfc";
    static constexpr const char* NUM_REPEAT_SCAN = "xf____rsc";
    static constexpr const char* NUM_REPEAT_FEED = "xf____rfc";
    static constexpr const char* NUM_REPEAT_LEAF = "xf____rlc";
    static constexpr const char* UNT_REPEAT_SCAN = "lb___u071rsc";
    static constexpr const char* UNT_REPEAT_FEED = "lb___u071rfc";
    static constexpr const char* UNT_REPEAT_LEAF = "lb___u071rlc";
    static constexpr const char* LBL_SEARCH = "lb___p713";
    static constexpr const char* LBL_SEARCH_FIRST = "lb___p714";
    static constexpr const char* LBL_SEARCH_NEXT = "lb___p715";
    static constexpr const char* IMG_SEARCH_FIRST = "lb____spf";
    static constexpr const char* IMG_SEARCH_NEXT = "lb____spc";
    static constexpr const char* TXT_AUTO_CUT = "xf____act";
    static constexpr const char* LEN_MAX_CUT = "xf____mcl";
    static constexpr const char* TXT_DETAIL = "xf____dtl";
    static constexpr const char* TXT_WITHDRAW = "xf____hwr";
    static constexpr const char* TXT_WITHDRAW_SCAN = "xf____hsc";
    static constexpr const char* TXT_WITHDRAW_FEED = "xf____hsf";
    static constexpr const char* LEN_WITHDRAW_SCAN = "xf____hscl";
    static constexpr const char* LEN_WITHDRAW_FEED = "xf____hsfl";
    static constexpr const char* TXT_ORG_RENEWAL = "xf____orn";
    static constexpr const char* TXT_FRAME_CUT = "xf____ofc";
    static constexpr const char* TXT_TOOL = "xf____tol";
    static constexpr const char* TXT_SORT = "xf____srt";
    static constexpr const char* TXT_SHEET_FEED = "xf____stf";
    static constexpr const char* TXT_APPROX = "xf____apt";

    CutInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    void forceDisp() override;
    void forceSetProperty(std::shared_ptr<XmlPrint> print) override;
    void forceSetProperty(std::shared_ptr<XmlEdit> edit) override;

    // The file name of the picture a picture label shows; empty before the first.
    QString getPictureName(const QString& labelName) const { return i_sPicture_m.value(labelName); }
    // The shown text of a stored tool code; null for a code that has none.
    static QString getToolText(const QString& code);

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    QWidget* _get(const char* name) const;
    void _setVisible(std::initializer_list<const char*> names, bool visible);
    void _setText(const char* name, const QString& text);
    void _setSwitch(const char* name, const std::optional<bool>& value);
    // A number field with its value, or emptied.
    void _setNumber(const char* name, const std::optional<double>& value);
    void _setLength(const char* name, const std::optional<double>& mm);
    void _setPicture(const char* name, const char* fileName);
    // A positive heater value in its number field, else the off text in its text field.
    void _dispHeater(const char* text, const char* number, const char* unit, const std::optional<qint32>& value);
    // A value other than the marker in its number field and unit, else the "not set" text.
    void _dispOptional(const char* number, const char* unit, const char* text, const std::optional<double>& value,
                       double marker);
    void _dispDetectMark(int mode);

    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<XmlEdit> i_prmEdit;
    LiteralLocalizer& i_lclzrLit;
    QMap<QString, QString> i_sPicture_m;
};

} // namespace rip
