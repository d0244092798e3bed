#pragma once

#include "cmn/util/IgnoreCaseComparator.h"

#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace cmn {
class STRING;
}

namespace rip {

class AbPropModel;
class PropCondition;

// The print conditions of one printer and one method: one folder per condition, named by the
// condition, under the environment's condition folder of the printer and method, holding
// "Condition.properties" ("HotFolder", "PortNo", "Removable") and, for the editable methods,
// the four parameter documents. Names are looked up without regard to case.
//
// Condition names become folder, share and queue names: besides the path and printer-name
// checks, "." and "..", names made only of dots or blanks and names with control characters
// are refused, and every folder derived from a name must lie below its root before anything
// is created or removed.
class AbConditionControler {
public:
    virtual ~AbConditionControler();
    AbConditionControler(const AbConditionControler&) = delete;
    AbConditionControler& operator=(const AbConditionControler&) = delete;

    // The condition folder of this printer and method, without and with a trailing separator.
    virtual QString _getConditionRootDir() const;
    virtual QString _getConditionRootDir_() const;
    // Shown against the component; nothing is shown without one.
    virtual void _showQuietInfo(QWidget* component, const QString& text);
    virtual void _showWarning(QWidget* component, const QString& text);

    virtual bool addCondition(const QString& name, bool removable, QWidget* component) = 0;
    // Fewer than 100 conditions.
    virtual bool checkConditionCount();
    // True when the name can be used; otherwise the reason is put into message.
    virtual bool checkConditionName(const QString& name, cmn::STRING& message);
    virtual bool copyCondition(const QString& source, const QString& target, QWidget* component) = 0;
    // Forgets the loaded settings; the name stays known.
    virtual void disposeProperty(const QString& name);
    // The known names in name order (a snapshot).
    virtual QStringList enumAllCondition();
    // The first condition in name order whose "Removable" is false; null when none.
    virtual std::shared_ptr<PropCondition> getDefaultCondition();
    int getMethod() const { return i_idxMethod; }
    std::shared_ptr<AbPropModel> getModelProperty() const { return i_propModel; }
    int getPrinterNo() const { return i_nmPrn; }
    // The condition's settings when its folder exists (loaded on first use and kept), else
    // null.
    virtual std::shared_ptr<PropCondition> getProperty(const QString& name);
    virtual bool isExistCondition(const QString& name);
    // Removes every condition; true only when all went (true when there are none).
    virtual bool removeAllCondition(QWidget* component);
    // Empties the hot folder of every condition that has one; true only when all succeeded.
    virtual bool removeAllHotFolderFiles(QWidget* component);
    virtual bool removeCondition(const QString& name, QWidget* component) = 0;
    // A copy under the new name, then the old one removed; stops at the first failure.
    virtual bool renameCondition(const QString& oldName, const QString& newName, QWidget* component);

    // The folder of a condition name, or a null text when the name cannot be a folder name or
    // the folder would not lie below the condition root.
    QString _getConditionDir(const QString& name) const;
    // Whether a name may become a folder, share and queue name (the refusals of the class
    // comment); the offending characters are collected into invalid.
    static bool isUsableName(const QString& name, QString& invalid);

protected:
    AbConditionControler(int printerNo, int method);

    // Lists the sub-folders of the condition root and loads their settings (the second phase
    // of construction, run by the registries).
    void _loadConditions();
    // Adds a condition: its folder made and filled by fill (which may fail with an abnormal
    // return); true and nothing else when the folder exists already. On failure the folder and
    // the entry go again.
    bool _addConditionFolder(const QString& name, const std::function<bool(const QString& folder)>& fill);
    // The folder of a hot folder named like the condition when it is free to be made; a folder
    // of that name that exists already is refused with the warning "IJ0_HOT004_EXIST". Null when
    // refused, when the name cannot be a folder name below the hot-folder root, or when a test
    // fails.
    QString _getFreeHotDir(const QString& name, QWidget* component);
    // "HotFolder" and "PortNo" (0 when off) set and saved; on a failed save the old values are
    // put back and false answered.
    static bool _recordHotFolder(PropCondition& condition, bool on, qint32 number);
    // Enters settings under their name.
    void _putProperty(const QString& name, std::shared_ptr<PropCondition> condition);
    // Forgets the name.
    void _removeProperty(const QString& name);
    // A boolean operation's catch-all: the handler's verdict.
    static bool _handle();

    using ConditionMap = std::map<QString, std::shared_ptr<PropCondition>, cmn::IgnoreCaseComparator>;

    int i_nmPrn;
    int i_idxMethod;
    std::shared_ptr<AbPropModel> i_propModel;
    ConditionMap i_propCnd_m;
    mutable QRecursiveMutex i_lockCnd;

    template <class C, bool UpgradeOnLoad>
    friend class ConditionControlers;
};

} // namespace rip
