#include "model/stored/NetTableAmb_RelationsStructure.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_GroupeGEP.h"
#include "model/tables/TableAmb_PartieDeClasse.h"

namespace vsm {

TXiClientServeur_* TNetRelationGroupeDivisionGEP::TableGroupe(TypeGenreRelationRessourceGEP AGenre) const {
    return AGenre == tgr_GroupeComposante ? TableNetDansBase<TXiGroupeGEP>(BaseXi())
                                          : TableNetDansBase<TXiDivisionGEP>(BaseXi());
}

void TNetRelationGroupeDivisionGEP::CompleterLecture(const TypeNetRelationGroupeDivisionGEP& ASource,
                                                     TypeRelationGroupeDivisionGEP& ADestination,
                                                     IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroGroupe = ConvertirIdentEnNumero(TableGroupe(ASource.GenreRelationRessourceGEP),
                                                       ASource.IdentGroupe, true, 0, false, AErreur, Xi());
}

void TNetRelationGroupeDivisionGEP::CompleterEcriture(const TypeRelationGroupeDivisionGEP& ASource,
                                                      TypeNetRelationGroupeDivisionGEP& ADestination,
                                                      IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentGroupe = ConvertirNumeroEnIdent(TableGroupe(ASource.GenreRelationRessourceGEP),
                                                      ASource.NumeroGroupe, true, 0, false, AErreur, Xi());
}

TXiClientServeur_* TNetRelationGroupeComposante::TableComposante(TypeGenreRessource AGenre) const {
    return AGenre == TypeGenreRessource::Classe ? TableNetDansBase<TXiClasse>(BaseXi())
                                                : TableNetDansBase<TXiPartieDeClasse>(BaseXi());
}

void TNetRelationGroupeComposante::CompleterLecture(const TypeNetRelationGroupeComposante& ASource,
                                                    TypeRelationGroupeComposante& ADestination, IPtr<IErreur>& AErreur,
                                                    uint8_t) {
    ADestination.NumeroComposante = ConvertirIdentEnNumero(TableComposante(ASource.GenreComposante),
                                                           ASource.IdentComposante, true, 0, false, AErreur, Xi());
}

void TNetRelationGroupeComposante::CompleterEcriture(const TypeRelationGroupeComposante& ASource,
                                                     TypeNetRelationGroupeComposante& ADestination,
                                                     IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentComposante = ConvertirNumeroEnIdent(TableComposante(ASource.GenreComposante),
                                                          ASource.NumeroComposante, true, 0, false, AErreur, Xi());
}

} // namespace vsm
