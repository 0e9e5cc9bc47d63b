#pragma once

#include <array>
#include <string_view>

// The window's 42 controls, in the order the window declares them: both front
// ends must build every one of them under this name.
inline constexpr std::array<std::string_view, 42> kWindowControlNames = {
    "Label20", "PageControl1", "TabSheet1",   "Label1",    "Label2",  "Label3",  "Label4",
    "Label5",  "Bevel6",       "Label21",     "Label22",   "Label23", "Bevel7",  "Edit1",
    "Edit2",   "Button1",      "RadioGroup1", "TabSheet2", "Label6",  "Label7",  "Label8",
    "Label9",  "Label10",      "Label11",     "Label12",   "Label13", "Label14", "Label15",
    "Label16", "Label17",      "Label18",     "Label19",   "Bevel1",  "Bevel2",  "Bevel3",
    "Bevel4",  "Bevel5",       "Label24",     "Edit3",     "Edit4",   "Button2", "Label25"};
