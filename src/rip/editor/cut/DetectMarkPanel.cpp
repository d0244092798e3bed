/*
 * Edits the mark detection mode, the repeat counts and the search positions of an XmlEdit document
 * through radio buttons and spinners. forceDisp fills the widgets from the document with the
 * listeners stopped, and update stores a change by the sender's object name. Both leave the
 * enabling and the choice between roll and leaf fields to _setEnabled, which asks CutBoxRules.
 * Each radio group has a hidden dummy button that stands for no selection.
 */
#include "rip/editor/cut/DetectMarkPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/cut/CutBoxRules.h"
#include "rip/editor/cut/CutWidgets.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/CutLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace rip {

using cutui::at;
using cutui::L;

namespace {

QIcon icon(const QString& file)
{
    return file.isEmpty() ? QIcon() : QIcon(QPixmap::fromImage(ResourceLoader::getInstance().getImage(file)));
}

// Base names in the order of RDO_FIRST_POS and RDO_CONTINUE_POS. Index 1 gives
// Search_Position_2_1.png for the plain icon and Search_Position_2_1_Sel.png for the selected one.
const char* const POSITION_ICONS[5] = {"Search_Position_1", "Search_Position_2_1", "Search_Position_2_2",
                                       "Search_Position_3", "Search_Position_4"};

} // namespace

