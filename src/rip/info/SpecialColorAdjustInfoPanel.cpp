/*
 * Shows the special and clear ink settings of a job, combining the print document, the edit
 * document and the inks loaded in the printer. The fixed rows are created once and placed by what
 * the model offers; i_sPlaced keeps the placed names and later limits which rows may be switched
 * on. forceSetProperty rebuilds the rows of the single inks from the print document, and
 * _dispProperty fills fixed and ink rows. The list i_cdInk_a ties these steps together: an ink's
 * index in it forms component names and picks values, so list and rows must change together.
 */
#include "rip/info/SpecialColorAdjustInfoPanel.h"

#include "cmn/util/NameItem.h"
#include "cmn/widgets/NumberTextField.h"
#include "cmn/widgets/TextField.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/InkStat.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

// Label, value and unit of the fixed rows.
const char* const EMPHASIS[] = {"lb___p601", "xf___p601"};
const char* const MAX_DENSITY = "lb___p602";
const char* const CMYK_POINT[] = {"lb___p606", "xf___p606", "lb_clu111"};
const char* const RGB_POINT[] = {"lb___p607", "xf___p607"};
const char* const OVERPRINT[] = {"lb___p621", "xf___p621"};
const char* const ORDER[] = {"lb___e620", "xf___e620"};
const char* const QUALITY[] = {"lb___p613", "xf___p613"};
const char* const OVERPRINT_COLOR = "lb___p622";
const char* const COMPOSITION[] = {"lb___p608", "xf___p608"};
const char* const AREA[] = {"lb___p609", "xf___p609"};
const char* const DENSITY = "lb___p612";
const char* const CLEAR_ROW[] = {"lb___p618", "xf___p618"};
const char* const CLEAR_AREA[] = {"lb___p619", "xf___p619"};
const char* const CLEAR_DENSITY = "lb___p612c";
const char* const ADJUST[] = {"lb___p617", "xf____adj"};

// Name parts of the ink rows.
const char* const LBL_MAX = "lb_mi";
const char* const LBL_INK = "lb__i";
const char* const LBL_OVER = "lb_oi";
const char* const NUM_MAX = "xf___p602";
const char* const NUM_DENSITY = "xf___p612";
const char* const TXT_OVER = "xf___p622";
const char* const UNIT_MAX = "lb_mdu111";
const char* const UNIT_DENSITY = "lb_deu111";

// The literal key of a composition area (1 whole, 2 valid area); null for another value.
const char* areaKey(std::optional<qint32> area)
{
    return area == 1 ? "e612" : area == 2 ? "e613" : nullptr;
}
} // namespace

SpecialColorAdjustInfoPanel::SpecialColorAdjustInfoPanel(const QString& name, int printer,
                                                         std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model)), i_nmPrn(printer)
{
    // Virtual calls made while a base constructor runs do not reach this class's overrides, so
    // build() is called here, after i_nmPrn is set.
    build();
}

qint32 SpecialColorAdjustInfoPanel::_ValueToPer(qint32 value)
{
    // Scales 0..255 to 0..100 and rounds to the nearest whole number: 255 gives 100, 128 gives 50
    // (50.2) and 2 gives 1 (0.8).
    return qint32(std::floor(value * 100.0 / 255.0 + 0.5));
}

