/*
 * Holds the two halves of making a component: the make() functions create and set up widgets, and
 * the ComponentWiring::wire overloads, chosen by tag, connect a widget's events to its observer.
 * The wirings wrap the observer in a forwarder, with a filter where some events must not reach it.
 * Widgets that can be stopped are started last, after their listeners are attached.
 * TabbedPaneFactory adds the filling of a pane with tabs on top of this.
 */
#include "rip/ui/ComponentFactory.h"

#include "cmn/layout/ScrollPaneFlowLayout.h"
#include "cmn/widgets/SafetyProgressBar.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/stat/MemStatControler.h"
#include "rip/ui/AbTabablePanel.h"
#include "rip/ui/IconUtil.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTabBar>

namespace rip {

// The wirings.

void ComponentWiring::wire(WiringTag<Wiring::ACTION>, QAbstractButton* button, IfComponentObserver* observer)
{
    const cmn::EventListenerPtr listener = AbComponentFactory::forwarder(observer);
    // The button is also the connection's context, so the connection and the listener it holds end
    // with the button.
    QObject::connect(button, &QAbstractButton::clicked, button, [button, listener] {
        listener->handleEvent(cmn::ComponentEvent(cmn::ComponentEvent::ActionPerformed, button));
    });
}

void ComponentWiring::wire(WiringTag<Wiring::TABS>, cmn::StoppableTabbedPane* pane, IfComponentObserver* observer)
{
    const cmn::EventListenerPtr forward = AbComponentFactory::forwarder(observer);
    // invokeGc() runs before the change is passed on, so the observer handles the new tab only
    // after that call has returned.
    pane->addChangeListener(cmn::FunctionListener::make([forward](const cmn::ComponentEvent& event) {
        MemStatControler::getInstance().invokeGc();
        forward->handleEvent(event);
    }));
    pane->startListener();
}

void ComponentWiring::wire(WiringTag<Wiring::LIST_SELECTION>, cmn::ListPane* pane, IfComponentObserver* observer)
{
    cmn::StoppableList* list = pane->getList();
    // Drops the intermediate events of a selection still being adjusted, and those that leave
    // nothing selected. The selection is read when the event arrives, so clearing the list causes
    // no call to the observer.
    list->addListSelectionListener(AbComponentFactory::forwarder(observer, [list](const cmn::ComponentEvent& event) {
        return !event.getValueIsAdjusting() && !list->isSelectionEmpty();
    }));
    list->startListener();
}

void ComponentWiring::wire(WiringTag<Wiring::LIST_PRESSES>, cmn::ImageListPane* pane, IfComponentObserver* observer)
{
    // Only the first left press counts: of a double click, the press with count 1 passes and the
    // one with count 2 is dropped. Presses while nothing is selected are dropped too.
    pane->addListMouseListener(AbComponentFactory::forwarder(observer, [pane](const cmn::ComponentEvent& event) {
        return event.getButton() == Qt::LeftButton && event.getClickCount() <= 1
               && pane->getSelection() != cmn::ImageListPane::NO_SELECTION;
    }));
}

void ComponentWiring::wire(WiringTag<Wiring::TREE>, cmn::TreePane* pane, IfComponentObserver* observer)
{
    cmn::StoppableTree* tree = pane->getTree();
    const cmn::EventListenerPtr forward = AbComponentFactory::forwarder(observer);
    // Expansion and will-expand events share one unfiltered forwarder, so the observer has to tell
    // them apart by the event. Selection events get their own forwarder, which drops those that
    // leave the tree without a selection.
    tree->addTreeExpansionListener(forward);
    tree->addTreeWillExpandListener(forward);
    tree->addTreeSelectionListener(AbComponentFactory::forwarder(
        observer, [tree](const cmn::ComponentEvent&) { return !tree->isSelectionEmpty(); }));
    tree->startListener();
}

void ComponentWiring::wire(WiringTag<Wiring::POPUP>, QMenu* menu, IfComponentObserver* observer)
{
    const cmn::EventListenerPtr listener = AbComponentFactory::forwarder(observer);
    // aboutToShow is emitted before the menu appears, so the observer can still change its items
    // during this call.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, listener] {
        listener->handleEvent(cmn::ComponentEvent(cmn::ComponentEvent::PopupWillBecomeVisible, menu));
    });
}

// The creations.

QPushButton* Buttons::make(const QIcon& icon)
{
    auto* button = new QPushButton();
    if (!icon.isNull())
        button->setIcon(icon);
    return button;
}

cmn::StoppableCheckBox* CheckBoxes::make(const QIcon& icon, const QIcon& selectedIcon)
{
    return new cmn::StoppableCheckBox(IconUtil::withSelected(icon, selectedIcon));
}

