#include "model/stored/NetTableAmb_RelationClasseMEF.h"

#include "model/stored/NetTableAmb_MEF.h"
#include "model/tables/TableAmb_MEF.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

void TNetRelationClasseMEFKORAvant12_0_0::CompleterLecture(const TypeNetRelationClasseMEFKORAvant12_0_0& ASource,
                                                           TypeRelationClasseMEF& ADestination, IPtr<IErreur>& AErreur,
                                                           uint8_t) {
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const uint32_t identMEF =
        convertisseurs ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurMEFKorAvant12), ASource.IdentMEF)
                       : 0;
    ADestination.NumeroMEF =
        ConvertirIdentEnNumero(TableNetDansBase<TXiMEF>(BaseXi()), identMEF, true, 0, false, AErreur, Xi());
}

} // namespace vsm
