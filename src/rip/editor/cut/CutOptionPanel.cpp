/*
 * Shows the cut options held in an XmlEdit document and writes the user's changes back into it.
 * _createComponents fills the widget map i_mprCmp, where the other methods find widgets by name,
 * so the widgets must exist before limits, items or values are set. forceDisp carries data from
 * the document to the widgets, and update carries it from the widget that sent an event to the
 * document. So that the two do not feed each other, forceDisp works with the listeners stopped.
 * _setEnabled then applies the enabling rules of CutBoxRules.
 */
#include "rip/editor/cut/CutOptionPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/cut/CutBoxRules.h"
#include "rip/editor/cut/CutLineRules.h"
#include "rip/editor/cut/CutWidgets.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/CutLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/PropPlotter.h"
#include "rip/properties/XmlEdit.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/BorderFactory.h"
#include "rip/ui/ComponentFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace rip::cut {

using cutui::at;
using cutui::L;

namespace {

// The inputs that forceDisp silences while it fills them; labels are left out. A new input has to
// be added here too, or filling it can send an event to update and write to the document. At
// namespace scope the list's backing array lasts as long as the program, so copies of the list
// stay valid.
const std::initializer_list<const char*> INPUTS = {
    CutOptionPanel::CHK_AUTO_CUT,    CutOptionPanel::SPI_MAX_CUT_LEN,      CutOptionPanel::CHK_DETAIL_CUT,
    CutOptionPanel::CHK_HEAD_WITHDRAWAL, CutOptionPanel::CMB_HEAD_SCAN,   CutOptionPanel::SPI_HEAD_SCAN_OFFSET,
    CutOptionPanel::CMB_HEAD_FEED,   CutOptionPanel::SPI_HEAD_FEED_OFFSET, CutOptionPanel::CHK_ORG_RENEWAL,
    CutOptionPanel::CHK_OUTER_FRAME_CUT, CutOptionPanel::CMB_TOOL,        CutOptionPanel::CHK_SPEED,
    CutOptionPanel::SPI_SPEED,       CutOptionPanel::CHK_PRESS,            CutOptionPanel::SPI_PRESS,
    CutOptionPanel::CHK_OFFSET,      CutOptionPanel::SPI_OFFSET,           CutOptionPanel::CHK_SORT,
    CutOptionPanel::CHK_SHEET_FEED,  CutOptionPanel::CMB_APPROXIMATION_TYPE};

QIcon icon(const char* file)
{
    return QIcon(QPixmap::fromImage(ResourceLoader::getInstance().getImage(L(file))));
}

QString literal(const char* key) { return LiteralLocalizer::getInstance().getString(L(key)); }

} // namespace

