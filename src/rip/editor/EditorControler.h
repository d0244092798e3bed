#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace rip {

class AbJobEditor;
class XmlEdit;
class XmlLayout;
class XmlPrint;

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

    // What the open editor holds; the editor keeps it current through setEditing. All answer
    // none or empty without an editor.
    // The folder name of the editor's first job.
    std::optional<QString> getTopEditingJobDir() const;
    std::shared_ptr<XmlEdit> getTopEditingJobEditParam() const;
    QList<std::shared_ptr<XmlEdit>> getEditingAllEditParams() const;
    std::shared_ptr<XmlLayout> getEditingLayoutParam() const;
    std::shared_ptr<XmlPrint> getEditingPrintParam() const;

    struct Editing {
        QList<QString> jobDirs;
        QList<std::shared_ptr<XmlEdit>> editParams;
        std::shared_ptr<XmlLayout> layoutParam;
        std::shared_ptr<XmlPrint> printParam;
    };
    void setEditing(Editing editing);

    // The method index of the open editor.
    qint32 i_idxMethod = 0;
    // The open editor; null while none is open.
    AbJobEditor* i_edtrJob = nullptr;

private:
    EditorControler() = default;

    mutable QMutex i_lock;
    Editing i_editing;
};

} // namespace rip
