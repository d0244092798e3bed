#pragma once

#include "rip/ui/IfComboBoxItemReplier.h"
#include "rip/ui/IfComponentObserver.h"

#include <memory>

class QTableView;

namespace rip {

class AbConditionsPanel;
class AbDeviceProfileControler;
class AbProfileTableColumnModel;
class AbProfileTableModel;
class DeviceProfile;
class ProfileInfo;

// The controller of the device profile table: it lists the profiles of its controller once,
// offers each narrowing cell its values and narrows the rows on a pick.
class AbProfileTabler : public IfComponentObserver, public IfComboBoxItemReplier
{
public:
    ~AbProfileTabler() override;

    QStringList getComboBoxItems(QComboBox* component, const QVariant& value) override;
    void initialLimitProfile(const DeviceProfile* profile);
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    AbProfileTableModel* getModel() const { return i_tmdProf; }
    AbProfileTableColumnModel* getColumnModel() const { return i_tcmProf.get(); }

protected:
    AbProfileTabler(AbConditionsPanel* tab, QTableView* table);
    // Second phase: the controller, the models and the listing.
    void _init();

    virtual ProfileInfo _createProfileInfo(const std::shared_ptr<DeviceProfile>& profile);
    virtual void _initConcrete() = 0;
    void _listupProfile();
    // Every cell may have changed; the selection goes back to the current profile if shown.
    void _refreshTable();

    AbConditionsPanel* i_mdtrPrint;
    QTableView* i_tblProf;
    AbProfileTableModel* i_tmdProf = nullptr;   // owned by the table
    std::unique_ptr<AbProfileTableColumnModel> i_tcmProf;
    AbDeviceProfileControler* i_ctlrProf = nullptr;
};

class ClProfileTabler final : public AbProfileTabler
{
public:
    ClProfileTabler(AbConditionsPanel* tab, QTableView* table);

protected:
    void _initConcrete() override;
};

class SpProfileTabler final : public AbProfileTabler
{
public:
    SpProfileTabler(AbConditionsPanel* tab, QTableView* table);

protected:
    void _initConcrete() override;
};

} // namespace rip
