/*
 * Builds and fills the read-only table of image-edit settings for the separation and colour
 * panels. One static row table drives creation, and each variant's _layoutComponents picks row
 * groups, which _layoutRow places one below the other at the shared counter i_idxRow. The
 * forceSetProperty overloads store the settings without drawing; forceDisp then writes them into
 * the fields or clears the panel. Creation has to come before layout, and layout before display,
 * because layout looks widgets up by name and display checks which rows were placed.
 */
#include "rip/info/AbImageEditInfoPanel.h"

#include "cmn/math/DimDouble.h"
#include "cmn/util/MessageFormat.h"
#include "rip/literal/AppStatLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace rip {

namespace {
// Component names and literal keys are plain ASCII constants, so Latin-1 conversion is enough to
// turn them into lookup keys.
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The kind picks the widget that _createComponents makes. HEADING has a label and no value, and
// MARK has a text field plus a picture that share one cell.
enum Kind { TEXT, NUMBER0, NUMBER2, LENGTH, HEADING, MARK };

// One row: label, value, unit (null: none), kind, indent steps.
struct Row
{
    // The label name doubles as the key of the row: rowOf, the layout groups and i_sRow_l all
    // refer to a row by it, so it must be unique in the table.
    const char* label;
    const char* value;
    const char* unit;
    Kind kind;
    // Multiplied by INDENT in _layoutRow to give the left margin of the label; 2 marks a detail of
    // a detail, such as the panel sizes.
    int indent;
};

// Table order is creation order, not screen order; the screen order comes from the calls to
// _layoutRow. A new row needs an entry here and a place in one of the layout groups.
const Row ROWS[] = {
    {"lb___u110", "xf____scl", nullptr, TEXT, 0},
    {"lb___c817", "xf_s__scs", "xf_s_u111", NUMBER2, 1},
    {"lb___c818", "xf_f__scs", "xf_f_u111", NUMBER2, 1},
    {"lb___e020", "xf____rta", nullptr, TEXT, 0},
    {"lb___e030", "xf____mir", nullptr, TEXT, 0},
    {"lb___e060", "xf____rvs", nullptr, TEXT, 0},
    {"lb___e220", "xf____ctr", nullptr, TEXT, 0},
    {"lb___e131", "xf____cut", nullptr, TEXT, 0},
    {"lb___e050", "xf____cpy", "lb___u081", NUMBER0, 0},
    {"lb___c837", "xf____cps", "lb____cps", LENGTH, 1},
    {"lb___c838", "xf____cpf", "lb____cpf", LENGTH, 1},
    {"lb___e110", nullptr, nullptr, HEADING, 0},
    {"lb_t_e111", "xf____tmt", "lb____tmt", LENGTH, 1},
    {"lb_t_e112", "xf____tmb", "lb____tmb", LENGTH, 1},
    {"lb_t_e113", "xf____tml", "lb____tml", LENGTH, 1},
    {"lb_t_e114", "xf____tmr", "lb____tmr", LENGTH, 1},
    {"lb___e140", AbImageEditInfoPanel::TXT_REG_MARK, nullptr, MARK, 0},
    {"lb___e142", "xf____rsz", "lb____rsz", LENGTH, 1},
    {"lb___e143", "xf____rwd", "lb____rwd", LENGTH, 1},
    {"lb___e300", "xf____pnl", nullptr, TEXT, 0},
    {"lb___c825", "xf____pof", nullptr, TEXT, 1},
    {"lb___c831", "xf____psz", nullptr, TEXT, 1},
    {"lb_l_c817", "xf____pls", "lb____pls", LENGTH, 2},
    {"lb_l_c818", "xf____plf", "lb____plf", LENGTH, 2},
    {"lb_n_c817", "xf____pns", "lb_psu091", NUMBER0, 2},
    {"lb_n_c818", "xf____pnf", "lb_pfu091", NUMBER0, 2},
    {"lb___e341", "xf____stt", "lb_stu091", NUMBER0, 1},
    {"lb_scc819", "xf____ssc", "lb_ssu091", NUMBER0, 1},
    {"lb_smc837", "xf____ssm", "lb____ssm", LENGTH, 1},
    {"lb_fmc838", "xf____sfm", "lb____sfm", LENGTH, 1},
    {"lb___e343", "xf____srl", nullptr, TEXT, 1},
    {"lb___e400", "xf____til", nullptr, TEXT, 0},
    {"lb___c819", "xf____tds", "lb_tsu091", NUMBER0, 1},
    {"lb___c820", "xf____tdf", "lb_tfu091", NUMBER0, 1},
    {"lb___e480", "xf____tfl", nullptr, TEXT, 1},
    {"lb___e610", "xf____awh", nullptr, TEXT, 0},
    {"lb___e620", "xf____wod", nullptr, TEXT, 1},
    {"lb___e641", "xf____adi", nullptr, TEXT, 0},
    {"lb___e700", "xf____plb", nullptr, TEXT, 0},
    {"lb___e715", "xf____bls", nullptr, TEXT, 1},
    {"lb___e701", "xf____ptn", nullptr, TEXT, 1},
    {"lb___e702", "xf____fnm", nullptr, TEXT, 1},
    {"lb___e703", "xf____iet", nullptr, TEXT, 1},
    {"lb___e704", "xf____pmd", nullptr, TEXT, 1},
    {"lb___e705", "xf____daj", nullptr, TEXT, 1},
    {"lb___e706", "xf____cmc", nullptr, TEXT, 1},
    {"lb___e707", "xf____caj", nullptr, TEXT, 1},
    {"lb___e708", "xf____crp", nullptr, TEXT, 1},
    {"lb___e709", "xf____sco", nullptr, TEXT, 1},
    {"lb___e710", "xf____rcl", nullptr, TEXT, 1},
};


// Linear search by content, so a label can be passed from any string constant. Gives null for a
// name that is not in the table.
const Row* rowOf(const char* label)
{
    for (const Row& row : ROWS)
        if (qstrcmp(row.label, label) == 0)
            return &row;
    return nullptr;
}

// These rows and SEAL_ROWS take turns on roll models: both sets are placed, and _setSealRowsShown
// hides one of them. Each name must exist in ROWS, because that method uses the rowOf result
// without a null check.
const char* const PANEL_DETAIL_ROWS[] = {"lb___c825", "lb___c831", "lb_l_c817", "lb_l_c818", "lb_n_c817", "lb_n_c818"};
const char* const SEAL_ROWS[] = {"lb___e341", "lb_scc819", "lb_smc837", "lb_fmc838", "lb___e343"};
// Runs parallel to the items array in _dispProperty: entry i here shows flag i there, so both
// lists must change together and keep the same length.
const char* const LABEL_ITEMS[] = {"xf____ptn", "xf____fnm", "xf____iet", "xf____pmd", "xf____daj",
                                   "xf____cmc", "xf____caj", "xf____crp", "xf____sco", "xf____rcl"};
} // namespace