CutOptionPanel::CutOptionPanel(CutSetupPanel* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrCut(mediator)
{
    // The steps below look widgets up in i_mprCmp, so build() has to come first. The combo boxes
    // get their items before forceDisp, which selects by index. No document is set yet, so this
    // first forceDisp shows the empty state.
    build();
    _setLimit();
    _initHeadWithdrawal();
    _initTool();
    _initApproximationType();
    forceDisp();
}

// Each name given to a factory serves twice: at() finds the widget in the map by it, and update
// compares it with the sender's object name. Changing one constant in the header therefore changes
// both sides together.
void CutOptionPanel::_createComponents()
{
    CheckBoxFactory& boxes = CheckBoxFactory::getInstance();
    LabelFactory& labels = LabelFactory::getInstance();
    ComboBoxFactory& combos = ComboBoxFactory::getInstance();
    LengthSpinnerExPanelFactory& lengths = LengthSpinnerExPanelFactory::getInstance();
    NumberSpinnerExFactory& spinners = NumberSpinnerExFactory::getInstance();
    auto add = [this](QWidget* w) { i_mprCmp.addComponent(w); };
    add(boxes.create(L(CHK_AUTO_CUT), this));
    add(labels.create(L(LBL_MAX_CUT_LEN)));
    add(lengths.create(L(SPI_MAX_CUT_LEN), this, 2, 8));
    add(boxes.create(L(CHK_DETAIL_CUT), this));
    add(boxes.create(L(CHK_HEAD_WITHDRAWAL), this));
    add(labels.create(L(LBL_HEAD_SCAN_ARROW), icon("HorisontalArrow.png")));
    add(combos.create(L(CMB_HEAD_SCAN), this, 5));
    add(labels.create(L(LBL_HEAD_SCAN_PLUS), icon("Plus.png")));
    add(lengths.create(L(SPI_HEAD_SCAN_OFFSET), this, 2, 8));
    add(labels.create(L(LBL_HEAD_FEED_ARROW), icon("VerticalArrow.png")));
    add(combos.create(L(CMB_HEAD_FEED), this, 5));
    add(labels.create(L(LBL_HEAD_FEED_PLUS), icon("Plus.png")));
    add(lengths.create(L(SPI_HEAD_FEED_OFFSET), this, 2, 8));
    add(boxes.create(L(CHK_ORG_RENEWAL), this));
    add(boxes.create(L(CHK_OUTER_FRAME_CUT), this));
    add(labels.create(L(LBL_TOOL)));
    add(combos.create(L(CMB_TOOL), this, 5));
    add(boxes.create(L(CHK_SPEED), this));
    add(spinners.create(L(SPI_SPEED), this, 0, 2));
    add(labels.create(L(LBL_SPEED_UNIT)));
    add(boxes.create(L(CHK_PRESS), this));
    add(spinners.create(L(SPI_PRESS), this, 0, 3));
    add(labels.create(L(LBL_PRESS_UNIT)));
    add(boxes.create(L(CHK_OFFSET), this));
    add(spinners.create(L(SPI_OFFSET), this, 1, 3));
    add(labels.create(L(LBL_OFFSET_UNIT)));
    add(boxes.create(L(CHK_SORT), this));
    add(boxes.create(L(CHK_SHEET_FEED), this));
    add(labels.create(L(LBL_APPROXIMATION_TYPE)));
    add(combos.create(L(CMB_APPROXIMATION_TYPE), this, 5));
}

void CutOptionPanel::_layoutComponents()
{
    QFrame* frame = cutui::titledFrame(this, BORDER_OPTION);
    auto w = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    auto* row = new QHBoxLayout(frame);
    auto* left = new QGridLayout();
    // r moves on with the last widget of a row, so a new widget belongs before the r++ of its row.
    // The label and spinner of the maximum length share row 1, and the detail box then lands in
    // row 2.
    int r = 0;
    left->addWidget(w(CHK_AUTO_CUT), r++, 0, 1, 5);
    left->addWidget(w(LBL_MAX_CUT_LEN), r, 1, 1, 2);
    left->addWidget(w(SPI_MAX_CUT_LEN), r++, 3, 1, 2);
    left->addWidget(w(CHK_DETAIL_CUT), r++, 1, 1, 4);
    left->addWidget(w(CHK_HEAD_WITHDRAWAL), r++, 0, 1, 5);
    left->addWidget(w(LBL_HEAD_SCAN_ARROW), r, 1);
    left->addWidget(w(CMB_HEAD_SCAN), r, 2);
    left->addWidget(w(LBL_HEAD_SCAN_PLUS), r, 3);
    left->addWidget(w(SPI_HEAD_SCAN_OFFSET), r++, 4);
    left->addWidget(w(LBL_HEAD_FEED_ARROW), r, 1);
    left->addWidget(w(CMB_HEAD_FEED), r, 2);
    left->addWidget(w(LBL_HEAD_FEED_PLUS), r, 3);
    left->addWidget(w(SPI_HEAD_FEED_OFFSET), r++, 4);
    left->addWidget(w(CHK_ORG_RENEWAL), r++, 1, 1, 4);
    // No widget sits in column 0 alone, so without a minimum it would have no width of its own.
    // The 16 pixels indent the options that belong to the box above them.
    left->setColumnMinimumWidth(0, 16);
    left->setRowStretch(r, 1);
    row->addLayout(left);
    auto* separator = new QFrame(frame);
    separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    row->addWidget(separator);
    auto* right = new QGridLayout();
    // This grid counts from 0 again, with columns for box, value and unit. Its rows run from 0 to
    // 7, so the stretch goes to the empty row 8 and keeps the options packed at the top.
    r = 0;
    right->addWidget(w(CHK_OUTER_FRAME_CUT), r++, 0, 1, 3);
    right->addWidget(w(LBL_TOOL), r, 0);
    right->addWidget(w(CMB_TOOL), r++, 1, 1, 2);
    right->addWidget(w(CHK_SPEED), r, 0);
    right->addWidget(w(SPI_SPEED), r, 1);
    right->addWidget(w(LBL_SPEED_UNIT), r++, 2);
    right->addWidget(w(CHK_PRESS), r, 0);
    right->addWidget(w(SPI_PRESS), r, 1);
    right->addWidget(w(LBL_PRESS_UNIT), r++, 2);
    right->addWidget(w(CHK_OFFSET), r, 0);
    right->addWidget(w(SPI_OFFSET), r, 1);
    right->addWidget(w(LBL_OFFSET_UNIT), r++, 2);
    right->addWidget(w(CHK_SORT), r++, 0, 1, 3);
    right->addWidget(w(CHK_SHEET_FEED), r++, 0, 1, 3);
    right->addWidget(w(LBL_APPROXIMATION_TYPE), r, 0);
    right->addWidget(w(CMB_APPROXIMATION_TYPE), r++, 1, 1, 2);
    right->setRowStretch(r, 1);
    row->addLayout(right);
    row->addStretch(1);
}

void CutOptionPanel::_setLimit()
{
    // The kind of widget decides how its range is set. cutui::setLimit looks for a NumberSpinnerEx
    // and would silently ignore a length panel, so those are handled here, without the step of 1
    // that it also sets. A name that fits neither kind is skipped.
    auto limit = [this](const char* name, double minimum, double maximum) {
        if (at<NumberSpinnerEx>(i_mprCmp, name) != nullptr) {
            cutui::setLimit(i_mprCmp, name, minimum, maximum);
        } else if (auto* p = at<AbLengthSpinnerExPanel>(i_mprCmp, name)) {
            p->stopListener();
            p->setMinimum(minimum);
            p->setMaximum(maximum);
            p->startListener();
        }
    };
    limit(SPI_MAX_CUT_LEN, 0.0, MAX_LENGTH);
    limit(SPI_HEAD_SCAN_OFFSET, 0.0, MAX_LENGTH);
    limit(SPI_HEAD_FEED_OFFSET, 0.0, MAX_LENGTH);
    limit(SPI_SPEED, 1, 30);
    limit(SPI_PRESS, 10, 300);
    limit(SPI_OFFSET, 0.0, 2.5);
}

// The item order is a contract with CutBoxRules: getHeadWithdrawalIndex turns a stored value into
// a position in this list, and getHeadWithdrawalValue turns a position back into a value.
// Reordering the items alone would store the wrong choice.
void CutOptionPanel::_initHeadWithdrawal()
{
    for (const char* name : {CMB_HEAD_SCAN, CMB_HEAD_FEED}) {
        auto* box = at<cmn::StoppableComboBox>(i_mprCmp, name);
        box->stopListener();
        box->clear();
        box->addItems({literal("p720"), literal("p717")});
        // A combo box that receives its first items selects item 0 by itself, so the selection is
        // cleared to show that nothing is chosen yet.
        box->setCurrentIndex(-1);
        box->startListener();
    }
}

// The items come from the same list that update searches for the chosen text. The codes stored in
// the document come from getToolCodes, which must keep the same order and length.
void CutOptionPanel::_initTool()
{
    auto* box = at<cmn::StoppableComboBox>(i_mprCmp, CMB_TOOL);
    box->stopListener();
    box->clear();
    box->addItems(CutLineRules::getToolItems());
    box->setCurrentIndex(-1);
    box->startListener();
}

// Position 0 is p726 and position 1 is p727; getApproximationIndex and getApproximationValue must
// agree with that.
void CutOptionPanel::_initApproximationType()
{
    auto* box = at<cmn::StoppableComboBox>(i_mprCmp, CMB_APPROXIMATION_TYPE);
    box->stopListener();
    box->clear();
    box->addItems({literal("p726"), literal("p727")});
    box->setCurrentIndex(-1);
    box->startListener();
}

void CutOptionPanel::_startListener() { cutui::setListening(i_mprCmp, INPUTS, true); }

void CutOptionPanel::_stopListener() { cutui::setListening(i_mprCmp, INPUTS, false); }

// Swaps the document but leaves the widgets alone, so they show the old one until forceDisp is
// called. A null edit is allowed and means there is nothing to show. The print document is not
// used here.
void CutOptionPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>&)
{
    i_prmEdit = edit;
}

