/*
 * Shows the print-mode settings of a job, read-only, for colour and separation printing. A static
 * table says for each row which scope it belongs to, which widgets it has and on which models it
 * is placed. All rows of the panel's scope are created, but those the model does not offer are
 * hidden at layout time. _dispProperty fills the common rows and then calls _dispOwnRows for those
 * of the concrete panel. Code that changes visibility during display must therefore check the
 * placement condition first, or a hidden row would come back.
 */
#include "rip/info/AbPrintModeInfoPanel.h"

#include "cmn/util/NameItem.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecord.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/HalftoneGroup.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/editor/print/mode/AbProcessUseHeadunit.h"
#include "rip/editor/print/mode/HeadunitCount.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QLabel>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

using Scope = AbPrintModeInfoPanel::Scope;
// Digits in the names are the decimals shown. TEXT describes the first field of a row; a second
// field may be numeric and is recognised by name through isNumberField and isLengthField.
enum class Kind { TEXT, NUMBER0, NUMBER1, LENGTH1, HEADING };

// Where a row is placed: model options and the model's shape.
struct Where
{
    // Borrowed from the panel for the length of one layout pass; may be null, and then every test
    // below answers false.
    const AbPropModel* model;
    // True for the colour panel. Needed by the "xf___p012" row, which a separation panel places on
    // page-job models even when they are not vertical.
    bool colour;
    bool option(const char* key) const { return model && model->getBoolean(L(key)); }
    bool vertical() const { return model && model->isVertical(); }
    bool pages() const { return model && model->isPagesJobEditable(); }
    bool replaceable() const { return model && model->isColorReplaceable(); }
};

// One table entry ties together the names, the widget kind and the condition for placing, so a row
// is added in one spot. Display code still has to fill it by field name.
struct Row
{
    Scope scope;
    const char* label;
    Kind kind;
    // Entries not given are null, and loops over them must skip those. Layout passes on the first
    // two.
    const char* fields[3];
    const char* unit;
    // A plain function pointer, so the lambdas in the table cannot capture; all they may ask comes
    // in through Where.
    bool (*placed)(const Where&);
};

constexpr Kind T = Kind::TEXT;
bool always(const Where&) { return true; }
// Shared by all irradiation rows. _dispOwnRows repeats this test as uvPlaced, and the two must
// stay the same.
bool uv(const Where& w) { return w.replaceable() && w.option(AbPropModel::O_UV_IRRADIATION); }

