/*
 * Describes the Fenster1 window as data: a fixed window look, three push buttons and four labels,
 * each turned into a property-set string. Fenster1Controls builds the control list on its first
 * call, buttons first and then labels, each in table order. Every button entry carries a pointer
 * to a Fenster1 member that handles its Action event, and label entries carry none. The list has
 * the form that CreateDescribedControls walks in order.
 */
#include "windows/Fenster1Layout.h"

#include <limits>

#include "framework/ui/Label.h"
#include "windows/Fenster1.h"

namespace {

// The window has a fixed size of 389 by 215, and it has no maximize button.
const WindowLook kLook{.width = 389,
                       .height = 215,
                       .title = "Velmora-Import v3 (für Dorvik 6 und neuer)",
                       .resizeable = false,
                       .maximizeButton = false};

struct ButtonRow {
    ControlBox box;
    const char* caption;
    float textSize;
    // This is a member of Fenster1 that takes the pressed button. It is bound to the button's
    // Action event when the controls are created.
    void (Fenster1::*action)(fw::PushButton&);
};

// Tab indices run 0 to 2 here and continue among the labels as 3, 5, 6 and 8.
const ButtonRow kButtons[] = {
    {.box = {.name = "btn_quit", .left = 304, .top = 175, .width = 69, .height = 20, .tabIndex = 0},
     .caption = "Ende",
     .textSize = 12,
     .action = &Fenster1::btn_quit_Action},
    {.box = {.name = "btn_save", .left = 20, .top = 175, .width = 127, .height = 20, .tabIndex = 1},
     .caption = "An Dorvik senden",
     .textSize = 12,
     .action = &Fenster1::btn_save_Action},
    {.box = {.name = "btn_datei", .left = 20, .top = 110, .width = 127, .height = 20, .tabIndex = 2},
     .caption = "Datei auswählen",
     .textSize = 12,
     .action = &Fenster1::btn_datei_Action},
};

struct LabelRow {
    ControlBox box;
    const char* text;  // also the help tag
    bool multiline;
    float textSize;
};

// Only StaticText2 is multi-line, and it is twice as tall (44) as the single-line labels.
// StaticText3 starts with empty text, so its help tag is empty too.
const LabelRow kLabels[] = {
    {.box = {.name = "StaticText1", .left = 20, .top = 14, .width = 353, .height = 20, .tabIndex = 3},
     .text = "Import von Buchungen nach Dorvik",
     .multiline = false,
     .textSize = 12},
    {.box = {.name = "StaticText2", .left = 20, .top = 46, .width = 353, .height = 44, .tabIndex = 5},
     .text = "Die Konten müssen in der Kontenmappe vorhanden sein und genauso heißen wie in Velmora.",
     .multiline = true,
     .textSize = 12},
    {.box = {.name = "StaticText3", .left = 159, .top = 110, .width = 212, .height = 20, .tabIndex = 6},
     .text = "",
     .multiline = false,
     .textSize = 12},
    {.box = {.name = "StaticText5", .left = 55, .top = 132, .width = 127, .height = 20, .tabIndex = 8},
     .text = "(XML-Datei)",
     .multiline = false,
     .textSize = 9},
};

// The items every control of this window starts with.
void AddBoxItems(fw::PropertySet& set, const ControlBox& box) {
    // Every control gets the same Index value, the smallest int32. The lock flags are all off, so
    // position and size stay as given.
    set.Text("Name", box.name)
        .Int32("Index", std::numeric_limits<std::int32_t>::min())
        .Int32("Left", box.left)
        .Int32("Top", box.top)
        .Int32("Width", box.width)
        .Int32("Height", box.height)
        .Boolean("LockLeft", false)
        .Boolean("LockTop", false)
        .Boolean("LockRight", false)
        .Boolean("LockBottom", false)
        .Int32("TabPanelIndex", 0)
        .Int32("TabIndex", box.tabIndex);
}

// Items go into the set in call order: box items, then button items, then the font, with
// InitialParent last. The PropertySet is returned as an fw::String.
fw::String ButtonSet(const ButtonRow& row) {
    fw::PropertySet set;
    AddBoxItems(set, row.box);
    set.Boolean("TabStop", true)
        .Text("Caption", row.caption)
        .Boolean("Default", false)
        .Boolean("Cancel", false)
        .Boolean("Enabled", true)
        .Boolean("Visible", true)
        .Text("HelpTag", "")
        .Boolean("AutoDeactivate", true)
        .Int32("ButtonStyle", 0);
    AddFontItems(set, "System");
    set.Text("InitialParent", "");
    return set;
}

// The label text also becomes the HelpTag further down. Unlike buttons, labels get DataSource and
// DataField items after the font.
fw::String LabelSet(const LabelRow& row) {
    fw::PropertySet set;
    AddBoxItems(set, row.box);
    set.Text("Text", row.text)
        .Int32("TextAlign", 0)
        .Colour("TextColor", {0, 0, 0})
        .Boolean("Multiline", row.multiline)
        .Boolean("Enabled", true)
        .Boolean("Visible", true)
        .Boolean("Selectable", false)
        .Boolean("Transparent", false)
        .Text("HelpTag", row.text)
        .Boolean("AutoDeactivate", true);
    AddFontItems(set, "System");
    set.Text("DataSource", "").Text("DataField", "").Text("InitialParent", "");
    return set;
}

}  // namespace

fw::String Fenster1WindowSet() { return WindowSet(kLook); }

const std::vector<ControlDescription<class Fenster1>>& Fenster1Controls() {
    // The lambda runs only once, on first use, through static local initialisation. Every later
    // call returns a reference to the same vector, and that vector lives until the program ends.
    static const std::vector<ControlDescription<class Fenster1>> controls = [] {
        std::vector<ControlDescription<class Fenster1>> list;
        for (const ButtonRow& row : kButtons) {
            list.push_back({.name = row.box.name,
                            .controlClass = &fw::PushButton::Lookup,
                            .textSize = row.textSize,
                            .properties = ButtonSet(row),
                            .action = row.action});
        }
        // Labels leave action at its default nullptr, so no event handler is bound for them.
        for (const LabelRow& row : kLabels) {
            list.push_back({.name = row.box.name,
                            .controlClass = &fw::Label::Lookup,
                            .textSize = row.textSize,
                            .properties = LabelSet(row)});
        }
        return list;
    }();
    return controls;
}
