/*
 * Builds widgets through the rip factories, drives them with simulated mouse, keyboard and model
 * changes, and compares what a recording observer heard with an exact list. The first test is a
 * table: a row makes a widget, its creation events are taken, the row acts on the widget, and the
 * new events are taken and compared. Taking empties the shared recorder, so the two phases never
 * mix. The later tests cover what does not fit that pattern: popup gestures, memory collection,
 * argument forms, observer lifetime, marks in an image list and the enabled state of menu items.
 */
#include "UiTestSupport.h"

#include "cmn/widgets/AbLengthTextField.h"
#include "cmn/widgets/ImageListPane.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/NumberTextField.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableSlider.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "cmn/widgets/TablePane.h"
#include "cmn/widgets/TextField.h"
#include "cmn/widgets/TreePane.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/stat/MemStatControler.h"
#include "rip/ui/CheckBoxMenuItemGroupFactory.h"
#include "cmn/action/IfActionObserver.h"
#include "cmn/action/IfEnableChecker.h"
#include "cmn/action/ObservableAction.h"
#include "rip/ui/MenuFactory.h"
#include "rip/ui/MenuItemFactory.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"
#include "rip/ui/SplitPaneFactory.h"
#include "rip/ui/TablePaneFactory.h"
#include "rip/ui/ToggleButtonGroupFactory.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStandardItemModel>

#include <functional>

using cmn::ComponentEvent;
using uitest::seen;
using uitest::Seen;

namespace {

constexpr int SEL = ComponentEvent::SELECTED;

// Holds the table runner and the helpers that need the fixture's window. The rows receive the
// fixture as a parameter, so their lambdas reach the observer and these helpers without capturing
// anything.
class FactoryTest : public uitest::UiTest
{
public:
    // One row of the table. Creation and action have separate event lists because some factories
    // report while they fill their widget and others stay silent.
    struct Case
    {
        const char* what;
        // Makes the widget with the observer (and places it in the window when it needs to be seen).
        std::function<QObject*(FactoryTest&)> make;
        // Compared before act runs. Empty means that building the widget must not be heard at all.
        QList<Seen> atCreation;
        // Receives exactly what make returned. It is typed QObject because some rows return a
        // button group or action group, which is no widget; the static_cast in act must therefore
        // name the type that make built.
        std::function<void(FactoryTest&, QObject*)> act;
        // The whole list in order: a missing, additional or swapped event fails the row.
        QList<Seen> expected;
    };

    // Runs one row from creation to the last comparison. The final take leaves the recorder empty,
    // so the next row starts without leftovers.
    void run(const Case& c)
    {
        SCOPED_TRACE(c.what);
        QObject* widget = c.make(*this);
        // A null result ends this row alone, since the assertion returns from run and the caller's
        // loop goes on.
        ASSERT_NE(widget, nullptr);
        // This take also removes the creation events; without it they would turn up again in the
        // second comparison.
        EXPECT_EQ(i_observer.take(), c.atCreation) << "while the factory built it";
        // The widget must not be used after this call, because the popup menu row deletes it
        // inside act.
        c.act(*this, widget);
        // Delivers posted events first, so that a report arriving through the event queue still
        // counts for this row.
        QCoreApplication::processEvents();
        EXPECT_EQ(i_observer.take(), c.expected);
    }

    // The result is in viewport coordinates, so clicks using it must go to view->viewport(), not
    // to the view. It needs a model with that row and a finished layout.
    QPoint rowCentre(QAbstractItemView* view, int row) const
    {
        return view->visualRect(view->model()->index(row, 0)).center();
    }

    // Made at the first call of focusElsewhere and then reused, so several text rows share one
    // field to move the focus to.
    QLineEdit* i_other = nullptr;
    // Makes the current widget lose the focus by giving it to another field in the window. A
    // focus-loss event needs such a second widget that can accept the focus.
    void focusElsewhere()
    {
        if (i_other == nullptr)
            i_other = place(new QLineEdit);
        i_other->setFocus();
        QCoreApplication::processEvents();
    }
};

// A click on a button's indicator (the button may be wider than its text).
void clickButton(QAbstractButton* button)
{
    // QTest clicks the centre by default, which in a wide check box or radio button can lie beyond
    // the area that reacts. Six pixels from the left edge at half height hits the indicator in a
    // left-to-right layout.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Fills a model of three rows and two columns whose texts give their own position, for example
// "2/1" for the last row's second cell.
QStandardItemModel* threeRows(QObject* parent)
{
    // The parent owns the model. This matters because a view's setModel does not take ownership.
    auto* model = new QStandardItemModel(3, 2, parent);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c)));
    return model;
}

} // namespace

