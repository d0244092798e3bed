#include "cmn/exception/ExceptionText.h"

#include "cmn/exception/AbMethodControlException.h"

#include <QFileInfo>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

namespace cmn {

QString ExceptionText::typeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    QString text = QString::fromUtf8(status == 0 && name ? name.get() : type.name());
    // std::throw_with_nested wraps the thrown type; name the type the code threw.
    const QLatin1String wrapper("std::_Nested_exception<");
    if (text.startsWith(wrapper) && text.endsWith(QLatin1Char('>')))
        text = text.mid(wrapper.size(), text.size() - wrapper.size() - 1);
    return text;
}

namespace {

// Description and frame lines of one exception (without its causes).
QString _describe(std::exception_ptr e, bool withFrame)
{
    if (!e)
        return QStringLiteral("null");
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        QString text = ExceptionText::typeName(typeid(x));
        const QString msg = QString::fromUtf8(x.what());
        if (!msg.isEmpty())
            text += QStringLiteral(": ") + msg;
        if (withFrame) {
            if (auto* mc = dynamic_cast<const AbMethodControlException*>(&x)) {
                text += QStringLiteral("\n\tat %1.%2(%3:%4)")
                            .arg(mc->getThrowClass(), mc->getThrowMethod(),
                                 QFileInfo(mc->getThrowFile()).fileName())
                            .arg(mc->getThrowLine());
            }
        }
        return text;
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

} // namespace

QString ExceptionText::getDescription(std::exception_ptr e)
{
    return _describe(e, false);
}

QString ExceptionText::getMessage(std::exception_ptr e)
{
    if (!e)
        return QStringLiteral("null");
    try {
        std::rethrow_exception(e);
    } catch (const AbMethodControlException& x) {
        return x.getMessage();
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return QString("");
    }
}

std::exception_ptr ExceptionText::getCause(std::exception_ptr e)
{
    if (!e)
        return nullptr;
    try {
        std::rethrow_exception(e);
    } catch (const std::nested_exception& n) {
        return n.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

QString ExceptionText::getStackTrace(std::exception_ptr e)
{
    QString text = _describe(e, true) + QLatin1Char('\n');
    // A cause chain is finite, but guard against a pathological one.
    int depth = 0;
    for (auto cause = getCause(e); cause && depth < 64; cause = getCause(cause), ++depth)
        text += QStringLiteral("Caused by: ") + _describe(cause, true) + QLatin1Char('\n');
    return text;
}

bool ExceptionText::isOutOfMemory(std::exception_ptr e)
{
    int depth = 0;
    for (auto cur = e; cur && depth < 64; cur = getCause(cur), ++depth) {
        try {
            std::rethrow_exception(cur);
        } catch (const std::bad_alloc&) {
            return true;
        } catch (...) {
        }
    }
    return false;
}

} // namespace cmn
