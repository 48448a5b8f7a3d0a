/*
 * Tests fw::Window inside a Qt application. TestWindow declares its class record, sets its window
 * properties during layout, creates a label and a button, and binds the button's action event to
 * Pressed, which counts presses and calls the `onPress` hook the test chooses. WindowTest calls
 * RuntimeInit before each test and, after it, releases module state and calls RuntimeExit.
 * OpenWindow runs Constructor, which raises the Layout, CreateControls and Open events in that
 * order. Tests click the real Qt button with QTest and answer modal dialogs through ModalAnswers.
 * The Lifecycle tests cover the translations installed during a run, the exit status after an
 * unhandled exception, and the exception helper.
 */
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/core/ClassRecords.h"
#include "framework/ui/Delegate.h"
#include "framework/ui/EventDispatch.h"
#include "framework/ui/Label.h"
#include "framework/ui/Lifecycle.h"
#include "framework/ui/PropertySet.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Window.h"
#include "tests/support/AppRun.h"
#include "tests/support/ModalAnswers.h"

namespace {

// A window with one label and one button whose handler the test chooses.
class TestWindow : public fw::Window {
public:
    // The record is built once and links to Window's record as its base. Its factory creates a
    // TestWindow and returns it as an Object.
    static const fw::ClassRecord& Lookup() {
        static const fw::ClassRecord record{.name = "TestWindow",
                                            .base = &fw::Window::Lookup(),
                                            .newObject = [] {
                                                return std::shared_ptr<fw::Object>(std::make_shared<TestWindow>());
                                            }};
        return record;
    }
    // Returns this class's record rather than Window's, so the framework sees the derived class.
    const fw::ClassRecord& Record() const override { return Lookup(); }

    // The count is taken before `onPress` runs, so a press whose hook throws is still counted; the
    // exception test expects 2 presses for that reason.
    void Pressed(fw::PushButton&) {
        ++presses;
        if (onPress) onPress(*this);
    }

    std::function<void(TestWindow&)> onPress;
    std::vector<std::string> events;
    int presses = 0;
    // HandleLayout reads this flag into the "Visible" property, so it must be set before
    // Constructor.
    bool visible = true;

protected:
    void HandleLayout() override {
        events.push_back("Layout");
        // The tests rely on these values: "Probe" as the title seen in modal dialogs, and 64 as
        // the smallest width after a resize.
        fw::_SetProperties(*this, fw::PropertySet{{"Width", 200}, {"Height", 100}, {"Title", "Probe"},
                                                  {"Visible", visible}, {"Resizeable", true}, {"MinWidth", 64},
                                                  {"MinHeight", 64}, {"CloseButton", true}});
    }
    void HandleCreateControls() override {
        events.push_back("CreateControls");
        CreateControl(fw::Label::Lookup(), "label");
        fw::_SetProperties(fw::Checked(_ControlByName("label")),
                           fw::PropertySet{{"Name", "label"}, {"Width", 100}, {"Height", 30},
                                           {"TextFont", "Geneva"}, {"Text", "Script ausgeführt"}, {"TextAlign", 1}});
        CreateControl(fw::PushButton::Lookup(), "button");
        fw::_SetProperties(fw::Checked(_ControlByName("button")),
                           fw::PropertySet{{"Name", "button"}, {"Top", 50}, {"Width", 60}, {"Height", 20},
                                           {"Caption", "OK"}, {"Default", true}, {"TabStop", true}});
        // Binds the button's action event to this window's Pressed through a delegate. The test of
        // a press after the window has gone expects NilObjectException and no call.
        fw::RuntimeAddEventHandler(fw::Checked(_ControlByName("button")), fw::PushButton::kActionEvent,
                                   fw::RuntimeCreateDelegate(*this, &TestWindow::Pressed));
    }
    void HandleOpen() override { events.push_back("Open"); }
};

class WindowTest : public testing::Test {
protected:
    void SetUp() override { fw::RuntimeInit(); }
    void TearDown() override {
        // Module state is released before RuntimeExit, so each test starts with no windows left by
        // the one before.
        fw::_ReleaseModuleState();
        fw::RuntimeExit();
    }

    // `visible` is set before Constructor runs because HandleLayout reads it.
    static std::shared_ptr<TestWindow> OpenWindow(bool visible = true) {
        auto window = std::make_shared<TestWindow>();
        window->visible = visible;
        window->Constructor();
        return window;
    }

