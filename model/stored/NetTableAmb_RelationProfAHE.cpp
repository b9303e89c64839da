#include "model/stored/NetTableAmb_RelationProfAHE.h"

#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/decl/ImportsEtAHE.h"

namespace vsm {

void TNetRelationProfAHE::CompleterLecture(const TypeNetRelationProfAHE& ASource, TypeRelationProfAHE& ADestination,
                                           IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroProfesseur = ConvertirIdentEnNumero(TableNetDansBase<TXiProfesseur>(BaseXi()),
                                                           ASource.IdentProfesseur, true, 0, false, AErreur, Xi());
    ADestination.NumeroAHE =
        ConvertirIdentEnNumero(TableNetDansBase<TXiAHE>(BaseXi()), ASource.IdentAHE, true, 0, false, AErreur, Xi());
}

void TNetRelationProfAHE::CompleterEcriture(const TypeRelationProfAHE& ASource, TypeNetRelationProfAHE& ADestination,
                                            IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentProfesseur = ConvertirNumeroEnIdent(TableNetDansBase<TXiProfesseur>(BaseXi()),
                                                          ASource.NumeroProfesseur, true, 0, false, AErreur, Xi());
    ADestination.IdentAHE =
        ConvertirNumeroEnIdent(TableNetDansBase<TXiAHE>(BaseXi()), ASource.NumeroAHE, true, 0, false, AErreur, Xi());
}

} // namespace vsm
