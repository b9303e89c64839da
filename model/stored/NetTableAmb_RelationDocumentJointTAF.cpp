#include "model/stored/NetTableAmb_RelationDocumentJointTAF.h"

#include "core/journal/DebugLogger.h"
#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_ContenuDeCours.h"
#include "model/tables/TableAmb_RelationCahierDeTexteElement.h"
#include "model/tables/TableAmb_RelationDocumentJointTAF.h"
#include "model/tables/TableAmb_TravailAFaire.h"

#include <algorithm>

namespace vsm {

uint32_t PremierContenuOuNouveau(TBaseXi* ABase, uint32_t ANumeroCahierDeTexte) {
    auto* relations =
        static_cast<TXiRelationCahierDeTexteElement*>(TableNetDansBase<TXiRelationCahierDeTexteElement>(ABase));
    auto* contenus = static_cast<TXiContenuDeCours*>(TableNetDansBase<TXiContenuDeCours>(ABase));
    if (ANumeroCahierDeTexte == 0 || !relations || !contenus)
        return 0;
    TCardinalDynArray existants;
    relations->GetNumerosElements(ANumeroCahierDeTexte, tGECDT_ContenuDeCours, existants);
    if (!existants.empty())
        return *std::min_element(existants.begin(), existants.end());
    uint32_t contenu = 0;
    try {
        TypeContenuDeCours c;
        contenus->InitialiserArticle(c);
        contenu = contenus->Creer(c);
        TypeRelationCahierDeTexteElement r;
        relations->InitialiserArticle(r);
        r.NumeroCahierDeTexte = ANumeroCahierDeTexte;
        r.GenreElementCDT = tGECDT_ContenuDeCours;
        r.NumeroElementCDT = contenu;
        r.Ordre = relations->GetDernierOrdre(ANumeroCahierDeTexte, tGECDT_ContenuDeCours) + 1;
        relations->Creer(r);
        return contenu;
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Contenu de cours non créé : %1").arg(e.Message()));
        // A content no entry lists is not kept.
        if (contenu != 0 && contenus->ExisteArticle(contenu)) {
            try {
                contenus->Supprimer(contenu);
            } catch (const Exception&) {
            }
        }
        return 0;
    }
}

void TNetRelationDocumentJointTAFKORAvantAmberon::CompleterLecture(
    const TypeNetRelationDocumentJointTAFKORAvantAmberon& ASource, TypeRelationDocumentJointTAF& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    const uint32_t cahier = ConvertirIdentEnNumero(TableNetDansBase<TXiCahierDeTexte>(BaseXi()),
                                                   ASource.IdentCahierDeTexte, true, 0, false, AErreur, Xi());
    if (ASource.IdentTravailAFaire != 0) {
        ADestination.GenreElementCDT = tGECDT_TravailAFaire;
        ADestination.NumeroElementCDT = ConvertirIdentEnNumero(
            TableNetDansBase<TXiTravailAFaire>(BaseXi()), ASource.IdentTravailAFaire, true, 0, false, AErreur, Xi());
    } else {
        ADestination.GenreElementCDT = tGECDT_ContenuDeCours;
        ADestination.NumeroElementCDT = PremierContenuOuNouveau(BaseXi(), cahier);
    }
}

} // namespace vsm
