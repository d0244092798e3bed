#pragma once

#include <QString>

#include <memory>

namespace rip {

class AbInfArea;
class AbPropModel;
class PrinterEnv;

// Makes the table geometry of a flatbed printer: the class "InfArea" + model code + sub code
// ("InfArea040201"), registered under "zorvik.rip.editor.area.InfArea040201". Every call makes a
// new object. A model without a class, a failing construction or a class of another family is
// handed to the program-wide exception handler, and the answer is none.
class InfAreaFactory final
{
public:
    static constexpr const char* PTN_CLASS = "zorvik.rip.editor.area.{0}{1}{2}";

    static InfAreaFactory& getInstance();
    static void disposeInstance();

    // The geometry of the printer to which the editor controller is bound.
    std::shared_ptr<AbInfArea> create() const;
    // The geometry of that printer, whose model property set is given.
    std::shared_ptr<AbInfArea> create(const PrinterEnv& printer, const AbPropModel& model) const;

    // The registered name of a per-model class: the pattern filled with prefix, model code and
    // sub code.
    static QString getClassName(const char* prefix, const QString& code, const QString& subCode);

private:
    InfAreaFactory() = default;
};

} // namespace rip
