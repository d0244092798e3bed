#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <set>

namespace rip {

class AbJobEditor;
class AbPropModel;
class PrinterEnv;
class XmlEdit;
class XmlLayout;
class XmlPrint;

// The controller of the job editor window: which editor is open, for which method and printer,
// and which jobs it holds.
//
// The editor window is made by class name from the method and the printer's model
// ("zorvik.rip.editor.ClEditor010201", ClassUtil::createEditorInstance); a model without a
// registered editor class opens nothing, and the failure is logged.
class EditorControler final
{
public:
    static EditorControler& getInstance();
    static void disposeInstance();

    // --- binding and opening (the method first, then the printer, then the editor)
    void setMethod(qint32 method);
    qint32 getMethod() const { return i_idxMethod; }
    // Binds the printer: its environment record and model set.
    void setPrinterNo(int printerNo);
    int getPrinterNo() const { return i_nmPrn; }
    std::shared_ptr<PrinterEnv> getPrinter() const { return i_envPrn; }
    std::shared_ptr<AbPropModel> getModelProperty() const { return i_propModel; }
    // Opens the editor on every job of the layout, and with the further jobs appended.
    // Without an editor class for the printer's model nothing opens (logged). Memory is
    // reclaimed afterwards in every case.
    void createJobEditor(const QString& layoutSubDir);
    void createJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs);
    AbJobEditor* getJobEditor() const { return i_edtrJob; }
    // Called by the closing editor: forgets it and what it held.
    void notifyEditorClosed(bool updated);

    // Whether a job editor window is open.
    bool isJobEditorAlive() const;
    // The number of job folders in the open editor (0 without one).
    qint32 getEditingJobCount() const;

    // --- the jobs marked as being edited (status 21 while in the editor)
    void addEditingJob(const QString& subDir);
    // Back to standby (status 20).
    void removeEditingJob(const QString& subDir);
    bool isEditingJob(const QString& subDir) const;

    // What the open editor holds; the editor keeps it current through setEditing. All answer
    // none or empty without an editor.
    // The folder name of the editor's first job (the name that sorts first).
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

    // A warning to the operator of the open editor (a message box until the editor window
    // has its guidance line).
    void showWarning(const QString& text);

    // The method index of the open editor.
    qint32 i_idxMethod = 0;
    // The open editor; null while none is open.
    AbJobEditor* i_edtrJob = nullptr;

private:
    EditorControler() = default;
    void _openEditor(const QString& layoutSubDir, const std::optional<QStringList>& jobSubDirs);
    void _setJobStatus(const QString& subDir, qint32 state);

    mutable QMutex i_lock;
    Editing i_editing;
    std::set<QString> i_sEditJobDir_s;
    int i_nmPrn = 0;
    std::shared_ptr<PrinterEnv> i_envPrn;
    std::shared_ptr<AbPropModel> i_propModel;
};

} // namespace rip
