#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QPoint>

#include <memory>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace rip {

class AbPropModel;

// The base of the read-only information panels of the job property dialog and of the condition
// window's tabs. A panel keeps the documents it is handed (through the IfProp...Panel
// interfaces) and shows nothing until forceDisp; a panel without its main document empties its
// fields. Concrete panels call build() in their constructor.
class AbPropertyInfoPanel : public AbMappablePanel
{
public:
    AbPropertyInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    // Empties the text fields (_clear).
    void clear();
    // Shows the documents the panel holds.
    virtual void forceDisp() = 0;

protected:
    // Sets every text field among the panel's own components to the empty text.
    virtual void _clear();
    virtual void _dispProperty() = 0;

    // A read-only text field, registered under its name.
    QLineEdit* _addTextField(const QString& name);
    // A read-only number field with the decimals, and a read-only length field (2 decimals, in
    // the environment's unit), registered under their names.
    QLineEdit* _addNumberField(const QString& name, int decimals);
    QLineEdit* _addLengthField(const QString& name);
    // Shows the value in the number or length field of that name; none empties it.
    void _showNumber(const QString& name, const std::optional<double>& value);
    void _showLength(const QString& name, const std::optional<double>& mm);
    // A label whose text comes from its name, registered under its name.
    QLabel* _addLabel(const QString& name);
    // One row of the panel's grid: the label in column 0, indented, and the value (if any)
    // stretched in column 1.
    static void _addRow(QGridLayout& grid, int row, QWidget* label, QWidget* value, int indent = 0);

    std::shared_ptr<AbPropModel> i_propModel;
};

// What the dialog hands to the constructor of an information panel made by class name.
struct InfoPanelArgs
{
    QString name;
    std::shared_ptr<AbPropModel> model;
    int printer = 0;
    int method = 0;
    QPoint tile;
};

} // namespace rip