void SpecialColorAdjustInfoPanel::_createComponents()
{
    for (const char* label : {EMPHASIS[0], MAX_DENSITY, CMYK_POINT[0], CMYK_POINT[2], RGB_POINT[0], OVERPRINT[0],
                              ORDER[0], QUALITY[0], OVERPRINT_COLOR, COMPOSITION[0], AREA[0], DENSITY, CLEAR_ROW[0],
                              CLEAR_AREA[0], CLEAR_DENSITY, ADJUST[0]})
        _createLabel(L(label));
    for (const char* text : {EMPHASIS[1], OVERPRINT[1], ORDER[1], QUALITY[1], COMPOSITION[1], AREA[1], CLEAR_ROW[1],
                             CLEAR_AREA[1], ADJUST[1]})
        _createText(L(text));
    _createNumber(L(CMYK_POINT[1]), 0);
    _createNumber(L(RGB_POINT[1]), 0);
    // These sub-panels start empty and receive their rows from _addInkRow, which finds them by
    // name and casts their layout to QGridLayout without a check. Both the registration and the
    // layout type must therefore stay as they are.
    for (const char* panel : {PNL_MAX_DENSITY, PNL_OVERPRINT, PNL_DENSITY, PNL_CLEAR_DENSITY}) {
        auto* sub = new QWidget(this);
        sub->setObjectName(L(panel));
        auto* grid = new QGridLayout(sub);
        grid->setContentsMargins(12, 0, 0, 0);
        grid->setColumnStretch(1, 1);
        i_mprCmp.addComponent(sub);
    }
}

void SpecialColorAdjustInfoPanel::_layoutComponents()
{
    const AbPropModel* model = i_propModel.get();
    const bool simultaneous = model && model->isSimultaneouslyCompositionable();
    // This can be true only with a model, so the model is used without a null test inside the
    // composition block below.
    const bool composition = simultaneous || (model && model->isLayeredCompositionable());
    QList<InfoRow> rows{InfoRow{EMPHASIS[0], EMPHASIS[1]}, InfoRow{MAX_DENSITY, nullptr, nullptr, true},
                        InfoRow{PNL_MAX_DENSITY}, InfoRow{CMYK_POINT[0], CMYK_POINT[1], CMYK_POINT[2], true},
                        InfoRow{RGB_POINT[0], RGB_POINT[1], nullptr, true}};
    // The overprint row needs simultaneous composition; layered composition alone does not bring
    // it in.
    if (simultaneous)
        rows.append(InfoRow{OVERPRINT[0], OVERPRINT[1]});
    if (composition) {
        rows.append(InfoRow{ORDER[0], ORDER[1]});
        // Quality and overprint colours each depend on a model flag of their own, in addition to
        // composition.
        if (model->getBoolean(L(AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION_QUALITY)))
            rows.append(InfoRow{QUALITY[0], QUALITY[1]});
        if (model->getBoolean(L(AbPropModel::F_OVER_PRINT_COLOR_SPECIFICATION))) {
            rows.append(InfoRow{OVERPRINT_COLOR});
            rows.append(InfoRow{PNL_OVERPRINT});
        }
        rows << InfoRow{COMPOSITION[0], COMPOSITION[1]} << InfoRow{AREA[0], AREA[1], nullptr, true}
             << InfoRow{DENSITY, nullptr, nullptr, true} << InfoRow{PNL_DENSITY} << InfoRow{CLEAR_ROW[0], CLEAR_ROW[1]}
             << InfoRow{CLEAR_AREA[0], CLEAR_AREA[1], nullptr, true} << InfoRow{CLEAR_DENSITY, nullptr, nullptr, true}
             << InfoRow{PNL_CLEAR_DENSITY};
    }
    rows.append(InfoRow{ADJUST[0], ADJUST[1]});
    // Sub-panels stand in the label place of their rows, so their names are collected here too.
    for (const InfoRow& row : rows)
        for (const char* name : {row.label, row.field, row.unit})
            if (name)
                i_sPlaced.insert(L(name));
    // What the model does not offer stays out of sight.
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (!i_sPlaced.contains(name))
            i_mprCmp.getComponent(name)->hide();
    _layoutRows(rows);
}

void SpecialColorAdjustInfoPanel::forceSetProperty(std::shared_ptr<XmlPrint> document)
{
    i_prmPrint = std::move(document);
    // The ink rows are rebuilt only with a document, because _getInks dereferences it; without one
    // the existing rows stay.
    if (i_prmPrint)
        _setupInkPanel();
}

bool SpecialColorAdjustInfoPanel::_IsContainClear() const
{
    return std::any_of(i_cdInk_a.begin(), i_cdInk_a.end(), _isClear);
}