// All rows run on one fixture, so placed widgets of earlier rows may still be in the window while
// later ones are tested.
TEST_F(FactoryTest, EachFactoryForwardsExactlyItsEvents)
{
    const QStringList three{QStringLiteral("rb001____"), QStringLiteral("rb002____"), QStringLiteral("rb003____")};
    const Case cases[] = {
        {"button: every press",
         [](FactoryTest& t) { return t.place(rip::ButtonFactory::getInstance().create(QStringLiteral("bt100o000"), &t.i_observer)); },
         {},
         [](FactoryTest&, QObject* w) { QTest::mouseClick(static_cast<QPushButton*>(w), Qt::LeftButton); },
         {seen("bt100o000", ComponentEvent::ActionPerformed)}},
        {"check box: selections and deselections",
         [](FactoryTest& t) { return t.place(rip::CheckBoxFactory::getInstance().create(QStringLiteral("cb100____"), &t.i_observer)); },
         {},
         [](FactoryTest&, QObject* w) {
             // Two clicks cover both directions: the first selects, the second deselects, and here
             // both are reported.
             clickButton(static_cast<QAbstractButton*>(w));
             clickButton(static_cast<QAbstractButton*>(w));
         },
         {seen("cb100____", ComponentEvent::ItemStateChanged, SEL),
          seen("cb100____", ComponentEvent::ItemStateChanged, ComponentEvent::DESELECTED)}},
        {"combo box: nothing while filled, then selections only",
         [](FactoryTest& t) {
             // The change to index 2 is made in code, so this widget needs no place in the window.
             // Leaving the previous entry must not add a DESELECTED event.
             return rip::ComboBoxFactory::getInstance().create(QStringLiteral("mx100____"), &t.i_observer, 5,
                                                               {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 1);
         },
         {},
         [](FactoryTest&, QObject* w) { static_cast<QComboBox*>(w)->setCurrentIndex(2); },
         {seen("mx100____", ComponentEvent::ItemStateChanged, SEL)}},
        {"radio buttons: selections only",
         [three](FactoryTest& t) {
             QButtonGroup* group = rip::RadioButtonGroupFactory::getInstance().create(three, &t.i_observer);
             // A QButtonGroup neither shows nor owns its buttons, so they go into the window one
             // by one to become clickable.
             for (QAbstractButton* b : group->buttons())
                 t.place(b);
             return group;
         },
         {},
         [](FactoryTest&, QObject* w) {
             auto* group = static_cast<QButtonGroup*>(w);
             // Ids count from 0 in the order of the names: id 1 is rb002____ and id 2 is
             // rb003____. The second click takes the selection away from rb002____, and that loss
             // must stay unreported.
             clickButton(group->button(1));
             clickButton(group->button(2));
         },
         {seen("rb002____", ComponentEvent::ItemStateChanged, SEL), seen("rb003____", ComponentEvent::ItemStateChanged, SEL)}},
        {"toggle buttons: selections only",
         [three](FactoryTest& t) {
             QButtonGroup* group = rip::ToggleButtonGroupFactory::getInstance().create(three, &t.i_observer);
             for (QAbstractButton* b : group->buttons())
                 t.place(b);
             return group;
         },
         {},
         [](FactoryTest&, QObject* w) {
             auto* group = static_cast<QButtonGroup*>(w);
             // Ids 0 and 2 are rb001____ and rb003____; again the button that gives up the
             // selection sends nothing.
             clickButton(group->button(0));
             clickButton(group->button(2));
         },
         {seen("rb001____", ComponentEvent::ItemStateChanged, SEL), seen("rb003____", ComponentEvent::ItemStateChanged, SEL)}},
        {"check-box menu items: selections only",
         [](FactoryTest& t) {
             return rip::CheckBoxMenuItemGroupFactory::getInstance().create(
                 {QStringLiteral("mi001____"), QStringLiteral("mi002____")}, &t.i_observer);
         },
         {},
         [](FactoryTest&, QObject* w) {
             auto* group = static_cast<QActionGroup*>(w);
             // Triggering the actions directly works without a menu on screen. The second trigger
             // moves the selection on, and just the two selections are expected.
             group->actions().at(0)->trigger();
             group->actions().at(1)->trigger();
         },
         {seen("mi001____", ComponentEvent::ItemStateChanged, SEL), seen("mi002____", ComponentEvent::ItemStateChanged, SEL)}},
        {"slider: every change",
         [](FactoryTest& t) { return rip::SliderFactory::getInstance().create(QStringLiteral("sl100____"), &t.i_observer, Qt::Horizontal); },
         {},
         [](FactoryTest&, QObject* w) { static_cast<QSlider*>(w)->setValue(60); },
         {seen("sl100____", ComponentEvent::StateChanged)}},
        {"tabbed pane made with tabs: its own filling is reported",
         [](FactoryTest& t) {
             auto* first = new QWidget;
             first->setObjectName(QStringLiteral("pl___a"));
             auto* second = new QWidget;
             second->setObjectName(QStringLiteral("pl___b"));
             // A QTabWidget makes its first page current by itself, which is one change; going on
             // to index 1 is the second. That accounts for the two creation events, and act then
             // returns to index 0 for one more.
             return rip::TabbedPaneFactory::getInstance().create(QStringLiteral("tp100____"), &t.i_observer, {first, second}, 1);
         },
         {seen("tp100____", ComponentEvent::StateChanged), seen("tp100____", ComponentEvent::StateChanged)},
         [](FactoryTest&, QObject* w) { static_cast<QTabWidget*>(w)->setCurrentIndex(0); },
         {seen("tp100____", ComponentEvent::StateChanged)}},
        {"list pane: once per finished adjustment, never an empty selection",
         [](FactoryTest& t) {
             return t.place(rip::ListPaneFactory::getInstance().create(
                 QStringLiteral("ls100____"), &t.i_observer, 4, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 0));
         },
         {},
         [](FactoryTest& t, QObject* w) {
             // Item views take mouse input on their viewport, so the clicks below are sent there
             // and not to the pane or the list.
             cmn::StoppableList* list = static_cast<cmn::ListPane*>(w)->getList();
             QWidget* vp = list->viewport();
             QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, t.rowCentre(list, 1));
             // A drag across the list: one report, at the release.
             QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, t.rowCentre(list, 0));
             QTest::mouseMove(vp, t.rowCentre(list, 1));
             QTest::mouseMove(vp, t.rowCentre(list, 2));
             // The drag ends with row 2 selected, so the Ctrl click on that row leaves nothing
             // selected. It adds no third event to those of the first click and the drag.
             QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, t.rowCentre(list, 2));
             // Deselecting the last selected entry.
             QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, t.rowCentre(list, 2));
         },
         {seen("ls100____", ComponentEvent::ValueChanged), seen("ls100____", ComponentEvent::ValueChanged)}},
        {"table pane: presses, key releases, finished selections, header presses",
         [](FactoryTest& t) {
             cmn::TablePane* pane = rip::TablePaneFactory::getInstance().create(QStringLiteral("tl100____"), &t.i_observer);
             // The model is set before the pane is placed, and the pane is its parent so that both
             // go together.
             pane->getTable()->setModel(threeRows(pane));
             return t.place(pane);
         },
         {},
         [](FactoryTest& t, QObject* w) {
             cmn::TablePane::Table* table = static_cast<cmn::TablePane*>(w)->getTable();
             // Gives two events, the press and then the finished selection; the mouse release has
             // none of its own.
             QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, t.rowCentre(table, 1));
             // Moves the selection from row 1 to row 2. The key press causes ValueChanged and the
             // release KeyReleased, in that order.
             QTest::keyClick(table, Qt::Key_Down);
             QHeaderView* header = table->horizontalHeader();
             // The header is a separate widget with its own viewport, yet its press is expected
             // under the table pane's name.
             QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, header->height() / 2));
         },
         {seen("tl100____", ComponentEvent::MousePressed), seen("tl100____", ComponentEvent::ValueChanged),
          seen("tl100____", ComponentEvent::ValueChanged), seen("tl100____", ComponentEvent::KeyReleased),
          seen("tl100____", ComponentEvent::MousePressed)}},
        {"split pane made without components: its divider is named and forwards presses and releases",
         [](FactoryTest& t) {
             QSplitter* pane = rip::SplitPaneFactory::getInstance().create(QStringLiteral("sp___t000"), &t.i_observer);
             // The second addWidget creates the divider between the two widgets, after the factory
             // has returned. Its name, colour and forwarding must therefore reach handles made
             // later.
             pane->addWidget(new QWidget);
             pane->addWidget(new QWidget);
             return t.place(pane);
         },
         {},
         [](FactoryTest&, QObject* w) {
             // QSplitter keeps a handle in front of the first widget too, index 0, but hides it.
             // Index 1 is the first one a user can press.
             QSplitterHandle* divider = static_cast<QSplitter*>(w)->handle(1);
             // The divider carries the splitter's own name, which is the name its events are
             // expected under.
             EXPECT_EQ(divider->objectName(), QStringLiteral("sp___t000"));
             EXPECT_EQ(divider->palette().color(QPalette::Window), rip::ColorLiteral::BACK_DVDR);
             QTest::mouseClick(divider, Qt::LeftButton);
         },
         {seen("sp___t000", ComponentEvent::MousePressed), seen("sp___t000", ComponentEvent::MouseReleased)}},
        {"text field: Enter and the loss of focus",
         [](FactoryTest& t) { return t.place(rip::TextFieldFactory::getInstance().create(QStringLiteral("tf100____"), &t.i_observer, 10)); },
         {},
         [](FactoryTest& t, QObject* w) {
             auto* field = static_cast<QLineEdit*>(w);
             // The field has to own the focus first, or focusElsewhere would have nothing to take
             // away.
             field->setFocus();
             QTest::keyClicks(field, QStringLiteral("x"));
             // QLineEdit emits editingFinished both for Return and for the loss of focus. The
             // expected list allows one ActionPerformed and one FocusLost, so neither may be
             // reported twice.
             QTest::keyClick(field, Qt::Key_Return);
             t.focusElsewhere();
         },
         {seen("tf100____", ComponentEvent::ActionPerformed), seen("tf100____", ComponentEvent::FocusLost)}},
        {"text area: the loss of focus only",
         [](FactoryTest& t) { return t.place(rip::TextAreaFactory::getInstance().create(QStringLiteral("ta100____"), &t.i_observer, 3, 20)); },
         {},
         [](FactoryTest& t, QObject* w) {
             auto* area = static_cast<QPlainTextEdit*>(w);
             area->setFocus();
             // In a multi-line editor Return inserts a line break, so no ActionPerformed is
             // expected.
             QTest::keyClick(area, Qt::Key_Return);
             t.focusElsewhere();
         },
         {seen("ta100____", ComponentEvent::FocusLost)}},
        {"popup menu: only that it is about to show",
         [](FactoryTest& t) {
             return rip::PopupMenuFactory::getInstance().create(QStringLiteral("pm100____"), &t.i_observer,
                                                                {QStringLiteral("one"), std::monostate(), QStringLiteral("two")});
         },
         {},
         [](FactoryTest&, QObject* w) {
             auto* menu = static_cast<QMenu*>(w);
             // Two texts and one std::monostate give three actions, the separator being the one in
             // the middle.
             EXPECT_EQ(menu->actions().size(), 3);
             EXPECT_TRUE(menu->actions().at(1)->isSeparator());
             // popup returns at once, unlike exec, so the following lines run while the menu is
             // open.
             menu->popup(QPoint(10, 10));
             // Neither choosing an entry nor closing the menu may add an event to the one from the
             // opening.
             menu->actions().at(0)->trigger();
             menu->close();
             delete menu;
         },
         {seen("pm100____", ComponentEvent::PopupWillBecomeVisible)}},
        {"tree pane: expansions and non-empty selections",
         [](FactoryTest& t) {
             // One key with two values becomes a node "inks" with the children "cyan" at row 0 and
             // "black" at row 1.
             const QVariantMap data{{QStringLiteral("inks"), QStringList{QStringLiteral("cyan"), QStringLiteral("black")}}};
             return t.place(rip::TreePaneFactory::getInstance().create(QStringLiteral("tr100____"), &t.i_observer, data));
         },
         {},
         [](FactoryTest&, QObject* w) {
             cmn::StoppableTree* tree = static_cast<cmn::TreePane*>(w)->getTree();
             const QModelIndex inks = tree->model()->index(0, 0);
             // Expanding yields a pair of events, one before and one after the node opens.
             tree->expand(inks);
             tree->setCurrentIndex(tree->model()->index(1, 0, inks));
             // Empties the selection, which must stay silent: the single TreeSelection comes from
             // choosing "black" above.
             tree->clearSelection();
         },
         {seen("tr100____", ComponentEvent::TreeWillExpand), seen("tr100____", ComponentEvent::TreeExpanded),
          seen("tr100____", ComponentEvent::TreeSelection)}},
        {"number spinner: value changes, not step changes",
         [](FactoryTest& t) { return rip::NumberSpinnerFactory::getInstance().create(QStringLiteral("sn100____"), &t.i_observer, 1); },
         {},
         [](FactoryTest&, QObject* w) {
             auto* spinner = static_cast<cmn::NumberSpinner*>(w);
             // Must pass unheard; if a new step were reported as well, two StateChanged events
             // would arrive instead of one.
             spinner->setStepSize(0.5);
             spinner->setValue(2.0);
         },
         {seen("sn100____", ComponentEvent::StateChanged)}},
    };
    for (const Case& c : cases)
        run(c);
}

