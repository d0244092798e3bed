#pragma once

#include <QList>
#include <QMap>
#include <QString>

class QWidget;

namespace rip {

// Fills in the tooltip and label texts of widgets from their nine-character component names:
// positions 0-4 are the tooltip key, positions 5-8 the label key; the case of a key's first
// letter chooses the bundle (lower case the common one, upper case the product one).
class ComponentLocalizer
{
public:
    static ComponentLocalizer& getInstance();
    static void disposeInstance();

    virtual ~ComponentLocalizer() = default;

    // Localises one widget by its own component name; a widget without a name is left alone.
    virtual void localizeFromComponent(QWidget* component);
    // Localises every widget of a map from component name to widget.
    virtual void localizeFromMap(const QMap<QString, QWidget*>& map);

    // The tooltip key of a component name (positions 0-4); null when the name is shorter.
    static QString tooltipKey(const QString& name);
    // The label key of a component name (positions 5-8); null when the name is shorter than nine.
    static QString labelKey(const QString& name);
    // Whether a tooltip is looked up for the name (position 2 is a decimal digit).
    static bool hasTooltip(const QString& name);

private:
    ComponentLocalizer() = default;
    void _doLocalize(const QList<QString>& names, const QList<QWidget*>& widgets);
};

} // namespace rip
