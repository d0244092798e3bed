/*
 * Puts the stoppable widgets through one shared contract: a listener is recorded when added,
 * attached by startListener and detached by stopListener. Each entry of a table supplies functions
 * that build a widget, add or remove a listener and raise an event, so the contract tests loop
 * over the table without knowing the concrete class. A Counter counts what its listener hears, and
 * eventsPerFire gives the number to expect from one change. Further tests use the combo box, the
 * tabbed pane and the tree directly, where the order of events or the filling of a stopped widget
 * matters.
 */
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "cmn/widgets/StoppableSlider.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "cmn/widgets/StoppableTree.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

#include <functional>
#include <memory>

using cmn::ComponentEvent;
using cmn::EventListenerPtr;

namespace {

// The lambda holds the address of this Counter, so a Counter must stay where it was made: a
// listener taken over into a copy would still count into the original.
struct Counter
{
    int count = 0;
    EventListenerPtr listener = cmn::FunctionListener::make([this](const ComponentEvent&) { ++count; });
};

// One stoppable widget kind: how to make it, record a listener on it and make it raise one
// event as a program change would.
struct Kind
{
    // Shown in the failure trace and also compared by eventsPerFire, so renaming the combo box
    // entry means changing the text there too.
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<void(QWidget*, const EventListenerPtr&)> add;
    std::function<void(QWidget*, const EventListenerPtr&)> remove;
    // Has to cause a real change on every call, since the tests fire one widget up to three times
    // and expect events from each fire made while listening.
    std::function<void(QWidget*)> fire;
};

// An unchecked downcast: W has to be the class that make of the same table entry built, because
// static_cast does not verify it.
template <class W>
W* as(QWidget* w) { return static_cast<W*>(w); }

std::vector<Kind> kinds()
{
    return {
        {"check box", [] { return std::make_unique<cmn::StoppableCheckBox>(); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableCheckBox>(w)->addItemListener(l); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableCheckBox>(w)->removeItemListener(l); },
         [](QWidget* w) { as<cmn::StoppableCheckBox>(w)->toggle(); }},
        {"radio button", [] { return std::make_unique<cmn::StoppableRadioButton>(); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableRadioButton>(w)->addItemListener(l); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableRadioButton>(w)->removeItemListener(l); },
         [](QWidget* w) {
             auto* b = as<cmn::StoppableRadioButton>(w);
             // Exclusivity is what can keep a checked radio button from being unchecked again;
             // without it toggle flips the state both ways, as repeated fires need.
             b->setAutoExclusive(false);
             b->toggle();
         }},
        {"slider", [] { return std::make_unique<cmn::StoppableSlider>(); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableSlider>(w)->addChangeListener(l); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableSlider>(w)->removeChangeListener(l); },
         [](QWidget* w) { auto* s = as<cmn::StoppableSlider>(w); s->setValue(s->value() + 1); }},
        {"combo box",
         [] {
             auto box = std::make_unique<cmn::StoppableComboBox>();
             // The 3 in the fire function of this entry is the number of these items: index 0 goes
             // to 1, then to 2, then to (2 + 1) % 3 = 0.
             box->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
             return box;
         },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableComboBox>(w)->addItemListener(l); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableComboBox>(w)->removeItemListener(l); },
         // From the first entry to the next: a deselection and a selection.
         [](QWidget* w) { auto* c = as<cmn::StoppableComboBox>(w); c->setCurrentIndex((c->currentIndex() + 1) % 3); }},
        {"tabbed pane",
         [] {
             auto pane = std::make_unique<cmn::StoppableTabbedPane>();
             // The pane takes ownership of its pages. The fire function relies on there being
             // exactly two: 1 - 0 = 1 and 1 - 1 = 0, so it flips between them.
             pane->addTab(new QWidget, QStringLiteral("1"));
             pane->addTab(new QWidget, QStringLiteral("2"));
             return pane;
         },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableTabbedPane>(w)->addChangeListener(l); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableTabbedPane>(w)->removeChangeListener(l); },
         [](QWidget* w) { auto* t = as<cmn::StoppableTabbedPane>(w); t->setCurrentIndex(1 - t->currentIndex()); }},
        {"list",
         [] { return std::make_unique<cmn::StoppableList>(QStringList{QStringLiteral("a"), QStringLiteral("b")}); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableList>(w)->addListSelectionListener(l); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableList>(w)->removeListSelectionListener(l); },
         [](QWidget* w) { auto* l = as<cmn::StoppableList>(w); l->setSelectedIndex(l->getSelectedIndex() == 0 ? 1 : 0); }},
        {"tree",
         [] {
             return std::make_unique<cmn::StoppableTree>(QStringList{QStringLiteral("a"), QStringLiteral("b")});
         },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableTree>(w)->addTreeSelectionListener(l); },
         [](QWidget* w, const EventListenerPtr& l) { as<cmn::StoppableTree>(w)->removeTreeSelectionListener(l); },
         [](QWidget* w) {
             auto* t = as<cmn::StoppableTree>(w);
             // Without a current index row() is -1 and row 0 is chosen; from row 0 it goes to 1,
             // and from row 1 back to 0.
             const int row = t->currentIndex().row() == 0 ? 1 : 0;
             t->setCurrentIndex(t->model()->index(row, 0));
         }},
    };
}

