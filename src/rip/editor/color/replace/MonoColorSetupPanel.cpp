/*
 * Lets the user choose one source channel and the inks that replace it, and writes each choice
 * straight into the held set. Two ink lists run in parallel: one gives the check boxes their
 * names, the other the codes that are stored, and position ties them together. Display goes from
 * set to widgets in forceDisp with listeners stopped, and edits go from widgets to set through
 * update. Both ink lists and the set should therefore be in place before forceDisp. The output
 * picture follows the stored source, not the buttons.
 */
#include "rip/editor/color/replace/MonoColorSetupPanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/color/replace/MonoColorReplacePanel.h"
#include "rip/editor/color/replace/ReplaceTexts.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace rip {

namespace {

using T = ReplaceTexts;

// Order matters: the button at index i stands for stored source i + 1, so source 3 is SOURCES[2],
// the Y button.
const char* const SOURCES[] = {MonoColorSetupPanel::RDO_SOURCE_C, MonoColorSetupPanel::RDO_SOURCE_M,
                               MonoColorSetupPanel::RDO_SOURCE_Y, MonoColorSetupPanel::RDO_SOURCE_K};
// Index 0 is the picture for no source and indexes 1 to 4 match the stored source directly, one
// place further on than in SOURCES. Source 3 thus shows OUTPUTS[3], the Y picture.
const char* const OUTPUTS[] = {MonoColorSetupPanel::LBL_OUTPUT_CMYK_IMG, MonoColorSetupPanel::LBL_OUTPUT_C_IMG,
                               MonoColorSetupPanel::LBL_OUTPUT_M_IMG, MonoColorSetupPanel::LBL_OUTPUT_Y_IMG,
                               MonoColorSetupPanel::LBL_OUTPUT_K_IMG};
// Runs parallel to OUTPUTS; a reordering of one needs the same in the other.
const char* const OUTPUT_IMAGES[] = {MonoColorSetupPanel::IMG_CMYK, MonoColorSetupPanel::IMG_GRAY_C,
                                     MonoColorSetupPanel::IMG_GRAY_M, MonoColorSetupPanel::IMG_GRAY_Y,
                                     MonoColorSetupPanel::IMG_GRAY_K};

QLabel* imageLabel(const char* name, const char* file)
{
    QLabel* label = LabelFactory::getInstance().create(T::L(name));
    label->setPixmap(QPixmap::fromImage(ResourceLoader::getInstance().getImage(T::L(file))));
    return label;
}

// A widget that is not a W, or is null, is passed over because the cast yields null.
template <class W>
void setStopped(QWidget* w, bool stopped)
{
    if (auto* s = dynamic_cast<W*>(w))
        stopped ? s->stopListener() : s->startListener();
}

} // namespace

MonoColorSetupPanel::MonoColorSetupPanel(MonoColorReplacePanel* owner, const QString& name)
    : AbMappablePanel(name), i_mdtrRep(owner)
{
}

QString MonoColorSetupPanel::_getAfterInkName(qint32 code, int index)
{
    return T::inkComponentName(CHK_AFTER, code, index);
}

void MonoColorSetupPanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(T::L(LBL_INPUT)));
    i_mprCmp.addComponent(imageLabel(LBL_INPUT_IMG, IMG_CMYK));
    i_mprCmp.addComponent(imageLabel(LBL_ARROW_IMG, IMG_ARROW));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(T::L(LBL_OUTPUT)));
    for (int i = 0; i < 5; ++i)
        i_mprCmp.addComponent(imageLabel(OUTPUTS[i], OUTPUT_IMAGES[i]));
    QStringList names;
    for (const char* n : SOURCES)
        names.append(T::L(n));
    // The extra button joins the same group because an exclusive group cannot have its checked
    // button simply unchecked. Checking this one is what makes the four visible buttons all appear
    // off.
    names.append(T::L(RDO_DUMMY));
    i_grpSource = RadioButtonGroupFactory::getInstance().create(names, this);
    for (QAbstractButton* b : i_grpSource->buttons())
        i_mprCmp.addComponent(b);
    i_pnlAfter = T::titledBox(PNL_AFTER, BORDER_AFTER, this);
    i_layAfter = new QGridLayout(i_pnlAfter);
    i_mprCmp.addComponent(i_pnlAfter);
}

void MonoColorSetupPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_mprCmp.getComponent(T::L(LBL_INPUT)), 0, 0);
    grid->addWidget(i_mprCmp.getComponent(T::L(LBL_INPUT_IMG)), 1, 0);
    QGroupBox* source = T::titledBox(PNL_SOURCE, BORDER_SOURCE, this);
    auto* sourceRows = new QVBoxLayout(source);
    for (const char* n : SOURCES)
        sourceRows->addWidget(i_mprCmp.getComponent(T::L(n)));
    // The hidden button stands for "no source chosen".
    i_mprCmp.getComponent(T::L(RDO_DUMMY))->setVisible(false);
    grid->addWidget(source, 2, 0);
    grid->addWidget(i_mprCmp.getComponent(T::L(LBL_ARROW_IMG)), 0, 1, 3, 1, Qt::AlignCenter);
    grid->addWidget(i_mprCmp.getComponent(T::L(LBL_OUTPUT)), 0, 2);
    // The five pictures share one grid cell, so only one may be visible at a time;
    // _setImgLabelVisible sees to that, first at the end of this method.
    for (const char* n : OUTPUTS)
        grid->addWidget(i_mprCmp.getComponent(T::L(n)), 1, 2);
    grid->addWidget(i_pnlAfter, 2, 2, Qt::AlignTop);
    _setImgLabelVisible();
}

QList<QWidget*> MonoColorSetupPanel::_sourceButtons() const
{
    QList<QWidget*> buttons;
    for (const char* n : SOURCES)
        buttons.append(i_mprCmp.getComponent(T::L(n)));
    return buttons;
}

// The boxes come back in ink order, so an index into this list is also an index into both ink
// lists.
QList<QWidget*> MonoColorSetupPanel::_inkBoxes() const
{
    QList<QWidget*> boxes;
    for (int i = 0; i < i_cdInkName_a.size(); ++i)
        boxes.append(i_mprCmp.getComponent(_getAfterInkName(i_cdInkName_a[i], i)));
    return boxes;
}

void MonoColorSetupPanel::forceSetInkName(const QList<qint32>& inks)
{
    // The old list is kept because the existing boxes can be found only by names built from the
    // old codes and positions.
    const QList<qint32> old = i_cdInkName_a;
    i_cdInkName_a = inks;
    _setupInks(old);
}

void MonoColorSetupPanel::_setupInks(const QList<qint32>& oldNames)
{
    // Old boxes leave the component map before new ones enter it, since an ink that keeps its code
    // and place gives the same name again. deleteLater postpones the destruction until control is
    // back in the event loop.
    for (int i = 0; i < oldNames.size(); ++i)
        if (QWidget* box = i_mprCmp.getComponent(_getAfterInkName(oldNames[i], i))) {
            i_mprCmp.removeComponent(box);
            i_layAfter->removeWidget(box);
            box->deleteLater();
        }
    for (int i = 0; i < i_cdInkName_a.size(); ++i) {
        cmn::StoppableCheckBox* box = CheckBoxFactory::getInstance().create(_getAfterInkName(i_cdInkName_a[i], i), this);
        ComponentLocalizer::getInstance().localizeFromComponent(box);
        i_mprCmp.addComponent(box);
        i_layAfter->addWidget(box, i, 0, Qt::AlignLeft);
    }
    // New boxes get their enabled state here, but their ticks come only from the next forceDisp.
    _setEnabled();
}

void MonoColorSetupPanel::_stopListener()
{
    for (QAbstractButton* b : i_grpSource->buttons())
        setStopped<cmn::StoppableRadioButton>(b, true);
    for (QWidget* box : _inkBoxes())
        setStopped<cmn::StoppableCheckBox>(box, true);
}