bool SpecialColorAdjustInfoPanel::_IsOnlyClear() const
{
    // std::all_of is true for an empty range. Without the emptiness test, a job without special
    // inks would count as only clear and lose its special colour rows.
    return !i_cdInk_a.isEmpty() && std::all_of(i_cdInk_a.begin(), i_cdInk_a.end(), _isClear);
}

// No value means that the printer's status is not available; an empty list means that the status
// is there but no slot holds a colour in the range.
std::optional<QList<qint32>> SpecialColorAdjustInfoPanel::_geSpInks() const
{
    AbPrnStatControler* controler = PrnStatControlers::getInstance().getControler(i_nmPrn);
    const AbPrnStat* status = controler ? controler->getStatus() : nullptr;
    if (!status)
        return std::nullopt;
    QList<qint32> loaded;
    // Empty slots and colours outside the range are skipped without leaving a gap, so positions in
    // the result are not slot numbers: matching colours in slots 1 and 4 end up at positions 0 and
    // 1.
    for (int slot = 0; slot < status->getInkSlotCount(); ++slot)
        if (const std::unique_ptr<InkStat> ink = status->getInkStat(slot)) {
            const qint32 color = ink->getInkColor();
            if (color >= MIN_LOADED_SPECIAL && color <= MAX_LOADED_SPECIAL)
                loaded.append(color);
        }
    return loaded;
}

QList<qint32> SpecialColorAdjustInfoPanel::_getInks() const
{
    QList<qint32> codes;
    // A missing item or code becomes 0 instead of being dropped, which keeps the later inks at
    // their positions.
    for (const std::shared_ptr<cmn::NameItem>& item : i_prmPrint->getSpecialInksetColorCodes())
        codes.append(item ? item->getCode().value_or(0) : 0);
    if (codes.isEmpty())
        return codes;
    // Positions pair the ink set with the loaded colours.
    const std::optional<QList<qint32>> loaded = _geSpInks();
    for (int i = 0; i < codes.size(); ++i) {
        // Only the generic codes are replaced, yet an ink of another code still uses up its
        // position. With the set generic, other, generic and two loaded colours, the first ink
        // takes loaded colour 0, while the third, at index 2, finds none and stays generic.
        const bool generic = codes[i] == SPECIAL || codes[i] == SPECIAL2 || codes[i] == SPECIAL3;
        if (generic && loaded && i < loaded->size())
            codes[i] = loaded->at(i);
    }
    return codes;
}

QString SpecialColorAdjustInfoPanel::_getInkLabelName(const char* prefix, qint32 code, int i)
{
    // The code is padded to three digits and followed by the index: prefix "lb_mi", code 12 and
    // index 0 give "lb_mii0120". The index keeps names distinct when two inks share a code.
    return QStringLiteral("%1i%2%3").arg(L(prefix)).arg(code, 3, 10, QLatin1Char('0')).arg(i);
}

QString SpecialColorAdjustInfoPanel::_getInkSpinnerName(const char* prefix, int i)
{
    return L(prefix) + QString::number(i);
}

QString SpecialColorAdjustInfoPanel::_getInkTextName(const char* prefix, int i)
{
    return L(prefix) + QString::number(i);
}

QString SpecialColorAdjustInfoPanel::_getUnitLabelName(const char* prefix, int i)
{
    return L(prefix) + QString::number(i);
}

// Works from the old ink list, as the label names contain the ink codes; it has to run before
// i_cdInk_a is replaced, or the old components would not be found.
void SpecialColorAdjustInfoPanel::_removeInkRows()
{
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        const qint32 code = i_cdInk_a[i];
        QStringList names{_getInkLabelName(LBL_INK, code, i), _getInkSpinnerName(NUM_DENSITY, i),
                          _getUnitLabelName(UNIT_DENSITY, i), _getInkLabelName(LBL_OVER, code, i),
                          _getInkTextName(TXT_OVER, i)};
        // Clear inks were given no maximum density row, so there is nothing of that kind to look
        // up for them.
        if (!_isClear(code))
            names << _getInkLabelName(LBL_MAX, code, i) << _getInkSpinnerName(NUM_MAX, i)
                  << _getUnitLabelName(UNIT_MAX, i);
        for (const QString& name : names)
            if (QWidget* c = i_mprCmp.getComponent(name)) {
                // Unregistered before deletion, so that the component map does not keep a pointer
                // to a deleted widget. Deleting a QWidget also takes it out of its parent and
                // layout.
                i_mprCmp.removeComponent(c);
                delete c;
            }
    }
    i_cdInk_a.clear();
}