// Events one fire raises (the combo box reports the deselection of the old entry too).
int eventsPerFire(const Kind& kind)
{
    // Compared as text, because == on two const char pointers would compare addresses.
    return QString::fromLatin1(kind.name) == QLatin1String("combo box") ? 2 : 1;
}

} // namespace

// Over the three fires the count runs 0, 2, 2 for the combo box and 0, 1, 1 for the other kinds;
// the repeated last number shows that stopListener detached the listener.
TEST(StoppableTest, RecordedListenersHearEventsOnlyBetweenStartAndStop)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<QWidget> widget = kind.make();
        // A cast across from the QWidget side of the object to its interface, resolved at run
        // time. It gives null for a kind that does not implement the interface, and the ASSERT
        // then ends the test before the pointer is used.
        auto* stoppable = dynamic_cast<cmn::IfStoppableListener*>(widget.get());
        ASSERT_NE(stoppable, nullptr);
        Counter counter;
        kind.add(widget.get(), counter.listener);
        kind.fire(widget.get());
        EXPECT_EQ(counter.count, 0) << "recorded, not yet started";

        stoppable->startListener();
        kind.fire(widget.get());
        EXPECT_EQ(counter.count, eventsPerFire(kind));

        stoppable->stopListener();
        kind.fire(widget.get());
        EXPECT_EQ(counter.count, eventsPerFire(kind)) << "stopped";
    }
}

// Two registrations and two starts must not multiply the deliveries: one fire still gives 2 for
// the combo box and 1 for the other kinds.
TEST(StoppableTest, SecondStartDeliversEachEventOnce)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<QWidget> widget = kind.make();
        auto* stoppable = dynamic_cast<cmn::IfStoppableListener*>(widget.get());
        Counter counter;
        kind.add(widget.get(), counter.listener);
        // Registering the same listener again records it once.
        kind.add(widget.get(), counter.listener);
        stoppable->startListener();
        stoppable->startListener();
        kind.fire(widget.get());
        EXPECT_EQ(counter.count, eventsPerFire(kind));
    }
}

