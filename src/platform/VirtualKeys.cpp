/*
 * Translates Qt key codes and modifiers into the desktop virtual-key numbers that the program's
 * key handling compares, and Qt modifier and button flags into its shift-state bits.
 * VirtualKeyCode tries the numeric pad first, then digits, letters and function keys by range,
 * then the named keys, and last the German-layout punctuation table. A key that none of these know
 * gives 0.
 */
#include "platform/VirtualKeys.h"

#include <QKeyEvent>

namespace vcl {

namespace {

// Characters typed with Shift or AltGr on a German keyboard, and the key they sit on.
TKeyCode zeichenTaste(int k)
{
    // Qt reports the character produced, not the key pressed, so each shifted or AltGr character
    // is mapped back to the key it sits on: '!' to the 1 key (0x31), '{' to the 7 key, and '?' to
    // the ß key (VK_OEM_4). Several characters share one key and therefore one code.
    switch (k) {
    case Qt::Key_Exclam:
        return 0x31;
    case Qt::Key_QuoteDbl:
        return 0x32;
    case Qt::Key_section:
        return 0x33;
    case Qt::Key_twosuperior:
        return 0x32;
    case Qt::Key_threesuperior:
        return 0x33;
    case Qt::Key_Dollar:
        return 0x34;
    case Qt::Key_Percent:
        return 0x35;
    case Qt::Key_Ampersand:
        return 0x36;
    case Qt::Key_Slash:
        return 0x37;
    case Qt::Key_BraceLeft:
        return 0x37;
    case Qt::Key_ParenLeft:
        return 0x38;
    case Qt::Key_BracketLeft:
        return 0x38;
    case Qt::Key_ParenRight:
        return 0x39;
    case Qt::Key_BracketRight:
        return 0x39;
    case Qt::Key_Equal:
        return 0x30;
    case Qt::Key_BraceRight:
        return 0x30;
    case Qt::Key_At:
        return 0x51; // AltGr+Q
    case 0x20AC:
        return 0x45; // euro sign, AltGr+E
    case Qt::Key_mu:
        return 0x4D; // AltGr+M
    case Qt::Key_Udiaeresis:
        return VK_OEM_1;
    case Qt::Key_Plus:
    case Qt::Key_Asterisk:
    case Qt::Key_AsciiTilde:
        return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Semicolon:
        return VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Colon:
        return VK_OEM_PERIOD;
    case Qt::Key_NumberSign:
    case Qt::Key_Apostrophe:
        return VK_OEM_2;
    case Qt::Key_Odiaeresis:
        return VK_OEM_3;
    case Qt::Key_ssharp:
    case Qt::Key_Question:
    case Qt::Key_Backslash:
        return VK_OEM_4;
    case Qt::Key_AsciiCircum:
    case Qt::Key_Dead_Circumflex:
    case Qt::Key_degree:
        return VK_OEM_5;
    case Qt::Key_acute:
    case Qt::Key_Dead_Acute:
    case Qt::Key_QuoteLeft:
    case Qt::Key_Dead_Grave:
        return VK_OEM_6;
    case Qt::Key_Adiaeresis:
        return VK_OEM_7;
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Bar:
        return VK_OEM_102;
    default:
        // A character not listed here has no key code, and VirtualKeyCode answers 0 for it.
        return 0;
    }
}

} // namespace

TKeyCode VirtualKeyCode(int k, Qt::KeyboardModifiers mods)
{
    // The pad test must come first, because a pad digit and the main-row digit carry the same Qt
    // key and differ only by this modifier.
    const bool pad = mods.testFlag(Qt::KeypadModifier);
    if (pad) {
        // Example: pad 5 arrives as Qt::Key_5 with the modifier and gives 0x60 + 5 = 0x65.
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return TKeyCode(VK_NUMPAD0 + (k - Qt::Key_0));
        switch (k) {
        case Qt::Key_Asterisk:
            return VK_MULTIPLY;
        case Qt::Key_Plus:
            return VK_ADD;
        case Qt::Key_Minus:
            return VK_SUBTRACT;
        case Qt::Key_Slash:
            return VK_DIVIDE;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            // The pad's decimal key is accepted as either comma or period, since the layout
            // decides which character it types.
            return VK_DECIMAL;
        default:
            // Pad keys not matched here go on to the ordinary mapping below.
            break; // Enter and the navigation keys of the pad are the ordinary keys
        }
    }
    // Qt's codes for digits and capital letters equal the virtual-key numbers, so these pass
    // unchanged. Qt reports letters as capitals whatever the shift state.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return TKeyCode(k);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return TKeyCode(k);
    // The function keys run in one unbroken sequence in both numberings: F12 gives 0x70 + 11 =
    // 0x7B, and F24 gives 0x87.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return TKeyCode(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab and yields the Tab code; the Shift shows in the shift state
    // instead.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Clear:
        return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return VK_MENU;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Print:
        return VK_SNAPSHOT;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Help:
        return VK_HELP;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
        return VK_LWIN;
    case Qt::Key_Super_R:
        return VK_RWIN;
    case Qt::Key_Menu:
        return VK_APPS;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
    default:
        return zeichenTaste(k);
    }
}

TKeyCode VirtualKeyCode(const QKeyEvent* e)
{
    // A null event gives 0, the same as a key without a code.
    return e ? VirtualKeyCode(e->key(), e->modifiers()) : 0;
}

TShiftState ShiftState(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons)
{
    // Only modifier and button bits are set here; this function never sets ssDouble.
    TShiftState s = 0;
    if (mods.testFlag(Qt::ShiftModifier)) s |= ssShift;
    if (mods.testFlag(Qt::AltModifier)) s |= ssAlt;
    if (mods.testFlag(Qt::ControlModifier)) s |= ssCtrl;
    if (buttons.testFlag(Qt::LeftButton)) s |= ssLeft;
    if (buttons.testFlag(Qt::RightButton)) s |= ssRight;
    if (buttons.testFlag(Qt::MiddleButton)) s |= ssMiddle;
    return s;
}

} // namespace vcl
