#include "model/queries/Requetes_Stage.h"

#include "core/calendar/Type_PlaceEtDuree.h"
#include "model/queries/Requetes_Bulletin.h"
#include "model/queries/Requetes_Classe.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_EquipePedagogique.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_DatesSession.h"
#include "model/tables/TableAmb_DatesStage.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_OffreDeStage.h"
#include "model/tables/TableAmb_RelationSessionDeStageRessource.h"
#include "model/tables/TableAmb_RelationStageMaitreDeStage.h"
#include "model/tables/TableAmb_RelationStagePeriodeNotation.h"
#include "model/tables/TableAmb_RelationStageProfesseur.h"
#include "model/tables/TableAmb_SessionDeStage.h"
#include "model/tables/TableAmb_Stage.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace vsm {

namespace {

using G = TypeGenreRessource;

void Rendre(const TypeEnsembleCardinal& AEnsemble, TCardinalDynArray& AResultat) { AResultat = AEnsemble.Items(); }

void Rendre(const std::vector<uint32_t>& AListe, TCardinalDynArray& AResultat) {
    AResultat = TCardinalDynArray(std::span<const uint32_t>(AListe));
}

TypeEnsembleCardinal EnsembleDe(const TCardinalDynArray& ANumeros) {
    TypeEnsembleCardinal e;
    e.Add(std::span<const uint32_t>(ANumeros.data(), ANumeros.size()));
    return e;
}

std::span<const uint32_t> Vue(const TCardinalDynArray& ANumeros) { return {ANumeros.data(), ANumeros.size()}; }

// Bounds included, values compared as stored; an empty period (start after
// end) overlaps nothing.
bool Chevauche(const TIntervalDatetimeDynArray& APeriodes, TDateTime ADebut, TDateTime AFin) {
    if (ADebut > AFin)
        return false;
    for (const TypeIntervalDateTime& p : APeriodes)
        if (ADebut <= p.DateFin && AFin >= p.DateDebut)
            return true;
    return false;
}

// The calendar day, whatever the time of day.
double Jour(TDateTime ADate) { return DateOf(ADate); }

} // namespace

TRequetesStage::TRequetesStage(TBaseXi* ABase, TXiStage* AXiStage, TXiSessionDeStage* AXiSessionDeStage,
                               TXiRelationStageMaitreDeStage* AXiRelationStageMaitreDeStage,
                               TXiRelationStageProfesseur* AXiRelationStageProfesseur, TXiDatesStage* AXiDatesStage,
                               TRequetesEleve* ARequetesEleve,
                               TXiRelationSessionDeStageRessource* AXiRelationSessionRessource, TXiEleve* AXiEleve,
                               TParametresAnnee* AParametresAnnee,
                               TRequetesEquipePedagogique* ARequetesEquipePedagogique,
                               TRequetesGroupe* ARequetesGroupe,
                               TXiRelationStagePeriodeNotation* AXiRelationStagePeriodeNotation,
                               TRequetesBulletin* ARequetesBulletin, TRequetesClasse* ARequetesClasse,
                               TXiOffreDeStage* AXiOffreDeStage, TXiDatesSession* AXiDatesSession)
    : TRequetesXi(ABase), FXiStage(AXiStage), FXiSessionDeStage(AXiSessionDeStage),
      FXiRelationStageMaitreDeStage(AXiRelationStageMaitreDeStage),
      FXiRelationStageProfesseur(AXiRelationStageProfesseur), FXiDatesStage(AXiDatesStage),
      FRequetesEleve(ARequetesEleve), FXiRelationSessionRessource(AXiRelationSessionRessource), FXiEleve(AXiEleve),
      FParametresAnnee(AParametresAnnee), FRequetesEquipePedagogique(ARequetesEquipePedagogique),
      FRequetesGroupe(ARequetesGroupe), FXiRelationStagePeriodeNotation(AXiRelationStagePeriodeNotation),
      FRequetesBulletin(ARequetesBulletin), FRequetesClasse(ARequetesClasse), FXiOffreDeStage(AXiOffreDeStage),
      FXiDatesSession(AXiDatesSession) {}

TDateTime TRequetesStage::DebutAnnee() const { return FParametresAnnee->PremiereDate(); }

TDateTime TRequetesStage::FinAnnee() const { return FParametresAnnee->DerniereDate(); }

