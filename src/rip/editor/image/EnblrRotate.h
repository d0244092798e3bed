#pragma once

#include "cmn/action/IfEnableChecker.h"

#include <QMutex>

namespace rip {

// Rotating is offered unless the layout being edited is the back side of a duplex print.
class EnblrRotate final : public cmn::IfEnableChecker
{
public:
    static EnblrRotate* getInstance();
    static void disposeInstance();

    bool isEnabled(bool bShow) override;

    // Whether the layout the editor edits is the back side of a duplex print (duplex 2).
    static bool isEditingVerso();

private:
    EnblrRotate() = default;
    static QMutex c_lock;
    static EnblrRotate* c_snglThis;
};

// Mirroring follows the same rule as rotating.
class EnblrMirror final : public cmn::IfEnableChecker
{
public:
    static EnblrMirror* getInstance();
    static void disposeInstance();

    bool isEnabled(bool bShow) override;

private:
    EnblrMirror() = default;
    static QMutex c_lock;
    static EnblrMirror* c_snglThis;
};

} // namespace rip
