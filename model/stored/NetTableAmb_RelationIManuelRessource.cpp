#include "model/stored/NetTableAmb_RelationIManuelRessource.h"

#include "model/stored/NetXiAmbType.h"

namespace vsm {

namespace {

constexpr char16_t RessourceInexistante[] = u"Ressource inexistante";

bool GenreAdmis(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe;
}

} // namespace

void TNetRelationIManuelRessource::CompleterLecture(const TypeNetRelationIManuelRessource& ASource,
                                                    TypeRelationIManuelRessource& ADestination, IPtr<IErreur>& AErreur,
                                                    uint8_t) {
    ADestination.NumeroRessource = ConvertirParGenreAdmis(
        *this, u"TNetRelationIManuelRessource", true, &TypeInfoTypeGenreRessource, uint32_t(ASource.GenreRessource),
        GenreAdmis(ASource.GenreRessource), RessourceInexistante, ASource.IdentRessource, AErreur);
}

void TNetRelationIManuelRessource::CompleterEcriture(const TypeRelationIManuelRessource& ASource,
                                                     TypeNetRelationIManuelRessource& ADestination,
                                                     IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentRessource = ConvertirParGenreAdmis(
        *this, u"TNetRelationIManuelRessource", false, &TypeInfoTypeGenreRessource, uint32_t(ASource.GenreRessource),
        GenreAdmis(ASource.GenreRessource), RessourceInexistante, ASource.NumeroRessource, AErreur);
}

} // namespace vsm