// Refreshes the display from the document, or blanks it when there is none. The listeners are off
// until the values are in place, so that update does not take them for the user's edits and write
// them back.
void CutOptionPanel::forceDisp()
{
    _stopListener();
    auto box = [this](const char* name) { return at<cmn::StoppableCheckBox>(i_mprCmp, name); };
    auto combo = [this](const char* name) { return at<cmn::StoppableComboBox>(i_mprCmp, name); };
    auto length = [this](const char* name) { return at<AbLengthSpinnerExPanel>(i_mprCmp, name); };
    auto spinner = [this](const char* name) { return at<NumberSpinnerEx>(i_mprCmp, name); };
    const XmlEdit* e = i_prmEdit.get();
    if (e == nullptr) {
        for (const char* name : {CHK_AUTO_CUT, CHK_DETAIL_CUT, CHK_HEAD_WITHDRAWAL, CHK_ORG_RENEWAL, CHK_OUTER_FRAME_CUT,
                                 CHK_SPEED, CHK_PRESS, CHK_OFFSET, CHK_SORT, CHK_SHEET_FEED})
            box(name)->setChecked(false);
        // An invalid QVariant empties the field. With a document, a missing length shows as 0
        // instead.
        for (const char* name : {SPI_MAX_CUT_LEN, SPI_HEAD_SCAN_OFFSET, SPI_HEAD_FEED_OFFSET})
            length(name)->setValue(QVariant());
        for (const char* name : {SPI_SPEED, SPI_PRESS, SPI_OFFSET})
            spinner(name)->setValue(QVariant());
        for (const char* name : {CMB_HEAD_SCAN, CMB_HEAD_FEED, CMB_TOOL, CMB_APPROXIMATION_TYPE})
            combo(name)->setCurrentIndex(-1);
    } else {
        box(CHK_AUTO_CUT)->setChecked(e->getCutAutoCut().value_or(false));
        box(CHK_DETAIL_CUT)->setChecked(e->getCutDetailCut().value_or(false));
        box(CHK_HEAD_WITHDRAWAL)->setChecked(e->getCutHeadWithdrawal().value_or(false));
        box(CHK_ORG_RENEWAL)->setChecked(e->getCutOrgRenewal().value_or(false));
        box(CHK_OUTER_FRAME_CUT)->setChecked(e->getCutOuterFrameCut().value_or(false));
        box(CHK_SORT)->setChecked(e->getCutSort().value_or(false));
        box(CHK_SHEET_FEED)->setChecked(e->getCutSheetFeed().value_or(false));
        length(SPI_MAX_CUT_LEN)->setLength(e->getCutMaxCutLen().value_or(0.0));
        length(SPI_HEAD_SCAN_OFFSET)->setLength(e->getCutHeadWithdrawalScanOffset().value_or(0.0));
        length(SPI_HEAD_FEED_OFFSET)->setLength(e->getCutHeadWithdrawalFeedOffset().value_or(0.0));
        combo(CMB_HEAD_SCAN)->setCurrentIndex(CutBoxRules::getHeadWithdrawalIndex(e->getCutHeadWithdrawalScan()));
        combo(CMB_HEAD_FEED)->setCurrentIndex(CutBoxRules::getHeadWithdrawalIndex(e->getCutHeadWithdrawalFeed()));
        combo(CMB_APPROXIMATION_TYPE)->setCurrentIndex(CutBoxRules::getApproximationIndex(e->getCutApproximationType()));
        const int tool = CutLineRules::getToolIndex(e->getCutOuterFrameCutTool());
        if (tool >= 0)
            combo(CMB_TOOL)->setCurrentIndex(tool);
        // Speed, pressure and offset each feed a box and a spinner from one optional. If
        // getShownCount yields 20, the box is ticked and the spinner shows 20; if it yields
        // nothing, the box is unticked and the spinner is empty.
        const std::optional<qint32> speed = CutBoxRules::getShownCount(e->getCutOuterFrameCutSpeed());
        const std::optional<qint32> press = CutBoxRules::getShownCount(e->getCutOuterFrameCutPress());
        const std::optional<double> offset = CutBoxRules::getShownOffset(e->getCutOuterFrameCutOffset());
        box(CHK_SPEED)->setChecked(speed.has_value());
        cutui::show(spinner(SPI_SPEED), speed ? std::optional<double>(*speed) : std::nullopt);
        box(CHK_PRESS)->setChecked(press.has_value());
        cutui::show(spinner(SPI_PRESS), press ? std::optional<double>(*press) : std::nullopt);
        box(CHK_OFFSET)->setChecked(offset.has_value());
        cutui::show(spinner(SPI_OFFSET), offset);
    }
    _startListener();
    // Has to follow the filling above, because it reads the ticks of the speed, pressure and
    // offset boxes.
    _setEnabled();
}

