#pragma once

#include "cmn/widgets/AbLengthTextField.h"
#include "cmn/widgets/AbLengthTextFieldPanel.h"
#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/ImageComponent.h"
#include "cmn/widgets/ImageListPane.h"
#include "cmn/widgets/InchTextField.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/MmTextField.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/NumberTextField.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableSlider.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "cmn/widgets/TextField.h"
#include "cmn/widgets/TreePane.h"
#include "rip/ui/AbComponentFactory.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/InchSpinnerExPanel.h"
#include "rip/ui/InchTextFieldPanel.h"
#include "rip/ui/LengthUnit.h"
#include "rip/ui/MenuFactory.h"
#include "rip/ui/MmSpinnerExPanel.h"
#include "rip/ui/MmTextFieldPanel.h"
#include "rip/ui/MsecSpinnerExPanel.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/TimesSpinnerPanel.h"
#include "rip/ui/ViewerPanelWiring.h"
#include "rip/viewer/ScaleViewerPanel.h"
#include "rip/viewer/ScaleViewerSpnPanel.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerPanel.h"
#include "rip/viewer/ViewerSpnPanel.h"

#include <QColor>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTabWidget>

#include <type_traits>
#include <utility>

namespace rip {

// ---------------------------------------------------------------------------------------------
// How the widget of a factory reports to its observer.
enum class Wiring {
    // Not at all: the factory takes no observer.
    NONE,
    // Every change, through the widget's own listener list: recorded, then started.
    RECORDED,
    // Every change of the panel's spinner, with the spinner as source: recorded on the spinner,
    // then the panel's listeners started.
    SPINNER,
    // The widget's resizes, attached directly.
    RESIZES,
    // The panel's resizes and viewport changes, both recorded and started at once, so that
    // owners can stop them around their own size changes.
    SCROLLING,
    // Every press of the button, as an action.
    ACTION,
    // Every item event, selected and deselected: recorded, then started.
    ITEMS,
    // Item events that select, never those that deselect: recorded, then started.
    SELECTIONS,
    // Every change of the value: recorded, then started.
    CHANGES,
    // Every change of the selected tab, each preceded by one request for a memory reclaim:
    // recorded, then started.
    TABS,
    // Selection changes of the pane's list, with the list as source, once the list is not in
    // the middle of an adjustment and its selection is not empty.
    LIST_SELECTION,
    // A press of the first button (one click) on the list, with the list as source, after the
    // pane changed its marks, unless the pane selects nothing.
    LIST_PRESSES,
    // Expansion, collapse, will-expand and will-collapse of the pane's tree, and its selection
    // changes while the selection is not empty; then started.
    TREE,
    // Enter (as an action) and the loss of focus of the line edit.
    ENTER_AND_FOCUS,
    // The same for the panel's inner field.
    FIELD_ENTER_AND_FOCUS,
    // The loss of focus.
    FOCUS_LOST,
    // Only that the popup is about to be shown.
    POPUP,
};

// The wirings that may also go without an observer: such a factory makes the widget named and
// unwired when it is given none.
constexpr bool takesNoObserver(Wiring how)
{
    return how == Wiring::NONE || how == Wiring::ENTER_AND_FOCUS || how == Wiring::FIELD_ENTER_AND_FOCUS
           || how == Wiring::FOCUS_LOST || how == Wiring::POPUP;
}

// The wirings that need more than a line, written once in ComponentFactory.cpp: one overload a
// wiring, chosen by its tag.
template <Wiring How>
using WiringTag = std::integral_constant<Wiring, How>;

struct ComponentWiring
{
    static void wire(WiringTag<Wiring::ACTION>, QAbstractButton* button, IfComponentObserver* observer);
    static void wire(WiringTag<Wiring::TABS>, cmn::StoppableTabbedPane* pane, IfComponentObserver* observer);
    static void wire(WiringTag<Wiring::LIST_SELECTION>, cmn::ListPane* pane, IfComponentObserver* observer);
    static void wire(WiringTag<Wiring::LIST_PRESSES>, cmn::ImageListPane* pane, IfComponentObserver* observer);
    static void wire(WiringTag<Wiring::TREE>, cmn::TreePane* pane, IfComponentObserver* observer);
    static void wire(WiringTag<Wiring::POPUP>, QMenu* menu, IfComponentObserver* observer);
};

// ---------------------------------------------------------------------------------------------
// How a factory makes its widget from the creation arguments: a class whose static make takes
// them (with its own defaults) and returns the new widget, set up but not named.

// W's own constructor (no arguments: W's own defaults).
template <class W>
struct New
{
    template <class... Args>
        requires std::is_constructible_v<W, Args...>
    static W* make(Args&&... args)
    {
        return new W(std::forward<Args>(args)...);
    }
};

// The inch widget when the environment shows lengths in inches, else (also for an unknown
// unit) the millimetre one; the unit is read once per widget.
template <class Ab, class Inch, class Mm>
struct InLengthUnit
{
    static Ab* make(int decimals = 0, int columns = 0)
    {
        if (LengthUnit::current() == LengthUnit::INCH)
            return new Inch(decimals, columns);
        return new Mm(decimals, columns);
    }
};

// Push buttons, with the icon when one is given.
struct Buttons
{
    static QPushButton* make(const QIcon& icon = QIcon());
};

// Stoppable check boxes; the selected icon is set only when one is given.
struct CheckBoxes
{
    static cmn::StoppableCheckBox* make(const QIcon& icon = QIcon(), const QIcon& selectedIcon = QIcon());
};

// Non-editable combo boxes whose drop-down shows at most the given rows; filled with the texts
// and the entry at selectedIndex selected where given, before anyone listens.
struct ComboBoxes
{
    using ListForm = void(int rows, const QStringList& texts, int selectedIndex);
    static cmn::StoppableComboBox* make(int rows);
    static cmn::StoppableComboBox* make(int rows, const QStringList& texts, int selectedIndex);
};

// List panes of the given rows, filled and the entry at selectedIndex selected where given.
struct ListPanes
{
    using ListForm = void(int rows, const QStringList& items, int selectedIndex);
    static cmn::ListPane* make(int rows, const QStringList& items = QStringList(), int selectedIndex = -1);
};

// Image list panes: single selection, rectangle marks and no decoration unless given; without
// a model where none is given.
struct ImageListPanes
{
    static cmn::ImageListPane* make(cmn::ImageListModel* model);
    static cmn::ImageListPane* make(cmn::ImageListModel* model, int selection, int selImage, int decorateImage);
    static cmn::ImageListPane* make(int selection, int selImage, int decorateImage);
};

// Stoppable sliders, 0 to 100 at 50 unless given.
struct Sliders
{
    static cmn::StoppableSlider* make(Qt::Orientation orientation, int minimum = 0, int maximum = 100, int value = 50);
};

// Stoppable tabbed panes whose tab bar never scrolls: all tabs stay visible.
struct TabbedPanes
{
    static cmn::StoppableTabbedPane* make(QTabWidget::TabPosition placement = QTabWidget::North);
};

// Text fields of a width in columns; number fields of (decimals, columns).
struct TextFields
{
    static cmn::TextField* make(int columns = 0);
};
struct NumberTextFields
{
    static cmn::NumberTextField* make(int decimals = 0, int columns = 0);
};

// Text areas of a size in rows and columns (0 for the toolkit's default).
struct TextAreas
{
    static QPlainTextEdit* make(int rows = 0, int columns = 0);
};

// Popup menus, with the items by the rules of MenuFactory where given.
struct PopupMenus
{
    using ListForm = void(const QList<MenuFactory::Element>& items);
    static QMenu* make();
    static QMenu* make(const QList<MenuFactory::Element>& items);
};

// Labels with the icon and the frame style (QFrame shape and shadow, 0 for none) where given:
// centred with an icon, leading without. Never a text: it comes from the localisation of the
// name (or from the caller).
struct Labels
{
    static QLabel* make(const QIcon& icon, int border, Qt::Alignment alignment);
    static QLabel* make(Qt::Alignment alignment);
    static QLabel* make(const QIcon& icon, int border = 0);
    static QLabel* make();
};

// The label naming the display unit of lengths, localised from the unit's own component name
// (an unknown unit gives the millimetre label) before it takes the caller's name.
struct LengthUnitLabels
{
    static constexpr const char* LBL_UNIT_MM = "lb___u011_LBL_UNIT_MM";
    static constexpr const char* LBL_UNIT_INCH = "lb___u014_LBL_UNIT_INCH";

