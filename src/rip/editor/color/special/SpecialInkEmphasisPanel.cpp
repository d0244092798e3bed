/*
 * Edits the emphasis of special inks in a job: an on/off switch, a maximum density for each ink
 * that is not clear, and one limit each for CMYK and RGB. The print parameters only supply the ink
 * set; the values are read from and written to the edit parameters. A new target rebuilds the ink
 * rows, forceDisp fills them with listeners stopped, and update stores each change. Rows are
 * numbered by position in the full set, but stored densities skip clear inks, so positions are
 * translated on the way in and out.
 */
#include "rip/editor/color/special/SpecialInkEmphasisPanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/color/special/SpecialInkRows.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Creates a spinner with the given range, in the unit it displays; the RGB limit uses it with a
// range that is not a percentage. The listener is stopped meanwhile so that setting the range does
// not reach the observer.
NumberSpinnerEx* percentSpinner(const QString& name, IfComponentObserver* observer, double min, double max)
{
    NumberSpinnerEx* spinner = NumberSpinnerExFactory::getInstance().create(name, observer, 0, 3);
    spinner->stopListener();
    spinner->setMinimum(min);
    spinner->setMaximum(max);
    spinner->startListener();
    return spinner;
}

} // namespace

SpecialInkEmphasisPanel::SpecialInkEmphasisPanel(SpecialColorAdjustPanel* mediator, const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane), i_mdtrAdj(mediator)
{
}

void SpecialInkEmphasisPanel::_createComponents()
{
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_EMPHASIS), this));
    LabelFactory& labels = LabelFactory::getInstance();
    for (const char* name : {LBL_DENSITY, LBL_POINT, LBL_CMYK, LBL_CMYK_LIMIT, LBL_CMYK_LIMIT_UNIT, LBL_RGB, LBL_RGB_LIMIT})
        i_mprCmp.addComponent(labels.create(L(name)));
    i_mprCmp.addComponent(SpecialInkRows::gridPanel(L(PNL_INK)));
    // The CMYK limit is shown as 0 to 20 percent and converted when read or stored, whereas the
    // RGB limit below is shown and stored as the same number from 204 to 255.
    i_mprCmp.addComponent(percentSpinner(L(SPI_CMYK_LIMIT), this, 0.0, 20.0));
    i_mprCmp.addComponent(percentSpinner(L(SPI_RGB_LIMIT), this, 204.0, 255.0));
}

void SpecialInkEmphasisPanel::_layoutComponents()
{
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    auto* grid = new QGridLayout(this);
    grid->addWidget(at(CHK_EMPHASIS), 0, 0, Qt::AlignLeft);
    // Created without a parent; adding it to the panel's grid further down makes it a child of the
    // panel, which then deletes it.
    auto* group = new QGroupBox();
    auto* inner = new QGridLayout(group);
    inner->addWidget(at(LBL_DENSITY), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    inner->addWidget(at(PNL_INK), 0, 1, 1, 3, Qt::AlignLeft);
    inner->addWidget(at(LBL_POINT), 1, 0, 1, 4, Qt::AlignLeft);
    inner->addWidget(at(LBL_CMYK), 2, 0, Qt::AlignLeft);
    inner->addWidget(at(LBL_CMYK_LIMIT), 2, 1, Qt::AlignLeft);
    inner->addWidget(at(SPI_CMYK_LIMIT), 2, 2, Qt::AlignLeft);
    inner->addWidget(at(LBL_CMYK_LIMIT_UNIT), 2, 3, Qt::AlignLeft);
    inner->addWidget(at(LBL_RGB), 3, 0, Qt::AlignLeft);
    inner->addWidget(at(LBL_RGB_LIMIT), 3, 1, Qt::AlignLeft);
    inner->addWidget(at(SPI_RGB_LIMIT), 3, 2, Qt::AlignLeft);
    inner->setColumnStretch(4, 1);
    grid->addWidget(group, 1, 0);
    grid->setRowStretch(2, 1);
    // Kept for _setupInkPanel, so the layout has to exist before a target is set.
    i_layInk = qobject_cast<QGridLayout*>(at(PNL_INK)->layout());
}

NumberSpinnerEx* SpecialInkEmphasisPanel::_spinner(const QString& name) const
{
    return dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(name));
}