std::vector<TypeDatesStage> TRequetesStage::PeriodesParDebut(uint32_t AStage) const {
    std::vector<TypeDatesStage> periodes;
    if (AStage == 0)
        return periodes;
    TypeDatesStage cle;
    cle.NumeroStage = AStage;
    for (uint32_t n : FXiDatesStage->IndexNumeroStageDateDebut()->ChercherNumeros(cle, 1))
        if (const TypeDatesStage* d = FXiDatesStage->Contenu(n))
            periodes.push_back(*d);
    return periodes;
}

bool TRequetesStage::EstDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                      TDateTime ADebut, TDateTime AFin) const {
    return ARessource != 0 &&
           FRequetesEleve->EstEleveDeRessource(AEleve, AGenre, GAEV_SansImportance, ADebut, AFin, ARessource);
}

// ---------------------------------------------------------------------------
// One internship

TIntervalDatetimeDynArray TRequetesStage::PeriodeValiditeStage(uint32_t AStage, bool AAnneeScolaireSeulement) const {
    std::vector<TypeIntervalDateTime> periodes;
    if (AStage != 0) {
        const TDateTime debutAnnee = DebutAnnee();
        const TDateTime finAnnee = FinAnnee();
        for (uint32_t n : FXiDatesStage->GetNumerosDatesDuStage(AStage)) {
            TypeDatesStage d;
            FXiDatesStage->LireArticle(n, d);
            if (!AAnneeScolaireSeulement || (d.DateFin >= debutAnnee && d.DateFin <= finAnnee &&
                                             d.DateDebut <= finAnnee && d.DateDebut >= debutAnnee)) {
                TypeIntervalDateTime i;
                i.Initialiser(d.DateDebut, d.DateFin);
                periodes.push_back(i);
            }
        }
    }
    std::stable_sort(periodes.begin(), periodes.end(),
                     [](const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) { return A.DateFin < B.DateFin; });
    return TIntervalDatetimeDynArray(std::span<const TypeIntervalDateTime>(periodes));
}

TypeEtatStage TRequetesStage::EtatStage(uint32_t AStage, TDateTime ADate) const {
    const TypeStage* stage = FXiStage->Contenu(AStage);
    if (stage && stage->DateInterruption > 0)
        return ST_Interrompu;
    // By first day, so that the answer does not depend on the order in which
    // the periods were entered.
    const std::vector<TypeDatesStage> periodes = PeriodesParDebut(AStage);
    if (periodes.empty())
        return ST_AVenir;
    const double jour = Jour(ADate);
    TypeEtatStage etat = ST_Termine;
    for (std::size_t i = 0; i < periodes.size() && etat == ST_Termine; ++i) {
        const double debut = Jour(periodes[i].DateDebut);
        const double fin = Jour(periodes[i].DateFin);
        if (jour >= debut && jour <= fin)
            etat = ST_EnCours;
        else if (periodes.size() >= 2 && i == periodes.size() - 1 && jour < debut && jour < fin)
            etat = ST_EnCours;
        else if (i == 0 && jour < debut)
            etat = ST_AVenir;
    }
    return etat;
}

TDateTime TRequetesStage::DateFinDeStage(uint32_t AStage) const {
    if (AStage == 0)
        return 0;
    const TCardinalDynArray dates = FXiDatesStage->GetNumerosDatesDuStage(AStage);
    if (dates.empty())
        return 0;
    const TypeDatesStage* d = FXiDatesStage->Contenu(dates[0]);
    return d ? d->DateFin : 0;
}

// ---------------------------------------------------------------------------
// Internships of a student

bool TRequetesStage::EstEnStage(uint32_t AEleve, TDateTime ADate) const {
    if (AEleve == 0)
        return false;
    for (uint32_t s : FXiStage->GetNumerosStagesDEleve(AEleve))
        for (const TypeDatesStage& d : PeriodesParDebut(s))
            if (d.DateDebut <= ADate && d.DateFin >= ADate)
                return true;
    return false;
}

void TRequetesStage::StagesDEleveSurPeriode(uint32_t AEleve, bool AJusquAInterruption, TDateTime ADebut,
                                            TDateTime AFin, TCardinalDynArray& AStages) const {
    std::vector<uint32_t> stages;
    if (AEleve != 0) {
        const TDateTime maintenant = Now();
        for (uint32_t s : FXiStage->GetNumerosStagesDEleve(AEleve)) {
            const TypeStage* stage = FXiStage->Contenu(s);
            if (!stage)
                continue;
            const TIntervalDatetimeDynArray periodes = PeriodeValiditeStage(s, false);
            const TDateTime fin =
                AJusquAInterruption && EtatStage(s, maintenant) == ST_Interrompu ? stage->DateInterruption : AFin;
            if (Chevauche(periodes, ADebut, fin))
                stages.push_back(s);
        }
    }
    Rendre(stages, AStages);
}

