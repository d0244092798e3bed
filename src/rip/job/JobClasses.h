#pragma once

namespace rip {

// Makes the job builder of the Kiv engine the one ClassUtil::getJobBuilderInstance answers.
class JobClasses final
{
public:
    JobClasses() = delete;

    static void registerClasses();
};

} // namespace rip
