#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace rip {

class AbXmlArea;
class XmlEdit;
class XmlPrint;

// The preconditions of the condition window's apply and take actions, as data: per tab, method
// family and direction, the ordered list of tests, each with the message shown when it fails and
// the arguments of that message. Every test of a list runs; the action changes nothing when one
// failed, and the failures are shown in list order.
class ConditionCheck final
{
public:
    enum class Test {
        RGB_PROFILE,          // the edit document's RGB input profile is installed
        CMYK_PROFILE,         // its CMYK input profile is installed
        COLOR_ADJUST_SET,     // its colour adjustment set exists for the print document
        SEPARATION_ADJUST_SET,
        COLOR_REPLACE_SET,
        SPECIAL_COLOR_ADJUST_SET,
        DEVICE_PROFILE,       // the print document's device profile is installed for the method
        CALIBRATION,          // its calibration exists for the method
        DEVICE_ADJUST_SET,    // its device adjustment set exists
        CUT_SET,              // the edit document's cut set exists
        PRINT_AREA_SET,       // the area document's print-area set exists
    };
    // Whose document a test reads: the condition's or the editor's (the source job and layout).
    enum class Owner { CONDITION, EDITOR };
    // A message argument: the condition's name, the name of the set tested, the source job's name.
    enum class Arg { NAME, SET, JOB };

    struct Item
    {
        Test test;
        Owner owner;       // of the edit and area documents
        Owner printOwner;  // of the print document
        const char* key;
        QList<Arg> args;
    };

    enum class Tab { COLOR, PRINT, CUT, AREA };
    enum class Direction { APPLY, TAKE };

    // The documents the tests read; a missing document fails every test that needs it.
    struct Docs
    {
        std::shared_ptr<XmlEdit> conditionEdit;
        std::shared_ptr<XmlPrint> conditionPrint;
        std::shared_ptr<AbXmlArea> conditionArea;
        std::shared_ptr<XmlEdit> editorEdit;
        std::shared_ptr<XmlPrint> editorPrint;
        std::shared_ptr<AbXmlArea> editorArea;
        QString conditionName;
        QString jobName;
    };

    struct Failure
    {
        QString key;
        QStringList args;
        bool operator==(const Failure& other) const { return key == other.key && args == other.args; }
    };

    // Answers whether one test passes; the default reads the documents.
    using Judge = std::function<bool(const Item&, const Docs&)>;

    ConditionCheck() = delete;

    // The tests of a tab, in their order. colourMethod picks the colour-method list of the colour
    // and print tabs (else the separation methods'); the cut and area tabs have one list each.
    static const QList<Item>& items(Tab tab, bool colourMethod, Direction direction);
    // The method index the profile and calibration tests use: 0 for the colour method, 1 for both
    // separation methods.
    static qint32 profileMethod(bool colourMethod) { return colourMethod ? 0 : 1; }

    // Runs every test of the list; the failures in list order (none when all pass).
    static QList<Failure> run(const QList<Item>& items, const Docs& docs, qint32 method, const Judge& judge = {});
    // Whether one test passes on the documents.
    static bool passes(const Item& item, const Docs& docs, qint32 method);
    // The name of the set a test looks for; null when the test names none or lacks its document.
    static QString setName(const Item& item, const Docs& docs);
    // The message arguments of a test.
    static QStringList arguments(const Item& item, const Docs& docs);
};

} // namespace rip
