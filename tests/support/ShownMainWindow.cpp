/*
 * Opens the main window under a started runtime and looks up its QMainWindow. The destructor
 * releases the window before finalize and RuntimeExit, the reverse of the setup order.
 */
#include "tests/support/ShownMainWindow.h"

#include <QMainWindow>

#include "app/Startup.h"
#include "framework/ui/Lifecycle.h"
#include "tests/support/AppRun.h"
#include "windows/Fenster1.h"

namespace testsupport {

ShownMainWindow::ShownMainWindow() {
    fw::RuntimeInit();
    window_ = Fenster1();
    widget_ = qobject_cast<QMainWindow*>(WindowWidget("Fenster1.Fenster1"));
}

ShownMainWindow::~ShownMainWindow() {
    window_.reset();
    finalize();
    fw::RuntimeExit();
}

QWidget* ShownMainWindow::Control(const char* name) const {
    // Gives null when the cast in the constructor found no QMainWindow.
    return widget_ ? widget_->centralWidget()->findChild<QWidget*>(name) : nullptr;
}

}  // namespace testsupport
