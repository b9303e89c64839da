#include "model/stored/NetTableAmb_FonctionPersonnel.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"

namespace vsm {

TypeGenreFonctionPersonnel GenreFonctionPersonnelDAvant21(TypeGenreFonctionPersonnelAvant21 AGenre,
                                                          TypeOrigineCreationFonctionPersonnel AOrigine) {
    if (AOrigine == OCFP_AssistanteSociale)
        return FP_Autre;
    switch (AGenre) {
    case FPAvant21_Aucune:
        return FP_Aucune;
    case FPAvant21_Direction:
        return FP_Direction;
    case FPAvant21_VieScolaire:
        return FP_VieScolaire;
    case FPAvant21_Encadrement:
        return FP_Encadrement;
    case FPAvant21_Autre:
        return FP_Autre;
    case FPAvant21_Administratif:
        return FP_Administratif;
    }
    return FP_Aucune;
}

void TNetFonctionPersonnelAmbAvant2000::CompleterLecture(const TypeNetFonctionPersonnelAmbAvant2000& ASource,
                                                         TypeFonctionPersonnel& ADestination, IPtr<IErreur>&,
                                                         uint8_t) {
    ADestination.GenreFonction = GenreFonctionPersonnelDAvant21(ASource.GenreFonction, ASource.OrigineCreation);
}

void TNetFonctionPersonnelAmbAvant2100::CompleterLecture(const TypeNetFonctionPersonnelAmbAvant2100& ASource,
                                                         TypeFonctionPersonnel& ADestination, IPtr<IErreur>&,
                                                         uint8_t) {
    ADestination.GenreFonction = GenreFonctionPersonnelDAvant21(ASource.GenreFonction, ASource.OrigineCreation);
}

void TGestionnaireArticlesInitiauxFonctionPersonnel::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* fonctions = BaseXiAmb() ? BaseXiAmb()->GetTableDeClasse<TXiFonctionPersonnel>() : nullptr;
    if (!fonctions)
        return;
    struct TLigne {
        TypeOrigineCreationFonctionPersonnel Origine;
        const TChaineRessource& Libelle;
        TypeGenreFonctionPersonnel Genre;
    };
    const TLigne lignes[] = {{OCFP_Professeur, NetTableAmb_FonctionPersonnel_RS_Professeur, FP_Autre},
                             {OCFP_AssistanteSociale, NetTableAmb_FonctionPersonnel_RS_AssistanteSociale,
                              FP_Administratif},
                             {OCFP_Proviseur, NetTableAmb_FonctionPersonnel_RS_Proviseur, FP_Direction},
                             {OCFP_Surveillant, NetTableAmb_FonctionPersonnel_RS_Surveillant, FP_Encadrement},
                             {OCFP_CPE, NetTableAmb_FonctionPersonnel_RS_CPE, FP_VieScolaire}};
    for (const TLigne& l : lignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        try {
            uint32_t numero = fonctions->GetNumeroParOrigine(l.Origine);
            if (numero == 0)
                numero = fonctions->GetNumeroParNom(libelle);
            if (numero == 0 && !ASansCreation) {
                TypeFonctionPersonnel f;
                fonctions->InitialiserArticle(f);
                f.OrigineCreation = l.Origine;
                f.Nom = libelle;
                f.GenreFonction = l.Genre;
                numero = fonctions->Creer(f);
            }
            fonctions->ProtegerArticle(numero);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Fonction %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