// Turns a position in the ink set into an index in the density array by counting the inks before
// it that are not clear. For ink, clear, ink, position 2 gives index 1. The second bound stops the
// count at the end of the set.
int SpecialInkEmphasisPanel::_densityIndex(int position) const
{
    int j = 0;
    for (int i = 0; i < position && i < i_cdSet_a.size(); ++i)
        if (!SpecialInkRows::isClear(i_cdSet_a[i]))
            ++j;
    return j;
}

// Counting up to the end of the set gives the length of the density array: 2 for ink, clear, ink,
// and 0 for an empty set.
int SpecialInkEmphasisPanel::_densityCount() const
{
    return _densityIndex(i_cdSet_a.size());
}

// Only rebuilds the rows; the values appear with the next forceDisp.
void SpecialInkEmphasisPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    i_prmEdit = edit;
    i_prmPrint = print;
    _setupInkPanel();
}

void SpecialInkEmphasisPanel::_setupInkPanel()
{
    // Removal uses the old codes, since the label names contain them, and so comes before the
    // lists are replaced. Clear inks have no row, hence the null check on each lookup.
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        for (const QString& name : {SpecialInkRows::inkName(SpecialInkRows::LBL_INK, i_cdInk_a[i], i),
                                    SpecialInkRows::spinnerName(i), SpecialInkRows::unitName(i)})
            if (QWidget* w = i_mprCmp.getComponent(name)) {
                // The name is freed at once for the new row, while the widget itself lives until
                // the event loop deletes it. Taking it out of the grid and hiding it keeps it from
                // overlapping the new row.
                i_mprCmp.removeComponent(w);
                i_layInk->removeWidget(w);
                w->hide();
                w->deleteLater();
            }
    i_cdSet_a = SpecialInkRows::setCodes(i_prmPrint.get());
    i_cdInk_a = SpecialInkRows::shownCodes(i_cdSet_a, SpecialInkRows::loadedSpecialInks());
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        // A clear ink gets no widgets but keeps its position, so lookups by position return null
        // for it and the loops elsewhere have to allow for that.
        if (SpecialInkRows::isClear(i_cdSet_a[i]))
            continue;
        QLabel* label = LabelFactory::getInstance().create(SpecialInkRows::inkName(SpecialInkRows::LBL_INK, i_cdInk_a[i], i));
        NumberSpinnerEx* spinner = percentSpinner(SpecialInkRows::spinnerName(i), this, 0.0, 100.0);
        QLabel* unit = LabelFactory::getInstance().create(SpecialInkRows::unitName(i));
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(spinner), static_cast<QWidget*>(unit)})
            i_mprCmp.addComponent(w);
        ComponentLocalizer::getInstance().localizeFromComponent(label);
        ComponentLocalizer::getInstance().localizeFromComponent(unit);
        // The row follows the position, so skipped clear inks leave empty grid rows: ink, clear,
        // ink fills rows 1 and 3.
        i_layInk->addWidget(label, i + 1, 0, Qt::AlignLeft);
        i_layInk->addWidget(spinner, i + 1, 1, Qt::AlignLeft);
        i_layInk->addWidget(unit, i + 1, 2, Qt::AlignLeft);
    }
    i_layInk->invalidate();
}

// Silences the same widgets that _startListener wakes, so a widget added to one must be added to
// the other. The two limit spinners are used without a null check and must already be registered.
void SpecialInkEmphasisPanel::_stopListener()
{
    if (auto* box = dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(L(CHK_EMPHASIS))))
        box->stopListener();
    for (const QString& name : {L(SPI_CMYK_LIMIT), L(SPI_RGB_LIMIT)})
        _spinner(name)->stopListener();
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        if (NumberSpinnerEx* s = _spinner(SpecialInkRows::spinnerName(i)))
            s->stopListener();
}

