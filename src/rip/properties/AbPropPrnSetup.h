#pragma once

#include "rip/properties/AbAutoSaveTextProperty.h"

namespace rip {

class PrinterEnv;

// What the operator told the system about a registered printer that the printer does not
// report itself, or that the operator overrides: among others the media width and the side
// margins. Every changing setter writes the file at once.
//
// File: the printer's settings folder, "Setup" + code + sub code + ".properties".
class AbPropPrnSetup : public AbAutoSaveTextProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Model setting({0})";
    static constexpr const char* MODEL_PREFIX = "Setup";
    static constexpr const char* FILE_PATTERN = "{0}{1}{2}{3}{4}.{5}";

    static constexpr const char* AUTO_INKSET = "AutoInkset";
    static constexpr const char* AUTO_MEDIA_WIDTH = "AutoMediaWidth";
    static constexpr const char* USER_MEDIA_WIDTH = "UserMediaWidth";
    static constexpr const char* MARGIN_RIGHT = "MarginRight";
    static constexpr const char* MARGIN_LEFT = "MarginLeft";

    ~AbPropPrnSetup() override;

    PrinterEnv* getPrinter() const { return i_envPrn; }

protected:
    // The printer outlives the setup.
    AbPropPrnSetup(const QString& folder, PrinterEnv& printer);
    AbPropPrnSetup(const AbPropPrnSetup& other) = default;

    PrinterEnv* i_envPrn;
};

} // namespace rip