// A start attaches what is recorded at that moment. The late listener misses the first fire and is
// picked up by the second startListener, so after two fires it has heard one. Removal takes effect
// without a stop or a new start.
TEST(StoppableTest, ListenerAddedWhileStartedWaitsAndRemovedOneIsDetachedAtOnce)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<QWidget> widget = kind.make();
        auto* stoppable = dynamic_cast<cmn::IfStoppableListener*>(widget.get());
        Counter first;
        Counter late;
        kind.add(widget.get(), first.listener);
        stoppable->startListener();
        kind.add(widget.get(), late.listener);
        kind.fire(widget.get());
        EXPECT_EQ(late.count, 0) << "added while started";
        stoppable->startListener();
        kind.fire(widget.get());
        EXPECT_EQ(late.count, eventsPerFire(kind));

        kind.remove(widget.get(), first.listener);
        // Taken just before the fire, so the check depends only on what happens after the removal
        // and not on how many events were heard until then.
        const int before = first.count;
        kind.fire(widget.get());
        EXPECT_EQ(first.count, before) << "removed while started";
    }
}

TEST(StoppableTest, ComboBoxReportsDeselectionOfTheOldEntryThenTheNewSelection)
{
    cmn::StoppableComboBox box;
    QList<std::pair<int, QString>> seen;
    box.addItemListener(cmn::FunctionListener::make(
        [&](const ComponentEvent& e) { seen.append({e.getStateChange(), e.getItem().toString()}); }));
    // Called without an earlier start, so this order is covered too. Filling an empty combo box
    // makes its first item current, and that is the change that must go unheard.
    box.stopListener();
    box.addItems({QStringLiteral("a"), QStringLiteral("b")});
    box.startListener();
    EXPECT_TRUE(seen.isEmpty()) << "filled while stopped";
    box.setCurrentIndex(1);
    // The whole list is compared, so number, order and item text of the events all count: going
    // from index 0 to 1 gives exactly these two.
    const QList<std::pair<int, QString>> expected{{ComponentEvent::DESELECTED, QStringLiteral("a")},
                                                   {ComponentEvent::SELECTED, QStringLiteral("b")}};
    EXPECT_EQ(seen, expected);
}

TEST(StoppableTest, TabbedPaneFilledWhileStoppedReportsNothing)
{
    cmn::StoppableTabbedPane pane;
    Counter counter;
    pane.addChangeListener(counter.listener);
    // Started once before the stop, so that the listener has really been attached and detached,
    // rather than never attached at all.
    pane.startListener();
    pane.stopListener();
    pane.addTab(new QWidget, QStringLiteral("1"));
    pane.addTab(new QWidget, QStringLiteral("2"));
    pane.setCurrentIndex(1);
    // Starting again does not replay what happened while stopped. The current index is 1 by now,
    // so the setCurrentIndex(0) below is a real change and the only one counted.
    pane.startListener();
    EXPECT_EQ(counter.count, 0);
    pane.setCurrentIndex(0);
    EXPECT_EQ(counter.count, 1);
}

TEST(StoppableTest, TreeReportsWillExpandBeforeExpandedOnTheirOwnLists)
{
    QVariantMap table{{QStringLiteral("inks"), QStringList{QStringLiteral("cyan"), QStringLiteral("magenta")}}};
    cmn::StoppableTree tree(table);
    QStringList seen;
    // Both listeners append to the same list under their own prefix, which makes the order between
    // the two kinds visible. The prefix pointer is captured by value because the listener runs
    // after record has returned.
    auto record = [&](const char* list) {
        return cmn::FunctionListener::make([&seen, list](const ComponentEvent& e) {
            seen.append(QStringLiteral("%1:%2").arg(QLatin1String(list)).arg(e.getType()));
        });
    };
    tree.addTreeExpansionListener(record("exp"));
    tree.addTreeWillExpandListener(record("will"));
    tree.startListener();
    const QModelIndex inks = tree.model()->index(0, 0);
    ASSERT_EQ(tree.model()->rowCount(inks), 2);
    tree.expand(inks);
    tree.collapse(inks);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("will:%1").arg(ComponentEvent::TreeWillExpand),
                                 QStringLiteral("exp:%1").arg(ComponentEvent::TreeExpanded),
                                 QStringLiteral("will:%1").arg(ComponentEvent::TreeWillCollapse),
                                 QStringLiteral("exp:%1").arg(ComponentEvent::TreeCollapsed)}));
}
