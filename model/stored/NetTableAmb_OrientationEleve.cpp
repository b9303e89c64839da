#include "model/stored/NetTableAmb_OrientationEleve.h"

#include "model/tables/TableAmb_Etablissement.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

void TNetOrientationEleveKORAvant12_0_0::CompleterLecture(const TypeNetOrientationEleveKORAvant12_0_0& ASource,
                                                          TypeOrientationEleve& ADestination, IPtr<IErreur>& AErreur,
                                                          uint8_t) {
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const uint32_t etablissement =
        convertisseurs ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurSuppressionEtablissementAccueil),
                                                    ASource.IdentEtablissement)
                       : 0;
    ADestination.NumeroEtablissement = ConvertirIdentEnNumero(TableNetDansBase<TXiEtablissement>(BaseXi()),
                                                              etablissement, false, 0, false, AErreur, Xi());
    ADestination.Commentaire.clear();
}

void TNetOrientationEleveKorAvantAmberon::CompleterLecture(const TypeNetOrientationEleveKorAvantAmberon&,
                                                           TypeOrientationEleve& ADestination, IPtr<IErreur>&,
                                                           uint8_t) {
    ADestination.Commentaire.clear();
}

} // namespace vsm
