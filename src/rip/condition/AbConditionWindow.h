#pragma once

#include "rip/condition/IfConditionWindow.h"
#include "rip/ui/AbMappableFrame.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class QProgressBar;
class QSplitter;
class QThread;

namespace cmn {
class GuidancePane;
}

namespace rip {

class AbEditableConditionControler;
class ConditionGuidancePanel;
class ConditionListPanel;
class ConditionPropGroup;
class ConditionWindowAdapter;
class PropCondition;

// The print-condition window of one printer and one editable method: the condition list on the
// left, the condition's tabs on the right, the guidance pane, the close button and the progress
// bar below. Opened from the job editor through the condition store, which keeps it; one
// window per store.
//
// Built in two phases: construct with the printer number, then init() (the registered factory
// does both): the method is set, the store looked up, the frame built and shown.
//
// Adding and removing conditions and creating and removing hot folders run on worker threads
// (runChange). The window cannot be closed while any such change runs; when its job editor
// disposes it meanwhile, it goes away only once its last worker has ended.
class AbConditionWindow : public AbMappableFrame, public IfConditionWindow
{
public:
    static constexpr const char* PNL_LIST = "pl______l";
    static constexpr const char* PNL_GROUP = "pl______v";
    static constexpr const char* SPL_HORZ = "pp______h";
    static constexpr const char* PNL_BOTTOM = "pl______b";
    static constexpr const char* SPN_GUIDE = "sp200____";
    static constexpr const char* SPL_VERT = "pp______v";
    static constexpr const char* PRB_PROC = "pb200____";
    static constexpr const char* BTN_CLOSE = "bt290o030";
    static constexpr int GUIDE_LINES = 100;
    static constexpr int GUIDE_HEIGHT = 40;

    // Called on every worker thread before its work (tests hold workers there).
    using WorkerHook = std::function<void()>;
    static void setWorkerHook(WorkerHook hook);

    explicit AbConditionWindow(qint32 printerNo);
    ~AbConditionWindow() override;

    using AbMappableFrame::update;

    // The second phase of construction; raises when the store of the printer and method is not
    // an editable one.
    void init();

    qint32 getPrinterNo() const { return i_nmPrn; }
    qint32 getMethod() const { return i_idxMethod; }
    AbEditableConditionControler* getConditionControler() const { return i_ctlrCnd; }
    ConditionListPanel* getListPanel() const { return i_pnlLst; }
    ConditionPropGroup* getPropGroup() const { return i_pnlGrp; }
    QProgressBar* getProgressBar() const;

    // --- what the store asks (any thread)
    void showAdvice(const QString& text) override;
    void showError(const QString& text) override;
    void showInfo(const QString& text) override;
    void showQuietInfo(const QString& text) override;
    void showWarning(const QString& text) override;
    QWidget* getGuidance() override;
    void showForwardAnimation() override;
    void showForwardReverseAnimation() override;
    void showReverseAnimation() override;
    void showReverseForwardAnimation() override;
    void startProgress() override;
    void stopProgress() override;
    void setWindowEnabled(bool enabled) override;
    void toFront() override;
    // Closes without saving the geometry; waits for running workers.
    void dispose() override;

    // --- the colleagues (GUI thread; calls from other threads are posted to it)
    void reportConditionSelectionChanged(std::shared_ptr<PropCondition> condition);
    void reportHotFolderChanging(bool changing, QObject* source);
    void reportNewConditionCreated(std::shared_ptr<PropCondition> condition);
    void reportPropertyChanged();

    // One change of hot-folder settings (GUI thread): counted in and reported as started, the
    // progress bar running, before the work starts on a worker thread; once the thread has
    // ended, done runs on the GUI thread, the progress bar stops, the change is counted out and
    // reported as ended (which redisplays list and tabs).
    void runChange(QObject* source, std::function<void()> work, std::function<void()> done);
    // A worker of this window runs.
    bool isChangeRunning() const { return i_nmChange > 0; }

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // Stores bounds and dividers and saves the settings file; its answer.
    bool updateProperty() override;

protected:
    // Sets the method of the concrete window.
    virtual void _initConcrete() = 0;
    virtual void _setIcon();

    void _buildFrame() override;
    void _createComponents() override;
    void _layoutComponents() override;
    void _loadProperty() override;
    void _addListeners() override;

    qint32 i_nmPrn;
    qint32 i_idxMethod = 0;
    AbEditableConditionControler* i_ctlrCnd = nullptr;
    ConditionGuidancePanel* i_pnlGuide = nullptr;
    ConditionListPanel* i_pnlLst = nullptr;
    ConditionPropGroup* i_pnlGrp = nullptr;

private:
    friend class ConditionWindowAdapter;
    // Runs the call on the GUI thread: at once there, else posted while the window exists.
    void _onGui(std::function<void()> call);
    void _applySplits();
    void _endChange();

    QSplitter* i_splHorz = nullptr;
    QSplitter* i_splVert = nullptr;
    ConditionWindowAdapter* i_adptWin = nullptr;
    int i_nmChange = 0;
    bool i_bDisposing = false;
    QList<QPointer<QThread>> i_thr_l;
};

} // namespace rip
