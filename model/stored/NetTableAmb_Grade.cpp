#include "model/stored/NetTableAmb_Grade.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Grade.h"

namespace vsm {

void TGestionnaireArticlesInitiauxGrade::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* grades = BaseXiAmb() ? BaseXiAmb()->GetTableDeClasse<TXiGrade>() : nullptr;
    if (!grades)
        return;
    struct TLigne {
        TypeOrigineCreationGrade Origine;
        const TChaineRessource& Libelle;
    };
    const TLigne lignes[] = {{OCG_Pre_PEGC, NetTableAmb_Grade_RS_PEGC},
                             {OCG_Pre_AGREGE, NetTableAmb_Grade_RS_AGREGE},
                             {OCG_Pre_AE, NetTableAmb_Grade_RS_AE}};
    for (const TLigne& l : lignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        try {
            TypeGrade cle;
            cle.OrigineCreation = l.Origine;
            if (grades->IndexOrigineCreation()->ChercherPremier(cle) != 0)
                continue;
            const uint32_t numero = grades->GetNumeroParLibelle(libelle);
            TypeGrade g;
            if (numero != 0) {
                grades->LireArticle(numero, g);
                g.OrigineCreation = l.Origine;
                grades->Modifier(numero, g);
            } else if (!ASansCreation) {
                grades->InitialiserArticle(g);
                g.Libelle = libelle;
                g.OrigineCreation = l.Origine;
                grades->Creer(g);
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Grade %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
