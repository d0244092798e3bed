/*
 * Answers questions about output ports from one constant table and builds the device paths of a
 * 1394 printer from patterns. The description and name functions both go through findPort, so a
 * code without a row gives a null text in either.
 */
#include "rip/literal/OutPortLiteral.h"

#include "cmn/util/MessageFormat.h"
#include "rip/literal/LiteralText.h"

#include <QLocale>

namespace rip {

namespace {

// The pointers refer to string literals that live as long as the program, so a row owns nothing.
struct Port {
    qint32 code;
    const char* desc;
    const char* nameKey; // null: the description is the name
};

// A new port needs a row here to get a description and a name. PORT_NONE has no row, which is how
// it ends up with a null text.
constexpr Port PORTS[] = {
    {OutPortLiteral::PORT_NULL, OutPortLiteral::DESC_NULL, nullptr},
    {OutPortLiteral::PORT_1284, OutPortLiteral::DESC_1284, OutPortLiteral::KEY_NAME_1284},
    {OutPortLiteral::PORT_1394, OutPortLiteral::DESC_1394, OutPortLiteral::KEY_NAME_1394},
    {OutPortLiteral::PORT_FILE, OutPortLiteral::DESC_FILE, OutPortLiteral::KEY_NAME_FILE},
    {OutPortLiteral::PORT_USB, OutPortLiteral::DESC_USB, OutPortLiteral::KEY_NAME_USB},
    {OutPortLiteral::PORT_USB2, OutPortLiteral::DESC_USB2, OutPortLiteral::KEY_NAME_USB2},
    {OutPortLiteral::PORT_USB_PARA, OutPortLiteral::DESC_USB_PARA, OutPortLiteral::KEY_NAME_USB_PARA},
    {OutPortLiteral::PORT_PSVR, OutPortLiteral::DESC_PSVR, OutPortLiteral::KEY_NAME_PSVR},
};

const Port* findPort(qint32 code)
{
    for (const Port& port : PORTS) {
        if (port.code == code)
            return &port;
    }
    // Callers must test for null before they use the row.
    return nullptr;
}

QString devicePath(const char* pattern, const QString& id)
{
    // Only {0} is replaced; the quoted braces come out as bare braces around the class identifier.
    // An id of "A1" thus gives a path with "#A1#" in the middle.
    return cmn::MessageFormat(QString::fromLatin1(pattern), QLocale::c()).format(QVariantList{id});
}

} // namespace

QString OutPortLiteral::getOutPortDesc(qint32 port)
{
    const Port* p = findPort(port);
    return p != nullptr ? QString::fromLatin1(p->desc) : QString();
}

QString OutPortLiteral::getOutPortName(qint32 port)
{
    const Port* p = findPort(port);
    if (p == nullptr)
        return QString();
    // Only the PORT_NULL row has no key. This test must come before the lookup, which would
    // otherwise be asked for a null key.
    if (p->nameKey == nullptr)
        return QString::fromLatin1(p->desc);
    return LiteralText::get(p->nameKey);
}

QString OutPortLiteral::get1394PlotPath(const QString& id)
{
    return devicePath(PATH_1394_PLOT, id);
}

QString OutPortLiteral::get1394StatusPath(const QString& id)
{
    return devicePath(PATH_1394_STAT, id);
}

} // namespace rip
