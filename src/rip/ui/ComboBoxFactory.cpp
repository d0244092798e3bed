/*
 * Creates named, non-editable combo boxes wired to the observer for selections; the filling
 * overload builds on the plain one, whose result is already listening.
 */
#include "rip/ui/ComboBoxFactory.h"

#include "cmn/widgets/StoppableComboBox.h"

namespace rip {

cmn::StoppableComboBox* ComboBoxFactory::create(const QString& name, IfComponentObserver* observer, int rows)
{
    auto* box = new cmn::StoppableComboBox();
    box->setEditable(false);
    box->setEnabled(true);
    box->setMaxVisibleItems(rows);
    _setDesc(box, name);
    box->addItemListener(forwarder(observer, &AbComponentFactory::isSelection));
    box->startListener();
    return box;
}

cmn::StoppableComboBox* ComboBoxFactory::create(const QString& name, IfComponentObserver* observer, int rows,
                                                const QStringList& texts, int selectedIndex)
{
    cmn::StoppableComboBox* box = create(name, observer, rows);
    // Adding to an empty combo box selects its first entry by itself, so listening pauses until
    // the wanted index is set.
    box->stopListener();
    box->addItems(texts);
    box->setCurrentIndex(selectedIndex);
    box->startListener();
    return box;
}

} // namespace rip