void MonoColorSetupPanel::_startListener()
{
    for (QAbstractButton* b : i_grpSource->buttons())
        setStopped<cmn::StoppableRadioButton>(b, false);
    for (QWidget* box : _inkBoxes())
        setStopped<cmn::StoppableCheckBox>(box, false);
}

void MonoColorSetupPanel::forceDisp()
{
    _stopListener();
    const QList<QWidget*> boxes = _inkBoxes();
    // All boxes are cleared first because the loop below looks for unchecked ones and only ever
    // adds ticks.
    for (QWidget* box : boxes)
        static_cast<QAbstractButton*>(box)->setChecked(false);
    const char* chosen = RDO_DUMMY;
    if (i_propRep) {
        const qint32 src = i_propRep->getMonoColorSrc();
        // A stored source outside 1 to 4 leaves the hidden button chosen.
        if (src >= 1 && src <= 4)
            chosen = SOURCES[src - 1];
        // Each stored code checks the first unchecked box of that ink.
        for (const qint32 code : i_propRep->getMonoColorDst())
            for (int i = 0; i < boxes.size() && i < i_cdInk_a.size(); ++i) {
                // The same ink may stand in several places. With inks 5, 7, 5 and stored codes 5,
                // 5, the first code ticks box 0; the second finds that box taken and ticks box 2.
                // The size check on both lists keeps the index valid if they differ in length.
                auto* box = static_cast<QAbstractButton*>(boxes[i]);
                if (i_cdInk_a[i] == code && !box->isChecked()) {
                    box->setChecked(true);
                    break;
                }
            }
    }
    static_cast<QAbstractButton*>(i_mprCmp.getComponent(T::L(chosen)))->setChecked(true);
    // Listeners start again only after the last setChecked, so that showing a set does not write
    // back to it.
    _startListener();
    _setEnabled();
    _setImgLabelVisible();
}

void MonoColorSetupPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_propRep)
        return;
    const QString name = source->objectName();
    // The hidden button matches neither these names nor the check box prefix, so an event from it
    // changes nothing.
    for (int i = 0; i < 4; ++i)
        if (name == T::L(SOURCES[i])) {
            _updateReplaceSource(i + 1);
            return;
        }
    if (name.startsWith(T::L(CHK_AFTER)))
        _updateAfterInk();
}

void MonoColorSetupPanel::_updateReplaceSource(qint32 source)
{
    i_propRep->setMonoColorSrc(source);
    _setImgLabelVisible();
}

// Rebuilds the whole destination list from the ticks instead of adding or removing one code, so
// the stored order is box order. Codes stored as 7, 5 for inks 5, 7 become 5, 7 after an edit. No
// ticks store an empty list.
void MonoColorSetupPanel::_updateAfterInk()
{
    QList<qint32> codes;
    const QList<QWidget*> boxes = _inkBoxes();
    for (int i = 0; i < boxes.size() && i < i_cdInk_a.size(); ++i)
        if (static_cast<QAbstractButton*>(boxes[i])->isChecked())
            codes.append(i_cdInk_a[i]);
    i_propRep->setMonoColorDst(codes);
}

void MonoColorSetupPanel::_setImgLabelVisible()
{
    // Picture 0 stays the choice when there is no set or its source is outside 1 to 4.
    int shown = 0;
    if (i_propRep) {
        const qint32 src = i_propRep->getMonoColorSrc();
        if (src >= 1 && src <= 4)
            shown = src;
    }
    for (int i = 0; i < 5; ++i)
        if (QWidget* w = i_mprCmp.getComponent(T::L(OUTPUTS[i])))
            w->setVisible(i == shown);
}

void MonoColorSetupPanel::_setEnabled()
{
    // The choices stay visible in other modes but cannot be edited; a mode change reaches these
    // widgets at the next forceDisp.
    const bool enabled = T::replaceMode(i_propRep) == PropColorReplace::IDX_COLOR_REPLACE_MONO;
    for (QWidget* b : _sourceButtons())
        b->setEnabled(enabled);
    for (QWidget* box : _inkBoxes())
        box->setEnabled(enabled);
}

} // namespace rip
