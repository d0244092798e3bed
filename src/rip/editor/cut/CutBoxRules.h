#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace rip {

class AbTextProperty;
class XmlEdit;
class XmlPrint;

// The rules of the three setup boxes of the cut tab that need no window: the exclusions the
// boxes keep in the documents, the markers of optional values, the combo encodings, the
// register-mark detection state and every box's enabling.
class CutBoxRules final
{
public:
    CutBoxRules() = delete;

    // --- cut options (edit document)
    // Automatic cut on or off; switching it on switches head withdrawal off. True when head
    // withdrawal was switched off.
    static bool setAutoCut(XmlEdit& edit, bool on);
    // The mirror image.
    static bool setHeadWithdrawal(XmlEdit& edit, bool on);
    // A head-withdrawal combo: item 0 the origin (1), item 1 the length (2), anything else 0;
    // and back (-1 for a value that selects nothing).
    static qint32 getHeadWithdrawalValue(int index);
    static int getHeadWithdrawalIndex(std::optional<qint32> value);
    // The approximation combo: item 1 arc (1), anything else line (0); and back.
    static qint32 getApproximationValue(int index);
    static int getApproximationIndex(std::optional<qint32> value);
    // A stored speed or pressure, or offset: none for the "not given" marker (box cleared,
    // spinner empty).
    static std::optional<qint32> getShownCount(std::optional<qint32> stored);
    static std::optional<double> getShownOffset(std::optional<double> stored);

    struct OptionEnabling {
        bool base = false;       // automatic cut, head withdrawal, outer frame cut, sort, sheet feed, approximation
        bool autoCut = false;    // maximum length, detail cut
        bool withdrawal = false; // both references and offsets, origin renewal
        bool frame = false;      // tool and the three check boxes
        bool speed = false;
        bool pressure = false;
        bool offset = false;
    };
    // Null edit: nothing enabled. The spinners follow their check boxes as shown.
    static OptionEnabling getOptionEnabling(const XmlEdit* edit, bool speedOn, bool pressOn, bool offsetOn);

    // --- register-mark detection (edit document)
    static constexpr const char* RDO_DETECT_DUMMY = "rb____dmy";
    static constexpr const char* RDO_DETECT_OFF = "rb____off";
    static constexpr const char* RDO_DETECT_ROLL = "rb____rol";
    static constexpr const char* RDO_DETECT_LEAF = "rb____lea";
    // The mode radio of a stored detection value.
    static QString getDetectRadio(std::optional<qint32> mode);
    // The position button of a stored value in one row (0-based, 0 to 4); -1 (the row's
    // dummy) outside 1 to 5.
    static int getPositionIndex(std::optional<qint32> value);
    // A position button: sets one element of the stored pair (the other one kept) and stores it.
    static void setSearchPosition(XmlEdit& edit, int element, qint32 value);
    // The stored element; none when the array lacks it.
    static std::optional<qint32> getSearchPosition(const XmlEdit& edit, int element);

    struct DetectState {
        bool leafShown = false; // else the roll panel
        bool modes = false;
        bool rollSpinners = false;
        bool leafSpinner = false;
        bool positions = false;
    };
    static DetectState getDetectState(const XmlEdit* edit);

    // --- cut after print (print document)
    // Drying on switches heater control off, and the reverse; true when the other was switched off.
    static bool setAfterPrintDry(XmlPrint& print, bool on);
    static bool setAfterPrintHeater(XmlPrint& print, bool on);
    // The value a heater box stores when switched on: the model's minimum; none when the model
    // lacks the heater's minimum or maximum (then the pair stays disabled and nothing is stored).
    static std::optional<qint32> getHeaterMinimum(const AbTextProperty* model, const char* minKey, const char* maxKey);

    struct AfterPrintEnabling {
        bool base = false;    // drying and heater boxes
        bool dryTime = false;
        bool heaterBoxes = false; // the four boxes while heater control is on
    };
    static AfterPrintEnabling getAfterPrintEnabling(const XmlPrint* print);
    // A pair's spinner: heater control on and the stored value 1 or more (and the pair usable).
    static bool isHeaterSpinnerEnabled(const XmlPrint* print, std::optional<qint32> stored, bool usable);
};

} // namespace rip