void SpecialColorAdjustInfoPanel::_addInkRow(const char* panel, const QString& label, QWidget* value,
                                             const QString& unit)
{
    auto* grid = static_cast<QGridLayout*>(i_mprCmp.getComponent(L(panel))->layout());
    // QGridLayout does not lower its row count when widgets go, so rows added after a rebuild land
    // below the emptied ones. An empty grid already reports one row, which puts the first ink in
    // row 1.
    const int row = grid->rowCount();
    QLabel* caption = _createLabel(label);
    // Ink rows are made anew with each print document, so their components are localized one by
    // one here.
    ComponentLocalizer::getInstance().localizeFromComponent(caption);
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
    // A null unit name means a row without a unit, as for the overprint texts.
    if (!unit.isNull()) {
        QLabel* u = _createLabel(unit);
        ComponentLocalizer::getInstance().localizeFromComponent(u);
        grid->addWidget(u, row, 2);
    }
}

void SpecialColorAdjustInfoPanel::_setupInkPanel()
{
    // The order matters: the old rows are removed by the old list, then the list is replaced, then
    // rows are added by the new one.
    _removeInkRows();
    i_cdInk_a = _getInks();
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        const qint32 code = i_cdInk_a[i];
        const auto number = [this](const QString& name) {
            cmn::NumberTextField* field = _createNumber(name, 0);
            ComponentLocalizer::getInstance().localizeFromComponent(field);
            return field;
        };
        // A clear ink gets a density row in the clear panel alone; another ink gets a maximum
        // density row and a composition density row.
        if (_isClear(code)) {
            _addInkRow(PNL_CLEAR_DENSITY, _getInkLabelName(LBL_INK, code, i), number(_getInkSpinnerName(NUM_DENSITY, i)),
                       _getUnitLabelName(UNIT_DENSITY, i));
        } else {
            _addInkRow(PNL_MAX_DENSITY, _getInkLabelName(LBL_MAX, code, i), number(_getInkSpinnerName(NUM_MAX, i)),
                       _getUnitLabelName(UNIT_MAX, i));
            _addInkRow(PNL_DENSITY, _getInkLabelName(LBL_INK, code, i), number(_getInkSpinnerName(NUM_DENSITY, i)),
                       _getUnitLabelName(UNIT_DENSITY, i));
        }
        // Clear inks get an overprint row too, so this stands outside the branch.
        cmn::TextField* over = _createText(_getInkTextName(TXT_OVER, i));
        ComponentLocalizer::getInstance().localizeFromComponent(over);
        _addInkRow(PNL_OVERPRINT, _getInkLabelName(LBL_OVER, code, i), over, QString());
    }
}

// Names that were not placed are passed over; otherwise showing a group would bring back
// components that the layout step hid because the model does not offer them.
void SpecialColorAdjustInfoPanel::_show(std::initializer_list<const char*> names, bool visible)
{
    for (const char* name : names)
        if (i_sPlaced.contains(L(name)))
            _setVisible(name, visible);
}