// Does not build the widgets. That is left to the concrete variants, whose constructors call
// build() once their own layout override is in force.
AbImageEditInfoPanel::AbImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
    , i_lclzrLit(LiteralLocalizer::getInstance())
{}

// Without a model every option counts as off, so the optional rows are left out instead of
// failing.
bool AbImageEditInfoPanel::_hasFlag(const char* flag) const
{
    return i_propModel && i_propModel->getBoolean(L(flag));
}

bool AbImageEditInfoPanel::_isRoll() const
{
    return i_propModel && i_propModel->isVertical();
}

// Makes the widgets for the whole table whether or not the variant places them, so that
// _dispProperty can fill fields without knowing the variant. The register-mark rows are the
// exception and need the cutting option.
void AbImageEditInfoPanel::_createComponents()
{
    for (const Row& row : ROWS) {
        if (row.kind == MARK && !_hasFlag(AbPropModel::F_CUTTING))
            continue;
        // The size and line-width rows belong to the register mark but are LENGTH rows, so the
        // kind test above does not catch them and they are matched by name.
        if ((qstrcmp(row.label, "lb___e142") == 0 || qstrcmp(row.label, "lb___e143") == 0) && !_hasFlag(AbPropModel::F_CUTTING))
            continue;
        _addLabel(L(row.label));
        switch (row.kind) {
        case TEXT:
        case MARK:
            _addTextField(L(row.value));
            break;
        case NUMBER0:
        case NUMBER2:
            _addNumberField(L(row.value), row.kind == NUMBER2 ? 2 : 0);
            break;
        case LENGTH:
            _addLengthField(L(row.value));
            break;
        case HEADING:
            break;
        }
        // The picture gets its own label next to the text field; _dispProperty later shows one of
        // the two.
        if (row.kind == MARK)
            _addLabel(L(IMG_REG_MARK));
        if (row.unit != nullptr) {
            // Length units come from the factory, the other units are plain labels. A null result
            // from the factory also ends in a plain label, so a row with a unit has a widget for
            // column 2 in either case.
            QLabel* unit = row.kind == LENGTH ? LengthUnitLabelFactory::getInstance().create(L(row.unit))
                                              : nullptr;
            if (unit != nullptr) {
                // A factory label is created without this panel, so it is given its parent here
                // and registered by hand for _layoutRow to find it by name.
                unit->setParent(this);
                i_mprCmp.addComponent(unit);
            } else {
                _addLabel(L(row.unit));
            }
        }
    }
}

