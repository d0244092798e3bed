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
    if (!isJobEditorAlive())
        return 0;
    QMutexLocker guard(&i_lock);
    return static_cast<qint32>(i_editing.jobDirs.size());
}

std::optional<QString> EditorControler::getTopEditingJobDir() const
{
    QMutexLocker guard(&i_lock);
    if (!isJobEditorAlive() || i_editing.jobDirs.isEmpty())
        return std::nullopt;
    return i_editing.jobDirs.first();
}

std::shared_ptr<XmlEdit> EditorControler::getTopEditingJobEditParam() const
{
    QMutexLocker guard(&i_lock);
    return isJobEditorAlive() && !i_editing.editParams.isEmpty() ? i_editing.editParams.first() : nullptr;
}

QList<std::shared_ptr<XmlEdit>> EditorControler::getEditingAllEditParams() const
{
    QMutexLocker guard(&i_lock);
    return isJobEditorAlive() ? i_editing.editParams : QList<std::shared_ptr<XmlEdit>>();
}

std::shared_ptr<XmlLayout> EditorControler::getEditingLayoutParam() const
{
    QMutexLocker guard(&i_lock);
    return isJobEditorAlive() ? i_editing.layoutParam : nullptr;
}

std::shared_ptr<XmlPrint> EditorControler::getEditingPrintParam() const
{
    QMutexLocker guard(&i_lock);
    return isJobEditorAlive() ? i_editing.printParam : nullptr;
}

void EditorControler::setEditing(Editing editing)
{
    QMutexLocker guard(&i_lock);
    i_editing = std::move(editing);
}

} // namespace rip
