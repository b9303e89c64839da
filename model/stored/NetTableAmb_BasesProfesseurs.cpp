#include "model/stored/NetTableAmb_BasesProfesseurs.h"

#include <iterator>
#include <type_traits>

namespace vsm {

void TNetBasesProfesseursKORAvantAmberon::CompleterLecture(const TypeNetBasesProfesseursKORAvantAmberon& ASource,
                                                           TypeBasesProfesseurs& ADestination, IPtr<IErreur>&,
                                                           uint8_t) {
    static_assert(std::extent_v<decltype(TypeNetBasesProfesseursKORAvantAmberon::InfosRecuperees)> ==
                  std::extent_v<decltype(TypeBasesProfesseurs::InfosRecuperees)>);
    for (std::size_t i = 0; i < std::size(ASource.InfosRecuperees); ++i) {
        const TypeNbInfosRecupereesKORAvantAmberon& s = ASource.InfosRecuperees[i];
        TypeNbInfosRecuperees& d = ADestination.InfosRecuperees[i];
        d.NbDevoirs = s.NbDevoirs;
        d.NbNotes = s.NbNotes;
        d.NbAppreciations = s.NbAppreciations;
        d.NbOrientationsEleve = s.NbOrientationsEleve;
        d.Date = s.Date;
        d.NomExecuteur = s.NomExecuteur.Texte();
    }
}

} // namespace vsm
