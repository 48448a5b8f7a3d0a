/*
 * Runs the application's whole life in a fixed order. The runtime starts and the class records of
 * four classes are built. The framework's run loop then runs with the startup steps. Finally
 * shared state is released and the runtime exits, and its result becomes the return value.
 */
#include "app/Startup.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Menue.h"
#include "framework/ui/EventDispatch.h"
#include "framework/ui/Lifecycle.h"
#include "windows/Fenster1.h"
#include "windows/wBestaetigung.h"

int RunApplication() {
    fw::RuntimeInit();
    initialize();
    _Main();
    finalize();
    return fw::RuntimeExit();
}

void initialize() {
    Fenster1::ctblinit();
    Menü::ctblinit();
    App::ctblinit();
    wBestaetigung::ctblinit();
}

void _Main() {
    try {
        // Any exception out of startup or the run loop is caught below and handed to the
        // framework's handler.
        fw::_RuntimeSetExceptionHelper(&fw::_CallFunctionWithExceptionHandling);
        fw::_RunFrameworkInitialization(&_Startup);
        fw::_RuntimeRun();
    } catch (...) {
        fw::_UnhandledException(std::current_exception());
    }
}

void _Startup() {
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

void _InitFileTypes() { FileTypes::_Initialize(); }

void _NewAppInstance() {
    auto app = fw::RuntimeCheckCast<class App>(fw::RuntimeNewObject(App::Lookup()));
    fw::Checked(app).Constructor();
    // The application gets the same shared bar that Menü() keeps for every later caller.
    app->SetMenuBar(Menü());
    fw::_RuntimeRegisterAppObject(app);
}

// App handles no menu command of its own.
void _ApplicationAddMenuHandlers() {}

void _MakeDefaultView() { Fenster1(); }

void finalize() {
    fw::_ReleaseModuleState();
    FileTypes::pSpecialAny = nullptr;
    Menü::ReleaseImplicitInstance();
}
