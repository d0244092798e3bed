/*
 * Translates between what the cut boxes show and what the edit and print documents store, without
 * touching a widget or keeping any state. The setters write straight to the document and return
 * whether a mutually exclusive option was switched off on the way, which tells the caller that its
 * other check box is out of date. The getters turn absent or unrecognised values into something a
 * control can show, such as an index of -1, an empty spinner or the dummy radio. Enabling is
 * worked out afresh from the document on each call, with an absent flag counting as off.
 */
#include "rip/editor/cut/CutBoxRules.h"

#include "rip/literal/CutLiteral.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

bool CutBoxRules::setAutoCut(XmlEdit& edit, bool on)
{
    edit.setCutAutoCut(on);
    // An absent head-withdrawal flag counts as off and is left absent; false is written just when
    // a stored true has to give way.
    if (on && edit.getCutHeadWithdrawal().value_or(false)) {
        edit.setCutHeadWithdrawal(false);
        return true;
    }
    return false;
}

bool CutBoxRules::setHeadWithdrawal(XmlEdit& edit, bool on)
{
    edit.setCutHeadWithdrawal(on);
    if (on && edit.getCutAutoCut().value_or(false)) {
        edit.setCutAutoCut(false);
        return true;
    }
    return false;
}

qint32 CutBoxRules::getHeadWithdrawalValue(int index)
{
    if (index == 0)
        return CutLiteral::HEAD_WITHDRAWAL_ORG;
    if (index == 1)
        return CutLiteral::HEAD_WITHDRAWAL_LEN;
    // An index of -1, which a combo box without a selection reports, ends here as well.
    return 0;
}

int CutBoxRules::getHeadWithdrawalIndex(std::optional<qint32> value)
{
    // An empty optional compares unequal to a plain value, so a missing value falls through to -1
    // without being dereferenced.
    if (value == CutLiteral::HEAD_WITHDRAWAL_ORG)
        return 0;
    if (value == CutLiteral::HEAD_WITHDRAWAL_LEN)
        return 1;
    return -1;
}

qint32 CutBoxRules::getApproximationValue(int index)
{
    // The round trip is not symmetric: index -1 is stored as the line type, which reads back as
    // index 0.
    return index == 1 ? CutLiteral::APPROXIMATION_TYPE_ARC : CutLiteral::APPROXIMATION_TYPE_LINE;
}

int CutBoxRules::getApproximationIndex(std::optional<qint32> value)
{
    if (value == CutLiteral::APPROXIMATION_TYPE_LINE)
        return 0;
    if (value == CutLiteral::APPROXIMATION_TYPE_ARC)
        return 1;
    return -1;
}

std::optional<qint32> CutBoxRules::getShownCount(std::optional<qint32> stored)
{
    if (!stored || *stored == CutLiteral::SPEED_DEFAULT)
        return std::nullopt;
    return stored;
}

std::optional<double> CutBoxRules::getShownOffset(std::optional<double> stored)
{
    // The marker is matched exactly; a value merely close to it is shown as a real offset.
    if (!stored || *stored == CutLiteral::OFFSET_DEFAULT)
        return std::nullopt;
    return stored;
}

CutBoxRules::OptionEnabling CutBoxRules::getOptionEnabling(const XmlEdit* edit, bool speedOn, bool pressOn,
                                                           bool offsetOn)
{
    OptionEnabling e;
    if (edit == nullptr)
        return e;
    e.base = true;
    e.autoCut = edit->getCutAutoCut().value_or(false);
    e.withdrawal = edit->getCutHeadWithdrawal().value_or(false);
    e.frame = edit->getCutOuterFrameCut().value_or(false);
    // The check box alone is not enough: with speedOn true but the outer frame cut off, speed
    // stays false.
    e.speed = e.frame && speedOn;
    e.pressure = e.frame && pressOn;
    e.offset = e.frame && offsetOn;
    return e;
}

