#pragma once

#include "rip/properties/AbPropWindow.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// State file "OptionDialog.properties" of the option dialog.
class PropOptionDialog final : public AbPropWindow {
public:
    static constexpr const char* MY_FILE_NAME = "OptionDialog.properties";
    // The smallest height a stored file of before 1.01 keeps.
    static constexpr qint32 MIN_HEIGHT = 420;

    static PropOptionDialog& getInstance() { return PropSingleton<PropOptionDialog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropOptionDialog>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

protected:
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;
    QList<QPair<QString, qint32>> _defaultValues() const override;

private:
    PropOptionDialog();
    friend class PropSingleton<PropOptionDialog>;
};

} // namespace rip
