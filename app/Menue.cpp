/*
 * Builds the application's menu bar from two static tables and registers its class with the
 * framework runtime. BuildRecord describes the class once, through `record`. ctblinit builds that
 * record and Lookup hands it out, so ctblinit has to run before the first Lookup. The free
 * function Menü() makes the one shared bar through the record on its first call and runs
 * Constructor, which appends the tables' menus in order. The bar stays in implicitInstance until
 * ReleaseImplicitInstance clears it.
 */
#include "app/Menue.h"

#include <algorithm>
#include <span>

#include "framework/core/ClassRecords.h"
#include "framework/ui/QuitMenuItem.h"

namespace {

// `class Menü` is spelled out here and further down because the free function Menü() hides the
// class name from ordinary lookup.
std::shared_ptr<class Menü> implicitInstance;

struct MenuEntry {
    const char* text;
    const char* name;
    const fw::ClassRecord& (*itemClass)();
    bool autoEnable;
    std::optional<const char*> shortcut;  // the separator's is never set
    const char* menu;                     // nullptr: the bar itself
};

// Each table starts with its top-level menu, which goes onto the bar itself. The items after it
// give that first row's name as their menu, so the menu is appended earlier in the same loop than
// anything that goes into it.
const MenuEntry kAblage[] = {
    {"Ablage", "UntitledMenu2", &fw::MenuItem::Lookup, false, "", nullptr},
    {"Beenden", "FileQuit", &fw::QuitMenuItem::Lookup, true, "Cmd+Q", "UntitledMenu2"},
};

const MenuEntry kBearbeiten[] = {
    {"Bearbeiten", "UntitledMenu0", &fw::MenuItem::Lookup, false, "", nullptr},
    {"Undo", "EditUndo", &fw::MenuItem::Lookup, false, "Cmd+Z", "UntitledMenu0"},
    {"-", "UntitledMenu1", &fw::MenuItem::Lookup, false, std::nullopt, "UntitledMenu0"},
    {"Ausschneiden", "EditCut", &fw::MenuItem::Lookup, false, "Cmd+X", "UntitledMenu0"},
    {"Kopieren", "EditCopy", &fw::MenuItem::Lookup, false, "Cmd+C", "UntitledMenu0"},
    {"Einfügen", "EditPaste", &fw::MenuItem::Lookup, false, "Cmd+V", "UntitledMenu0"},
    {"Löschen", "EditClear", &fw::MenuItem::Lookup, false, "", "UntitledMenu0"},
};

void AddEntries(fw::MenuBar& bar, std::span<const MenuEntry> entries) {
    std::shared_ptr<fw::MenuItem> item;
    for (const MenuEntry& entry : entries) {
        item = fw::RuntimeCheckCast<fw::MenuItem>(fw::RuntimeNewObject(entry.itemClass()));
        fw::Checked(item).Constructor();
        fw::Checked(item).SetName(entry.name);
        fw::Checked(item).SetAutoEnable(entry.autoEnable);
        fw::Checked(item).SetText(entry.text);
        // Only an unset shortcut, as on the separator, skips this call; an empty one is still
        // passed on.
        if (entry.shortcut) fw::Checked(item).SetKeyboardShortcut(*entry.shortcut);
        if (entry.menu) fw::Checked(bar.Child(entry.menu)).Append(item);
        else bar.Append(item);
    }
}

fw::ClassRecord BuildRecord() {
    const auto& base = fw::MenuBar::Lookup();
    auto operations = base.virtualOperations;
    // The bar's own constructor takes the slot of the default one.
    std::replace(operations.begin(), operations.end(), std::string("MenuItem.Constructor"),
                 std::string("Menü.Constructor"));
    operations.push_back("Menü.Untitled1");
    operations.push_back("Menü.Untitled2");
    return {
        .name = "Menü.Menü",
        .base = &base,
        .virtualOperations = operations,
        .methods = {{"Constructor", "%%", fw::kPublic},
                    {"Untitled1", "%%", fw::kPublic},
                    {"Untitled2", "%%", fw::kPublic}},
        .attributes = fw::kPublic,
        .newObject = &fw::NewObject<class Menü>,
    };
}

fw::ClassRecordOnce record(&BuildRecord);

}  // namespace

void Menü::ctblinit() { record.Build(); }

const fw::ClassRecord& Menü::Lookup() { return record.Get(); }

void Menü::Constructor() {
    // Untitled1 runs first, so Ablage comes before Bearbeiten on the bar.
    Untitled1();
    Untitled2();
}

void Menü::Untitled1() { AddEntries(*this, kAblage); }

void Menü::Untitled2() { AddEntries(*this, kBearbeiten); }

const std::shared_ptr<class Menü>& Menü::ImplicitInstance() { return implicitInstance; }

void Menü::ReleaseImplicitInstance() { implicitInstance = nullptr; }

// A null implicitInstance, before the first use or after ReleaseImplicitInstance, builds a fresh
// bar; otherwise every caller shares the one kept.
std::shared_ptr<class Menü> Menü() {
    if (!implicitInstance) {
        auto bar = fw::RuntimeCheckCast<class Menü>(fw::RuntimeNewObject(Menü::Lookup()));
        bar->Constructor();
        implicitInstance = bar;
    }
    return implicitInstance;
}