// Creates the grid on first use, so the first placed row sets it up and later rows share it.
// Column 0 holds labels, column 1 values and column 2 units; the value column takes the spare
// width.
QGridLayout& AbImageEditInfoPanel::_grid()
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid == nullptr) {
        grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(1);
        grid->setColumnStretch(1, 1);
    }
    return *grid;
}

// Places one row at i_idxRow and moves the counter on. A label that is not in the table or was
// never created is skipped without using up a grid row, which is what happens to register marks on
// a model without cutting.
void AbImageEditInfoPanel::_layoutRow(const char* label)
{
    const Row* row = rowOf(label);
    QWidget* labelWidget = i_mprCmp.getComponent(L(label));
    if (row == nullptr || labelWidget == nullptr)
        return;
    QGridLayout& grid = _grid();
    labelWidget->setContentsMargins(row->indent * INDENT, 0, 0, 0);
    if (row->kind == HEADING) {
        grid.addWidget(labelWidget, i_idxRow, 0, 1, 3, Qt::AlignLeft);
    } else {
        grid.addWidget(labelWidget, i_idxRow, 0, Qt::AlignLeft);
        // A row without a unit lets its value run over the unit column. For example "lb___e050"
        // has a unit and takes one column, while "lb___e020" has none and takes columns 1 and 2.
        const int span = row->unit ? 1 : 2;
        grid.addWidget(i_mprCmp.getComponent(L(row->value)), i_idxRow, 1, 1, span);
        // Same cell as the text field on purpose: the two are never meant to be seen together, and
        // _dispProperty switches between them.
        if (row->kind == MARK)
            grid.addWidget(i_mprCmp.getComponent(L(IMG_REG_MARK)), i_idxRow, 1, 1, span, Qt::AlignLeft);
        if (row->unit)
            grid.addWidget(i_mprCmp.getComponent(L(row->unit)), i_idxRow, 2);
    }
    // Recorded after the widgets are placed, so the list holds rows that really are in the grid.
    // _dispProperty relies on it to decide whether the register marks can be filled.
    i_sRow_l.append(L(label));
    ++i_idxRow;
}

// The centring row follows directly on the basic rows and needs a roll model, the same condition
// under which _dispProperty fills it.
void AbImageEditInfoPanel::_layoutBasic()
{
    for (const char* label : {"lb___u110", "lb___c817", "lb___c818", "lb___e020", "lb___e030"})
        _layoutRow(label);
    if (_isRoll())
        _layoutRow("lb___e220");
}

void AbImageEditInfoPanel::_layoutLabelRows()
{
    for (const char* label : {"lb___e700", "lb___e715", "lb___e701", "lb___e702", "lb___e703", "lb___e704", "lb___e705",
                              "lb___e706", "lb___e707", "lb___e708", "lb___e709", "lb___e710"})
        _layoutRow(label);
}

void AbImageEditInfoPanel::_layoutReverse()
{
    _layoutRow("lb___e060");
}

void AbImageEditInfoPanel::_layoutCutLine()
{
    if (_hasFlag(AbPropModel::F_BORDER))
        _layoutRow("lb___e131");
}

