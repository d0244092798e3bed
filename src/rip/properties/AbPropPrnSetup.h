#pragma once

#include "rip/properties/AbAutoSaveTextProperty.h"

#include <memory>

namespace rip {

class IfSetupPrinter;

// What the operator told the system about a registered printer that the printer does not
// report itself, or that the operator overrides: the ink set per ink position, the heater
// presets, the media width and the side margins. Every changing setter writes the file at once.
//
// File: the printer's settings folder, "Setup" + code + sub code + ".properties".
// A new setup gets its model's defaults and is written at once, unless the model sets no keys
// (then the first changing setter writes it). A stored file is loaded as it is; an upgrade
// from an older version only adds the keys the file lacks, so the operator's ink set, media
// width and heater choices survive it.
class AbPropPrnSetup : public AbAutoSaveTextProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Model setting({0})";
    static constexpr const char* MODEL_PREFIX = "Setup";
    static constexpr const char* CLASS_PREFIX = "PropSetup";
    static constexpr const char* FILE_PATTERN = "{0}{1}{2}{3}{4}.{5}";

    // Keys; n is the ink position (0, 1) or the heater number (from 1).
    static constexpr const char* COLORSET = "Colorset{0,number}";
    static constexpr const char* INKTYPE = "Inktype{0,number}";
    static constexpr const char* SPECIFY_HEATER = "SpecifyHeater{0,number}";
    static constexpr const char* TEMP_HEATER = "TempHeater{0,number}";
    static constexpr const char* AUTO_INKSET = "AutoInkset";
    static constexpr const char* AUTO_MEDIA_WIDTH = "AutoMediaWidth";
    static constexpr const char* USER_MEDIA_WIDTH = "UserMediaWidth";
    static constexpr const char* MARGIN_RIGHT = "MarginRight";
    static constexpr const char* MARGIN_LEFT = "MarginLeft";

    // The setup of a printer by its class name, "PropSetup" + the printer's code and sub code,
    // in the printer's settings folder. Raises ClassNotFoundException for a model without a
    // class. The printer outlives the setup.
    static std::shared_ptr<AbPropPrnSetup> newInstance(const QString& folder, IfSetupPrinter& printer);
    static QString getClassName(const IfSetupPrinter& printer);

    ~AbPropPrnSetup() override;

    IfSetupPrinter* getPrinter() const { return i_envPrn; }
    // The description a copy of the setup belongs to (the copy of the description).
    void setPrinter(IfSetupPrinter* printer) { i_envPrn = printer; }

    // getInteger of the numbered key (0 when absent, after the logged error).
    qint32 getColorset(int n) const;
    qint32 getInktype(int n) const;
    qint32 getHeaterSpecify(int n) const;
    qint32 getHeaterTemp(int n) const;
    // Auto-saving.
    void setColorset(int n, qint32 value);
    void setInktype(int n, qint32 value);
    void setHeaterSpecify(int n, qint32 value);
    void setHeaterTemp(int n, qint32 value);

    // The numbered key of a pattern above.
    static QString numberedKey(const char* pattern, int n);

protected:
    AbPropPrnSetup(const QString& folder, IfSetupPrinter& printer);
    AbPropPrnSetup(const AbPropPrnSetup& other) = default;

    // The construction sequence: a file (or its restored backup) is loaded and not filled;
    // without one the defaults are set and, when they hold any key besides the version, saved;
    // a failed check leaves the table empty.
    void _initSetup();

    IfSetupPrinter* i_envPrn;
};

} // namespace rip
