#include "model/stored/NetTableAmb_RelationFamille.h"

#include "model/tables/TableAmb_Famille.h"

namespace vsm {

void TNetRelationFamilleAvantAmberon::CompleterLecture(const TypeNetRelationFamilleAvantAmberon& ASource,
                                                       TypeRelationFamille& ADestination, IPtr<IErreur>& AErreur,
                                                       uint8_t) {
    auto* familles = BaseXi() ? static_cast<TXiFamille*>(TableNetDansBase<TXiFamille>(BaseXi())) : nullptr;
    const uint8_t genres = familles ? familles->GetGenresFamille(ADestination.NumeroFamille) : GenresFamilleAucun;
    // The first kind the family allows; a second one is reported and taken.
    ADestination.GenreFamilleElement = FAM_Aucun;
    int trouves = 0;
    for (int genre = FAM_Aucun; genre <= FAM_Cours; ++genre) {
        if (!(genres & (1u << genre)))
            continue;
        ADestination.GenreFamilleElement = TypeGenreFamille(genre);
        if (++trouves == 2) {
            AjouterErreurLecture(*this, u"TNetRelationFamilleAvantAmberon",
                                 QString::fromUtf16(TexteElementFamilleInexistant), AErreur);
            break;
        }
    }
    ADestination.NumeroElement =
        ConvertirIdentEnNumeroParGenre(BaseXi(), &TypeInfoTypeGenreFamille, ADestination.GenreFamilleElement,
                                       TexteElementFamilleInexistant, ASource.IdentElement, true, AErreur, Xi());
}

} // namespace vsm
