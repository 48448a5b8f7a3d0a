/*
 * Times a send in a child process, as a user would have it. MeasureSend starts the bundled program
 * with the send switch and reads back one number. That number is the seconds ReportSend timed for
 * buchung_erzeugen alone, after the load.
 */
#include "bench/UserSend.h"

#include <chrono>
#include <iostream>

#include "app/App.h"
#include "bench/ChildProcess.h"
#include "windows/Fenster1.h"

namespace bench {

double MeasureSend(const std::filesystem::path& bundledProgram, const std::filesystem::path& exportFile,
                   const std::filesystem::path& scratchFolder) {
    double seconds = 0;
    OutputOf({bundledProgram.string(), kSendSwitch, exportFile.string()}, scratchFolder / "send.txt") >> seconds;
    return seconds;
}

int ReportSend(const std::filesystem::path& exportFile) {
    // A bare App stands as the application object during the send, and is unregistered only after
    // the window is gone.
    fw::_RuntimeRegisterAppObject(std::make_shared<class App>());
    auto window = std::make_shared<class Fenster1>();
    window->f = std::make_shared<fw::FolderItem>(fw::String(exportFile.string()));
    window->Laden();
    const auto start = std::chrono::steady_clock::now();
    window->buchung_erzeugen();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::cout << seconds.count() << '\n';
    window.reset();
    fw::_RuntimeRegisterAppObject(nullptr);
    return 0;
}

}  // namespace bench
