/*
 * Runs booking scripts as child processes and turns every way a start or a run can fail into a
 * RuntimeException whose German message names the script. ExecuteScript goes through the one
 * installed runner, a ProcessScriptRunner until SetScriptRunner puts another in its place.
 * ProcessScriptRunner::Run builds the argument list from the script path and the values' texts,
 * starts the script directly with posix_spawn, using attributes and file actions held by RAII
 * wrappers, and then blocks in WaitFor until the child ends and checks how it ended.
 */
#include "framework/core/ScriptRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/TextFunctions.h"

extern char** environ;

namespace fw {

namespace {

std::unique_ptr<ScriptRunner>& InstalledRunner() {
    // A function-local static is built on first use, so a runner exists before any SetScriptRunner
    // call, whatever order the statics of other files start in.
    static std::unique_ptr<ScriptRunner> runner = std::make_unique<ProcessScriptRunner>();
    return runner;
}

String Quoted(const String& path) { return "„" + path + "“"; }

[[noreturn]] void RaiseStartFailure(const FolderItem& script, int error) {
    const String path = script.AbsolutePath();
    // `error` is the code posix_spawn returned, not errno.
    switch (error) {
    case ENOENT:
        // A script that is there but names a missing interpreter in its first line fails alike.
        if (script.Exists()) {
            throw RuntimeException("Das Buchungsscript " + Quoted(path) +
                                   " nennt in seiner ersten Zeile ein Programm, das nicht vorhanden ist.");
        }
        throw RuntimeException("Das Buchungsscript " + Quoted(path) + " ist nicht vorhanden.");
    case EACCES:
        throw RuntimeException("Das Buchungsscript " + Quoted(path) + " ist nicht ausführbar.");
    case ENOEXEC:
        throw RuntimeException("Das Buchungsscript " + Quoted(path) + " ist kein ausführbares Programm.");
    case E2BIG:
        throw RuntimeException("Die Werte der Buchung sind zu lang, um sie dem Buchungsscript " + Quoted(path) +
                               " zu übergeben.");
    default:
        throw RuntimeException("Das Buchungsscript " + Quoted(path) + " konnte nicht gestartet werden (Systemfehler " +
                               Str(error) + ").");
    }
}

// The script's own path is argument 0 and each value follows in index order as its text; an empty
// array (Ubound -1) gives the path alone.
std::vector<std::string> Arguments(const String& path, const Array<Variant>& values) {
    std::vector<std::string> arguments{path.Bytes()};
    for (int i = 0; i <= values.Ubound(); ++i) {
        std::string value = values(i).StringValue().Bytes();
        // A program argument is a C string that ends at the first NUL, so such a value would
        // arrive cut short; the message counts from 1, so index 2 is named as the 3. value.
        if (value.find('\0') != std::string::npos) {
            throw RuntimeException("Der " + Str(i + 1) + ". Wert der Buchung enthält ein Nullzeichen und kann dem Buchungsscript " +
                                   Quoted(path) + " nicht übergeben werden.");
        }
        arguments.push_back(std::move(value));
    }
    return arguments;
}

// The child starts with the default disposition of the signals a caller may have changed.
class SpawnAttributes {
public:
    // The empty mask lets the child start with no blocked signals, and the four listed signals
    // start at their default action even if the parent ignores them.
    SpawnAttributes() {
        posix_spawnattr_init(&attributes_);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes_, &signals);
        sigaddset(&signals, SIGPIPE);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGQUIT);
        sigaddset(&signals, SIGTERM);
        posix_spawnattr_setsigdefault(&attributes_, &signals);
        // Without these flags posix_spawn uses neither the mask nor the default set.
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

// A booking script is not interactive: it reads /dev/null, so that neither it nor a program
// it starts can wait for the terminal that started the application. Its output and error
// output stay the application's.
class SpawnFileActions {
public:
    SpawnFileActions() {
        posix_spawn_file_actions_init(&actions_);
        // Only the child's standard input is opened on /dev/null; the parent keeps its own.
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    ~SpawnFileActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

int WaitFor(pid_t child) {
    int status = 0;
    // A signal that interrupts the wait only retries it, so the child is still reaped; any other
    // failure raises.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw RuntimeException("Auf das Buchungsscript konnte nicht gewartet werden.");
    }
    return status;
}

}  // namespace

void ProcessScriptRunner::Run(const FolderItem& script, const Array<Variant>& values) {
    const String path = script.AbsolutePath();
    std::vector<std::string> arguments = Arguments(path, values);
    std::vector<char*> argv;
    // argv points into the strings of `arguments`, which must outlive the posix_spawn call.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const SpawnAttributes attributes;
    const SpawnFileActions fileActions;
    // posix_spawn does no PATH search, so argv[0] must be a path to the file; here it is the
    // script's absolute path.
    const int error = posix_spawn(&child, argv[0], fileActions.get(), attributes.get(), argv.data(), environ);
    if (error != 0) RaiseStartFailure(script, error);

    // waitpid is called without WUNTRACED and so returns only once the child has ended; exit
    // status 0 returns normally.
    const int status = WaitFor(child);
    if (WIFSIGNALED(status)) {
        throw RuntimeException("Das Buchungsscript " + Quoted(path) + " wurde durch das Signal " +
                               Str(WTERMSIG(status)) + " abgebrochen.");
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        throw RuntimeException("Das Buchungsscript " + Quoted(path) + " ist mit dem Status " +
                               Str(WEXITSTATUS(status)) + " beendet worden; die Buchung ist nicht übernommen.");
    }
}

void ExecuteScript(const std::shared_ptr<FolderItem>& script, const std::shared_ptr<Array<Variant>>& values) {
    Checked(InstalledRunner()).Run(Checked(script), Checked(values));
}

std::unique_ptr<ScriptRunner> SetScriptRunner(std::unique_ptr<ScriptRunner> runner) {
    // The swap leaves the previous runner in `runner`, which goes back to the caller.
    std::swap(InstalledRunner(), runner);
    return runner;
}

}  // namespace fw
