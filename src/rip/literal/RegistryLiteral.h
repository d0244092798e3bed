#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// Registry root keys, value names and key paths of the system and of the operating system.
// A key path constant whose name ends in "_" is the same path with a trailing backslash.
class RegistryLiteral final
{
public:
    RegistryLiteral() = delete;

    // Predefined root keys (their published 32-bit values).
    static constexpr qint32 HKEY_CLASSES_ROOT = static_cast<qint32>(0x80000000u);
    static constexpr qint32 HKEY_CURRENT_USER = static_cast<qint32>(0x80000001u);
    static constexpr qint32 HKEY_LOCAL_MACHINE = static_cast<qint32>(0x80000002u);
    static constexpr qint32 HKEY_USERS = static_cast<qint32>(0x80000003u);
    static constexpr qint32 HKEY_CURRENT_CONFIG = static_cast<qint32>(0x80000005u);
    static constexpr qint32 HKEY_DYN_DATA = static_cast<qint32>(0x80000006u);

    // Value names.
    static constexpr const char* RENT_ROOT_DIR = "InstallDir";
    static constexpr const char* RENT_LOG_LVL = "Level";
    static constexpr const char* RENT_INSTALLER_LOGGING = "Logging";
    static constexpr const char* RENT_NT_CURRENT_VERSION = "CurrentVersion";
    static constexpr const char* RENT_NT_CSD_VERSION = "CSDVersion";
    static constexpr const char* RENT_NT_PRODUCT_NAME = "ProductName";
    static constexpr const char* RENT_NT_SUB_VERSION = "SubVersionNumber";

    // Key paths.
    static constexpr const char* RKEY_BASE = R"(Software\Zorvik\)";
    static constexpr const char* RKEY_MP_ROOT = R"(Software\Zorvik\VuzadIziriRIZ)";
    static constexpr const char* RKEY_MP_ROOT_ = R"(Software\Zorvik\VuzadIziriRIZ\)";
    static constexpr const char* RKEY_SP_ROOT = RKEY_MP_ROOT;
    static constexpr const char* RKEY_SP_ROOT_ = RKEY_MP_ROOT_;
    static constexpr const char* RKEY_NT_CURRENT = R"(Software\Microsoft\Windows NT\CurrentVersion)";
    static constexpr const char* RKEY_NT_CURRENT_ = R"(Software\Microsoft\Windows NT\CurrentVersion\)";
    static constexpr const char* RKEY_INSTALLER = R"(Software\Policies\Microsoft\Windows\Installer)";
    static constexpr const char* RKEY_INSTALLER_ = R"(Software\Policies\Microsoft\Windows\Installer\)";
    static constexpr const char* RKEY_FWPORT = R"(SYSTEM\CurrentControlSet\Services\FWPort)";
    static constexpr const char* RKEY_FWPORT_ = R"(SYSTEM\CurrentControlSet\Services\FWPort\)";
    static constexpr const char* RKEY_PAR1284 = R"(SYSTEM\CurrentControlSet\Services\PAR1284\Parameters)";
    static constexpr const char* RKEY_PAR1284_ = R"(SYSTEM\CurrentControlSet\Services\PAR1284\Parameters\)";
    static constexpr const char* RKEY_PRINTER =
        R"(SYSTEM\CurrentControlSet\Control\Print\Environments\Windows NT x86\Drivers\Version-3)";
    static constexpr const char* RKEY_PRINTER_ =
        R"(SYSTEM\CurrentControlSet\Control\Print\Environments\Windows NT x86\Drivers\Version-3\)";
    static constexpr const char* RKEY_ICS = R"(SYSTEM\CurrentControlSet\Services\SharedAccess)";
    static constexpr const char* RKEY_ICS_ = R"(SYSTEM\CurrentControlSet\Services\SharedAccess\)";
    static constexpr const char* RKEY_ICS_DOMAIN_APP_LIST =
        R"(SYSTEM\CurrentControlSet\Services\SharedAccess\Parameters\FirewallPolicy\DomainProfile\AuthorizedApplications\List)";
    static constexpr const char* RKEY_ICS_DOMAIN_APP_LIST_ =
        R"(SYSTEM\CurrentControlSet\Services\SharedAccess\Parameters\FirewallPolicy\DomainProfile\AuthorizedApplications\List\)";
    static constexpr const char* RKEY_ICS_STANDARD_APP_LIST =
        R"(SYSTEM\CurrentControlSet\Services\SharedAccess\Parameters\FirewallPolicy\StandardProfile\AuthorizedApplications\List)";
    static constexpr const char* RKEY_ICS_STANDARD_APP_LIST_ =
        R"(SYSTEM\CurrentControlSet\Services\SharedAccess\Parameters\FirewallPolicy\StandardProfile\AuthorizedApplications\List\)";

    // The installation's key: RKEY_BASE followed by the registry root of the command line when
    // one was given (a non-empty "-r:" value), otherwise RKEY_MP_ROOT.
    static QString getRootKey();
    // The same with a trailing backslash.
    static QString getRootKey_();
};

} // namespace rip
