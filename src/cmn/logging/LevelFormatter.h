#pragma once

#include "cmn/logging/Formatter.h"

#include <QMutex>

namespace cmn {

// The console line: "[" level "] " message line-separator [stack trace]; no time stamp.
class LevelFormatter final : public Formatter
{
public:
    QString format(const LogRecord& record) override;

private:
    QMutex i_lock;
};

} // namespace cmn
