#include "model/stored/NetTableAmb_RelationNiveauPeriodeNotation.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"

namespace vsm {

namespace {

uint32_t PeriodeDOrigine(TXiPeriodeNotation& APeriodes, TypeOrigineCreationPeriodeNotation AOrigine) {
    TypePeriodeNotation cle;
    cle.OrigineCreation = AOrigine;
    return APeriodes.IndexOrigineCreation()->ChercherPremier(cle);
}

} // namespace

void TNetRelationNiveauPeriodeNotationKORAvantAmberon::CompleterLecture(
    const TypeNetRelationNiveauPeriodeNotationKORAvantAmberon&, TypeRelationNiveauPeriodeNotation& ADestination,
    IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OCRNPN_Utilisateur;
    auto* niveaux = TableDe<TXiNiveau>(BaseXi());
    auto* periodes = TableDe<TXiPeriodeNotation>(BaseXi());
    TypeNiveau niveau;
    TypePeriodeNotation periode;
    if (!niveaux || !periodes || !niveaux->LireArticleSiExiste(ADestination.NumeroNiveau, niveau) ||
        !periodes->LireArticleSiExiste(ADestination.NumeroPeriodeNotation, periode))
        return;
    ADestination.OrigineCreation =
        TXiRelationNiveauPeriodeNotation::OrigineCreationDepuis(niveau.OrigineCreation, periode.OrigineCreation);
}

void TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0)
        return;
    auto* relations = TableDe<TXiRelationNiveauPeriodeNotation>(BaseXiAmb());
    auto* niveaux = TableDe<TXiNiveau>(BaseXiAmb());
    auto* periodes = TableDe<TXiPeriodeNotation>(BaseXiAmb());
    if (!relations || !niveaux || !periodes)
        return;
    struct TLigne {
        TypeOrigineCreationRelationNiveauperiodeNotation Origine;
        TypeOrigineCreationNiveau Niveau;
        TypeOrigineCreationPeriodeNotation Periode;
    };
    const TLigne lignes[] = {{OCRNPN_Expl_3iemeBrevetBlanc, OCN_Pre_3EME, OCPN_Expl_BrevetBlanc},
                             {OCRNPN_Expl_TerminaleBacBlanc, OCN_Pre_TERMINALE, OCPN_Expl_BacBlanc}};
    for (const TLigne& l : lignes) {
        const uint32_t niveau = niveaux->GetNumeroParOrigine(l.Niveau);
        const uint32_t periode = PeriodeDOrigine(*periodes, l.Periode);
        if (niveau == 0 || periode == 0)
            continue;
        uint32_t relation = relations->GetNumeroRelation(periode, niveau);
        // Written straight into the table until the relations have their business service.
        if (relation == 0) {
            try {
                TypeRelationNiveauPeriodeNotation r;
                relations->InitialiserArticle(r);
                r.NumeroNiveau = niveau;
                r.NumeroPeriodeNotation = periode;
                relation = relations->Creer(r);
            } catch (const Exception& e) {
                DebugLogger().logln(
                    QStringLiteral("Relation niveau-période d'examen blanc non créée : %1").arg(e.Message()));
                continue;
            }
        }
        TypeRelationNiveauPeriodeNotation r;
        if (!relations->LireArticleSiExiste(relation, r))
            continue;
        r.OrigineCreation = l.Origine;
        try {
            relations->Modifier(relation, r);
        } catch (const Exception& e) {
            DebugLogger().logln(
                QStringLiteral("Origine de relation niveau-période non enregistrée : %1").arg(e.Message()));
        }
    }
}

} // namespace vsm