void SpecialInkEmphasisPanel::_startListener()
{
    if (auto* box = dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(L(CHK_EMPHASIS))))
        box->startListener();
    for (const QString& name : {L(SPI_CMYK_LIMIT), L(SPI_RGB_LIMIT)})
        _spinner(name)->startListener();
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        if (NumberSpinnerEx* s = _spinner(SpecialInkRows::spinnerName(i)))
            s->startListener();
}

void SpecialInkEmphasisPanel::forceDisp()
{
    // Only the edit parameters are needed here, as the rows already reflect the print parameters.
    if (!i_prmEdit)
        return;
    // Without this, filling the widgets would trigger update and store the defaults shown for
    // unset values in the job.
    _stopListener();
    dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(L(CHK_EMPHASIS)))
        ->setChecked(i_prmEdit->getSpecialInkEmphasis().value_or(false));
    const XmlEdit::IntArrayRef densities = i_prmEdit->getSpecialInkEmphasisMaxDensity();
    // The spinner is found by position but its value by _densityIndex. A missing density counts as
    // 0, here and in update.
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        if (NumberSpinnerEx* s = _spinner(SpecialInkRows::spinnerName(i)))
            s->setValue(SpecialInkRows::valueToPer(SpecialInkRows::valueAt(densities, _densityIndex(i), 0)));
    _spinner(L(SPI_CMYK_LIMIT))->setValue(SpecialInkRows::valueToPer(i_prmEdit->getSpecialInkEmphasisCmykPoint().value_or(0)));
    // Shown without conversion, unlike the CMYK limit above it; an unset limit shows the top of
    // the range, 255.
    _spinner(L(SPI_RGB_LIMIT))->setValue(i_prmEdit->getSpecialInkEmphasisRgbPoint().value_or(255));
    _startListener();
    _setEnabled();
}

// Reads the switch from the parameters, so update has to store a new state before calling this.
// Without parameters, or with the switch unset, the spinners are disabled.
void SpecialInkEmphasisPanel::_setEnabled()
{
    const bool on = i_prmEdit && i_prmEdit->getSpecialInkEmphasis().value_or(false);
    _spinner(L(SPI_CMYK_LIMIT))->setEnabled(on);
    _spinner(L(SPI_RGB_LIMIT))->setEnabled(on);
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        if (NumberSpinnerEx* s = _spinner(SpecialInkRows::spinnerName(i)))
            s->setEnabled(on);
}

void SpecialInkEmphasisPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_prmEdit)
        return;
    const QString name = source->objectName();
    if (name == L(CHK_EMPHASIS)) {
        if (auto* box = dynamic_cast<cmn::StoppableCheckBox*>(source))
            i_prmEdit->setSpecialInkEmphasis(box->isChecked());
        _setEnabled();
    } else if (name.startsWith(L(SpecialInkRows::SPI_INK_DENSITY))) {
        // Finds the row whose spinner has this name; a negative result means none matches, and
        // nothing is stored.
        const int i = SpecialInkRows::positionOf(name, i_cdInk_a.size(), &SpecialInkRows::spinnerName);
        if (i < 0)
            return;
        // Length and index both leave out clear inks: for ink, clear, ink, a change in the last
        // row writes entry 1 of 2. Passing the plain position would put the value in another ink's
        // place or past the end.
        SpecialInkRows::setValueAt(*i_prmEdit, &XmlEdit::getSpecialInkEmphasisMaxDensity,
                                   &XmlEdit::setSpecialInkEmphasisMaxDensity, _densityCount(), _densityIndex(i),
                                   SpecialInkRows::perToValue(_spinner(name)->getNumber().toInt()), 0);
    } else if (name == L(SPI_CMYK_LIMIT)) {
        i_prmEdit->setSpecialInkEmphasisCmykPoint(SpecialInkRows::perToValue(_spinner(name)->getNumber().toInt()));
    } else if (name == L(SPI_RGB_LIMIT)) {
        // Stored as entered, matching the unconverted display in forceDisp.
        i_prmEdit->setSpecialInkEmphasisRgbPoint(_spinner(name)->getNumber().toInt());
    }
}

} // namespace rip
