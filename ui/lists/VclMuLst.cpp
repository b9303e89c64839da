#include "ui/lists/VclMuLst.h"

namespace vsm {

TMListe::TMListe(vcl::TCustomControl* AOwner) : TTevStringList(AOwner) {}

TMListe::~TMListe() = default;

void TMListe::KeyDown(uint16_t& AKey, vcl::TShiftState AShift) {
    const uint16_t touche = AKey;
    TTevStringList::KeyDown(AKey, AShift);
    if (touche == vcl::VK_DELETE && !(AShift & vcl::ssCtrl))
        SupprimerParTouche();
}

} // namespace vsm
