/*
 * Shows a job's cutting settings: cut file, drying and heating after print, mark detection,
 * automatic cutting and the frame-cut tool. Widgets are registered by name, and the layout and
 * display code fetch them by the same names, so a renamed entry must change in the tables and in
 * each use. The edit and print documents are only stored when set; forceDisp then fills the panel
 * if both are present and clears it otherwise. Where a value appears either as words or as a
 * number, both fields sit in one grid cell and visibility decides which is seen.
 */
#include "rip/info/CutInfoPanel.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The heater rows after print: label, text, number, unit.
struct HeaterRow
{
    const char* label;
    // Takes the place of number and unit when the heater value is absent or not above 0.
    const char* text;
    const char* number;
    const char* unit;
};

// The row order must match the heaters array in _dispProperty, which is paired with this table by
// index.
const HeaterRow HEATER_ROWS[] = {
    {"lb___p403", "xf____prh", "xf____prhn", "lb___u021prh"},
    {"lb___p404", "xf____pth", "xf____pthn", "lb___u021pth"},
    {"lb___p405", "xf____pfh", "xf____pfhn", "lb___u021pfh"},
    {"lb___p730", "xf____hwt", "xf____hwtn", "lb___u052hwt"},
};

// Includes the fields that stand in for a number, such as xf____spdt, which shares its cell with
// xf____spd.
const char* const TEXTS[] = {CutInfoPanel::TXT_FILE, CutInfoPanel::TXT_DRY, CutInfoPanel::TXT_HEATER, "xf____prh",
                             "xf____pth", "xf____pfh", "xf____hwt", CutInfoPanel::TXT_DETECT, CutInfoPanel::TXT_AUTO_CUT,
                             CutInfoPanel::TXT_DETAIL, CutInfoPanel::TXT_WITHDRAW, CutInfoPanel::TXT_WITHDRAW_SCAN,
                             CutInfoPanel::TXT_WITHDRAW_FEED, CutInfoPanel::TXT_ORG_RENEWAL, CutInfoPanel::TXT_FRAME_CUT,
                             CutInfoPanel::TXT_TOOL, "xf____spdt", "xf____prst", "xf____ofst", CutInfoPanel::TXT_SORT,
                             CutInfoPanel::TXT_SHEET_FEED, CutInfoPanel::TXT_APPROX};
// xf____ofs is left out because its value can have a fraction; _createComponents adds it
// separately.
const char* const WHOLE_NUMBERS[] = {CutInfoPanel::NUM_DRY, "xf____prhn", "xf____pthn", "xf____pfhn", "xf____hwtn",
                                     CutInfoPanel::NUM_REPEAT_SCAN, CutInfoPanel::NUM_REPEAT_FEED,
                                     CutInfoPanel::NUM_REPEAT_LEAF, "xf____spd", "xf____prs"};
// The IMG_ entries belong here because _setPicture only accepts a QLabel.
const char* const LABELS[] = {"lb___p728", "lb___p709", "lb___p710", "lb___p729", "lb___p403", "lb___p404", "lb___p405",
                              "lb___p730", "lb___p711", CutInfoPanel::LBL_REPEAT, CutInfoPanel::LBL_SEARCH,
                              CutInfoPanel::LBL_SEARCH_FIRST, CutInfoPanel::LBL_SEARCH_NEXT, "lb___c813", "lb___p716",
                              "lb___p717", "lb___p718", "lb___p719", "lb___p721", "lb___p722", "lb___p703", "lb___u170",
                              "lb___u180", "lb___c825", "lb___p723", "lb___p724", "lb___p725", CutInfoPanel::UNT_DRY,
                              "lb___u021prh", "lb___u021pth", "lb___u021pfh", "lb___u052hwt", CutInfoPanel::UNT_REPEAT_SCAN,
                              CutInfoPanel::UNT_REPEAT_FEED, CutInfoPanel::UNT_REPEAT_LEAF, "lb___u172", "lb___u181",
                              "lb___u011", CutInfoPanel::IMG_DETECT, CutInfoPanel::IMG_SEARCH_FIRST,
                              CutInfoPanel::IMG_SEARCH_NEXT};
