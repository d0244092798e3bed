#pragma once

#include "cmn/logging/Handler.h"

namespace cmn {

// Writes formatted records to the process's console stream (standard error).
class ConsoleHandler final : public Handler
{
public:
    ConsoleHandler();

    void publish(const LogRecord& record) override;
    void flush() override;
    void close() override;

private:
    QMutex i_lock;
    bool i_bDoneHeader = false;
};

} // namespace cmn
