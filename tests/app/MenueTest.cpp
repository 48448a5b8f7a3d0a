/*
 * Checks Menü's menu bar: the item tree it builds, that its implicit instance is shared until
 * released, that the main window's accessors find its items, and how the bar appears as Qt menus
 * and actions. Walk flattens the tree into Entry rows, and operator== and PrintTo let gMock
 * compare and print those rows. The fixture releases the implicit instance after each test, so the
 * next test builds a fresh bar.
 */
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Menue.h"
#include "framework/ui/QuitMenuItem.h"
#include "tests/support/ShownMainWindow.h"
#include "windows/Fenster1.h"

namespace {

struct Entry {
    std::string path;  // the texts from the bar down
    std::string name;
    std::string itemClass;
    bool autoEnable;
    std::string shortcut;
};

// Pre-order depth first: each child is added before its own children, so a menu's title row
// precedes its items. Starting from an empty path gives paths such as "/Bearbeiten/Undo".
void Walk(const fw::MenuItem& item, const std::string& path, std::vector<Entry>& entries) {
    for (int index = 0; index < item.Count(); ++index) {
        const auto child = item.Item(index);
        const std::string childPath = path + "/" + child->Text().Bytes();
        entries.push_back({childPath, child->Name().Bytes(), child->Record().name, child->AutoEnable(),
                           child->KeyboardShortcut().Bytes()});
        Walk(*child, childPath, entries);
    }
}

// Compares all five fields, but PrintTo shows only three, so rows that differ only in autoEnable
// or shortcut print alike in a failure.
bool operator==(const Entry& a, const Entry& b) {
    return std::tie(a.path, a.name, a.itemClass, a.autoEnable, a.shortcut) ==
           std::tie(b.path, b.name, b.itemClass, b.autoEnable, b.shortcut);
}

// gtest finds this overload through argument-dependent lookup, because it sits in Entry's
// namespace.
void PrintTo(const Entry& e, std::ostream* out) { *out << e.path << " " << e.name << " " << e.itemClass; }

class MenueTest : public testing::Test {
protected:
    void TearDown() override { Menü::ReleaseImplicitInstance(); }
};

TEST_F(MenueTest, BuildsAblageAndBearbeitenInOrder) {
    std::vector<Entry> entries;
    // Ablage comes first even though its name has the higher number, so the order follows the
    // bar's children, not the naming. The separator is a plain MenuItem whose text is "-", and
    // only the quit item auto-enables.
    Walk(*Menü(), "", entries);
    EXPECT_THAT(entries, testing::ElementsAreArray(std::vector<Entry>{
                             {"/Ablage", "UntitledMenu2", "MenuItem", false, ""},
                             {"/Ablage/Beenden", "FileQuit", "QuitMenuItem", true, "Cmd+Q"},
                             {"/Bearbeiten", "UntitledMenu0", "MenuItem", false, ""},
                             {"/Bearbeiten/Undo", "EditUndo", "MenuItem", false, "Cmd+Z"},
                             {"/Bearbeiten/-", "UntitledMenu1", "MenuItem", false, ""},
                             {"/Bearbeiten/Ausschneiden", "EditCut", "MenuItem", false, "Cmd+X"},
                             {"/Bearbeiten/Kopieren", "EditCopy", "MenuItem", false, "Cmd+C"},
                             {"/Bearbeiten/Einfügen", "EditPaste", "MenuItem", false, "Cmd+V"},
                             {"/Bearbeiten/Löschen", "EditClear", "MenuItem", false, ""},
                         }));
}

// Repeated calls return the same bar. After the release a new bar is built, while the old one,
// kept alive by first, still has its two menus.
TEST_F(MenueTest, IsOneInstanceUntilReleased) {
    const auto first = Menü();
    EXPECT_EQ(Menü(), first);
    Menü::ReleaseImplicitInstance();
    EXPECT_NE(Menü(), first) << "a bar still held elsewhere is not reused";
    EXPECT_EQ(first->Count(), 2) << "nor changed";
}

TEST(MainWindowMenuAccessors, FindTheItemsByNameInTheWindowsMenuBar) {
    testsupport::ShownMainWindow shown;
    auto& window = shown.Window();
    // The window uses the same bar object as the implicit instance, not a copy.
    EXPECT_EQ(window.GetMenuBar(), Menü::ImplicitInstance());
    const std::vector<std::pair<std::shared_ptr<fw::MenuItem>, std::string>> found{
        {window.UntitledMenu0(), "Bearbeiten"}, {window.EditClear(), "Löschen"},   {window.EditPaste(), "Einfügen"},
        {window.EditCopy(), "Kopieren"},        {window.EditCut(), "Ausschneiden"}, {window.UntitledMenu1(), "-"},
        {window.EditUndo(), "Undo"},            {window.UntitledMenu2(), "Ablage"}, {window.FileQuit(), "Beenden"},
    };
    for (const auto& [item, text] : found) {
        ASSERT_NE(item, nullptr) << text;
        EXPECT_EQ(item->Text().Bytes(), text);
    }
    // The quit entry is a QuitMenuItem, not just a MenuItem with that text.
    EXPECT_NE(std::dynamic_pointer_cast<fw::QuitMenuItem>(window.FileQuit()), nullptr);
    // The accessor exists but finds no item; the class records test expects the same.
    EXPECT_EQ(window.UntitledMenu3(), nullptr);
}

struct ShownAction {
    std::string text;
    QKeySequence shortcut;
    bool enabled;
    bool separator;
};

TEST(MainWindowMenuBar, ShowsTheMenusWithShortcutsAndTheEditItemsDisabled) {
    testsupport::ShownMainWindow shown;
    QMenuBar* bar = shown.Widget()->menuBar();
    std::vector<std::string> titles;
    for (QAction* action : bar->actions()) titles.push_back(action->text().toStdString());
    EXPECT_THAT(titles, testing::ElementsAre("Ablage", "Bearbeiten"));
    // Asserting the count stops the loop below from indexing a menu that is not there.
    ASSERT_EQ(bar->actions().size(), 2);
    // Shortcuts written as "Cmd+" in the menu tree appear as Qt "Ctrl+" sequences. The separator
    // shows as an enabled Qt separator with empty text, and every edit item is disabled while
    // Beenden is enabled.
    const std::vector<std::vector<ShownAction>> expected{
        {{"Beenden", QKeySequence("Ctrl+Q"), true, false}},
        {{"Undo", QKeySequence("Ctrl+Z"), false, false},
         {"", QKeySequence(), true, true},
         {"Ausschneiden", QKeySequence("Ctrl+X"), false, false},
         {"Kopieren", QKeySequence("Ctrl+C"), false, false},
         {"Einfügen", QKeySequence("Ctrl+V"), false, false},
         {"Löschen", QKeySequence(), false, false}},
    };
    for (int menu = 0; menu < 2; ++menu) {
        const auto actions = bar->actions()[menu]->menu()->actions();
        // Asserting the size first keeps the inner loop inside expected[menu].
        ASSERT_EQ(actions.size(), static_cast<int>(expected[menu].size()));
        for (int index = 0; index < actions.size(); ++index) {
            const ShownAction& want = expected[menu][index];
            SCOPED_TRACE(want.text);
            EXPECT_EQ(actions[index]->isSeparator(), want.separator);
            EXPECT_EQ(actions[index]->text().toStdString(), want.text);
            EXPECT_EQ(actions[index]->shortcut(), want.shortcut);
            EXPECT_EQ(actions[index]->isEnabled(), want.enabled);
        }
    }
}

}  // namespace
