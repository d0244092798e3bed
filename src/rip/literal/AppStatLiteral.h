#pragma once

#include <QtGlobal>

namespace rip {

// Start modes, engine cores and packages of the application status.
class AppStatLiteral final
{
public:
    AppStatLiteral() = delete;

    static constexpr qint32 MODE_NORMAL = 0;
    static constexpr qint32 MODE_REMOVE_DRIVER = 1;
    static constexpr qint32 MODE_CHANGE_WORK_DIR = 2;
    static constexpr qint32 MODE_INIT_PRINTER = 3;

    // Engine cores: the PostScript core and the outside Kiv RIP core.
    static constexpr qint32 CORE_CPSI = 0;
    static constexpr const char* S_CORE_CPSI = "Cpsi";
    static constexpr qint32 CORE_KIV = 1;
    static constexpr const char* S_CORE_KIV = "Kiv";

    // Packages: the earlier product variant and this one.
    static constexpr qint32 PKG_QNP2 = 0;
    static constexpr const char* S_PKG_QNP2 = "qnp2";
    static constexpr qint32 PKG_TOVRA = 1;
    static constexpr const char* S_PKG_TOVRA = "tovra";
};

} // namespace rip
