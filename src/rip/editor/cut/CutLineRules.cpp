/*
 * Holds the decisions of the cut-line page apart from its widgets, in functions that keep no
 * state. Rows for the table are made in two steps: listupCutLineInfo lists the page's cut-line
 * colours, and listupCutLineProp then writes a cut set's entries into those rows and returns the
 * entries that found no row. Other functions turn the setup box's input into an entry, check
 * whether a set can take it, and map cut modes to radio buttons and enabled fields.
 */
#include "rip/editor/cut/CutLineRules.h"

#include "rip/bmf/BmfUtil.h"
#include "rip/literal/CutLiteral.h"
#include "rip/localize/LiteralLocalizer.h"

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

QString literal(const char* key) { return LiteralLocalizer::getInstance().getString(L(key)); }

// The double as the entry's number reads (0.3, 1.0).
QString doubleText(double v)
{
    // Fifteen significant digits hide binary rounding, so 0.3 does not turn into
    // 0.299999999999999989. Whole numbers get ".0" appended, while a text with an exponent stays
    // as it is.
    QString text = QString::number(v, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text;
}

} // namespace

// Runs parallel to getToolCodes: the same index means the same tool in both lists. A tool added,
// removed or moved in one must be changed alike in the other, or getToolItem shows the wrong name.
QStringList CutLineRules::getToolItems()
{
    return {L(CutLiteral::TOOL_CUT1), L(CutLiteral::TOOL_PEN), L(CutLiteral::TOOL_CUT2), L(CutLiteral::TOOL_CUT3),
            L(CutLiteral::TOOL_PIN),  L(CutLiteral::TOOL_HLF), L(CutLiteral::TOOL_CUT4), L(CutLiteral::TOOL_CUT5)};
}

QStringList CutLineRules::getToolCodes()
{
    return {L(CutLiteral::TOOL_CMD_CUT1), L(CutLiteral::TOOL_CMD_PEN), L(CutLiteral::TOOL_CMD_CUT2),
            L(CutLiteral::TOOL_CMD_CUT3), L(CutLiteral::TOOL_CMD_PIN), L(CutLiteral::TOOL_CMD_HLF),
            L(CutLiteral::TOOL_CMD_CUT4), L(CutLiteral::TOOL_CMD_CUT5)};
}

int CutLineRules::getToolIndex(const QString& code)
{
    // An unknown code gives -1 too, because indexOf finds nothing.
    return code.isNull() ? -1 : int(getToolCodes().indexOf(code));
}

QString CutLineRules::getToolItem(const QString& code)
{
    const int index = getToolIndex(code);
    return index < 0 ? QString() : getToolItems().at(index);
}

void CutLineRules::setCutLineData(CutLineInfo& row, const std::optional<PropCut::Entry>& entry)
{
    // Clearing first matters for a tool code that is not known: its cell is then left empty
    // instead of keeping the former tool.
    row.clearCondition();
    if (!entry) {
        row.put(L(CutLineInfo::CUT), literal(LTR_CUT_OFF));
        return;
    }
    row.put(L(CutLineInfo::CUT), literal(entry->cut == 0 ? LTR_CUT_OFF : LTR_CUT_ON));
    const QString tool = getToolItem(entry->tool);
    if (!tool.isNull())
        row.put(L(CutLineInfo::TOOL), tool);
    row.put(L(CutLineInfo::SPEED), entry->speed == CutLiteral::SPEED_DEFAULT ? L(NOT_GIVEN) : QString::number(entry->speed));
    row.put(L(CutLineInfo::PRESS),
            entry->pressure == CutLiteral::PRESS_DEFAULT ? L(NOT_GIVEN) : QString::number(entry->pressure));
    row.put(L(CutLineInfo::OFFSET), entry->offset == CutLiteral::OFFSET_DEFAULT ? L(NOT_GIVEN) : doubleText(entry->offset));
}

// Walks the values, so a spot that has a name but no value gets no row. A spot whose name is
// missing or not among the cut names is skipped. The rows start switched off until
// listupCutLineProp fills them.
QList<CutLineInfo> CutLineRules::listupCutLineInfo(const Names& names, const Values& values,
                                                   const std::set<QString>& cutNames)
{
    QList<CutLineInfo> rows;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString name = names.value(it.key());
        if (name.isNull() || cutNames.count(name) == 0)
            continue;
        CutLineInfo row(it.key(), it.value());
        row.put(L(CutLineInfo::CUT_NAME), name);
        setCutLineData(row, std::nullopt);
        rows.append(row);
    }
    return rows;
}

std::optional<qint32> CutLineRules::getSpotOfName(const Names& names, const QString& name)
{
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value() == name)
            return it.key();
    return std::nullopt;
}

