#include "cmn/exception/AbMethodControlException.h"

#include <QFileInfo>

namespace cmn {

AbMethodControlException::AbMethodControlException(const std::source_location& point)
{
    _setThrowPoint(point);
}

AbMethodControlException::AbMethodControlException(const QString& message,
                                                   const std::source_location& point)
    : i_sMessage(message)
{
    _setThrowPoint(point);
}

const char* AbMethodControlException::what() const noexcept
{
    return i_baWhat.constData();
}

void AbMethodControlException::_setThrowPoint(const std::source_location& point)
{
    splitFunctionName(point.function_name(), point.file_name(), i_sClass, i_sMethod);
    i_sFile = QString::fromUtf8(point.file_name());
    i_nLine = static_cast<qint32>(point.line());
    i_baWhat = i_sMessage.toUtf8();
}

void AbMethodControlException::splitFunctionName(const char* function, const char* file,
                                                 QString& cls, QString& method)
{
    QString sig = QString::fromUtf8(function ? function : "");
    // Template arguments of g++: "... [with T = int]".
    const qsizetype with = sig.indexOf(QLatin1String(" [with "));
    if (with >= 0)
        sig.truncate(with);

    // The parameter list: the first '(' outside angle brackets that is neither part of
    // "operator()" nor of "(anonymous namespace)".
    qsizetype open = -1;
    int depth = 0;
    for (qsizetype i = 0; i < sig.size(); ++i) {
        const QChar c = sig.at(i);
        if (c == QLatin1Char('<'))
            ++depth;
        else if (c == QLatin1Char('>') && depth > 0)
            --depth;
        else if (c == QLatin1Char('(') && depth == 0) {
            if (sig.mid(i, 21) == QLatin1String("(anonymous namespace)")) {
                i += 20;
                continue;
            }
            if (sig.left(i).endsWith(QLatin1String("operator")) && sig.mid(i, 2) == QLatin1String("()")) {
                i += 1;
                continue;
            }
            open = i;
            break;
        }
    }
    QString name = open >= 0 ? sig.left(open) : sig;

    // Drop the return type: the text up to the last blank outside angle brackets.
    depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('<'))
            ++depth;
        else if (c == QLatin1Char('>') && depth > 0)
            --depth;
        else if (c == QLatin1Char(' ') && depth == 0
                 && name.mid(i + 1, 10) != QLatin1String("namespace)"))
            start = i + 1;
    }
    name = name.mid(start);
    while (name.startsWith(QLatin1Char('*')) || name.startsWith(QLatin1Char('&')))
        name.remove(0, 1);

    // Class and method: split at the last "::" outside angle brackets.
    depth = 0;
    qsizetype sep = -1;
    for (qsizetype i = 0; i + 1 < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('<'))
            ++depth;
        else if (c == QLatin1Char('>') && depth > 0)
            --depth;
        else if (depth == 0 && c == QLatin1Char(':') && name.at(i + 1) == QLatin1Char(':'))
            sep = i;
    }
    if (sep >= 0) {
        cls = name.left(sep);
        method = name.mid(sep + 2);
    } else {
        cls = QFileInfo(QString::fromUtf8(file ? file : "")).completeBaseName();
        method = name;
    }
}

} // namespace cmn