// The icon labels and their pictures.
const std::pair<const char*, const char*> ICONS[] = {
    {"lb____sar", ResourceLiteral::IMG_HORISONTAL_ARROW}, {"lb____hsa", ResourceLiteral::IMG_HORISONTAL_ARROW},
    {"lb____far", ResourceLiteral::IMG_VERTICAL_ARROW},   {"lb____hfa", ResourceLiteral::IMG_VERTICAL_ARROW},
    {"lb____hsp", ResourceLiteral::IMG_PLUS},             {"lb____hfp", ResourceLiteral::IMG_PLUS},
};
// The search-position pictures by position 1 to 5.
const char* const SEARCH_PICTURES[] = {ResourceLiteral::IMG_SEARCH_POSITION_1, ResourceLiteral::IMG_SEARCH_POSITION_2_1,
                                       ResourceLiteral::IMG_SEARCH_POSITION_2_2, ResourceLiteral::IMG_SEARCH_POSITION_3,
                                       ResourceLiteral::IMG_SEARCH_POSITION_4};
// Stored tool codes and their shown texts.
const std::pair<const char*, const char*> TOOLS[] = {{"CT1", "CUT1"}, {"PEN", "PEN"}, {"CT2", "CUT2"},
                                                     {"CT3", "CUT3"}, {"PIN", "PIN"}, {"HLF", "HLF"},
                                                     {"CT4", "CUT4"}, {"CT5", "CUT5"}};
} // namespace

CutInfoPanel::CutInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
    , i_lclzrLit(LiteralLocalizer::getInstance())
{
    // The localizer is already initialised here, and virtual calls resolve to the overrides of
    // this class, which they would not do from the base constructor.
    build();
}

// Compares the whole code with case respected, so "CT2" gives "CUT2" and "ct2" finds nothing. An
// unknown or empty code returns a null string, which the caller detects with isNull().
QString CutInfoPanel::getToolText(const QString& code)
{
    for (const auto& [stored, shown] : TOOLS)
        if (code == QLatin1String(stored))
            return L(shown);
    return QString();
}

QWidget* CutInfoPanel::_get(const char* name) const
{
    return i_mprCmp.getComponent(L(name));
}

// Single fields come first and the small panels last, because addPanel fetches its parts by name
// and they must already be registered.
void CutInfoPanel::_createComponents()
{
    for (const char* name : TEXTS)
        _addTextField(L(name));
    for (const char* name : WHOLE_NUMBERS)
        _addNumberField(L(name), 0);
    _addNumberField(L("xf____ofs"), 2);
    for (const auto& [field, unit] : {std::pair{LEN_MAX_CUT, "lb____mcl"}, std::pair{LEN_WITHDRAW_SCAN, "lb____hsc"},
                                      std::pair{LEN_WITHDRAW_FEED, "lb____hsf"}}) {
        _addLengthField(L(field));
        QLabel* unitLabel = LengthUnitLabelFactory::getInstance().create(L(unit));
        // The factory call is given no parent, so this line hands ownership of the label to the
        // panel.
        unitLabel->setParent(this);
        i_mprCmp.addComponent(unitLabel);
    }
    for (const char* name : LABELS)
        _addLabel(L(name));
    for (const auto& [name, picture] : ICONS)
        _addLabel(L(name))->setPixmap(QPixmap::fromImage(ResourceLoader::getInstance().getImage(L(picture))));
    // The repeat counts and the head-withdrawal references sit beside their arrows.
    const auto addPanel = [this](const char* name, std::initializer_list<std::initializer_list<const char*>> rows) {
        auto* panel = new QWidget(this);
        // Set before registration, since addComponent receives no separate name and the layout
        // later fetches the panel by this one.
        panel->setObjectName(L(name));
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(0, 0, 0, 0);
        int row = 0;
        for (const auto& names : rows) {
            int column = 0;
            // Adding a part to this grid makes it a child of the small panel, so hiding the panel
            // hides the arrow and its number together.
            for (const char* part : names)
                grid->addWidget(_get(part), row, column++);
            ++row;
        }
        i_mprCmp.addComponent(panel);
    };
    addPanel(PNL_REPEAT_SCAN, {{"lb____sar", NUM_REPEAT_SCAN}});
    addPanel(PNL_REPEAT_FEED, {{"lb____far", NUM_REPEAT_FEED}});
    addPanel("pl____hsc", {{"lb____hsa", TXT_WITHDRAW_SCAN, "lb____hsp", LEN_WITHDRAW_SCAN},
                           {"lb____hfa", TXT_WITHDRAW_FEED, "lb____hfp", LEN_WITHDRAW_FEED}});
}

void CutInfoPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // One row: the label (or none), the value cell (one or two widgets sharing it), the unit.
    const auto add = [&](const char* label, int indent, std::initializer_list<const char*> values,
                         std::initializer_list<const char*> units = {}, int top = 0) {
        if (label != nullptr) {
            // Nesting is shown by the left margin of the label alone; the value column stays
            // aligned for every depth.
            QWidget* widget = _get(label);
            widget->setContentsMargins(indent, top, 0, 0);
            grid->addWidget(widget, row, 0, Qt::AlignLeft | (top > 0 ? Qt::AlignTop : Qt::Alignment()));
        }
        // Several values go into the same cell on purpose. They would be drawn over each other if
        // more than one were visible, so the display code must switch them as a pair.
        for (const char* value : values)
            grid->addWidget(_get(value), row, 1);
        for (const char* unit : units)
            grid->addWidget(_get(unit), row, 2);
        // Advances even when no label is given, so a null label makes a continuation row, as for
        // the drying time under its switch.
        ++row;
    };
    add("lb___p728", 0, {TXT_FILE});
    // A heading spans all three columns, which add() cannot do, so it is placed directly and
    // advances the row itself.
    _get("lb___p709")->setContentsMargins(0, 3, 0, 0);
    grid->addWidget(_get("lb___p709"), row++, 0, 1, 3);
    add("lb___p710", INDENT, {TXT_DRY});
    add(nullptr, 0, {NUM_DRY}, {UNT_DRY});
    add("lb___p729", INDENT, {TXT_HEATER});
    for (const HeaterRow& heater : HEATER_ROWS)
        add(heater.label, INDENT2, {heater.text, heater.number}, {heater.unit});
    add("lb___p711", 0, {TXT_DETECT, IMG_DETECT}, {}, 3);
    add(LBL_REPEAT, INDENT, {PNL_REPEAT_SCAN, NUM_REPEAT_LEAF}, {UNT_REPEAT_SCAN, UNT_REPEAT_LEAF});
    add(nullptr, 0, {PNL_REPEAT_FEED}, {UNT_REPEAT_FEED});
    add(LBL_SEARCH, INDENT, {});
    add(LBL_SEARCH_FIRST, INDENT2, {IMG_SEARCH_FIRST});
    add(LBL_SEARCH_NEXT, INDENT2, {IMG_SEARCH_NEXT});
    _get("lb___c813")->setContentsMargins(0, 3, 0, 0);
    grid->addWidget(_get("lb___c813"), row++, 0, 1, 3);
    add("lb___p716", INDENT, {TXT_AUTO_CUT});
    add("lb___p717", INDENT2, {LEN_MAX_CUT}, {"lb____mcl"});
    add("lb___p718", INDENT2, {TXT_DETAIL});
    add("lb___p719", INDENT, {TXT_WITHDRAW});
    // The panel has two lines, so it spans two grid rows while each line gets its own unit label
    // beside it. With the rows above numbered from 0 it covers rows 20 and 21, and the two
    // increments leave row at 22 for the next entry.
    grid->addWidget(_get("pl____hsc"), row, 1, 2, 1);
    grid->addWidget(_get("lb____hsc"), row++, 2);
    grid->addWidget(_get("lb____hsf"), row++, 2);
    add("lb___p721", INDENT2, {TXT_ORG_RENEWAL});
    add("lb___p722", INDENT, {TXT_FRAME_CUT});
    add("lb___p703", INDENT2, {TXT_TOOL});
    add("lb___u170", INDENT2, {"xf____spd", "xf____spdt"}, {"lb___u172"});
    add("lb___u180", INDENT2, {"xf____prs", "xf____prst"}, {"lb___u181"});
    add("lb___c825", INDENT2, {"xf____ofs", "xf____ofst"}, {"lb___u011"});
    add("lb___p723", INDENT, {TXT_SORT});
    add("lb___p724", INDENT, {TXT_SHEET_FEED});
    add("lb___p725", INDENT, {TXT_APPROX});

    // Sets a starting state in which no shared cell shows two widgets before the first display.
    // Heater rows are hidden entirely, because they depend on the heater switch.
    for (const HeaterRow& heater : HEATER_ROWS)
        _setVisible({heater.label, heater.text, heater.number, heater.unit}, false);
    _setVisible({IMG_DETECT, NUM_REPEAT_LEAF, UNT_REPEAT_LEAF, "xf____spd", "lb___u172", "xf____prs", "lb___u181",
                 "xf____ofs", "lb___u011"},
                false);
}

