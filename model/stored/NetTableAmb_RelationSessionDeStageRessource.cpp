#include "model/stored/NetTableAmb_RelationSessionDeStageRessource.h"

namespace vsm {

namespace {

constexpr char16_t TexteRessourceInexistante[] = u"Ressource inexistante";

bool EstAdmise(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe;
}

} // namespace

void TNetRelationSessionDeStageRessource::CompleterLecture(const TypeNetRelationSessionDeStageRessource& ASource,
                                                           TypeRelationSessionDeStageRessource& ADestination,
                                                           IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroRessource =
        ConvertirParGenreAdmis(*this, u"TNetRelationSessionDeStageRessource", true, &TypeInfoTypeGenreRessource,
                               uint32_t(ASource.GenreRessource), EstAdmise(ASource.GenreRessource),
                               TexteRessourceInexistante, ASource.IdentRessource, AErreur);
}

void TNetRelationSessionDeStageRessource::CompleterEcriture(const TypeRelationSessionDeStageRessource& ASource,
                                                            TypeNetRelationSessionDeStageRessource& ADestination,
                                                            IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentRessource =
        ConvertirParGenreAdmis(*this, u"TNetRelationSessionDeStageRessource", false, &TypeInfoTypeGenreRessource,
                               uint32_t(ASource.GenreRessource), EstAdmise(ASource.GenreRessource),
                               TexteRessourceInexistante, ASource.NumeroRessource, AErreur);
}

} // namespace vsm
