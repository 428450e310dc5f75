#pragma once

#include <QFlags>

// Options of a code display. Bit n of a set's numeric value stands for the
// option at position n, so the sets keep the values stored by earlier
// releases (40632720 for the viewer, 40632752 for the editor).
enum class EditorOption : unsigned {
    AltSetsColumnMode = 1u << 0,
    AutoIndent = 1u << 1,
    AutoSizeMaxScrollWidth = 1u << 2,
    DisableScrollArrows = 1u << 3,
    DragDropEditing = 1u << 4,
    DropFiles = 1u << 5,
    EnhanceHomeKey = 1u << 6,
    EnhanceEndKey = 1u << 7,
    GroupUndo = 1u << 8,
    HalfPageScroll = 1u << 9,
    HideShowScrollbars = 1u << 10,
    KeepCaretX = 1u << 11,
    NoCaret = 1u << 12,
    NoSelection = 1u << 13,
    RightMouseMovesCursor = 1u << 14,
    ScrollByOneLess = 1u << 15,
    ScrollHintFollows = 1u << 16,
    ScrollPastEof = 1u << 17,
    ScrollPastEol = 1u << 18,
    ShowScrollHint = 1u << 19,
    ShowSpecialChars = 1u << 20,
    SmartTabDelete = 1u << 21,
    SmartTabs = 1u << 22,
    SpecialLineDefaultFg = 1u << 23,
    TabIndent = 1u << 24,
    TabsToSpaces = 1u << 25,
    TrimTrailingSpaces = 1u << 26,
};
Q_DECLARE_FLAGS(EditorOptions, EditorOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(EditorOptions)

namespace EditorOptionSets {
inline constexpr EditorOptions viewer() {
    return EditorOption::DragDropEditing | EditorOption::EnhanceEndKey | EditorOption::GroupUndo |
           EditorOption::ScrollPastEol | EditorOption::ShowScrollHint |
           EditorOption::SmartTabDelete | EditorOption::SmartTabs | EditorOption::TabsToSpaces;
}
inline constexpr EditorOptions editor() {
    return viewer() | EditorOption::DropFiles;
}
} // namespace EditorOptionSets