// Stores the document without redrawing, so both documents can be set in either order before one
// forceDisp. Null is accepted and makes forceDisp clear the panel.
void CutInfoPanel::forceSetProperty(std::shared_ptr<XmlPrint> print)
{
    i_prmPrint = std::move(print);
}

void CutInfoPanel::forceSetProperty(std::shared_ptr<XmlEdit> edit)
{
    i_prmEdit = std::move(edit);
}

void CutInfoPanel::forceDisp()
{
    // Both are required because _dispProperty dereferences both without further tests.
    if (i_prmPrint && i_prmEdit)
        _dispProperty();
    else
        _clear();
}

void CutInfoPanel::_setVisible(std::initializer_list<const char*> names, bool visible)
{
    // A name that yields no widget is skipped, so one list can be applied without checking each
    // entry first.
    for (const char* name : names)
        if (QWidget* widget = _get(name))
            widget->setVisible(visible);
}

void CutInfoPanel::_setText(const char* name, const QString& text)
{
    // Only a line edit is written; for a missing widget or another type, such as a label, the call
    // has no effect.
    if (auto* field = qobject_cast<QLineEdit*>(_get(name)))
        field->setText(text);
}

void CutInfoPanel::_setSwitch(const char* name, const std::optional<bool>& value)
{
    // An absent value reads as off, so a switch never appears blank after a display.
    _setText(name, i_lclzrLit.getString(L(value.value_or(false) ? KEY_ON : KEY_OFF)));
}

void CutInfoPanel::_setNumber(const char* name, const std::optional<double>& value)
{
    _showNumber(L(name), value);
}

void CutInfoPanel::_setLength(const char* name, const std::optional<double>& mm)
{
    _showLength(L(name), mm);
}

void CutInfoPanel::_setPicture(const char* name, const char* fileName)
{
    if (auto* label = qobject_cast<QLabel*>(_get(name))) {
        label->setPixmap(QPixmap::fromImage(ResourceLoader::getInstance().getImage(L(fileName))));
        // Remembers which file each label shows, as the pixmap itself does not carry the file
        // name. Recorded only when the label was found.
        i_sPicture_m.insert(L(name), L(fileName));
    }
}

// Chooses between number with unit and the off text. A value of 45 shows the number and its unit
// and hides the text; 0, a negative value or no value blanks the number and shows the off text.
// The field not in use is emptied as well as hidden, so no earlier value remains in it.
void CutInfoPanel::_dispHeater(const char* text, const char* number, const char* unit, const std::optional<qint32>& value)
{
    const bool on = value.value_or(0) > 0;
    _setNumber(number, on ? std::optional<double>(*value) : std::nullopt);
    _setText(text, on ? QString() : i_lclzrLit.getString(L(KEY_OFF)));
    _setVisible({number, unit}, on);
    _setVisible({text}, !on);
}

void CutInfoPanel::_dispOptional(const char* number, const char* unit, const char* text,
                                 const std::optional<double>& value, double marker)
{
    // Here 0 is a real value, unlike in _dispHeater: only an absent value or the marker counts as
    // not set. With marker -1, a speed of 0 shows as a number and -1 shows the not-set text. The
    // exact comparison of doubles works because -1 is represented exactly.
    const bool set = value.has_value() && *value != marker;
    _setNumber(number, set ? value : std::nullopt);
    _setText(text, set ? QString() : i_lclzrLit.getString(L(KEY_NOT_SET)));
    _setVisible({number, unit}, set);
    _setVisible({text}, !set);
}