// Every row in the order of both arrangements.
const Row ROWS[] = {
    {Scope::COLOR, "lb___p001", Kind::NUMBER0, {"xf____pas"}, nullptr, always},
    {Scope::COLOR, "lb___p016", T, {"xf____spc"}, nullptr, [](const Where& w) { return w.replaceable(); }},
    {Scope::COLOR, "lb___c184", Kind::HEADING, {}, nullptr, uv},
    {Scope::COLOR, "lb___p022", T, {"xf_____uv"}, nullptr, uv},
    {Scope::COLOR, "lb___p023", T, {"xf____ill"}, nullptr, uv},
    {Scope::COLOR, "lb___p024", Kind::HEADING, {}, nullptr, uv},
    {Scope::COLOR, "lb___c407", Kind::NUMBER0, {"xf609____"}, "lb___u071tcl", uv},
    {Scope::COLOR, "lb___p022cl", T, {"xf_____uvcl"}, nullptr, uv},
    {Scope::COLOR, "lb___p025", Kind::NUMBER0, {"xf____uvt"}, "lb___u071uvt", uv},
    {Scope::COLOR, "lb___p023cl0", T, {"xf____illcl0"}, nullptr, uv},
    {Scope::COLOR, "lb___p023cl1", T, {"xf____illcl1"}, nullptr, uv},
    {Scope::COLOR, "lb___c210", T, {"xf____hlf"}, nullptr, always},
    {Scope::COLOR, "lb___p018", T, {"xf____smo"}, nullptr,
     [](const Where& w) {
         // Depends on an application setting as well as the model, and is read when the rows are
         // laid out.
         return w.replaceable() && PropAppValue::getInstance().getBoolean(L(PropAppValue::ENABLE_GRADATION_INTERPORATION));
     }},
    {Scope::COMMON, "lb___p002", T, {"xf____dir"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_PRINT_DIRECTION); }},
    {Scope::COMMON, "lb___p009", Kind::LENGTH1, {"xf____bfr"}, "lb____bfr", [](const Where& w) { return w.vertical(); }},
    {Scope::COMMON, "lb___p010", Kind::LENGTH1, {"xf____aft"}, "lb____aft", [](const Where& w) { return w.vertical(); }},
    {Scope::COMMON, "lb___p017", T, {"xf____til"}, nullptr, always},
    {Scope::COMMON, "lb___p005", Kind::NUMBER0, {"xf____lyr"}, "lb___u071", [](const Where& w) { return w.option(AbPropModel::O_OVERPRINTING); }},
    {Scope::COMMON, "lb___p006", Kind::NUMBER1, {"xf____dry"}, "lb___u053", [](const Where& w) { return w.option(AbPropModel::O_SCAN_PAUSE_TIME); }},
    {Scope::COLOR, "lb___p007", T, {"xf____fst"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_FAST_PRINT); }},
    {Scope::COMMON, "lb___p008", T, {"xf____cut"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_MEDIA_CUT); }},
    {Scope::COMMON, "xf___p012", T, {"xf____ff_"}, nullptr, [](const Where& w) { return w.pages() && (w.vertical() || !w.colour); }},
    {Scope::COMMON, "lb___p014", T, {"xf____fan"}, nullptr,
     [](const Where& w) { return w.option(AbPropModel::O_ADSORB_FAN_CTRL) || w.option(AbPropModel::O_ADSORB_FAN_CTRL_5); }},
    {Scope::COMMON, "lb___p015", Kind::LENGTH1, {"xf____fed"}, "lb____fed", [](const Where& w) { return w.option(AbPropModel::O_AFTER_FEED); }},
    {Scope::SEPARATION, "lb___p200", Kind::HEADING, {}, nullptr, always},
    {Scope::SEPARATION, "lb___v010", T, {"xf____awd"}, nullptr, always},
    {Scope::SEPARATION, "lb___v012", T, {"xf____awq"}, nullptr, always},
    {Scope::COMMON, "lb___p019", T, {"xf____hst", "xf____hstn"}, "lb___u052hs", [](const Where& w) { return w.option(AbPropModel::O_HEATER_STAND_BY); }},
    {Scope::COMMON, "lb___p020", T, {"xf____hof", "xf____hofn"}, "lb___u052ho", [](const Where& w) { return w.option(AbPropModel::O_HEATER_OFF); }},
    {Scope::COMMON, "lb___p021", T, {"xf____uhd"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_USE_HEADUNIT); }},
    {Scope::COMMON, "lb___p026", T, {"xf___p026"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_DOT_SIZE); }},
    {Scope::COMMON, "lb___c868", Kind::NUMBER0, {"xf___c868"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_DOT_SIZE); }},
    {Scope::COMMON, "lb___c869", Kind::NUMBER0, {"xf___c869"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_DOT_SIZE); }},
    {Scope::COMMON, "lb___c870", Kind::NUMBER0, {"xf___c870"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_DOT_SIZE); }},
    {Scope::COMMON, "lb___p027", T, {"xf____hhg", "xf____hhgn"}, "lb____hhg", [](const Where& w) { return w.option(AbPropModel::O_HEAD_HEIGHT); }},
    {Scope::COLOR, "lb___p029", T, {"xf___inp"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_SELECT_MASK_PATTERN); }},
    {Scope::COLOR, "lb___p028", T, {"xf____crt"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_DISTANCE_CORRECTION); }},
    {Scope::COLOR, "lb___c871", Kind::LENGTH1, {"xf____dstn"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_DISTANCE_CORRECTION); }},
    {Scope::COLOR, "lb___c872", Kind::LENGTH1, {"xf____dscn"}, nullptr, [](const Where& w) { return w.option(AbPropModel::O_DISTANCE_CORRECTION); }},
};

