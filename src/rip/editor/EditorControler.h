#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <set>

class QWidget;

namespace rip {

class AbDeviceProfileControler;
class AbEditableConditionControler;
class AbJobEditor;
class AbPrnStatControler;
class AbPropModel;
class AbXmlArea;
class AbXmlProperty;
class ClColorAdjustControler;
class ColorReplaceControler;
class CutControler;
class DeviceAdjustControler;
class PortControler;
class PrintAreaControler;
class PrinterEnv;
class PrnCmdControler;
class SpColorAdjustControler;
class SpecialColorAdjustControler;
class XmlEdit;
class XmlLayout;
class XmlPrint;

// The hub of the job editor. At most one editor is open, on the jobs of one layout of one
// printer for one method. The controller binds that printer's services (status, commands, port,
// print conditions, device profiles and setting-set stores), opens the editor window, keeps the
// set of jobs open in it (status 21 while open) and is the one way in which tabs, checks, the
// job list's conditions and the condition window reach the open editor.
//
// The editor window is made by class name from the method and the printer's model
// ("zorvik.rip.editor.ClEditor010201", ClassUtil::createEditorInstance); a model without a
// registered editor class opens nothing, and the failure is logged.
//
// A store that does not apply to the printer is null. The editing-set and forwarding operations
// hand every failure to the program-wide handler; without an open editor the forwarding
// operations answer nothing, and the messages go to the message facility without a pane.
class EditorControler final
{
public:
    static constexpr const char* MSG_MEDIA_WIDTH = "IJ2_EDT105_MEDIA_WIDTH";
    static constexpr const char* LTR_DETECT = "v025";
    static constexpr const char* LTR_SPECIFY = "v030";

    static EditorControler& getInstance();
    static void disposeInstance();

    // --- binding and opening (the method first, then the printer, then the editor)
    void setMethod(qint32 method);
    qint32 getMethod() const { return i_idxMethod; }
    // Binds the printer and its services for the current method.
    void setPrinterNo(int printerNo);
    // Opens the editor on every job of the layout, and with the further jobs appended. Without
    // an editor class for the printer's model nothing opens (logged). A roll printer's media
    // width is shown once the editor is open; memory is reclaimed afterwards in every case.
    void createJobEditor(const QString& layoutSubDir);
    void createJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs);

    // --- the bound printer
    int getPrinterNo() const { return i_nmPrn; }
    std::shared_ptr<PrinterEnv> getPrinter() const { return i_envPrn; }
    std::shared_ptr<AbPropModel> getModelProperty() const { return i_propModel; }
    AbPrnStatControler* getPrnStatControler() const { return i_ctlrPrnStat; }
    PrnCmdControler* getPrnCmdControler() const { return i_ctlrPrnCmd; }
    PortControler* getPortControler() const { return i_ctlrPort; }
    AbDeviceProfileControler* getClProfileControler() const { return i_ctlrClProf; }
    AbDeviceProfileControler* getSpProfileControler() const { return i_ctlrSpProf; }
    ClColorAdjustControler* getClColorAdjustControler() const { return i_ctlrClAdj; }
    SpColorAdjustControler* getSpColorAdjustControler() const { return i_ctlrSpAdj; }
    DeviceAdjustControler* getDeviceAdjustControler() const { return i_ctlrDevAdj; }
    ColorReplaceControler* getColorReplaceControler() const { return i_ctlrColRep; }
    SpecialColorAdjustControler* getSpecialColorAdjustControler() const { return i_ctlrSpColRep; }
    CutControler* getCutControler() const { return i_ctlrCut; }
    PrintAreaControler* getPrintAreaControler() const { return i_ctlrArea; }
    AbEditableConditionControler* getConditionControler() const { return i_ctlrCnd; }

    // --- the open editor
    AbJobEditor* getJobEditor() const { return i_edtrJob; }
    bool isJobEditorAlive() const { return i_edtrJob != nullptr; }
    // Called by the closing editor: forgets it and closes the printer's condition window.
    void notifyEditorClosed(bool updated);

    // --- the jobs open in the editor (status 21 while open, 20 again when removed)
    void addEditingJob(const QString& subDir);
    void removeEditingJob(const QString& subDir);
    bool isEditingJob(const QString& subDir) const;
    qint32 getEditingJobCount() const;
    // The name that sorts first (the oldest job); none while the set is empty.
    std::optional<QString> getTopEditingJobDir() const;

    // --- forwarded to the open editor
    std::shared_ptr<XmlLayout> getEditingLayoutParam() const;
    std::shared_ptr<XmlPrint> getEditingPrintParam() const;
    std::shared_ptr<AbXmlArea> getEditingAreaParam() const;
    QList<std::shared_ptr<XmlEdit>> getEditingAllEditParams() const;
    QList<std::shared_ptr<XmlEdit>> getEditingImageSelectedEditParams() const;
    QList<std::shared_ptr<XmlEdit>> getEditingColorSelectedEditParams() const;
    QList<std::shared_ptr<XmlEdit>> getEditingCutControlSelectedEditParams() const;
    // The edit document of the first of getEditingAllEditParams().
    std::shared_ptr<XmlEdit> getTopEditingJobEditParam() const;
    QWidget* getGuidance() const;
    void showError(const QString& text) const;
    void showWarning(const QString& text) const;
    void showInfo(const QString& text) const;
    void showQuietInfo(const QString& text) const;
    void showAdvice(const QString& text) const;
    void startProgress() const;
    void stopProgress() const;
    void setEditorEnabled(bool enabled) const;
    void refreshParamRelatedColleague(const AbXmlProperty& doc) const;
    void reportProfileChanged() const;
    void rearrangeJobs() const;
    void changeCurrentColleague(const QString& title) const;
    // Roll printers: the media width in the guidance ("AutoMediaWidth": the width the printer
    // reports, else "UserMediaWidth"; nothing when 0), then the media-status event to the
    // status listeners. Flatbed printers: nothing. Never fails outward.
    void showMediaStatus() const;

    // The method index of the open editor (the job-edit command may set it directly).
    qint32 i_idxMethod = 0;
    // The open editor; null while none is open.
    AbJobEditor* i_edtrJob = nullptr;

private:
    EditorControler() = default;
    void _openEditor(const QString& layoutSubDir, const std::optional<QStringList>& jobSubDirs);
    void _setJobStatus(const QString& subDir, qint32 state);
    void _bindStores();
    template <class F>
    void _forward(F f) const;
    template <class R, class F>
    R _answer(F f) const;

    mutable QMutex i_lock;
    std::set<QString> i_sEditJobDir_s;
    int i_nmPrn = 0;
    std::shared_ptr<PrinterEnv> i_envPrn;
    std::shared_ptr<AbPropModel> i_propModel;
    AbPrnStatControler* i_ctlrPrnStat = nullptr;
    PrnCmdControler* i_ctlrPrnCmd = nullptr;
    PortControler* i_ctlrPort = nullptr;
    AbDeviceProfileControler* i_ctlrClProf = nullptr;
    AbDeviceProfileControler* i_ctlrSpProf = nullptr;
    ClColorAdjustControler* i_ctlrClAdj = nullptr;
    SpColorAdjustControler* i_ctlrSpAdj = nullptr;
    DeviceAdjustControler* i_ctlrDevAdj = nullptr;
    ColorReplaceControler* i_ctlrColRep = nullptr;
    SpecialColorAdjustControler* i_ctlrSpColRep = nullptr;
    CutControler* i_ctlrCut = nullptr;
    PrintAreaControler* i_ctlrArea = nullptr;
    AbEditableConditionControler* i_ctlrCnd = nullptr;
};

} // namespace rip
