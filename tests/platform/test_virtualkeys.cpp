// Toolkit keys to the virtual-key codes the key handling of the windows compares.
#include "platform/VirtualKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace vcl;

// Each row pairs a key and its modifiers with the expected code, and the modifiers matter: Key_0
// gives 48 plain but 96 with KeypadModifier. Key_Down with KeypadModifier still gives 40,
// Key_Backtab gives 9 like Key_Tab, and Key_unknown gives 0.
TEST(VirtualKeys, TableOfKeys)
{
    struct Fall
    {
        int key;
        Qt::KeyboardModifiers mods;
        int vk;
    };
    const Fall faelle[] = {
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_PageUp, Qt::NoModifier, 33},
        {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_End, Qt::NoModifier, 35},
        {Qt::Key_Home, Qt::NoModifier, 36},
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::KeypadModifier, 40},
        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Insert, Qt::NoModifier, 45},
        {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F10, Qt::NoModifier, 121},
        {Qt::Key_F12, Qt::ShiftModifier, 123},
        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_A, Qt::ControlModifier, 65},
        {Qt::Key_Z, Qt::NoModifier, 90},
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Comma, Qt::KeypadModifier, 110},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Question, Qt::ShiftModifier, 0xDB},
        {Qt::Key_Adiaeresis, Qt::NoModifier, 0xDE},
        {Qt::Key_Plus, Qt::NoModifier, 0xBB},
        {Qt::Key_Minus, Qt::NoModifier, 0xBD},
        {Qt::Key_Period, Qt::NoModifier, 0xBE},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    // The hex key value in the failure message identifies the row that failed.
    for (const Fall& f : faelle)
        EXPECT_EQ(VirtualKeyCode(f.key, f.mods), f.vk) << "Qt key 0x" << std::hex << f.key;
}

// Only Shift, Ctrl and Alt produce flags; KeypadModifier adds nothing, so Alt with keypad yields
// just ssAlt. The optional second argument adds mouse-button flags to the result.
TEST(VirtualKeys, ShiftStateOfModifiersAndButtons)
{
    EXPECT_EQ(ShiftState(Qt::NoModifier), 0u);
    EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::ControlModifier), ssShift | ssCtrl);
    EXPECT_EQ(ShiftState(Qt::AltModifier | Qt::KeypadModifier), unsigned(ssAlt));
    EXPECT_EQ(ShiftState(Qt::NoModifier, Qt::LeftButton | Qt::RightButton), ssLeft | ssRight);
}

// The code of a real key event as a field receives it.
TEST(VirtualKeys, FromAKeyEventOfAField)
{
    // The line edit records the code and shift state of every key press and then hands the event
    // on to QLineEdit, so the field keeps working.
    struct Fang : QLineEdit
    {
        TKeyCode letzte = 0;
        TShiftState shift = 0;
        void keyPressEvent(QKeyEvent* e) override
        {
            letzte = VirtualKeyCode(e);
            shift = ShiftState(e->modifiers());
            QLineEdit::keyPressEvent(e);
        }
    } feld;
    // keyClick sends a press and a release, and only the press reaches keyPressEvent. F7 gives
    // 118, continuing the run from F1 at 112.
    QTest::keyClick(&feld, Qt::Key_F7);
    EXPECT_EQ(feld.letzte, 118);
    // PageDown maps to VK_NEXT whatever modifiers are held; the modifiers show up only in the
    // shift state.
    QTest::keyClick(&feld, Qt::Key_PageDown, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(feld.letzte, VK_NEXT);
    EXPECT_EQ(feld.shift, ssShift | ssCtrl);
    // A null event yields 0 instead of a code.
    EXPECT_EQ(VirtualKeyCode(nullptr), 0);
}