    static QLabel* make();
};

// Plain panels with a centred flow layout (5-pixel gaps).
struct FlowPanels
{
    static QWidget* make();
};

// The program's progress bars (failure-tolerant), horizontal 0 to 100 unless given; a colour,
// when given, fills the bar.
struct ProgressBars
{
    static QProgressBar* make(Qt::Orientation orientation, int minimum, int maximum, const QColor& color = QColor());
    static QProgressBar* make(const QColor& color = QColor());
};

// Guidance panes with the vertical scroll bar always shown and the horizontal one never.
struct GuidancePanes
{
    static cmn::GuidancePane* make(int maxLine, int height);
};

// Image components with a lowered bevel border (2 pixels).
struct ImageComponents
{
    static cmn::ImageComponent* make(const QImage& image = QImage());
};

// Strategic viewers; with a size, fixed at that many pixels.
struct StrategicViewers
{
    static StrategicViewer* make();
    static StrategicViewer* make(int width, int height);
};

// Menu bars holding their menus in the given order.
struct MenuBars
{
    static QMenuBar* make(const QList<QMenu*>& menus);
};

// Scroll panes with the given scroll-bar policies and a unit increment of 20 pixels.
struct ScrollPanes
{
    // Policy values: horizontal 30 as needed, 31 never, 32 always; vertical 20, 21, 22.
    static constexpr int HORIZONTAL_SCROLLBAR_AS_NEEDED = 30;
    static constexpr int HORIZONTAL_SCROLLBAR_NEVER = 31;
    static constexpr int HORIZONTAL_SCROLLBAR_ALWAYS = 32;
    static constexpr int VERTICAL_SCROLLBAR_AS_NEEDED = 20;
    static constexpr int VERTICAL_SCROLLBAR_NEVER = 21;
    static constexpr int VERTICAL_SCROLLBAR_ALWAYS = 22;
    static constexpr int UNIT_INCREMENT = 20;

