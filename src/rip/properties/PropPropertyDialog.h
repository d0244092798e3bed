/*
 * Declares a window state class whose single shared object is built on first use by PropSingleton
 * and supplies its own default values to the base.
 */
#pragma once

#include "rip/properties/AbPropWindow.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// State file "PropertyDialog.properties" of the job property dialog.
class PropPropertyDialog final : public AbPropWindow {
public:
    static constexpr const char* MY_FILE_NAME = "PropertyDialog.properties";

    static PropPropertyDialog& getInstance() { return PropSingleton<PropPropertyDialog>::getInstance(); }
    // Do not keep a reference from getInstance() across this call.
    static void disposeInstance() { PropSingleton<PropPropertyDialog>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

protected:
    QList<QPair<QString, qint32>> _defaultValues() const override;

private:
    PropPropertyDialog();
    // The constructor is private, so PropSingleton must be a friend.
    friend class PropSingleton<PropPropertyDialog>;
};

} // namespace rip
