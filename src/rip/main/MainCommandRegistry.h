#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace cmn {
class IfActionCommand;
class IfEnableChecker;
}

namespace rip {

// The commands and enabling conditions the main window's actions bind, found by class name:
// the action tables name them ("CmdFileExit", "EnblrJobStandby", ...) and each library that
// owns such classes registers them once from its init function (a command by a factory of a
// new object, a condition by the accessor of its shared instance). A name nobody registered
// binds nothing: an action without a command plays the warning sound when it fires, a missing
// condition is left out of the action's list.
class MainCommandRegistry final
{
public:
    MainCommandRegistry() = delete;

    using CommandFactory = std::function<std::unique_ptr<cmn::IfActionCommand>()>;
    using EnablerAccessor = std::function<cmn::IfEnableChecker*()>;

    static void registerCommand(const QString& className, CommandFactory factory);
    static void registerEnabler(const QString& className, EnablerAccessor accessor);
    // Forgets a registration (tests).
    static void unregister(const QString& className);

    // A new command of that class; null when none is registered.
    static std::unique_ptr<cmn::IfActionCommand> createCommand(const QString& className);
    // The shared condition of that class; null when none is registered.
    static cmn::IfEnableChecker* getEnabler(const QString& className);
    static bool isRegistered(const QString& className);

    // Registers the shell's own commands and conditions (the File exit, the option and version
    // dialogs and the conditions they need); calling it again changes nothing.
    static void registerShellClasses();
};

} // namespace rip
