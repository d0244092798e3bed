#pragma once

#include <QMutex>
#include <QtGlobal>

namespace rip {

class AbJobEditor;

// The controller of the job editor window: which editor is open and for which method.
class EditorControler final
{
public:
    static EditorControler& getInstance();
    static void disposeInstance();

    // Whether a job editor window is open.
    bool isJobEditorAlive() const;
    // The number of job folders in the open editor (0 without one).
    qint32 getEditingJobCount() const;

    // The method index of the open editor.
    qint32 i_idxMethod = 0;
    // The open editor; null while none is open.
    AbJobEditor* i_edtrJob = nullptr;

private:
    EditorControler() = default;
};

} // namespace rip