// The right button must open the menu without the table reporting a press, while the left button
// is still forwarded.
TEST_F(FactoryTest, PopupGestureOnATableShowsTheMenuAndIsNotForwarded)
{
    // The menu gets no observer, so the record below holds nothing from the menu itself.
    QMenu* menu = rip::PopupMenuFactory::getInstance().create(QStringLiteral("pm200____"), nullptr,
                                                              {QStringLiteral("Delete")});
    cmn::TablePane* pane = place(rip::TablePaneFactory::getInstance().create(QStringLiteral("tl200____"), &i_observer, menu));
    pane->getTable()->setModel(threeRows(pane));
    // The model came after the pane was placed, so the layout has to catch up before rowCentre is
    // asked for a position.
    QCoreApplication::processEvents();
    QWidget* viewport = pane->getTable()->viewport();

    // Press and release are sent separately to check that the menu is already up while the button
    // is down.
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, rowCentre(pane->getTable(), 0));
    EXPECT_TRUE(menu->isVisible());
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, rowCentre(pane->getTable(), 0));
    // An open popup grabs mouse input, so it has to be gone before the left button is tried.
    menu->close();
    // Looks for MousePressed alone, so other events, such as a changed selection, do not matter
    // here. The take also resets the record for the count below.
    EXPECT_FALSE(i_observer.take().contains(seen("tl200____", ComponentEvent::MousePressed)));

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, rowCentre(pane->getTable(), 1));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, rowCentre(pane->getTable(), 1));
    EXPECT_EQ(i_observer.take().count(seen("tl200____", ComponentEvent::MousePressed)), 1);
    delete menu;
}

