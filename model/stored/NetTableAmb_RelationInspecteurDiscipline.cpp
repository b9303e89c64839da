#include "model/stored/NetTableAmb_RelationInspecteurDiscipline.h"

#include "model/stored/NetTableAmb_InternetRelationActualitePublic.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

void TNetRelationInspecteurDisciplineKORAvant12_0_0::CompleterLecture(
    const TypeNetRelationInspecteurDisciplineKORAvant12_0_0& ASource, TypeRelationInspecteurDiscipline& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const uint32_t inspecteur =
        convertisseurs ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurAgentKorEnInspecteurPedagogique),
                                                    ASource.IdentInspecteur)
                       : 0;
    ADestination.NumeroInspecteur = ConvertirIdentEnNumero(TableNetDansBase<TXiInspecteurPedagogique>(BaseXi()),
                                                           inspecteur, true, 0, false, AErreur, Xi());
    ADestination.NumeroDiscipline = ConvertirIdentEnNumero(TableNetDansBase<TXiDiscipline>(BaseXi()),
                                                           ASource.IdentDiscipline, true, 0, false, AErreur, Xi());
}

} // namespace vsm
