/*
 * Holds the precondition tables of the condition window and the code that evaluates them. A caller
 * picks a list with items() and hands it to run(), which puts each entry to the judge or to
 * passes() and turns each failure into a message key with its arguments. An entry's owners decide
 * whether the condition's or the editor's documents are read, so the same test serves both
 * directions. The tables are constant and the functions keep no state, so a result depends only on
 * the documents, the method index and the judge.
 */
#include "rip/condition/ConditionCheck.h"

#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

namespace {

using T = ConditionCheck::Test;
using O = ConditionCheck::Owner;
using A = ConditionCheck::Arg;
using Item = ConditionCheck::Item;

constexpr O CND = O::CONDITION;
constexpr O EDT = O::EDITOR;

// Apply: every test reads the condition and names it.
Item cnd(T test, const char* key, QList<A> args) { return Item{test, CND, CND, key, std::move(args)}; }
// Take: the test reads the source job (edit) and the layout (print).
Item edt(T test, const char* key, QList<A> args) { return Item{test, EDT, EDT, key, std::move(args)}; }

// Apply, the colour tab of the colour method; the print tab tests the same in another order.
const Item JOB_RGB = cnd(T::RGB_PROFILE, "EJ1_JOB420_NO_RGB_PROFILE", {A::NAME});
const Item JOB_CMYK = cnd(T::CMYK_PROFILE, "EJ1_JOB421_NO_CMYK_PROFILE", {A::NAME});
const Item JOB_ADJ_COLOR = cnd(T::COLOR_ADJUST_SET, "EJ2_JOB410_NO_ADJ_COLOR", {A::SET, A::NAME});
// Shares its message key with the colour adjustment entry; the test differs, and so does the set
// name that fills the first argument.
const Item JOB_ADJ_SEPARATION = cnd(T::SEPARATION_ADJUST_SET, "EJ2_JOB410_NO_ADJ_COLOR", {A::SET, A::NAME});
const Item JOB_ADJ_REPLACE = cnd(T::COLOR_REPLACE_SET, "EJ2_JOB413_NO_ADJ_REPLACE", {A::SET, A::NAME});
const Item JOB_ADJ_SPECIAL = cnd(T::SPECIAL_COLOR_ADJUST_SET, "EJ2_JOB414_NO_ADJ_SPECIAL_COLOR", {A::SET, A::NAME});
const Item JOB_DEV_PROFILE = cnd(T::DEVICE_PROFILE, "EJ1_JOB422_NO_DEV_PROFILE", {A::NAME});
const Item JOB_CALIBRATION = cnd(T::CALIBRATION, "EJ1_JOB431_NO_CALIBRATION", {A::NAME});
const Item JOB_ADJ_DEVICE = cnd(T::DEVICE_ADJUST_SET, "EJ2_JOB411_NO_ADJ_DEVICE", {A::SET, A::NAME});

// Take: the source job's messages name the job where their text has a place for it.
const Item EDT_RGB = edt(T::RGB_PROFILE, "EJ1_EDT023_NO_RGB_PROFILE", {A::JOB});
const Item EDT_CMYK = edt(T::CMYK_PROFILE, "EJ1_EDT024_NO_CMYK_PROFILE", {A::JOB});
const Item EDT_ADJ_COLOR = edt(T::COLOR_ADJUST_SET, "EJ2_EDT015_NO_ADJ_COLOR", {A::SET, A::JOB});
const Item EDT_ADJ_SEPARATION = edt(T::SEPARATION_ADJUST_SET, "EJ2_EDT015_NO_ADJ_COLOR", {A::SET, A::JOB});
const Item EDT_ADJ_REPLACE = edt(T::COLOR_REPLACE_SET, "EJ2_EDT037_NO_ADJ_REPLACE", {A::SET, A::JOB});
// The empty argument list means that neither the job nor a set is passed to this message.
const Item EDT_DEV_PROFILE = edt(T::DEVICE_PROFILE, "EJ0_EDT025_NO_DEV_PROFILE", {});
const Item EDT_CALIBRATION = edt(T::CALIBRATION, "EJ0_EDT066_NO_CALIBRATION", {});
const Item EDT_ADJ_DEVICE = edt(T::DEVICE_ADJUST_SET, "EJ1_EDT016_NO_ADJ_DEVICE", {A::SET});
// The take tests of the condition's own special-colour set, for its own print document.
const Item EDT_ADJ_SPECIAL = cnd(T::SPECIAL_COLOR_ADJUST_SET, "EJ2_EDT050_NO_ADJ_SPECIAL_COLOR", {A::SET, A::NAME});

// The lists copy their entries, and objects in one source file are initialised from top to bottom,
// so every entry must stay defined above the lists that use it.
const QList<Item> CL_COLOR_APPLY{JOB_RGB,         JOB_CMYK,        JOB_ADJ_COLOR,  JOB_ADJ_REPLACE,
                                 JOB_ADJ_SPECIAL, JOB_DEV_PROFILE, JOB_CALIBRATION, JOB_ADJ_DEVICE};
// The colour take also tests the condition's profile, calibration and device set as they stand.
const QList<Item> CL_COLOR_TAKE{EDT_RGB,         EDT_CMYK,        EDT_ADJ_COLOR,  EDT_ADJ_REPLACE,
                                EDT_ADJ_SPECIAL, JOB_DEV_PROFILE, JOB_CALIBRATION, JOB_ADJ_DEVICE};
const QList<Item> SP_COLOR_APPLY{JOB_RGB,         JOB_CMYK,        JOB_ADJ_SEPARATION,
                                 JOB_DEV_PROFILE, JOB_CALIBRATION, JOB_ADJ_DEVICE};
// Here all six tests read the editor's job and layout, unlike the colour method's take above.
const QList<Item> SP_COLOR_TAKE{EDT_RGB,         EDT_CMYK,        EDT_ADJ_SEPARATION,
                                EDT_DEV_PROFILE, EDT_CALIBRATION, EDT_ADJ_DEVICE};
// List order is message order: if the RGB profile and the calibration are both missing, this list
// reports the calibration first, while CL_COLOR_APPLY reports the RGB profile first.
const QList<Item> CL_PRINT_APPLY{JOB_DEV_PROFILE, JOB_CALIBRATION, JOB_ADJ_DEVICE,  JOB_RGB,
                                 JOB_CMYK,        JOB_ADJ_COLOR,   JOB_ADJ_REPLACE, JOB_ADJ_SPECIAL};
// EDT_ADJ_SPECIAL is the one entry here that reads the condition's documents; the other seven read
// the source job or the layout.
const QList<Item> CL_PRINT_TAKE{EDT_DEV_PROFILE, EDT_CALIBRATION, EDT_ADJ_DEVICE,  EDT_RGB,
                                EDT_CMYK,        EDT_ADJ_COLOR,   EDT_ADJ_REPLACE, EDT_ADJ_SPECIAL};
const QList<Item> SP_PRINT_APPLY{JOB_DEV_PROFILE, JOB_CALIBRATION, JOB_ADJ_DEVICE,
                                 JOB_RGB,         JOB_CMYK,        JOB_ADJ_SEPARATION};
const QList<Item> SP_PRINT_TAKE{EDT_DEV_PROFILE, EDT_CALIBRATION, EDT_ADJ_DEVICE,
                                EDT_RGB,         EDT_CMYK,        EDT_ADJ_SEPARATION};
const QList<Item> CUT_APPLY{cnd(T::CUT_SET, "EJ2_JOB415_NO_ADJ_CUT", {A::SET, A::NAME})};
const QList<Item> CUT_TAKE{edt(T::CUT_SET, "EJ2_EDT057_NO_ADJ_CUT", {A::SET, A::JOB})};
const QList<Item> AREA_APPLY{cnd(T::PRINT_AREA_SET, "EJ2_JOB412_NO_ADJ_AREA", {A::SET, A::NAME})};
const QList<Item> AREA_TAKE{edt(T::PRINT_AREA_SET, "EJ1_EDT017_NO_ADJ_AREA", {A::SET})};

const XmlEdit* editOf(const Item& item, const ConditionCheck::Docs& d)
{
    return (item.owner == CND ? d.conditionEdit : d.editorEdit).get();
}

// Selects by printOwner rather than owner, which lets an entry pair an edit document of one side
// with the print document of the other; cnd() and edt() set both alike.
const XmlPrint* printOf(const Item& item, const ConditionCheck::Docs& d)
{
    return (item.printOwner == CND ? d.conditionPrint : d.editorPrint).get();
}

// The cast gives null for an absent area document and also for one of another area type, so both
// cases fail the print-area test.
const XmlAreaF* areaOf(const Item& item, const ConditionCheck::Docs& d)
{
    return dynamic_cast<const XmlAreaF*>((item.owner == CND ? d.conditionArea : d.editorArea).get());
}

} // namespace

