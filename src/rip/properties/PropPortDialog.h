#pragma once

#include "rip/properties/AbPropWindow.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// State file "PortDialog.properties" of the port dialog; written without a header line, and keys missing from the file read as their defaults.
class PropPortDialog final : public AbPropWindow {
public:
    static constexpr const char* MY_FILE_NAME = "PortDialog.properties";

    static PropPortDialog& getInstance() { return PropSingleton<PropPortDialog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropPortDialog>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

protected:
    void _initInstance() override { _initOverDefaults(); }

    QList<QPair<QString, qint32>> _defaultValues() const override;

private:
    PropPortDialog();
    friend class PropSingleton<PropPortDialog>;
};

} // namespace rip