    static QScrollArea* make(int horizontalPolicy, int verticalPolicy);
    // The toolkit policy of a policy value (as needed for a value it does not know).
    static Qt::ScrollBarPolicy toPolicy(int policy);
};

// The creation form with a brace-enclosed list, which create cannot deduce, is spelled out by
// the creation class as ListForm = void(arguments...); ListCreate makes it a form of create.
template <class Make>
struct ListFormOf
{
    using type = void;
};
template <class Make>
    requires requires { typename Make::ListForm; }
struct ListFormOf<Make>
{
    using type = typename Make::ListForm;
};

template <class Maker, class Form>
class ListCreate
{
protected:
    // No list form: a name for the factory's using-declaration only.
    void create() = delete;
};

template <class Maker, class... Args>
class ListCreate<Maker, void(Args...)>
{
public:
    auto* create(const QString& name, IfComponentObserver* observer, Args... args)
    {
        return static_cast<Maker*>(this)->_wired(Maker::make(args...), name, observer);
    }
};

// A first creation argument that is an observer means the observer form of create.
template <class... Args>
constexpr bool startsWithObserver = false;
template <class First, class... Rest>
constexpr bool startsWithObserver<First, Rest...> = std::is_convertible_v<First, IfComponentObserver*>;

// ---------------------------------------------------------------------------------------------
// The factory of the widgets of type W: create makes W by Make from the creation arguments,
// names it and wires it How. Where the wiring allows, create without an observer makes it
// named and unwired. The creation class also lends the factory its constants and helpers
// (ScrollPaneFactory::VERTICAL_SCROLLBAR_NEVER). The factories are the table at the end of
// this file.
template <class W, Wiring How, class Make = New<W>>
class ComponentMaker : public AbComponentFactory,
                       public Make,
                       public ListCreate<ComponentMaker<W, How, Make>, typename ListFormOf<Make>::type>
{
    using Listed = ListCreate<ComponentMaker<W, How, Make>, typename ListFormOf<Make>::type>;
    friend Listed;

    template <class... Args>
    static constexpr bool c_makes = requires(Args&&... args) { Make::make(std::forward<Args>(args)...); };

public:
    using Listed::create;

    template <class... Args>
        requires(How != Wiring::NONE && c_makes<Args...>)
    W* create(const QString& name, IfComponentObserver* observer, Args&&... args)
    {
        return _wired(Make::make(std::forward<Args>(args)...), name, observer);
    }

    template <class... Args>
        requires(takesNoObserver(How) && !startsWithObserver<Args...> && c_makes<Args...>)
    W* create(const QString& name, Args&&... args)
    {
        W* widget = Make::make(std::forward<Args>(args)...);
        _setDesc(widget, name);
        return widget;
    }

protected:
    ComponentMaker() = default;

    // Names and wires a widget made by Make.
    W* _wired(W* widget, const QString& name, IfComponentObserver* observer)
    {
        _setDesc(widget, name);
        _wire(widget, observer);
        return widget;
    }

private:
    void _wire(W* widget, IfComponentObserver* observer)
    {
        if constexpr (How == Wiring::RECORDED || How == Wiring::ITEMS || How == Wiring::CHANGES) {
            if constexpr (How == Wiring::ITEMS)
                widget->addItemListener(forwarder(observer));
            else if constexpr (How == Wiring::CHANGES)
                widget->addChangeListener(forwarder(observer));
            else
                widget->addListener(forwarder(observer));
            widget->startListener();
        } else if constexpr (How == Wiring::SELECTIONS) {
            widget->addItemListener(forwarder(observer, &AbComponentFactory::isSelection));
            widget->startListener();
        } else if constexpr (How == Wiring::SPINNER) {
            widget->getSpinner()->addListener(forwarder(observer));
            widget->startListener();
        } else if constexpr (How == Wiring::RESIZES) {
            forwardInput(widget, {QEvent::Resize}, forwarder(observer));
        } else if constexpr (How == Wiring::SCROLLING) {
            ViewerPanelWiring::recordScrolling(widget, observer);
        } else if constexpr (How == Wiring::ENTER_AND_FOCUS) {
            forwardEnterAndFocusLost(widget, forwarder(observer));
        } else if constexpr (How == Wiring::FIELD_ENTER_AND_FOCUS) {
            forwardEnterAndFocusLost(widget->getTextField(), forwarder(observer));
        } else if constexpr (How == Wiring::FOCUS_LOST) {
            forwardInput(widget, {QEvent::FocusOut}, forwarder(observer));
        } else if constexpr (How != Wiring::NONE) {
            ComponentWiring::wire(WiringTag<How>(), widget, observer);
        }
    }
};

// The single instance of such a factory (see FactorySingleton).
template <class W, Wiring How, class Make = New<W>>
class ComponentFactory final : public ComponentMaker<W, How, Make>,
                               public FactorySingleton<ComponentFactory<W, How, Make>>
{
private:
    ComponentFactory() = default;
    friend class FactorySingleton<ComponentFactory<W, How, Make>>;
};

// ---------------------------------------------------------------------------------------------
// The factories: widget, wiring, creation.

// Push buttons ((icon)).
using ButtonFactory = ComponentFactory<QPushButton, Wiring::ACTION, Buttons>;
// Stoppable check boxes ((icon, selected icon)).
using CheckBoxFactory = ComponentFactory<cmn::StoppableCheckBox, Wiring::ITEMS, CheckBoxes>;
// Combo boxes ((rows), (rows, texts, selected index)).
using ComboBoxFactory = ComponentFactory<cmn::StoppableComboBox, Wiring::SELECTIONS, ComboBoxes>;
// List panes ((rows), (rows, items, selected index)).
using ListPaneFactory = ComponentFactory<cmn::ListPane, Wiring::LIST_SELECTION, ListPanes>;
// Image list panes ((model), (model, selection, mark, decoration), (selection, mark, decoration)).
using ImageListPaneFactory = ComponentFactory<cmn::ImageListPane, Wiring::LIST_PRESSES, ImageListPanes>;
// Tree panes over every tree data form of the pane: (), (table), (list), (array), (model),
// (root), (root, asks allows children).
using TreePaneFactory = ComponentFactory<cmn::TreePane, Wiring::TREE>;
// Stoppable sliders ((orientation), (orientation, minimum, maximum, value)).
using SliderFactory = ComponentFactory<cmn::StoppableSlider, Wiring::CHANGES, Sliders>;
// Number spinners ((decimals, columns), 0 and 0 by default); every change of value is passed on.
using NumberSpinnerFactory = ComponentFactory<cmn::NumberSpinner, Wiring::RECORDED>;
// The same with the step menu.
using NumberSpinnerExFactory = ComponentFactory<NumberSpinnerEx, Wiring::RECORDED>;
// Seconds spinner panels ((decimals, columns)).
using MsecSpinnerExPanelFactory = ComponentFactory<MsecSpinnerExPanel, Wiring::SPINNER>;
// Count spinner panels ((columns)).
using TimesSpinnerPanelFactory = ComponentFactory<TimesSpinnerPanel, Wiring::SPINNER>;
// Length spinner panels in the display unit ((decimals, columns)).
using LengthSpinnerExPanelFactory =
    ComponentFactory<AbLengthSpinnerExPanel, Wiring::SPINNER,
                     InLengthUnit<AbLengthSpinnerExPanel, InchSpinnerExPanel, MmSpinnerExPanel>>;
// Text fields ((columns)), number fields and length fields in the display unit ((decimals,
// columns)); observer optional.
using TextFieldFactory = ComponentFactory<cmn::TextField, Wiring::ENTER_AND_FOCUS, TextFields>;
using NumberTextFieldFactory = ComponentFactory<cmn::NumberTextField, Wiring::ENTER_AND_FOCUS, NumberTextFields>;
using LengthTextFieldFactory =
    ComponentFactory<cmn::AbLengthTextField, Wiring::ENTER_AND_FOCUS,
                     InLengthUnit<cmn::AbLengthTextField, cmn::InchTextField, cmn::MmTextField>>;
// Length field panels in the display unit ((decimals, columns)); observer optional.
using LengthTextFieldPanelFactory =
    ComponentFactory<cmn::AbLengthTextFieldPanel, Wiring::FIELD_ENTER_AND_FOCUS,
                     InLengthUnit<cmn::AbLengthTextFieldPanel, InchTextFieldPanel, MmTextFieldPanel>>;
// Text areas ((), (rows, columns)); observer optional.
using TextAreaFactory = ComponentFactory<QPlainTextEdit, Wiring::FOCUS_LOST, TextAreas>;
// Popup menus ((), (items)); observer optional.
using PopupMenuFactory = ComponentFactory<QMenu, Wiring::POPUP, PopupMenus>;
// Viewer panels, without and with rulers and indicators.
using ViewerPanelFactory = ComponentFactory<ViewerPanel, Wiring::RESIZES>;
using ScaleViewerPanelFactory = ComponentFactory<ScaleViewerPanel, Wiring::RESIZES>;
// Scrolling viewer panels, without and with rulers.
using ViewerSpnPanelFactory = ComponentFactory<ViewerSpnPanel, Wiring::SCROLLING>;
using ScaleViewerSpnPanelFactory = ComponentFactory<ScaleViewerSpnPanel, Wiring::SCROLLING>;
// The widgets that only take a name.
using LabelFactory = ComponentFactory<QLabel, Wiring::NONE, Labels>;
using LengthUnitLabelFactory = ComponentFactory<QLabel, Wiring::NONE, LengthUnitLabels>;
using PanelFactory = ComponentFactory<QWidget, Wiring::NONE, FlowPanels>;
using ProgressBarFactory = ComponentFactory<QProgressBar, Wiring::NONE, ProgressBars>;
using GuidancePaneFactory = ComponentFactory<cmn::GuidancePane, Wiring::NONE, GuidancePanes>;
using ImageComponentFactory = ComponentFactory<cmn::ImageComponent, Wiring::NONE, ImageComponents>;
using StrategicViewerFactory = ComponentFactory<StrategicViewer, Wiring::NONE, StrategicViewers>;
using MenuBarFactory = ComponentFactory<QMenuBar, Wiring::NONE, MenuBars>;
using ScrollPaneFactory = ComponentFactory<QScrollArea, Wiring::NONE, ScrollPanes>;

// Tabbed panes ((placement), North by default). The second form makes the pane with its
// listeners started, then adds the tabs in order (a tab panel also gets the pane as its parent
// tab) and selects the tab at selectedTab: the observer hears the changes of this filling.
class TabbedPaneFactory final : public ComponentMaker<cmn::StoppableTabbedPane, Wiring::TABS, TabbedPanes>,
                                public FactorySingleton<TabbedPaneFactory>
{
public:
    using ComponentMaker::create;
    cmn::StoppableTabbedPane* create(const QString& name, IfComponentObserver* observer, const QList<QWidget*>& tabs,
                                     int selectedTab, QTabWidget::TabPosition placement = QTabWidget::North);

private:
    TabbedPaneFactory() = default;
    friend class FactorySingleton<TabbedPaneFactory>;
};

} // namespace rip
