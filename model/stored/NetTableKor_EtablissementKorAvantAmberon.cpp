#include "model/stored/NetTableKor_EtablissementKorAvantAmberon.h"

#include "model/stored/NetTableAmb_Historique.h"
#include "model/stored/NetTableAvantAmberon.h"
#include "model/stored/NetTableKor_EtablissementAccueil.h"

namespace vsm {

void TNetEtablissementKorAvantAmberon::CompleterLecture(const TypeNetEtablissementKorAvantAmberon& ASource,
                                                        TypeEtablissementKorAvantAmberon&, IPtr<IErreur>& AErreur,
                                                        uint8_t) {
    AbandonnerArticleAvantAmberon(AErreur);
    TEtablissementAvantAmberon e;
    e.Ident = ASource.Ident;
    e.Code = ASource.Code;
    e.Nom = ASource.Nom;
    e.Sigle = ASource.Sigle;
    ConvertirEtablissementAvantAmberon(*this, e, UE_Eleve, NomTranslateurEtablissementsSupprimes);
}

void ApresInstanciationEtablissementKorAvantAmberon(TNetBase* ANetBase, TNetXi* ANet) {
    if (PreparerTableAvantAmberon<TXiEtablissementKor>(TInstanciateurEtablissementKor::Description(), ANetBase,
                                                       ANet))
        AjouterTranslateurAvantAmberon(ANetBase, NomTranslateurEtablissementsSupprimes);
}

} // namespace vsm