TEST_F(FactoryTest, TabChangesAreEachPrecededByAMemoryReclaimRequest)
{
    // Drops the shared instance so that the next getInstance starts a new one. The count is still
    // read into before and compared relatively, not assumed to be zero.
    rip::MemStatControler::disposeInstance();
    const qint64 before = rip::MemStatControler::getInstance().getGcCount();
    // Requests closer than a second to the last collection are not carried out.
    QTest::qWait(int(rip::MemStatControler::MIN_GC_INTVL_MSEC) + 50);
    // Made without tabs, so there is no current page yet and nothing that could change.
    cmn::StoppableTabbedPane* pane = rip::TabbedPaneFactory::getInstance().create(QStringLiteral("tp200____"), &i_observer);
    EXPECT_EQ(rip::MemStatControler::getInstance().getGcCount(), before) << "no change yet";
    // The first tab becomes current by itself, which is the one change tested. A second change
    // right after it would fall within the minimum interval and not raise the count.
    pane->addTab(new QWidget, QStringLiteral("1"));
    EXPECT_EQ(rip::MemStatControler::getInstance().getGcCount(), before + 1);
    EXPECT_EQ(i_observer.take().size(), 1);
    delete pane;
}

TEST_F(FactoryTest, GroupsAndItemsFollowTheirArguments)
{
    QPixmap dot(8, 8);
    dot.fill(Qt::red);
    // One icon for three names: icons are matched by position, and the buttons without a
    // counterpart simply get none.
    QButtonGroup* group = rip::RadioButtonGroupFactory::getInstance().create(
        {QStringLiteral("rb1______"), QStringLiteral("rb2______"), QStringLiteral("rb3______")}, &i_observer, {QIcon(dot)});
    ASSERT_EQ(group->buttons().size(), 3);
    EXPECT_FALSE(group->button(0)->icon().isNull());
    EXPECT_TRUE(group->button(1)->icon().isNull());
    EXPECT_TRUE(group->button(2)->icon().isNull());
    // The buttons were never placed and the group does not own them, so they are deleted here.
    // buttons() returns a copy of the list, so the group may drop its members meanwhile.
    qDeleteAll(group->buttons());

    // No names still gives a group, an empty one and not null.
    QButtonGroup* empty = rip::RadioButtonGroupFactory::getInstance().create({}, &i_observer);
    EXPECT_TRUE(empty->buttons().isEmpty());
    delete empty;

    // Without a text there is no item, even though a name is given; callers have to expect null.
    EXPECT_EQ(rip::MenuItemFactory::getInstance().create(QStringLiteral("mi100____"), std::monostate()), nullptr);
    QAction* text = rip::MenuItemFactory::getInstance().create(QStringLiteral("mi100____"), QStringLiteral("Open"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->objectName(), QStringLiteral("mi100____"));
    delete text;

    // Observer first: the texts are what the items show, and nobody names them.
    QActionGroup* steps = rip::CheckBoxMenuItemGroupFactory::getInstance().create(
        &i_observer, QStringList{QStringLiteral("0.1"), QStringLiteral("1")});
    ASSERT_EQ(steps->actions().size(), 2);
    EXPECT_EQ(steps->actions().at(1)->text(), QStringLiteral("1"));
    EXPECT_TRUE(steps->actions().at(1)->objectName().isEmpty());
    delete steps;
}

// Where the observer is optional, a leading number is a creation argument, never a null
// observer, and a null observer still selects the observer form.
TEST_F(FactoryTest, OptionalObserverFormsTakeTheirArgumentsInPlace)
{
    rip::NumberTextFieldFactory& numbers = rip::NumberTextFieldFactory::getInstance();
    rip::LengthTextFieldFactory& lengths = rip::LengthTextFieldFactory::getInstance();
    // Both factories fit one table because make returns their common base type. The lambdas
    // capture by reference, which holds since they run within this test.
    const struct
    {
        const char* what;
        std::function<cmn::FormattedTextField*()> make;
        // The number expected as decimals. A literal 0 could also convert to a null pointer: read
        // that way, (name, 0, 3) would give 3 decimals, but 0 is expected. With an explicit
        // nullptr the 3 moves into that place.
        int decimals;
    } cases[] = {
        {"number (name, 0, 3)", [&] { return numbers.create(QStringLiteral("tf001____"), 0, 3); }, 0},
        {"number (name, 2)", [&] { return numbers.create(QStringLiteral("tf001____"), 2); }, 2},
        {"number (name, null, 3)", [&] { return numbers.create(QStringLiteral("tf001____"), nullptr, 3); }, 3},
        {"number (name, observer, 1, 4)", [&] { return numbers.create(QStringLiteral("tf001____"), &i_observer, 1, 4); }, 1},
        {"length (name, 0, 5)", [&] { return lengths.create(QStringLiteral("tf001____"), 0, 5); }, 0},
        {"length (name, observer, 2)", [&] { return lengths.create(QStringLiteral("tf001____"), &i_observer, 2); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<cmn::FormattedTextField> field(c.make());
        EXPECT_EQ(field->objectName(), QStringLiteral("tf001____"));
        // getDecimal is called through the concrete class. The else branch relies on each field
        // that is not a NumberTextField being an AbLengthTextField.
        if (auto* number = dynamic_cast<cmn::NumberTextField*>(field.get()))
            EXPECT_EQ(number->getDecimal(), c.decimals);
        else
            EXPECT_EQ(dynamic_cast<cmn::AbLengthTextField*>(field.get())->getDecimal(), c.decimals);
    }
    // Two rows passed the observer, and neither creating nor deleting their fields may be heard.
    EXPECT_TRUE(i_observer.take().isEmpty());
}

TEST_F(FactoryTest, ObserverGoneBeforeItsWidgetsHearsNothing)
{
    // A separate observer, since the fixture's own cannot be destroyed while the slider lives on.
    auto observer = std::make_unique<uitest::RecordingObserver>();
    QSlider* slider = rip::SliderFactory::getInstance().create(QStringLiteral("sl300____"), observer.get(), Qt::Horizontal);
    observer.reset();
    // This change would normally send StateChanged, so a connection still using the old pointer
    // would reach a destroyed object.
    slider->setValue(10);
    delete slider;
    // With the observer gone there is no record to compare; getting here without a crash is the
    // result.
    SUCCEED();
}

TEST_F(FactoryTest, ImageListReportsFirstButtonPressesAfterItsOwnMarks)
{
    QImage image(162, 100, QImage::Format_RGB32);
    image.fill(Qt::green);
    // Notes the state of the first image's mark at the moment of the call, not the event, as the
    // order of marking and reporting cannot be seen afterwards.
    struct MarkObserver final : rip::IfComponentObserver
    {
        // Set after the factory returns, because the pane does not exist when the observer is
        // handed over. An event before that would dereference null, so creation must be silent.
        cmn::ImageListPane* pane = nullptr;
        QList<bool> marksSeen;
        void update(QObject*, const ComponentEvent&) override
        {
            marksSeen.append(pane->getImageListModel()->getSelected(0));
        }
    } observer;
    cmn::ImageListPane* pane = place(rip::ImageListPaneFactory::getInstance().create(
        QStringLiteral("il100____"), &observer, new cmn::ImageListModel({image, image})));
    observer.pane = pane;
    pane->setMinimumSize(200, 300);
    // Applies the new minimum size before the position of the first image is computed; all clicks
    // below reuse that position.
    QCoreApplication::processEvents();
    const QPoint first = pane->getList()->visualRect(pane->getImageListModel()->index(0)).center();
    QTest::mouseClick(pane->getList()->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(observer.marksSeen, QList<bool>{true}) << "the mark is set before the observer hears of it";
    QTest::mouseDClick(pane->getList()->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseClick(pane->getList()->viewport(), Qt::RightButton, Qt::NoModifier, first);
    pane->setSelection(cmn::ImageListPane::NO_SELECTION);
    QTest::mouseClick(pane->getList()->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    // marksSeen is never cleared, so a size of 1 means that none of the three later attempts added
    // to the first click's entry.
    EXPECT_EQ(observer.marksSeen.size(), 1) << "double clicks, other buttons and no selection are not reported";
}

TEST_F(FactoryTest, ActionItemsTakeTheActionsEnabledStateWhenTheirMenuOpens)
{
    // A condition the test can flip. Changing open notifies nobody, so the action learns of it
    // only when it asks.
    struct Gate final : cmn::IfEnableChecker
    {
        bool open = true;
        bool isEnabled(bool) override { return open; }
    } gate;
    struct Fired final : cmn::IfActionObserver
    {
        QStringList keys;
        void update(const QString& key, const cmn::ActionEvent*) override { keys.append(key); }
    } fired;
    // gate and fired are declared before the actions and so are destroyed after them, which keeps
    // the pointers the actions were given valid.
    cmn::ObservableAction menuAction(QStringLiteral("ac___o100"), &fired);
    menuAction.setText(QStringLiteral("Job"));
    cmn::ObservableAction print(QStringLiteral("ac001o101"), &fired);
    print.setText(QStringLiteral("Print"));
    print.addEnableChecker(&gate);

    QMenu* menu = rip::MenuFactory::getInstance().create(QStringLiteral("mn100____"), &menuAction,
                                                         {static_cast<QAction*>(&print), std::monostate(), QStringLiteral("Help")});
    EXPECT_EQ(menu->title(), QStringLiteral("Job"));
    ASSERT_EQ(menu->actions().size(), 3);
    QAction* item = menu->actions().at(0);
    // The menu shows an item of its own, so its enabled state can lag behind the action until
    // something refreshes it.
    EXPECT_NE(item, &print) << "an item for the action";
    EXPECT_EQ(item->text(), QStringLiteral("Print"));
    EXPECT_TRUE(item->isEnabled());

    gate.open = false;
    menu->popup(QPoint(5, 5));
    EXPECT_FALSE(item->isEnabled()) << "the action's conditions are asked when the menu opens";
    menu->close();
    gate.open = true;
    // The menu was closed in between because the state is refreshed on opening; this second
    // opening must enable the item again.
    menu->popup(QPoint(5, 5));
    EXPECT_TRUE(item->isEnabled());
    menu->close();
    // trigger does nothing on a disabled QAction, so this has to follow the opening that enabled
    // the item. The menu's own action must not appear among the keys.
    item->trigger();
    EXPECT_EQ(fired.keys, QStringList{QStringLiteral("ac001o101")}) << "the item fires its action";
    delete menu;
}
