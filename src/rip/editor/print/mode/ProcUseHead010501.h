#pragma once

#include "rip/editor/print/mode/AbProcessUseHeadunit.h"

namespace rip {

// Head units used in one run of neighbouring units: a job may print with any contiguous run,
// never with none and never with a gap.
class ProcUseHead010501 : public AbProcessUseHeadunit
{
public:
    explicit ProcUseHead010501(int headunits);

    int getDefaultValue() override;
    QList<bool> getHeadunitState() const override;
    QString getUseHeadunitToString() const override;
    void updateUseHeadunit(int index, bool on) override;

    // Every combination a job may use: by run length, shortest first, then by first unit.
    const QList<int>& getValidValues() const { return i_valValid_a; }

protected:
    // The bit of unit index.
    static int _indexToValur(int index);

    QList<int> i_valValid_a;
};

class ProcUseHead010502 final : public ProcUseHead010501
{
public:
    explicit ProcUseHead010502(int headunits) : ProcUseHead010501(headunits) {}
};

class ProcUseHead020501 final : public ProcUseHead010501
{
public:
    explicit ProcUseHead020501(int headunits) : ProcUseHead010501(headunits) {}
};

} // namespace rip
