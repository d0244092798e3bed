#pragma once

#include <QMutex>
#include <QString>

namespace rip {

class AbLayoutPreviewPanel;
class IfLayoutMediator;
class IfTileLayoutMediator;

// Makes the layout preview of the editor printer's model by class name: the prefix and the
// model's code and sub code ("LayPrev010201"). A model without such a class gives no preview
// (null), and the failure is logged.
class LayoutPreviewFactory final
{
public:
    static LayoutPreviewFactory& getInstance();
    static void disposeInstance();

    // An editable layout preview, built; the caller owns it.
    AbLayoutPreviewPanel* create(IfLayoutMediator* mediator, const QString& name);
    // An editable tile layout preview (roll models).
    AbLayoutPreviewPanel* create(IfTileLayoutMediator* mediator, const QString& name);

    // The registered name of a per-model preview.
    static QString getClassName(const char* prefix, const QString& code, const QString& subCode);
    // Registers the per-model layout previews (the library's init function calls it).
    static void registerClasses();

private:
    LayoutPreviewFactory() = default;
    template <class Mediator>
    AbLayoutPreviewPanel* _createLayoutPreviewInstance(const char* prefix, Mediator* mediator, const QString& name);

    static QMutex c_lock;
    static LayoutPreviewFactory* c_snglThis;
};

} // namespace rip
