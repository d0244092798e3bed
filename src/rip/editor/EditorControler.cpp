#include "rip/editor/EditorControler.h"

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<EditorControler> c_snglThis;
} // namespace

EditorControler& EditorControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new EditorControler());
    return *c_snglThis;
}

void EditorControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

bool EditorControler::isJobEditorAlive() const
{
    return i_edtrJob != nullptr;
}

qint32 EditorControler::getEditingJobCount() const
{
    return 0;
}

} // namespace rip
