#pragma once
// Key codes as the program's key handling compares them: the desktop's virtual-key numbers (Enter 13, Esc 27,
// Page Up 33 ... Down 40, Delete 46, digits 48-57, letters 65-90, numeric pad 96-111, F1 112 ... F24 135) and the
// shift state of a key or mouse event. One function turns a toolkit key plus modifiers into that code.
#include <Qt>
#include <QtGlobal>

class QKeyEvent;

namespace vcl {

using TKeyCode = quint16;

enum : TKeyCode {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_CLEAR = 0x0C,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_SNAPSHOT = 0x2C,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_HELP = 0x2F,
    VK_0 = 0x30,
    VK_9 = 0x39,
    VK_A = 0x41,
    VK_Z = 0x5A,
    VK_LWIN = 0x5B,
    VK_RWIN = 0x5C,
    VK_APPS = 0x5D,
    VK_NUMPAD0 = 0x60,
    VK_NUMPAD9 = 0x69,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SEPARATOR = 0x6C,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
    VK_F10 = 0x79,
    VK_F11 = 0x7A,
    VK_F12 = 0x7B,
    VK_F24 = 0x87,
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
    // Punctuation keys, named by their place on a German keyboard.
    VK_OEM_1 = 0xBA,      // Ü
    VK_OEM_PLUS = 0xBB,   // + * ~
    VK_OEM_COMMA = 0xBC,  // , ;
    VK_OEM_MINUS = 0xBD,  // - _
    VK_OEM_PERIOD = 0xBE, // . :
    VK_OEM_2 = 0xBF,      // # '
    VK_OEM_3 = 0xC0,      // Ö
    VK_OEM_4 = 0xDB,      // ß ? backslash
    VK_OEM_5 = 0xDC,      // ^ °
    VK_OEM_6 = 0xDD,      // ´ `
    VK_OEM_7 = 0xDE,      // Ä
    VK_OEM_102 = 0xE2,    // < > |
};

// Shift state of a key or mouse event (a set of these bits).
enum TShiftStateFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
using TShiftState = unsigned;

// The virtual-key code of a toolkit key; 0 for a key without one. With Qt::KeypadModifier the digits, operators
// and the decimal key give the numeric-pad codes (Enter on the pad stays 13, its navigation keys stay themselves).
// Shifted characters give the key they are typed on (German layout: '!' is the 1 key, '?' the ß key).
TKeyCode VirtualKeyCode(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier);
TKeyCode VirtualKeyCode(const QKeyEvent* e);
TShiftState ShiftState(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);

} // namespace vcl
