/*
 * Runs the whole application through RunApplicationWhile, which runs a callback inside the event
 * loop, with an optional time limit, and returns the exit status. TakeState records the app
 * object, menu bars, windows and file types from inside the loop, because ExpectShutDown later
 * requires that they are gone. Every way of quitting, including closing the main window, must give
 * status 0 and the same shutdown. A window posing as the main window makes start-up throw; the
 * test checks the message box it shows and that shutdown still runs.
 */
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Menue.h"
#include "framework/core/FileType.h"
#include "framework/ui/Window.h"
#include "tests/support/AppRun.h"
#include "tests/support/ModalAnswers.h"
#include "windows/Fenster1.h"

namespace {

using testsupport::RunApplicationWhile;
using testsupport::WindowWidget;

// What the running application looked like, taken inside the event loop.
struct RunningState {
    bool appIsApp = false;
    bool appMenuBarIsMenü = false;
    bool windowMenuBarIsMenü = false;
    std::size_t openWindows = 0;
    bool mainWindowOpen = false;
    std::vector<std::string> fileTypes;
};

RunningState TakeState() {
    RunningState state;
    // The elaborated "class App" is needed because App is also the name of a function, called
    // later in this file.
    const auto app = std::dynamic_pointer_cast<class App>(fw::_GetAppObject());
    state.appIsApp = app != nullptr;
    // The final test of Menü::ImplicitInstance() keeps the flag false when both pointers are null,
    // which would otherwise compare equal.
    state.appMenuBarIsMenü = app && app->GetMenuBar() == Menü::ImplicitInstance() && Menü::ImplicitInstance();
    state.openWindows = fw::OpenWindows().size();
    const auto window = fw::_GetImplicitWindow("Fenster1.Fenster1");
    state.mainWindowOpen = window != nullptr;
    state.windowMenuBarIsMenü = window && window->GetMenuBar() == Menü::ImplicitInstance();
    // Flattens each registration to "name|creator|type|extensions", so one expected string checks
    // all four fields.
    for (const auto& type : fw::RegisteredFileTypes()) {
        state.fileTypes.push_back(type.name.Bytes() + "|" + type.macCreator.Bytes() + "|" + type.macType.Bytes() +
                                  "|" + type.extensions.Bytes());
    }
    return state;
}

// Checked after the loop has returned: file types deregistered, pSpecialAny reset, the implicit
// bar released and no window left open.
void ExpectShutDown() {
    EXPECT_TRUE(fw::RegisteredFileTypes().empty()) << "the file type is deregistered";
    EXPECT_EQ(FileTypes::pSpecialAny, nullptr);
    EXPECT_EQ(Menü::ImplicitInstance(), nullptr);
    EXPECT_TRUE(fw::OpenWindows().empty());
}

TEST(Startup, LeavesOneAppWithTheMenuBarOneMainWindowAndOneFileType) {
    RunningState state;
    // The callback records the state first, then clicks btn_quit so that the loop ends.
    const int status = RunApplicationWhile([&] {
        state = TakeState();
        testsupport::Click(WindowWidget("Fenster1.Fenster1"), "btn_quit");
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(state.appIsApp);
    EXPECT_TRUE(state.appMenuBarIsMenü);
    EXPECT_TRUE(state.windowMenuBarIsMenü) << "one menu bar object for both";
    EXPECT_EQ(state.openWindows, 1u);
    EXPECT_TRUE(state.mainWindowOpen);
    // Exactly one registration, and its extensions field is empty, so the string ends with the
    // separator.
    EXPECT_THAT(state.fileTypes, testing::ElementsAre("special/any|????|????|"));
    ExpectShutDown();
    // Even after shutdown, App() returns the object the framework holds.
    EXPECT_EQ(App(), fw::_GetAppObject()) << "the framework keeps the application object";
}

// Finds the action whose object name is "FileQuit". It returns null if the widget is not a
// QMainWindow, and the menu path then triggers nothing.
QAction* QuitAction() {
    auto* window = qobject_cast<QMainWindow*>(WindowWidget("Fenster1.Fenster1"));
    return window ? window->menuBar()->findChild<QAction*>("FileQuit") : nullptr;
}

struct QuitPath {
    const char* name;
    std::function<void()> quit;
};

TEST(Startup, EndeAndBeendenEachEndTheLoopThroughTheSameShutdown) {
    const QuitPath paths[] = {
        {"button Ende", [] { testsupport::Click(WindowWidget("Fenster1.Fenster1"), "btn_quit"); }},
        {"menu item Beenden",
         [] {
             if (QAction* quit = QuitAction()) quit->trigger();
         }},
        {"shortcut Ctrl+Q",
         [] {
             QWidget* window = WindowWidget("Fenster1.Fenster1");
             window->activateWindow();
             // The key click is sent only after the window has become active; Qt::ControlModifier
             // makes it Ctrl+Q.
             if (QTest::qWaitForWindowActive(window)) QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
         }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        // Each path starts a fresh run with a 5000 limit, and then faces the same shutdown checks.
        EXPECT_EQ(RunApplicationWhile(path.quit, 5000), 0);
        ExpectShutDown();
    }
}

TEST(Startup, ClosingTheMainWindowEndsTheApplication) {
    // Closes the main window's widget directly, without any quit command.
    const int status = RunApplicationWhile([] { WindowWidget("Fenster1.Fenster1")->close(); }, 5000);
    EXPECT_EQ(status, 0);
    ExpectShutDown();
}

// An open window that bears the main window's class name without being one: start-up's
// accessor finds it, and the cast to the main window's class fails inside start-up.
class Impostor : public fw::Window {
public:
    static const fw::ClassRecord& Lookup() {
        // Same name and base as the main window's record, but a separate record object.
        static const fw::ClassRecord record{.name = "Fenster1.Fenster1", .base = &fw::Window::Lookup()};
        return record;
    }
    const fw::ClassRecord& Record() const override { return Lookup(); }
};

TEST(Startup, ExceptionOutOfStartupIsShownAndTheShutdownStillRuns) {
    const auto impostor = std::make_shared<Impostor>();
    impostor->Constructor();
    // One OK answer is queued for the single message box that the failure should raise.
    testsupport::ModalAnswers answers({testsupport::PressOk()});
    const int status = testsupport::RunApplicationWhile([] {}, 5000);
    EXPECT_NE(status, 0);
    // A non-zero status other than kTimedOut shows that the run ended by itself rather than by the
    // time limit.
    EXPECT_NE(status, testsupport::kTimedOut) << "the loop never ran";
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].kind, "Meldung");
    EXPECT_THAT(answers.Seen()[0].text, testing::HasSubstr("IllegalCastException"));
    ExpectShutDown();
}

}  // namespace
