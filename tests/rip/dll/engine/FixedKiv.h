#pragma once

// A RIP-control library that does nothing: every operation answers the status a test sets
// (Lab conversions also hand over an ink beyond the device's steps); its set-up and release are
// written down where a test asks.

#include "platform/include/ZvkKivCtrl3.h"

#include <QStringList>

#include <functional>

namespace enginebinding {

// Answers every operation with a status a test sets, or runs what the test gives it (which may
// report progress through the callback, throw, and answers the status).
class FixedKiv final : public platform::ZvkKivCtrl3
{
public:
    int status = 0;
    std::function<int(platform::IfZvkKivCallback&)> run;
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
    int appRip(Cb& cb, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&) override { return answer(cb); }
    int colorRip(Cb& cb, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&, const platform::IfZvkKivCut&) override
    {
        return answer(cb);
    }
    int colorRipPrint(Cb& cb, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&,
                      const platform::IfZvkKivCut&, const platform::ZvkKivPrinter&) override
    {
        return answer(cb);
    }
    int tileRipPrint(Cb& cb, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivTiles&,
                     const platform::IfZvkKivCut&, qint32, qint32, const platform::ZvkKivPrinter&) override
    {
        return answer(cb);
    }
    int whiteGenerateRipPrint(Cb& cb, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&,
                              const platform::IfZvkKivCut&, const platform::ZvkKivPrinter&) override
    {
        return answer(cb);
    }
    int convLabToCmyk(Cb& cb, const Env&, const Print&, const Edit&, bool, const platform::ZvkKivLab&, platform::ZvkKivLabResult& r) override
    {
        r.cmyk = {300, -5, 7, 8};
        r.difference = 6;
        return answer(cb);
    }
    int convLabsToCmyks(Cb& cb, const Env&, const Print&, const Edit&, bool, const QList<platform::ZvkKivLab>&,
                        QList<platform::ZvkKivLabResult>&) override
    {
        return answer(cb);
    }
    int convProfileCmyks(Cb& cb, const Env&, const Print&, const Edit&, const QList<platform::ZvkKivCmyk>&,
                         QList<platform::ZvkKivCmyk>&) override
    {
        return answer(cb);
    }
    int preRip(Cb& cb, const Env&, Spool&) override { return answer(cb); }
    int ripRip(Cb& cb, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&) override { return answer(cb); }
    int tileRip(Cb& cb, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivTiles&, const platform::IfZvkKivCut&,
                qint32, qint32) override
    {
        return answer(cb);
    }
    int whiteGenerateRip(Cb& cb, const Env&, const Spool&, const Print&, const Edit&, platform::IfZvkKivPages&,
                         const platform::IfZvkKivCut&) override
    {
        return answer(cb);
    }

private:
    int answer(Cb& cb) { return run ? run(cb) : status; }
};

} // namespace enginebinding
