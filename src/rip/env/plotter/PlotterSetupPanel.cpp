/*
 * Edits a plotter's command language, step size, speed, press and offset directly in the shared
 * PropPlotter object. The constructor builds the widgets and sets the spinner limits.
 * forceSetTarget then fills the two combo boxes, and forceDisp fills the spinners, so both calls
 * are needed, in that order. The list of step sizes depends on the command, so it is rebuilt
 * whenever the command is set or changed. Listeners are stopped while code changes a widget, so
 * that only the user's edits reach update.
 */
#include "rip/env/plotter/PlotterSetupPanel.h"

#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/CutLiteral.h"
#include "rip/properties/AbPropPlotterModel.h"
#include "rip/properties/PropPlotter.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// The step sizes of a command language as their decimal texts.
QStringList stepTexts(const QString& command)
{
    // The list stays empty when CutLiteral has no sizes for the command. QString::number drops
    // trailing zeros, so a size of 0.0250 becomes "0.025"; a size chosen in the box is stored in
    // this form.
    QStringList texts;
    if (const auto sizes = CutLiteral::getStepSize(command))
        for (double size : *sizes)
            texts << QString::number(size);
    return texts;
}

// The index of the entry equal to the stored text (also when written another way, "0.0250"),
// or -1.
int indexOf(const QStringList& items, const QString& stored)
{
    // The text is compared first; an empty stored value ends here with -1 instead of being parsed.
    const int exact = int(items.indexOf(stored));
    if (exact >= 0 || stored.isEmpty())
        return exact;
    bool ok = false;
    // With the items "0.025" and "0.1", a stored "0.0250" matches no text but parses to 0.025 and
    // gives index 0. Text that is not a number gives -1.
    const double value = stored.toDouble(&ok);
    if (!ok)
        return -1;
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).toDouble() == value)
            return i;
    return -1;
}

} // namespace

PlotterSetupPanel::PlotterSetupPanel(PlotterDialog* dialog, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrPlotter(dialog)
{
    build();
    // Has to follow build, since it fetches the spinners from the component map without a null
    // test.
    _setLimit();
}

void PlotterSetupPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    i_mprCmp.addComponent(labels.create(L(LBL_CMD)));
    i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(CMB_CMD), this, 8));
    i_mprCmp.addComponent(labels.create(L(LBL_STEP)));
    i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(CMB_STEP), this, 8));
    i_mprCmp.addComponent(labels.create(L(LBL_STEP_UNIT)));
    i_mprCmp.addComponent(labels.create(L(LBL_DEFAULT)));
    NumberSpinnerExFactory& spinners = NumberSpinnerExFactory::getInstance();
    i_mprCmp.addComponent(labels.create(L(LBL_SPEED)));
    i_mprCmp.addComponent(spinners.create(L(SPI_SPEED), this, 0, 2));
    i_mprCmp.addComponent(labels.create(L(LBL_SPEED_UNIT)));
    i_mprCmp.addComponent(labels.create(L(LBL_PRESS)));
    i_mprCmp.addComponent(spinners.create(L(SPI_PRESS), this, 0, 3));
    i_mprCmp.addComponent(labels.create(L(LBL_PRESS_UNIT)));
    i_mprCmp.addComponent(labels.create(L(LBL_OFFSET)));
    i_mprCmp.addComponent(spinners.create(L(SPI_OFFSET), this, 1, 3));
    // Same name as the step unit: localised with the map's copy below, not through the map.
    i_lblOffsetUnit = labels.create(L(LBL_OFFSET_UNIT));
}

