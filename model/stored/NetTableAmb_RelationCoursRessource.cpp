#include "model/stored/NetTableAmb_RelationCoursRessource.h"

#include "core/journal/DebugLogger.h"
#include "model/tables/TableAmb_PrecisionDroit.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"

namespace vsm {

void CreerDroitSuppressionCours(TBaseXi* ABase, uint32_t AProfesseur, uint32_t ACours) {
    auto* droits = static_cast<TXiPrecisionDroit*>(TableNetDansBase<TXiPrecisionDroit>(ABase));
    if (!droits || AProfesseur == 0 || ACours == 0)
        return;
    TypePrecisionDroit droit;
    droits->InitialiserArticle(droit);
    droit.Genre = GPD_SuppressionCours;
    droit.Pour.Genre = GPDP_Professeur;
    droit.Pour.NumeroPour = AProfesseur;
    droit.Sur.Genre = GPDS_Cours;
    droit.Sur.NumeroSur = ACours;
    try {
        droits->Creer(droit);
    } catch (const Exception& e) {
        // Another resource of the same course already gave that right.
        DebugLogger().logln(
            QStringLiteral("Droit de suppression du cours %1 non créé : %2").arg(ACours).arg(e.Message()));
    }
}

void TNetRelationCoursRessourceTEVAvant20_0_0::CompleterLecture(
    const TypeNetRelationCoursRessourceTEVAvant20_0_0& ASource, TypeRelationCoursRessource& ADestination,
    IPtr<IErreur>&, uint8_t) {
    if (ASource.IdentProfesseurProprietaire == 0)
        return;
    TXiClientServeur_* professeurs = TableNetDansBase<TXiProfesseur>(BaseXi());
    const uint32_t professeur = professeurs ? professeurs->NumeroDIdent(ASource.IdentProfesseurProprietaire) : 0;
    CreerDroitSuppressionCours(BaseXi(), professeur, ADestination.NumeroCours);
}

} // namespace vsm