bool TRequetesStage::ADesStagesSurPeriode(uint32_t AEleve, bool AJusquAInterruption, TDateTime ADebut,
                                          TDateTime AFin) const {
    TCardinalDynArray stages;
    StagesDEleveSurPeriode(AEleve, AJusquAInterruption, ADebut, AFin, stages);
    return !stages.empty();
}

void TRequetesStage::StagesNonInterrompusDEleve(uint32_t AEleve, TCardinalDynArray& AStages) const {
    std::vector<uint32_t> stages;
    if (AEleve != 0) {
        const TDateTime maintenant = Now();
        for (uint32_t s : FXiStage->GetNumerosStagesDEleve(AEleve))
            if (FXiStage->ExisteArticle(s) && EtatStage(s, maintenant) != ST_Interrompu)
                stages.push_back(s);
    }
    Rendre(stages, AStages);
}

void TRequetesStage::StagesDEleveDansPeriodeNotation(uint32_t AEleve, uint32_t APeriodeNotation,
                                                     TCardinalDynArray& AStages) const {
    TypeEnsembleCardinal stages;
    if (AEleve != 0 && APeriodeNotation != 0)
        for (uint32_t s : FXiStage->GetNumerosStagesDEleve(AEleve))
            if (!FXiStage->EstStageHistorique(s) &&
                FXiRelationStagePeriodeNotation->ChercherRelation(s, APeriodeNotation) != 0)
                stages.Add(s);
    Rendre(stages, AStages);
}

void TRequetesStage::SessionsDeStageDEleveSurRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                                        std::span<const uint32_t> ARessources,
                                                        const TIntervalDatetimeDynArray& APeriodes,
                                                        TCardinalDynArray& ASessions) const {
    TypeEnsembleCardinal sessions;
    TypeEnsembleCardinal voulues;
    voulues.Add(ARessources);
    if (AEleve != 0)
        for (uint32_t s : FXiStage->GetNumerosStagesDEleve(AEleve)) {
            const TypeStage* stage = FXiStage->Contenu(s);
            if (!stage || stage->NumeroSessionDeStage == 0)
                continue;
            bool chevauche = false;
            for (const TypeDatesStage& d : PeriodesParDebut(s))
                if (Chevauche(APeriodes, d.DateDebut, d.DateFin)) {
                    chevauche = true;
                    break;
                }
            if (chevauche &&
                voulues.Intersects(Vue(FXiRelationSessionRessource->GetNumerosRessourcesDeSession(
                    stage->NumeroSessionDeStage, AGenre))))
                sessions.Add(stage->NumeroSessionDeStage);
        }
    Rendre(sessions, ASessions);
}

// ---------------------------------------------------------------------------
// Bounds of the time spent on internship

TDateTime TRequetesStage::DerniereFinDeStagesHorsRessource(std::span<const uint32_t> AStages,
                                                           TypeGenreRessource AGenre, uint32_t ARessource,
                                                           TDateTime /*ADebut*/, TDateTime AFin) const {
    TDateTime resultat = 0;
    for (uint32_t s : AStages) {
        const TypeStage* stage = FXiStage->Contenu(s);
        if (!stage)
            continue;
        for (const TypeDatesStage& d : PeriodesParDebut(s)) {
            if (d.DateDebut >= AFin)
                break;
            if (d.DateFin <= AFin && d.DateFin > resultat &&
                !EstDansRessource(stage->NumeroEleve, AGenre, ARessource, d.DateDebut, d.DateFin))
                resultat = d.DateFin;
        }
    }
    return resultat;
}

TDateTime TRequetesStage::DerniereFinDeStages(std::span<const uint32_t> AStages, TDateTime ADebut,
                                              TDateTime AFin) const {
    return DerniereFinDeStagesHorsRessource(AStages, G::Professeur, 0, ADebut, AFin);
}