// Second value fields that hold a number or a length although their row is a text row.
bool isNumberField(const char* name)
{
    // Both are times standing next to a text field that is shown in their place when the operation
    // panel decides.
    for (const char* n : {"xf____hstn", "xf____hofn"})
        if (qstrcmp(n, name) == 0)
            return true;
    return false;
}
bool isLengthField(const char* name) { return qstrcmp(name, "xf____hhgn") == 0; }

// An integer column of a profile; none where the profile has no value.
std::optional<qint32> profileInteger(const DeviceProfile& profile, const char* key)
{
    // A missing column is reported by an exception, which is turned into an empty value so that
    // one gap in a profile does not stop the whole display.
    try {
        return profile.getInteger(L(key));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Widens an optional integer for the number fields, keeping "no value" as no value instead of 0.
std::optional<double> num(std::optional<qint32> v) { return v ? std::optional<double>(*v) : std::nullopt; }
} // namespace

// Collects what the display needs, in a fixed order: the printer first, then the head unit count
// taken from it, then the head unit helper that uses both. Building the widgets is left to the
// concrete panels.
AbPrintModeInfoPanel::AbPrintModeInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model,
                                           Scope scope)
    : AbPropertyInfoPanel(name, std::move(model)), i_nmPrn(printer), i_scope(scope)
{
    // Without a model controller the printer stays unset, and the head unit helper below is not
    // made.
    if (AbModelControler* models = Controlers::getModelControler())
        i_envPrn = models->getPrinter(printer);
    i_iHeadunit = _getHeadunitCount();
    if (_option(AbPropModel::O_USE_HEADUNIT) && i_envPrn) {
        try {
            // A failure here is reported and swallowed: the panel still opens, and the head unit
            // row goes without a text from the helper.
            i_procHeadunit = AbProcessUseHeadunit::create(i_envPrn->getCode(), i_envPrn->getSubCode(), i_iHeadunit);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
            i_procHeadunit.reset();
        }
    }
    // Colour and separation use separate profile controllers, so the scope has to match the kind
    // of print settings shown later.
    i_ctlrProf = ClassUtil::getDeviceProfileControlerInstance(
        printer, scope == Scope::COLOR ? MethodLiteral::IDX_COLOR : MethodLiteral::IDX_APP_SEP);
}

// Gives 0 without asking the printer when the model has no head unit option.
int AbPrintModeInfoPanel::_getHeadunitCount() const
{
    if (!_option(AbPropModel::O_USE_HEADUNIT))
        return 0;
    return countHeadunits(i_envPrn);
}

bool AbPrintModeInfoPanel::_option(const char* key) const
{
    return i_propModel && i_propModel->getBoolean(L(key));
}

// Looks the profile up by the name stored in the print settings, so i_prmPrint must be set. The
// result may be null, and callers have to allow for that.
std::shared_ptr<DeviceProfile> AbPrintModeInfoPanel::_getProfile() const
{
    return i_ctlrProf ? i_ctlrProf->getProfileInfo(i_prmPrint->getDeviceProfileName()) : nullptr;
}

// Values and texts are parallel lists in the model: the position of the value picks the text. With
// values {1, 2} and texts {"50", "100"}, a value of 2 gives "100" followed by the unit text. An
// unknown value gives a null string, which callers test with isNull to leave the field alone.
QString AbPrintModeInfoPanel::_illuminationText(qint32 value) const
{
    if (!i_propModel)
        return QString();
    const QList<qint32> values = i_propModel->getUvIlluminationValue();
    const QStringList texts = i_propModel->getUvIlluminationString();
    const qsizetype at = values.indexOf(value);
    // Also covers a text list that is shorter than the value list.
    if (at < 0 || at >= texts.size())
        return QString();
    return texts[at] + _lit("u111");
}

