#pragma once
// Qt keys, modifiers and mouse buttons as the window's handlers read them:
// the key codes of the old keyboard interface, the Shift (1), Ctrl (2),
// Alt (4) bit mask and the left (1), right (2), middle (4) button mask.

#include <Qt>

namespace vh::editor {

inline constexpr int kVkShift = 16;
inline constexpr int kVkPageUp = 33;
inline constexpr int kVkPageDown = 34;
inline constexpr int kVkEnd = 35;
inline constexpr int kVkHome = 36;
inline constexpr int kVkLeft = 37;
inline constexpr int kVkUp = 38;
inline constexpr int kVkRight = 39;
inline constexpr int kVkDown = 40;

// 0 for a key the handlers never look at.
inline int virtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_F1: return 112;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Shift: return kVkShift;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_PageUp: return kVkPageUp;
    case Qt::Key_PageDown: return kVkPageDown;
    case Qt::Key_End: return kVkEnd;
    case Qt::Key_Home: return kVkHome;
    case Qt::Key_Left: return kVkLeft;
    case Qt::Key_Up: return kVkUp;
    case Qt::Key_Right: return kVkRight;
    case Qt::Key_Down: return kVkDown;
    default: break;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 48 + (qtKey - Qt::Key_0);
    return 0;
}

inline int shiftMask(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// The mask a drag acts on: the left button and no other.
inline constexpr int kLeftButtonOnly = 1;

inline int buttonMask(Qt::MouseButtons b)
{
    return int(b.toInt());
}

} // namespace vh::editor