cmn::StoppableComboBox* ComboBoxes::make(int rows)
{
    auto* box = new cmn::StoppableComboBox();
    box->setEditable(false);
    box->setEnabled(true);
    box->setMaxVisibleItems(rows);
    return box;
}

cmn::StoppableComboBox* ComboBoxes::make(int rows, const QStringList& texts, int selectedIndex)
{
    cmn::StoppableComboBox* box = make(rows);
    // No listener is attached yet, so filling needs no stopListener(). The first entry becomes
    // selected when added; a selectedIndex of -1 clears that again.
    box->addItems(texts);
    box->setCurrentIndex(selectedIndex);
    return box;
}

cmn::ListPane* ListPanes::make(int rows, const QStringList& items, int selectedIndex)
{
    return new cmn::ListPane(rows, items, selectedIndex);
}

cmn::ImageListPane* ImageListPanes::make(cmn::ImageListModel* model)
{
    return make(model, cmn::ImageListPane::SINGLE_SELECTION, cmn::ImageListPane::SELECT_RECT,
                cmn::ImageListPane::DECORATE_NONE);
}

cmn::ImageListPane* ImageListPanes::make(cmn::ImageListModel* model, int selection, int selImage, int decorateImage)
{
    return new cmn::ImageListPane(model, selection, selImage, decorateImage);
}

cmn::ImageListPane* ImageListPanes::make(int selection, int selImage, int decorateImage)
{
    // The null model takes the place of the caller's; the other overloads pass on the model they
    // are given.
    return make(nullptr, selection, selImage, decorateImage);
}

cmn::StoppableSlider* Sliders::make(Qt::Orientation orientation, int minimum, int maximum, int value)
{
    return new cmn::StoppableSlider(orientation, minimum, maximum, value);
}

cmn::StoppableTabbedPane* TabbedPanes::make(QTabWidget::TabPosition placement)
{
    auto* pane = new cmn::StoppableTabbedPane(placement);
    pane->setUsesScrollButtons(false);
    // Tabs keep their own width instead of being stretched to fill the bar.
    pane->tabBar()->setExpanding(false);
    return pane;
}

cmn::TextField* TextFields::make(int columns)
{
    return new cmn::TextField(columns);
}

cmn::NumberTextField* NumberTextFields::make(int decimals, int columns)
{
    return new cmn::NumberTextField(decimals, columns);
}

QPlainTextEdit* TextAreas::make(int rows, int columns)
{
    auto* area = new QPlainTextEdit();
    const QFontMetrics metrics(area->font());
    // Room for the columns, measured in widths of "m", plus the frame on both sides: 20 columns of
    // 10 pixels with a frame of 1 give 202. Zero columns or rows set no minimum in that direction.
    // The font is measured now, so a later font change does not adjust the size.
    if (columns > 0)
        area->setMinimumWidth(columns * metrics.horizontalAdvance(QLatin1Char('m')) + 2 * area->frameWidth());
    if (rows > 0)
        area->setMinimumHeight(rows * metrics.lineSpacing() + 2 * area->frameWidth());
    return area;
}

QMenu* PopupMenus::make()
{
    return new QMenu();
}

QMenu* PopupMenus::make(const QList<MenuFactory::Element>& items)
{
    QMenu* menu = make();
    MenuFactory::addItems(menu, items);
    return menu;
}

QLabel* Labels::make(const QIcon& icon, int border, Qt::Alignment alignment)
{
    auto* label = new QLabel();
    if (!icon.isNull()) {
        const QList<QSize> sizes = icon.availableSizes();
        // An icon that reports no sizes is drawn at 16 by 16; otherwise the first reported size is
        // used.
        label->setPixmap(icon.pixmap(sizes.isEmpty() ? QSize(16, 16) : sizes.first()));
    }
    // The border is a QFrame style value; 0 keeps the label's default frame.
    if (border != 0)
        label->setFrameStyle(border);
    label->setAlignment(alignment);
    return label;
}

QLabel* Labels::make(Qt::Alignment alignment)
{
    return make(QIcon(), 0, alignment);
}

QLabel* Labels::make(const QIcon& icon, int border)
{
    return make(icon, border, Qt::AlignCenter);
}

QLabel* Labels::make()
{
    return make(QIcon(), 0, Qt::AlignLeading | Qt::AlignVCenter);
}

QLabel* LengthUnitLabels::make()
{
    auto* label = new QLabel();
    // The name must be set before localising, since the localiser is given nothing but the label.
    // The unit is read once: a label made earlier does not follow a later change of unit. Every
    // unit other than INCH gets the millimetre name.
    label->setObjectName(QString::fromLatin1(LengthUnit::current() == LengthUnit::INCH ? LBL_UNIT_INCH : LBL_UNIT_MM));
    ComponentLocalizer::getInstance().localizeFromComponent(label);
    return label;
}