// Filters by scope and not by model options, so every field of the scope exists and _dispProperty
// can write to it even where the row is hidden.
void AbPrintModeInfoPanel::_createComponents()
{
    for (const Row& row : ROWS) {
        if (row.scope != Scope::COMMON && row.scope != i_scope)
            continue;
        _createLabel(L(row.label));
        for (const char* field : row.fields) {
            if (!field)
                continue;
            // Lengths are tested first, and by name too, because a second field can differ from
            // its row. Row "lb___p027" is TEXT, yet its "xf____hhgn" becomes a length field with
            // one decimal while "xf____hhg" stays text.
            if (row.kind == Kind::LENGTH1 || isLengthField(field))
                _addLengthField(L(field), 1);
            else if (row.kind == Kind::NUMBER0 || row.kind == Kind::NUMBER1 || isNumberField(field))
                _createNumber(L(field), row.kind == Kind::NUMBER1 ? 1 : 0);
            else
                _createText(L(field));
        }
        if (!row.unit)
            continue;
        // The unit follows the number it stands beside, which may be the second field; for
        // "lb___p027" it is thus a length unit.
        const bool length = row.kind == Kind::LENGTH1 || (row.fields[1] && isLengthField(row.fields[1]));
        if (!length) {
            _createLabel(L(row.unit));
            continue;
        }
        // Length unit labels come from the factory without this panel as parent, so they are
        // adopted and registered here.
        QLabel* unit = LengthUnitLabelFactory::getInstance().create(L(row.unit));
        unit->setParent(this);
        i_mprCmp.addComponent(unit);
    }
}

// Sorts the rows of the scope into placed and hidden ones, keeping table order. At the end the two
// clear-ink illumination labels are numbered, "lb___p023cl0" with 1 and "lb___p023cl1" with 2; in
// a separation panel they do not exist and are skipped.
void AbPrintModeInfoPanel::_layoutComponents()
{
    const Where where{i_propModel.get(), i_scope == Scope::COLOR};
    QList<InfoRow> rows;
    for (const Row& row : ROWS) {
        if (row.scope != Scope::COMMON && row.scope != i_scope)
            continue;
        if (row.placed(where)) {
            // The second field goes along in the same row, so a text and its numeric counterpart
            // stand side by side and display shows one of them.
            rows.append(InfoRow{row.label, row.fields[0], row.unit, false, row.fields[1]});
            continue;
        }
        // Rows left out are still filled, never shown.
        for (const char* name : {row.label, row.fields[0], row.fields[1], row.unit})
            if (name)
                _setVisible(name, false);
    }
    _layoutRows(rows);
    // The clear-ink illumination rows tell their pass after the localised text.
    for (int n = 0; n < 2; ++n)
        if (QWidget* label = i_mprCmp.getComponent(QStringLiteral("lb___p023cl%1").arg(n)))
            if (auto* l = dynamic_cast<QLabel*>(label))
                l->setText(l->text() + QLatin1Char(' ') + QString::number(n + 1));
}

