#include "model/stored/NetTableAmb_RelationAssouplissementMatiereRessource.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_RelationAssouplissementMatiereRessource.h"

namespace vsm {

void TNetRelationAssouplissementMatiereRessourceTEVAvantAmberon::CompleterLecture(
    const TypeNetRelationAssouplissementMatiereRessourceTEVAvantAmberon&,
    TypeRelationAssouplissementMatiereRessource& ADestination, IPtr<IErreur>&, uint8_t) {
    auto* relations = static_cast<TXiRelationAssouplissementMatiereRessource*>(
        TableNetDansBase<TXiRelationAssouplissementMatiereRessource>(BaseXi()));
    ADestination.OrigineCreation =
        relations && relations->EstRelationVide(ADestination) ? OCRAMR_Vide : OCRAMR_Utilisateur;
}

void TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource::Initialiser(bool ASansCreation) {
    TBaseXiAmb* base = BaseXiAmb();
    auto* relations = base ? static_cast<TXiRelationAssouplissementMatiereRessource*>(
                                 TableNetDansBase<TXiRelationAssouplissementMatiereRessource>(base))
                           : nullptr;
    if (!relations)
        return;
    TypeRelationAssouplissementMatiereRessource r;
    relations->InitialiserArticle(r);
    r.OrigineCreation = OCRAMR_Vide;
    uint32_t numero = relations->IndexOrigineCreation()->ChercherPremier(r, 1);
    if (numero == 0 && !ASansCreation) {
        auto* classes = static_cast<TXiClasse*>(TableNetDansBase<TXiClasse>(base));
        auto* matieres = static_cast<TXiMatiere*>(TableNetDansBase<TXiMatiere>(base));
        try {
            r.Diagnostic = TypeDiagnosticEDT::DiagAucun;
            r.GenreRessource = TypeGenreRessource::Classe;
            r.NumeroRessource = classes ? classes->NumeroClasseVide() : 0;
            r.NumeroMatiere = matieres ? matieres->GetNumeroMatiereParDefaut() : 0;
            numero = relations->Creer(r);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Assouplissement vide non créé : %1").arg(e.Message()));
            numero = 0;
        }
    }
    relations->SetNumeroRelationVide(numero);
}

} // namespace vsm
