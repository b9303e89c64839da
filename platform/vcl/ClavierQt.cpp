#include "platform/vcl/ClavierQt.h"

namespace vsm::vcl {

TShiftState EtatModificateurs(Qt::KeyboardModifiers AModificateurs) {
    TShiftState s = 0;
    if (AModificateurs & Qt::ShiftModifier)
        s |= ssShift;
    if (AModificateurs & Qt::AltModifier)
        s |= ssAlt;
    if (AModificateurs & Qt::ControlModifier)
        s |= ssCtrl;
    return s;
}

uint16_t CodeTouche(int AQt) {
    if ((AQt >= Qt::Key_0 && AQt <= Qt::Key_9) || (AQt >= Qt::Key_A && AQt <= Qt::Key_Z))
        return uint16_t(AQt);
    if (AQt >= Qt::Key_F1 && AQt <= Qt::Key_F24)
        return uint16_t(VK_F1 + (AQt - Qt::Key_F1));
    switch (AQt) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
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
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

} // namespace vsm::vcl