// The three ticks are read from the widgets because _plotterDefault stores a number for an
// unticked box too, so a number being present does not show the tick. The other input is the
// document, so update must store a change before it calls this.
void CutOptionPanel::_setEnabled()
{
    auto checked = [this](const char* name) { return at<cmn::StoppableCheckBox>(i_mprCmp, name)->isChecked(); };
    const CutBoxRules::OptionEnabling e =
        CutBoxRules::getOptionEnabling(i_prmEdit.get(), checked(CHK_SPEED), checked(CHK_PRESS), checked(CHK_OFFSET));
    cutui::enable(i_mprCmp, {CHK_AUTO_CUT, CHK_HEAD_WITHDRAWAL, CHK_OUTER_FRAME_CUT, CHK_SORT, CHK_SHEET_FEED,
                             CMB_APPROXIMATION_TYPE},
                  e.base);
    cutui::enable(i_mprCmp, {SPI_MAX_CUT_LEN, CHK_DETAIL_CUT}, e.autoCut);
    cutui::enable(i_mprCmp, {CMB_HEAD_SCAN, SPI_HEAD_SCAN_OFFSET, CMB_HEAD_FEED, SPI_HEAD_FEED_OFFSET, CHK_ORG_RENEWAL},
                  e.withdrawal);
    cutui::enable(i_mprCmp, {CMB_TOOL, CHK_SPEED, CHK_PRESS, CHK_OFFSET}, e.frame);
    cutui::enable(i_mprCmp, {SPI_SPEED}, e.speed);
    cutui::enable(i_mprCmp, {SPI_PRESS}, e.pressure);
    cutui::enable(i_mprCmp, {SPI_OFFSET}, e.offset);
}

