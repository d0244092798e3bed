#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace rip {

// The head-unit choice of a printer whose jobs may print with part of its print-head units: how
// many units it has, which combinations a job may use, and the chosen combination as a bit set
// (bit i for unit i + 1, 0 for none). The print-mode panel drives it from its unit boxes and the
// print-mode information shows the chosen units as text.
class AbProcessUseHeadunit
{
public:
    static constexpr const char* CLASS_PREFIX = "ProcUseHead";
    // The registered name of a rule: prefix, model code and sub code in the mode package.
    static constexpr const char* PTN_CLASS = "zorvik.rip.editor.print.mode.{0}{1}{2}";

    explicit AbProcessUseHeadunit(int headunits);
    virtual ~AbProcessUseHeadunit() = default;

    // The combination used when a job chooses its own units; also made the current one.
    virtual int getDefaultValue() = 0;
    // One flag per unit: set when the unit is in the current combination.
    virtual QList<bool> getHeadunitState() const = 0;
    // The numbers of the units in use, ascending, joined by ","; empty for none.
    virtual QString getUseHeadunitToString() const = 0;
    int getUseHeadunitValue() const { return i_valUseHeadunit; }
    // Keeps the combination as given; -1 (the printer's own panel setting) is kept as 0.
    void setUseHeadunitValue(int value);
    // Adds (on) or removes unit index; the result is kept only when it is a valid combination.
    virtual void updateUseHeadunit(int index, bool on) = 0;

    int getHeadunitCount() const { return i_iHeadunit; }

    // The rule of a printer model, or none when the model has no head-unit rule. The count is
    // the printer's number of head units.
    static std::shared_ptr<AbProcessUseHeadunit> create(const QString& code, const QString& subCode, int headunits);
    static QString getClassName(const QString& code, const QString& subCode);

protected:
    int i_iHeadunit;
    int i_valUseHeadunit = 0;
};

} // namespace rip
