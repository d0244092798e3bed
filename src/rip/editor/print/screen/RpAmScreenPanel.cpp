/*
 * Builds the tab's shape list and number spinners, loads them from the print document and writes
 * each change back to it. forceDisp carries values from document to widgets with the listeners
 * stopped, so that loading is not taken for an edit. update carries them the other way, choosing
 * the setter by the widget that sent the event. Both do nothing until a document has been set, and
 * both hand exceptions to the shared handler instead of letting them out.
 */
#include "rip/editor/print/screen/RpAmScreenPanel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

RpAmScreenPanel::RpAmScreenPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane)
    , i_mdtrPrint(mediator)
{
    // build() is called here because virtual calls reach this class's overrides only once its own
    // constructor is running. It must come before _initList, which uses the list made in
    // _createComponents.
    build();
    _initList();
}

// The codes start at 0 and the keys at 1, padded to two digits: code 0 gives "p301" and code 9
// gives "p310".
QString RpAmScreenPanel::getShapeKey(int code)
{
    return cmn::MessageFormat::format(L(PTN_SHAPE), QVariantList{code + 1});
}

cmn::NumberSpinner* RpAmScreenPanel::_spinner(const char* name, int decimals, int columns, double minimum, double maximum)
{
    cmn::NumberSpinner* spinner = NumberSpinnerFactory::getInstance().create(L(name), this, decimals, columns);
    // New limits can push the current value into range, and that must not be reported as an edit.
    spinner->stopListener();
    spinner->setMinimum(minimum);
    spinner->setMaximum(maximum);
    spinner->startListener();
    // Registers the spinner beside the list and the labels in the tab's component map.
    i_mprCmp.addComponent(spinner);
    return spinner;
}

void RpAmScreenPanel::_createComponents()
{
    i_lstShape = ListPaneFactory::getInstance().create(L(LST_SHAPE), this, SHAPES);
    i_mprCmp.addComponent(i_lstShape);
    // No decimals here, because update() stores the ruling as a whole number; the angles below
    // keep two.
    i_spiLpi = _spinner(SPI_LPI, 0, 3, 16, 150);
    i_spiC = _spinner(SPI_ANGLE_C, 2, 5, 0, 360);
    i_spiM = _spinner(SPI_ANGLE_M, 2, 5, 0, 360);
    i_spiY = _spinner(SPI_ANGLE_Y, 2, 5, 0, 360);
    i_spiK = _spinner(SPI_ANGLE_K, 2, 5, 0, 360);
    // _layoutComponents fetches these labels again by name, so a label placed there must also be
    // listed here.
    for (const char* label : {LBL_SHAPE, LBL_LPI, LBL_ANGLE_C, LBL_ANGLE_M, LBL_ANGLE_Y, LBL_ANGLE_K, LBL_ANGLE})
        i_mprCmp.addComponent(LabelFactory::getInstance().create(L(label)));
}

void RpAmScreenPanel::_layoutComponents()
{
    QScrollArea* scroll = ScrollPaneFactory::getInstance().create(L(SPN_AM), 31, 20);
    auto* content = new QWidget();
    content->setObjectName(L(PNL_AM));
    // The three groups side by side, so that they show whole below the profile table.
    auto* column = new QGridLayout(content);

    // Puts a new box in the given column of row 0 and returns its grid. The box and grid belong to
    // their Qt parents, so nothing here deletes them.
    auto group = [&](int index) {
        auto* box = new QGroupBox(content);
        column->addWidget(box, 0, index, Qt::AlignTop);
        auto* grid = new QGridLayout(box);
        return grid;
    };
    QGridLayout* shape = group(0);
    shape->addWidget(i_mprCmp.getComponent(L(LBL_SHAPE)), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    shape->addWidget(i_lstShape, 0, 1);
    QGridLayout* lpi = group(1);
    lpi->addWidget(i_mprCmp.getComponent(L(LBL_LPI)), 0, 0, Qt::AlignLeft);
    lpi->addWidget(i_spiLpi, 0, 1, Qt::AlignLeft);
    lpi->setColumnStretch(1, 1);
    QGridLayout* angle = group(2);
    angle->addWidget(i_mprCmp.getComponent(L(LBL_ANGLE)), 0, 1, Qt::AlignLeft);
    // Row 0 already holds the heading above the spinners, so the four colours take rows 1 to 4.
    int row = 1;
    for (auto [label, spinner] : {std::pair{LBL_ANGLE_C, i_spiC}, std::pair{LBL_ANGLE_M, i_spiM},
                                  std::pair{LBL_ANGLE_Y, i_spiY}, std::pair{LBL_ANGLE_K, i_spiK}}) {
        angle->addWidget(i_mprCmp.getComponent(L(label)), row, 0, Qt::AlignLeft);
        angle->addWidget(spinner, row, 1, Qt::AlignLeft);
        ++row;
    }
    angle->setColumnStretch(1, 1);
    // Row 1 and column 3 are empty and take all the spare space, which keeps the three groups
    // together at the top left.
    column->setRowStretch(1, 1);
    column->setColumnStretch(3, 1);
    // The content already has its layout at this point, as the scroll area needs, and from here on
    // the scroll area owns it.
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);

    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 0, 0);
}