// Resets all used rows before applying the set, so entries of a former set do not linger; a null
// set leaves them all off. Suppose spot 1 is "CutA" with a row and spot 2 is "Pink" without one.
// Entries for "CutA", "Pink" and "Old" then fill the row of spot 1 and return two others, "Pink"
// with spot 2 and "Old" with no spot.
QList<CutLineInfo> CutLineRules::listupCutLineProp(QList<CutLineInfo>& used, const Names& names, const PropCut* set)
{
    QList<CutLineInfo> others;
    for (CutLineInfo& row : used)
        setCutLineData(row, std::nullopt);
    if (set == nullptr)
        return others;
    const PropCut::Entries entries = set->getColorNameCuts();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const std::optional<qint32> spot = getSpotOfName(names, it.key());
        CutLineInfo* target = nullptr;
        // Only spots above 0 can match a row; an entry found at spot 0 goes to the others.
        if (spot && *spot > 0)
            for (CutLineInfo& row : used)
                if (row.getSpot() == spot) {
                    target = &row;
                    break;
                }
        if (target != nullptr) {
            setCutLineData(*target, it.value());
            continue;
        }
        CutLineInfo row(spot, std::nullopt);
        row.put(L(CutLineInfo::CUT_NAME), it.key());
        setCutLineData(row, it.value());
        others.append(row);
    }
    return others;
}

// Index 1 means cut on, and any other index, also -1 for no selection, means off. A tool index
// outside the list gives NO_TOOL. A value whose box is off is stored as its default, which
// setCutLineData shows as not given. Speed and pressure lose their fraction, so 12.9 becomes 12,
// while the offset keeps it.
PropCut::Entry CutLineRules::buildEntry(int cutIndex, int toolIndex, bool speedOn, double speed, bool pressOn,
                                        double pressure, bool offsetOn, double offset)
{
    PropCut::Entry entry;
    entry.cut = cutIndex == 1 ? CutLiteral::CUT_ON : CutLiteral::CUT_OFF;
    const QStringList codes = getToolCodes();
    entry.tool = toolIndex >= 0 && toolIndex < codes.size() ? codes.at(toolIndex) : L(NO_TOOL);
    entry.speed = speedOn ? qint32(speed) : CutLiteral::SPEED_DEFAULT;
    entry.pressure = pressOn ? qint32(pressure) : CutLiteral::PRESS_DEFAULT;
    entry.offset = offsetOn ? offset : CutLiteral::OFFSET_DEFAULT;
    return entry;
}

CutLineRules::Refusal CutLineRules::checkSetEntry(const PropCut& set, const QString& name)
{
    if (name.contains(L(PropCut::FIELD_SEPARATOR)))
        return Refusal::SEPARATOR_IN_NAME;
    // The limit applies to new names only; an entry already in a full set can still be replaced.
    if (!set.getColorNameCut(name) && set.getEntryCount() >= MAX_ENTRY_COUNT)
        return Refusal::COUNT_OVER;
    return Refusal::NONE;
}

qint32 CutLineRules::getComplement(qint32 kcmy)
{
    // The inversion is done on RGB, not on the ink values: white, 0xFFFFFF in its lower 24 bits,
    // becomes 0x000000, black.
    return BmfUtil::RgbToKcmy(~BmfUtil::KcmyToRgb(kcmy));
}

CutLineRules::SetupEnabling CutLineRules::getSetupEnabling(bool active, qint32 mode, bool speedOn, bool pressOn,
                                                           bool offsetOn)
{
    SetupEnabling e;
    if (!active)
        return e;
    e.cut = true;
    e.tool = mode == CutLiteral::CUT_MODE_TOOL || mode == CutLiteral::CUT_MODE_CONDITION;
    e.boxes = mode == CutLiteral::CUT_MODE_CONDITION;
    // A value field needs both the condition mode and its own box. In condition mode with only the
    // speed box on, the cut, the tool, the three boxes and the speed field are enabled, but not
    // pressure and offset.
    e.speed = e.boxes && speedOn;
    e.pressure = e.boxes && pressOn;
    e.offset = e.boxes && offsetOn;
    return e;
}

int CutLineRules::getClearedToolIndex(bool active, qint32 mode)
{
    // Index 0 is the first tool and -1 is no selection. The modes must match those that enable the
    // tool in getSetupEnabling, so that a disabled tool list shows nothing.
    return active && (mode == CutLiteral::CUT_MODE_TOOL || mode == CutLiteral::CUT_MODE_CONDITION) ? 0 : -1;
}

QString CutLineRules::getModeRadio(std::optional<qint32> mode)
{
    if (mode == CutLiteral::CUT_MODE_PLOTTER)
        return L(RDO_MODE_PLOTTER);
    if (mode == CutLiteral::CUT_MODE_CONDITION)
        return L(RDO_MODE_CONDITION);
    if (mode == CutLiteral::CUT_MODE_TOOL)
        return L(RDO_MODE_TOOL);
    // Reached for no mode as well as for an unknown one, since an empty optional equals none of
    // the values above.
    return L(RDO_MODE_DUMMY);
}

std::optional<qint32> CutLineRules::getModeOfRadio(const QString& radio)
{
    if (radio == L(RDO_MODE_PLOTTER))
        return CutLiteral::CUT_MODE_PLOTTER;
    if (radio == L(RDO_MODE_TOOL))
        return CutLiteral::CUT_MODE_TOOL;
    if (radio == L(RDO_MODE_CONDITION))
        return CutLiteral::CUT_MODE_CONDITION;
    // The dummy radio ends here as well, so it stands for no mode in both directions.
    return std::nullopt;
}

} // namespace rip
