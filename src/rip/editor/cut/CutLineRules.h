#pragma once

#include "rip/editor/cut/table/CutLineInfo.h"
#include "rip/properties/PropCut.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>
#include <set>

namespace rip {

// The rules of the cut-line page that need no window: the rows of both display modes from the
// page's spot colours and the cut set, the shown texts of an entry, the entry the set button
// builds, the limits of a set and the highlight colour.
class CutLineRules final
{
public:
    CutLineRules() = delete;

    using Names = QMap<qint32, QString>;
    using Values = QMap<qint32, qint32>;

    // A new colour is refused once the set holds this many entries.
    static constexpr qint32 MAX_ENTRY_COUNT = 5000;
    // The tool field of an entry with no tool chosen.
    static constexpr const char* NO_TOOL = "null";
    // A speed, pressure or offset that is not given.
    static constexpr const char* NOT_GIVEN = "-";
    static constexpr const char* LTR_CUT_ON = "v002";
    static constexpr const char* LTR_CUT_OFF = "v003";

    // The tool list: shown items and the codes stored for them, in the same order.
    static QStringList getToolItems();
    static QStringList getToolCodes();
    // The position of a stored code in the list; -1 for an unknown code.
    static int getToolIndex(const QString& code);
    // The shown item of a code; null for an unknown code.
    static QString getToolItem(const QString& code);

    // The row's cut columns from an entry: without one the cut column reads "not cut" and the
    // other four are dropped.
    static void setCutLineData(CutLineInfo& row, const std::optional<PropCut::Entry>& entry);

    // Display mode 1: the page's colours whose names are cut colour names, in ascending spot
    // index, each not cut.
    static QList<CutLineInfo> listupCutLineInfo(const Names& names, const Values& values,
                                                const std::set<QString>& cutNames);
    // Fills the mode-1 rows from the set (each cleared first) and answers the rows of display
    // mode 2: the set's entries whose colours are not mode-1 rows, in name order. Without a set
    // the rows are only cleared.
    static QList<CutLineInfo> listupCutLineProp(QList<CutLineInfo>& used, const Names& names, const PropCut* set);
    // The first spot index of the page that carries the name.
    static std::optional<qint32> getSpotOfName(const Names& names, const QString& name);

    // The entry the set button stores from what the setup box shows: the cut item (1 cut), the
    // tool item (-1 none), and each value only while its box is checked.
    static PropCut::Entry buildEntry(int cutIndex, int toolIndex, bool speedOn, double speed, bool pressOn,
                                     double pressure, bool offsetOn, double offset);

    enum class Refusal { NONE, COUNT_OVER, SEPARATOR_IN_NAME };
    // Whether the set may take an entry for that name: a new name is refused once the set is
    // full; a name holding the field separator could not be read back.
    static Refusal checkSetEntry(const PropCut& set, const QString& name);

    // The highlight of a colour: every bit of its RGB form inverted, back to KCMY.
    static qint32 getComplement(qint32 kcmy);

    // The enabling of the setup box.
    struct SetupEnabling {
        bool cut = false;   // cut list, set and delete buttons
        bool tool = false;
        bool boxes = false; // the three check boxes
        bool speed = false;
        bool pressure = false;
        bool offset = false;
    };
    // active: a colour, a cut set and the page's names are present.
    static SetupEnabling getSetupEnabling(bool active, qint32 mode, bool speedOn, bool pressOn, bool offsetOn);
    // The tool item of a cleared setup box: "CUT1" where tools are chosen, else none.
    static int getClearedToolIndex(bool active, qint32 mode);

    // The mode radio of a cut set's mode ("rb____dmy" for any other value or without a set).
    static QString getModeRadio(std::optional<qint32> mode);
    // The mode a radio stands for; none for the dummy.
    static std::optional<qint32> getModeOfRadio(const QString& radio);

    static constexpr const char* RDO_MODE_PLOTTER = "rb___p706";
    static constexpr const char* RDO_MODE_TOOL = "rb___p707";
    static constexpr const char* RDO_MODE_CONDITION = "rb___p708";
    static constexpr const char* RDO_MODE_DUMMY = "rb____dmy";
};

} // namespace rip