    // Looks the widget up afresh each time, by the window's class name and the control's name.
    static QPushButton* Button() { return testsupport::ButtonOf(testsupport::WindowWidget("TestWindow"), "button"); }
};

TEST_F(WindowTest, ConstructorRaisesTheEventsInOrderAndShowsAVisibleWindow) {
    const auto window = OpenWindow();
    EXPECT_THAT(window->events, testing::ElementsAre("Layout", "CreateControls", "Open"));
    EXPECT_NE(testsupport::WindowWidget("TestWindow"), nullptr);
    // Constructing the window registers it as the implicit window for its class name.
    EXPECT_EQ(fw::_GetImplicitWindow("TestWindow"), window);

    const auto hidden = OpenWindow(false);
    // A hidden window still counts as open, so two windows are listed after the second one is
    // constructed.
    EXPECT_EQ(fw::OpenWindows().size(), 2u) << "open, though not shown";
}

// Setting properties on a window that was never constructed creates no Qt widget and registers no
// implicit window.
TEST_F(WindowTest, AWindowMadeButNeverConstructedTouchesNoWidget) {
    const auto before = QApplication::allWidgets().size();
    auto window = std::make_shared<TestWindow>();
    fw::_SetProperties(*window, fw::PropertySet{{"Title", "nie gezeigt"}});
    EXPECT_EQ(QApplication::allWidgets().size(), before);
    EXPECT_EQ(fw::_GetImplicitWindow("TestWindow"), nullptr);
}

// The block gives up the test's only strong reference, so from then on the framework alone keeps
// the window alive. Close inside the handler must not destroy the object before the handler
// returns, so the write after Close lands on a live object. Once the click is done, the weak
// pointer has expired.
TEST_F(WindowTest, ClosingFromItsOwnHandlerKeepsTheWindowUntilTheHandlerReturns) {
    std::weak_ptr<TestWindow> watch;
    bool aliveAfterClose = false;
    {
        auto window = OpenWindow();
        watch = window;
        window->onPress = [&](TestWindow& self) {
            self.Close();
            aliveAfterClose = !watch.expired();
            self.presses += 10;  // the object is still there to be written
        };
    }
    QTest::mouseClick(Button(), Qt::LeftButton);
    EXPECT_TRUE(aliveAfterClose);
    EXPECT_TRUE(watch.expired()) << "the framework let go of it when it closed";
    EXPECT_EQ(fw::_GetImplicitWindow("TestWindow"), nullptr);
}

// ModalAnswers presses OK on the dialog. The RuntimeException appears as a dialog of kind
// "Meldung" whose text starts with the exception's message, and a second click is still handled
// normally.
TEST_F(WindowTest, ExceptionFromAHandlerIsShownAndTheApplicationGoesOn) {
    const auto window = OpenWindow();
    window->onPress = [](TestWindow&) { throw fw::RuntimeException("Datei /x kann nicht gelesen werden"); };
    testsupport::ModalAnswers answers({testsupport::PressOk()});
    QTest::mouseClick(Button(), Qt::LeftButton);
    window->onPress = nullptr;
    QTest::mouseClick(Button(), Qt::LeftButton);
    EXPECT_EQ(window->presses, 2) << "the second click was handled as usual";
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].kind, "Meldung");
    EXPECT_THAT(answers.Seen()[0].text, testing::StartsWith("Datei /x kann nicht gelesen werden"));
}

TEST_F(WindowTest, ExceptionOfAnyKindNeverLeavesTheHandler) {
    const auto window = OpenWindow();
    // A thrown int is not a std::exception, yet it is still caught and reported as "Unbekannter
    // Fehler".
    window->onPress = [](TestWindow&) { throw 42; };
    testsupport::ModalAnswers answers({testsupport::PressOk()});
    QTest::mouseClick(Button(), Qt::LeftButton);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_THAT(answers.Seen()[0].text, testing::HasSubstr("Unbekannter Fehler"));
}

// `button` keeps the control alive after the window is closed and released. Pushing it raises
// NilObjectException and does not run the hook.
TEST_F(WindowTest, PressOfAButtonWhoseWindowIsGoneRaisesAndRunsNothing) {
    int calls = 0;
    auto window = OpenWindow();
    window->onPress = [&](TestWindow&) { ++calls; };
    const auto button = window->ControlNamed<fw::PushButton>("button");
    window->Close();
    window.reset();
    EXPECT_THROW(button->Push(), fw::NilObjectException);
    EXPECT_EQ(calls, 0);
}

struct ModalEnd {
    const char* how;
    testsupport::ModalAnswer answer;
};

