#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <memory>

namespace cmn {
class STRING;
class StoppableList;
}

namespace rip {

class AbTextProperty;

// The list of named adjustment sets beside an editing group: the first entry stands for no set,
// the others are the sets of the store for the job's group (its device profile, its special ink
// set). Choosing an entry names the set in the job and loads it; a name typed in the field
// creates a set from the values shown (an existing one after the overwrite question); the
// remove button deletes the chosen set's file. The chosen set is edited in place in the store's
// cache and reaches its file when it is saved. The store and the job's name are the subclass's.
class AbAdjustSetListPanel : public AbMappablePanel {
public:
    static constexpr const char* LST_ADJ = "lt500____";
    static constexpr const char* BTN_DEL = "bt501o007";
    static constexpr const char* TXT_FILE = "xf506____";
    static constexpr const char* BTN_ADD = "bt502o006";
    static constexpr const char* STANDARD = "v006";
    static constexpr const char* MSG_MAX_OVER = "AJ0_PRP005_MAX_OVER";
    static constexpr const char* MSG_EXIST = "IJ1_FLE004_EXIST";
    static constexpr const char* MSG_OVERWRITE = "CJ0_FLE005_OVERWRITE";
    static constexpr const char* MSG_CANT_USE = "EJ0_PRP003_CANT_USE";

    // The list shows that many rows.
    AbAdjustSetListPanel(const QString& name, int rows);

    // Saves the chosen set.
    virtual void forcePropertyUpdate();
    // Drops the chosen set from the store's cache unsaved.
    virtual void forcePropertyDispose();
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    cmn::StoppableList* getList() const;

protected:
    // --- the store, for the job's group
    virtual QStringList _setNames() const = 0;
    virtual bool _isExistSet(const QString& name) const = 0;
    virtual std::shared_ptr<AbTextProperty> _newSet(const QString& name) = 0;
    virtual std::shared_ptr<AbTextProperty> _loadSet(const QString& name) = 0;
    virtual bool _removeSet(const QString& name) = 0;
    virtual void _disposeSet(const AbTextProperty* set) = 0;
    virtual bool _checkSetCount() const = 0;
    virtual bool _checkSetName(const QString& name, cmn::STRING& message) const = 0;
    // The group the sets belong to: a held set is kept only within it.
    virtual QString _groupKey() const = 0;
    // Whether the sets can be listed, chosen and added (the group is installed).
    virtual bool _isListUsable() const { return true; }
    // --- the job and the editing group
    virtual QString _getAdjustName() const = 0;
    virtual void _setAdjustName(const QString& name) = 0;
    virtual void _reportSelection(const std::shared_ptr<AbTextProperty>& set) = 0;
    virtual void _reportNew(const std::shared_ptr<AbTextProperty>& set) = 0;

    void _createComponents() override;
    void _layoutComponents() override;

    // Refills the list (listeners stopped; nothing selected).
    void _initList();
    // Selects the job's set (ignoring case), the first entry when it has none or it is not
    // listed, which also drops the held set; a change of selection runs the selection step.
    void _selectList();
    void _setEnabled();
    // Forgets the held set (and its loaded copy) and the name last chosen.
    void _dropHeld();

    std::shared_ptr<AbTextProperty> i_propHeld;
    QString i_sLastProp;
    // The group of the set last selected or created.
    QString i_sLastGroup;
    QString i_sStandard;

private:
    void _processAddActionPerformed();
    void _processRemoveActionPerformed();
    void _processSelectionChanged();

    int i_iRows;
};

} // namespace rip