void PlotterSetupPanel::_layoutComponents()
{
    // The offset's unit reads as the step's.
    if (auto* unit = dynamic_cast<QLabel*>(i_lblOffsetUnit))
        if (auto* stepUnit = dynamic_cast<QLabel*>(i_mprCmp.getComponent(L(LBL_STEP_UNIT)))) {
            // Takes over the finished text and tool tip, so the step unit must already have its
            // localised text when the layout is made.
            unit->setText(stepUnit->text());
            unit->setToolTip(stepUnit->toolTip());
        }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(3);
    auto at = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    // The counter moves on with the last widget of each line, so a new line can be put in without
    // renumbering the others.
    int row = 0;
    grid->addWidget(at(LBL_CMD), row, 0);
    grid->addWidget(at(CMB_CMD), row++, 1, 1, 2);
    grid->addWidget(at(LBL_STEP), row, 0);
    grid->addWidget(at(CMB_STEP), row, 1);
    grid->addWidget(at(LBL_STEP_UNIT), row++, 2);
    grid->addWidget(at(LBL_DEFAULT), row++, 0, 1, 3);
    grid->addWidget(at(LBL_SPEED), row, 0);
    grid->addWidget(at(SPI_SPEED), row, 1);
    grid->addWidget(at(LBL_SPEED_UNIT), row++, 2);
    grid->addWidget(at(LBL_PRESS), row, 0);
    grid->addWidget(at(SPI_PRESS), row, 1);
    grid->addWidget(at(LBL_PRESS_UNIT), row++, 2);
    grid->addWidget(at(LBL_OFFSET), row, 0);
    grid->addWidget(at(SPI_OFFSET), row, 1);
    grid->addWidget(i_lblOffsetUnit, row++, 2);
    // Six lines have been placed, so row is now 6, the first unused one. Giving it the stretch
    // keeps the fields together at the top when the panel grows.
    grid->setRowStretch(row, 1);
}

void PlotterSetupPanel::_setLimit()
{
    auto limit = [this](const char* name, double minimum, double maximum) {
        auto* spinner = dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(name)));
        // A new bound may shift the current value, and that must not count as an edit.
        spinner->stopListener();
        spinner->setMinimum(minimum);
        spinner->setMaximum(maximum);
        spinner->startListener();
    };
    limit(SPI_SPEED, MIN_SPEED, MAX_SPEED);
    limit(SPI_PRESS, MIN_PRESS, MAX_PRESS);
    limit(SPI_OFFSET, MIN_OFFSET, MAX_OFFSET);
}

void PlotterSetupPanel::forceSetTarget(std::shared_ptr<PropPlotter> plotter)
{
    // The panel shares the object with its owner and keeps no buffer of its own: every later
    // change is visible there immediately.
    i_propPlotter = std::move(plotter);
    i_propPlotterModel = i_propPlotter ? i_propPlotter->getPropPlotterModel() : nullptr;
    // Filling the boxes can also write to the plotter, when its stored command or step size is not
    // on offer.
    if (i_propPlotter)
        _initCommand();
}

void PlotterSetupPanel::_initCommand()
{
    auto* box = dynamic_cast<cmn::StoppableComboBox*>(i_mprCmp.getComponent(L(CMB_CMD)));
    // Clearing and refilling the box changes its selection several times; with the listener
    // running, update would store those passing values as the command.
    box->stopListener();
    QString command = i_propPlotter->getString(L(PropPlotter::COMMAND));
    const QStringList commands = i_propPlotterModel ? i_propPlotterModel->getZglCommand() : QStringList();
    box->clear();
    box->addItems(commands);
    const int index = int(commands.indexOf(command));
    if (index >= 0) {
        box->setCurrentIndex(index);
    } else if (!commands.isEmpty()) {
        // A stored command that the model does not know is replaced by the model's first one. It
        // is written back too, so that the box and the stored value agree.
        box->setCurrentIndex(0);
        command = commands.first();
        i_propPlotter->set(L(PropPlotter::COMMAND), command);
    } else {
        // With no commands on offer the stored command is emptied, and the dialog's OK then
        // refuses to close.
        command = QString(QLatin1String(""));
        i_propPlotter->set(L(PropPlotter::COMMAND), command);
    }
    box->startListener();
    // Passes the command actually selected, which may be the replacement, so the sizes always
    // belong to what the box shows.
    _initStepSize(command);
}

