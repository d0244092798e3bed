#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <source_location>

namespace cmn {

// Root of the four flow-control exceptions that leave a deep call chain early. Each carries an
// optional message (never logged) and the throw point: the class, method and line of the code
// that raised it through ExceptionUtil.
class AbMethodControlException : public std::exception
{
public:
    ~AbMethodControlException() override = default;

    const char* what() const noexcept override;

    // The message given when raised; empty when none was given.
    const QString& getMessage() const { return i_sMessage; }

    // Fully qualified class (or namespace) of the raising code, "rip::JobDir" for example.
    const QString& getThrowClass() const { return i_sClass; }
    // Method name of the raising code, without parameters.
    const QString& getThrowMethod() const { return i_sMethod; }
    // Source line of the raising code.
    qint32 getThrowLine() const { return i_nLine; }
    // Source file of the raising code (as the compiler names it).
    const QString& getThrowFile() const { return i_sFile; }

    // Splits a compiler function signature ("void rip::A::b(int) const") into the qualified
    // class and the method name; a free function outside any namespace gets the base name of
    // its source file as class.
    static void splitFunctionName(const char* function, const char* file, QString& cls,
                                  QString& method);

protected:
    explicit AbMethodControlException(const std::source_location& point);
    AbMethodControlException(const QString& message, const std::source_location& point);

private:
    void _setThrowPoint(const std::source_location& point);

    QString i_sMessage;
    QByteArray i_baWhat;
    QString i_sClass;
    QString i_sMethod;
    QString i_sFile;
    qint32 i_nLine = 0;
};

} // namespace cmn
