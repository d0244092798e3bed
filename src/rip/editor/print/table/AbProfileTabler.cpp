/*
 * Fills the device profile table, narrows its rows when a combo box entry is picked and restores
 * the selected row afterwards. Each concrete constructor runs _init(), which has _initConcrete()
 * fetch the controller and join model, columns and view, and then copies the profiles into the
 * model. Later picks reach update(), which changes the narrowing in the model. Listing, narrowing
 * and picks all end in _refreshTable(), which takes the model's lock itself and may be called with
 * that lock already held.
 */
#include "rip/editor/print/table/AbProfileTabler.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/table/AbProfileTableColumnModel.h"
#include "rip/editor/print/table/AbProfileTableModel.h"
#include "rip/exception/SimpleExceptionHandler.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QTableView>

namespace rip {

AbProfileTabler::AbProfileTabler(AbConditionsPanel* tab, QTableView* table)
    : i_mdtrPrint(tab)
    , i_tblProf(table)
{
}

AbProfileTabler::~AbProfileTabler() = default;

// Called from the constructors of the concrete classes, because _initConcrete() is pure virtual
// and cannot be reached while the base constructor runs. The order matters: _listupProfile()
// returns without listing anything until the controller and the model are set.
void AbProfileTabler::_init()
{
    _initConcrete();
    _listupProfile();
}

ProfileInfo AbProfileTabler::_createProfileInfo(const std::shared_ptr<DeviceProfile>& profile)
{
    return ProfileInfo(profile);
}

void AbProfileTabler::_listupProfile()
{
    if (i_ctlrProf == nullptr || i_tmdProf == nullptr)
        return;
    for (qint32 code : i_ctlrProf->getKeyIterator()) {
        const std::shared_ptr<DeviceProfile> profile = i_ctlrProf->getProfileInfo(std::optional<qint32>(code));
        if (!profile)
            continue;
        const ProfileInfo info = _createProfileInfo(profile);
        // Held for one profile at a time, so that its row and its narrowing values appear
        // together. _refreshTable() locks again on the same thread, which works because the mutex
        // is recursive.
        QMutexLocker guard(&i_tmdProf->getLock());
        i_tmdProf->addProfile(info);
        i_tmdProf->addLimitItem(info);
        _refreshTable();
    }
}

QStringList AbProfileTabler::getComboBoxItems(QComboBox* component, const QVariant&)
{
    if (component == nullptr || i_tmdProf == nullptr)
        return {};
    // The combo box carries the key of its column as its object name; update() relies on the same
    // convention.
    return i_tmdProf->getLimitItems(component->objectName());
}

void AbProfileTabler::initialLimitProfile(const DeviceProfile* profile)
{
    if (i_tmdProf == nullptr)
        return;
    i_tmdProf->initialLimit(profile);
    _refreshTable();
}

void AbProfileTabler::update(QObject* source, const cmn::ComponentEvent& event)
{
    auto* combo = qobject_cast<QComboBox*>(source);
    if (combo == nullptr || i_tmdProf == nullptr)
        return;
    try {
        if (event.getType() == cmn::ComponentEvent::ItemStateChanged
            && event.getStateChange() == cmn::ComponentEvent::SELECTED) {
            const QString item = event.getItem().isValid() ? event.getItem().toString() : combo->currentText();
            const QString key = combo->objectName();
            QMutexLocker guard(&i_tmdProf->getLock());
            // Picking the value already set changes nothing. Calling limit() anyway would put the
            // rows back in listing order and lose a column sort.
            if (i_tmdProf->isSelectionChanged(key, item)) {
                i_tmdProf->setLimitItem(key, item);
                i_tmdProf->limit();
            }
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    // Reached after a handled exception and after events that are not selections too, so the view
    // is brought in line with the model in those cases as well.
    _refreshTable();
}

void AbProfileTabler::_refreshTable()
{
    if (i_tmdProf == nullptr)
        return;
    try {
        QMutexLocker guard(&i_tmdProf->getLock());
        i_tmdProf->fireTableDataChanged();
        const std::shared_ptr<ProfileInfo> current = i_tmdProf->getCurrentProfile();
        const int row = current ? i_tmdProf->getProfileIndex(current->getName()) : -1;
        // Row 0 is the narrowing row and -1 means that the current profile is not shown, so
        // neither may be selected. A current profile in the third profile row gives 3 and is
        // selected.
        if (row > 0)
            i_tblProf->selectRow(row);
        else
            i_tblProf->clearSelection();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

ClProfileTabler::ClProfileTabler(AbConditionsPanel* tab, QTableView* table)
    : AbProfileTabler(tab, table)
{
    _init();
}

void ClProfileTabler::_initConcrete()
{
    i_ctlrProf = i_mdtrPrint->getProfileControler();
    auto* model = new ClProfileTableModel();
    // The table deletes the model; i_tmdProf is only a plain pointer to it.
    model->setParent(i_tblProf);
    i_tmdProf = model;
    i_tcmProf = std::make_unique<ClProfileTableColumnModel>(i_tblProf, model, this, this);
    i_tblProf->setModel(model);
    i_tcmProf->initTableColumns();
}

SpProfileTabler::SpProfileTabler(AbConditionsPanel* tab, QTableView* table)
    : AbProfileTabler(tab, table)
{
    _init();
}

void SpProfileTabler::_initConcrete()
{
    i_ctlrProf = i_mdtrPrint->getProfileControler();
    auto* model = new SpProfileTableModel();
    model->setParent(i_tblProf);
    i_tmdProf = model;
    i_tcmProf = std::make_unique<SpProfileTableColumnModel>(i_tblProf, model, this, this);
    i_tblProf->setModel(model);
    // Comes after setModel(), since a QTableView has no columns before it has a model.
    i_tcmProf->initTableColumns();
}

} // namespace rip
