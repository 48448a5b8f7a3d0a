/*
 * Checks the confirmation window a send brings up: its serialized sets byte for byte, and during
 * real sends what the shown modal looks like. It also checks that each confirmation is a new
 * window, released when it ends. ConfirmationTest loads a file holding one transaction, queues a
 * file-dialog answer, then one recording answer per send. It runs the application clicking Datei
 * once, the send button once per answer, and then Ende. Each recording answer calls Look, keeps a
 * weak pointer to the framework window, and then ends the modal its own way.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "framework/ui/Window.h"
#include "tests/support/AppRun.h"
#include "tests/support/Bundle.h"
#include "tests/support/ByteStrings.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/TempDir.h"
#include "windows/wBestaetigung.h"
#include "windows/wBestaetigungLayout.h"

namespace {

using testsupport::Bytes;
using testsupport::Hex;

// The window's set and both controls' sets, item by item. The label's set spells
// "MultiLine" and has no Selectable or Transparent, the button's no ButtonStyle, unlike
// the main window's; "Bestätigung" and "Script ausgeführt" count UTF-8 bytes.
TEST(wBestaetigungSets, AreWrittenByteForByte) {
    const auto& controls = wBestaetigungControls();
    // The order is fixed: StaticText1 comes first and pbOK second, as the indexes below assume.
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_STREQ(controls[0].name, "StaticText1");
    EXPECT_STREQ(controls[1].name, "pbOK");
    // Each entry is the set's name for failure messages, the bytes written, and the bytes
    // expected.
    const struct {
        const char* set;
        std::string written, expected;
    } sets[] = {
        {"window", wBestaetigungWindowSet().Bytes(),
         Bytes("Placement \0\0\0\0" "Width \0\0\x01\x2E" "Height \0\0\0\x85" "MinWidth \0\0\0\x40"
               "MinHeight \0\0\0\x40" "MaxWidth \0\0\x7D\0" "MaxHeight \0\0\x7D\0" "Frame \0\0\0\0"
               "Composite \0" "HasBackColor \0" "BackColor \xFF\xFF\xFF" "Title \0\0\0\x0C" "Bestätigung"
               "Visible \x01" "FullScreen \0" "MenuBarVisible \x01" "CloseButton \x01" "Resizeable \x01"
               "LiveResize \0" "MaximizeButton \x01" "MinimizeButton \x01" "MacProcID \0\0\0\0")},
        {"StaticText1", controls[0].properties.Bytes(),
         Bytes("TabStop \x01" "TabIndex \0\0\0\0" "Name \0\0\0\x0B" "StaticText1" "Index \x80\0\0\0"
               "TabPanelIndex \0\0\0\0" "Visible \x01" "Left \0\0\0\x3C" "Top \0\0\0\x13"
               "Width \0\0\0\xB6" "Height \0\0\0\x1E" "InitialParent \0\0\0\0" "HelpTag \0\0\0\0"
               "AutoDeactivate \x01" "LockLeft \0" "LockTop \0" "LockRight \0" "LockBottom \0"
               "TextFont \0\0\0\x06" "Geneva" "Bold \0" "Italic \0" "Underline \0"
               "Text \0\0\0\x12" "Script ausgeführt" "TextAlign \0\0\0\x01" "TextColor \0\0\0"
               "MultiLine \0" "Enabled \x01" "DataSource \0\0\0\0" "DataField \0\0\0\0")},
        {"pbOK", controls[1].properties.Bytes(),
         Bytes("TabStop \x01" "TabIndex \0\0\0\x01" "Name \0\0\0\x04" "pbOK" "Index \x80\0\0\0"
               "TabPanelIndex \0\0\0\0" "Visible \x01" "Left \0\0\0\x74" "Top \0\0\0\x48"
               "Width \0\0\0\x45" "Height \0\0\0\x14" "InitialParent \0\0\0\0" "HelpTag \0\0\0\0"
               "AutoDeactivate \x01" "LockLeft \0" "LockTop \0" "LockRight \0" "LockBottom \0"
               "TextFont \0\0\0\x06" "Geneva" "Bold \0" "Italic \0" "Underline \0"
               "Caption \0\0\0\x02" "OK" "Default \x01" "Cancel \0" "Enabled \x01")},
    };
    // The set name labels any mismatch.
    for (const auto& [set, written, expected] : sets) EXPECT_EQ(Hex(written), Hex(expected)) << set;
}

// What the confirmation window showed while it was up.
struct ShownConfirmation {
    std::string title;
    QSize content;
    bool resizable = false;
    bool maximizeButton = false;
    std::string text;
    bool centred = false;
    int labelPixels = 0;
    std::string labelFamily;
    std::string labelAskedFor;
    std::string caption;
    bool isDefault = false;
    int buttonPixels = 0;
    bool accessorFindsIt = false;
    std::size_t openWindows = 0;
};

// Reads what a confirmation shows while it is up; fields of a label or button it cannot find keep
// their defaults.
ShownConfirmation Look(QWidget& modal) {
    ShownConfirmation shown;
    // The modal must be a QMainWindow: the cast is not checked.
    auto& window = static_cast<QMainWindow&>(modal);
    shown.title = modal.windowTitle().toStdString();
    shown.content = window.centralWidget()->size();
    // The window counts as resizable when its minimum and maximum sizes differ.
    shown.resizable = modal.minimumSize() != modal.maximumSize();
    shown.maximizeButton = modal.windowFlags() & Qt::WindowMaximizeButtonHint;
    if (auto* label = modal.findChild<QLabel*>("StaticText1")) {
        shown.text = label->text().toStdString();
        shown.centred = label->alignment() & Qt::AlignHCenter;
        shown.labelPixels = label->font().pixelSize();
        // labelFamily is the family the font resolved to, and labelAskedFor is the first family
        // requested. The two differ when Geneva is not installed.
        shown.labelFamily = QFontInfo(label->font()).family().toStdString();
        shown.labelAskedFor = label->font().families().value(0).toStdString();
    }
    if (auto* button = modal.findChild<QPushButton*>("pbOK")) {
        shown.caption = button->text().toStdString();
        shown.isDefault = button->isDefault();
        shown.buttonPixels = button->font().pixelSize();
    }
    // Equal when the accessor gives the window registered under this name, so no second
    // confirmation was made.
    shown.accessorFindsIt = wBestaetigung() == fw::_GetImplicitWindow("wBestaetigung.wBestaetigung");
    shown.openWindows = fw::OpenWindows().size();
    return shown;
}

class ConfirmationTest : public testing::Test {
protected:
    int SendsAnsweredBy(std::vector<testsupport::ModalAnswer> ends) {
        // Each send is expected to hand on one booking from this file.
        files_.Write("A.xml", "<transfer_daten>\n</transfer_daten>\n");
        answers_.emplace(std::vector<testsupport::ModalAnswer>{testsupport::ChooseFile((files_.Path() / "A.xml").string())});
        for (auto& end : ends) {
            // end is copied into the answer because ends is local and the answers run later.
            answers_->Add([this, end](QWidget& modal) {
                shown_.push_back(Look(modal));
                // A weak pointer keeps no window alive, so the test can later see each window
                // released.
                windows_.push_back(fw::_GetImplicitWindow("wBestaetigung.wBestaetigung"));
                end(modal);
            });
        }
        // Only the count is captured; the clicks run while the application runs.
        return testsupport::RunApplicationWhile([count = ends.size()] {
            QWidget* main = testsupport::WindowWidget("Fenster1.Fenster1");
            testsupport::Click(main, "btn_datei");
            for (std::size_t send = 0; send < count; ++send) testsupport::Click(main, "btn_save");
            testsupport::Click(main, "btn_quit");
        });
    }

    testsupport::ScopedHome home_;
    testsupport::TempDir files_;
    testsupport::RecordingScript script_;
    std::optional<testsupport::ModalAnswers> answers_;
    std::vector<ShownConfirmation> shown_;
    std::vector<std::weak_ptr<fw::Window>> windows_;
};

TEST_F(ConfirmationTest, ShowsScriptAusgefuehrtWithItsDefaultButtonOK) {
    EXPECT_EQ(SendsAnsweredBy({testsupport::ClickButton("pbOK")}), 0);
    ASSERT_EQ(shown_.size(), 1u);
    const ShownConfirmation& shown = shown_[0];
    EXPECT_EQ(shown.title, "Bestätigung");
    EXPECT_EQ(shown.content, QSize(302, 133));
    EXPECT_TRUE(shown.resizable);
    EXPECT_TRUE(shown.maximizeButton);
    EXPECT_EQ(shown.text, "Script ausgeführt");
    EXPECT_TRUE(shown.centred);
    EXPECT_EQ(shown.labelPixels, 16);
    EXPECT_EQ(shown.labelAskedFor, "Geneva");
    // The resolved family is compared only when Geneva is absent, against what sans-serif resolves
    // to.
    if (!QFontDatabase::families().contains("Geneva")) {
        QFont sansSerif;
        sansSerif.setFamilies({"sans-serif"});
        EXPECT_EQ(shown.labelFamily, QFontInfo(sansSerif).family().toStdString()) << "Geneva's stand-in";
    }
    EXPECT_EQ(shown.caption, "OK");
    EXPECT_TRUE(shown.isDefault);
    EXPECT_EQ(shown.buttonPixels, 10);
    EXPECT_TRUE(shown.accessorFindsIt) << "no second confirmation window";
    // The open windows are the main window and this confirmation.
    EXPECT_EQ(shown.openWindows, 2u);
    EXPECT_EQ(script_.Bookings().size(), 1u);
}

TEST_F(ConfirmationTest, OkReturnAndTheCloseBoxEachEndItAndTheNextSendBuildsANewOne) {
    EXPECT_EQ(SendsAnsweredBy({testsupport::ClickButton("pbOK"), testsupport::PressReturn(),
                               testsupport::CloseWindow()}),
              0);
    ASSERT_EQ(windows_.size(), 3u);
    EXPECT_EQ(script_.Bookings().size(), 3u) << "each send ended, so the next could begin";
    // Each window is released once its modal ends.
    for (const auto& window : windows_) EXPECT_TRUE(window.expired()) << "closed and released";
    // Two weak pointers that are equivalent under owner_before share one owner. A true result in
    // either direction means the windows are distinct.
    EXPECT_TRUE(windows_[0].owner_before(windows_[1]) || windows_[1].owner_before(windows_[0])) << "a new window";
    EXPECT_TRUE(windows_[1].owner_before(windows_[2]) || windows_[2].owner_before(windows_[1])) << "a new window";
}

}  // namespace
