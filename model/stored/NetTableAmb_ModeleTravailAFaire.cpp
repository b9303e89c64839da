#include "model/stored/NetTableAmb_ModeleTravailAFaire.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_ModeleTravailAFaire.h"

namespace vsm {

void TNetModeleTravailAFaireKORAvantAmberon::CompleterLecture(const TypeNetModeleTravailAFaireKORAvantAmberon&,
                                                              TypeModeleTravailAFaire& ADestination, IPtr<IErreur>&,
                                                              uint8_t) {
    ADestination.OrigineCreation = TXiModeleTravailAFaire::OrigineParLibelle(ADestination.Libelle);
}

void TGestionnaireArticlesInitiauxModeleTravailAFaire::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* modeles = BaseXiAmb()
                        ? static_cast<TXiModeleTravailAFaire*>(TableNetDansBase<TXiModeleTravailAFaire>(BaseXiAmb()))
                        : nullptr;
    if (!modeles || ASansCreation)
        return;
    struct TLigne {
        TypeOrigineCreationModeleTravailAFaire Origine;
        TypeGenreTravailAFaire Genre;
        const TChaineRessource& Libelle;
    };
    const TLigne lignes[] = {
        {OCMTAF_Pre_LeconDuJour, G1_AApprendre, NetTableAmb_ModeleTravailAFaire_RS_LeconDuJour},
        {OCMTAF_Pre_Revision, G1_AApprendre, NetTableAmb_ModeleTravailAFaire_RS_RevisionGeneralePourControle},
        {OCMTAF_Pre_Chapitre, G1_AApprendre, NetTableAmb_ModeleTravailAFaire_RS_Chapitre},
        {OCMTAF_Pre_Exercices, G2_AFaire, NetTableAmb_ModeleTravailAFaire_RS_Exercices},
        {OCMTAF_Pre_Redaction, G2_AFaire, NetTableAmb_ModeleTravailAFaire_RS_Redaction}};
    for (const TLigne& l : lignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        try {
            if (modeles->GetNumeroParOrigine(l.Origine) != 0)
                continue;
            const uint32_t numero = modeles->GetNumeroParProfesseurEtLibelle(0, libelle);
            TypeModeleTravailAFaire m;
            if (numero != 0) {
                modeles->LireArticle(numero, m);
                m.OrigineCreation = l.Origine;
                modeles->Modifier(numero, m);
            } else {
                modeles->InitialiserArticle(m);
                m.NumeroProfesseur = 0;
                m.Libelle = libelle;
                m.GenreTAF = l.Genre;
                m.OrigineCreation = l.Origine;
                modeles->Creer(m);
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Modèle de travail à faire %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
