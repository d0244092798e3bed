/*
 * Shows and edits the step between printing and cutting: a drying wait, or three heater
 * temperatures and a heating time, each a check box with a number field. The four heater pairs sit
 * in i_pair_a, and the same index picks a pair's stored value in _stored and _store.
 * forceSetTarget only keeps the print document, forceDisp copies it into the widgets, and update
 * writes each change back. In the document a heater value of 0, or none, means that the pair is
 * off.
 */
#include "rip/editor/cut/CutAfterPrintPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/cut/CutBoxRules.h"
#include "rip/editor/cut/CutWidgets.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rip {

using cutui::at;
using cutui::L;

namespace {

QString literal(const char* key) { return LiteralLocalizer::getInstance().getString(L(key)); }

// A unit label whose name is longer than nine characters: its text is the key after the first
// five.
QLabel* unitLabel(const char* name)
{
    // "lb___u021prh" gives the key "u021". The ending keeps object names apart while several
    // labels share one text. The temporary byte array lives until the end of the full expression,
    // so its pointer stays valid during the call.
    auto* label = new QLabel(literal(QByteArray(name).mid(5, 4).constData()));
    label->setObjectName(L(name));
    return label;
}

} // namespace

CutAfterPrintPanel::CutAfterPrintPanel(CutSetupPanel* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrCut(mediator)
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    // The minimum found here becomes the pair's onValue, so switching a heater on starts it at its
    // lowest temperature.
    auto range = [&model](const char* minKey, const char* maxKey) {
        return CutBoxRules::getHeaterMinimum(model.get(), minKey, maxKey);
    };
    // Asks for the minimum first, so that a pair without a usable range gets no maximum either.
    auto maximum = [&model](const char* minKey, const char* maxKey) -> std::optional<qint32> {
        if (!CutBoxRules::getHeaterMinimum(model.get(), minKey, maxKey))
            return std::nullopt;
        return model->getInteger(L(maxKey));
    };
    i_pair_a[0] = {CHK_PRE_HEATER, SPI_PRE_HEATER, range(AbPropModel::MIN_PRE_HEATER_TEMP, AbPropModel::MAX_PRE_HEATER_TEMP),
                   maximum(AbPropModel::MIN_PRE_HEATER_TEMP, AbPropModel::MAX_PRE_HEATER_TEMP)};
    i_pair_a[1] = {CHK_PRINT_HEATER, SPI_PRINT_HEATER,
                   range(AbPropModel::MIN_PRINT_HEATER_TEMP, AbPropModel::MAX_PRINT_HEATER_TEMP),
                   maximum(AbPropModel::MIN_PRINT_HEATER_TEMP, AbPropModel::MAX_PRINT_HEATER_TEMP)};
    i_pair_a[2] = {CHK_AFTER_HEATER, SPI_AFTER_HEATER,
                   range(AbPropModel::MIN_AFTER_HEATER_TEMP, AbPropModel::MAX_AFTER_HEATER_TEMP),
                   maximum(AbPropModel::MIN_AFTER_HEATER_TEMP, AbPropModel::MAX_AFTER_HEATER_TEMP)};
    // The heating time does not depend on the model: it runs from 1 to MAX_TIME, is always usable,
    // and starts at 1 when switched on.
    i_pair_a[3] = {CHK_HEATER_TIME, SPI_HEATER_TIME, 1, MAX_TIME};
    // The pairs must be filled before this point, because the widget names, the limits and the
    // display are all taken from them. There is no print document yet, so forceDisp shows the
    // panel cleared.
    build();
    _setLimit();
    forceDisp();
}

void CutAfterPrintPanel::_createComponents()
{
    CheckBoxFactory& boxes = CheckBoxFactory::getInstance();
    NumberSpinnerExFactory& spinners = NumberSpinnerExFactory::getInstance();
    i_mprCmp.addComponent(boxes.create(L(CHK_DRY_TIME), this));
    i_mprCmp.addComponent(spinners.create(L(SPI_DRY_TIME), this, 0, 4));
    i_mprCmp.addComponent(unitLabel(LBL_DRY_TIME_UNIT));
    i_mprCmp.addComponent(boxes.create(L(CHK_HEATER), this));
    const char* units[4] = {LBL_PRE_HEATER_UNIT, LBL_PRINT_HEATER_UNIT, LBL_AFTER_HEATER_UNIT, LBL_HEATER_TIME_UNIT};
    for (int i = 0; i < 4; ++i) {
        i_mprCmp.addComponent(boxes.create(L(i_pair_a[i].box), this));
        i_mprCmp.addComponent(spinners.create(L(i_pair_a[i].spinner), this, 0, i == 3 ? 4 : 3));
        i_mprCmp.addComponent(unitLabel(units[i]));
    }
}

