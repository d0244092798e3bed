#pragma once

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/job/AbMethodRequest.h"
#include "rip/job/IfProgressRow.h"

#include <QPoint>
#include <QString>

#include <memory>

namespace rip {

class LayoutDir;
class XmlEnv;
class XmlLayout;
class XmlPrint;

// The course every engine, print and cut request runs: the start (nothing happens when it is
// refused), one library call, and the finish, which runs whether the call returned or threw.
// An exception goes to the program-wide handler and the request ends with -1.
namespace RequestRun {

template <class Start, class Call, class Finish>
int run(Start start, Call call, Finish finish)
{
    if (!start())
        return AbMethodRequest::METHOD_CANCEL;
    int result = AbMethodRequest::METHOD_FAILED;
    try {
        result = call();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        result = AbMethodRequest::METHOD_FAILED;
    }
    finish(result);
    return result;
}

// A document or binding the call cannot go without: an abnormal return names what is missing.
template <class T>
T& need(const std::shared_ptr<T>& held, const char* what)
{
    if (!held)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No %1 for the request").arg(QLatin1String(what)));
    return *held;
}

// The binding of the request as the class the request drives.
template <class B, class R>
std::shared_ptr<B> binding(const R& request)
{
    auto typed = std::dynamic_pointer_cast<B>(request.getNativeBinding());
    if (!typed)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("The request has no binding of its kind"));
    return typed;
}

// A progress key: the pattern with the folder name of the request's job or layout.
template <class Dir>
QString folderKey(const char* pattern, const std::shared_ptr<Dir>& dir)
{
    return cmn::MessageFormat::format(QString::fromLatin1(pattern), dir ? dir->getSubDir() : QString());
}

// A progress key: the pattern with the tile's column and row.
inline QString tileKey(const char* pattern, const QPoint& tile)
{
    return cmn::MessageFormat::format(QString::fromLatin1(pattern), QString::number(tile.x()), QString::number(tile.y()));
}

// Row i of a list, or null.
inline IfProgressRow* row(const AbMethodRequest::Rows& rows, int i)
{
    return i >= 0 && i < rows.size() ? rows[i].get() : nullptr;
}

// The start of one copy of a print, cut or RIP-and-print run whose copies share the rows of
// copy 1: a later copy takes them from the structure by its progress key, every row is told the
// copy number, and copy 1 starts the first row.
void startCopy(const AbMethodRequest& request, AbMethodRequest::Rows& rows, int copy);

// The documents of a print or cut, fetched in this order after the start: the copy of the
// printer's environment, then the layout's layout and print documents.
struct LayoutDocs
{
    std::shared_ptr<XmlEnv> env;
    std::shared_ptr<XmlLayout> layout;
    std::shared_ptr<XmlPrint> print;

    LayoutDocs(std::shared_ptr<XmlEnv> env, LayoutDir& layout);
};

} // namespace RequestRun

} // namespace rip
