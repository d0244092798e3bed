#pragma once

#include <QtGlobal>

#include <memory>

namespace rip {

class PropHotFolder;

// The process-wide manager of all hot folders (reached through ClassUtil::getHotControlerInstance).
class AbHotControler {
public:
    virtual ~AbHotControler() = default;

    // The settings of the hot folder of that number; null for an unknown number.
    virtual std::shared_ptr<PropHotFolder> getProperty(qint32 hotNo) = 0;
};

} // namespace rip
