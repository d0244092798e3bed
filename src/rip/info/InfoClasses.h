#pragma once

#include <QString>

namespace rip {

// The information panel classes, registered by name in the class registry (as window classes
// of base AbPropertyInfoPanel, built from InfoPanelArgs) so that the job property dialog can
// make the panel of a job's method by its composed class name.
class InfoClasses final
{
public:
    static constexpr const char* PACKAGE = "zorvik.rip.info.";

    InfoClasses() = delete;

    // Registers every panel class once.
    static void registerClasses();
    // The registered name of a panel class ("ClFileInfoPanel" gives "zorvik.rip.info.ClFileInfoPanel").
    static QString fullName(const QString& className);
};

} // namespace rip