void AbImageEditInfoPanel::_layoutCopiesAndTrimming()
{
    for (const char* label : {"lb___e050", "lb___c837", "lb___c838", "lb___e110", "lb_t_e111", "lb_t_e112", "lb_t_e113",
                              "lb_t_e114"})
        _layoutRow(label);
}

// Tests the same option as _createComponents, so the rows are asked for just where their widgets
// exist.
void AbImageEditInfoPanel::_layoutRegisterMarks()
{
    if (!_hasFlag(AbPropModel::F_CUTTING))
        return;
    for (const char* label : {"lb___e140", "lb___e142", "lb___e143"})
        _layoutRow(label);
}

// On roll models the detail rows and the seal rows both get grid rows of their own.
// ClAllImageEditInfoPanel::forceDisp then hides one set, and hidden widgets take no space in a Qt
// grid layout, so no gap is left.
void AbImageEditInfoPanel::_layoutPaneling()
{
    if (!_hasFlag(AbPropModel::F_PANELING))
        return;
    _layoutRow("lb___e300");
    for (const char* label : PANEL_DETAIL_ROWS)
        _layoutRow(label);
    if (_isRoll())
        for (const char* label : SEAL_ROWS)
            _layoutRow(label);
}

void AbImageEditInfoPanel::_layoutTiling()
{
    if (!_hasFlag(AbPropModel::F_TILING))
        return;
    for (const char* label : {"lb___e400", "lb___c819", "lb___c820", "lb___e480"})
        _layoutRow(label);
}

// The automatic white rows need their option and a core other than CORE_KIV; the discharge row
// depends on its option alone.
void AbImageEditInfoPanel::_layoutCompositions()
{
    if (AppStat::getInstance().getCore() != AppStatLiteral::CORE_KIV && _hasFlag(AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION)) {
        _layoutRow("lb___e610");
        _layoutRow("lb___e620");
    }
    if (_hasFlag(AbPropModel::F_AUTO_DISCHARGE_COMPOSITION))
        _layoutRow("lb___e641");
}

// Switches label, value and unit of each row together, so no unit is left standing beside a hidden
// field. A null unit, as in "lb___c825", is passed over.
void AbImageEditInfoPanel::_setSealRowsShown(bool seals)
{
    const auto show = [this](const char* label, bool visible) {
        const Row* row = rowOf(label);
        for (const char* name : {row->label, row->value, row->unit})
            if (name != nullptr)
                if (QWidget* widget = i_mprCmp.getComponent(L(name)))
                    widget->setVisible(visible);
    };
    for (const char* label : PANEL_DETAIL_ROWS)
        show(label, !seals);
    for (const char* label : SEAL_ROWS)
        show(label, seals);
}

// The setters just keep the pointer. Nothing on screen changes until forceDisp is called, so a
// caller can set several properties and draw once.
void AbImageEditInfoPanel::forceSetProperty(std::shared_ptr<AbXmlArea> area)
{
    i_prmArea = std::move(area);
}

void AbImageEditInfoPanel::forceSetProperty(std::shared_ptr<XmlEdit> edit)
{
    i_prmEdit = std::move(edit);
}

void AbImageEditInfoPanel::forceSetProperty(std::shared_ptr<XmlPrint> print)
{
    i_prmPrint = std::move(print);
}

// The edit settings decide whether there is anything to show; area and print settings alone leave
// the panel cleared.
void AbImageEditInfoPanel::forceDisp()
{
    if (i_prmEdit)
        _dispProperty();
    else
        _clear();
}