void CutAfterPrintPanel::_layoutComponents()
{
    auto w = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    QFrame* frame = cutui::titledFrame(this, BORDER_CUT_AFTER_PRINT);
    auto* grid = new QGridLayout(frame);
    // Spans two columns because the heater pairs below have their boxes in column 1, indented
    // under the main heater box in column 0.
    grid->addWidget(w(CHK_DRY_TIME), 0, 0, 1, 2);
    grid->addWidget(w(SPI_DRY_TIME), 0, 2);
    grid->addWidget(w(LBL_DRY_TIME_UNIT), 0, 3);
    grid->addWidget(w(CHK_HEATER), 1, 0);
    const char* units[4] = {LBL_PRE_HEATER_UNIT, LBL_PRINT_HEATER_UNIT, LBL_AFTER_HEATER_UNIT, LBL_HEATER_TIME_UNIT};
    for (int i = 0; i < 4; ++i) {
        // The first pair shares row 1 with the main heater box; the others follow in rows 2 to 4.
        grid->addWidget(w(i_pair_a[i].box), 1 + i, 1);
        grid->addWidget(w(i_pair_a[i].spinner), 1 + i, 2);
        grid->addWidget(w(units[i]), 1 + i, 3);
    }
    // The empty row 5 and column 4 take up the spare space, which keeps the controls together at
    // the top left.
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(4, 1);
}

void CutAfterPrintPanel::_setLimit()
{
    auto limit = [this](const char* name, double minimum, double maximum) {
        cutui::setLimit(i_mprCmp, name, minimum, maximum);
    };
    limit(SPI_DRY_TIME, 0, MAX_TIME);
    // A pair without a range gets no limits here; _setEnabled keeps its box off. If the model
    // gives a minimum but no maximum, the minimum serves as both and leaves a single value.
    for (const Pair& pair : i_pair_a)
        if (pair.onValue)
            limit(pair.spinner, *pair.onValue, pair.maximum.value_or(*pair.onValue));
}

void CutAfterPrintPanel::_startListener()
{
    cutui::setListening(i_mprCmp, {CHK_DRY_TIME, SPI_DRY_TIME, CHK_HEATER}, true);
    for (const Pair& pair : i_pair_a)
        cutui::setListening(i_mprCmp, {pair.box, pair.spinner}, true);
}

// Has to name the same widgets as _startListener; a widget missing from one of the two would keep
// the wrong state after forceDisp.
void CutAfterPrintPanel::_stopListener()
{
    cutui::setListening(i_mprCmp, {CHK_DRY_TIME, SPI_DRY_TIME, CHK_HEATER}, false);
    for (const Pair& pair : i_pair_a)
        cutui::setListening(i_mprCmp, {pair.box, pair.spinner}, false);
}

// Indexes follow i_pair_a: 0 to 2 are the temperatures, and anything else reads the heating time.
std::optional<qint32> CutAfterPrintPanel::_stored(int pair) const
{
    if (!i_prmPrint)
        return std::nullopt;
    switch (pair) {
    case 0: return i_prmPrint->getAfterPrintPreHeater();
    case 1: return i_prmPrint->getAfterPrintPrintHeater();
    case 2: return i_prmPrint->getAfterPrintAfterHeater();
    default: return i_prmPrint->getAfterPrintHeaterTime();
    }
}

// Unlike _stored, this does not check for a print document. update calls it only after making sure
// there is one.
void CutAfterPrintPanel::_store(int pair, qint32 value)
{
    switch (pair) {
    case 0: i_prmPrint->setAfterPrintPreHeater(value); break;
    case 1: i_prmPrint->setAfterPrintPrintHeater(value); break;
    case 2: i_prmPrint->setAfterPrintAfterHeater(value); break;
    default: i_prmPrint->setAfterPrintHeaterTime(value); break;
    }
}

void CutAfterPrintPanel::forceSetTarget(const std::shared_ptr<XmlEdit>&, const std::shared_ptr<XmlPrint>& print)
{
    i_prmPrint = print;
}

