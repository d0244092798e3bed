#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QList>
#include <QPoint>

#include <optional>

#include <memory>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace cmn {
class NumberTextField;
class TextField;
}

namespace rip {

class AbPropModel;

// The base of the read-only information panels of the job property dialog and of the condition
// window's tabs. A panel keeps the documents it is handed (through the IfProp...Panel
// interfaces) and shows nothing until forceDisp; a panel without its main document empties its
// fields. Concrete panels call build() in their constructor.
class AbPropertyInfoPanel : public AbMappablePanel
{
public:
    // Left insets of rows under a heading, and of rows under those.
    static constexpr int INDENT = 15;
    static constexpr int INDENT2 = 30;

    AbPropertyInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    // Empties the text fields (_clear).
    void clear();
    // Shows the documents the panel holds.
    virtual void forceDisp() = 0;

protected:
    // Builds the panel; a component made for a row that the panel did not lay out (rows that
    // depend on the model or the method) is hidden, so that it cannot stand over the rows that
    // are laid out.
    void _buildPanel() override;
    // Sets every text field among the panel's own components to the empty text.
    virtual void _clear();
    virtual void _dispProperty() = 0;

    // A read-only text field, registered under its name.
    QLineEdit* _addTextField(const QString& name);
    // A read-only number field with the decimals, and a read-only length field (in the
    // environment's unit), registered under their names.
    QLineEdit* _addNumberField(const QString& name, int decimals);
    QLineEdit* _addLengthField(const QString& name, int decimals = 2);
    // Shows the value in the number or length field of that name; none empties it.
    void _showNumber(const QString& name, const std::optional<double>& value);
    void _showLength(const QString& name, const std::optional<double>& mm);
    // A label whose text comes from its name, registered under its name.
    QLabel* _addLabel(const QString& name);
    // One row of the panel's grid: the label in column 0, indented, and the value (if any)
    // stretched in column 1.
    static void _addRow(QGridLayout& grid, int row, QWidget* label, QWidget* value, int indent = 0);

    std::shared_ptr<AbPropModel> i_propModel;

public:
    // The text shown by a field of the panel; null when the panel has no such text field.
    QString getFieldText(const QString& name) const;

protected:
    // One line of a panel: a label, up to two value fields and a unit label (null names for
    // none). A heading holds its label only; an indented line stands off from the left edge.
    struct InfoRow
    {
        const char* label = nullptr;
        const char* field = nullptr;
        const char* unit = nullptr;
        bool indented = false;
        const char* field2 = nullptr;
    };

    // What forceDisp does: shows the documents when the main one is set, else empties the fields.
    void _dispOrClear(bool documentSet);

    // Components made by the factories under their names and registered in the map.
    QLabel* _createLabel(const QString& name);
    cmn::TextField* _createText(const QString& name);
    cmn::NumberTextField* _createNumber(const QString& name, int decimals);

    // Lays the rows out, top to bottom, in a grid of label, value and unit, the value column
    // taking the free width; a filler below keeps them at the top.
    void _layoutRows(const QList<InfoRow>& rows);

    // Sets the text of a text field, or the value of a number field (empty for none); a length
    // field takes mm and shows its own unit.
    void _setText(const char* field, const QString& text);
    void _setNumber(const char* field, std::optional<double> value);
    void _setText(const QString& field, const QString& text);
    void _setNumber(const QString& field, std::optional<double> value);
    // Shows or hides a component of the map.
    void _setVisible(const char* name, bool visible);

    // The literal text of a key.
    static QString _lit(const char* key);
    // The on/off text of a flag; an absent flag leaves the text empty.
    static QString _onOff(std::optional<bool> flag);

    QGridLayout* i_grid = nullptr;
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
