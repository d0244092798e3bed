#pragma once

#include "rip/condition/AbConditionControler.h"

#include <QList>

#include <atomic>
#include <functional>

namespace rip {

class DeviceProfile;
class IfConditionWindow;
class XmlPrint;

// The condition store of an editable method: conditions with their four parameter documents,
// defaults from the printer's profiles, copying, removing and renaming, and the binding of a
// condition to a hot folder with its share and printer queue (through the hot-folder
// controller). Also the link to the open condition window of the printer and method.
//
// A failed add, copy or hot-folder binding leaves nothing behind: what it made is removed
// again and the condition is not listed (or stays without hot folder).
class AbEditableConditionControler : public AbConditionControler {
public:
    using WindowFactory = std::function<IfConditionWindow*(int printerNo, int method)>;

    // A new condition with defaults: the printer's default input profiles and its default
    // device profile's print settings; true and nothing else when its folder exists already.
    bool addCondition(const QString& name, bool removable, QWidget* component) override;
    // The folder copied, the copy removable and without hot folder; a source with a hot
    // folder gives the copy a hot folder of its own.
    bool copyCondition(const QString& source, const QString& target, QWidget* component) override;
    bool copyCondition(const QString& source, const QString& target);
    // Unbinds the hot folder, then removes the condition folder.
    bool removeCondition(const QString& name, QWidget* component) override;
    bool removeCondition(const QString& name);
    // Binds (on) or unbinds (off) the condition's hot folder.
    bool forcePort(const QString& name, bool on, QWidget* component);
    bool forcePort(const QString& name, bool on);
    // The settings of every condition with a hot folder.
    QList<std::shared_ptr<PropCondition>> enumPortAttachedCondition();
    // Fills a print document with a device profile's defaults (where the profile gives one).
    bool setDefaultPrintParam(XmlPrint& print, const DeviceProfile& profile);

    bool _addPort(const QString& name, PropCondition& condition, QWidget* component);
    bool _removePort(const QString& name, PropCondition& condition, QWidget* component);
    bool _renamePort(const QString& newName, PropCondition& condition, QWidget* component);

    // --- the condition window
    // Opens the window (through the installed factory), or brings the open one to the front.
    void createConditionWindow();
    IfConditionWindow* getConditionWindow() const;
    bool isConditionWindowAlive() const;
    void notifyConditionWindowClosed();
    QWidget* getConditionWindowGuidance() const;
    void showAdvice(const QString& text);
    void showError(const QString& text);
    void showInfo(const QString& text);
    void showQuietInfo(const QString& text);
    void showWarning(const QString& text);
    void showForwardAnimation();
    void showForwardReverseAnimation();
    void showReverseAnimation();
    void showReverseForwardAnimation();
    void startProgress();
    void stopProgress();

    // How condition windows are made (installed by the windows' library; without one no
    // window opens).
    static void setConditionWindowFactory(WindowFactory factory);

protected:
    AbEditableConditionControler(int printerNo, int method);

    // Set and cleared on the GUI thread, read also by the condition window's workers.
    std::atomic<IfConditionWindow*> i_winCnd{nullptr};

private:
    bool _addCondition(const QString& name, bool removable, const QString& folder);
    template <class F>
    void _toWindow(F f) const;
};

} // namespace rip