TDateTime TRequetesStage::DerniereFinDeStageDEleve(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                                   TDateTime ADebut, TDateTime AFin) const {
    if (AEleve == 0)
        return 0;
    return DerniereFinDeStagesHorsRessource(Vue(FXiStage->GetNumerosStagesDEleve(AEleve)), AGenre, ARessource, ADebut,
                                            AFin);
}

TDateTime TRequetesStage::PremierDebutDeStagesHorsRessource(std::span<const uint32_t> AStages,
                                                            TypeGenreRessource AGenre, uint32_t ARessource,
                                                            TDateTime ADebut, TDateTime AFin) const {
    TDateTime resultat = MaxDateTime;
    for (uint32_t s : AStages) {
        const TypeStage* stage = FXiStage->Contenu(s);
        if (!stage)
            continue;
        for (const TypeDatesStage& d : PeriodesParDebut(s)) {
            if (d.DateDebut > AFin)
                break;
            if (d.DateDebut >= ADebut &&
                !EstDansRessource(stage->NumeroEleve, AGenre, ARessource, d.DateDebut, d.DateFin)) {
                resultat = std::min(resultat, d.DateDebut);
                break;
            }
        }
    }
    return resultat;
}

TDateTime TRequetesStage::PremierDebutDeStages(std::span<const uint32_t> AStages, TDateTime ADebut,
                                               TDateTime AFin) const {
    return PremierDebutDeStagesHorsRessource(AStages, G::Professeur, 0, ADebut, AFin);
}

TDateTime TRequetesStage::PremierDebutDeStageDEleve(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                                    TDateTime ADebut, TDateTime AFin) const {
    if (AEleve == 0)
        return MaxDateTime;
    return PremierDebutDeStagesHorsRessource(Vue(FXiStage->GetNumerosStagesDEleve(AEleve)), AGenre, ARessource,
                                             ADebut, AFin);
}

template <class TBorne>
TDateTime TRequetesStage::BorneDansRessource(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                             TDateTime ADebut, TDateTime AFin, TDateTime AVide, TBorne ABorne,
                                             bool APlusGrande) const {
    TDateTime resultat = AVide;
    auto garder = [&](TDateTime AValeur) {
        if (APlusGrande ? AValeur > resultat : AValeur < resultat)
            resultat = AValeur;
    };
    if (AEleve == 0 || ARessource == 0)
        return resultat;
    for (uint32_t session : FXiRelationSessionRessource->GetNumerosSessionsDeRessource(ARessource, AGenre))
        garder((this->*ABorne)(Vue(FXiStage->GetNumerosStagesDeSessionEtDEleve(session, AEleve)), ADebut, AFin));
    if (AGenre == G::Classe) {
        // The groups of a class hold sessions of their own; a group never
        // leads back to a class, so this goes one level down only.
        TCardinalDynArray groupes;
        FRequetesGroupe->GetGroupesDeClasseEntreLesDates(ARessource, ADebut, AFin, groupes);
        for (uint32_t g : groupes)
            garder(BorneDansRessource(AEleve, g, G::Groupe, ADebut, AFin, AVide, ABorne, APlusGrande));
    }
    return resultat;
}

TDateTime TRequetesStage::DerniereFinDeStageDansRessource(uint32_t AEleve, uint32_t ARessource,
                                                          TypeGenreRessource AGenre, TDateTime ADebut,
                                                          TDateTime AFin) const {
    return BorneDansRessource(AEleve, ARessource, AGenre, ADebut, AFin, 0, &TRequetesStage::DerniereFinDeStages, true);
}

TDateTime TRequetesStage::PremierDebutDeStageDansRessource(uint32_t AEleve, uint32_t ARessource,
                                                           TypeGenreRessource AGenre, TDateTime ADebut,
                                                           TDateTime AFin) const {
    return BorneDansRessource(AEleve, ARessource, AGenre, ADebut, AFin, MaxDateTime,
                              &TRequetesStage::PremierDebutDeStages, false);
}

// ---------------------------------------------------------------------------
// Internships of sessions, groups, dates and grading periods

void TRequetesStage::StagesDeSessionDansEtats(uint32_t ASession, TypeEnsembleEtatsStage AEtats,
                                              TCardinalDynArray& AStages) const {
    TypeEnsembleCardinal stages;
    if (ASession != 0) {
        const TDateTime maintenant = Now();
        for (uint32_t s : FXiStage->GetNumerosStagesDeSession(ASession))
            if ((AEtats & (1u << uint8_t(EtatStage(s, maintenant)))) != 0)
                stages.Add(s);
    }
    Rendre(stages, AStages);
}

