// A set whose file cannot be read, of every kind of store: reading it warns, marks the set
// unreadable and changes nothing on disk; saving that set writes nothing, file nor backup; the
// operator's new set of the same name replaces the file.

#include "AdjustFixture.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/AbPropCurve.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/PropCut.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "rip/properties/PropSpecialColorAdjust.h"

#include <functional>

using namespace rip;
using adjusttest::AdjustFixture;

namespace {

// The flatbed printer of model 040201, whose store keeps print-area presets.
constexpr int FLATBED = 4;

// Adds to the shared fixture the two things some kinds of set depend on: a flatbed printer for the
// print-area store and an ink set for the special-colour store. The entries of KINDS receive the
// fixture by reference, so one test body can drive every kind.
class UnreadableSetTest : public AdjustFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the flatbed is added to it. Without this printer the
        // print-area entry of KINDS would ask for the controller of a number that the test never
        // set up.
        AdjustFixture::SetUp();
        printer(FLATBED, QStringLiteral("040201"));
    }

public:
    // Public because the lambdas in KINDS are not members of the fixture. They pass its address
    // on, so it is a member that stays alive for the whole test instead of a temporary of one
    // call.
    const SpecialInksetItem i_inkset{3, QStringLiteral("Clear")};
};

// A kind of set: the store's set of a name as the editors get it, and the operator's new set
// of that name (which replaces the file when it is saved).
struct Kind {
    // Goes into the failure trace, which is the only way to tell which kind failed, as they all
    // run through the same loop.
    const char* what;
    std::function<std::shared_ptr<AbTextProperty>(UnreadableSetTest&, const QString& name)> get;
    std::function<std::shared_ptr<AbTextProperty>(UnreadableSetTest&, const QString& name)> make;
    // Forgets the loaded set, so that the next get reads the file.
    std::function<void(const QString& name)> forget;
};

// The profile is looked up on each call and not stored in KINDS, because that table is built
// before any fixture has been set up. The same holds for the two helpers below.
std::shared_ptr<DeviceProfile> colour(UnreadableSetTest&)
{
    return ClProfileControlers::getInstance().getControler(1)->getProfileInfo(std::optional<qint32>(1011));
}
std::shared_ptr<DeviceProfile> separation(UnreadableSetTest&)
{
    return SpProfileControlers::getInstance().getControler(1)->getProfileInfo(std::optional<qint32>(5011));
}
std::shared_ptr<DeviceProfile> colourOfRt(UnreadableSetTest&)
{
    return ClProfileControlers::getInstance().getControler(3)->getProfileInfo(std::optional<qint32>(1082));
}

// The three functions of an entry must use the same controller number and the same profile or ink
// set. Otherwise forget would leave the loaded set in place, or get would look at another file
// than the one make wrote. A new kind of store is covered by adding an entry here.
const Kind KINDS[] = {
    {"colour adjustment",
     [](UnreadableSetTest& t, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return ClColorAdjustControlers::getInstance().getControler(1)->getProperty(colour(t), n);
     },
     [](UnreadableSetTest& t, const QString& n) -> std::shared_ptr<AbTextProperty> {
         // The name comes first here, while getProperty above takes it last.
         return ClColorAdjustControlers::getInstance().getControler(1)->newProperty(n, colour(t));
     },
     [](const QString& n) { ClColorAdjustControlers::getInstance().getControler(1)->disposeProperty(n); }},
    {"separation adjustment",
     [](UnreadableSetTest& t, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return SpColorAdjustControlers::getInstance().getControler(1)->getProperty(separation(t), n);
     },
     [](UnreadableSetTest& t, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return SpColorAdjustControlers::getInstance().getControler(1)->newProperty(n, separation(t));
     },
     [](const QString& n) { SpColorAdjustControlers::getInstance().getControler(1)->disposeProperty(n); }},
    {"special colour adjustment",
     [](UnreadableSetTest& t, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return SpecialColorAdjustControlers::getInstance().getControler(3)->getProperty(&t.i_inkset, n);
     },
     [](UnreadableSetTest& t, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return SpecialColorAdjustControlers::getInstance().getControler(3)->newProperty(&t.i_inkset, n);
     },
     [](const QString& n) { SpecialColorAdjustControlers::getInstance().getControler(3)->disposeProperty(n); }},
    {"device adjustment",
     [](UnreadableSetTest&, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return DeviceAdjustControlers::getInstance().getControler(1)->getProperty(n);
     },
     [](UnreadableSetTest&, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return DeviceAdjustControlers::getInstance().getControler(1)->newProperty(n);
     },
     [](const QString& n) { DeviceAdjustControlers::getInstance().getControler(1)->disposeProperty(n); }},
    {"colour replacement",
     [](UnreadableSetTest& t, const QString& n) -> std::shared_ptr<AbTextProperty> {
         // Looked up by the profile's name, the ink set and the set's name together. Null stands
         // for no ink set and has to match the null given to newProperty below, or the two would
         // not mean the same set.
         return ColorReplaceControlers::getInstance().getControler(3)->getProperty(colourOfRt(t)->getName(), nullptr, n);
     },
     [](UnreadableSetTest& t, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return ColorReplaceControlers::getInstance().getControler(3)->newProperty(n, colourOfRt(t), nullptr);
     },
     [](const QString& n) { ColorReplaceControlers::getInstance().getControler(3)->disposeProperty(n); }},
    {"cut set",
     [](UnreadableSetTest&, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return CutControlers::getInstance().getControler(1)->getProperty(n);
     },
     [](UnreadableSetTest&, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return CutControlers::getInstance().getControler(1)->newProperty(n);
     },
     [](const QString& n) { CutControlers::getInstance().getControler(1)->disposeProperty(n); }},
    {"print area",
     [](UnreadableSetTest&, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return PrintAreaControlers::getInstance().getControler(FLATBED)->getProperty(n);
     },
     [](UnreadableSetTest&, const QString& n) -> std::shared_ptr<AbTextProperty> {
         return PrintAreaControlers::getInstance().getControler(FLATBED)->newProperty(n);
     },
     [](const QString& n) { PrintAreaControlers::getInstance().getControler(FLATBED)->disposeProperty(n); }},
};

