/*
 * Builds and runs the dialog in which a printer's model, inner model, port, connected device and
 * name are set. The choices depend on one another from top to bottom: the model decides the inner
 * models and ports, and the port decides which devices are listed, so a change refills the lists
 * below it in that order. The choices are kept in members and written into the shared i_envPrn
 * only when OK has passed its checks. The plotter settings are the exception: they go into
 * i_envPrn at once, and Cancel restores them from i_envClone.
 */
#include "tovra/env/model/AbPrinterSettingDialog.h"

#include "cmn/lang/INTEGER.h"
#include "cmn/lang/STRING.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/ImageComponent.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/TextField.h"
#include "rip/dll/PrnStatIo.h"
#include "rip/env/plotter/PlotterDialog.h"
#include "rip/env/port/AbPortDialog.h"
#include "rip/env/port/AbSinglePortDialog.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/port/PortRecords.h"
#include "rip/port/PortUtil.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPlotterModel.h"
#include "rip/properties/PropPlotter.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortUsb2.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/ui/ComponentFactory.h"

#include <QLabel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>

namespace tovra {

using rip::OutPortLiteral;

namespace {

// Takes Latin-1 text, which suits the component names and keys used here.
QString L(const char* s) { return QString::fromLatin1(s); }
QString msg(const char* key) { return rip::MsgLocalizer::getInstance().getString(L(key)); }
bool handled() { return rip::SimpleExceptionHandler::getInstance().handleCurrentException(); }

// The component name of an event's source: the list inside a list pane reports as the pane.
QString nameOf(QObject* source)
{
    // Climbs from the source through its parents to the first object that bears a name. Without
    // this, an event from an inner widget would match none of the names in update(). If nothing is
    // named the result is empty, and update() passes the event to the base class.
    for (QObject* o = source; o != nullptr; o = o->parent())
        if (!o->objectName().isEmpty())
            return o->objectName();
    return QString();
}

// The port kinds offered for registration, in list order, with the model's capability key.
struct PortKind {
    // The model's property under this key says whether the model has the port; code is the value
    // stored in the printer when it is chosen.
    const char* key;
    qint32 code;
};
// _initPort walks this table from top to bottom, so its order is the order of the port list. A
// kind that is missing here cannot be chosen, whatever the model supports.
constexpr PortKind PORT_KINDS[] = {
    {rip::AbPropModel::P_USB2, OutPortLiteral::PORT_USB2},
    {rip::AbPropModel::P_1394, OutPortLiteral::PORT_1394},
    {rip::AbPropModel::P_1284, OutPortLiteral::PORT_1284},
    {rip::AbPropModel::P_USB_PARA, OutPortLiteral::PORT_USB_PARA},
    {rip::AbPropModel::P_FILE, OutPortLiteral::PORT_FILE},
};

} // namespace

AbPrinterSettingDialog::AbPrinterSettingDialog(QWidget* owner, std::shared_ptr<rip::PrinterEnv> printer, int mode)
    : AbPrinterEnvDialog(owner, rip::LiteralLocalizer::getInstance().getString(L(TITLE)), std::move(printer))
    , i_iMode(mode)
{
}

AbPrinterSettingDialog::~AbPrinterSettingDialog() = default;

// Loads the models before any widget exists, since _createContents needs their names and pictures.
// False means there is nothing to set up: the base class refused, no model is supported, or the
// chosen model has no property.
bool AbPrinterSettingDialog::_concreteInitialize(const std::any& argument)
{
    try {
        i_procIo = std::make_unique<rip::PrnStatIo>();
        if (!AbPrinterEnvDialog::_concreteInitialize(argument))
            return false;
        i_ctlrModel = rip::Controlers::getModelControler();
        i_itmModel_a = i_ctlrModel ? i_ctlrModel->getSupportedModels() : QList<rip::ModelItem>();
        if (i_itmModel_a.isEmpty()) {
            rip::MsgIssue::error(parentWidget(), msg(MSG_NO_MODEL));
            return false;
        }
        i_idxModel = 0;
        // The three lists grow together, so one index, i_idxModel, serves the model item, its name
        // and its picture. A printer whose code and sub-code match no model keeps index 0, the
        // first model.
        for (int i = 0; i < i_itmModel_a.size(); ++i) {
            const rip::ModelItem& item = i_itmModel_a.at(i);
            i_sModel_a << item.getModel();
            i_imgModel_a << rip::ResourceLoader::getInstance().getModelImage(item.getCode(), item.getSubCode());
            if (item.getCode() == i_envPrn->getCode() && item.getSubCode() == i_envPrn->getSubCode())
                i_idxModel = i;
        }
        i_idxInner = 0;
        // Checked here so that the dialog does not open on a model whose ports could not be
        // listed.
        if (!_modelProperty()) {
            rip::MsgIssue::error(parentWidget(), msg(MSG_NO_MODEL));
            return false;
        }
        return true;
    } catch (...) {
        handled();
        return false;
    }
}

std::shared_ptr<rip::AbPropModel> AbPrinterSettingDialog::_modelProperty() const
{
    // The index may be -1 when the list has no selection. Answering null for it lets callers cover
    // a missing controller, a missing selection and a missing property with one test.
    if (i_ctlrModel == nullptr || i_idxModel < 0 || i_idxModel >= i_itmModel_a.size())
        return nullptr;
    const rip::ModelItem& item = i_itmModel_a.at(i_idxModel);
    return i_ctlrModel->getModelProperty(item.getCode(), item.getSubCode());
}

void AbPrinterSettingDialog::_createContents()
{
    rip::LabelFactory& labels = rip::LabelFactory::getInstance();
    rip::ListPaneFactory& lists = rip::ListPaneFactory::getInstance();
    rip::ButtonFactory& buttons = rip::ButtonFactory::getInstance();
    // Components are registered under their names, and the layout, the enabling and update() find
    // them again by these names alone. The inner model, port and device lists start empty and are
    // filled from _buildDialog.
    i_mprContents.addComponent(labels.create(L(LBL_MODEL)));
    i_mprContents.addComponent(lists.create(L(LST_MODEL), this, 10, i_sModel_a, i_idxModel));
    i_mprContents.addComponent(rip::ImageComponentFactory::getInstance().create(L(CMP_IMAGE), i_imgModel_a.value(i_idxModel)));
    i_mprContents.addComponent(buttons.create(L(BTN_PLOTTER), this));
    i_mprContents.addComponent(labels.create(L(LBL_INER)));
    i_mprContents.addComponent(lists.create(L(LST_INER), this, 2));
    i_mprContents.addComponent(labels.create(L(LBL_PORT)));
    i_mprContents.addComponent(lists.create(L(LST_PORT), this, 5));
    i_mprContents.addComponent(buttons.create(L(BTN_PORT), this));
    i_mprContents.addComponent(labels.create(L(LBL_CNCT)));
    i_mprContents.addComponent(lists.create(L(LST_CNCT), this, 5));
    i_mprContents.addComponent(buttons.create(L(BTN_RFRH), this));
    i_mprContents.addComponent(labels.create(L(LBL_NAME)));
    i_mprContents.addComponent(rip::TextFieldFactory::getInstance().create(L(TXT_NAME), this));
}

void AbPrinterSettingDialog::_layoutContents()
{
    // Looks a component up by name, so each name used below must have been added in
    // _createContents before.
    auto at = [this](const char* name) { return i_mprContents.getComponent(L(name)); };
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(3);
    int row = 0;
    grid->addWidget(at(LBL_MODEL), row++, 0, 1, 2);
    grid->addWidget(at(LST_MODEL), row, 0);
    // The picture spans two rows: it stands in column 1 beside the model list in row 1 and the
    // plotter button in row 2. The counter moves on only once here, so that the button lands in
    // that second row.
    grid->addWidget(at(CMP_IMAGE), row++, 1, 2, 1);
    grid->addWidget(at(BTN_PLOTTER), row++, 0, Qt::AlignLeft);
    grid->addWidget(at(LBL_INER), row++, 0, 1, 2);
    grid->addWidget(at(LST_INER), row++, 0, 1, 2);
    grid->addWidget(at(LBL_PORT), row++, 0, 1, 2);
    grid->addWidget(at(LST_PORT), row, 0);
    grid->addWidget(at(BTN_PORT), row++, 1, Qt::AlignTop);
    grid->addWidget(at(LBL_CNCT), row++, 0, 1, 2);
    grid->addWidget(at(LST_CNCT), row, 0);
    grid->addWidget(at(BTN_RFRH), row++, 1, Qt::AlignTop);
    auto* name = new QHBoxLayout();
    name->addWidget(at(LBL_NAME));
    name->addWidget(at(TXT_NAME), 1);
    grid->addLayout(name, row++, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    // Keeps the picture's column from collapsing when a model has no picture.
    at(CMP_IMAGE)->setMinimumSize(120, 90);
    i_cmpContents = panel;
}

void AbPrinterSettingDialog::_buildContents()
{
    AbPrinterEnvDialog::_buildContents();
    // Has to follow the base class, because the widgets to be enabled or disabled must exist by
    // then.
    _enableComponents();
}

void AbPrinterSettingDialog::_buildDialog()
{
    AbPrinterEnvDialog::_buildDialog();
    // 400 wide, as high as the layout needs.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Lifts the limits on both sides first, so that afterwards only the width is fixed and the
    // height can follow the layout.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedWidth(WIDTH);
    adjustSize();
    // The order is a chain: _initPort sets i_cdPort, which _initConnectedPrinter reads to decide
    // what to list. Centering comes last, after the size has been set.
    _initInnerModel();
    _initPort();
    _initConnectedPrinter();
    _initPrinterName();
    _initPlotter();
    _centering();
}

void AbPrinterSettingDialog::_enableComponents()
{
    // A new printer can be changed in everything. In MODE_ENV only the plotter button works; in
    // the remaining modes model and name are fixed, while inner model, port and device stay open.
    const bool isNew = i_iMode == MODE_NEW;
    const bool notEnv = i_iMode != MODE_ENV;
    auto enable = [this](const char* name, bool on) {
        if (QWidget* w = i_mprContents.getComponent(L(name)))
            w->setEnabled(on);
    };
    enable(LST_MODEL, isNew);
    enable(TXT_NAME, isNew);
    for (const char* name : {LST_INER, LST_PORT, LST_CNCT, BTN_PORT, BTN_RFRH})
        enable(name, notEnv);
    enable(BTN_PLOTTER, true);
}

cmn::ListPane* AbPrinterSettingDialog::_list(const char* name) const
{
    // Gives null if the name is unknown or belongs to another kind of component. _fill and
    // _initConnectedPrinter use the result without a test, so they may only be given names of list
    // panes.
    return dynamic_cast<cmn::ListPane*>(i_mprContents.getComponent(L(name)));
}

int AbPrinterSettingDialog::_selected(const char* name) const
{
    cmn::ListPane* pane = _list(name);
    // A negative index stands for no selection, and callers have to expect it.
    return pane ? pane->getList()->getSelectedIndex() : -1;
}

// Replaces the entries of a list without any event reaching update(). If the listener stayed on,
// clearing and selecting would look like choices of the operator and start further refills.
void AbPrinterSettingDialog::_fill(const char* name, const QStringList& entries, int selected)
{
    cmn::StoppableList* list = _list(name)->getList();
    list->stopListener();
    list->clear();
    list->addItems(entries);
    // An index outside the entries, such as the -1 passed for an empty list, leaves the list
    // without a selection.
    if (selected >= 0 && selected < entries.size())
        list->setSelectedIndex(selected);
    list->startListener();
}

void AbPrinterSettingDialog::_initInnerModel()
{
    const QList<cmn::IndexedTextItems> inners = i_itmModel_a.value(i_idxModel).getInners();
    // Reset first, so that a model without inner models does not keep the code and name of the
    // model chosen before.
    i_idxInner = 0;
    i_sInnerCode = QString(QLatin1String(""));
    i_sInnerName = QString(QLatin1String(""));
    // The list is filled only when there is something to choose. With a single inner model it
    // stays empty, yet index 0 still supplies that model's code and name below.
    if (inners.size() > 1) {
        QStringList names;
        int chosen = -1;
        for (int i = 0; i < inners.size(); ++i) {
            names << inners.at(i).getText(rip::ModelItem::IDX_INNER_NAME);
            if (names.last() == i_envPrn->getInnerModel())
                chosen = i;
        }
        // If the printer's stored inner model is not among those of this model, the first one is
        // taken.
        i_idxInner = chosen >= 0 ? chosen : 0;
        _fill(LST_INER, names, i_idxInner);
    } else {
        _fill(LST_INER, {}, -1);
    }
    if (!inners.isEmpty()) {
        i_sInnerCode = inners.at(i_idxInner).getText(rip::ModelItem::IDX_INNER_CODE);
        i_sInnerName = inners.at(i_idxInner).getText(rip::ModelItem::IDX_INNER_NAME);
    }
}

bool AbPrinterSettingDialog::_initPort()
{
    const std::shared_ptr<rip::AbPropModel> model = _modelProperty();
    i_cdPort_a.clear();
    i_sPort_a.clear();
    if (!model) {
        _fill(LST_PORT, {}, -1);
        return false;
    }
    int selected = 0;
    for (const PortKind& kind : PORT_KINDS) {
        if (!model->getBoolean(L(kind.key)))
            continue;
        // The position is counted in the filtered list, not in PORT_KINDS. For a model with USB2,
        // 1394 and FILE and a printer on FILE, two entries are already there when FILE is reached,
        // so selected becomes 2.
        if (kind.code == i_envPrn->getPortCode())
            selected = int(i_cdPort_a.size());
        i_cdPort_a << kind.code;
        i_sPort_a << OutPortLiteral::getOutPortName(kind.code);
    }
    _fill(LST_PORT, i_sPort_a, i_cdPort_a.isEmpty() ? -1 : selected);
    // Without a match the first port is taken, and with no port at all the code becomes 0. False
    // is returned only when the model has no property, which update() answers by closing the
    // dialog.
    i_cdPort = i_cdPort_a.value(selected, 0);
    return true;
}

void AbPrinterSettingDialog::_initConnectedPrinter()
{
    // Lists the devices found on the chosen port and selects the one stored in the printer. A
    // refresh therefore goes back to the stored device and not to a choice made on screen but not
    // yet confirmed.
    cmn::StoppableList* list = _list(LST_CNCT)->getList();
    list->stopListener();
    list->clear();
    // These lists run parallel to the rows on screen, and _processOk uses the selected row as
    // index into them. Each row added below must add exactly one entry as well.
    i_s1394Desc_a.clear();
    i_sUsb2Desc_a.clear();
    try {
        const bool device = i_cdPort == OutPortLiteral::PORT_1394 || i_cdPort == OutPortLiteral::PORT_USB2;
        rip::PortRecords records;
        // Only USB2 and 1394 have devices to list. For other ports, after a port problem or when
        // the enumeration fails, the list simply stays empty.
        if (device && rip::PortUtil::checkPortProblem(i_cdPort) && rip::PortUtil::enumPrinterPorts(records)) {
            const std::shared_ptr<rip::PropPortUsb2> usb2 = i_envPrn->getPropUsb2();
            const std::shared_ptr<rip::PropPort1394> fw = i_envPrn->getProp1394();
            const QString usbName = usb2 ? usb2->getString(L(rip::AbPropOutPort::PRINTER_NAME)) : QString();
            const QString fwPort = fw ? fw->getString(L(rip::PropPort1394::DEVICE_PORT_NO)) : QString();
            int selection = -1;
            for (qsizetype i = 0; i < records.size(); ++i) {
                const rip::PortRecord& record = records.getRecord(i);
                if (record.getInteger(L(rip::PortRecord::PORT_CODE)) != i_cdPort)
                    continue;
                if (i_cdPort == OutPortLiteral::PORT_USB2) {
                    const QString name = record.getString(L(rip::PortRecord::PRINTER_NAME));
                    i_sUsb2Desc_a << name;
                    list->addItem(name);
                    // Takes the row just added, not the record number i, because records of other
                    // ports are skipped. With records USB2, 1394, USB2 and USB2 chosen, the third
                    // record stands in row 1.
                    if (!usbName.isEmpty() && name == usbName)
                        selection = list->count() - 1;
                } else {
                    // The device as the port manager names it; its port number when it names none.
                    QString portNo = record.getString(L(rip::PortRecord::DEVICE_PORT_NO));
                    if (portNo.isEmpty())
                        portNo = record.getString(L(rip::PortRecord::PORT_NO));
                    i_s1394Desc_a << portNo;
                    // The row shows model and state, while the port number goes into
                    // i_s1394Desc_a. The row is added even if the text is empty, which keeps the
                    // two in step.
                    list->addItem(_getModelStatus(portNo));
                    if (!fwPort.isEmpty() && portNo == fwPort)
                        selection = list->count() - 1;
                }
            }
            if (selection >= 0)
                list->setSelectedIndex(selection);
        }
    } catch (...) {
        handled();
    }
    // Stands after the catch, so the list reports again even if the enumeration threw.
    list->startListener();
}

QString AbPrinterSettingDialog::_getModelStatus(const QString& portNo)
{
    try {
        const std::shared_ptr<rip::PropPort1394> fw = i_envPrn->getProp1394();
        if (!fw)
            return QString(QLatin1String(""));
        // Works on a copy: the query needs the port number of the device being listed, and setting
        // it in the printer's own property would change the stored choice while merely listing.
        std::unique_ptr<rip::AbTextProperty> copy = fw->clone();
        auto* port = dynamic_cast<rip::PropPort1394*>(copy.get());
        port->set(L(rip::PropPort1394::DEVICE_PORT_NO), portNo);
        cmn::STRING model;
        cmn::INTEGER status;
        // A device that does not answer gives an empty text and not an error, so the remaining
        // devices are still listed.
        if (i_procIo->getModelStatus(*port, model, status) != rip::PrnStatIo::NATIVE_SUCCESS)
            return QString(QLatin1String(""));
        return cmn::MessageFormat::format(L(PTN_1394_ENTRY), model.getString(),
                                          rip::PrnStatLiteral::getEngineStatus(status.intValue()));
    } catch (...) {
        handled();
        return QString(QLatin1String(""));
    }
}

void AbPrinterSettingDialog::_initPrinterName()
{
    if (auto* field = dynamic_cast<cmn::TextField*>(i_mprContents.getComponent(L(TXT_NAME))))
        field->setText(i_envPrn->getPrinterName());
}

void AbPrinterSettingDialog::_initPlotter()
{
    QWidget* button = i_mprContents.getComponent(L(BTN_PLOTTER));
    const std::shared_ptr<rip::AbPropModel> model = _modelProperty();
    // The button appears only for models that can cut. For the others the printer's plotter
    // settings are dropped as well, so that none are carried over to a model without a cutter.
    if (model && model->getBoolean(L(rip::AbPropModel::F_CUTTING))) {
        button->setVisible(true);
        // Settings that are already there are kept; defaults for the model are made only when the
        // printer has none.
        if (!i_envPrn->getPropPlotter()) {
            const rip::ModelItem& item = i_itmModel_a.at(i_idxModel);
            const std::shared_ptr<rip::AbPropPlotterModel> plotter =
                i_ctlrModel->getPlotterModelProperty(item.getCode(), item.getSubCode());
            if (plotter) {
                i_envPrn->setPropPlotterModel(plotter);
                i_envPrn->setPropPlotter(std::make_shared<rip::PropPlotter>(plotter.get()));
            }
        }
    } else {
        button->setVisible(false);
        i_envPrn->setPropPlotter(nullptr);
    }
}

void AbPrinterSettingDialog::update(QObject* source, const cmn::ComponentEvent& event)
{
    const QString name = nameOf(source);
    try {
        if (name == QLatin1String(LST_MODEL)) {
            // A new model makes all lists below it stale, so picture, inner models, ports, devices
            // and plotter are renewed in this order. Without a model property the dialog gives a
            // warning and closes as rejected.
            i_idxModel = _selected(LST_MODEL);
            if (auto* image = dynamic_cast<cmn::ImageComponent*>(i_mprContents.getComponent(L(CMP_IMAGE))))
                image->setImage(i_imgModel_a.value(i_idxModel));
            _initInnerModel();
            if (!_initPort()) {
                _refuse(msg(MSG_NO_MODEL));
                done(QDialog::Rejected);
                return;
            }
            _initConnectedPrinter();
            _initPlotter();
        } else if (name == QLatin1String(LST_INER)) {
            i_idxInner = _selected(LST_INER);
            const QList<cmn::IndexedTextItems> inners = i_itmModel_a.value(i_idxModel).getInners();
            // Without a valid selection the previous code and name stay as they are.
            if (i_idxInner >= 0 && i_idxInner < inners.size()) {
                i_sInnerCode = inners.at(i_idxInner).getText(rip::ModelItem::IDX_INNER_CODE);
                i_sInnerName = inners.at(i_idxInner).getText(rip::ModelItem::IDX_INNER_NAME);
            }
        } else if (name == QLatin1String(LST_PORT)) {
            // With no row selected the present port is kept, since value() falls back to its
            // second argument. The devices belong to the port, so their list is filled anew.
            i_cdPort = i_cdPort_a.value(_selected(LST_PORT), i_cdPort);
            _initConnectedPrinter();
        } else if (name == QLatin1String(BTN_PORT)) {
            _processPortProperty();
        } else if (name == QLatin1String(BTN_RFRH)) {
            _initConnectedPrinter();
        } else if (name == QLatin1String(BTN_PLOTTER)) {
            _processPlotterProperty();
        } else {
            AbPrinterEnvDialog::update(source, event);
        }
    } catch (...) {
        handled();
    }
}

void AbPrinterSettingDialog::_processPortProperty()
{
    try {
        // The dialog's class name is formed from the port's description, so each kind of port can
        // have a dialog of its own. If none is created or build() fails, nothing is shown.
        const QString cls = cmn::MessageFormat::format(L(rip::AbPortDialog::PTN_DIALOG), OutPortLiteral::getOutPortDesc(i_cdPort));
        std::unique_ptr<rip::AbSinglePortDialog> dialog(
            rip::ClassUtil::newWindowInstance<rip::AbSinglePortDialog, QWidget*, std::shared_ptr<rip::PrinterEnv>>(
                cls, parentWidget(), i_envPrn));
        if (dialog && dialog->build())
            dialog->exec();
    } catch (...) {
        handled();
    }
}

void AbPrinterSettingDialog::_processPlotterProperty()
{
    try {
        // The plotter dialog gets the shared i_envPrn itself, which is why Cancel has to restore
        // the plotter settings afterwards.
        rip::AbOkDialog::open<rip::PlotterDialog>(parentWidget(), i_envPrn);
    } catch (...) {
        handled();
    }
}

void AbPrinterSettingDialog::_refuse(const QString& text)
{
    rip::MsgIssue::warning(this, text);
}

void AbPrinterSettingDialog::_processOk()
{
    try {
        auto* field = dynamic_cast<cmn::TextField*>(i_mprContents.getComponent(L(TXT_NAME)));
        const QString name = field ? field->text() : QString();
        // All checks and the confirmation come before the first write to the printer. A refusal at
        // any of them returns with i_envPrn untouched and leaves the dialog open for a correction.
        if (!_checkBeforeOk(name))
            return;
        cmn::STRING message;
        if (!i_ctlrModel->checkPortRedundance(*i_envPrn, i_cdPort, message)) {
            _refuse(message.getString());
            return;
        }
        const int device = _selected(LST_CNCT);
        // Only these two ports name a device. For them a row must be selected, and the device must
        // not clash with another printer; the remaining ports need neither.
        if (i_cdPort == OutPortLiteral::PORT_USB2 || i_cdPort == OutPortLiteral::PORT_1394) {
            if (device < 0) {
                _refuse(msg(MSG_NOT_SPECIFY));
                return;
            }
            const bool free = i_cdPort == OutPortLiteral::PORT_USB2
                                  ? i_ctlrModel->checkUsb2PortRedundance(*i_envPrn, i_sUsb2Desc_a.value(device), message)
                                  : i_ctlrModel->check1394PortRedundance(*i_envPrn, i_s1394Desc_a.value(device), message);
            if (!free) {
                _refuse(message.getString());
                return;
            }
        }
        // Only 0 goes on to register; any other answer returns to the dialog.
        if (_showRegisterConfirmDialog(name) != 0)
            return;

        if (i_cdPort == OutPortLiteral::PORT_USB2) {
            if (const std::shared_ptr<rip::PropPortUsb2> usb2 = i_envPrn->getPropUsb2())
                usb2->set(L(rip::AbPropOutPort::PRINTER_NAME),
                          device >= 0 ? i_sUsb2Desc_a.value(device) : QString(QLatin1String("")));
        } else if (i_cdPort == OutPortLiteral::PORT_1394) {
            if (const std::shared_ptr<rip::PropPort1394> fw = i_envPrn->getProp1394())
                fw->set(L(rip::PropPort1394::DEVICE_PORT_NO),
                        device >= 0 ? i_s1394Desc_a.value(device) : QString(QLatin1String("")));
        }
        // Code, sub-code and model name are taken from the same item, so they cannot disagree. The
        // inner model and port come from the members that the list events kept up to date.
        const rip::ModelItem& item = i_itmModel_a.at(i_idxModel);
        i_envPrn->setCode(item.getCode());
        i_envPrn->setSubCode(item.getSubCode());
        i_envPrn->setModel(item.getModel());
        i_envPrn->setInnerCode(i_sInnerCode);
        i_envPrn->setInnerModel(i_sInnerName);
        i_envPrn->setPrinterName(name);
        i_envPrn->setPortCode(i_cdPort);
        accept();
    } catch (...) {
        handled();
    }
}

void AbPrinterSettingDialog::_processCancel()
{
    try {
        // For a cutting model, the plotter settings may have been created or edited in i_envPrn
        // while the dialog was open, so those of i_envClone are put back. The other choices need
        // no such step, as only _processOk writes them.
        const std::shared_ptr<rip::AbPropModel> model = _modelProperty();
        if (model && model->getBoolean(L(rip::AbPropModel::F_CUTTING)))
            i_envPrn->setPropPlotter(i_envClone->getPropPlotter());
    } catch (...) {
        handled();
    }
    // Outside the try block, so the dialog closes even if restoring the settings threw.
    _close(QDialog::Rejected);
}

} // namespace tovra