void TRequetesStage::StagesNonInterrompusDeSession(uint32_t ASession, TCardinalDynArray& AStages) const {
    StagesDeSessionDansEtats(ASession, EnsembleEtatsStage({ST_AVenir, ST_EnCours, ST_Termine}), AStages);
}

void TRequetesStage::StagesDeGroupe(uint32_t AGroupe, TCardinalDynArray& AStages) const {
    TypeEnsembleCardinal stages;
    if (AGroupe != 0)
        for (uint32_t session : FXiRelationSessionRessource->GetNumerosSessionsDeRessource(AGroupe, G::Groupe))
            for (uint32_t s : FXiStage->GetNumerosStagesDeSession(session)) {
                const TypeStage* stage = FXiStage->Contenu(s);
                if (stage &&
                    FRequetesEleve->EstEleveDeGroupeSurAnnee(stage->NumeroEleve, AGroupe, GAEV_SansImportance))
                    stages.Add(s);
            }
    Rendre(stages, AStages);
}

void TRequetesStage::StagesEnCoursALaDate(TDateTime ADate, TCardinalDynArray& AStages) const {
    TypeEnsembleCardinal stages;
    const double jour = Jour(ADate);
    TCurseurIndexXi curseur;
    curseur.InitialiserAuDebut(FXiDatesStage->IndexDateDebut());
    TypeDatesStage d;
    while (curseur.SuivantEtLire(&d)) {
        if (Jour(d.DateDebut) > jour)
            break;
        if (Jour(d.DateFin) >= jour)
            stages.Add(d.NumeroStage);
    }
    Rendre(stages, AStages);
}

void TRequetesStage::StagesCommencesAvant(TDateTime ADate, TCardinalDynArray& AStages) const {
    TypeEnsembleCardinal stages;
    const TDateTime debutAnnee = DebutAnnee();
    TCurseurIndexXi curseur;
    curseur.InitialiserAuDebut(FXiDatesStage->IndexDateDebut());
    TypeDatesStage d;
    while (curseur.SuivantEtLire(&d)) {
        if (d.DateFin <= debutAnnee)
            continue;
        if (d.DateDebut >= ADate)
            break;
        stages.Add(d.NumeroStage);
    }
    Rendre(stages, AStages);
}

void TRequetesStage::StagesFinissantApres(TDateTime ADate, TCardinalDynArray& AStages) const {
    TypeEnsembleCardinal stages;
    const TDateTime finAnnee = FinAnnee();
    TCurseurIndexXi curseur;
    curseur.InitialiserAuDebut(FXiDatesStage->IndexDateDebut());
    TypeDatesStage d;
    while (curseur.SuivantEtLire(&d))
        if (d.DateDebut < finAnnee && d.DateFin > ADate)
            stages.Add(d.NumeroStage);
    Rendre(stages, AStages);
}

void TRequetesStage::StagesDesElevesDuBulletin(uint32_t ABulletin, uint32_t APeriodeNotation,
                                               TCardinalDynArray& AStages) const {
    TypeEnsembleCardinal stages;
    TCardinalDynArray eleves;
    FRequetesBulletin->GetElevesDeBulletin(ABulletin, APeriodeNotation, eleves);
    for (uint32_t e : eleves)
        FXiStage->GetNumerosStagesNonInterrompusDEleve(e, false, stages);
    Rendre(stages, AStages);
}

uint32_t TRequetesStage::BulletinDuStagiaire(uint32_t AStage, uint32_t APeriodeNotation) const {
    const TypeStage* stage = FXiStage->Contenu(AStage);
    return stage ? FRequetesBulletin->GetBulletinDEleve(stage->NumeroEleve, APeriodeNotation) : 0;
}

void TRequetesStage::PeriodesNotationDuStagiaire(uint32_t AStage, TCardinalDynArray& APeriodes) const {
    TypeEnsembleCardinal periodes;
    if (const TypeStage* stage = FXiStage->Contenu(AStage)) {
        TCardinalDynArray officielles;
        FRequetesClasse->GetPeriodesOfficiellesDeClasse(FRequetesEleve->GetClasseDEleveSurAnnee(stage->NumeroEleve),
                                                        officielles);
        periodes = EnsembleDe(officielles);
    }
    Rendre(periodes, APeriodes);
}

