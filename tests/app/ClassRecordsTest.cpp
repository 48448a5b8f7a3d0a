/*
 * Tests the class records that start-up builds for the program's classes. It checks the order of
 * registration, lookup by name, base links and object creation. It also checks the layout of the
 * virtual-operation slots, the attributes, and that handler and accessor entries match what the
 * built windows hold. Records last for the whole process, so the order test and the
 * lookup-before-start-up test each run in a child process. The other tests call initialize again
 * and rely on a second build changing nothing. BuiltWindowsTest subclasses both windows so that
 * their button handlers record calls, builds them after initialize, and shuts down with finalize
 * and then RuntimeExit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/App.h"
#include "app/Menue.h"
#include "app/Startup.h"
#include "framework/core/Application.h"
#include "framework/core/ClassRecord.h"
#include "framework/ui/Lifecycle.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Window.h"
#include "windows/Fenster1.h"
#include "windows/wBestaetigung.h"

namespace {

// Copies the name of each record in the order fw::RegisteredClasses returns them; the order test
// compares this list as a whole, so its length counts as well.
std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const auto* record : fw::RegisteredClasses()) names.push_back(record->name);
    return names;
}

// Runs only in the child process, which starts with nothing registered: RuntimeInit first, then
// initialize, so the framework's records come before the program's. It returns 0 only for an exact
// match, which becomes the exit code the death test checks. RuntimeExit runs on both outcomes.
int StartAndCheckRegistrationOrder() {
    fw::RuntimeInit();
    initialize();
    // The framework's ten records come first, then the program's four in the order initialize
    // builds them. The window and menu classes carry dotted names, while App does not.
    const std::vector<std::string> expected{"Object",           "Window",     "RectControl",  "PushButton", "Label",
                                            "MenuItem",         "MenuBar",    "QuitMenuItem", "Application",
                                            "FileType",         "Fenster1.Fenster1",          "Menü.Menü",  "App",
                                            "wBestaetigung.wBestaetigung"};
    const bool inOrder = RegisteredNames() == expected;
    fw::RuntimeExit();
    return inOrder ? 0 : 1;
}

// Records are registered once per process, so the order is seen in a process of its own.
TEST(ClassRecordsDeathTest, AreRegisteredFrameworkFirstThenTheProgramsInOrder) {
    // With the "threadsafe" style the child re-runs the test binary for this test alone, so the
    // records built by other tests in this process are not present in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit passes the helper's result out as the exit code; the empty pattern accepts any
    // output on stderr.
    EXPECT_EXIT(std::exit(StartAndCheckRegistrationOrder()), testing::ExitedWithCode(0), "");
}

// Asked for before the program's records are built, a class builds its own first.
TEST(ClassRecordsDeathTest, LookupBeforeStartupBuildsTheRecord) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Neither RuntimeInit nor initialize has run here, so this passes only if Lookup registers the
    // record itself and FindClass then returns that same address.
    EXPECT_EXIT(std::exit(&wBestaetigung::Lookup() == fw::FindClass("wBestaetigung.wBestaetigung") ? 0 : 1),
                testing::ExitedWithCode(0), "");
}

// The baseline is taken after one initialize. A second initialize and a direct ctblinit must add
// no names and keep the record at the same address, so record pointers taken earlier stay valid.
TEST(ClassRecords, BuildingTwiceChangesNothing) {
    initialize();
    const auto before = RegisteredNames();
    const fw::ClassRecord* record = &Fenster1::Lookup();
    initialize();
    Fenster1::ctblinit();
    EXPECT_EQ(RegisteredNames(), before);
    EXPECT_EQ(&Fenster1::Lookup(), record);
}

// Pairs a program class's registered name with its own lookup and with the lookup of the framework
// class it is expected to derive from.
struct ProgramClass {
    const char* name;
    const fw::ClassRecord& (*lookup)();
    const fw::ClassRecord& (*base)();
};

const ProgramClass kProgramClasses[] = {
    {"Fenster1.Fenster1", &Fenster1::Lookup, &fw::Window::Lookup},
    {"Menü.Menü", &Menü::Lookup, &fw::MenuBar::Lookup},
    {"App", &App::Lookup, &fw::Application::Lookup},
    {"wBestaetigung.wBestaetigung", &wBestaetigung::Lookup, &fw::Window::Lookup},
};

// For each class, the name finds this exact record and its base pointer is the expected framework
// record. The object that RuntimeNewObject makes reports this record and IsA the base.
TEST(ClassRecords, EachIsFoundByItsNameAndMakesObjectsOfItsOwnClass) {
    initialize();
    for (const auto& program : kProgramClasses) {
        SCOPED_TRACE(program.name);
        const fw::ClassRecord& record = program.lookup();
        EXPECT_EQ(fw::FindClass(program.name), &record);
        EXPECT_EQ(record.base, &program.base());
        const auto object = fw::RuntimeNewObject(record);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(&object->Record(), &record);
        EXPECT_TRUE(object->Record().IsA(program.base()));
    }
}

// "%%" takes nothing; a method like that may take the slot of the base's operation of its
// name that takes nothing, which is written without a list of arguments.
bool TakesNothing(const fw::MethodEntry& method) { return method.signature.ends_with("%"); }

// Cuts the name at the first dot, so "Fenster1.Fenster1" gives "Fenster1". For "App", find returns
// npos and substr(0, npos) keeps the whole name.
std::string OwnName(const fw::ClassRecord& record) { return record.name.substr(0, record.name.find('.')); }

// The slots a class should have by the rule: its base's in order, an own method that
// takes nothing in place of the base's operation of that name, the other own methods after.
std::vector<std::string> SlotsByTheRule(const fw::ClassRecord& record) {
    // Starting from a copy of the base's list keeps every inherited slot at its index.
    std::vector<std::string> slots = record.base->virtualOperations;
    for (const auto& method : record.methods) {
        const std::string own = OwnName(record) + "." + method.name;
        // A base slot is taken over only if the method takes nothing by TakesNothing, the slot
        // ends in "." plus the method name, it has no "(", and it does not already belong to this
        // class. For example, Menü's Constructor takes over a bar slot ending in ".Constructor"
        // that has no argument list.
        auto replaced = std::find_if(slots.begin(), slots.end(), [&](const std::string& slot) {
            return TakesNothing(method) && slot.ends_with("." + method.name) && slot.find('(') == std::string::npos &&
                   !slot.starts_with(OwnName(record) + ".");
        });
        // A taken-over slot keeps its index and gets the own name; any other method is appended
        // after all base slots, in the order of record.methods.
        if (replaced != slots.end()) *replaced = own;
        else slots.push_back(own);
    }
    return slots;
}

// Each program class must match the rule exactly. In the extra check, if "Menü.Constructor" were
// missing, find would return end and the difference would equal Menü's slot count, which is never
// below the bar's count, so the check fails.
TEST(ClassRecords, VirtualOperationsAreTheBasesWithTheClassesOwnAfterThem) {
    for (const auto& program : kProgramClasses) {
        SCOPED_TRACE(program.name);
        const fw::ClassRecord& record = program.lookup();
        EXPECT_EQ(record.virtualOperations, SlotsByTheRule(record));
    }
    const auto& menu = Menü::Lookup().virtualOperations;
    const auto constructor = std::find(menu.begin(), menu.end(), "Menü.Constructor");
    EXPECT_LT(constructor - menu.begin(), std::ssize(fw::MenuBar::Lookup().virtualOperations))
        << "in the slot of the bar's default constructor, not after the bar's";
}

// The record is public. Every own method is public except _CreateControls0, which is public and
// hidden. Properties are public, and each event handler must name "Own.method" for an own method
// whose signature is exactly "%%".
TEST(ClassRecords, EveryOwnOperationAndPropertyIsPublicAndTheControlStepsHidden) {
    for (const auto& program : kProgramClasses) {
        SCOPED_TRACE(program.name);
        const fw::ClassRecord& record = program.lookup();
        EXPECT_EQ(record.attributes, fw::kPublic);
        for (const auto& method : record.methods) {
            EXPECT_EQ(method.attributes, method.name == "_CreateControls0" ? fw::kPublicHidden : fw::kPublic)
                << method.name;
        }
        for (const auto& property : record.properties) EXPECT_EQ(property.attributes, fw::kPublic) << property.name;
        for (const auto& handler : record.eventHandlers) {
            EXPECT_TRUE(std::any_of(record.methods.begin(), record.methods.end(), [&](const fw::MethodEntry& method) {
                return handler.handler == OwnName(record) + "." + method.name && method.signature == "%%";
            })) << handler.event << " is handled by an own method that takes nothing";
        }
    }
}

// The program's windows, built as the framework builds them, whose button handlers note
// each call instead of doing their work.
class NotedFenster1 : public Fenster1 {
public:
    void btn_quit_Action(fw::PushButton& button) override { Note("btn_quit_Action", button); }
    void btn_save_Action(fw::PushButton& button) override { Note("btn_save_Action", button); }
    void btn_datei_Action(fw::PushButton& button) override { Note("btn_datei_Action", button); }
    // Records entries such as "btn_save_Action btn_save", the form the handler test expects,
    // because it derives the button name from the handler name.
    void Note(const char* handler, fw::PushButton& button) { calls.push_back(handler + (" " + button.Name().Bytes())); }
    std::vector<std::string> calls;
};

class NotedConfirmation : public wBestaetigung {
public:
    // Records "pbOK_Action pbOK" when the OK button is pushed, in the same form as NotedFenster1.
    void pbOK_Action(fw::PushButton& button) override { calls.push_back("pbOK_Action " + button.Name().Bytes()); }
    std::vector<std::string> calls;
};

class BuiltWindowsTest : public testing::Test {
protected:
    // Runtime first, then the records, then Constructor on each window object to build its
    // controls. TearDown undoes this in reverse: finalize before RuntimeExit.
    void SetUp() override {
        fw::RuntimeInit();
        initialize();
        main_->Constructor();
        confirmation_->Constructor();
    }
    void TearDown() override {
        finalize();
        fw::RuntimeExit();
    }

    // Binds a built window to its record and to its subclass's call list, so one loop covers both
    // windows. The references point into objects the fixture holds, so they are valid only during
    // the test.
    struct Built {
        fw::Window& window;
        const fw::ClassRecord& record;
        std::vector<std::string>& calls;
    };
    std::vector<Built> Windows() {
        return {{*main_, Fenster1::Lookup(), main_->calls}, {*confirmation_, wBestaetigung::Lookup(), confirmation_->calls}};
    }

    // Both windows are created when the fixture is constructed, before SetUp, and are built later
    // by SetUp's Constructor calls.
    std::shared_ptr<NotedFenster1> main_ = std::make_shared<NotedFenster1>();
    std::shared_ptr<NotedConfirmation> confirmation_ = std::make_shared<NotedConfirmation>();
};

// Each handler a record lists is the one that the click on the button of its name calls,
// once, with that button.
TEST_F(BuiltWindowsTest, AHandlerInTheRecordIsWhatItsButtonCalls) {
    for (const Built& built : Windows()) {
        for (const auto& method : built.record.methods) {
            // Only methods with the signature "%%o<PushButton>" count as button handlers here.
            if (method.signature != "%%o<PushButton>") continue;
            SCOPED_TRACE(method.name);
            ASSERT_TRUE(method.name.ends_with("_Action"));
            // Drops the seven characters of "_Action", so "pbOK_Action" names the button "pbOK".
            const std::string button = method.name.substr(0, method.name.size() - 7);
            // Clearing first lets ElementsAre prove that this single push caused exactly one call.
            built.calls.clear();
            fw::Checked(built.window.ControlNamed<fw::PushButton>(button)).Push();
            EXPECT_THAT(built.calls, testing::ElementsAre(method.name + " " + button));
        }
    }
}

// An accessor in the record names a control or menu item that the built window holds, of
// the class its signature gives. Only UntitledMenu3 names an item the menu bar lacks.
TEST_F(BuiltWindowsTest, AnAccessorInTheRecordNamesWhatTheWindowHolds) {
    int accessors = 0;
    for (const Built& built : Windows()) {
        for (const auto& method : built.record.methods) {
            // Accessors are the methods whose signature has the form "%o<Class>%".
            if (!method.signature.starts_with("%o<") || !method.signature.ends_with(">%")) continue;
            SCOPED_TRACE(method.name);
            ++accessors;
            // Strips the three-character prefix and the two-character suffix: "%o<MenuItem>%" has
            // 13 characters, and substr(3, 8) gives "MenuItem".
            const std::string itemClass = method.signature.substr(3, method.signature.size() - 5);
            std::shared_ptr<fw::Object> found;
            // Any class ending in MenuItem, QuitMenuItem included, is looked up in the window's
            // menu bar; everything else among the window's controls.
            if (itemClass.ends_with("MenuItem")) found = fw::Checked(built.window.GetMenuBar())._Lookup(method.name);
            else found = built.window._ControlByName(method.name);
            if (method.name == "UntitledMenu3") {
                EXPECT_EQ(found, nullptr);
                continue;
            }
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Record().name, itemClass);
        }
    }
    // Guards against the loop passing without checking anything when no method has an accessor
    // signature.
    EXPECT_GT(accessors, 0);
}

}  // namespace
