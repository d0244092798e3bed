#pragma once

#include "rip/localize/ResourceBundle.h"

#include <QHash>

namespace rip {

// A bundle read from one properties file (ISO-8859-1 with \uXXXX escapes). Read-only after
// construction.
class PropertyResourceBundle final : public ResourceBundle
{
public:
    // Reads the file; throws cmn::PropertiesException when it cannot be opened or read.
    explicit PropertyResourceBundle(const QString& path);

    QStringList getKeys() const override;
    QString getBaseName() const override { return i_sPath; }

protected:
    QString handleGetObject(const QString& key) const override;

private:
    QString i_sPath;
    QHash<QString, QString> i_text_m;
};

} // namespace rip