// Mode 0 shows the off text, while 1 and 2 show a picture in the same cell. The repeat rows follow
// the mode: 1 uses separate scan and feed counts, 2 a single count.
void CutInfoPanel::_dispDetectMark(int mode)
{
    switch (mode) {
    case 0:
        _setText(TXT_DETECT, i_lclzrLit.getString(L(KEY_OFF)));
        _setVisible({TXT_DETECT}, true);
        _setVisible({IMG_DETECT}, false);
        break;
    case 1:
    case 2:
        _setVisible({TXT_DETECT}, false);
        _setPicture(IMG_DETECT, mode == 1 ? ResourceLiteral::IMG_DETECT_MARK_ROLL : ResourceLiteral::IMG_DETECT_MARK_LEAF);
        _setVisible({IMG_DETECT}, true);
        break;
    default:
        // Other modes leave this method before the repeat rows are touched.
        return;
    }
    // The repeat counts of the mode.
    const bool roll = mode == 1;
    const bool leaf = mode == 2;
    _setVisible({LBL_REPEAT}, mode != 0);
    _setVisible({PNL_REPEAT_SCAN, PNL_REPEAT_FEED, UNT_REPEAT_SCAN, UNT_REPEAT_FEED}, roll);
    // The single count shares its cell with the scan panel, so this visibility must be the
    // opposite of the roll case whenever repeats are shown.
    _setVisible({NUM_REPEAT_LEAF, UNT_REPEAT_LEAF}, leaf);
    const auto count = [](const std::optional<qint32>& v) { return v ? std::optional<double>(*v) : std::nullopt; };
    // Counts that do not belong to the current mode are blanked, so a hidden field holds no number
    // from a previous job.
    _setNumber(NUM_REPEAT_SCAN, roll ? count(i_prmEdit->getCutRepeatScanCounts()) : std::nullopt);
    _setNumber(NUM_REPEAT_FEED, roll ? count(i_prmEdit->getCutRepeatFeedCounts()) : std::nullopt);
    _setNumber(NUM_REPEAT_LEAF, leaf ? count(i_prmEdit->getCutRepeatCounts()) : std::nullopt);
}