// Needs i_prmEdit to be set, which forceDisp checks before calling. It writes the fields of all
// variants, including those that have not been placed.
void AbImageEditInfoPanel::_dispProperty()
{
    const XmlEdit& edit = *i_prmEdit;
    // A name without a line edit is ignored, so callers need not ask first whether the field
    // exists.
    const auto text = [this](const char* name, const QString& value) {
        if (auto* field = i_mprCmp.get<QLineEdit>(L(name)))
            field->setText(value);
    };
    const auto literal = [this](const char* key) { return i_lclzrLit.getString(L(key)); };
    // An unset flag reads as off; the field is never left blank by this helper.
    const auto onOff = [&](const char* name, const std::optional<bool>& value) {
        text(name, literal(value.value_or(false) ? KEY_ON : KEY_OFF));
    };
    const auto number = [this](const char* name, const std::optional<double>& value) { _showNumber(L(name), value); };
    // Turns an integer into the double that _showNumber takes. With shown false, or without a
    // value, an empty value is passed so that an earlier number does not stay.
    const auto count = [&](const char* name, const std::optional<qint32>& value, bool shown) {
        number(name, shown && value ? std::optional<double>(*value) : std::nullopt);
    };
    const auto length = [this](const char* name, const std::optional<double>& mm, bool shown = true) {
        _showLength(L(name), shown ? mm : std::nullopt);
    };
    // A code shown by its literal text; a code not in the list leaves the field as it was.
    const auto coded = [&](const char* name, const std::optional<qint32>& value,
                           std::initializer_list<std::pair<int, const char*>> texts) {
        // An unset optional equals no code, so it leaves the field alone in the same way as an
        // unknown code.
        for (const auto& [code, key] : texts)
            if (value == code)
                text(name, literal(key));
    };

    onOff("xf____scl", edit.getScaling());
    // The ratio may be missing as a whole; both scale fields then receive an empty value.
    const XmlEdit::DimRef scale = edit.getScaleRatio();
    number("xf_s__scs", scale ? std::optional<double>(scale->getWidth()) : std::nullopt);
    number("xf_f__scs", scale ? std::optional<double>(scale->getHeight()) : std::nullopt);
    // The codes are degrees: 90 picks "e021", 180 "e022", 270 "e023", and 0 the common off text.
    coded("xf____rta", edit.getRotate(), {{0, KEY_OFF}, {90, "e021"}, {180, "e022"}, {270, "e023"}});
    onOff("xf____mir", edit.getMirror());
    onOff("xf____rvs", edit.getReverse());
    if (_isRoll()) {
        // Scan centring exists on the roll kind of area alone. With another kind, or no area at
        // all, the cast gives null and the field is not touched.
        if (auto* area = dynamic_cast<const XmlAreaV*>(i_prmArea.get()))
            onOff("xf____ctr", area->isScanCentering());
    }
    onOff("xf____cut", edit.getPrintCutline());
    count("xf____cpy", edit.getDuplicateCount(), true);
    length("xf____cps", edit.getDuplicateMarginScan());
    length("xf____cpf", edit.getDuplicateMarginFeed());
    length("xf____tmt", edit.getOrgTrimTop());
    length("xf____tmb", edit.getOrgTrimBottom());
    length("xf____tml", edit.getOrgTrimLeft());
    length("xf____tmr", edit.getOrgTrimRight());

    // Only where the panel lays the register-mark rows out.
    if (_hasFlag(AbPropModel::F_CUTTING) && i_sRow_l.contains(L("lb___e140"))) {
        // The lookups are used without null checks. That holds because the condition above proves
        // the row was created and placed, and creation makes field and picture together.
        QWidget* field = i_mprCmp.getComponent(L(TXT_REG_MARK));
        auto* picture = i_mprCmp.get<QLabel>(L(IMG_REG_MARK));
        const std::optional<qint32> shape = edit.getRegisterMarkShape();
        // Shape 0 shows the off text in place of the picture; 1 and 2 show the outside and inside
        // pictures in place of the text. An unset or different shape leaves both widgets as they
        // were.
        if (shape == 0) {
            text(TXT_REG_MARK, literal(KEY_OFF));
            field->setVisible(true);
            picture->setVisible(false);
        } else if (shape == 1 || shape == 2) {
            // Kept as a member so that getPictureName can tell which picture was loaded last.
            i_sPicture = L(shape == 1 ? ResourceLiteral::IMG_REG_MARK_OUTSIDE : ResourceLiteral::IMG_REG_MARK_INSIDE);
            picture->setPixmap(QPixmap::fromImage(ResourceLoader::getInstance().getImage(i_sPicture)));
            field->setVisible(false);
            picture->setVisible(true);
        }
        length("xf____rsz", edit.getRegisterMarkSize());
        length("xf____rwd", edit.getRegisterMarkLineWidth());
    }

    const std::optional<qint32> panelType = edit.getPanelType();
    // An unset type counts as 0, which is off. This flag blanks most of the paneling and seal
    // fields below.
    const bool paneled = panelType.value_or(0) != 0;
    coded("xf____pnl", panelType, {{0, KEY_OFF}, {1, "e311"}, {2, "e312"}, {3, "e313"}, {4, "e314"}});
    // Child offset first, then mother offset; a missing one is written as 0. Without paneling the
    // field is emptied.
    text("xf____pof", paneled ? cmn::MessageFormat::format(L("{0} / {1}"), edit.getPanelOffsetChild().value_or(0),
                                                           edit.getPanelOffsetMother().value_or(0))
                              : QString());
    // Way 0 gives the panel by size, way 1 by count. With paneling on and way 0, the two lengths
    // are filled and the two counts blanked; with way 1 it is the other way round.
    const int sizeWay = edit.getPanelSizeWay().value_or(0);
    text("xf____psz", paneled ? literal(sizeWay == 0 ? "e331" : "e332") : QString());
    length("xf____pls", edit.getPanelScanSize(), paneled && sizeWay != 1);
    length("xf____plf", edit.getPanelFeedSize(), paneled && sizeWay != 1);
    count("xf____pns", edit.getPanelScanCounts(), paneled && sizeWay != 0);
    count("xf____pnf", edit.getPanelFeedCounts(), paneled && sizeWay != 0);
    // Seal values are filled for any paneling type. Whether their rows can be seen is decided
    // separately, by type 4, in ClAllImageEditInfoPanel::forceDisp.
    count("xf____stt", edit.getSealCounts(), paneled);
    count("xf____ssc", edit.getSealScanCounts(), paneled);
    length("xf____ssm", edit.getSealMarginScan(), paneled);
    length("xf____sfm", edit.getSealMarginFeed(), paneled);
    onOff("xf____srl", edit.getSealReferenceLine());

    // An unset tiling flag counts as off. The divisions and the free-location text are then
    // blanked, so they do not keep values from a job shown before.
    const bool tiling = edit.getTiling().value_or(false);
    onOff("xf____til", tiling);
    count("xf____tds", edit.getTileScanDivision(), tiling);
    count("xf____tdf", edit.getTileFeedDivision(), tiling);
    if (tiling)
        onOff("xf____tfl", edit.getTileFreeLocation());
    else
        text("xf____tfl", QString());

    const qint32 white = edit.queryAutoWhiteComposition();
    coded("xf____awh", white, {{0, KEY_OFF}, {1, "e612"}, {2, "e613"}});
    // The order of white has a meaning just when white composition is on; for 0 the field is
    // emptied instead of showing an order.
    if (white != 0)
        coded("xf____wod", edit.queryAutoWhiteCompositionOrder(), {{0, "e621"}, {1, "e622"}});
    else
        text("xf____wod", QString());
    coded("xf____adi", edit.queryAutoDischargeComposition(), {{0, KEY_OFF}, {1, "e612"}, {2, "e613"}});

    const bool label = edit.getLabelPrint().value_or(false);
    onOff("xf____plb", label);
    if (label) {
        const std::optional<double> size = edit.getLabelSize();
        // Exact comparison works here because 3.0, 2.0 and 1.5 have exact binary forms. Another
        // size matches no branch and leaves the field unchanged.
        if (size == 3.0)
            text("xf____bls", literal("e712"));
        else if (size == 2.0)
            text("xf____bls", literal("e713"));
        else if (size == 1.5)
            text("xf____bls", literal("e714"));
        // Same order as LABEL_ITEMS, starting with the print date for "xf____ptn" and ending with
        // the remark for "xf____rcl".
        const std::optional<bool> items[] = {edit.getPrintDate(),           edit.getPrintFileName(),
                                             edit.getImageEditParm(),       edit.getPrintMode(),
                                             edit.getDeviceAdjustParm(),    edit.getColorMatchingParm(),
                                             edit.getColorAdjustName(),     edit.getColorReplaceName(),
                                             edit.getSpecialColorName(),    edit.getRemark()};
        for (int i = 0; i < 10; ++i)
            onOff(LABEL_ITEMS[i], items[i]);
    } else {
        // With the label off, the details are blank, not "off", since they do not apply.
        text("xf____bls", QString());
        for (const char* item : LABEL_ITEMS)
            text(item, QString());
    }
}