void CutAfterPrintPanel::forceDisp()
{
    // The widgets are silent while they are filled, so that showing the document does not come
    // back through update as if the user had edited it.
    _stopListener();
    auto box = [this](const char* name) { return at<cmn::StoppableCheckBox>(i_mprCmp, name); };
    auto spinner = [this](const char* name) { return at<NumberSpinnerEx>(i_mprCmp, name); };
    if (i_prmPrint) {
        box(CHK_DRY_TIME)->setChecked(i_prmPrint->getAfterPrintDry().value_or(false));
        spinner(SPI_DRY_TIME)->setValue(i_prmPrint->getAfterPrintDryTime().value_or(0));
        box(CHK_HEATER)->setChecked(i_prmPrint->getAfterPrintHeater().value_or(false));
        for (int i = 0; i < 4; ++i) {
            // A missing value and 0 look the same: the box is unticked and the field is blank. A
            // stored 45 ticks the box and shows 45.
            const qint32 v = _stored(i).value_or(0);
            box(i_pair_a[i].box)->setChecked(v > 0);
            spinner(i_pair_a[i].spinner)->setValue(v > 0 ? QVariant(v) : QVariant());
        }
    } else {
        // Without a document the drying time is blank too, whereas a document that merely lacks
        // one shows 0.
        for (const char* name : {CHK_DRY_TIME, CHK_HEATER})
            box(name)->setChecked(false);
        spinner(SPI_DRY_TIME)->setValue(QVariant());
        for (const Pair& pair : i_pair_a) {
            box(pair.box)->setChecked(false);
            spinner(pair.spinner)->setValue(QVariant());
        }
    }
    _startListener();
    _setEnabled();
}

void CutAfterPrintPanel::_setEnabled()
{
    // The enabling is worked out from the document, not from the widgets, so a caller must store
    // its change before calling this.
    const CutBoxRules::AfterPrintEnabling e = CutBoxRules::getAfterPrintEnabling(i_prmPrint.get());
    cutui::enable(i_mprCmp, {CHK_DRY_TIME, CHK_HEATER}, e.base);
    cutui::enable(i_mprCmp, {SPI_DRY_TIME}, e.dryTime);
    for (int i = 0; i < 4; ++i) {
        const bool usable = i_pair_a[i].onValue.has_value();
        cutui::enable(i_mprCmp, {i_pair_a[i].box}, e.heaterBoxes && usable);
        // The spinner depends on the pair's stored value as well, so it has to be looked at again
        // whenever its box stores one.
        cutui::enable(i_mprCmp, {i_pair_a[i].spinner},
                      CutBoxRules::isHeaterSpinnerEnabled(i_prmPrint.get(), _stored(i), usable));
    }
}

void CutAfterPrintPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    // Anything thrown while an event is handled ends at the exception handler instead of reaching
    // the caller.
    try {
        if (source == nullptr || !i_prmPrint)
            return;
        const QString name = source->objectName();
        auto is = [&name](const char* n) { return name == QLatin1String(n); };
        auto box = [this](const char* n) { return at<cmn::StoppableCheckBox>(i_mprCmp, n); };
        auto number = [this](const char* n) { return qint32(cutui::numberOf(at<NumberSpinnerEx>(i_mprCmp, n))); };
        if (is(CHK_DRY_TIME)) {
            CutBoxRules::setAfterPrintDry(*i_prmPrint, box(CHK_DRY_TIME)->isChecked());
            // Drying and heating exclude each other, so ticking one box unticks the other,
            // quietly, so that no second update runs for it. Unticking leaves the other box alone,
            // so both can be off.
            if (box(CHK_DRY_TIME)->isChecked())
                box(CHK_HEATER)->setCheckedQuietly(false);
            _setEnabled();
            return;
        }
        if (is(CHK_HEATER)) {
            CutBoxRules::setAfterPrintHeater(*i_prmPrint, box(CHK_HEATER)->isChecked());
            if (box(CHK_HEATER)->isChecked())
                box(CHK_DRY_TIME)->setCheckedQuietly(false);
            _setEnabled();
            return;
        }
        if (is(SPI_DRY_TIME)) {
            i_prmPrint->setAfterPrintDryTime(number(SPI_DRY_TIME));
            return;
        }
        for (int i = 0; i < 4; ++i) {
            const Pair& pair = i_pair_a[i];
            if (is(pair.box)) {
                // Without a range there is no value to switch on with, so nothing is stored.
                if (!pair.onValue)
                    return;
                auto* spinner = at<NumberSpinnerEx>(i_mprCmp, pair.spinner);
                // The spinner is silenced while its value is replaced; otherwise the change would
                // come back through the spinner branch below and be stored a second time.
                spinner->stopListener();
                if (box(pair.box)->isChecked()) {
                    // Ticking always starts from onValue; an earlier temperature is not
                    // remembered. With a minimum of 30, unticking a heater set to 45 and ticking
                    // it again gives 30.
                    _store(i, *pair.onValue);
                    spinner->setValue(*pair.onValue);
                } else {
                    // 0 is the stored form of "off", which forceDisp shows as an unticked box and
                    // a blank field.
                    _store(i, 0);
                    spinner->setValue(QVariant());
                }
                spinner->startListener();
                // Comes after _store, because the spinner's state follows from the value just
                // written.
                _setEnabled();
                return;
            }
            if (is(pair.spinner)) {
                if (pair.onValue)
                    _store(i, number(pair.spinner));
                return;
            }
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