// Needs i_prmPrint. Common rows are written whether placed or not, but steps that change
// visibility or need a profile or helper are tied to the model option.
void AbPrintModeInfoPanel::_dispProperty()
{
    const XmlPrint& print = *i_prmPrint;
    const auto onOff = [](std::optional<bool> v) { return _onOff(v); };
    const std::optional<qint32> direction = print.getDirection();
    // Any other or unset direction leaves the field as it is.
    if (direction == 0 || direction == 1)
        _setText("xf____dir", _lit(direction == 0 ? "p003" : "p004"));
    _setNumber("xf____bfr", print.getBeforeMargin());
    _setNumber("xf____aft", print.getAfterMargin());
    _setNumber("xf____lyr", num(print.getOverprint()));
    const std::optional<qint32> dry = print.getScanDry();
    // The stored value is in tenths: 25 is shown as 2.5, which fits the one decimal of this field.
    _setNumber("xf____dry", dry ? std::optional<double>(*dry / 10.0) : std::nullopt);
    _setText("xf____cut", onOff(print.getMediaCut()));
    _setText("xf____ff_", onOff(print.getSendFfEveryPage()));

    const std::optional<qint32> fan = print.getAdsorbFan();
    const auto fanText = [&fan](std::initializer_list<const char*> keys) -> QString {
        // -1 stands for "decided by the operation panel", shown by the text "v016"; the other
        // settings below use the same code.
        if (fan == -1)
            return _lit("v016");
        // The code is an index into the list, checked on both ends. Unset or outside values give a
        // null string.
        if (fan && *fan >= 0 && *fan < qint32(keys.size()))
            return _lit(keys.begin()[*fan]);
        return QString();
    };
    // The same code means different texts on the two kinds of model: code 2 is "v037" in the
    // three-step list and "v039" in the five-step list. Should a model have both options, the
    // five-step list wins as it is applied last.
    QString fanShown;
    if (_option(AbPropModel::O_ADSORB_FAN_CTRL))
        fanShown = fanText({"v003", "v036", "v037"});
    if (_option(AbPropModel::O_ADSORB_FAN_CTRL_5))
        fanShown = fanText({"v003", "v037", "v039", "v036", "v040"});
    if (!fanShown.isNull())
        _setText("xf____fan", fanShown);
    _setNumber("xf____fed", print.getAfterFeed());
    _setText("xf____til", onOff(print.getAfterSpaceFeed()));

    // A setting the operation panel decides shows that alone; otherwise its value and unit.
    const auto panelOrValue = [this](const char* text, const char* value, const char* unit, std::optional<qint32> mode,
                                     std::optional<double> shown) {
        // An unset mode is not -1, so it takes the branch that shows value and unit.
        const bool fromPanel = mode == -1;
        // Text and number are both rewritten each time, so the one being hidden keeps nothing from
        // an earlier job.
        _setText(text, fromPanel ? _lit("v016") : QString());
        _setNumber(value, fromPanel ? std::nullopt : shown);
        _setVisible(text, fromPanel);
        _setVisible(value, !fromPanel);
        _setVisible(unit, !fromPanel);
    };
    // The option test is required, not just a shortcut: panelOrValue makes widgets visible and
    // would otherwise bring back a row that layout has hidden.
    if (_option(AbPropModel::O_HEATER_STAND_BY))
        panelOrValue("xf____hst", "xf____hstn", "lb___u052hs", print.getHeaterStandbyMode(), num(print.getHeaterStandbyTime()));
    if (_option(AbPropModel::O_HEATER_OFF))
        panelOrValue("xf____hof", "xf____hofn", "lb___u052ho", print.getHeaterOffMode(), num(print.getHeaterOffTime()));
    if (_option(AbPropModel::O_USE_HEADUNIT)) {
        const std::optional<qint32> units = print.getUseHeadunit();
        // -1 is handled before the helper is asked, so it never reaches setUseHeadunitValue from
        // here. An unset value is passed to the helper as 0.
        if (print.queryUseHeadunit() == -1) {
            _setText("xf____uhd", _lit("v016"));
        } else if (i_procHeadunit) {
            i_procHeadunit->setUseHeadunitValue(units.value_or(0));
            _setText("xf____uhd", i_procHeadunit->getUseHeadunitToString());
        }
    }
    // Fetched once for both the dot-size rows and the rows of the concrete panel; may be null.
    const std::shared_ptr<DeviceProfile> profile = _getProfile();
    if (_option(AbPropModel::O_DOT_SIZE)) {
        // Shown again first, because a profile displayed earlier may have hidden some of them
        // further down.
        for (const char* name : {"lb___c868", "lb___c869", "lb___c870", "xf___c868", "xf___c869", "xf___c870"})
            _setVisible(name, true);
        _setText("xf___p026", _lit(print.queryDotSizeMode() == 1 ? "v017" : "v018"));
        const XmlPrint::IntArray sizes = print.getDotSizeValue();
        // A missing list, or one that is too short, gives an empty field instead of an access past
        // its end.
        const auto entry = [&sizes](int i) -> std::optional<double> {
            if (!sizes || i >= sizes->size())
                return std::nullopt;
            return num(sizes->at(i));
        };
        // The list runs opposite to the rows: with {10, 20, 30} the rows show 30, 20 and 10 from
        // top to bottom.
        _setNumber("xf___c868", entry(2));
        _setNumber("xf___c869", entry(1));
        _setNumber("xf___c870", entry(0));
        // For dot type 1 one value is enough: "xf___c868" stays visible, while the other two
        // values and all three labels go. Without a profile all three rows remain.
        if (profile && profileInteger(*profile, DbRecord::DOT_TYPE_CODE) == 1)
            for (const char* name : {"lb___c868", "lb___c869", "lb___c870", "xf___c869", "xf___c870"})
                _setVisible(name, false);
    }
    // Head height is already a double, so it goes in without num().
    if (_option(AbPropModel::O_HEAD_HEIGHT))
        panelOrValue("xf____hhg", "xf____hhgn", "lb____hhg", print.getHeadHeightMode(), print.getHeadHeight());
    if (_option(AbPropModel::O_SELECT_MASK_PATTERN))
        _setText("xf___inp", onOff(print.getSelectMaskPattern()));
    if (_option(AbPropModel::O_DISTANCE_CORRECTION)) {
        _setText("xf____crt", onOff(print.getDistanceCorrection()));
        _setNumber("xf____dstn", print.getDistance());
        _setNumber("xf____dscn", print.getDistanceCorrect());
    }
    // Last step, so a concrete panel can build on the common rows. The raw pointer is good for the
    // duration of the call, as the local shared pointer holds the profile.
    _dispOwnRows(profile.get());
}