// Runs after the speed, pressure or offset box was clicked. Ticking loads the plotter's default
// into the document and the spinner. Unticking stores the fixed CutLiteral default and empties the
// spinner. The caller must have made sure that i_prmEdit is set, since it is used here without a
// test.
void CutOptionPanel::_plotterDefault(const char* boxName, const char* spinnerName, const char* key, bool)
{
    auto* box = at<cmn::StoppableCheckBox>(i_mprCmp, boxName);
    auto* spinner = at<NumberSpinnerEx>(i_mprCmp, spinnerName);
    // Stays off until the value is shown: emptying the spinner could otherwise call update, which
    // reads an empty field as 0 and would overwrite the default just stored.
    spinner->stopListener();
    const std::shared_ptr<PrinterEnv> printer = EditorControler::getInstance().getPrinter();
    const std::shared_ptr<PropPlotter> plotter = printer ? printer->getPropPlotter() : nullptr;
    const bool on = box->isChecked();
    if (on && !plotter) {
        // Without the plotter's settings there is no default to give: the value and the box
        // stay as they were.
        box->setCheckedQuietly(false);
        spinner->startListener();
        return;
    }
    std::optional<double> shown;
    // Keys are compared by text, not by pointer. The offset is a double and the others are whole
    // numbers; a key that is neither offset nor speed is handled as pressure.
    if (QLatin1String(key) == QLatin1String(PropPlotter::DEFAULT_OFFSET)) {
        const double v = on ? plotter->getDouble(L(key)) : CutLiteral::OFFSET_DEFAULT;
        i_prmEdit->setCutOuterFrameCutOffset(v);
        shown = on ? std::optional<double>(v) : std::nullopt;
    } else {
        const bool speed = QLatin1String(key) == QLatin1String(PropPlotter::DEFAULT_SPEED);
        const qint32 v = on ? plotter->getInteger(L(key)) : (speed ? CutLiteral::SPEED_DEFAULT : CutLiteral::PRESS_DEFAULT);
        speed ? i_prmEdit->setCutOuterFrameCutSpeed(v) : i_prmEdit->setCutOuterFrameCutPress(v);
        shown = on ? std::optional<double>(v) : std::nullopt;
    }
    cutui::show(spinner, shown);
    spinner->startListener();
}

