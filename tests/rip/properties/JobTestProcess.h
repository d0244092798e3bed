#pragma once

// The part of a job-document test process set up once: the test logs, and the input-profile
// controllers. Those read the installation's profile database when first asked (an edit
// document asks when it is loaded); made while there is no installation they stay empty, as the
// test installations have no database.

#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/logging/LogCapture.h"
#include "rip/properties/XmlEnv.h"

#include <QTemporaryDir>

namespace jobtest {

inline void installProcess()
{
    static QTemporaryDir c_logs;
    testlog::installFoundation(c_logs.path());
    if (!rip::XmlEnv::getInstance()) {
        rip::RgbProfileControler::getInstance();
        rip::CmykProfileControler::getInstance();
    }
}

} // namespace jobtest
