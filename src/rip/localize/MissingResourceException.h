#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace rip {

// A key that a text bundle does not hold (or no bundle at all).
class MissingResourceException final : public std::exception
{
public:
    MissingResourceException(const QString& bundleName, const QString& key);

    const char* what() const noexcept override { return i_baWhat.constData(); }
    const QString& getKey() const { return i_sKey; }
    const QString& getClassName() const { return i_sBundle; }

private:
    QString i_sBundle;
    QString i_sKey;
    QByteArray i_baWhat;
};

} // namespace rip