void SpecialColorAdjustInfoPanel::_dispProperty()
{
    // The print document must be present here, whereas the edit document may be null and is tested
    // at each use.
    const XmlPrint& print = *i_prmPrint;
    const XmlEdit* edit = i_prmEdit.get();
    // A missing array, an index past its end or an empty entry all give no value; otherwise the
    // entry is turned into a percentage.
    const auto percent = [](const XmlEdit::IntArrayRef& values, int i) -> std::optional<double> {
        if (!values || i >= values->size() || !values->at(i))
            return std::nullopt;
        return _ValueToPer(*values->at(i));
    };
    const auto number = [](std::optional<qint32> v) { return v ? std::optional<double>(*v) : std::nullopt; };

    // True for an empty ink list as well. A set of special and clear inks shows both groups of
    // rows, a purely clear one only the clear group.
    const bool special = !_IsOnlyClear();
    _show({EMPHASIS[0], EMPHASIS[1], MAX_DENSITY, PNL_MAX_DENSITY, CMYK_POINT[0], CMYK_POINT[1], CMYK_POINT[2],
           RGB_POINT[0], RGB_POINT[1], OVERPRINT[0], OVERPRINT[1], ORDER[0], ORDER[1], QUALITY[0], QUALITY[1],
           COMPOSITION[0], COMPOSITION[1], AREA[0], AREA[1], DENSITY, PNL_DENSITY},
          special);
    if (special) {
        _setText(EMPHASIS[1], _onOff(edit ? edit->getSpecialInkEmphasis() : std::nullopt));
        _setNumber(CMYK_POINT[1], edit && edit->getSpecialInkEmphasisCmykPoint()
                                      ? std::optional<double>(_ValueToPer(*edit->getSpecialInkEmphasisCmykPoint()))
                                      : std::nullopt);
        // Passed on unscaled, unlike the CMYK point, which is converted to a percentage first.
        _setNumber(RGB_POINT[1], number(edit ? edit->getSpecialInkEmphasisRgbPoint() : std::nullopt));
        _setText(OVERPRINT[1], _onOff(print.getSpecialColorOverPrint()));
        const std::optional<qint32> order = print.getSpecialColorCompositionOrder();
        if (order == 0 || order == 1)
            _setText(ORDER[1], _lit(order == 0 ? "p610" : "p611"));
        const std::optional<qint32> quality = print.getSpecialColorCompositionQuality();
        static const char* const QUALITIES[] = {"p614", "p615", "p616"};
        if (quality && *quality >= 0 && *quality <= 2)
            _setText(QUALITY[1], _lit(QUALITIES[*quality]));
        _setText(COMPOSITION[1], _onOff(edit ? edit->getSpecialColorComposition() : std::nullopt));
        if (const char* area = edit ? areaKey(edit->getSpecialColorCompositionArea()) : nullptr)
            _setText(AREA[1], _lit(area));
    }
    const bool clear = _IsContainClear();
    _show({CLEAR_ROW[0], CLEAR_ROW[1], CLEAR_AREA[0], CLEAR_AREA[1], CLEAR_DENSITY, PNL_CLEAR_DENSITY}, clear);
    if (clear && edit) {
        _setText(CLEAR_ROW[1], _onOff(edit->getClearComposition()));
        if (const char* area = areaKey(edit->getClearCompositionArea()))
            _setText(CLEAR_AREA[1], _lit(area));
    }

    const XmlEdit::IntArrayRef maxima = edit ? edit->getSpecialInkEmphasisMaxDensity() : nullptr;
    const XmlEdit::IntArrayRef densities = edit ? edit->getSpecialColorCompositionDensity() : nullptr;
    const XmlPrint::BoolArray overprints = print.getOverPrintColor();
    // Maximum densities are stored for the inks that are not clear, so they have a counter of
    // their own, while composition densities and overprint flags go by position. For special,
    // clear, special the maxima read are 0 and 1, the densities 0, 1 and 2.
    int k = 0;
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        if (!_isClear(i_cdInk_a[i]))
            _setNumber(_getInkSpinnerName(NUM_MAX, i), percent(maxima, k++));
        _setNumber(_getInkSpinnerName(NUM_DENSITY, i), percent(densities, i));
        if (overprints && i < overprints->size())
            _setText(_getInkTextName(TXT_OVER, i), _onOff(overprints->at(i)));
    }
    // Without an edit document the file name is blanked.
    _setText(ADJUST[1], edit ? edit->getSpecialColorAdjustFile() : QString());
    update();
}

} // namespace rip