bool TRequetesStage::EstRelationSessionRessourceUtilisee(uint32_t ARelation) const {
    const TypeRelationSessionDeStageRessource* r = FXiRelationSessionRessource->Contenu(ARelation);
    return r && ExisteStagiaireDeRessourceDansSession(r->NumeroSessionDeStage, r->NumeroRessource, r->GenreRessource);
}

bool TRequetesStage::ExisteStagiaireDeRessourceDansSession(uint32_t ASession, uint32_t ARessource,
                                                           TypeGenreRessource AGenre) const {
    if (ASession == 0 || ARessource == 0)
        return false;
    for (uint32_t s : FXiStage->GetNumerosStagesDeSession(ASession)) {
        const TypeStage* stage = FXiStage->Contenu(s);
        if (!stage)
            continue;
        for (const TypeDatesStage& d : PeriodesParDebut(s))
            if (EstDansRessource(stage->NumeroEleve, AGenre, ARessource, d.DateDebut, d.DateFin))
                return true;
    }
    return false;
}

uint32_t TRequetesStage::NombreElevesDeSession(uint32_t ASession) const {
    if (ASession == 0)
        return 0;
    TypeIntervalDateTime etendue;
    FXiDatesSession->GetIntervalleSession(ASession, etendue);
    uint32_t nombre = 0;
    for (G genre : {G::Groupe, G::Classe})
        for (uint32_t r : FXiRelationSessionRessource->GetNumerosRessourcesDeSession(ASession, genre)) {
            TCardinalDynArray eleves;
            FRequetesEleve->GetElevesDeRessource(genre, r, etendue.DateDebut, etendue.DateFin, GAEV_SansImportance,
                                                 eleves);
            nombre += uint32_t(eleves.size());
        }
    return nombre;
}

// ---------------------------------------------------------------------------
// People around internships

bool TRequetesStage::EstProfesseurDeStageDEleve(uint32_t AEleve, uint32_t AProfesseur,
                                                bool AAvecStagesHorsSession) const {
    if (AEleve == 0 || AProfesseur == 0)
        return false;
    for (uint32_t s : FXiStage->GetNumerosStagesDEleve(AEleve)) {
        const TypeStage* stage = FXiStage->Contenu(s);
        if (stage && (stage->NumeroSessionDeStage != 0 || AAvecStagesHorsSession) &&
            FXiRelationStageProfesseur->EstProfesseurDuStage(s, AProfesseur))
            return true;
    }
    return false;
}

bool TRequetesStage::EstProfesseurDeStageDansClasse(uint32_t AProfesseur, uint32_t AClasse) const {
    TCardinalDynArray eleves;
    ElevesDeClasseSuivisParProfesseur(AProfesseur, AClasse, eleves);
    return !eleves.empty();
}

void TRequetesStage::ElevesDeClasseSuivisParProfesseur(uint32_t AProfesseur, uint32_t AClasse,
                                                       TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal suivis;
    if (AProfesseur != 0 && AClasse != 0) {
        TCardinalDynArray eleves;
        FRequetesEleve->GetElevesDeClasseSurAnnee(AClasse, eleves);
        for (uint32_t e : eleves)
            if (EstProfesseurDeStageDEleve(e, AProfesseur, false))
                suivis.Add(e);
    }
    Rendre(suivis, AEleves);
}

void TRequetesStage::ElevesSuivisEnStageParProfesseur(uint32_t AProfesseur, TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal suivis;
    if (AProfesseur != 0) {
        TCardinalDynArray classes;
        FRequetesEquipePedagogique->GetClassesDeProfesseur(AProfesseur, true, false, classes);
        for (uint32_t c : classes) {
            TCardinalDynArray eleves;
            ElevesDeClasseSuivisParProfesseur(AProfesseur, c, eleves);
            suivis.Add(Vue(eleves));
        }
    }
    Rendre(suivis, AEleves);
}

void TRequetesStage::ElevesSuivisEnStageParProfesseurDansSession(uint32_t AProfesseur, uint32_t ASession,
                                                                 TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal dansSession;
    TCardinalDynArray suivis;
    ElevesSuivisEnStageParProfesseur(AProfesseur, suivis);
    for (uint32_t e : suivis)
        if (FXiStage->EleveAStageDansSession(e, ASession))
            dansSession.Add(e);
    Rendre(dansSession, AEleves);
}

