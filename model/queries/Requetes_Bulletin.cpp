#include "model/queries/Requetes_Bulletin.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"

namespace vsm {

TRequetesBulletin::TRequetesBulletin(TBaseXi* ABase, TXiBulletin* AXiBulletin, TXiPeriodeNotation* AXiPeriodeNotation,
                                     TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse,
                                     TRequetesEleve* ARequetesEleve)
    : TRequetesXi(ABase), FXiBulletin(AXiBulletin), FXiPeriodeNotation(AXiPeriodeNotation),
      FXiRelationPeriodeNotationClasse(AXiRelationPeriodeNotationClasse), FRequetesEleve(ARequetesEleve) {}

bool TRequetesBulletin::EstOrientationVisible(uint32_t ABulletin, uint32_t APeriode,
                                              TypeGenreOrientation AGenreOrientation) const {
    const TypeBulletin* bulletin = FXiBulletin->Contenu(ABulletin);
    if (!bulletin || std::size_t(AGenreOrientation) >= std::size(bulletin->OrientationVisible) ||
        !bulletin->OrientationVisible[AGenreOrientation])
        return false;
    const TypePeriodeNotation* periode = FXiPeriodeNotation->Contenu(APeriode);
    if (!periode)
        return false;
    const TypePeriodeDeNotation& infos = periode->InfosPeriodeNotation;
    using GN = TypeGenreNotation;
    switch (AGenreOrientation) {
    case CO_DemandeFamilleT2:
    case CO_AvisConseil:
        return (infos.GenreNotation == GN::Trimestrielle &&
                infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2) ||
               (infos.GenreNotation == GN::Semestrielle &&
                infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre1);
    case CO_DemandeFamilleT3:
    case CO_DecisionConseil:
    case CO_DecisionDefinitive:
    case CO_OrientationEffective:
        return (infos.GenreNotation == GN::Trimestrielle &&
                infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3) ||
               (infos.GenreNotation == GN::Semestrielle &&
                infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre2) ||
               infos.GenreNotation == GN::Annuelle;
    default:
        return false;
    }
}

uint32_t TRequetesBulletin::GetBulletinDEleve(uint32_t AEleve, uint32_t APeriode) const {
    return FXiRelationPeriodeNotationClasse->GetNumeroBulletin(FRequetesEleve->GetClasseDEleveSurAnnee(AEleve),
                                                               APeriode);
}

void TRequetesBulletin::GetBulletinsDeGroupe(uint32_t AGroupe, const TypeDescriptionPeriodeNotation& APeriode,
                                             TCardinalDynArray& ABulletins) const {
    TypeEnsembleCardinal bulletins;
    TCardinalDynArray eleves;
    FRequetesEleve->GetElevesDeGroupe(AGroupe, GAEV_SansImportance, APeriode.DateDebut, APeriode.DateFin, eleves);
    for (const uint32_t e : eleves) {
        const uint32_t classe = FRequetesEleve->GetClasseDEleve(e, APeriode.DateDebut, APeriode.DateFin);
        if (const uint32_t b = FXiRelationPeriodeNotationClasse->GetNumeroBulletin(classe, APeriode.NumeroPeriode))
            bulletins.Add(b);
    }
    ABulletins = bulletins.GetItems();
}

void TRequetesBulletin::GetClassesDeBulletin(uint32_t APeriode, uint32_t ABulletin, TCardinalDynArray& AClasses) const {
    TypeEnsembleCardinal classes;
    TypeRelationPeriodeNotationClasse cle{};
    cle.NumeroPeriodeNotation = APeriode;
    cle.NumeroBulletin = ABulletin;
    if (APeriode != 0 && ABulletin != 0)
        for (const uint32_t n : FXiRelationPeriodeNotationClasse->IndexNumeroPeriodeNotationNumeroBulletin()->ChercherNumeros(cle, 2))
            if (const TypeRelationPeriodeNotationClasse* r = FXiRelationPeriodeNotationClasse->Contenu(n))
                classes.Add(r->NumeroClasse);
    AClasses = classes.GetItems();
}

void TRequetesBulletin::GetElevesDeBulletin(uint32_t ABulletin, uint32_t APeriode, TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    TCardinalDynArray classes;
    GetClassesDeBulletin(APeriode, ABulletin, classes);
    const TDateTime debut = FXiPeriodeNotation->GetDateDebut(APeriode);
    const TDateTime fin = FXiPeriodeNotation->GetDateFin(APeriode);
    for (const uint32_t c : classes) {
        TCardinalDynArray deClasse;
        FRequetesEleve->GetElevesDeClasse(c, false, debut, fin, deClasse);
        eleves.Add(std::span<const uint32_t>(deClasse.begin(), deClasse.end()));
    }
    AEleves = eleves.GetItems();
}

void TRequetesBulletin::GetPeriodesAvecStagesDeClasse(uint32_t AClasse, TCardinalDynArray& APeriodes) const {
    TypeEnsembleCardinal periodes;
    TypeRelationPeriodeNotationClasse cle{};
    cle.NumeroClasse = AClasse;
    if (AClasse != 0)
        for (const uint32_t n : FXiRelationPeriodeNotationClasse->IndexNumeroClasseNumeroPeriodeNotation()->ChercherNumeros(cle, 1)) {
            const TypeRelationPeriodeNotationClasse* r = FXiRelationPeriodeNotationClasse->Contenu(n);
            const TypeBulletin* b = r ? FXiBulletin->Contenu(r->NumeroBulletin) : nullptr;
            if (b && (b->AfficherInfosGeneralesStages || b->AfficherEntrepriseStage ||
                      b->AfficherAppreciationsProfReferents || b->AfficherAppreciationsMDS))
                periodes.Add(r->NumeroPeriodeNotation);
        }
    APeriodes = periodes.GetItems();
}

} // namespace vsm
