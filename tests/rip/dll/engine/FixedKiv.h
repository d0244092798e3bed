#pragma once

// A RIP-control library that does nothing: every operation answers the status a test sets
// (Lab conversions also hand over an ink beyond the device's steps); its set-up and release are
// written down where a test asks.

#include "platform/include/ZvkKivCtrl3.h"

#include <QStringList>

namespace enginebinding {

// Answers every operation with a status a test sets.
class FixedKiv final : public platform::ZvkKivCtrl3
{
public:
    int status = 0;
    QStringList* calls = nullptr; // where the set-up and release are written down
    void initialize() override
    {
        if (calls)
            *calls << QStringLiteral("initialize KivRip");
    }
    void cleaning() override
    {
        if (calls)
            *calls << QStringLiteral("cleaning KivRip");
    }
    using Cb = platform::IfZvkKivCallback;
    using Env = platform::IfZvkKivEnv;
    using Spool = platform::IfZvkKivSpool;
    using Print = platform::IfZvkKivPrint;
    using Edit = platform::IfZvkKivEdit;
    int appRip(Cb&, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&) override { return status; }
    int colorRip(Cb&, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&, const platform::IfZvkKivCut&) override
    {
        return status;
    }
    int colorRipPrint(Cb&, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&,
                      const platform::IfZvkKivCut&, const platform::ZvkKivPrinter&) override
    {
        return status;
    }
    int tileRipPrint(Cb&, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivTiles&,
                     const platform::IfZvkKivCut&, qint32, qint32, const platform::ZvkKivPrinter&) override
    {
        return status;
    }
    int whiteGenerateRipPrint(Cb&, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&,
                              const platform::IfZvkKivCut&, const platform::ZvkKivPrinter&) override
    {
        return status;
    }
    int convLabToCmyk(Cb&, const Env&, const Print&, const Edit&, bool, const platform::ZvkKivLab&, platform::ZvkKivLabResult& r) override
    {
        r.cmyk = {300, -5, 7, 8};
        r.difference = 6;
        return status;
    }
    int convLabsToCmyks(Cb&, const Env&, const Print&, const Edit&, bool, const QList<platform::ZvkKivLab>&,
                        QList<platform::ZvkKivLabResult>&) override
    {
        return status;
    }
    int convProfileCmyks(Cb&, const Env&, const Print&, const Edit&, const QList<platform::ZvkKivCmyk>&,
                         QList<platform::ZvkKivCmyk>&) override
    {
        return status;
    }
    int preRip(Cb&, const Env&, Spool&) override { return status; }
    int ripRip(Cb&, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&) override { return status; }
    int tileRip(Cb&, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivTiles&, const platform::IfZvkKivCut&,
                qint32, qint32) override
    {
        return status;
    }
    int whiteGenerateRip(Cb&, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&,
                         const platform::IfZvkKivCut&) override
    {
        return status;
    }
};

} // namespace enginebinding