void AbAppliableImageEditInfoPanel::_layoutComponents()
{
    _layoutBasic();
    _layoutLabelRows();
}

// The public constructor is for using this class directly and builds at once; subclasses go
// through the protected one and can put the build off.
ApAppliableImageEditInfoPanel::ApAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : ApAppliableImageEditInfoPanel(name, std::move(model), true)
{}

ApAppliableImageEditInfoPanel::ApAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model,
                                                             bool buildNow)
    : AbAppliableImageEditInfoPanel(name, std::move(model))
{
    // Virtual calls made during construction stop at the class being constructed. A build from
    // here would therefore miss the _layoutComponents of a subclass, so a subclass with its own
    // layout passes false and builds itself.
    if (buildNow)
        build();
}

void ApAppliableImageEditInfoPanel::_layoutComponents()
{
    // The base rows include the label rows, so the reverse row comes below them.
    AbAppliableImageEditInfoPanel::_layoutComponents();
    _layoutReverse();
}

RpAppliableImageEditInfoPanel::RpAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : RpAppliableImageEditInfoPanel(name, std::move(model), true)
{}

// Hands buildNow on instead of building again. This class adds no layout of its own, so a build
// inside the base constructor already gives the right rows.
RpAppliableImageEditInfoPanel::RpAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model,
                                                             bool buildNow)
    : ApAppliableImageEditInfoPanel(name, std::move(model), buildNow)
{}

