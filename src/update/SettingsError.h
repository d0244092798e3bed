#pragma once

#include <QString>

#include <stdexcept>

namespace update {

// A setting that the update cannot go on with; the text is shown to the operator as it stands.
class SettingsError : public std::runtime_error
{
public:
    explicit SettingsError(const QString& text) : std::runtime_error(text.toStdString()), i_sText(text) {}
    QString text() const { return i_sText; }

private:
    QString i_sText;
};

} // namespace update