void CutInfoPanel::_dispProperty()
{
    const XmlEdit& edit = *i_prmEdit;
    const XmlPrint& print = *i_prmPrint;
    _setText(TXT_FILE, edit.getCutFile());

    const bool dry = print.getAfterPrintDry().value_or(false);
    _setSwitch(TXT_DRY, dry);
    const std::optional<qint32> dryTime = print.getAfterPrintDryTime();
    // The time needs both the switch and a stored value. With drying on and no time, the field is
    // visible but empty; with drying off, a stored time is ignored.
    _setNumber(NUM_DRY, dry && dryTime ? std::optional<double>(*dryTime) : std::nullopt);
    _setVisible({NUM_DRY, UNT_DRY}, dry);

    const bool heater = print.getAfterPrintHeater().value_or(false);
    _setSwitch(TXT_HEATER, heater);
    // Listed in the order of HEATER_ROWS; the loop relies on both having four entries.
    const std::optional<qint32> heaters[] = {print.getAfterPrintPreHeater(), print.getAfterPrintPrintHeater(),
                                             print.getAfterPrintAfterHeater(), print.getAfterPrintHeaterTime()};
    for (int i = 0; i < 4; ++i) {
        const HeaterRow& row = HEATER_ROWS[i];
        // The main switch decides whether the rows exist at all, and the single value decides what
        // a row says. A value of 0 with the switch on gives a visible row with the off text; with
        // the switch off the whole row is emptied and hidden.
        if (heater) {
            _setVisible({row.label}, true);
            _dispHeater(row.text, row.number, row.unit, heaters[i]);
        } else {
            _setText(row.text, QString());
            _setNumber(row.number, std::nullopt);
            _setVisible({row.label, row.text, row.number, row.unit}, false);
        }
    }

    // An absent mode counts as 0, which hides the repeat and search rows.
    const int mode = edit.getCutDetectMark().value_or(0);
    _dispDetectMark(mode);
    _setVisible({LBL_SEARCH, LBL_SEARCH_FIRST, LBL_SEARCH_NEXT, IMG_SEARCH_FIRST, IMG_SEARCH_NEXT}, mode != 0);
    if (mode != 0) {
        const auto positions = edit.getCutSearchPosition();
        const char* const pictures[] = {IMG_SEARCH_FIRST, IMG_SEARCH_NEXT};
        // Reads at most two positions, the first and the next, and stops early if the list is
        // absent or shorter.
        for (int i = 0; i < 2 && positions && i < int(positions->size()); ++i) {
            const int position = positions->at(i).value_or(0);
            // Positions start at 1 and the table at 0, so position 3 takes entry 2,
            // IMG_SEARCH_POSITION_2_2. The picture names do not follow the position number, so the
            // table order is what counts. An absent position becomes 0 and fails the range check,
            // which keeps the index within the table.
            if (position >= 1 && position <= 5)
                _setPicture(pictures[i], SEARCH_PICTURES[position - 1]);
        }
    }

    _setSwitch(TXT_AUTO_CUT, edit.getCutAutoCut());
    _setLength(LEN_MAX_CUT, edit.getCutMaxCutLen());
    _setSwitch(TXT_DETAIL, edit.getCutDetailCut());
    _setSwitch(TXT_WITHDRAW, edit.getCutHeadWithdrawal());
    const auto reference = [this](const char* name, const std::optional<qint32>& value) {
        if (value == 1)
            _setText(name, i_lclzrLit.getString(L(KEY_REF_MARK)));
        else if (value == 2)
            _setText(name, i_lclzrLit.getString(L(KEY_REF_ORIGIN)));
    };
    reference(TXT_WITHDRAW_SCAN, edit.getCutHeadWithdrawalScan());
    reference(TXT_WITHDRAW_FEED, edit.getCutHeadWithdrawalFeed());
    _setLength(LEN_WITHDRAW_SCAN, edit.getCutHeadWithdrawalScanOffset());
    _setLength(LEN_WITHDRAW_FEED, edit.getCutHeadWithdrawalFeedOffset());
    _setSwitch(TXT_ORG_RENEWAL, edit.getCutOrgRenewal());
    _setSwitch(TXT_FRAME_CUT, edit.getCutOuterFrameCut());
    const QString tool = getToolText(edit.getCutOuterFrameCutTool());
    // The null string marks a code missing from TOOLS, and the field is written only for a known
    // one.
    if (!tool.isNull())
        _setText(TXT_TOOL, tool);
    // Converts whole numbers for _dispOptional while keeping an absent value absent; the offset
    // needs no such step.
    const auto asDouble = [](const std::optional<qint32>& v) { return v ? std::optional<double>(*v) : std::nullopt; };
    // In all three frame-cut values -1 stands for not set, and the row then shows words in place
    // of number and unit.
    _dispOptional("xf____spd", "lb___u172", "xf____spdt", asDouble(edit.getCutOuterFrameCutSpeed()), -1);
    _dispOptional("xf____prs", "lb___u181", "xf____prst", asDouble(edit.getCutOuterFrameCutPress()), -1);
    _dispOptional("xf____ofs", "lb___u011", "xf____ofst", edit.getCutOuterFrameCutOffset(), -1.0);
    _setSwitch(TXT_SORT, edit.getCutSort());
    _setSwitch(TXT_SHEET_FEED, edit.getCutSheetFeed());
    const std::optional<qint32> approximation = edit.getCutApproximationType();
    // Comparing an empty optional with 0 or 1 is false, so the dereference inside is reached only
    // with a value.
    if (approximation == 0 || approximation == 1)
        _setText(TXT_APPROX, i_lclzrLit.getString(L(*approximation == 0 ? KEY_APPROX_0 : KEY_APPROX_1)));
}

} // namespace rip
