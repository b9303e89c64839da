#include "model/stored/NetTableAmb_FonctionProf.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_FonctionProf.h"

namespace vsm {

void TGestionnaireArticlesInitiauxFonctionProf::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* fonctions = BaseXiAmb() ? BaseXiAmb()->GetTableDeClasse<TXiFonctionProf>() : nullptr;
    if (!fonctions)
        return;
    struct TLigne {
        TypeOrigineCreationFonctionProf Origine;
        const TChaineRessource& Libelle;
    };
    const TLigne lignes[] = {{OCFP_Pre_Enseignement, NetTableAmb_FonctionProf_RS_Enseignement},
                             {OCFP_Pre_Direction, NetTableAmb_FonctionProf_RS_Direction},
                             {OCFP_Pre_Surveillant, NetTableAmb_FonctionProf_RS_Surveillant},
                             {OCFP_Pre_Education, NetTableAmb_FonctionProf_RS_Education},
                             {OCFP_Pre_Documentation, NetTableAmb_FonctionProf_RS_Documentation},
                             {OCFP_Pre_AssistEtr, NetTableAmb_FonctionProf_RS_AssistEtr}};
    for (const TLigne& l : lignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        try {
            TypeFonctionProf cle;
            cle.OrigineCreation = l.Origine;
            uint32_t numero = fonctions->IndexOrigineCreation()->ChercherPremier(cle);
            if (numero == 0 && !ASansCreation) {
                TypeFonctionProf f;
                fonctions->InitialiserArticle(f);
                f.Libelle = libelle;
                cle.Libelle = libelle;
                // The label is unique: a function of the user's that bears it
                // becomes the built-in one rather than leaving it missing.
                numero = fonctions->IndexLibelle()->ChercherPremier(cle);
                if (numero != 0)
                    fonctions->LireArticle(numero, f);
                f.OrigineCreation = l.Origine;
                if (numero != 0)
                    fonctions->Modifier(numero, f);
                else
                    numero = fonctions->Creer(f);
            }
            if (numero != 0)
                fonctions->ProtegerArticle(numero);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Fonction %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