QWidget* FlowPanels::make()
{
    auto* panel = new QWidget();
    panel->setLayout(new cmn::ScrollPaneFlowLayout(nullptr, false, cmn::ScrollPaneFlowLayout::CENTER,
                                                   cmn::ScrollPaneFlowLayout::DEFAULT_GAP,
                                                   cmn::ScrollPaneFlowLayout::DEFAULT_GAP));
    return panel;
}

QProgressBar* ProgressBars::make(Qt::Orientation orientation, int minimum, int maximum, const QColor& color)
{
    auto* bar = new cmn::SafetyProgressBar(orientation, minimum, maximum);
    // An invalid colour, such as a default QColor, keeps the bar's normal palette. Otherwise the
    // changed copy has to be set back, as palette() does not give write access to the widget's
    // own.
    if (color.isValid()) {
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Highlight, color);
        bar->setPalette(palette);
    }
    return bar;
}

QProgressBar* ProgressBars::make(const QColor& color)
{
    return make(Qt::Horizontal, 0, 100, color);
}

cmn::GuidancePane* GuidancePanes::make(int maxLine, int height)
{
    auto* pane = new cmn::GuidancePane(maxLine, height);
    // With the vertical bar shown permanently, the width left for the text does not jump once the
    // lines outgrow the height.
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return pane;
}

cmn::ImageComponent* ImageComponents::make(const QImage& image)
{
    auto* component = new cmn::ImageComponent(image);
    component->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    component->setLineWidth(2);
    return component;
}

StrategicViewer* StrategicViewers::make()
{
    return new StrategicViewer();
}

StrategicViewer* StrategicViewers::make(int width, int height)
{
    StrategicViewer* viewer = make();
    viewer->setPreferredSize(QSize(width, height));
    // The maximum equals the preferred size, so a layout cannot enlarge the viewer beyond it.
    viewer->setMaximumSize(width, height);
    return viewer;
}

QMenuBar* MenuBars::make(const QList<QMenu*>& menus)
{
    auto* bar = new QMenuBar();
    for (QMenu* menu : menus) {
        if (menu == nullptr)
            continue;
        // addMenu() does not take ownership, so a menu without a parent is given the bar and
        // deleted with it. The window flags are passed along because setParent() without them
        // resets them, and the menu would stop being a popup window. A menu that already has a
        // parent keeps it.
        if (menu->parent() == nullptr)
            menu->setParent(bar, menu->windowFlags());
        bar->addMenu(menu);
    }
    return bar;
}

Qt::ScrollBarPolicy ScrollPanes::toPolicy(int policy)
{
    // One mapping serves both directions; any other value, including the as-needed ones, gives a
    // bar that appears when required.
    switch (policy) {
    case HORIZONTAL_SCROLLBAR_NEVER:
    case VERTICAL_SCROLLBAR_NEVER:
        return Qt::ScrollBarAlwaysOff;
    case HORIZONTAL_SCROLLBAR_ALWAYS:
    case VERTICAL_SCROLLBAR_ALWAYS:
        return Qt::ScrollBarAlwaysOn;
    default:
        return Qt::ScrollBarAsNeeded;
    }
}

QScrollArea* ScrollPanes::make(int horizontalPolicy, int verticalPolicy)
{
    auto* pane = new QScrollArea();
    pane->setHorizontalScrollBarPolicy(toPolicy(horizontalPolicy));
    pane->setVerticalScrollBarPolicy(toPolicy(verticalPolicy));
    pane->horizontalScrollBar()->setSingleStep(UNIT_INCREMENT);
    pane->verticalScrollBar()->setSingleStep(UNIT_INCREMENT);
    return pane;
}

// The factories with more than the table.

cmn::StoppableTabbedPane* TabbedPaneFactory::create(const QString& name, IfComponentObserver* observer,
                                                    const QList<QWidget*>& tabs, int selectedTab,
                                                    QTabWidget::TabPosition placement)
{
    cmn::StoppableTabbedPane* pane = create(name, observer, placement);
    for (QWidget* tab : tabs) {
        if (tab == nullptr)
            continue;
        // The object name serves as the title until localisation replaces it.
        pane->addTab(tab, tab->objectName());
        // addTab() does not tell the panel about its pane, so the pane is recorded here;
        // getParentTab() would otherwise not return it.
        if (auto* panel = dynamic_cast<AbTabablePanel*>(tab))
            panel->setParentTab(pane);
    }
    // Set after the tabs exist, since an index out of range is ignored. Null tabs are skipped and
    // do not count: for A, null, B the index 1 selects B.
    pane->setCurrentIndex(selectedTab);
    return pane;
}

} // namespace rip