// Each case ends the modal loop in a different way: the button's own handler, Return on the
// default button, or the close box. ShowModal must return with the window no longer open, and the
// one dialog seen carries the class name as its kind and the title as its text.
TEST_F(WindowTest, ShowModalReturnsOnceTheWindowIsClosed) {
    const ModalEnd ends[] = {
        {"its button closes it", testsupport::ClickButton("button")},
        {"Return presses the default button", testsupport::PressReturn()},
        {"the close box", testsupport::CloseWindow()},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.how);
        auto window = OpenWindow();
        // Closing in the handler is what ends the loop in the button and Return cases.
        window->onPress = [](TestWindow& self) { self.Close(); };
        testsupport::ModalAnswers answers({end.answer});
        window->ShowModal();
        EXPECT_FALSE(window->IsOpen());
        ASSERT_EQ(answers.Seen().size(), 1u);
        EXPECT_EQ(answers.Seen()[0].kind, "TestWindow");
        EXPECT_EQ(answers.Seen()[0].text, "Probe");
    }
}

TEST_F(WindowTest, AResizableWindowKeepsItsLimits) {
    const auto window = OpenWindow();
    QWidget* widget = testsupport::WindowWidget("TestWindow");
    // The window is resized below its 64-pixel minimum, so Qt limits the width to 64.
    widget->resize(10, 10);
    EXPECT_GE(widget->width(), 64);
    EXPECT_EQ(window->ControlNamed<fw::PushButton>("button")->Int32Property("Top"), 50);
    // The button is not anchored to an edge, so it keeps its top of 50 and its position after the
    // resize.
    EXPECT_EQ(Button()->geometry().topLeft(), QPoint(0, 50)) << "not locked to an edge, so not moved";
}

TEST_F(WindowTest, AMissingFontIsStoodInForByASansSerif) {
    const auto window = OpenWindow();
    auto* label = testsupport::WindowWidget("TestWindow")->findChild<QLabel*>("label");
    ASSERT_NE(label, nullptr);
    // The test can only check the substitution when Geneva is not installed.
    if (QFontDatabase::families().contains("Geneva")) GTEST_SKIP() << "Geneva is not missing here";
    // Builds the generic sans-serif font so that its resolved family can be compared with the one
    // the label actually gets.
    QFont sansSerif;
    sansSerif.setFamilies({"sans-serif"});
    sansSerif.setStyleHint(QFont::SansSerif);
    EXPECT_EQ(QFontInfo(label->font()).family(), QFontInfo(sansSerif).family());
    EXPECT_EQ(label->font().styleHint(), QFont::SansSerif);
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
}

// Between RuntimeInit and RuntimeExit, Qt translates "Cancel" in the QPlatformTheme context as
// "Abbrechen". After RuntimeExit the text is untranslated again, and the test harness's own
// QApplication still exists.
TEST(Lifecycle, FrameworkDialogsSpeakGermanWhileItRunsAndNotAfter) {
    const char* cancel = "Cancel";
    fw::RuntimeInit();
    const QString during = QCoreApplication::translate("QPlatformTheme", cancel);
    fw::RuntimeExit();
    EXPECT_EQ(during, QString("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", cancel), QString(cancel));
    EXPECT_NE(QApplication::instance(), nullptr) << "the test's own application stays";
}

TEST(Lifecycle, UnhandledExceptionEndsTheRunWithAFailureStatus) {
    fw::RuntimeInit();
    testsupport::ModalAnswers answers({testsupport::PressOk()});
    // The unhandled exception shows a dialog that names it. Although Quit(0) is called afterwards,
    // RuntimeExit still returns 1.
    fw::_UnhandledException(std::make_exception_ptr(fw::NilObjectException()));
    fw::Quit(0);
    EXPECT_EQ(fw::RuntimeExit(), 1);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_THAT(answers.Seen()[0].text, testing::HasSubstr("NilObjectException"));
}

// The helper gives back null when nothing is thrown and a non-null result for a framework
// exception, while a std::logic_error passes through unchanged.
TEST(Lifecycle, ExceptionHelperGivesBackRuntimeExceptionsOnly) {
    EXPECT_EQ(fw::_CallFunctionWithExceptionHandling([] {}), nullptr);
    EXPECT_NE(fw::_CallFunctionWithExceptionHandling([] { throw fw::OutOfBoundsException(); }), nullptr);
    EXPECT_THROW(fw::_CallFunctionWithExceptionHandling([] { throw std::logic_error("anders"); }), std::logic_error);
}

}  // namespace
