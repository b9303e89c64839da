#include "model/stored/NetTableAmb_Publication.h"

#include "model/tables/TableAmb_Publication.h"

namespace vsm {

TypeGenreRessourceEx GenreRessourceExDepuisTEVAvantAmberon(uint8_t AGenre) {
    return AGenre <= uint8_t(ResponsableEx) ? TypeGenreRessourceEx(AGenre) : InvalideEx;
}

void TNetPublicationTEVAvantAmberon::CompleterLecture(const TypeNetPublicationTEVAvantAmberon& ASource,
                                                      TypePublication& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.GenreRessourceEx = GenreRessourceExDepuisTEVAvantAmberon(ASource.GenreRessource);
    ADestination.NumeroRessource =
        ConvertirIdentEnNumeroParGenre(BaseXi(), &TypeInfoGenreRessourceEx, uint32_t(ADestination.GenreRessourceEx),
                                       u"Ressource inexistante", ASource.IdentRessource, true, AErreur, Xi());
}

} // namespace vsm