DetectMarkPanel::DetectMarkPanel(CutSetupPanel* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrCut(mediator)
{
    // Fills the map that the next two calls read. With no document set yet, forceDisp selects the
    // dummies and empties the spinners.
    build();
    _setLimit();
    forceDisp();
}

void DetectMarkPanel::_createComponents()
{
    // Mode icons end "Sel" without a separator, the search positions with "_Sel".
    {
        // Names, plain icons and selected icons are matched by position, so the dummy needs an
        // empty icon in front of both lists.
        QList<QIcon> plain{QIcon(), icon(L("DetectMarkOff.png")), icon(L("DetectMarkRoll.png")), icon(L("DetectMarkLeaf.png"))};
        QList<QIcon> sel{QIcon(), icon(L("DetectMarkOffSel.png")), icon(L("DetectMarkRollSel.png")),
                         icon(L("DetectMarkLeafSel.png"))};
        QButtonGroup* group = RadioButtonGroupFactory::getInstance().create(
            {L(RDO_DETECT_DUMMY), L(RDO_DETECT_OFF), L(RDO_DETECT_ROLL), L(RDO_DETECT_LEAF)}, this, plain, sel);
        for (QAbstractButton* button : group->buttons())
            i_mprCmp.addComponent(button);
    }
    // Row 0 is the first search and row 1 the following ones. Each gets its own group of six
    // buttons, the dummy and five positions, so the two choices are independent.
    for (int row = 0; row < 2; ++row) {
        QStringList names{L(row == 0 ? RDO_FIRST_DUMMY : RDO_CONTINUE_DUMMY)};
        QList<QIcon> plain{QIcon()};
        QList<QIcon> sel{QIcon()};
        for (int i = 0; i < 5; ++i) {
            names << L(row == 0 ? RDO_FIRST_POS[i] : RDO_CONTINUE_POS[i]);
            plain << icon(L(POSITION_ICONS[i]) + QLatin1String(".png"));
            sel << icon(L(POSITION_ICONS[i]) + QLatin1String("_Sel.png"));
        }
        QButtonGroup* group = RadioButtonGroupFactory::getInstance().create(names, this, plain, sel);
        for (QAbstractButton* button : group->buttons())
            i_mprCmp.addComponent(button);
    }
    LabelFactory& labels = LabelFactory::getInstance();
    NumberSpinnerExFactory& spinners = NumberSpinnerExFactory::getInstance();
    auto* roll = new QWidget();
    // The name is set before addComponent, which receives the widget alone and no separate key.
    roll->setObjectName(L(PNL_ROLL));
    i_mprCmp.addComponent(roll);
    auto* leaf = new QWidget();
    leaf->setObjectName(L(PNL_LEAF));
    i_mprCmp.addComponent(leaf);
    i_mprCmp.addComponent(labels.create(L(LBL_REPEAT_ROLL)));
    i_mprCmp.addComponent(labels.create(L(LBL_SCAN_ARROW), icon(L("HorisontalArrow.png"))));
    i_mprCmp.addComponent(spinners.create(L(SPI_SCAN_COUNT), this, 0, 4));
    i_mprCmp.addComponent(labels.create(L(LBL_FEED_ARROW), icon(L("VerticalArrow.png"))));
    i_mprCmp.addComponent(spinners.create(L(SPI_FEED_COUNT), this, 0, 4));
    i_mprCmp.addComponent(labels.create(L(LBL_REPEAT_LEAF)));
    i_mprCmp.addComponent(spinners.create(L(SPI_COUNT), this, 0, 4));
    i_mprCmp.addComponent(labels.create(L(LBL_SEARCH_POSITION)));
    i_mprCmp.addComponent(labels.create(L(LBL_FIRST_TIME)));
    i_mprCmp.addComponent(labels.create(L(LBL_CONTINUE_TIME)));
}

void DetectMarkPanel::_layoutComponents()
{
    auto w = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    QFrame* frame = cutui::titledFrame(this, BORDER_DETECT_MARK);
    auto* grid = new QGridLayout(frame);
    auto* modes = new QHBoxLayout();
    for (const char* name : {RDO_DETECT_OFF, RDO_DETECT_ROLL, RDO_DETECT_LEAF})
        modes->addWidget(w(name));
    grid->addLayout(modes, 0, 0);
    auto* roll = new QHBoxLayout(w(PNL_ROLL));
    roll->setContentsMargins(0, 0, 0, 0);
    for (const char* name : {LBL_REPEAT_ROLL, LBL_SCAN_ARROW, SPI_SCAN_COUNT, LBL_FEED_ARROW, SPI_FEED_COUNT})
        roll->addWidget(w(name));
    auto* leaf = new QHBoxLayout(w(PNL_LEAF));
    leaf->setContentsMargins(0, 0, 0, 0);
    leaf->addWidget(w(LBL_REPEAT_LEAF));
    leaf->addWidget(w(SPI_COUNT));
    leaf->addStretch(1);
    auto* cell = new QVBoxLayout();
    // Both panels share this cell because _setEnabled shows one of them at a time.
    cell->addWidget(w(PNL_ROLL));
    cell->addWidget(w(PNL_LEAF));
    grid->addLayout(cell, 0, 1);
    auto* positions = new QGridLayout();
    positions->addWidget(w(LBL_SEARCH_POSITION), 0, 0, 2, 1);
    positions->addWidget(w(LBL_FIRST_TIME), 0, 1);
    positions->addWidget(w(LBL_CONTINUE_TIME), 1, 1);
    for (int i = 0; i < 5; ++i) {
        positions->addWidget(w(RDO_FIRST_POS[i]), 0, 2 + i);
        positions->addWidget(w(RDO_CONTINUE_POS[i]), 1, 2 + i);
    }
    grid->addLayout(positions, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
    // The dummies stand for no selection and are never shown.
    for (const char* name : {RDO_DETECT_DUMMY, RDO_FIRST_DUMMY, RDO_CONTINUE_DUMMY}) {
        // The dummies are in no layout that would give them a parent, so the panel becomes their
        // owner here. Hiding follows, so that they take no part in the display.
        w(name)->setParent(this);
        w(name)->hide();
    }
}

void DetectMarkPanel::_setLimit()
{
    cutui::setLimit(i_mprCmp, SPI_SCAN_COUNT, 1, 99);
    cutui::setLimit(i_mprCmp, SPI_FEED_COUNT, 1, 9999);
    cutui::setLimit(i_mprCmp, SPI_COUNT, 1, 9999);
}

// The dummies are missing from these lists because update has no branch for them: a dummy's event
// would match no name and change nothing.
void DetectMarkPanel::_setListening(bool on)
{
    cutui::setListening(i_mprCmp, {RDO_DETECT_OFF, RDO_DETECT_ROLL, RDO_DETECT_LEAF, SPI_SCAN_COUNT, SPI_FEED_COUNT, SPI_COUNT},
                        on);
    for (int i = 0; i < 5; ++i)
        cutui::setListening(i_mprCmp, {RDO_FIRST_POS[i], RDO_CONTINUE_POS[i]}, on);
}

void DetectMarkPanel::_startListener() { _setListening(true); }

void DetectMarkPanel::_stopListener() { _setListening(false); }

// Stores the document without touching the widgets; forceDisp has to follow. The print document is
// not used.
void DetectMarkPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>&)
{
    i_prmEdit = edit;
}

// With the listeners off, checking a button or setting a count does not reach update, so showing a
// document does not change it.
void DetectMarkPanel::forceDisp()
{
    _stopListener();
    auto button = [this](const QString& name) { return dynamic_cast<QAbstractButton*>(i_mprCmp.getComponent(name)); };
    auto spinner = [this](const char* name) { return at<NumberSpinnerEx>(i_mprCmp, name); };
    if (!i_prmEdit) {
        // An exclusive button group does not let its checked button simply be unchecked, so
        // checking the dummy is the way to clear the visible ones.
        for (const char* name : {RDO_DETECT_DUMMY, RDO_FIRST_DUMMY, RDO_CONTINUE_DUMMY})
            button(L(name))->setChecked(true);
        for (const char* name : {SPI_SCAN_COUNT, SPI_FEED_COUNT, SPI_COUNT})
            spinner(name)->setValue(QVariant());
    } else {
        button(CutBoxRules::getDetectRadio(i_prmEdit->getCutDetectMark()))->setChecked(true);
        // A count missing from the document leaves the field empty instead of showing 0.
        auto count = [](std::optional<qint32> v) { return v ? QVariant(*v) : QVariant(); };
        spinner(SPI_SCAN_COUNT)->setValue(count(i_prmEdit->getCutRepeatScanCounts()));
        spinner(SPI_FEED_COUNT)->setValue(count(i_prmEdit->getCutRepeatFeedCounts()));
        spinner(SPI_COUNT)->setValue(count(i_prmEdit->getCutRepeatCounts()));
        for (int row = 0; row < 2; ++row) {
            // A negative index means the stored position matches no button, and the row's dummy is
            // checked. Index 2 in row 1 checks RDO_CONTINUE_POS[2].
            const int index = CutBoxRules::getPositionIndex(CutBoxRules::getSearchPosition(*i_prmEdit, row));
            const char* name = index < 0 ? (row == 0 ? RDO_FIRST_DUMMY : RDO_CONTINUE_DUMMY)
                                         : (row == 0 ? RDO_FIRST_POS[index] : RDO_CONTINUE_POS[index]);
            button(L(name))->setChecked(true);
        }
    }
    _startListener();
    _setEnabled();
}

// Works from the document alone, so update must store a new mode before calling this. Exactly one
// of the roll and leaf panels is made visible, following leafShown.
void DetectMarkPanel::_setEnabled()
{
    const CutBoxRules::DetectState s = CutBoxRules::getDetectState(i_prmEdit.get());
    i_mprCmp.getComponent(L(PNL_ROLL))->setVisible(!s.leafShown);
    i_mprCmp.getComponent(L(PNL_LEAF))->setVisible(s.leafShown);
    cutui::enable(i_mprCmp, {RDO_DETECT_OFF, RDO_DETECT_ROLL, RDO_DETECT_LEAF}, s.modes);
    cutui::enable(i_mprCmp, {SPI_SCAN_COUNT, SPI_FEED_COUNT}, s.rollSpinners);
    cutui::enable(i_mprCmp, {SPI_COUNT}, s.leafSpinner);
    // Positions need both flags, so they are off whenever the mode buttons are off.
    for (int i = 0; i < 5; ++i)
        cutui::enable(i_mprCmp, {RDO_FIRST_POS[i], RDO_CONTINUE_POS[i]}, s.modes && s.positions);
}

void DetectMarkPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    try {
        if (source == nullptr || !i_prmEdit)
            return;
        const QString name = source->objectName();
        auto is = [&name](const char* n) { return name == QLatin1String(n); };
        auto number = [this](const char* n) { return qint32(cutui::numberOf(at<NumberSpinnerEx>(i_mprCmp, n))); };
        if (is(RDO_DETECT_OFF) || is(RDO_DETECT_ROLL) || is(RDO_DETECT_LEAF)) {
            i_prmEdit->setCutDetectMark(is(RDO_DETECT_OFF) ? CutLiteral::DETECT_MARK_OFF
                                        : is(RDO_DETECT_ROLL) ? CutLiteral::DETECT_MARK_ROLL
                                                              : CutLiteral::DETECT_MARK_LEAF);
            _setEnabled();
        } else if (is(SPI_SCAN_COUNT)) {
            i_prmEdit->setCutRepeatScanCounts(number(SPI_SCAN_COUNT));
        } else if (is(SPI_FEED_COUNT)) {
            i_prmEdit->setCutRepeatFeedCounts(number(SPI_FEED_COUNT));
        } else if (is(SPI_COUNT)) {
            i_prmEdit->setCutRepeatCounts(number(SPI_COUNT));
        } else {
            for (int i = 0; i < 5; ++i) {
                // The button index is added to SEARCH_POSITION_1, so the position constants must
                // be consecutive and in button order. RDO_CONTINUE_POS[3] stores SEARCH_POSITION_1
                // + 3 for row 1.
                if (is(RDO_FIRST_POS[i]))
                    CutBoxRules::setSearchPosition(*i_prmEdit, 0, CutLiteral::SEARCH_POSITION_1 + i);
                else if (is(RDO_CONTINUE_POS[i]))
                    CutBoxRules::setSearchPosition(*i_prmEdit, 1, CutLiteral::SEARCH_POSITION_1 + i);
            }
        }
    } catch (...) {
        // Exceptions stop here because Qt does not support letting them pass through its event
        // handling.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
