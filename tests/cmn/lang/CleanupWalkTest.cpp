#include "cmn/lang/CleanupWalk.h"
#include "cmn/lang/INTEGER.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

using namespace cmn;

namespace {

// A cleanable item that counts how often its cleanup() ran and how often its fields were
// visited.
struct Item : public Cleanable, public IfCleanupFields {
    int cleaned = 0;
    int visited = 0;
    void cleanup() override { ++cleaned; }
    void cleanupFields(CleanupWalk&) override { ++visited; }
};

// A Cleaner with a Cleanable field: walked when found in a field, and cleaned itself.
struct Node : public Cleaner, public Cleanable, public IfCleanupFields {
    std::shared_ptr<Item> i_item = std::make_shared<Item>();
    int cleaned = 0;
    void cleanup() override { ++cleaned; }
    void cleanupFields(CleanupWalk& walk) override { walk.field(i_item); }
};

struct Owner : public IfCleanupFields {
    QString i_sName = QStringLiteral("name");
    qint32 i_nCount = 3;
    QImage i_img;
    INTEGER i_holder;
    std::shared_ptr<Item> i_item = std::make_shared<Item>();
    std::shared_ptr<Item> i_itemNull;
    QList<std::shared_ptr<Item>> i_item_v;
    std::vector<Item*> i_itemRaw_v;
    QMap<QString, std::shared_ptr<Item>> i_item_m;
    std::map<int, std::shared_ptr<Item>> i_itemStd_m;
    std::array<std::shared_ptr<Item>, 2> i_item_a;
    std::shared_ptr<Node> i_node = std::make_shared<Node>();
    std::vector<double> i_d_a {1.0, 2.0};

    void cleanupFields(CleanupWalk& walk) override
    {
        walk.field(i_sName);
        walk.field(i_nCount);
        walk.field(i_img);
        walk.field(i_holder);
        walk.field(i_item);
        walk.field(i_itemNull);
        walk.field(i_item_v);
        walk.field(i_itemRaw_v);
        walk.field(i_item_m);
        walk.field(i_itemStd_m);
        walk.field(i_item_a);
        walk.field(i_node);
        walk.field(i_d_a);
    }
};

// A derived class that lists its own field, then hands on to its base.
struct DerivedOwner : public Owner {
    std::shared_ptr<Item> i_own = std::make_shared<Item>();
    std::vector<std::string> order;
    void cleanupFields(CleanupWalk& walk) override
    {
        walk.field(i_own);
        Owner::cleanupFields(walk);
    }
};

struct Throwing : public Cleanable {
    void cleanup() override { throw std::runtime_error("cannot"); }
};

struct WithFailingField : public IfCleanupFields {
    std::shared_ptr<Throwing> i_bad = std::make_shared<Throwing>();
    std::shared_ptr<Item> i_good = std::make_shared<Item>();
    void cleanupFields(CleanupWalk& walk) override
    {
        walk.field(i_bad);
        walk.field(i_good);
    }
};

// Two Cleaners that point at each other.
struct Ring : public Cleaner, public IfCleanupFields {
    std::shared_ptr<Ring> i_next;
    int visited = 0;
    void cleanupFields(CleanupWalk& walk) override
    {
        ++visited;
        walk.field(i_next);
    }
};

} // namespace

TEST(CleanupWalkTest, LibraryValuesAndNullDoNothing)
{
    QString text = QStringLiteral("abc");
    int number = 5;
    Item* none = nullptr;
    std::shared_ptr<Item> noneShared;
    QList<std::shared_ptr<Item>> list {std::make_shared<Item>()};
    CleanupWalk::cleanupField(text);
    CleanupWalk::cleanupField(number);
    CleanupWalk::cleanupField(none);
    CleanupWalk::cleanupField(noneShared);
    CleanupWalk::cleanupField(list);
    EXPECT_EQ(text, QStringLiteral("abc"));
    EXPECT_EQ(list.front()->visited, 0) << "a list handed over directly is a library value";
    EXPECT_EQ(list.front()->cleaned, 0);
}

TEST(CleanupWalkTest, CleanableFieldIsCleanedOnce)
{
    Owner owner;
    CleanupWalk::cleanupField(&owner);
    EXPECT_EQ(owner.i_item->cleaned, 1);
    EXPECT_EQ(owner.i_item->visited, 0) << "a field that is no Cleaner is not walked";
    EXPECT_EQ(owner.i_sName, QStringLiteral("name"));
    EXPECT_EQ(owner.i_nCount, 3);
}

TEST(CleanupWalkTest, ContainerElementsAreWalkedButNotCleaned)
{
    Owner owner;
    auto a = std::make_shared<Item>();
    auto b = std::make_shared<Item>();
    Item raw;
    owner.i_item_v = {a, nullptr, b};
    owner.i_itemRaw_v = {&raw};
    owner.i_item_m.insert(QStringLiteral("k"), a);
    owner.i_itemStd_m[1] = b;
    owner.i_item_a = {a, nullptr};
    CleanupWalk::cleanupField(owner);

    EXPECT_EQ(a->visited, 3);
    EXPECT_EQ(b->visited, 2);
    EXPECT_EQ(raw.visited, 1);
    EXPECT_EQ(a->cleaned, 0);
    EXPECT_EQ(b->cleaned, 0);
    EXPECT_EQ(raw.cleaned, 0);
    EXPECT_EQ(owner.i_item_v.size(), 3) << "the walk assigns nothing";
}

TEST(CleanupWalkTest, CleanerFieldIsWalkedAndCleaned)
{
    Owner owner;
    CleanupWalk::cleanupField(std::make_shared<Owner>());
    CleanupWalk::cleanupField(&owner);
    EXPECT_EQ(owner.i_node->cleaned, 1);
    EXPECT_EQ(owner.i_node->i_item->cleaned, 1) << "the Cleaner's own Cleanable field is cleaned";
}

TEST(CleanupWalkTest, DerivedClassWalksOwnFieldsThenBase)
{
    DerivedOwner owner;
    CleanupWalk::cleanupField(static_cast<Owner*>(&owner));
    EXPECT_EQ(owner.i_own->cleaned, 1);
    EXPECT_EQ(owner.i_item->cleaned, 1);
}

TEST(CleanupWalkTest, FailingFieldIsSkippedAndWalkGoesOn)
{
    WithFailingField obj;
    EXPECT_NO_THROW(CleanupWalk::cleanupField(obj));
    EXPECT_EQ(obj.i_good->cleaned, 1);
}

TEST(CleanupWalkTest, CycleOfCleanersEnds)
{
    auto a = std::make_shared<Ring>();
    auto b = std::make_shared<Ring>();
    a->i_next = b;
    b->i_next = a;
    CleanupWalk::cleanupField(a);
    EXPECT_EQ(a->visited, 1);
    EXPECT_EQ(b->visited, 1);
    b->i_next.reset();
}
