#pragma once

namespace rip {

class AbModelControler;

// Holder of the process-wide model controller; start-up sets it once on the main thread
// before other threads read it.
class Controlers final
{
public:
    Controlers() = delete;

    static AbModelControler* getModelControler();
    static void setModelControler(AbModelControler* controler);

private:
    static AbModelControler* c_ctlrModel;
};

} // namespace rip