// Returns a reference to a constant table, so nothing is copied and callers cannot alter it. The
// colourMethod flag has no effect on the cut and area tabs.
const QList<Item>& ConditionCheck::items(Tab tab, bool colourMethod, Direction direction)
{
    const bool apply = direction == Direction::APPLY;
    switch (tab) {
    case Tab::COLOR:
        if (colourMethod)
            return apply ? CL_COLOR_APPLY : CL_COLOR_TAKE;
        return apply ? SP_COLOR_APPLY : SP_COLOR_TAKE;
    case Tab::PRINT:
        if (colourMethod)
            return apply ? CL_PRINT_APPLY : CL_PRINT_TAKE;
        return apply ? SP_PRINT_APPLY : SP_PRINT_TAKE;
    case Tab::CUT:
        return apply ? CUT_APPLY : CUT_TAKE;
    case Tab::AREA:
        // The area tab leaves the switch and uses the final return, which gives every path through
        // the function a result.
        break;
    }
    return apply ? AREA_APPLY : AREA_TAKE;
}

// Each case checks its document pointers before the call, so an absent document counts as a failed
// test and is never dereferenced. The method index matters only to the device profile and
// calibration tests.
bool ConditionCheck::passes(const Item& item, const Docs& docs, qint32 method)
{
    const XmlEdit* edit = editOf(item, docs);
    const XmlPrint* print = printOf(item, docs);
    switch (item.test) {
    case Test::RGB_PROFILE:
        return edit && edit->isInstalledRgbProfile();
    case Test::CMYK_PROFILE:
        return edit && edit->isInstalledCmykProfile();
    case Test::COLOR_ADJUST_SET:
        // The set is looked up in relation to the print document, so the edit document alone is
        // not enough to pass.
        return edit && print && edit->isExistColorAdjustFile(*print);
    case Test::SEPARATION_ADJUST_SET:
        return edit && print && edit->isExistSeparationAdjustFile(*print);
    case Test::COLOR_REPLACE_SET:
        return edit && print && edit->isExistColorReplaceFile(*print);
    case Test::SPECIAL_COLOR_ADJUST_SET:
        return edit && print && edit->isExistSpecialColorAdjustFile(*print);
    case Test::DEVICE_PROFILE:
        return print && print->isInstalledProfile(method);
    case Test::CALIBRATION:
        return print && print->isExistCalibration(method);
    case Test::DEVICE_ADJUST_SET:
        return print && print->isExistDeviceAdjustFile();
    case Test::CUT_SET:
        return edit && edit->isExistCutFile();
    case Test::PRINT_AREA_SET:
        return areaOf(item, docs) && areaOf(item, docs)->isExistPrintAreaFile();
    }
    return false;
}