// The position of an item is its shape code: update() stores the selected index as it is and
// forceDisp selects by code. Sorting or inserting items would therefore change what gets stored.
void RpAmScreenPanel::_initList()
{
    cmn::StoppableList* list = i_lstShape->getList();
    list->stopListener();
    list->clear();
    for (int code = 0; code < SHAPES; ++code)
        list->addItem(LiteralLocalizer::getInstance().getString(getShapeKey(code)));
    list->startListener();
}

// Covers the same widgets as _startListener. A new input has to be added to both, or it would
// report loading as an edit or stay silent afterwards.
void RpAmScreenPanel::_stopListener()
{
    i_lstShape->getList()->stopListener();
    for (cmn::NumberSpinner* s : {i_spiLpi, i_spiC, i_spiM, i_spiY, i_spiK})
        s->stopListener();
}

void RpAmScreenPanel::_startListener()
{
    i_lstShape->getList()->startListener();
    for (cmn::NumberSpinner* s : {i_spiLpi, i_spiC, i_spiM, i_spiY, i_spiK})
        s->startListener();
}

void RpAmScreenPanel::forceDisp()
{
    if (!i_prmPrint)
        return;
    _stopListener();
    try {
        // A missing shape and a code outside 0 to 9 both end as -1, meaning no selection: 9
        // selects the last item, 10 selects none.
        const qint32 shape = i_prmPrint->getRipSepShape().value_or(-1);
        i_lstShape->getList()->setSelectedIndex(shape >= 0 && shape < SHAPES ? shape : -1);
        if (shape < 0 || shape >= SHAPES)
            i_lstShape->getList()->clearSelection();
        // A ruling or angle missing from the document skips its spinner, which keeps the number it
        // has.
        if (const auto v = i_prmPrint->getRipSepLpi())
            i_spiLpi->setValue(*v);
        // All four angles are read before the first spinner is touched, so an exception while
        // reading leaves every angle spinner as it was.
        const std::pair<cmn::NumberSpinner*, std::optional<float>> angles[] = {
            {i_spiC, i_prmPrint->getRipSepAngleCyan()},
            {i_spiM, i_prmPrint->getRipSepAngleMagenta()},
            {i_spiY, i_prmPrint->getRipSepAngleYellow()},
            {i_spiK, i_prmPrint->getRipSepAngleBlack()}};
        for (const auto& [spinner, value] : angles)
            if (value)
                spinner->setValue(static_cast<double>(*value));
    } catch (...) {
        // Ending the exception here lets _startListener below run; otherwise the tab would go on
        // ignoring the operator's input.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    _startListener();
}

void RpAmScreenPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_prmPrint)
        return;
    try {
        // The event may name either the inner list or the pane around it.
        if (source == i_lstShape->getList() || source == i_lstShape) {
            const int index = i_lstShape->getList()->getSelectedIndex();
            // With nothing selected the index is negative, and the document keeps the shape it
            // has.
            if (index >= 0)
                i_prmPrint->setRipSepShape(index);
        } else if (source == i_spiLpi) {
            // The cast drops any fraction rather than rounding, so 99.9 would be stored as 99.
            i_prmPrint->setRipSepLpi(static_cast<qint32>(i_spiLpi->getNumber().toDouble()));
        } else if (source == i_spiC) {
            i_prmPrint->setRipSepAngleCyan(i_spiC->getNumber().toFloat());
        } else if (source == i_spiM) {
            i_prmPrint->setRipSepAngleMagenta(i_spiM->getNumber().toFloat());
        } else if (source == i_spiY) {
            i_prmPrint->setRipSepAngleYellow(i_spiY->getNumber().toFloat());
        } else if (source == i_spiK) {
            i_prmPrint->setRipSepAngleBlack(i_spiK->getNumber().toFloat());
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
