#include "model/stored/NetTableAmb_Alternance.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/DescripteursCalendrier.h"
#include "model/tables/TableAmb_Alternance.h"

namespace vsm {

void TGestionnaireArticlesInitiauxAlternance::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* alternances =
        BaseXiAmb() ? static_cast<TXiAlternance*>(TableNetDansBase<TXiAlternance>(BaseXiAmb())) : nullptr;
    if (!alternances)
        return;
    const uint32_t semaines = BaseXiAmb()->ParametresAnnee().NombreSemaines();
    const uint32_t quinzaines = (semaines + 1) / 2;
    const TypeDomaine annee = DomaineIntervalle(1, 52);
    const TypeChoixFrequencePlace h = ChoixFrequence(TypeFrequencePlace::H);
    const TypeChoixFrequencePlace q1 = ChoixFrequence(TypeFrequencePlace::QZ1);
    const TypeChoixFrequencePlace q2 = ChoixFrequence(TypeFrequencePlace::QZ2);
    struct TLigne {
        TypeOrigineCreationAlternance Origine;
        const TChaineRessource* Code;
        uint32_t Numerateur;
        TypeChoixFrequencePlace Frequences;
        TypeDomaine Domaine;
    };
    const TLigne lignes[] = {
        {OCA_Vide, nullptr, 0, h, TypeDomaine()},
        {OCA_Pre_H, &NetTableAmb_Alternance_RS_H, semaines, h, annee},
        {OCA_Pre_Q, &NetTableAmb_Alternance_RS_Q, quinzaines, TypeChoixFrequencePlace(q1 | q2), annee},
        {OCA_Pre_Q1, &NetTableAmb_Alternance_RS_Q1, quinzaines, q1, annee},
        {OCA_Pre_Q2, &NetTableAmb_Alternance_RS_Q2, quinzaines, q2, annee},
    };
    for (const TLigne& l : lignes) {
        uint32_t numero = 0;
        try {
            numero = alternances->GetNumeroParOrigineCreation(l.Origine);
            if (numero == 0 && !ASansCreation) {
                TypeAlternance a;
                alternances->InitialiserArticle(a);
                a.OrigineCreation = l.Origine;
                a.Code = l.Code ? ChargerChaineRessource(*l.Code) : QString();
                a.Numerateur = l.Numerateur;
                a.ChoixFrequence = l.Frequences;
                a.DomaineAlternance = l.Domaine;
                numero = alternances->Creer(a);
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Alternance %1 : %2").arg(int(l.Origine)).arg(e.Message()));
            numero = 0;
        }
        alternances->SetNumeroParOrigine(l.Origine, numero);
    }
}

} // namespace vsm