// Fixes the scope to colour and builds here, after the base constructor has set the scope, printer
// and model options by which rows are made and placed.
ClPrintModeInfoPanel::ClPrintModeInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model)
    : AbPrintModeInfoPanel(name, printer, std::move(model), Scope::COLOR)
{
    build();
}

// Fills the colour rows, then works out which irradiation rows apply. The profile may be null; ink
// set and halftone texts then stay as they are and the clear-ink rows are hidden.
void ClPrintModeInfoPanel::_dispOwnRows(const DeviceProfile* profile)
{
    const XmlPrint& print = *i_prmPrint;
    _setNumber("xf____pas", num(print.getPass()));
    _setText("xf____fst", _onOff(print.getFastPrint()));
    _setText("xf____smo", _onOff(print.getSmoothGradation()));

    const std::shared_ptr<SpecialInksetItem> set = profile ? profile->getSpecialInksetItem(print.getSpecialColorset()) : nullptr;
    // With a profile but no matching ink set, the text "v038" is shown in place of a name.
    if (profile)
        _setText("xf____spc", set ? set->getName() : _lit("v038"));
    if (profile) {
        const std::optional<qint32> code = profileInteger(*profile, DbRecord::HALF_TONE_GROUP_CODE);
        // i_ctlrProf needs no check here, since a profile can only have come from it. A missing
        // code or group empties the field.
        const std::shared_ptr<HalftoneGroup> group = code ? i_ctlrProf->getHalftoneGroup(code) : nullptr;
        _setText("xf____hlf", group ? group->getHalftoneName(print.queryHalftone()) : QString());
    }

    // Rows the arrangement left out are filled but never shown.
    const bool uvPlaced = i_propModel && i_propModel->isColorReplaceable() && _option(AbPropModel::O_UV_IRRADIATION);
    const qint32 uv = print.queryColorUvIrradiation();
    // 0 shows "v041" together with the illumination row; -1 shows "v016" and hides that row. The
    // uvPlaced test keeps the row from reappearing on models where layout left it out.
    if ((uv == 0 || uv == -1) && uvPlaced) {
        _setText("xf_____uv", _lit(uv == 0 ? "v041" : "v016"));
        _setVisible("lb___p023", uv == 0);
        _setVisible("xf____ill", uv == 0);
    }
    // -1 shows the operation-panel text. A value the model does not list gives a null string and
    // leaves the field unchanged.
    const qint32 illumination = print.queryColorUvIllumination();
    if (illumination == -1)
        _setText("xf____ill", _lit("v016"));
    else if (const QString text = _illuminationText(illumination); !text.isNull())
        _setText("xf____ill", text);

    // One ink with code 136 or 137 in the set is enough to bring in the clear-ink rows. Without a
    // set the answer is no.
    bool clear = false;
    if (set)
        for (const std::shared_ptr<cmn::NameItem>& ink : set->getInks())
            clear = clear || (ink && (ink->getCode() == 136 || ink->getCode() == 137));
    // Must name every widget of the clear-ink rows, units included, or a part would stay visible
    // after the rest is hidden.
    static const char* const CLEAR_ROWS[] = {"lb___p024", "lb___c407", "xf609____", "lb___u071tcl", "lb___p022cl",
                                             "xf_____uvcl", "lb___p025", "xf____uvt", "lb___u071uvt",
                                             "lb___p023cl0", "xf____illcl0", "lb___p023cl1", "xf____illcl1"};
    // Hides explicitly instead of just returning, since a job shown before may have had these rows
    // visible.
    if (!clear || !uvPlaced) {
        for (const char* name : CLEAR_ROWS)
            _setVisible(name, false);
        return;
    }
    // Limited to the widgets that do not depend on the irradiation mode; the times row and the
    // illumination rows are switched below.
    for (const char* name : {"lb___p024", "lb___c407", "xf609____", "lb___u071tcl", "lb___p022cl", "xf_____uvcl"})
        _setVisible(name, true);
    _setNumber("xf609____", num(print.getClearPrintTimes()));
    const qint32 clearUv = print.queryClearUvIrradiation();
    // The times row goes with mode 1 alone. Modes 0 and -1 hide it and empty its number, and any
    // other code leaves text and visibility untouched.
    if (clearUv == 0 || clearUv == 1 || clearUv == -1) {
        _setText("xf_____uvcl", _lit(clearUv == 0 ? "v041" : clearUv == 1 ? "v042" : "v016"));
        for (const char* name : {"lb___p025", "xf____uvt", "lb___u071uvt"})
            _setVisible(name, clearUv == 1);
        _setNumber("xf____uvt", clearUv == 1 ? num(print.getClearUvTimes()) : std::nullopt);
    }
    const XmlPrint::IntArray illuminations = print.getClearUvIllumination();
    for (int n = 0; n < 2; ++n) {
        const QString label = QStringLiteral("lb___p023cl%1").arg(n), field = QStringLiteral("xf____illcl%1").arg(n);
        // One row for each irradiation pass, at most two: with 1 pass the first row is shown and
        // the second hidden, with 2 both. Mode -1 hides both whatever the count.
        const bool shown = n < print.queryClearUvTimes() && clearUv != -1;
        // Used without a null check because the colour scope creates these widgets on every model.
        i_mprCmp.getComponent(label)->setVisible(shown);
        i_mprCmp.getComponent(field)->setVisible(shown);
        // A shown row with no entry in the list keeps the text it had.
        if (!shown || !illuminations || n >= illuminations->size())
            continue;
        const qint32 value = illuminations->at(n);
        if (value == -1)
            _setText(field, _lit("v016"));
        else if (const QString text = _illuminationText(value); !text.isNull())
            _setText(field, text);
    }
}

// Same pattern as the colour panel, with the separation scope; the base then picks the matching
// profile controller.
SpPrintModeInfoPanel::SpPrintModeInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model)
    : AbPrintModeInfoPanel(name, printer, std::move(model), Scope::SEPARATION)
{
    build();
}

// Neither row needs the profile, so the argument is left unnamed. Just the value 1 gives "v002";
// an unset value or any other number gives "v003".
void SpPrintModeInfoPanel::_dispOwnRows(const DeviceProfile*)
{
    _setText("xf____awd", _lit(i_prmPrint->getArtworkDensity() == 1 ? "v002" : "v003"));
    _setText("xf____awq", _lit(i_prmPrint->getArtworkQuality() == 1 ? "v002" : "v003"));
}

} // namespace rip