void TRequetesStage::SessionsDeStageDeProfesseur(uint32_t AProfesseur, TCardinalDynArray& ASessions) const {
    TypeEnsembleCardinal sessions;
    if (AProfesseur != 0)
        for (uint32_t s : FXiRelationStageProfesseur->GetNumerosStagesDuProfesseur(AProfesseur))
            if (const TypeStage* stage = FXiStage->Contenu(s))
                sessions.Add(stage->NumeroSessionDeStage);
    Rendre(sessions, ASessions);
}

void TRequetesStage::ElevesDeMaitreDeStage(uint32_t AMaitreDeStage, TDateTime ADate, TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    if (AMaitreDeStage != 0)
        for (uint32_t s : FXiRelationStageMaitreDeStage->GetNumerosStagesDuMaitreDeStage(AMaitreDeStage)) {
            const TypeStage* stage = FXiStage->Contenu(s);
            if (stage && stage->NumeroSessionDeStage != 0 && stage->NumeroEleve != 0 &&
                FXiEleve->EstPresent(stage->NumeroEleve, ADate))
                eleves.Add(stage->NumeroEleve);
        }
    Rendre(eleves, AEleves);
}

void TRequetesStage::ElevesDeClasseEnStageDansSession(uint32_t ASession, uint32_t AClasse,
                                                      TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    if (ASession != 0 && AClasse != 0) {
        const TDateTime maintenant = Now();
        for (uint32_t s : FXiStage->GetNumerosStagesDeSession(ASession)) {
            const TypeStage* stage = FXiStage->Contenu(s);
            if (!stage || EtatStage(s, maintenant) == ST_Interrompu)
                continue;
            TCardinalDynArray classes;
            FRequetesEleve->GetRessourcesDEleve(G::Classe, stage->NumeroEleve, DebutAnnee(), FinAnnee(),
                                                GAEV_SansImportance, classes);
            if (std::find(classes.begin(), classes.end(), AClasse) != classes.end())
                eleves.Add(stage->NumeroEleve);
        }
    }
    Rendre(eleves, AEleves);
}

void TRequetesStage::ProfesseursDesClassesDuStagiaire(uint32_t AStage, TCardinalDynArray& AProfesseurs) const {
    TypeEnsembleCardinal professeurs;
    if (const TypeStage* stage = FXiStage->Contenu(AStage)) {
        TCardinalDynArray classes;
        FRequetesEleve->GetRessourcesDEleve(G::Classe, stage->NumeroEleve, DebutAnnee(), FinAnnee(),
                                            GAEV_SansImportance, classes);
        const TypeEnsembleStatut normal = TypeEnsembleStatut(1u << unsigned(TypeStatutCours::EnseignementNormal));
        for (uint32_t c : classes) {
            TCardinalDynArray equipe;
            FRequetesEquipePedagogique->GetProfesseursDeClasse(c, true, true, normal, equipe);
            professeurs.Add(Vue(equipe));
        }
    }
    Rendre(professeurs, AProfesseurs);
}

void TRequetesStage::PersonnelsDesClassesDuStagiaire(uint32_t AStage, TCardinalDynArray& APersonnels) const {
    APersonnels = TCardinalDynArray();
    if (const TypeStage* stage = FXiStage->Contenu(AStage))
        FRequetesEleve->GetPersonnelsDesClassesDEleve(stage->NumeroEleve, DebutAnnee(), FinAnnee(), APersonnels);
}

void TRequetesStage::OffresDeStageDisponibles(uint32_t AEntreprise, uint32_t ATypeDeStage, uint32_t ASujet,
                                              TCardinalDynArray& AOffres) const {
    TypeEnsembleCardinal offres;
    TypeOffreDeStage cle;
    cle.NumeroEntreprise = AEntreprise;
    cle.NumeroTypeDeStage = ATypeDeStage;
    for (uint32_t n : FXiOffreDeStage->IndexNumeroEntrepriseNumeroTypeDeStage()->ChercherNumeros(cle, 2)) {
        const TypeOffreDeStage* offre = FXiOffreDeStage->Contenu(n);
        if (!offre || (ASujet != 0 && offre->NumeroSujetDeStage != ASujet))
            continue;
        if (int64_t(FXiStage->GetNumerosStagesDOffre(n).size()) < int64_t(offre->Nombre))
            offres.Add(n);
    }
    Rendre(offres, AOffres);
}

} // namespace vsm