void PlotterSetupPanel::_initStepSize(const QString& command)
{
    auto* box = dynamic_cast<cmn::StoppableComboBox*>(i_mprCmp.getComponent(L(CMB_STEP)));
    box->stopListener();
    // The sizes come from the command alone; the stored step size only decides which of them is
    // selected.
    const QStringList sizes = stepTexts(command);
    box->clear();
    if (!sizes.isEmpty()) {
        box->addItems(sizes);
        const int index = indexOf(sizes, i_propPlotter->getString(L(PropPlotter::STEP_SIZE)));
        if (index >= 0) {
            // Only the selection is set: a stored "0.0250" keeps its spelling while the box shows
            // "0.025".
            box->setCurrentIndex(index);
        } else {
            // A size the command does not offer gives way to the first in the list, in the box and
            // in the stored value alike.
            box->setCurrentIndex(0);
            i_propPlotter->set(L(PropPlotter::STEP_SIZE), sizes.first());
        }
    } else {
        // No sizes for this command, so an earlier one must not linger; the dialog's OK tests for
        // this empty text.
        i_propPlotter->set(L(PropPlotter::STEP_SIZE), QString(QLatin1String("")));
    }
    box->startListener();
}

void PlotterSetupPanel::forceDisp()
{
    if (!i_propPlotter)
        return;
    // The combo boxes are paused with the spinners although their contents are set elsewhere, by
    // forceSetTarget.
    const QStringList names{L(CMB_CMD), L(CMB_STEP), L(SPI_SPEED), L(SPI_PRESS), L(SPI_OFFSET)};
    QList<cmn::IfStoppableListener*> widgets;
    for (const QString& name : names)
        if (auto* widget = dynamic_cast<cmn::IfStoppableListener*>(i_mprCmp.getComponent(name)))
            widgets << widget;
    // All are paused before the first value is set, so filling one field cannot trigger a write
    // from another.
    for (cmn::IfStoppableListener* widget : widgets)
        widget->stopListener();
    auto spinner = [this](const char* name) { return dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(name))); };
    spinner(SPI_SPEED)->setValue(i_propPlotter->getInteger(L(PropPlotter::DEFAULT_SPEED)));
    spinner(SPI_PRESS)->setValue(i_propPlotter->getInteger(L(PropPlotter::DEFAULT_PRESS)));
    // The offset is the one fractional value here; speed and press are read as integers, just as
    // update stores them.
    spinner(SPI_OFFSET)->setValue(i_propPlotter->getDouble(L(PropPlotter::DEFAULT_OFFSET)));
    for (cmn::IfStoppableListener* widget : widgets)
        widget->startListener();
}

void PlotterSetupPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    // Events that arrive before a target is set are dropped, as there is nothing to write to.
    if (source == nullptr || !i_propPlotter)
        return;
    try {
        const QString name = source->objectName();
        auto number = [this](const char* n) {
            return dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(n)))->getNumber().toDouble();
        };
        if (name == QLatin1String(CMB_CMD)) {
            const QString command = dynamic_cast<cmn::StoppableComboBox*>(source)->currentText();
            i_propPlotter->set(L(PropPlotter::COMMAND), command);
            // A new command brings its own step sizes. The stored size survives if the new list
            // has it and otherwise becomes the list's first entry, so the command must be stored
            // together with this refresh.
            _initStepSize(command);
        } else if (name == QLatin1String(CMB_STEP)) {
            i_propPlotter->set(L(PropPlotter::STEP_SIZE), dynamic_cast<cmn::StoppableComboBox*>(source)->currentText());
        } else if (name == QLatin1String(SPI_SPEED)) {
            // The conversion to qint32 drops any fraction, so 12.7 would be stored as 12.
            i_propPlotter->set(L(PropPlotter::DEFAULT_SPEED), qint32(number(SPI_SPEED)));
        } else if (name == QLatin1String(SPI_PRESS)) {
            i_propPlotter->set(L(PropPlotter::DEFAULT_PRESS), qint32(number(SPI_PRESS)));
        } else if (name == QLatin1String(SPI_OFFSET)) {
            i_propPlotter->set(L(PropPlotter::DEFAULT_OFFSET), number(SPI_OFFSET));
        }
    } catch (...) {
        // Handled here so that no exception travels out into the code that delivered the widget
        // event.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
