#include "model/stored/NetTableKor_RelationGroupeEleveAvantAmberon.h"

#include "model/stored/NetTableAmb_RelationRessourceEleve.h"
#include "store/net/ConvertisseurRessourceHistorique.h"

namespace vsm {

void TNetRelationGroupeEleveKORAvantAmberon::CompleterLecture(const TypeNetRelationGroupeEleveKORAvantAmberon&,
                                                              TypeRelationGroupeEleve& ADestination,
                                                              IPtr<IErreur>&, uint8_t) {
    if (ADestination.NumeroGroupe == 0 || ADestination.NumeroEleve == 0)
        return;
    if (auto* convertisseur = ConvertisseurNomme<TConvertisseurRelationGroupeEleveKORAvant22>(
            Convertisseurs(), QString::fromUtf16(NomConvertisseurRelationGroupeEleveKORAvant22)))
        convertisseur->Ajouter(ADestination.NumeroEleve, ADestination.NumeroGroupe, ADestination.DateDebut,
                               ADestination.DateFin);
}

void ApresInstanciationRelationGroupeEleveKorAvantAmberon(TNetBase* ANetBase, TNetXi*) {
    TNetXi* net = DeclarerNetSansTable(TInstanciateurRelationGroupeEleve::Description(), ANetBase);
    TDictionnaireConvertisseurs* convertisseurs = net ? net->Convertisseurs() : nullptr;
    if (!convertisseurs)
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurRelationGroupeEleveKORAvant22);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(
            nom, IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                     Creer<TConvertisseurRelationGroupeEleveKORAvant22>(ANetBase->BaseXi()))));
}

} // namespace vsm