QString CutBoxRules::getDetectRadio(std::optional<qint32> mode)
{
    if (mode == CutLiteral::DETECT_MARK_OFF)
        return L(RDO_DETECT_OFF);
    if (mode == CutLiteral::DETECT_MARK_ROLL)
        return L(RDO_DETECT_ROLL);
    if (mode == CutLiteral::DETECT_MARK_LEAF)
        return L(RDO_DETECT_LEAF);
    return L(RDO_DETECT_DUMMY);
}

int CutBoxRules::getPositionIndex(std::optional<qint32> value)
{
    if (!value || *value < CutLiteral::SEARCH_POSITION_1 || *value > CutLiteral::SEARCH_POSITION_4)
        return -1;
    return *value - CutLiteral::SEARCH_POSITION_1;
}

std::optional<qint32> CutBoxRules::getSearchPosition(const XmlEdit& edit, int element)
{
    const XmlEdit::IntArrayRef positions = edit.getCutSearchPosition();
    if (!positions || element < 0 || element >= positions->size())
        return std::nullopt;
    return positions->at(element);
}

void CutBoxRules::setSearchPosition(XmlEdit& edit, int element, qint32 value)
{
    const XmlEdit::IntArrayRef stored = edit.getCutSearchPosition();
    // The change is made on a copy, so the stored array is not altered before the setter runs.
    // Padding to two elements makes both 0 and 1 valid indexes: with nothing stored, setting
    // element 1 leaves element 0 at SEARCH_POSITION_1.
    auto positions = std::make_shared<XmlEdit::IntArray>(stored ? *stored : XmlEdit::IntArray{});
    while (positions->size() < 2)
        positions->append(CutLiteral::SEARCH_POSITION_1);
    (*positions)[element] = value;
    edit.setCutSearchPosition(positions);
}

CutBoxRules::DetectState CutBoxRules::getDetectState(const XmlEdit* edit)
{
    DetectState s;
    if (edit == nullptr)
        return s;
    const std::optional<qint32> mode = edit->getCutDetectMark();
    s.modes = true;
    s.leafShown = mode == CutLiteral::DETECT_MARK_LEAF;
    s.rollSpinners = mode == CutLiteral::DETECT_MARK_ROLL;
    s.leafSpinner = mode == CutLiteral::DETECT_MARK_LEAF;
    // An absent mode differs from every constant, so it leaves the positions enabled while both
    // spinner flags are false.
    s.positions = mode != CutLiteral::DETECT_MARK_OFF;
    return s;
}

bool CutBoxRules::setAfterPrintDry(XmlPrint& print, bool on)
{
    // Read before anything is written, because the result reports the state the heater flag had on
    // entry. Unlike in setAutoCut, the false below is written even if that flag was absent.
    const bool other = print.getAfterPrintHeater().value_or(false);
    print.setAfterPrintDry(on);
    if (on)
        print.setAfterPrintHeater(false);
    return on && other;
}

bool CutBoxRules::setAfterPrintHeater(XmlPrint& print, bool on)
{
    const bool other = print.getAfterPrintDry().value_or(false);
    print.setAfterPrintHeater(on);
    if (on)
        print.setAfterPrintDry(false);
    return on && other;
}

std::optional<qint32> CutBoxRules::getHeaterMinimum(const AbTextProperty* model, const char* minKey, const char* maxKey)
{
    // Both limits must exist although the minimum alone is returned: a heater without a maximum
    // has no usable range.
    if (model == nullptr || !model->containsKey(L(minKey)) || !model->containsKey(L(maxKey)))
        return std::nullopt;
    return model->getInteger(L(minKey));
}

CutBoxRules::AfterPrintEnabling CutBoxRules::getAfterPrintEnabling(const XmlPrint* print)
{
    AfterPrintEnabling e;
    if (print == nullptr)
        return e;
    e.base = true;
    e.dryTime = print->getAfterPrintDry().value_or(false);
    e.heaterBoxes = print->getAfterPrintHeater().value_or(false);
    return e;
}

bool CutBoxRules::isHeaterSpinnerEnabled(const XmlPrint* print, std::optional<qint32> stored, bool usable)
{
    return usable && print != nullptr && print->getAfterPrintHeater().value_or(false) && stored.value_or(0) >= 1;
}

} // namespace rip