ClAppliableImageEditInfoPanel::ClAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : ClAppliableImageEditInfoPanel(name, std::move(model), true)
{}

ClAppliableImageEditInfoPanel::ClAppliableImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model,
                                                             bool buildNow)
    : AbAppliableImageEditInfoPanel(name, std::move(model))
{
    if (buildNow)
        build();
}

void ClAppliableImageEditInfoPanel::_layoutComponents()
{
    AbAppliableImageEditInfoPanel::_layoutComponents();
    _layoutCutLine();
}

// Passes false so that the base does not build with the shorter layout, then builds once with the
// override below.
ApAllImageEditInfoPanel::ApAllImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : ApAppliableImageEditInfoPanel(name, std::move(model), false)
{
    build();
}

// Gives basic rows, label rows, reverse, then copies and trimming.
void ApAllImageEditInfoPanel::_layoutComponents()
{
    ApAppliableImageEditInfoPanel::_layoutComponents();
    _layoutCopiesAndTrimming();
}

RpAllImageEditInfoPanel::RpAllImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : RpAppliableImageEditInfoPanel(name, std::move(model), false)
{
    build();
}

void RpAllImageEditInfoPanel::_layoutComponents()
{
    RpAppliableImageEditInfoPanel::_layoutComponents();
    _layoutCopiesAndTrimming();
}

ClAllImageEditInfoPanel::ClAllImageEditInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : ClAppliableImageEditInfoPanel(name, std::move(model), false)
{
    build();
}

// Calls the row groups one by one instead of the base layout, because the base would place the
// label rows near the top. The order of these calls is the order on screen.
void ClAllImageEditInfoPanel::_layoutComponents()
{
    // The label rows come last here, after everything the colour job adds.
    _layoutBasic();
    _layoutCutLine();
    _layoutCopiesAndTrimming();
    _layoutRegisterMarks();
    _layoutPaneling();
    _layoutTiling();
    _layoutCompositions();
    _layoutLabelRows();
}

// Runs the normal display first and then picks the visible set. The condition matches the one in
// _layoutPaneling under which both sets were placed; on other models there is nothing to switch.
// Type 4 shows the seal rows, and every other type, or none, the detail rows.
void ClAllImageEditInfoPanel::forceDisp()
{
    AbImageEditInfoPanel::forceDisp();
    if (i_prmEdit && _hasFlag(AbPropModel::F_PANELING) && _isRoll())
        _setSealRowsShown(i_prmEdit->getPanelType().value_or(0) == 4);
}

} // namespace rip
