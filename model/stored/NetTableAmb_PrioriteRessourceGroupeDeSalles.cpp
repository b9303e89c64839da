#include "model/stored/NetTableAmb_PrioriteRessourceGroupeDeSalles.h"

namespace vsm {

namespace {

bool GenreAdmis(TypeGenreRessource AGenre) { return uint8_t(AGenre) <= uint8_t(TypeGenreRessource::Salle); }

} // namespace

void TNetPrioriteRessourceGroupeDeSalles::CompleterLecture(const TypeNetPrioriteRessourceGroupeDeSalles& ASource,
                                                           TypePrioriteRessourceGroupeDeSalles& ADestination,
                                                           IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroRessource =
        ConvertirParGenreAdmis(*this, u"TNetPrioriteRessourceGroupeDeSalles", true, &TypeInfoTypeGenreRessource,
                               uint32_t(ASource.GenreRessource), GenreAdmis(ASource.GenreRessource),
                               u"Ressource inexistante", ASource.IdentRessource, AErreur);
}

void TNetPrioriteRessourceGroupeDeSalles::CompleterEcriture(const TypePrioriteRessourceGroupeDeSalles& ASource,
                                                            TypeNetPrioriteRessourceGroupeDeSalles& ADestination,
                                                            IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentRessource =
        ConvertirParGenreAdmis(*this, u"TNetPrioriteRessourceGroupeDeSalles", false, &TypeInfoTypeGenreRessource,
                               uint32_t(ASource.GenreRessource), GenreAdmis(ASource.GenreRessource),
                               u"Ressource inexistante", ASource.NumeroRessource, AErreur);
}

} // namespace vsm
