#include "model/stored/NetTableAmb_RelationSymptomeMedicalPassageInfirmerie.h"

#include "model/tables/TableAmb_PassageInfirmerie.h"
#include "model/tables/TableAmb_SymptomeMedical.h"

namespace vsm {

void TNetRelationSymptomeMedicalPassageInfirmerie::CompleterLecture(
    const TypeNetRelationSymptomeMedicalPassageInfirmerie& ASource,
    TypeRelationSymptomeMedicalPassageInfirmerie& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroSymptomeMedical = ConvertirIdentEnNumero(
        TableNetDansBase<TXiSymptomeMedical>(BaseXi()), ASource.NumeroSymptomeMedical, true, 0, false, AErreur, Xi());
    ADestination.NumeroPassageInfirmerie =
        ConvertirIdentEnNumero(TableNetDansBase<TXiPassageInfirmerie>(BaseXi()), ASource.NumeroPassageInfirmerie, true,
                               0, false, AErreur, Xi());
}

void TNetRelationSymptomeMedicalPassageInfirmerie::CompleterEcriture(
    const TypeRelationSymptomeMedicalPassageInfirmerie& ASource,
    TypeNetRelationSymptomeMedicalPassageInfirmerie& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroSymptomeMedical = ConvertirNumeroEnIdent(
        TableNetDansBase<TXiSymptomeMedical>(BaseXi()), ASource.NumeroSymptomeMedical, true, 0, false, AErreur, Xi());
    ADestination.NumeroPassageInfirmerie =
        ConvertirNumeroEnIdent(TableNetDansBase<TXiPassageInfirmerie>(BaseXi()), ASource.NumeroPassageInfirmerie, true,
                               0, false, AErreur, Xi());
}

} // namespace vsm