// Reads from the same owner's documents as passes(), so the name shown belongs to the set that was
// tested.
QString ConditionCheck::setName(const Item& item, const Docs& docs)
{
    const XmlEdit* edit = editOf(item, docs);
    const XmlPrint* print = printOf(item, docs);
    switch (item.test) {
    case Test::COLOR_ADJUST_SET:
        return edit ? edit->getColorAdjustFile() : QString();
    case Test::SEPARATION_ADJUST_SET:
        return edit ? edit->getSeparationAdjustFile() : QString();
    case Test::COLOR_REPLACE_SET:
        return edit ? edit->getColorReplaceFile() : QString();
    case Test::SPECIAL_COLOR_ADJUST_SET:
        return edit ? edit->getSpecialColorAdjustFile() : QString();
    case Test::DEVICE_ADJUST_SET:
        return print ? print->getDeviceAdjustSet() : QString();
    case Test::CUT_SET:
        return edit ? edit->getCutFile() : QString();
    case Test::PRINT_AREA_SET:
        return areaOf(item, docs) ? areaOf(item, docs)->getPrintAreaName() : QString();
    // Profile and calibration tests have no set to name; their entries do not ask for Arg::SET.
    default:
        return QString();
    }
}

// The order of item.args fixes the order of the message's arguments: {SET, NAME} with set "S1" and
// condition "C1" gives "S1", "C1".
QStringList ConditionCheck::arguments(const Item& item, const Docs& docs)
{
    QStringList args;
    for (Arg a : item.args) {
        switch (a) {
        case Arg::NAME:
            args.append(docs.conditionName);
            break;
        case Arg::SET:
            // A null name is appended as well, so the arguments after it keep their positions.
            args.append(setName(item, docs));
            break;
        case Arg::JOB:
            args.append(docs.jobName);
            break;
        }
    }
    return args;
}

// Does not stop at the first failure: with the second and fifth of six tests failing, the result
// has two entries, the second test's first. An empty list gives no failures.
QList<ConditionCheck::Failure> ConditionCheck::run(const QList<Item>& list, const Docs& docs, qint32 method,
                                                   const Judge& judge)
{
    QList<Failure> failures;
    for (const Item& item : list) {
        // An empty judge converts to false and selects passes(); a supplied judge replaces it
        // completely, and the method index is then not used.
        const bool ok = judge ? judge(item, docs) : passes(item, docs, method);
        if (!ok)
            failures.append(Failure{QString::fromLatin1(item.key), arguments(item, docs)});
    }
    return failures;
}

} // namespace rip