// Finds the sender by its object name and stores its current value, read from the widget and not
// from the event. Without a document the event is dropped, so the branches below can use i_prmEdit
// freely.
void CutOptionPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    try {
        if (source == nullptr || !i_prmEdit)
            return;
        const QString name = source->objectName();
        auto is = [&name](const char* n) { return name == QLatin1String(n); };
        auto checked = [this](const char* n) { return at<cmn::StoppableCheckBox>(i_mprCmp, n)->isChecked(); };
        auto quietClear = [this](const char* n) { at<cmn::StoppableCheckBox>(i_mprCmp, n)->setCheckedQuietly(false); };
        auto index = [this](const char* n) { return at<cmn::StoppableComboBox>(i_mprCmp, n)->currentIndex(); };
        auto length = [this](const char* n) { return at<AbLengthSpinnerExPanel>(i_mprCmp, n)->getLength(); };
        auto number = [this](const char* n) { return cutui::numberOf(at<NumberSpinnerEx>(i_mprCmp, n)); };
        if (is(CHK_AUTO_CUT)) {
            // Automatic cut and head withdrawal exclude each other. The setter stands first in the
            // condition, so it runs whatever the tick is. The other box is cleared when the setter
            // returns true or this box is ticked, and quietly, so that its own branch does not run
            // in turn.
            if (CutBoxRules::setAutoCut(*i_prmEdit, checked(CHK_AUTO_CUT)) || checked(CHK_AUTO_CUT))
                quietClear(CHK_HEAD_WITHDRAWAL);
            _setEnabled();
        } else if (is(CHK_HEAD_WITHDRAWAL)) {
            if (CutBoxRules::setHeadWithdrawal(*i_prmEdit, checked(CHK_HEAD_WITHDRAWAL)) || checked(CHK_HEAD_WITHDRAWAL))
                quietClear(CHK_AUTO_CUT);
            _setEnabled();
        } else if (is(CHK_OUTER_FRAME_CUT)) {
            i_prmEdit->setCutOuterFrameCut(checked(CHK_OUTER_FRAME_CUT));
            _setEnabled();
        } else if (is(CHK_DETAIL_CUT)) {
            i_prmEdit->setCutDetailCut(checked(CHK_DETAIL_CUT));
        } else if (is(CHK_ORG_RENEWAL)) {
            i_prmEdit->setCutOrgRenewal(checked(CHK_ORG_RENEWAL));
        } else if (is(CHK_SORT)) {
            i_prmEdit->setCutSort(checked(CHK_SORT));
        } else if (is(CHK_SHEET_FEED)) {
            i_prmEdit->setCutSheetFeed(checked(CHK_SHEET_FEED));
        } else if (is(SPI_MAX_CUT_LEN)) {
            i_prmEdit->setCutMaxCutLen(length(SPI_MAX_CUT_LEN));
        } else if (is(SPI_HEAD_SCAN_OFFSET)) {
            i_prmEdit->setCutHeadWithdrawalScanOffset(length(SPI_HEAD_SCAN_OFFSET));
        } else if (is(SPI_HEAD_FEED_OFFSET)) {
            i_prmEdit->setCutHeadWithdrawalFeedOffset(length(SPI_HEAD_FEED_OFFSET));
        } else if (is(CMB_HEAD_SCAN)) {
            i_prmEdit->setCutHeadWithdrawalScan(CutBoxRules::getHeadWithdrawalValue(index(CMB_HEAD_SCAN)));
        } else if (is(CMB_HEAD_FEED)) {
            i_prmEdit->setCutHeadWithdrawalFeed(CutBoxRules::getHeadWithdrawalValue(index(CMB_HEAD_FEED)));
        } else if (is(CMB_TOOL)) {
            const QStringList codes = CutLineRules::getToolCodes();
            // The position of the text in the item list picks the code: the third text gives
            // codes.at(2). A text that is not in the list gives -1 and leaves the stored tool as
            // it was.
            const int i = int(CutLineRules::getToolItems().indexOf(at<cmn::StoppableComboBox>(i_mprCmp, CMB_TOOL)->currentText()));
            if (i >= 0)
                i_prmEdit->setCutOuterFrameCutTool(codes.at(i));
        } else if (is(CMB_APPROXIMATION_TYPE)) {
            i_prmEdit->setCutApproximationType(CutBoxRules::getApproximationValue(index(CMB_APPROXIMATION_TYPE)));
        } else if (is(CHK_SPEED)) {
            // _plotterDefault may take the tick back when there are no plotter settings, so the
            // enabling is worked out after it, from the final state of the box.
            _plotterDefault(CHK_SPEED, SPI_SPEED, PropPlotter::DEFAULT_SPEED, true);
            _setEnabled();
        } else if (is(CHK_PRESS)) {
            _plotterDefault(CHK_PRESS, SPI_PRESS, PropPlotter::DEFAULT_PRESS, true);
            _setEnabled();
        } else if (is(CHK_OFFSET)) {
            _plotterDefault(CHK_OFFSET, SPI_OFFSET, PropPlotter::DEFAULT_OFFSET, false);
            _setEnabled();
        } else if (is(SPI_SPEED)) {
            i_prmEdit->setCutOuterFrameCutSpeed(qint32(number(SPI_SPEED)));
        } else if (is(SPI_PRESS)) {
            i_prmEdit->setCutOuterFrameCutPress(qint32(number(SPI_PRESS)));
        } else if (is(SPI_OFFSET)) {
            i_prmEdit->setCutOuterFrameCutOffset(number(SPI_OFFSET));
        }
    } catch (...) {
        // Qt does not support exceptions that leave an event handler, so they end here. The call
        // belongs inside the catch block, while the exception is still the current one.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip::cut
