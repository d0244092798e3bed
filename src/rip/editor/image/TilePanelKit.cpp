/*
 * Gathers the widget work that the tiling panels repeat into static helpers, so no state is held
 * between calls. Values go into spinners and check boxes through paths meant not to echo back as
 * operator input, and event handlers run their bodies inside one shared catch.
 */
#include "rip/editor/image/TilePanelKit.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rip {

AbLengthSpinnerExPanel* TilePanelKit::spinner(const char* name, IfComponentObserver* observer)
{
    return LengthSpinnerExPanelFactory::getInstance().create(L(name), observer, SPIN_DECIMALS, SPIN_COLUMNS);
}

void TilePanelKit::showLength(AbLengthSpinnerExPanel* spinner, double mm)
{
    // Listeners are paused around the set so that a value shown by the program isn't handled as
    // one typed by the operator.
    spinner->stopListener();
    spinner->setLength(mm);
    spinner->startListener();
}

void TilePanelKit::empty(AbLengthSpinnerExPanel* spinner)
{
    spinner->getTextField()->clear();
}

void TilePanelKit::showChecked(cmn::StoppableCheckBox* box, bool checked)
{
    box->setCheckedQuietly(checked);
}

QGroupBox* TilePanelKit::titled(const QString& name, const char* key, QWidget* content)
{
    auto* group = new QGroupBox(LiteralLocalizer::getInstance().getString(L(key)));
    group->setObjectName(name + QStringLiteral("_border"));
    auto* box = new QVBoxLayout(group);
    box->setContentsMargins(4, 4, 4, 4);
    box->addWidget(content);
    return group;
}

void TilePanelKit::guard(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        // This has to run inside the catch block, because the current exception exists only while
        // it is being handled.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
