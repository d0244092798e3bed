/*
 * Collects the fixed strings for finding and configuring a separate file and print server through
 * the Windows registry. They fall into three groups: program names, names of registry values, and
 * key paths that all lie under one root. The strings have to match what that server itself uses,
 * so they are data to be kept letter for letter, not wording to be tidied. The class has no
 * behaviour and cannot be instantiated.
 */
#pragma once

namespace rip {

// Names of the outside file and print server for Mac clients: its programs, registry value
// names and key paths. A key path constant whose name ends in "_" has a trailing backslash.
class PcMaclanLiteral final
{
public:
    PcMaclanLiteral() = delete;

    // The MDL_ names are file names with the .EXE ending, and the PRG_ names are the same words
    // without it. They are not interchangeable where a full file name is compared.
    static constexpr const char* MDL_FILE_SERVER = "ATSERVER.EXE";
    static constexpr const char* MDL_PRINT_SERVER = "ATSPOOL.EXE";
    static constexpr const char* PRG_FILE_SERVER = "ATSERVER";
    static constexpr const char* PRG_PRINT_SERVER = "ATSPOOL";

    static constexpr const char* RENT_BOOT_PATH = "BootPath";
    // Value names of a spooler entry.
    static constexpr const char* RENT_SPOOLER_AVAIL = "Avail";
    // Spaces are part of a registry value name. "Font List" and "Printer Type" have one while
    // "IniDefName" has none, so evening out the spelling would make a lookup miss the value.
    static constexpr const char* RENT_SPOOLER_EXTENSION = "Extension";
    static constexpr const char* RENT_SPOOLER_FONT_LIST = "Font List";
    static constexpr const char* RENT_SPOOLER_GHOSTSCRIPT_OPTIONS = "GhostScript Options";
    static constexpr const char* RENT_SPOOLER_INIDEFNAME = "IniDefName";
    static constexpr const char* RENT_SPOOLER_PAP_STATUS = "Pap Status";
    static constexpr const char* RENT_SPOOLER_PORT = "Port";
    static constexpr const char* RENT_SPOOLER_PRINTER_TYPE = "Printer Type";
    static constexpr const char* RENT_SPOOLER_QUEUE = "Queue";
    static constexpr const char* RENT_SPOOLER_QUOTE = "Quote";
    static constexpr const char* RENT_SPOOLER_SPOOLER_TYPE = "Spooler Type";
    static constexpr const char* RENT_SPOOLER_USING_GHOSTSCRIPT = "Using GhostScript";

    // The paths start at "Software" and name no registry hive, so the caller has to supply the
    // root key when opening them.
    static constexpr const char* RKEY_ROOT = R"(Software\Miramar Systems, Inc.)";
    // The form with the trailing backslash is meant for appending a subkey: this constant followed
    // by "InstallParams" gives the same text as RKEY_INSTALL. Adding a name to the plain form
    // would run the two words together. Raw strings let the single backslashes stand as they are,
    // even the last one.
    static constexpr const char* RKEY_ROOT_ = R"(Software\Miramar Systems, Inc.\)";
    static constexpr const char* RKEY_INSTALL = R"(Software\Miramar Systems, Inc.\InstallParams)";
    static constexpr const char* RKEY_INSTALL_ = R"(Software\Miramar Systems, Inc.\InstallParams\)";
    static constexpr const char* RKEY_FOLDER =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\Sharepoints)";
    static constexpr const char* RKEY_FOLDER_ =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\Sharepoints\)";
    // Here and in the paths below, the last part, such as "Name", belongs to the key path itself
    // and is not a value name to be read under ServerParms.
    static constexpr const char* RKEY_SERVER_NAME =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\ServerParms\Name)";
    static constexpr const char* RKEY_SERVER_NAME_ =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\ServerParms\Name\)";
    static constexpr const char* RKEY_AFP_LOGIN_MESSAGE =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\ServerParms\AFP Login Message)";
    static constexpr const char* RKEY_AFP_LOGIN_MESSAGE_ =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\ServerParms\AFP Login Message\)";
    // The last part is written without spaces, unlike "AFP Login Message" above and "Always
    // Rebuild Database" below.
    static constexpr const char* RKEY_ALLOW_SAVE_PASSWORD =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\ServerParms\AllowSavePassword)";
    static constexpr const char* RKEY_ALLOW_SAVE_PASSWORD_ =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\ServerParms\AllowSavePassword\)";
    static constexpr const char* RKEY_ALWAYS_REBUILD_DATABASE =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\ServerParms\Always Rebuild Database)";
    static constexpr const char* RKEY_ALWAYS_REBUILD_DATABASE_ =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\ServerParms\Always Rebuild Database\)";
    static constexpr const char* RKEY_ENCRYPTED_LOGINS_ENABLED =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\ServerParms\Encrypted Logins Enabled)";
    static constexpr const char* RKEY_ENCRYPTED_LOGINS_ENABLED_ =
        R"(Software\Miramar Systems, Inc.\File Server\Profiles\ServerParms\Encrypted Logins Enabled\)";
    // The spooler entries lie under the "Print Server" branch, whereas the share points and server
    // parameters lie under "File Server". Only the root is common to both.
    static constexpr const char* RKEY_SPOOLERS32 =
        R"(Software\Miramar Systems, Inc.\Print Server\Profiles\Spoolers32)";
    static constexpr const char* RKEY_SPOOLERS32_ =
        R"(Software\Miramar Systems, Inc.\Print Server\Profiles\Spoolers32\)";
};

} // namespace rip
