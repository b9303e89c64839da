#include "model/stored/NetTableAmb_RelationDossierProgressionElement.h"

#include "model/tables/TableAmb_DossierProgression.h"
#include "model/tables/TableAmb_RelationDossierProgressionElement.h"
#include "model/tables/TableAmb_RelationProgressionProfesseur.h"
#include "store/net/NetBase.h"
#include "store/net/NetXi.h"

#include <vector>

namespace vsm {

void TConvertisseurRelationDossierProgressionElementAvant23::Traiter(const TClassInfo* AXiClass) {
    if (AXiClass != ClasseInfoDeTable(typeid(TXiRelationProgressionProfesseur)))
        return;
    auto* elements = static_cast<TXiRelationDossierProgressionElement*>(
        TableNetDansBase<TXiRelationDossierProgressionElement>(FBase));
    auto* dossiers = static_cast<TXiDossierProgression*>(TableNetDansBase<TXiDossierProgression>(FBase));
    auto* proprietaires =
        static_cast<TXiRelationProgressionProfesseur*>(TableNetDansBase<TXiRelationProgressionProfesseur>(FBase));
    if (!elements || !dossiers || !proprietaires)
        return;
    std::vector<uint32_t> numeros;
    for (uint32_t numero : elements->EnumererNumeros())
        numeros.push_back(numero);
    for (uint32_t numero : numeros) {
        TypeRelationDossierProgressionElement element;
        if (!elements->LireArticleSiExiste(numero, element))
            continue;
        TypeDossierProgression dossier;
        if (!dossiers->LireArticleSiExiste(element.NumeroDossierProgression, dossier))
            continue;
        TypeEnsembleCardinal professeurs;
        proprietaires->GetProprietaires(dossier.NumeroProgression, professeurs);
        const auto liste = professeurs.GetItems();
        if (liste.empty())
            continue;
        element.NumeroProfesseur = liste[0];
        elements->Modifier(numero, element);
    }
}

void ApresInstanciationRelationDossierProgressionElement(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !dynamic_cast<TNetRelationDossierProgressionElementAvant23*>(ANet))
        return;
    convertisseurs->AjouterConvertisseurPostTable(
        QString::fromUtf16(NomConvertisseurRelationDossierProgressionElementAvant23),
        IPtr<IInterface>(static_cast<IConvertisseurPostTable*>(
            Creer<TConvertisseurRelationDossierProgressionElementAvant23>(ANetBase->BaseXi()))),
        {ClasseInfoDeTable(typeid(TXiRelationProgressionProfesseur))});
}

} // namespace vsm
