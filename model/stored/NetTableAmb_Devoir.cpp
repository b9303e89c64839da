#include "model/stored/NetTableAmb_Devoir.h"

#include "core/objects/OvFactoryGUID.h"
#include "model/tables/TableAmb_Devoir.h"

namespace vsm {

void TNetDevoirAvant21_0_0::CompleterLecture(const TypeNetDevoirAvant21_0_0&, TypeDevoir& ADestination,
                                             IPtr<IErreur>&, uint8_t) {
    ADestination.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
}

void TNetDevoirKORAvantAmberon::CompleterLecture(const TypeNetDevoirKORAvantAmberon&, TypeDevoir& ADestination,
                                                 IPtr<IErreur>&, uint8_t) {
    ADestination.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
    // The record is not in the table yet: every holder of its date is another
    // assessment. The table moves the date on without waiting for the clock.
    if (auto* devoirs = dynamic_cast<TXiDevoir*>(Xi()))
        devoirs->RendreDateCreationUnique(ADestination, 0);
}

} // namespace vsm