// The text of a set file without its version line: no program of ours wrote it.
QByteArray withoutVersion(const QByteArray& text)
{
    // Splitting and joining at the same character keeps all other bytes as they were:
    // "_VERSION=2.00\nA=1\n" gives three pieces, the last one empty, and comes back as "A=1\n"
    // with its final line break. A text that has no version line is returned unchanged.
    QList<QByteArray> lines = text.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("_VERSION="); });
    return lines.join('\n');
}

} // namespace

TEST_F(UnreadableSetTest, ASetThatCannotBeReadIsNeverSavedOverAndANewSetReplacesIt)
{
    for (const Kind& k : KINDS) {
        SCOPED_TRACE(k.what);
        const QString name = QStringLiteral("Broken");
        const std::shared_ptr<AbTextProperty> made = k.make(*this, name);
        // Saving a proper set first gives a file in the kind's own format, so the missing version
        // line is the only thing wrong with it later.
        ASSERT_TRUE(made && made->saveProperty());
        const QString path = made->getPath();
        const QByteArray damaged = withoutVersion(read(path));
        // The backup is damaged in the same way, so no good copy is left beside the file and both
        // can be compared with the same bytes below.
        ASSERT_TRUE(write(path, damaged) && write(path + ".bak", damaged));
        // The set made above may still be loaded. Without this call get could hand it back and the
        // damaged file would not be read.
        k.forget(name);
        // Drops earlier messages, so the warning looked for below must come from reading the file.
        i_presenter->clear();

        const std::shared_ptr<AbTextProperty> set = k.get(*this, name);
        // An unreadable set is still returned as an object that carries a mark. Code that wants
        // only usable sets goes through readable(), which turns such a set into null.
        ASSERT_TRUE(set);
        EXPECT_TRUE(set->isUnreadable());
        EXPECT_EQ(AbTextProperty::readable(set), nullptr);
        EXPECT_TRUE(shown().join(u' ').contains(msg("EJ1_FLE000_READ", path))) << shown().join(u'|').toStdString();
        // The refusal is reported as false. The two comparisons that follow show that neither file
        // was touched, not even with equal content under a new version line.
        EXPECT_FALSE(set->saveProperty());
        EXPECT_EQ(read(path), damaged);
        EXPECT_EQ(read(path + ".bak"), damaged);
        EXPECT_FALSE(exists(path + ".damaged")) << "nothing was damaged by reading it";

        // The operator's new set of that name: saved over the file, read again afterwards.
        const std::shared_ptr<AbTextProperty> fresh = k.make(*this, name);
        ASSERT_TRUE(fresh);
        // The new set starts without the mark, although the unreadable set of the same name is
        // still held by this test.
        EXPECT_FALSE(fresh->isUnreadable());
        EXPECT_TRUE(fresh->saveProperty());
        // The damaged text lacks the version line, so a complete save must differ from it even if
        // all other lines are equal.
        EXPECT_NE(read(path), damaged);
        // The backup is replaced too and does not keep the damaged text.
        EXPECT_EQ(read(path + ".bak"), read(path));
        // Forgotten once more so that the last get reads what was saved, not the object that saved
        // it.
        k.forget(name);
        const std::shared_ptr<AbTextProperty> again = k.get(*this, name);
        ASSERT_TRUE(again);
        EXPECT_FALSE(again->isUnreadable());
    }
}
